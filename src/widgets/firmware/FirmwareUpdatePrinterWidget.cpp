/*
 * Builds one printer's row: name with serial number, firmware, last update date and an action
 * column, with stretch factors shared with the tab's headings. The action column stacks the check
 * button, a download bar with its label and an update bar with its label, and showStage keeps just
 * one group visible; the download bar switches between a percentage and a busy range as the caller
 * reports. A one-second timer copies the printer's firmware into its label whenever it changes,
 * and has no effect once the printer object is gone.
 */
#include "FirmwareUpdatePrinterWidget.h"

#include "ElidedLabel.h"
#include "StationStyle.h"

#include "ZovPrinter.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A column of the row holding the widgets under each other, without room
// of its own.
QWidget *column(std::initializer_list<QWidget *> widgets)
{
    auto *widget = new QWidget;
    auto *box = new QVBoxLayout(widget);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : widgets)
        box->addWidget(child);
    return widget;
}

} // namespace

// The serial number is taken once here, so the row can still be matched by it after the printer
// object has been destroyed.
FirmwareUpdatePrinterWidget::FirmwareUpdatePrinterWidget(ZovPrinter *printer, QDate lastUpdate,
                                                         const QString &dateFormat, QWidget *parent)
    : QWidget(parent)
    , m_printer(printer)
    , m_serialNumber(printer ? printer->SerialNumber() : QString())
{
    setMaximumHeight(75);
    auto *row = new QHBoxLayout(this);
    // Columns under the tab's headings: no side margins of its own.
    row->setContentsMargins(0, 6, 0, 6);

    // Four columns of the same widths in every row and under the tab's
    // headings, whatever their texts: a long text is elided, it does not push the
    // other columns aside.
    auto *nameLabel = new ElidedLabel(
        QStringLiteral("%1 (%2)").arg(printer ? printer->GetReadableDeviceName() : QString(), m_serialNumber));
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_firmwareLabel = new ElidedLabel(printer ? printer->Firmware() : QString());
    m_firmwareLabel->setObjectName(QStringLiteral("firmwareLabel"));
    auto *dateLabel = new ElidedLabel(lastUpdate.isValid() ? lastUpdate.toString(dateFormat) : QString());
    dateLabel->setObjectName(QStringLiteral("lastUpdateLabel"));

    m_checkButton = new QPushButton(tr("Check for update"));
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setMaximumWidth(200);
    m_checkButton->setStyleSheet(StationStyle::TextButtonSheet());
    m_downloadBar = new QProgressBar;
    m_downloadBar->setObjectName(QStringLiteral("downloadBar"));
    m_downloadBar->setRange(0, 100);
    m_downloadBar->setMaximumWidth(200);
    m_downloadBar->setTextVisible(false);
    // The stage's text under the bar: a long one gives way with an
    // ellipsis, keeping a download's percentage at its end.
    m_downloadLabel = new ElidedLabel(QString(), nullptr, Qt::ElideMiddle);
    m_downloadLabel->setObjectName(QStringLiteral("downloadLabel"));
    m_downloadLabel->setAlignment(Qt::AlignCenter);
    m_downloadLabel->setMaximumWidth(200);
    m_updateBar = new QProgressBar;
    m_updateBar->setObjectName(QStringLiteral("updateBar"));
    // A range of 0 to 0 is a bar without a percentage: flashing reports no progress.
    m_updateBar->setRange(0, 0);
    m_updateBar->setMaximumWidth(200);
    m_updateLabel = new ElidedLabel(tr("Updating firmware..."));
    m_updateLabel->setObjectName(QStringLiteral("updateLabel"));
    m_updateLabel->setAlignment(Qt::AlignCenter);
    m_updateLabel->setMaximumWidth(200);
    // Everything but the check button starts hidden, and the download label gets its first text,
    // "Downloading firmware 0%".
    for (QWidget *w : std::initializer_list<QWidget *>{m_downloadBar, m_downloadLabel, m_updateBar, m_updateLabel})
        w->setVisible(false);
    SetDownloadProgressBarValue(0);

    // One column for the action: the check button, the download, or the
    // update; only one of them shows at a time.
    QWidget *actionColumn = column({m_checkButton, m_downloadBar, m_downloadLabel, m_updateBar, m_updateLabel});

    // Ignored width: the column's share comes from its stretch factor, not from the widest of its
    // children, so rows line up with the headings, which use the same policy.
    actionColumn->setSizePolicy(QSizePolicy::Ignored, actionColumn->sizePolicy().verticalPolicy());
    // Stretch 3, 2, 3, 3 out of 11: in a 1100-pixel row the firmware column gets about 200 pixels
    // and each other about 300, as far as the widgets allow.
    row->addWidget(nameLabel, s_columnStretch[0]);
    row->addWidget(m_firmwareLabel, s_columnStretch[1]);
    row->addWidget(dateLabel, s_columnStretch[2]);
    row->addWidget(actionColumn, s_columnStretch[3]);

    connect(m_checkButton, &QPushButton::clicked, this, &FirmwareUpdatePrinterWidget::onCheckForUpdateClicked);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &FirmwareUpdatePrinterWidget::onTimerTimeout);
    m_timer->start(s_refreshInterval);
}

FirmwareUpdatePrinterWidget::~FirmwareUpdatePrinterWidget()
{
    qDebug() << "FirmwareUpdatePrinterWidget::~FirmwareUpdatePrinterWidget" << m_serialNumber;
    m_timer->stop();
}

void FirmwareUpdatePrinterWidget::showStage(bool downloading, bool updating)
{
    // The two callers each pass false for the other stage, so at most one stage group shows; with
    // both false only the check button is left.
    m_downloadBar->setVisible(downloading);
    m_downloadLabel->setVisible(downloading);
    m_checkButton->setVisible(!downloading && !updating);
    m_updateBar->setVisible(updating);
    m_updateLabel->setVisible(updating);
}

void FirmwareUpdatePrinterWidget::SetDownloadProgressBarVisible(bool visible)
{
    showStage(visible, false);
    // Hiding resets the bar to a 0 to 100 range at 0%, so a later download starts from an empty
    // determinate bar, not from a busy one left by verifying or asking.
    if (!visible)
        SetDownloadProgressBarValue(0);
}

void FirmwareUpdatePrinterWidget::SetDownloadProgressBarValue(int percent)
{
    // The range is set again because showBusy may have switched the bar to 0..0.
    m_downloadBar->setRange(0, 100);
    m_downloadBar->setValue(percent);
    m_downloadLabel->setText(tr("Downloading firmware %1%").arg(percent));
}

void FirmwareUpdatePrinterWidget::SetDownloadProgressBarBusy()
{
    showBusy(tr("Downloading firmware..."));
}

void FirmwareUpdatePrinterWidget::SetVerifying()
{
    showBusy(tr("Verifying firmware..."));
}

void FirmwareUpdatePrinterWidget::SetAsking()
{
    showBusy(tr("Waiting for confirmation..."));
}

void FirmwareUpdatePrinterWidget::showBusy(const QString &text)
{
    // Only the range and text change; visibility stays with the caller, which must show the
    // download stage first.
    m_downloadBar->setRange(0, 0);
    m_downloadLabel->setText(text);
}

void FirmwareUpdatePrinterWidget::SetUpdateFwProgressBarVisible(bool visible)
{
    showStage(false, visible);
}

void FirmwareUpdatePrinterWidget::onCheckForUpdateClicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "FirmwareUpdatePrinterWidget::onCheckForUpdateClicked" << m_serialNumber;
    emit checkForUpdateClicked(this);
}

void FirmwareUpdatePrinterWidget::onTimerTimeout()
{
    // Compared first so the label is set only on a real change; once the printer is destroyed the
    // pointer is null and the last known text stays.
    if (m_printer && m_printer->Firmware() != m_firmwareLabel->text())
        m_firmwareLabel->setText(m_printer->Firmware());
}
