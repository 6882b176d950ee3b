#include "RenderRegistry.h"

#include "AboutSettingTab.h"
#include "ExportImportSettingTab.h"
#include "FirmwareUpdatePrinterWidget.h"
#include "FirmwareUpdateSettingTab.h"
#include "ISettingTab.h"
#include "ZovPrinter.h"
#include "ZovVersion.h"

#include <QCoreApplication>
#include <QDate>
#include <QVBoxLayout>

// The export/import, about and firmware update tabs at the options
// dialog's size.
ZOV_RENDER("updates")
{
    QCoreApplication::setApplicationName(QStringLiteral("ZOV | Lumo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOVLUMO_VERSION));
    {
        ExportImportSettingTab tab;
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("updates-exportimport"));
    }
    {
        AboutSettingTab tab;
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("updates-about"));
    }
    {
        FirmwareUpdateSettingTab tab;
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("updates-firmware-empty"));
    }
    {
        // Printer rows in their three looks: idle, downloading, flashing.
        ISettingTab page;
        auto *column = new QVBoxLayout(&page);
        ZovPrinter vt450;
        vt450.SetModel(ZovEnums::VT450);
        vt450.SetSerialNumber(QStringLiteral("4501234"));
        vt450.SetFirmware(QStringLiteral("VT450 1.05"));
        ZovPrinter vt330;
        vt330.SetModel(ZovEnums::VT330_DEF);
        vt330.SetSerialNumber(QStringLiteral("3305678"));
        vt330.SetFirmware(QStringLiteral("VT330 2.11"));
        ZovPrinter lx7;
        lx7.SetModel(ZovEnums::KD);
        lx7.SetSerialNumber(QStringLiteral("7009876"));
        lx7.SetFirmware(QStringLiteral("KD 2.10"));
        auto *idle = new FirmwareUpdatePrinterWidget(&vt450, QDate(2025, 2, 3), QStringLiteral("MM/dd/yyyy"));
        auto *downloading = new FirmwareUpdatePrinterWidget(&vt330, QDate(), QStringLiteral("MM/dd/yyyy"));
        downloading->SetDownloadProgressBarVisible(true);
        downloading->SetDownloadProgressBarValue(42);
        auto *flashing = new FirmwareUpdatePrinterWidget(&lx7, QDate(2024, 11, 20), QStringLiteral("MM/dd/yyyy"));
        flashing->SetUpdateFwProgressBarVisible(true);
        column->addWidget(idle);
        column->addWidget(downloading);
        column->addWidget(flashing);
        column->addStretch(1);
        page.resize(800, 370);
        render::SaveStyled(&page, QStringLiteral("updates-firmware-rows"));
    }
}
