/*
 * Renders the export/import and about tabs, and the about tab in the two hand-over stages of a
 * software update. It also renders the two message boxes for a hand-over that did not end the
 * station, the firmware update tab with no printers, and a page of three firmware rows. The
 * application name and version are set before any tab is built. Tabs go through SaveStyled at
 * 800x370, and the message boxes through SaveWidget as they are.
 */
#include "RenderRegistry.h"

#include "AboutSettingTab.h"
#include "ExportImportSettingTab.h"
#include "FirmwareUpdatePrinterWidget.h"
#include "FirmwareUpdateSettingTab.h"
#include "ISettingTab.h"
#include "QMessageBoxHelper.h"
#include "SoftwareUpdateFlow.h"
#include "ZovPrinter.h"
#include "ZovVersion.h"

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QVBoxLayout>

#include <memory>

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
        // The hand-over: the installer being opened (a busy bar under the
        // install button), then taken by it while the station closes.
        const struct
        {
            // Each stage is paired with its picture name and shown on a fresh tab, so the two
            // stages never share state.
            SoftwareUpdateFlow::Stage stage;
            const char *name;
        } stages[] = {{SoftwareUpdateFlow::HandingOver, "updates-about-opening-installer"},
                      {SoftwareUpdateFlow::HandedOver, "updates-about-handed-over"}};
        for (const auto &stage : stages) {
            AboutSettingTab tab;
            tab.ShowStage(stage.stage);
            tab.resize(800, 370);
            render::SaveStyled(&tab, QString::fromLatin1(stage.name));
        }
    }
    {
        // A hand-over that did not end the station: the command that
        // installs the kept package, in the station's folder of a user.
        const QString package = QStringLiteral("/home/operator/ZovLumo/updates/zovlumo_%1.deb")
                                    .arg(QStringLiteral(ZOVLUMO_VERSION) + QStringLiteral(".1"));
        // The package name is the build's version with ".1" appended; both messages are built from
        // that same path.
        const struct
        {
            SoftwareUpdateFlow::Message message;
            const char *name;
        } boxes[] = {{SoftwareUpdateFlow::NotHandedOverMessage(package), "updates-not-handed-over"},
                     {SoftwareUpdateFlow::NoAnswerMessage(package), "updates-installer-no-answer"}};
        for (const auto &box : boxes) {
            // The box is owned here, shown by SaveWidget and deleted at the end of each loop turn.
            std::unique_ptr<QMessageBox> shown(QMessageBoxHelper::CreateBox(QMessageBoxHelper::MakeRequest(
                QMessageBoxHelper::Kind::SimpleAlert, box.message.text, box.message.informativeText)));
            render::SaveWidget(shown.get(), QString::fromLatin1(box.name));
        }
    }
    {
        FirmwareUpdateSettingTab tab;
        tab.resize(800, 370);
        render::SaveStyled(&tab, QStringLiteral("updates-firmware-empty"));
    }
    {
        // Printer rows in their three looks: idle, downloading, flashing.
        ISettingTab page;
        // The layout belongs to the page, and the rows added to it become the page's children, so
        // they are deleted with the page.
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
        // This row is given an empty QDate where the other two rows are given dates.
        auto *downloading = new FirmwareUpdatePrinterWidget(&vt330, QDate(), QStringLiteral("MM/dd/yyyy"));
        downloading->SetDownloadProgressBarVisible(true);
        // The download bar is shown at 42 of its range; the flashing row below shows its update
        // bar without a value.
        downloading->SetDownloadProgressBarValue(42);
        auto *flashing = new FirmwareUpdatePrinterWidget(&lx7, QDate(2024, 11, 20), QStringLiteral("MM/dd/yyyy"));
        flashing->SetUpdateFwProgressBarVisible(true);
        column->addWidget(idle);
        column->addWidget(downloading);
        column->addWidget(flashing);
        // The stretch takes the spare height so the three rows stay together at the top of the
        // 370-pixel page.
        column->addStretch(1);
        page.resize(800, 370);
        render::SaveStyled(&page, QStringLiteral("updates-firmware-rows"));
    }
}
