/*
 * Scene that shows an image scaled into the view and, for a border, a red frame around a hole that
 * the mouse moves or resizes. The hole is given in image pixels (m_hole). Initialize converts it
 * to scene coordinates (m_holeRect) for the current view size, and GetCrop converts back.
 * Initialize must run with the view size before the frame appears. A press picks the frame part
 * under the cursor, each move applies the cursor's delta to m_holeRect while keeping it on the
 * image, and a release ends the drag.
 */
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
    , m_frame(QColor(255, 0, 0, 255), 2, 10)
    , m_imagePath(imagePath)
    , m_imageSize(imageSize)
    , m_hole(hole)
    , m_isBorder(isBorder)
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
    // clear() deletes every item, the frame's parts included, so the frame is reset and the drag
    // dropped before the scene is rebuilt.
    clear();
    m_frame.Forget();
    m_dragMode = NoDrag;
    setBackgroundBrush(m_backgroundBrush);

    // The image is fitted into the view and moved to the origin, so scene coordinates start at 0,0
    // on the image's corner.
    m_imageRect = SizeUtils::GetInnerRect(DoubleRect(0, 0, viewSize.width(), viewSize.height()),
                                          DoubleSize(m_imageSize))
                      .toRect();
    m_imageRect.moveTo(0, 0);
    // An empty image size gives a null hole rather than scaling by a zero size.
    m_holeRect = m_imageSize.isEmpty()
        ? QRect()
        : SizeUtils::GetReducedRect(DoubleSize(m_imageSize), DoubleRect(m_hole), DoubleSize(m_imageRect.size()))
              .toRect();
    setSceneRect(m_imageRect);

    // Scaled to the fitted rectangle with the aspect ratio kept, so the pixmap matches
    // m_imageRect.
    const QPixmap pixmap = QPixmap(m_imagePath).scaled(m_imageRect.size(), Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation);
    QGraphicsPixmapItem *image = addPixmap(pixmap);
    image->setPos(0, 0);

    if (m_isBorder) {
        m_frame.AddTo(this);
        updateGRects();
    }
    m_initialized = true;
}

void AdjustBorderScene::updateGRects()
{
    m_frame.Place(m_holeRect);
}

QRect AdjustBorderScene::GetCrop() const
{
    // Before Initialize, or with an empty view, there is no scale to undo, so the hole comes back
    // as given.
    if (m_imageRect.isEmpty())
        return m_hole;
    return SizeUtils::GetReducedRect(DoubleSize(m_imageRect.size()), DoubleRect(m_holeRect), DoubleSize(m_imageSize))
        .toRect();
}

void AdjustBorderScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton && m_isBorder && m_frame.IsAdded()) {
        // The press position is the base for the first move's delta.
        m_lastPos = event->scenePos();
        m_dragMode = m_frame.PartAt([this](const QGraphicsRectItem *item) {
            return item->contains(item->mapFromScene(m_lastPos));
        });
    }
    QGraphicsScene::mousePressEvent(event);
}

void AdjustBorderScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragMode == NoDrag || !m_isBorder || !m_frame.IsAdded()) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const QPointF position = event->scenePos();
    const double dx = position.x() - m_lastPos.x();
    const double dy = position.y() - m_lastPos.y();
    m_lastPos = position;
    qDebug() << "AdjustBorderScene::mouseMoveEvent xDiff: " << dx << ", yDiff: " << dy;

    if (m_dragMode == MoveHole) {
        // Fractional deltas are truncated by the int casts; KeptOn then brings the moved hole back
        // onto the image.
        m_holeRect.moveTo(int(m_holeRect.x() + dx), int(m_holeRect.y() + dy));
        m_cropChanged = true;
        m_holeRect = FrameHandles::KeptOn(m_holeRect, m_imageRect);
        updateGRects();
    } else {
        // The handle's sign decides the direction: with a sign of -1, a 5 pixel move right makes
        // the width 5 larger; with +1, 5 smaller.
        const double newWidth = m_holeRect.width() - dx * FrameHandles::WidthSign(m_dragMode);
        const double newHeight = m_holeRect.height() - dy * FrameHandles::HeightSign(m_dragMode);
        // A step that would shrink a side below m_minHoleSide is ignored, and since m_lastPos is
        // already updated that delta is not applied later.
        if (newWidth >= m_minHoleSide && newHeight >= m_minHoleSide) {
            const QRect candidate = FrameHandles::Resized(m_holeRect, m_dragMode, newWidth, newHeight);
            qDebug() << "AdjustBorderScene::mouseMoveEvent image" << m_imageRect << "candidate" << candidate;
            // A candidate that crosses the image's edge is rejected whole, leaving the hole as it
            // was.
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
    // Any released button ends the current drag, so later moves pass straight to the base class.
    if (event->button() != Qt::NoButton && m_dragMode != NoDrag)
        m_dragMode = NoDrag;
    QGraphicsScene::mouseReleaseEvent(event);
}
