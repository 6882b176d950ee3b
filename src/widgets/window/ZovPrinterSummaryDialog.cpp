/*
 * Builds a frameless dialog that lists one printer's details as label/value rows in a two-column
 * grid. The values are read from the printer once, in the constructor, so later changes on the
 * printer do not show. Settings are looked up through the application and its repository, and when
 * they are missing only the ICC row is left empty. The static helper turns the printer's media
 * flags into a media class and asks PrintersColorProfile for the profile's file name; the close
 * button's slot closes the dialog.
 */
#include "ZovPrinterSummaryDialog.h"

#include "StationStyle.h"

#include "LMApplication.h"
#include "LMRepository.h"
#include "PrintersColorProfile.h"
#include "SettingsModel.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both cells of every row use this style, so labels and values form one band of boxes on the
// station's ContentBox colour.
QString boxStyle()
{
    return QStringLiteral("color: black; background-color: %1; padding: 3px;").arg(QLatin1String(StationStyle::ContentBox));
}

} // namespace

ZovPrinterSummaryDialog::ZovPrinterSummaryDialog(ZovPrinter *printer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ZovPrinterSummaryDialog"));
    setStyleSheet(StationStyle::WindowRule(QStringLiteral("ZovPrinterSummaryDialog")));
    setMinimumWidth(700);

    // Each lookup checks the one before it for null, so the dialog still builds without an
    // application or repository.
    LMApplication *app = LMApplication::getLMApplication();
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    const SettingsModel *settings = repository ? repository->GetSettings() : nullptr;

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Printer") + QLatin1Char(':'), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    header->addWidget(title);
    header->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setIcon(QIcon(QStringLiteral(":/images/Delete200.png")));
    close->setIconSize(QSize(32, 32));
    // With autoDefault off, the button does not become the dialog's default, so Enter does not
    // close the dialog.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &ZovPrinterSummaryDialog::onCloseButtonClicked);
    header->addWidget(close);
    layout->addLayout(header);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridRows"));
    grid->setSpacing(0);
    layout->addLayout(grid);

    int row = 0;
    // Row is captured by reference, so each call puts its pair one grid row lower, starting at 0.
    // The order of the addRow calls is the order shown on screen.
    auto addRow = [this, grid, &row](const QString &label, const QString &value) {
        auto *name = new QLabel(label + QLatin1Char(':'), this);
        auto *text = new QLabel(value, this);
        name->setStyleSheet(boxStyle());
        text->setStyleSheet(boxStyle());
        // Only the value cell is selectable, so serial numbers and firmware strings can be copied.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
    };

    addRow(tr("Printer"), printer->GetReadableDeviceName());
    addRow(tr("Status"), ZovEnums::ZovPrinterStateToString(printer->State()));
    addRow(tr("SheetsRemaining"), QString::number(printer->RemainingPrints()));
    addRow(tr("Serial number"), printer->SerialNumber());
    addRow(tr("Firmware"), printer->Firmware());
    addRow(tr("CVD"), printer->CVD());
    if (printer->IsVT330() || printer->IsVT450())
        addRow(tr("iSerial"), printer->IsISerialEnabled() ? tr("Enabled") : tr("Disabled"));
    addRow(tr("Media type"), printer->GetReadableInstalledMediaSize());
    addRow(tr("Life counter"), QString::number(printer->CounterLife()));
    addRow(tr("Matte counter"), QString::number(printer->CounterMatte()));
    // A null settings pointer is never passed to the helper, which dereferences it.
    addRow(tr("ICM file"), settings ? getColorProfileNameFromPrinterModel(settings, printer->Model(), printer->IsPP(),
                                                                           printer->IsPD(), printer->IsMM())
                                    : QString());
    addRow(tr("Humidity"), QString::number(printer->Humidity()));
    addRow(tr("Head temperature"), QString::number(printer->HeadTemperature()));
    // A printer without a duplex unit gets neither duplex row.
    if (printer->IsDuplex()) {
        addRow(tr("Duplex unit status"), ZovEnums::ZovDuplexStateName(printer->DuplexState()));
        addRow(tr("Duplex unit firmware"), printer->DuplexFirmwareVersion());
    }
    QList<ZovEnums::ZovMediaSize> sizes = printer->GetSupportedMediaSizes();
    // Sizes are sorted by enum value, so the row does not follow the order the printer reports
    // them in. An empty list gives an empty value.
    std::sort(sizes.begin(), sizes.end());
    QStringList names;
    for (const ZovEnums::ZovMediaSize size : std::as_const(sizes))
        names << ZovEnums::ZovMediaSizeToString(size);
    addRow(tr("Supported sizes"), names.join(QStringLiteral(", ")));
}

ZovPrinterSummaryDialog::~ZovPrinterSummaryDialog()
{
    qDebug() << "ZovPrinterSummaryDialog::~ZovPrinterSummaryDialog";
}

QString ZovPrinterSummaryDialog::getColorProfileNameFromPrinterModel(const SettingsModel *settings,
                                                                     ZovEnums::ZovDeviceIDs model, bool isPP,
                                                                     bool isPD, bool isMM)
{
    // The flags are those of the media class the printer reports.
    const ZovEnums::ZovMediaClass mediaClass = isMM ? ZovEnums::MM
                                               : isPP ? ZovEnums::ZTR
                                               : isPD ? ZovEnums::QXL
                                                      : ZovEnums::LX;
    return PrintersColorProfile::ForPrinter(model, mediaClass, *settings).fileName;
}

void ZovPrinterSummaryDialog::onCloseButtonClicked(bool checked)
{
    // The slot ignores the clicked state.
    Q_UNUSED(checked);
    qDebug() << "ZovPrinterSummaryDialog::onCloseButtonClicked";
    close();
}
