/*
 * Draws a selection frame with eight square handles in a QGraphicsScene and turns hits and drags
 * on them into rectangle changes. AddTo creates the items, Place moves them onto a rectangle, and
 * PartAt reports which part a caller's hit test picks. The static Resized and KeptOn compute the
 * rectangle for a drag on a part and keep it on the picture. The tables below are indexed by part,
 * with the handles in row order from top left to bottom right.
 */
#include "FrameHandles.h"

#include <QBrush>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace {

// Width and height signs of each part, in part order.
const int kSigns[][2] = {{0, 0}, {1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};

// Indexed by handle number (part minus TopLeft) and used only in debug output.
const char *const kHandleNames[] = {"m_topLeftHandle",    "m_topCenterHandle",  "m_topRightHandle",
                                    "m_leftHandle",       "m_rightHandle",      "m_bottomLeftHandle",
                                    "m_bottomCenterHandle", "m_bottomRightHandle"};

bool IsHandle(int part)
{
    return part >= FrameHandles::TopLeft && part <= FrameHandles::BottomRight;
}

} // namespace

// Only stores the look; until AddTo runs, Place and PartAt return at once because m_frame is null.
FrameHandles::FrameHandles(const QColor &color, int penWidth, int handleSize)
    : m_color(color)
    , m_penWidth(penWidth)
    , m_handleSize(handleSize)
{
}

void FrameHandles::AddTo(QGraphicsScene *scene)
{
    // The scene owns the added items; this object keeps only pointers to them. The handles have an
    // empty pen, so they are drawn as filled squares only.
    m_frame = scene->addRect(QRectF(), QPen(QBrush(m_color), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                             Qt::NoBrush);
    const QPen handlePen(Qt::NoBrush, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QBrush handleBrush(m_color, Qt::SolidPattern);
    for (QGraphicsRectItem *&handle : m_handles)
        handle = scene->addRect(QRectF(), handlePen, handleBrush);
}

void FrameHandles::Forget()
{
    // The items are not deleted here; afterwards Place and PartAt return early, as they did before
    // AddTo.
    m_frame = nullptr;
    for (QGraphicsRectItem *&handle : m_handles)
        handle = nullptr;
}

void FrameHandles::Place(const QRect &rect)
{
    if (!m_frame)
        return;
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const int p = m_penWidth;
    const int s = m_handleSize;
    // The frame is inset by half the pen width, so the stroke, which is centred on the edge, stays
    // inside rect. For example, with pen 4, x 10 and width 100, the line is drawn from 10 to 110.
    m_frame->setRect(x + p / 2, y + p / 2, w - p, h - p);
    // Handle corners in part order: left, middle or right; top, middle or bottom.
    const int lefts[] = {x, x + w / 2 - s / 2, x + w - s, x, x + w - s, x, x + w / 2 - s / 2, x + w - s};
    const int tops[] = {y, y, y, y + h / 2 - s / 2, y + h / 2 - s / 2, y + h - s, y + h - s, y + h - s};
    // Handles lie inside rect: corner handles sit flush with the corners and middle handles are
    // centred. For example, with x 0, width 100 and handle size 10, the handle columns start at 0,
    // 45 and 90.
    for (int i = 0; i < 8; ++i)
        m_handles[i]->setRect(lefts[i], tops[i], s, s);
}

QList<QGraphicsRectItem *> FrameHandles::Handles() const
{
    // The list is in part order, TopLeft through BottomRight.
    return QList<QGraphicsRectItem *>(std::begin(m_handles), std::end(m_handles));
}

int FrameHandles::PartAt(const std::function<bool(const QGraphicsRectItem *)> &hit) const
{
    if (!m_frame)
        return None;
    // Handles are tested before the frame, so a handle over the frame line wins; where handles
    // overlap on a small rectangle, the first in part order wins.
    for (int i = 0; i < 8; ++i) {
        if (hit(m_handles[i])) {
            qDebug() << kHandleNames[i] << "clicked";
            return TopLeft + i;
        }
    }
    if (hit(m_frame)) {
        qDebug() << "m_selectionRect clicked";
        return Frame;
    }
    return None;
}

int FrameHandles::WidthSign(int part)
{
    // Any part outside Frame up to None gives 0 instead of reading past the table.
    return part >= Frame && part < None ? kSigns[part][0] : 0;
}

int FrameHandles::HeightSign(int part)
{
    return part >= Frame && part < None ? kSigns[part][1] : 0;
}

QRect FrameHandles::Resized(const QRect &rect, int part, double newWidth, double newHeight)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    double left = x;
    double top = y;
    // The edge opposite the dragged handle stays put, and middle handles grow both sides equally.
    // For example, rect (10,10,100,50) dragged at TopLeft to 80x40 gives left 30 and top 20, so
    // the right edge stays at 110. Frame and None keep the top-left corner.
    if (IsHandle(part)) {
        if (part == TopLeft || part == Left || part == BottomLeft)
            left = x + (w - newWidth);
        else if (part == TopCenter || part == BottomCenter)
            left = x + (w - newWidth) / 2;
        if (part == TopLeft || part == TopCenter || part == TopRight)
            top = y + (h - newHeight);
        else if (part == Left || part == Right)
            top = y + (h - newHeight) / 2;
    }
    // Converting to int truncates, so half-pixel positions from centred handles drop their
    // fraction.
    return QRect(int(left), int(top), int(newWidth), int(newHeight));
}

QRect FrameHandles::KeptOn(QRect rect, const QRect &picture)
{
    // The rectangle is moved, never resized. For example, on picture (0,0,200,100), rect
    // (180,-5,50,30) becomes (150,0,50,30). A rectangle larger than the picture ends aligned to
    // its right and bottom edges.
    if (rect.x() < picture.x())
        rect.moveLeft(picture.x());
    if (rect.y() < picture.y())
        rect.moveTop(picture.y());
    if (rect.x() + rect.width() > picture.x() + picture.width())
        rect.moveLeft(picture.x() + picture.width() - rect.width());
    if (rect.y() + rect.height() > picture.y() + picture.height())
        rect.moveTop(picture.y() + picture.height() - rect.height());
    return rect;
}
