#pragma once

#include "FrameHandles.h"

#include <QGraphicsScene>
#include <QPointF>
#include <QRect>

class PhotoItem;
class QGraphicsRectItem;

// The picture of one photo with its crop frame and eight handles. Dragging
// inside the frame moves it (held on the picture); dragging a handle resizes
// it, keeping the aspect of the photo's crop rectangle, never beyond the
// picture and never below 100 pixels a side.
class CropScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Drag modes: a move, a resize by one handle (in the order of the
    // handles below), or nothing.
    enum DragMode {
        DragMove = FrameHandles::Frame,
        DragTopLeft = FrameHandles::TopLeft,
        DragTopCenter = FrameHandles::TopCenter,
        DragTopRight = FrameHandles::TopRight,
        DragLeft = FrameHandles::Left,
        DragRight = FrameHandles::Right,
        DragBottomLeft = FrameHandles::BottomLeft,
        DragBottomCenter = FrameHandles::BottomCenter,
        DragBottomRight = FrameHandles::BottomRight,
        DragNone = FrameHandles::None
    };

    CropScene(PhotoItem *item, QObject *parent = nullptr);
    ~CropScene() override;

    // Builds picture, frame and handles for a view of that size.
    void Initialize(QSize viewSize);
    bool IsInitialized() const { return m_initialized; }
    bool IsCropChanged() const { return m_cropChanged; }

    // The largest frame of the print's aspect, centred on the picture.
    void CenterCrop();
    // The frame in source-image pixels.
    QRect GetCrop() const;
    // Places frame and handles on the crop rectangle.
    void updateGRects();

    double calcNewCropWidth(double height) const;
    double calcNewCropHeight(double width) const;

    // Scene pixels.
    QRect ImageRect() const { return m_imageRect; }
    QRect CropRect() const { return m_cropRect; }
    int DragModeNow() const { return m_dragMode; }

    QGraphicsRectItem *SelectionRect() const { return m_frame.FrameItem(); }
    // The handles in drag-mode order (top left first).
    QList<QGraphicsRectItem *> Handles() const { return m_frame.Handles(); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    FrameHandles m_frame;
    PhotoItem *m_photoItem;
    int m_minimumSide = 100;
    QRect m_imageRect;
    QRect m_cropRect;
    QPointF m_lastPosition;
    int m_dragMode = DragNone;
    bool m_initialized = false;
    bool m_cropChanged = false;
};
