#pragma once

#include <QColor>
#include <QList>
#include <QRect>

#include <functional>

class QGraphicsRectItem;
class QGraphicsScene;

// A red frame with eight square handles on a graphics scene, as the crop
// dialog and the border editor draw them, and the geometry of dragging it:
// keeping a moved frame on the picture and placing a frame resized by one
// of its handles.
class FrameHandles
{
public:
    // The parts a press can hit: the frame itself, a handle (top left first,
    // row by row), or nothing.
    enum Part {
        Frame = 0,
        TopLeft,
        TopCenter,
        TopRight,
        Left,
        Right,
        BottomLeft,
        BottomCenter,
        BottomRight,
        None
    };

    FrameHandles(const QColor &color, int penWidth, int handleSize);

    // Adds frame and handles to the scene, empty until Place.
    void AddTo(QGraphicsScene *scene);
    // Drops the items after the scene has deleted them (QGraphicsScene::clear).
    void Forget();
    bool IsAdded() const { return m_frame != nullptr; }

    // Draws the frame just inside rect and the handles on its corners and
    // the middles of its sides.
    void Place(const QRect &rect);

    int PenWidth() const { return m_penWidth; }
    QGraphicsRectItem *FrameItem() const { return m_frame; }
    // The handles in part order (top left first).
    QList<QGraphicsRectItem *> Handles() const;

    // The first part for which hit says yes, handles before the frame;
    // None when nothing is added or nothing is hit.
    int PartAt(const std::function<bool(const QGraphicsRectItem *)> &hit) const;

    // Which way a handle moves the width and the height: 1 when the pointer
    // moving right (down) makes the frame smaller, -1 when larger, 0 when the
    // handle leaves that size alone.
    static int WidthSign(int part);
    static int HeightSign(int part);
    // The frame at its new size after a drag on part: the sides the handle
    // does not hold stay where they were, a middle handle keeps the frame
    // centred along its side.
    static QRect Resized(const QRect &rect, int part, double newWidth, double newHeight);
    // A frame moved off the picture, put back on it along each side it left.
    static QRect KeptOn(QRect rect, const QRect &picture);

private:
    QColor m_color;
    int m_penWidth;
    int m_handleSize;
    QGraphicsRectItem *m_frame = nullptr;
    QGraphicsRectItem *m_handles[8] = {};
};
