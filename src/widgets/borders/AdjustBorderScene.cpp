#include "AdjustBorderScene.h"

#include "StationStyle.h"

#include "DoubleRect.h"
#include "DoubleSize.h"
#include "SizeUtils.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>
#include <QtDebug>

AdjustBorderScene::AdjustBorderScene(const QString &imagePath, const QSize &imageSize, const QRect &hole,
                                     bool isBorder, QObject *parent)
    : QGraphicsScene(parent)
    , m_imagePath(imagePath)
    , m_imageSize(imageSize)
    , m_hole(hole)
    , m_isBorder(isBorder)
    , m_handlePen(QBrush(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_holeColor(255, 0, 0, 255)
    , m_handleBrush(m_holeColor, Qt::SolidPattern)
    , m_backgroundColor(QLatin1String(StationStyle::ContentBox))
    , m_backgroundBrush(m_backgroundColor, Qt::SolidPattern)
{
}

AdjustBorderScene::~AdjustBorderScene()
{
    qDebug() << "AdjustBorderScene::~AdjustBorderScene";
}

void AdjustBorderScene::Initialize(const QSize &viewSize, const QString &imagePath, const QSize &imageSize,
                                   const QRect &hole)
{
    m_imagePath = imagePath;
    m_imageSize = imageSize;
    m_hole = hole;
    Initialize(viewSize);
}

void AdjustBorderScene::Initialize(const QSize &viewSize)
{
    clear();
    m_selectionRect = m_topLeftHandle = m_topCenterHandle = m_topRightHandle = nullptr;
    m_leftHandle = m_rightHandle = m_bottomLeftHandle = m_bottomCenterHandle = m_bottomRightHandle = nullptr;
    m_dragMode = NoDrag;
    setBackgroundBrush(m_backgroundBrush);

    m_imageRect = SizeUtils::GetInnerRect(DoubleRect(0, 0, viewSize.width(), viewSize.height()),
                                          DoubleSize(m_imageSize))
                      .toRect();
    m_imageRect.moveTo(0, 0);
    m_holeRect = m_imageSize.isEmpty()
        ? QRect()
        : SizeUtils::GetReducedRect(DoubleSize(m_imageSize), DoubleRect(m_hole), DoubleSize(m_imageRect.size()))
              .toRect();
    setSceneRect(m_imageRect);

    const QPixmap pixmap = QPixmap(m_imagePath).scaled(m_imageRect.size(), Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation);
    QGraphicsPixmapItem *image = addPixmap(pixmap);
    image->setPos(0, 0);

    if (m_isBorder) {
        m_selectionRect = addRect(QRectF(), QPen(QBrush(m_holeColor), m_penWidth, Qt::SolidLine, Qt::SquareCap,
                                                 Qt::BevelJoin),
                                  Qt::NoBrush);
        QGraphicsRectItem **handles[] = {&m_topLeftHandle,  &m_topCenterHandle,    &m_topRightHandle,
                                         &m_leftHandle,     &m_rightHandle,        &m_bottomLeftHandle,
                                         &m_bottomCenterHandle, &m_bottomRightHandle};
        for (QGraphicsRectItem **handle : handles)
            *handle = addRect(QRectF(), m_handlePen, m_handleBrush);
        updateGRects();
    }
    m_initialized = true;
}

void AdjustBorderScene::updateGRects()
{
    if (!m_selectionRect)
        return;
    const int x = m_holeRect.x();
    const int y = m_holeRect.y();
    const int w = m_holeRect.width();
    const int h = m_holeRect.height();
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

QRect AdjustBorderScene::GetCrop() const
{
    if (m_imageRect.isEmpty())
        return m_hole;
    return SizeUtils::GetReducedRect(DoubleSize(m_imageRect.size()), DoubleRect(m_holeRect), DoubleSize(m_imageSize))
        .toRect();
}

void AdjustBorderScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton && m_isBorder && m_selectionRect) {
        m_lastPos = event->scenePos();
        const struct
        {
            QGraphicsRectItem *item;
            int mode;
            const char *name;
        } targets[] = {
            {m_topLeftHandle, TopLeft, "m_topLeftHandle"},
            {m_topCenterHandle, TopCenter, "m_topCenterHandle"},
            {m_topRightHandle, TopRight, "m_topRightHandle"},
            {m_leftHandle, Left, "m_leftHandle"},
            {m_rightHandle, Right, "m_rightHandle"},
            {m_bottomLeftHandle, BottomLeft, "m_bottomLeftHandle"},
            {m_bottomCenterHandle, BottomCenter, "m_bottomCenterHandle"},
            {m_bottomRightHandle, BottomRight, "m_bottomRightHandle"},
            {m_selectionRect, MoveHole, "m_selectionRect"},
        };
        m_dragMode = NoDrag;
        for (const auto &target : targets) {
            if (target.item->contains(target.item->mapFromScene(m_lastPos))) {
                m_dragMode = target.mode;
                qDebug() << target.name << "clicked";
                break;
            }
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void AdjustBorderScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragMode == NoDrag || !m_isBorder || !m_selectionRect) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const QPointF position = event->scenePos();
    const double dx = position.x() - m_lastPos.x();
    const double dy = position.y() - m_lastPos.y();
    m_lastPos = position;
    qDebug() << "AdjustBorderScene::mouseMoveEvent xDiff: " << dx << ", yDiff: " << dy;

    if (m_dragMode == MoveHole) {
        m_holeRect.moveTo(int(m_holeRect.x() + dx), int(m_holeRect.y() + dy));
        m_cropChanged = true;
        if (m_holeRect.x() < m_imageRect.x())
            m_holeRect.moveLeft(0);
        if (m_holeRect.y() < m_imageRect.y())
            m_holeRect.moveTop(0);
        if (m_holeRect.x() + m_holeRect.width() > m_imageRect.x() + m_imageRect.width())
            m_holeRect.moveLeft(m_imageRect.x() + m_imageRect.width() - m_holeRect.width());
        if (m_holeRect.y() + m_holeRect.height() > m_imageRect.y() + m_imageRect.height())
            m_holeRect.moveTop(m_imageRect.y() + m_imageRect.height() - m_holeRect.height());
        updateGRects();
    } else {
        static const int signs[][2] = {{0, 0}, {1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
        const int sx = signs[m_dragMode][0];
        const int sy = signs[m_dragMode][1];
        const double x = m_holeRect.x();
        const double y = m_holeRect.y();
        const double w = m_holeRect.width();
        const double h = m_holeRect.height();
        const double newWidth = w - dx * sx;
        const double newHeight = h - dy * sy;
        if (newWidth >= m_minHoleSide && newHeight >= m_minHoleSide) {
            QRect candidate = m_holeRect;
            if (m_dragMode == TopLeft || m_dragMode == Left || m_dragMode == BottomLeft)
                candidate.setLeft(int(x + (w - newWidth)));
            else if (m_dragMode == TopCenter || m_dragMode == BottomCenter)
                candidate.setLeft(int(x + (w - newWidth) / 2));
            if (m_dragMode == TopLeft || m_dragMode == TopCenter || m_dragMode == TopRight)
                candidate.setTop(int(y + (h - newHeight)));
            else if (m_dragMode == Left || m_dragMode == Right)
                candidate.setTop(int(y + (h - newHeight) / 2));
            candidate.setWidth(int(newWidth));
            candidate.setHeight(int(newHeight));
            qDebug() << "AdjustBorderScene::mouseMoveEvent image" << m_imageRect << "candidate" << candidate;
            if (m_imageRect.contains(candidate)) {
                qDebug() << "UPDATE RECTS";
                m_holeRect = candidate;
                m_cropChanged = true;
                updateGRects();
            } else {
                qDebug() << "RECTS NOT UPDATED";
            }
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void AdjustBorderScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::NoButton && m_dragMode != NoDrag)
        m_dragMode = NoDrag;
    QGraphicsScene::mouseReleaseEvent(event);
}
