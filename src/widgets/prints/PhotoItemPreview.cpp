#include "PhotoItemPreview.h"

#include "ElidedLabel.h"
#include "StationStyle.h"

#include "FileSystemHelper.h"
#include "PhotoItem.h"
#include "SizeUtils.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A chosen photo's tile is dark; a left-out one takes the page's colour.
QString tileStyle(bool selected)
{
    return QStringLiteral("background-color:%1;")
        .arg(QLatin1String(selected ? StationStyle::WindowBackground : StationStyle::PageBackground));
}
} // namespace

PhotoItemPreview::PhotoItemPreview(PhotoItem *item, QWidget *parent)
    : QFrame(parent)
    , m_photoItem(item)
    , m_clickTimer(new QTimer(this))
{
    m_clickTimer->setSingleShot(true);
    m_clickTimer->setInterval(s_doubleClickInterval);
    connect(m_clickTimer, &QTimer::timeout, this, &PhotoItemPreview::onDoubleClickTimeout);
    connect(m_photoItem, &PhotoItem::thumbnailLoaded, this, &PhotoItemPreview::onPhotoItemLoaded);
    connect(m_photoItem, &PhotoItem::cropRectChanged, this, &PhotoItemPreview::onPhotoItemCropChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *container = new QWidget(this);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_imageButton = new QToolButton(container);
    m_imageButton->setObjectName(QStringLiteral("imageButton"));
    m_imageButton->setStyleSheet(
        QStringLiteral("border: none; background-color: %1").arg(QLatin1String(StationStyle::WindowBackground)));
    m_imageButton->setText(QString());
    connect(m_imageButton, &QToolButton::clicked, this, &PhotoItemPreview::onImageClicked);
    grid->addWidget(m_imageButton, 0, 0);
    layout->addWidget(container, 1);

    // Camera names are long and the tile is narrow: the name is shortened
    // in the middle, whole in its tooltip.
    auto *name =
        new ElidedLabel(FileSystemHelper::GetFileNameWithoutExtensionFromPath(item->GetOriginalFileName()), this,
                        Qt::ElideMiddle);
    name->setObjectName(QStringLiteral("fileNameLabel"));
    // Little room at the sides: as much of the name as the tile can show.
    name->setStyleSheet(QStringLiteral("padding: 10px 3px; font-size: 10px; text-align: center;"));
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name, 0);
    // The whole name also over the picture.
    setToolTip(name->text());

    setStyleSheet(tileStyle(false));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // A photo that loaded before its tile was made shows at once.
    if (m_photoItem->IsLoaded())
        onPhotoItemLoaded();
}

PhotoItemPreview::~PhotoItemPreview()
{
    qDebug() << "PhotoItemPreview::~PhotoItemPreview";
}

void PhotoItemPreview::SetSelected(bool selected)
{
    setStyleSheet(tileStyle(selected));
}

bool PhotoItemPreview::IsSelected() const
{
    // The selection colour anywhere in the sheet: rules added to the tile
    // (a font, a border) do not change its state.
    return styleSheet().contains(QLatin1String(StationStyle::WindowBackground));
}

void PhotoItemPreview::onPhotoItemLoaded()
{
    qDebug() << "PhotoItemPreview::onPhotoItemLoaded";
    showPicture(m_photoItem->GetCropRect(), true);
}

void PhotoItemPreview::onPhotoItemCropChanged(QRect cropRect)
{
    qDebug() << "PhotoItemPreview::onPhotoItemCropChanged" << cropRect;
    showPicture(cropRect, false);
}

void PhotoItemPreview::showPicture(const QRect &cropRect, bool wholeWhenNull)
{
    const QPixmap thumbnail = QPixmap::fromImage(m_photoItem->GetThumbnail());
    if (wholeWhenNull && cropRect.isNull()) {
        m_picture = thumbnail;
    } else {
        // The rectangle is in source pixels; the thumbnail is smaller.
        const QRect part = SizeUtils::GetReducedRect(DoubleSize(m_photoItem->GetOriginalSize()),
                                                     DoubleRect(cropRect), DoubleRect(thumbnail.rect()))
                               .toRect();
        m_picture = thumbnail.copy(part);
    }
    recalcLabelSize();
}

void PhotoItemPreview::recalcLabelSize()
{
    if (!m_photoItem->IsLoaded())
        return;
    const QSize available(width() - 8, (height() / 3) * 2);
    QSize reference = m_photoItem->GetProduct().GetSize();
    if (reference.isNull() || !reference.isValid())
        reference = m_photoItem->GetOriginalSize();
    const QSize box = SizeUtils::GetInnerSize(DoubleSize(reference), DoubleSize(available)).toQSize();
    // The icon holds the picture at the size shown, not the thumbnail's.
    if (!m_picture.isNull() && !box.isEmpty())
        m_imageButton->setIcon(QIcon(m_picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    else
        m_imageButton->setIcon(QIcon());
    m_imageButton->setIconSize(box);
    m_imageButton->setFixedSize(box);
}

void PhotoItemPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    recalcLabelSize();
}

void PhotoItemPreview::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    qDebug() << "PhotoItemPreview::mousePressEvent";
    manageClick();
}

void PhotoItemPreview::onImageClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PhotoItemPreview::onImageClicked";
    manageClick();
}

void PhotoItemPreview::manageClick()
{
    qDebug() << "### PhotoItemPreview::manageClick";
    ++m_clickCount;
    if (m_clickCount == 1) {
        m_clickTimer->start();
        return;
    }
    m_clickTimer->stop();
    qDebug() << "### DOUBLE CLICKED";
    m_clickCount = 0;
    emit doubleClicked(this);
}

void PhotoItemPreview::onDoubleClickTimeout()
{
    m_clickCount = 0;
    qDebug() << "### CLICKED";
    emit clicked(this);
}
