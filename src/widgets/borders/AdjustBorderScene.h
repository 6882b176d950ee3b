#pragma once

#include "FrameHandles.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsScene>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

class QGraphicsSceneMouseEvent;

// The picture of one border or pattern image in the border editor. For a
// standard border the hole is drawn as a red frame with eight handles: a
// press inside the hole and a drag move it, a drag on a handle moves the
// edges under that handle. The hole always stays on the image and never
// gets a side below m_minHoleSide scene pixels. A pattern shows the image
// alone and ignores the mouse.
class AdjustBorderScene : public QGraphicsScene
{
    Q_OBJECT

public:
    AdjustBorderScene(const QString &imagePath, const QSize &imageSize, const QRect &hole, bool isBorder,
                      QObject *parent = nullptr);
    ~AdjustBorderScene() override;

    // Builds the picture for a view of that size.
    void Initialize(const QSize &viewSize);
    // The same with another image.
    void Initialize(const QSize &viewSize, const QString &imagePath, const QSize &imageSize, const QRect &hole);

    bool IsInitialized() const { return m_initialized; }
    // Set once a drag has changed the hole, for good.
    bool IsCropChanged() const { return m_cropChanged; }
    // The current hole in image pixels.
    QRect GetCrop() const;

    // Scene coordinates of the displayed image and of the hole.
    QRect ImageRect() const { return m_imageRect; }
    QRect HoleRect() const { return m_holeRect; }

    // Drag modes: 0 the hole, 1 to 8 a handle, 9 none (the frame's parts).
    enum DragMode {
        MoveHole = FrameHandles::Frame,
        TopLeft = FrameHandles::TopLeft,
        TopCenter = FrameHandles::TopCenter,
        TopRight = FrameHandles::TopRight,
        Left = FrameHandles::Left,
        Right = FrameHandles::Right,
        BottomLeft = FrameHandles::BottomLeft,
        BottomCenter = FrameHandles::BottomCenter,
        BottomRight = FrameHandles::BottomRight,
        NoDrag = FrameHandles::None
    };

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateGRects();

    FrameHandles m_frame;
    QString m_imagePath;
    QSize m_imageSize;
    QRect m_hole;
    bool m_isBorder = true;
    int m_minHoleSide = 50;
    QRect m_imageRect;
    QRect m_holeRect;
    QColor m_backgroundColor;
    QBrush m_backgroundBrush;
    QPointF m_lastPos;
    int m_dragMode = NoDrag;
    bool m_initialized = false;
    bool m_cropChanged = false;
};
