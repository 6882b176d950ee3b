/*
 * Keeps two rectangles in scene pixels. m_imageRect is the photo fitted into the view at the scene
 * origin, and m_cropRect is the frame drawn by FrameHandles. Initialize must run before any drag;
 * it scales the photo's stored crop from source pixels into the picture, and GetCrop scales back
 * the other way. A press picks a drag mode from the frame part under the pointer, each move then
 * shifts or resizes the frame by the pointer's step, and a release ends the drag.
 */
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
    , m_frame(QColor(255, 0, 0, 255), 2, 20)
    , m_photoItem(item)
    , m_lastPosition(0, 0)
{
}

CropScene::~CropScene()
{
    qDebug() << "CropScene::~CropScene";
}

void CropScene::Initialize(QSize viewSize)
{
    const QSize original = m_photoItem->GetOriginalSize();
    const DoubleRect view(0, 0, viewSize.width(), viewSize.height());
    // Moving the fitted rectangle to the origin puts the picture, the frame and the pixmap in the
    // same coordinates starting at 0,0.
    m_imageRect = SizeUtils::GetInnerRect(view, DoubleSize(original)).toRect();
    m_imageRect.moveTo(0, 0);
    m_cropRect = SizeUtils::GetReducedRect(DoubleSize(original), DoubleRect(m_photoItem->GetCropRect()),
                                           DoubleSize(m_imageRect.size()))
                     .toRect();

    // A photo that could not be read has no picture, only the frame.
    const QImage thumbnail = m_photoItem->GetThumbnail();
    // The pixmap is stretched to exactly m_imageRect's size, so scene pixels and picture pixels
    // match.
    if (!thumbnail.isNull() && !m_imageRect.isEmpty()) {
        auto *pixmapItem = addPixmap(QPixmap::fromImage(thumbnail).scaled(m_imageRect.size(), Qt::IgnoreAspectRatio,
                                                                          Qt::FastTransformation));
        pixmapItem->setPos(0, 0);
    }

    m_frame.AddTo(this);
    updateGRects();
    m_initialized = true;
}

void CropScene::CenterCrop()
{
    // The aspect here comes from the product size, not from the stored crop rectangle, which is
    // what resizes keep.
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
    m_frame.Place(m_cropRect);
}

double CropScene::calcNewCropWidth(double height) const
{
    const QRect crop = m_photoItem->GetCropRect();
    // Scales by the stored crop's aspect. With a 3000x2000 crop and a height of 230, this returns
    // 345. The press guard rejects an empty stored crop, so a drag never divides by zero here.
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
        // Half the pen width widens each tested rectangle, so a press on the outer half of the
        // drawn outline still hits it.
        const double margin = m_frame.PenWidth() / 2.0;
        m_dragMode = m_frame.PartAt([this, margin](const QGraphicsRectItem *item) {
            // The frame counts anywhere inside its outline, not only on it.
            return item->rect().adjusted(-margin, -margin, margin, margin).contains(m_lastPosition);
        });
    }
    // Passed on in every case, so the scene's default handling still sees the press.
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
        // A move may leave the picture for a moment; KeptOn then returns the frame held on
        // m_imageRect before it is drawn.
        m_cropRect.moveTo(int(m_cropRect.x() + xDiff), int(m_cropRect.y() + yDiff));
        m_cropChanged = true;
        m_cropRect = FrameHandles::KeptOn(m_cropRect, m_imageRect);
        updateGRects();
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }

    // A zero width sign lets the vertical step set the height and derives the width from the
    // aspect. For example, a 300x200 frame with yDiff*sy = -30 becomes 230 high and, with a
    // 3000x2000 stored crop, 345 wide.
    const int sx = FrameHandles::WidthSign(m_dragMode);
    const int sy = FrameHandles::HeightSign(m_dragMode);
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
        // Corner handles take both wanted sides, each at least m_minimumSide, and fit the stored
        // aspect inside that box.
        const double wantW = qMax(w - xDiff * sx, double(m_minimumSide));
        const double wantH = qMax(h - yDiff * sy, double(m_minimumSide));
        const QSize inner = SizeUtils::GetInnerSize(DoubleSize(m_photoItem->GetCropRect().size()),
                                                    DoubleSize(wantW, wantH))
                                .toQSize();
        newW = inner.width();
        newH = inner.height();
    }
    // A frame below the minimum side drops this step entirely instead of being clamped.
    // m_lastPosition has already advanced.
    if (newH < m_minimumSide || newW < m_minimumSide) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }

    const QRect candidate = FrameHandles::Resized(m_cropRect, m_dragMode, newW, newH);
    // The whole candidate must lie inside the picture; otherwise the frame keeps its previous
    // rectangle.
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
