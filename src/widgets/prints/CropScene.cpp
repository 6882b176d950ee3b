#include "CropScene.h"

#include "PhotoItem.h"
#include "SizeUtils.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>

CropScene::CropScene(PhotoItem *item, QObject *parent)
    : QGraphicsScene(parent)
    , m_photoItem(item)
    , m_handlePen(Qt::NoBrush, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_color(255, 0, 0, 255)
    , m_brush(m_color, Qt::SolidPattern)
    , m_lastPosition(0, 0)
{
}

CropScene::~CropScene()
{
    qDebug() << "CropScene::~CropScene";
}

QList<QGraphicsRectItem *> CropScene::Handles() const
{
    return {m_topLeftHandle,  m_topCenterHandle,  m_topRightHandle,     m_leftHandle,
            m_rightHandle,    m_bottomLeftHandle, m_bottomCenterHandle, m_bottomRightHandle};
}

void CropScene::Initialize(QSize viewSize)
{
    const QSize original = m_photoItem->GetOriginalSize();
    const DoubleRect view(0, 0, viewSize.width(), viewSize.height());
    m_imageRect = SizeUtils::GetInnerRect(view, DoubleSize(original)).toRect();
    m_imageRect.moveTo(0, 0);
    m_cropRect = SizeUtils::GetReducedRect(DoubleSize(original), DoubleRect(m_photoItem->GetCropRect()),
                                           DoubleSize(m_imageRect.size()))
                     .toRect();

    // A photo that could not be read has no picture, only the frame.
    const QImage thumbnail = m_photoItem->GetThumbnail();
    if (!thumbnail.isNull() && !m_imageRect.isEmpty()) {
        auto *pixmapItem = addPixmap(QPixmap::fromImage(thumbnail).scaled(m_imageRect.size(), Qt::IgnoreAspectRatio,
                                                                          Qt::FastTransformation));
        pixmapItem->setPos(0, 0);
    }

    m_selectionRect = new QGraphicsRectItem();
    m_selectionRect->setPen(QPen(QBrush(m_color, Qt::SolidPattern), m_penWidth, Qt::SolidLine, Qt::SquareCap,
                                 Qt::BevelJoin));
    m_selectionRect->setBrush(Qt::NoBrush);
    addItem(m_selectionRect);

    QGraphicsRectItem **handles[] = {&m_topLeftHandle,  &m_topCenterHandle,  &m_topRightHandle,
                                     &m_leftHandle,     &m_rightHandle,      &m_bottomLeftHandle,
                                     &m_bottomCenterHandle, &m_bottomRightHandle};
    for (QGraphicsRectItem **handle : handles) {
        *handle = new QGraphicsRectItem();
        (*handle)->setPen(m_handlePen);
        (*handle)->setBrush(m_brush);
        addItem(*handle);
    }
    updateGRects();
    m_initialized = true;
}

void CropScene::CenterCrop()
{
    m_cropRect = SizeUtils::GetInnerRect(DoubleRect(m_imageRect), DoubleSize(m_photoItem->GetProduct().GetSize()))
                     .toRect();
    updateGRects();
}

QRect CropScene::GetCrop() const
{
    const QSize original = m_photoItem->GetOriginalSize();
    return SizeUtils::GetReducedRect(DoubleRect(m_imageRect), DoubleRect(0, 0, original.width(), original.height()),
                                     DoubleRect(m_cropRect), false)
        .toRect();
}

void CropScene::updateGRects()
{
    if (!m_selectionRect)
        return;
    const int x = m_cropRect.x();
    const int y = m_cropRect.y();
    const int w = m_cropRect.width();
    const int h = m_cropRect.height();
    const int p = m_penWidth;
    const int s = m_handleSize;
    m_selectionRect->setRect(x + p / 2, y + p / 2, w - p, h - p);
    m_topLeftHandle->setRect(x, y, s, s);
    m_topCenterHandle->setRect(x + w / 2 - s / 2, y, s, s);
    m_topRightHandle->setRect(x + w - s, y, s, s);
    m_leftHandle->setRect(x, y + h / 2 - s / 2, s, s);
    m_rightHandle->setRect(x + w - s, y + h / 2 - s / 2, s, s);
    m_bottomLeftHandle->setRect(x, y + h - s, s, s);
    m_bottomCenterHandle->setRect(x + w / 2 - s / 2, y + h - s, s, s);
    m_bottomRightHandle->setRect(x + w - s, y + h - s, s, s);
}

double CropScene::calcNewCropWidth(double height) const
{
    const QRect crop = m_photoItem->GetCropRect();
    return height * crop.width() / crop.height();
}

double CropScene::calcNewCropHeight(double width) const
{
    const QRect crop = m_photoItem->GetCropRect();
    return width * crop.height() / crop.width();
}

void CropScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_lastPosition = event->scenePos();
    m_dragMode = DragNone;
    // A photo without picture or crop (still loading, unreadable) has
    // nothing to drag.
    if (m_initialized && !m_imageRect.isEmpty() && !m_cropRect.isEmpty()
        && !m_photoItem->GetCropRect().isEmpty()) {
        const struct
        {
            QGraphicsRectItem *item;
            const char *name;
            int mode;
        } targets[] = {
            {m_topLeftHandle, "m_topLeftHandle", DragTopLeft},
            {m_topCenterHandle, "m_topCenterHandle", DragTopCenter},
            {m_topRightHandle, "m_topRightHandle", DragTopRight},
            {m_leftHandle, "m_leftHandle", DragLeft},
            {m_rightHandle, "m_rightHandle", DragRight},
            {m_bottomLeftHandle, "m_bottomLeftHandle", DragBottomLeft},
            {m_bottomCenterHandle, "m_bottomCenterHandle", DragBottomCenter},
            {m_bottomRightHandle, "m_bottomRightHandle", DragBottomRight},
            {m_selectionRect, "m_selectionRect", DragMove},
        };
        for (const auto &target : targets) {
            // The frame counts anywhere inside its outline, not only on it.
            const QRectF area = target.item->rect().adjusted(-m_penWidth / 2.0, -m_penWidth / 2.0,
                                                             m_penWidth / 2.0, m_penWidth / 2.0);
            if (area.contains(m_lastPosition)) {
                qDebug() << target.name << "clicked";
                m_dragMode = target.mode;
                break;
            }
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void CropScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragMode = DragNone;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CropScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragMode == DragNone) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const QPointF position = event->scenePos();
    const double xDiff = position.x() - m_lastPosition.x();
    const double yDiff = position.y() - m_lastPosition.y();
    m_lastPosition = position;
    qDebug() << "CropScene::mouseMoveEvent xDiff: " << xDiff << ", yDiff: " << yDiff;

    if (m_dragMode == DragMove) {
        m_cropRect.moveTo(int(m_cropRect.x() + xDiff), int(m_cropRect.y() + yDiff));
        m_cropChanged = true;
        if (m_cropRect.left() < m_imageRect.left())
            m_cropRect.moveLeft(0);
        if (m_cropRect.top() < m_imageRect.top())
            m_cropRect.moveTop(0);
        if (m_cropRect.x() + m_cropRect.width() > m_imageRect.x() + m_imageRect.width())
            m_cropRect.moveLeft(m_imageRect.x() + m_imageRect.width() - m_cropRect.width());
        if (m_cropRect.y() + m_cropRect.height() > m_imageRect.y() + m_imageRect.height())
            m_cropRect.moveTop(m_imageRect.y() + m_imageRect.height() - m_cropRect.height());
        updateGRects();
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }

    static const int signs[9][2] = {{0, 0},  {1, 1},  {0, 1},   {-1, 1}, {1, 0},
                                    {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    const int sx = signs[m_dragMode][0];
    const int sy = signs[m_dragMode][1];
    const double x = m_cropRect.x();
    const double y = m_cropRect.y();
    const double w = m_cropRect.width();
    const double h = m_cropRect.height();
    double newW = 0;
    double newH = 0;
    if (sx == 0) {
        newH = h - yDiff * sy;
        newW = calcNewCropWidth(newH);
    } else if (sy == 0) {
        newW = w - xDiff * sx;
        newH = calcNewCropHeight(newW);
    } else {
        const double wantW = qMax(w - xDiff * sx, double(m_minimumSide));
        const double wantH = qMax(h - yDiff * sy, double(m_minimumSide));
        const QSize inner = SizeUtils::GetInnerSize(DoubleSize(m_photoItem->GetCropRect().size()),
                                                    DoubleSize(wantW, wantH))
                                .toQSize();
        newW = inner.width();
        newH = inner.height();
    }
    if (newH < m_minimumSide || newW < m_minimumSide) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }

    double left = x;
    double top = y;
    switch (m_dragMode) {
    case DragTopLeft: left = x + (w - newW); top = y + (h - newH); break;
    case DragTopCenter: left = x + (w - newW) / 2; top = y + (h - newH); break;
    case DragTopRight: top = y + (h - newH); break;
    case DragLeft: left = x + (w - newW); top = y + (h - newH) / 2; break;
    case DragRight: top = y + (h - newH) / 2; break;
    case DragBottomLeft: left = x + (w - newW); break;
    case DragBottomCenter: left = x + (w - newW) / 2; break;
    default: break;
    }
    const QRect candidate(static_cast<int>(left), static_cast<int>(top), static_cast<int>(newW), static_cast<int>(newH));
    if (m_imageRect.contains(candidate)) {
        qDebug() << "UPDATE RECTS";
        m_cropRect = candidate;
        m_cropChanged = true;
        updateGRects();
    } else {
        qDebug() << "RECTS NOT UPDATED";
    }
    QGraphicsScene::mouseMoveEvent(event);
}
