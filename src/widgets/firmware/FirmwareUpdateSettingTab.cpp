/*
 * Lays out the firmware update page: a heading line, then one FirmwareUpdatePrinterWidget per
 * connected printer inside a scroll area, then the back bar. A row's check button calls Start on
 * the shared FirmwareUpdateFlow with its serial number, and the flow's stageChanged and
 * downloadProgress signals come back with a serial number that rowOf turns into the row to update.
 * When the tab is built during an update, the current stage is replayed into its row at once.
 */
#include "FirmwareUpdateSettingTab.h"

#include "DateHelper.h"
#include "FirmwareUpdateCache.h"
#include "FirmwareUpdatePrinterWidget.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "SettingsModel.h"
#include "StationStyle.h"
#include "WidgetsHelper.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QScrollArea>
#include <QVBoxLayout>

FirmwareUpdateSettingTab::FirmwareUpdateSettingTab(FirmwareUpdateFlow *flow, IZovManager *manager,
                                                   const QString &dateFormat, QWidget *parent)
    : ISettingTab(parent)
    , m_flow(flow)
{
    auto *page = new QVBoxLayout(this);
    auto *inner = new QVBoxLayout;
    inner->setAlignment(Qt::AlignTop);

    // One heading over each of the rows' four columns (the last, the
    // action column, has none); margins as the rows have them.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    const QString headings[] = {tr("Printer"), tr("Firmware"), tr("Last Update"), QString()};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(headings[i]);
        label->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        // Ignored width plus the rows' stretch factors, so each heading sits over its column
        // whatever the length of its text.
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        header->addWidget(label, FirmwareUpdatePrinterWidget::s_columnStretch[i]);
    }
    inner->addLayout(header);

    // Last update dates keyed by serial number; without a flow the table stays empty and no row
    // gets a date from it.
    FirmwareUpdateCache::Table lastUpdates;
    if (m_flow)
        lastUpdates = m_flow->LastUpdates();
    const QList<ZovPrinter *> printers = manager ? manager->GetPrinters() : QList<ZovPrinter *>();
    for (ZovPrinter *printer : printers) {
        // Rows are made once: a printer that connects later gets no row until the tab is built
        // again.
        if (!printer || printer->State() == ZovEnums::DISCONNECTED)
            continue;
        auto *row = new FirmwareUpdatePrinterWidget(printer, lastUpdates.value(printer->SerialNumber()), dateFormat);
        connect(row, &FirmwareUpdatePrinterWidget::checkForUpdateClicked, this,
                &FirmwareUpdateSettingTab::onCheckForUpdateClicked);
        inner->addWidget(row);
        m_rows.append(row);
    }
    // However many printers there are, the rows scroll inside the dialog's
    // fixed size instead of being squeezed to nothing.
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("firmwareRows"));
    inner->setContentsMargins(0, 0, 0, 0);
    rows->setLayout(inner);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("firmwareScrollArea"));
    scroll->setStyleSheet(StationStyle::PageScrollSheet());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    page->addWidget(scroll, 1);

    QPushButton *backButton = WidgetsHelper::BackButton(QStringLiteral("backButton"));
    page->addLayout(WidgetsHelper::BackBar(backButton));
    connect(backButton, &QPushButton::clicked, this, &FirmwareUpdateSettingTab::onCloseButtonClicked);

    if (m_flow) {
        connect(m_flow, &FirmwareUpdateFlow::stageChanged, this, &FirmwareUpdateSettingTab::onStageChanged);
        connect(m_flow, &FirmwareUpdateFlow::downloadProgress, this, &FirmwareUpdateSettingTab::onDownloadProgress);
        // An update that runs since an earlier opening of the dialog.
        if (m_flow->IsBusy())
            onStageChanged(m_flow->CurrentSerial(), m_flow->CurrentStage());
    }
}

FirmwareUpdateSettingTab::~FirmwareUpdateSettingTab() = default;

QString FirmwareUpdateSettingTab::DateFormatOf(const LMApplication *app)
{
    // Each missing link, application, repository or settings, passes an empty language to
    // DateHelper.
    const LMRepository *repository = app ? app->GetRepository() : nullptr;
    const SettingsModel *settings = repository ? repository->GetSettings() : nullptr;
    return DateHelper::GetFormatFromLanguage(settings ? settings->Language() : QString());
}

QString FirmwareUpdateSettingTab::GetTabName()
{
    return tr("firmware_update_tab_name");
}

FirmwareUpdatePrinterWidget *FirmwareUpdateSettingTab::rowOf(const QString &serialNumber) const
{
    // Linear search by serial number; the first match wins, and null means the printer has no row
    // here, so signals for it are ignored.
    for (FirmwareUpdatePrinterWidget *row : m_rows) {
        if (row->SerialNumber() == serialNumber)
            return row;
    }
    return nullptr;
}

void FirmwareUpdateSettingTab::onCheckForUpdateClicked(FirmwareUpdatePrinterWidget *row)
{
    qDebug() << "FirmwareUpdateSettingTab::onCheckForUpdateClicked" << (row ? row->SerialNumber() : QString());
    // Without a flow the click does nothing; only the serial number goes to the flow, which
    // reports back by it.
    if (!row || !m_flow)
        return;
    m_flow->Start(row->SerialNumber());
}

void FirmwareUpdateSettingTab::onStageChanged(QString serialNumber, FirmwareUpdateFlow::Stage stage)
{
    qDebug() << "FirmwareUpdateSettingTab::onStageChanged" << serialNumber << stage;
    FirmwareUpdatePrinterWidget *row = rowOf(serialNumber);
    if (!row)
        return;
    switch (stage) {
    case FirmwareUpdateFlow::Downloading:
        // Verifying and Asking below also show the download group first, for a tab opened after
        // the download ended, then switch its bar to busy with their own text.
        row->SetDownloadProgressBarVisible(true);
        break;
    case FirmwareUpdateFlow::Verifying:
        row->SetDownloadProgressBarVisible(true);
        row->SetVerifying();
        break;
    case FirmwareUpdateFlow::Asking:
        row->SetDownloadProgressBarVisible(true);
        row->SetAsking();
        break;
    case FirmwareUpdateFlow::Flashing:
        // Swaps to the update bar, which hides the download group and the check button.
        row->SetUpdateFwProgressBarVisible(true);
        break;
    case FirmwareUpdateFlow::Idle:
        // Back to idle: both groups hidden, the check button shown, and the download bar reset to
        // 0%.
        row->SetDownloadProgressBarVisible(false);
        row->SetUpdateFwProgressBarVisible(false);
        break;
    case FirmwareUpdateFlow::CheckingInfo:
        // CheckingInfo leaves the row as it is.
        break;
    }
}

void FirmwareUpdateSettingTab::onDownloadProgress(QString serialNumber, qint64 bytesReceived, qint64 bytesTotal)
{
    FirmwareUpdatePrinterWidget *row = rowOf(serialNumber);
    if (!row)
        return;
    // A total of zero or less means the length is unknown: busy bar instead of a percentage.
    if (bytesTotal <= 0)
        row->SetDownloadProgressBarBusy();
    else
        row->SetDownloadProgressBarValue(static_cast<int>(double(bytesReceived) / double(bytesTotal) * 100.0));
}

void FirmwareUpdateSettingTab::onCloseButtonClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "FirmwareUpdateSettingTab::onCloseButtonClicked";
    emit closeOptionsPopup();
}
