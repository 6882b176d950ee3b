/*
 * Builds and runs the manual printing tab: print sizes gathered from the known printers on the
 * left, photo tiles in a flow layout on the right, and Back, Import, Crop and Print controls
 * below. Imported, dropped or handed-in files become PhotoItem objects owned by the tab, each
 * shown by a PhotoItemPreview. Choosing a size applies product, border and pattern to every item.
 * Print starts a run: each selected item is cropped into a reserved queue name, and each result
 * arrives through onCropFinished. Single-sided results are queued at once; duplex results are
 * queued in front/back pairs by finishRun, which also resets the run state and reports how many
 * photos failed.
 */
#include "PrintsSettingTab.h"

#include "StationStyle.h"

#include "BorderModel.h"
#include "ColorCorrections.h"
#include "CropDialog.h"
#include "FileDialogHelper.h"
#include "FileSystemHelper.h"
#include "FlowLayout.h"
#include "ImageFileCheck.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "PhotoItem.h"
#include "PhotoItemPreview.h"
#include "PreparedFileRecord.h"
#include "Product.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"
#include "WidgetsHelper.h"
#include "ZovPrintJob.h"
#include "ZovPrinter.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Dynamic property on each size radio button that holds the ZovMediaSize as an int, so the checked
// button can be turned back into a size without a separate lookup table.
const char *const s_mediaSizeProperty = "zovMediaSize";

LMApplication *application()
{
    return LMApplication::getLMApplication();
}

// Every caller here checks for null, because the application or its repository may be absent.
LMRepository *repository()
{
    LMApplication *app = application();
    return app ? app->GetRepository() : nullptr;
}

// Auto-default is turned off so that Return in the options dialog does not press whichever icon
// button has focus; Return is routed through triggerPrintButtonClick instead.
QPushButton *iconButton(QWidget *parent, const char *objectName, const char *icon)
{
    QPushButton *button =
        WidgetsHelper::IconButton(QString::fromLatin1(icon), QString::fromLatin1(objectName), parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The handed-in files are only stored here and loaded on the first show, because tile sizes depend
// on the previews area's size. The size list is filled at the end, once m_formatListWidget and its
// layout exist.
PrintsSettingTab::PrintsSettingTab(QStringList files, QWidget *parent)
    : ISettingTab(parent)
    , m_handedInFiles(files)
{
    // Without this, dragEnterEvent and dropEvent are never delivered to the tab.
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(tr("prints_tab_title"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);

    // The print sizes on the left, the photo tiles on the right.
    auto *row = new QHBoxLayout();
    auto *formatArea = new QScrollArea(this);
    formatArea->setObjectName(QStringLiteral("formatListArea"));
    formatArea->setStyleSheet(StationStyle::ContentBoxSheet());
    formatArea->setWidgetResizable(true);
    m_formatListWidget = new QWidget(formatArea);
    m_formatListWidget->setObjectName(QStringLiteral("formatListWidget"));
    m_formatListLayout = new QVBoxLayout(m_formatListWidget);
    formatArea->setWidget(m_formatListWidget);

    m_previewsArea = new QScrollArea(this);
    m_previewsArea->setObjectName(QStringLiteral("previewsArea"));
    m_previewsArea->setStyleSheet(StationStyle::ContentBoxSheet());
    m_previewsArea->setWidgetResizable(true);
    auto *previews = new QWidget(m_previewsArea);
    previews->setObjectName(QStringLiteral("previewsWidget"));
    // Tiles wrap into rows, with 2 px margins and 2 px gaps between them.
    m_previewsLayout = new FlowLayout(previews, -1, -1, -1);
    m_previewsLayout->setContentsMargins(2, 2, 2, 2);
    m_previewsLayout->setSpacing(2);
    m_previewsArea->setWidget(previews);

    row->addWidget(formatArea, 1);
    row->addWidget(m_previewsArea, 2);
    layout->addLayout(row);

    // The controls.
    auto *controls = new QHBoxLayout();
    auto *backButton = iconButton(this, "backButton", ":/images/Back200.png");
    controls->addWidget(backButton);
    // Two disabled buttons with no text or connection follow Back in the control row.
    for (int i = 0; i < 2; ++i) {
        auto *placeholder = new QPushButton(this);
        placeholder->setEnabled(false);
        controls->addWidget(placeholder);
    }
    controls->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold;"));
    controls->addWidget(m_statusLabel);
    controls->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_importButton = iconButton(this, "importButton", ":/images/Pic200.png");
    controls->addWidget(m_importButton);
    m_cropButton = iconButton(this, "cropButton", ":/images/Edit200.png");
    // Crop starts disabled and hidden; when used, it only reopens the crop dialog for
    // m_currentPreview.
    m_cropButton->setEnabled(false);
    m_cropButton->hide();
    controls->addWidget(m_cropButton);
    m_printButton = iconButton(this, "printButton", ":/images/Printer200.png");
    m_printButton->setStyleSheet(
        QStringLiteral("QPushButton:pressed { background-color: %1; }").arg(QLatin1String(StationStyle::PrintAccent)));
    controls->addWidget(m_printButton);
    layout->addLayout(controls);

    connect(backButton, &QPushButton::clicked, this, &PrintsSettingTab::onCloseButtonclicked);
    connect(m_importButton, &QPushButton::clicked, this, &PrintsSettingTab::onImportImagesButtonClicked);
    connect(m_cropButton, &QPushButton::clicked, this, &PrintsSettingTab::onCropClicked);
    connect(m_printButton, &QPushButton::clicked, this, &PrintsSettingTab::onPrintButtonClicked);

    populateFormatsList();
    qDebug() << "PrintsSettingTab::PrintsSettingTab";
}

PrintsSettingTab::~PrintsSettingTab()
{
    qDebug() << "PrintsSettingTab::~PrintsSettingTab";
    // Names still reserved by a run that cannot end any more.
    if (LMApplication *app = application()) {
        // Every result still held in m_runResults gives its reserved queue name back to the
        // application.
        for (const RunResult &result : std::as_const(m_runResults))
            app->ReleaseQueueTarget(result.target);
    }
    // Photo items are created without a parent, so the tab deletes them itself; m_deselectedItems
    // only points into the same list, so it is just cleared.
    qDeleteAll(m_photoItems);
    m_photoItems.clear();
    m_deselectedItems.clear();
}

QString PrintsSettingTab::GetTabName()
{
    return tr("prints_tab_name");
}

// Walks the flow layout in insertion order and skips any layout entry that is not a preview
// widget, so the result follows load order.
QList<PhotoItemPreview *> PrintsSettingTab::Previews() const
{
    QList<PhotoItemPreview *> previews;
    for (int i = 0; i < m_previewsLayout->count(); ++i) {
        if (auto *preview = qobject_cast<PhotoItemPreview *>(m_previewsLayout->itemAt(i)->widget()))
            previews.append(preview);
    }
    return previews;
}

void PrintsSettingTab::triggerPrintButtonClick()
{
    m_printButton->click();
}

bool PrintsSettingTab::canCloseOptions()
{
    // While m_expectedCount is above zero the dialog stays open; otherwise closing is allowed
    // right away.
    if (!IsProcessing())
        return true;
    const QString message = tr("Please wait until the images are sent to the print queue");
    qDebug() << "PrintsSettingTab::canCloseOptions - " << message;
    // The run goes on meanwhile: the notice does not wait for OK, and it
    // goes with the run (or with the dialog), not after it. It stands over
    // the options dialog, in the dialog's look.
    if (m_waitNotice)
        m_waitNotice->raise();
    else
        m_waitNotice = QMessageBoxHelper::OpenSimpleAlert(message, window());
    return false;
}

// ---- Print sizes --------------------------------------------------------------

void PrintsSettingTab::populateFormatsList()
{
    // Rebuilds the list from scratch, so calling it again leaves no duplicate rows.
    WidgetsHelper::ClearLayout(m_formatListLayout);

    QList<ZovEnums::ZovMediaSize> sizes;
    LMApplication *app = application();
    IZovManager *manager = app ? app->GetZovManager() : nullptr;
    // Takes the union of every printer's supported sizes, each size only once; with no manager or
    // no printers the list stays empty and no size can be chosen.
    if (manager) {
        const QList<ZovPrinter *> printers = manager->GetPrinters();
        for (const ZovPrinter *printer : printers) {
            for (ZovEnums::ZovMediaSize size : printer->GetSupportedMediaSizes()) {
                if (!sizes.contains(size))
                    sizes.append(size);
            }
        }
    }
    // The old group is replaced, so buttons from an earlier fill never share exclusivity with the
    // new ones.
    delete m_formatGroup;
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->setExclusive(true);
    // Rows are ordered by the enum value of each size, not by printer or by name.
    std::sort(sizes.begin(), sizes.end());

    for (ZovEnums::ZovMediaSize size : sizes) {
        const QString name = ZovEnums::ZovMediaSizeToString(size);
        auto *rowWidget = new QWidget(m_formatListWidget);
        rowWidget->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(StationStyle::GroupBackground)));
        auto *grid = new QGridLayout(rowWidget);
        auto *radio = new QRadioButton(name, rowWidget);
        radio->setLayoutDirection(Qt::RightToLeft);
        radio->setStyleSheet(radioStyleSheet(name));
        // Only the numeric size is stored; the label text can later be renamed by
        // onSettingsChanged without losing which size the button means.
        radio->setProperty(s_mediaSizeProperty, int(size));
        connect(radio, &QRadioButton::clicked, this, &PrintsSettingTab::onFormatSelected);
        m_formatGroup->addButton(radio);
        grid->addWidget(radio, 0, 0);
        m_formatListLayout->addWidget(rowWidget);
    }
    // The expanding spacer pushes all rows to the top of the scroll area.
    m_formatListLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

QString PrintsSettingTab::radioStyleSheet(const QString &name) const
{
    return QStringLiteral("QRadioButton { spacing: %1px; }QRadioButton::indicator { width: 10px; height: 10px;"
                          "border-radius: 7px; }QRadioButton::indicator::checked { background-color: %2; "
                          "border: 2px solid white; }QRadioButton::indicator:unchecked { background-color: white; "
                          "border: 2px solid white; }")
        .arg(calculateSpacingForFormatList(name))
        .arg(QLatin1String(StationStyle::PrintAccent));
}

// The spacing is 185 minus the text width, so the label plus its spacing always spans 185 px; for
// example, a 60 px label gets 125 px of spacing.
int PrintsSettingTab::calculateSpacingForFormatList(QString name) const
{
    // Text plus spacing is the same for every size: the indicators line up.
    QLabel label(name);
    // A temporary label supplies the default widget font used for measuring.
    return 185 - QFontMetrics(label.font()).boundingRect(name).width();
}

ZovEnums::ZovMediaSize PrintsSettingTab::getSelectedFormat() const
{
    // Looks at every radio button under the list widget; with none checked the result is
    // ZovEnums::Null.
    const QList<QRadioButton *> buttons = m_formatListWidget->findChildren<QRadioButton *>();
    for (const QRadioButton *button : buttons) {
        if (button->isChecked())
            return static_cast<ZovEnums::ZovMediaSize>(button->property(s_mediaSizeProperty).toInt());
    }
    return ZovEnums::Null;
}

// Sets the item's product to the size's dimensions, then looks up the enabled standard border and
// partial matte pattern for that size; without a repository, both are cleared to null.
void PrintsSettingTab::applyPrintSize(PhotoItem *item, ZovEnums::ZovMediaSize size) const
{
    LMRepository *repo = repository();
    item->SetProduct(Product(ZovEnums::ZovMediaSizeToQSize(size)));
    item->SetBorder(repo ? repo->GetEnabledStandardBorder(size) : nullptr);
    item->SetPattern(repo ? repo->GetEnabledPartialMattePattern(size) : nullptr);
}

void PrintsSettingTab::onFormatSelected(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PrintsSettingTab::onFormatSelected";
    const ZovEnums::ZovMediaSize size = getSelectedFormat();
    // Clicking the already chosen size again changes nothing on the items.
    if (size == m_selectedPrintSize)
        return;
    m_selectedPrintSize = size;
    // Applies to every photo, deselected ones included, so a photo selected later already has the
    // current size.
    for (PhotoItem *item : std::as_const(m_photoItems))
        applyPrintSize(item, size);
}

void PrintsSettingTab::onSettingsChanged()
{
    qDebug() << "PrintsSettingTab::onSettingsChanged";
    // Recomputes each button's name from its stored size; only a changed name resets the text and
    // style sheet, since the spacing depends on the text width.
    const QList<QRadioButton *> buttons = m_formatListWidget->findChildren<QRadioButton *>();
    for (QRadioButton *button : buttons) {
        const auto size = static_cast<ZovEnums::ZovMediaSize>(button->property(s_mediaSizeProperty).toInt());
        const QString name = ZovEnums::ZovMediaSizeToString(size);
        if (name != button->text()) {
            button->setText(name);
            button->setStyleSheet(radioStyleSheet(name));
        }
    }
}

void PrintsSettingTab::onBordersChanged()
{
    qDebug() << "PrintsSettingTab::onBordersChanged";
    LMRepository *repo = repository();
    // With no size chosen, or no repository, every item's border and pattern is cleared to null.
    BorderModel *border = nullptr;
    BorderModel *pattern = nullptr;
    if (repo && m_selectedPrintSize != ZovEnums::Null) {
        border = repo->GetEnabledStandardBorder(m_selectedPrintSize);
        pattern = repo->GetEnabledPartialMattePattern(m_selectedPrintSize);
    }
    for (PhotoItem *item : std::as_const(m_photoItems)) {
        item->SetBorder(border);
        item->SetPattern(pattern);
    }
}

// ---- Photos -------------------------------------------------------------------

void PrintsSettingTab::loadImportedFiles(QStringList fileNames)
{
    qDebug() << "PrintsSettingTab::loadImportedFiles" << fileNames.size();
    // Each path becomes a new item without any check at this point; a path given twice yields two
    // separate items.
    for (const QString &path : fileNames) {
        auto *item = new PhotoItem(path, nullptr);
        // A new photo gets the current size at once, so it matches the ones already loaded.
        if (m_selectedPrintSize != ZovEnums::Null)
            applyPrintSize(item, m_selectedPrintSize);
        m_photoItems.append(item);

        auto *preview = new PhotoItemPreview(item, nullptr);
        // New tiles start selected and are not added to m_deselectedItems, so each one raises
        // selectedCount by one.
        preview->SetSelected(true);
        // Tiles are sized from the area, not from the picture. For example, an 820 by 600 area
        // gives tiles of qRound(720 / 3.6) - 4 = 196 by 300 - 4 = 296.
        preview->setFixedSize(qRound((m_previewsArea->width() - 100) / 3.6) - 4, m_previewsArea->height() / 2 - 4);
        connect(preview, &PhotoItemPreview::clicked, this, &PrintsSettingTab::onPhotoItemPreviewClicked);
        connect(preview, &PhotoItemPreview::doubleClicked, this, &PrintsSettingTab::onPhotoItemPreviewDoubleClicked);
        m_previewsLayout->addWidget(preview);
    }
    // The label counts every loaded item not in m_deselectedItems.
    updateSelectedImagesLabel();
}

void PrintsSettingTab::updateSelectedImagesLabel()
{
    m_statusLabel->setText(tr("Selected images: %1").arg(selectedCount()));
}

void PrintsSettingTab::onImportImagesButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PrintsSettingTab::onSelectImagesButtonClicked";
    // Every picture the station takes, as drops and watch folders do.
    const QStringList files = FileDialogHelper::GetOpenFileNames(this, QString(), QDir::homePath(),
                                                                 ImageFileCheck::NameFilter(tr("Image Files")));
    // Cancelling the dialog returns an empty list and loads nothing.
    if (!files.isEmpty())
        loadImportedFiles(files);
}

void PrintsSettingTab::dragEnterEvent(QDragEnterEvent *event)
{
    qDebug() << "PrintsSettingTab::dragEnterEvent";
    // Any drag that carries URLs is accepted; dropEvent then takes each URL as a local file path.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PrintsSettingTab::dropEvent(QDropEvent *event)
{
    qDebug() << "PrintsSettingTab::dropEvent";
    QStringList files;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        qDebug() << "PrintsSettingTab::dropEvent Dropped file:" << path;
        files.append(path);
    }
    // The dropped paths go through the same loading path as the Import button.
    loadImportedFiles(files);
}

void PrintsSettingTab::showEvent(QShowEvent *event)
{
    ISettingTab::showEvent(event);
    qDebug() << "PrintsSettingTab::showEvent";
    // Once the previews area has its final size.
    QTimer::singleShot(50, this, [this] {
        if (!m_handedInFiles.isEmpty())
            loadImportedFiles(QStringList(m_handedInFiles));
        // Clearing after the copy is loaded means a later show loads nothing a second time.
        m_handedInFiles.clear();
    });
}

void PrintsSettingTab::onPhotoItemPreviewClicked(PhotoItemPreview *preview)
{
    qDebug() << "PrintsSettingTab::onPhotoItemPreviewClicked fileName: "
             << preview->GetPhotoItem()->GetOriginalFileName();
    // Toggles the tile, then keeps m_deselectedItems free of duplicates so selectedCount stays
    // equal to all items minus deselected ones.
    preview->SetSelected(!preview->IsSelected());
    PhotoItem *item = preview->GetPhotoItem();
    if (preview->IsSelected())
        m_deselectedItems.removeAll(item);
    else if (!m_deselectedItems.contains(item))
        m_deselectedItems.append(item);
    updateSelectedImagesLabel();
}

void PrintsSettingTab::onPhotoItemPreviewDoubleClicked(PhotoItemPreview *preview)
{
    qDebug() << "PrintsSettingTab::onPhotoItemPreviewDoubleClicked";
    // A crop needs a print size, since the crop rectangle follows the product's shape.
    if (m_selectedPrintSize == ZovEnums::Null) {
        QMessageBoxHelper::ShowSimpleAlert(tr("No format selected"));
        return;
    }
    PhotoItem *item = preview->GetPhotoItem();
    // The frame is drawn on the picture: without one there is nothing to crop.
    if (!item->IsLoaded() || item->GetThumbnail().isNull() || item->GetCropRect().isEmpty()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Please wait until all the images are completely loaded"));
        return;
    }
    // The dialog runs modally and works on the item directly; changes reach the tile through the
    // item.
    CropDialog dialog(item, this);
    dialog.exec();
}

void PrintsSettingTab::onCropClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PrintsSettingTab::onCropClicked";
    // Does nothing while no current preview is set.
    if (m_currentPreview)
        onPhotoItemPreviewDoubleClicked(m_currentPreview);
}

void PrintsSettingTab::onCloseButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PrintsSettingTab::onCloseButtonclicked";
    // During a run, canCloseOptions shows or raises the wait notice and the popup stays open.
    if (canCloseOptions())
        emit closeOptionsPopup();
}

// ---- Printing -----------------------------------------------------------------

void PrintsSettingTab::onPrintButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "PrintsSettingTab::onPrintButtonClicked";
    const ZovEnums::ZovMediaSize size = m_selectedPrintSize;
    if (size == ZovEnums::Null) {
        qDebug() << "PrintsSettingTab::onPrintButtonClicked NO FORMAT SELECTED";
        QMessageBoxHelper::ShowSimpleAlert(tr("No format selected"));
        return;
    }
    qDebug() << "PrintsSettingTab::onPrintButtonClicked SELECTED FORMAT IS: " << ZovEnums::ZovMediaSizeToString(size);
    const auto refuse = [](const QString &message) {
        QMessageBoxHelper::ShowSimpleAlert(message);
        qDebug() << "PrintsSettingTab::onPrintButtonClicked - " << message;
    };
    // Checks run in this order: size, selection, printer, media left, duplex parity, then loading.
    // The first failure shows its message and starts nothing.
    const int count = selectedCount();
    if (count == 0)
        return refuse(tr("No photos selected"));
    LMApplication *app = application();
    // The candidate printer is asked for with the glossy overcoat finish.
    ZovPrinter *printer = app ? app->GetCandidatePrinter(size, ZovEnums::OVERCOAT_FINISH_GLOSSY) : nullptr;
    if (!printer)
        return refuse(tr("No printers found for selected format"));
    if (printer->RemainingPrints() == 0)
        return refuse(tr("Print can\u2019t be fulfilled because of less media panel"));
    // Duplex sizes pair photos front and back, so three selected photos are refused while four are
    // accepted.
    if (ZovEnums::IsDuplex(size) && count % 2 != 0)
        return refuse(tr("For duplex formats you have to provide an even number of images"));
    // Every photo must be loaded, including deselected ones that will not be printed.
    for (const PhotoItem *item : std::as_const(m_photoItems)) {
        if (!item->IsLoaded())
            return refuse(tr("Please wait until all the images are completely loaded"));
    }

    // The size holds for the whole run.
    m_runSize = size;
    // Clears the previous run's state; setting m_expectedCount above zero makes IsProcessing true
    // until finishRun.
    m_runItems.clear();
    m_runResults.clear();
    m_failedCount = 0;
    m_processedCount = 0;
    m_expectedCount = count;
    LMRepository *repo = app->GetRepository();
    const SettingsModel *settings = repo ? repo->GetSettings() : nullptr;
    // The copies setting is at least 1, so a zero or missing setting still prints once.
    m_runCopies = qMax(1, settings ? settings->PrintsQuantity() : 1);
    // Each print file is written with a record of every print asked for
    // (copies times the parts of a split size), which names no photo: the
    // operator's photos are never touched. A stop at any moment then neither
    // loses a print nor makes one twice.
    const int printsOwed = app->PrintsOwed(size);
    // Print and size choice are locked for the whole run, so neither m_runSize nor a second run
    // can change while crops are still pending.
    m_printButton->setEnabled(false);
    m_formatListWidget->setEnabled(false);
    updateProcessingImagesLabel();

    // Run order is photo order, skipping deselected photos; in duplex runs this order decides
    // which photo is a front and which a back.
    for (PhotoItem *item : std::as_const(m_photoItems)) {
        if (m_deselectedItems.contains(item))
            continue;
        qDebug() << "PrintsSettingTab::onPrintButtonClicked #####";
        RunResult result;
        result.target = getCroppedFilePath(item->GetOriginalFileName(), size);
        m_runItems.append(item);
        m_runResults.insert(item, result);
        // Qt::UniqueConnection keeps repeated runs from connecting the same item twice and getting
        // each result twice.
        connect(item, &PhotoItem::imageCropped, this, &PrintsSettingTab::onCropFinished, Qt::UniqueConnection);
        const BorderModel *border = item->GetBorder();
        const QString borderFolder =
            border && repo ? repo->GetBorderCompletePath(size, border->Name()) : QString();
        if (repo && repo->GetSettings())
            item->SetColorCorrections(ColorCorrections::FromSettings(*repo->GetSettings()));
        // Every item gets the same prints-owed value, read once before the loop.
        item->SetPrintsOwed(printsOwed, PhotoItem::KeepSource);
        // The result comes back through imageCropped into onCropFinished, which matches it by
        // sender rather than by path.
        item->CropImage(result.target, borderFolder);
    }
    qDebug() << "PrintsSettingTab::onPrintButtonClicked - Begin processing images";
}

// The reserved name stays held until onCropFinished releases it, or until the destructor does for
// a run that never ended.
QString PrintsSettingTab::getCroppedFilePath(QString source, ZovEnums::ZovMediaSize size)
{
    LMApplication *app = application();
    const QString fileName = FileSystemHelper::GetFileNameFromPath(source);
    return app->ReserveQueueTarget(fileName, ZovEnums::ZovMediaSizeToString(size));
}

void PrintsSettingTab::updateProcessingImagesLabel()
{
    // Shows the photo now being worked on: with 3 expected and 1 finished, the label reads "2/3".
    // Once processed equals expected, 0 and 0 outside a run included, the label is emptied.
    if (m_processedCount == m_expectedCount)
        m_statusLabel->setText(QString());
    else
        m_statusLabel->setText(tr("Processing images... %1/%2").arg(m_processedCount + 1).arg(m_expectedCount));
}

void PrintsSettingTab::onCropFinished(bool success, QString originFilePath, QSize size)
{
    qDebug() << "PrintsSettingTab::onCropFinished";
    // The result belongs to the photo item that sent it; a photo imported
    // twice has two items with one source path.
    auto *item = qobject_cast<PhotoItem *>(sender());
    // Results from items outside the current run, or arriving when no run is going on, are logged
    // and ignored without counting.
    auto found = m_runResults.find(item);
    if (!item || found == m_runResults.end() || !m_runItems.contains(item) || !IsProcessing()) {
        qDebug() << "PrintsSettingTab::onCropFinished result of no running crop:" << originFilePath;
        return;
    }
    // Counted before any checks on the file, so a failed crop still moves the run toward its end.
    ++m_processedCount;
    updateProcessingImagesLabel();

    LMApplication *app = application();
    RunResult &result = found.value();
    const QFileInfo prepared(result.target);
    result.size = size;
    // A crop counts as prepared only if it reported success and left a non-empty regular file at
    // the reserved target.
    result.prepared = success && prepared.isFile() && prepared.size() > 0;
    if (!result.prepared) {
        qDebug() << "PrintsSettingTab::onCropFinished Cropping Error: " << originFilePath;
        dropPreparedFile(item);
        ++m_failedCount;
    }
    // From here on the prepared file, if any, holds the name itself.
    app->ReleaseQueueTarget(result.target);
    // Single-sided prints are queued as soon as their crop is done; duplex results wait for
    // finishRun, which needs both sides of each pair.
    if (result.prepared && !ZovEnums::IsDuplex(m_runSize)) {
        m_failedCount += queueResults({item});
    }

    // The last result, whether it succeeded or failed, ends the run.
    if (m_processedCount == m_expectedCount)
        finishRun();
}

void PrintsSettingTab::dropPreparedFile(PhotoItem *item)
{
    // No prepared file stays in "queue" without a job; its record goes
    // after it (a record left alone is removed at the next start).
    const QString target = m_runResults.value(item).target;
    // The record is removed only once the file is really gone, so a file that could not be deleted
    // keeps its record.
    if (!target.isEmpty()) {
        if (QFileInfo::exists(target))
            FileSystemHelper::DeleteFile(target);
        if (!QFileInfo::exists(target))
            PreparedFileRecord::Remove(target);
    }
    // Marks the photo as not prepared, so duplex pairing and queueing skip it.
    m_runResults[item].prepared = false;
}

int PrintsSettingTab::queueResults(const QList<PhotoItem *> &items)
{
    LMApplication *app = application();
    QHash<PhotoItem *, int> made;
    QHash<PhotoItem *, int> queued;
    // Copy by copy, photo by photo: duplex fronts and backs follow the
    // photo order.
    for (int copy = 0; copy < m_runCopies; ++copy) {
        // The inner loop runs over photos, so two copies of photos A and B give the jobs A, B, A,
        // B.
        for (PhotoItem *item : items) {
            const RunResult &result = m_runResults[item];
            // The pattern image is chosen from the run size and the cropped result's size.
            ZovPrintJob *job = app->PrepareJob(m_runSize, result.target, app->PatternImagePath(m_runSize, result.size));
            // A photo whose job could not be prepared is skipped for that copy only; the following
            // copies still try.
            if (!job)
                continue;
            qDebug() << "PrintsSettingTab::onCropFinished Adding job to print queue";
            // made counts prepared jobs; queued sums what QueueJob returns for each, and that sum
            // is what the record owes.
            queued[item] += app->QueueJob(job);
            ++made[item];
        }
    }
    int incomplete = 0;
    const bool duplex = ZovEnums::IsDuplex(m_runSize);
    for (int i = 0; i < items.size(); ++i) {
        PhotoItem *item = items.at(i);
        const int jobs = made.value(item);
        // A photo with no job at all has its prepared file and record dropped, so nothing is left
        // in the queue folder.
        if (jobs == 0) {
            dropPreparedFile(item);
        } else {
            // The record owes what was queued (fewer prints when not every
            // copy got a job). The queue sends nothing before this returns
            // to the event loop, so no page goes out before the record is
            // right.
            const QString target = m_runResults.value(item).target;
            const int prints = queued.value(item);
            // The record is written only when its stored count differs, and a failed write is only
            // logged.
            if (PreparedFileRecord::PrintsLeft(target) != prints && !PreparedFileRecord::SetPrintsLeft(target, prints))
                qWarning() << "PrintsSettingTab::queueResults cannot write the prints owed by" << target;
            // Duplex photos come in pairs, front then back: each record
            // names the other side, so that a start after a stop prints
            // them in their pairs.
            if (duplex && (i ^ 1) < items.size()) {
                // i ^ 1 flips the lowest bit, so 0 pairs with 1 and 2 with 3; an even index is the
                // front.
                const QString partner = QFileInfo(m_runResults.value(items.at(i ^ 1)).target).fileName();
                if (!PreparedFileRecord::SetPairing(target, {partner, i % 2 == 0}))
                    qWarning() << "PrintsSettingTab::queueResults cannot write the other side of" << target;
            }
        }
        // Counts photos that got fewer jobs than copies; with 2 copies and a single job, the photo
        // counts once.
        if (jobs < m_runCopies)
            ++incomplete;
    }
    return incomplete;
}

void PrintsSettingTab::finishRun()
{
    if (ZovEnums::IsDuplex(m_runSize)) {
        // Fronts and backs in pairs of the photo order; a photo whose partner
        // could not be prepared is not printed alone.
        QList<PhotoItem *> ready;
        // Walks the run two photos at a time; a pair where both sides failed was already counted
        // in onCropFinished.
        for (int i = 0; i + 1 < m_runItems.size(); i += 2) {
            PhotoItem *front = m_runItems.at(i);
            PhotoItem *back = m_runItems.at(i + 1);
            const bool frontOk = m_runResults.value(front).prepared;
            const bool backOk = m_runResults.value(back).prepared;
            if (frontOk && backOk) {
                ready << front << back;
            } else if (frontOk || backOk) {
                // A lone prepared side is dropped and counted as failed too. For example, if the
                // back of pair one fails, both of its photos count, giving a failed count of 2.
                dropPreparedFile(frontOk ? front : back);
                ++m_failedCount;
            }
        }
        // Only complete pairs are queued, in pairs of run order, so the partner indices in
        // queueResults line up.
        m_failedCount += queueResults(ready);
    }

    // The QPointer is null if the notice was never shown or has already been closed.
    if (m_waitNotice)
        m_waitNotice->close();

    // Expected and failed counts are copied before the reset, because the final message is shown
    // after the state is cleared.
    const int expected = m_expectedCount;
    const int failed = m_failedCount;
    m_processedCount = 0;
    m_expectedCount = 0;
    m_runItems.clear();
    m_runResults.clear();
    m_failedCount = 0;
    // Unlocks Print and the size list; the status label is emptied since both counters are now
    // zero.
    m_printButton->setEnabled(true);
    m_formatListWidget->setEnabled(true);
    updateProcessingImagesLabel();

    // Failed counts photos that got no print or not all of their copies, including the partners of
    // failed duplex sides.
    if (failed == 0) {
        qDebug() << "PrintsSettingTab::onCropFinished Images sent to print queue";
        QMessageBoxHelper::ShowSimpleAlert(tr("Images sent to print queue"));
    } else {
        const QString message =
            tr("%1 of %2 images could not be prepared for printing; the others were sent to the print queue")
                .arg(failed)
                .arg(expected);
        qDebug() << "PrintsSettingTab::onCropFinished - " << message;
        QMessageBoxHelper::ShowSimpleAlert(message);
    }
    // After a run ends, the options popup is always asked to close, whatever the outcome.
    emit closeOptionsPopup();
}
