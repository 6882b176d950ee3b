#pragma once

#include <QBrush>
#include <QColor>
#include <QGraphicsScene>
#include <QPen>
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
        DragMove = 0,
        DragTopLeft = 1,
        DragTopCenter = 2,
        DragTopRight = 3,
        DragLeft = 4,
        DragRight = 5,
        DragBottomLeft = 6,
        DragBottomCenter = 7,
        DragBottomRight = 8,
        DragNone = 9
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

    QGraphicsRectItem *SelectionRect() const { return m_selectionRect; }
    // The handles in drag-mode order (top left first).
    QList<QGraphicsRectItem *> Handles() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsRectItem *m_selectionRect = nullptr;
    QGraphicsRectItem *m_topLeftHandle = nullptr;
    QGraphicsRectItem *m_topCenterHandle = nullptr;
    QGraphicsRectItem *m_topRightHandle = nullptr;
    QGraphicsRectItem *m_leftHandle = nullptr;
    QGraphicsRectItem *m_rightHandle = nullptr;
    QGraphicsRectItem *m_bottomLeftHandle = nullptr;
    QGraphicsRectItem *m_bottomCenterHandle = nullptr;
    QGraphicsRectItem *m_bottomRightHandle = nullptr;
    PhotoItem *m_photoItem;
    int m_minimumSide = 100;
    QRect m_imageRect;
    QRect m_cropRect;
    int m_penWidth = 2;
    int m_handleSize = 20;
    QPen m_handlePen;
    QColor m_color;
    QBrush m_brush;
    QPointF m_lastPosition;
    int m_dragMode = DragNone;
    bool m_initialized = false;
    bool m_cropChanged = false;
};
