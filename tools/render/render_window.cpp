#include "RenderRegistry.h"

#include "EventRegistry.h"
#include "EventRegistryViewerDialog.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LanguageChooserDialog.h"
#include "MainWindow.h"
#include "OptionsContainerDialog.h"
#include "PleaseWaitDialog.h"
#include "QMessageBoxHelper.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "SoftwareSummaryDialog.h"
#include "ZovManagerValues.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"
#include "ZovPrinterSummaryDialog.h"

#include "zovemu.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <cstdio>
#include <QPushButton>
#include <QTabWidget>

// The main window and its dialogs with value-built printers: one in each
// state the operator meets (ready, low on paper, in error, disconnected) and
// a duplex printer.

namespace {

ZovManagerValues *stationPrinters()
{
    return render::StationPrinters();
}

void withSettings()
{
    LMRepository *repository = LMApplication::getLMApplication()->GetRepository();
    SettingsModel *settings = repository->GetSettings();
    settings->SetUseIcm(true);
    settings->SetAlertSendEnabled(true);
    settings->SetAlertSendSmtpSender(QStringLiteral("station@shop.example"));
    settings->SetAlertSendSmtpRecipients({QStringLiteral("lab@shop.example"), QStringLiteral("owner@shop.example")});
}

} // namespace

ZOV_RENDER("main-window-empty")
{
    // An empty printer manager in place of the station's printers.
    render::InstallPrinters({});
    MainWindow window;
    window.setWindowTitle(QStringLiteral("ZOV Lumo"));
    render::SaveWidget(&window, QStringLiteral("main-window-no-printers"));
    // The next blocks install the five printers again.
    render::DropPrinters();
}

// One printer, in each busy state its row can be built in; then 5 and 18
// printers, which together show every state (18 rows scroll); then rows with
// the print queue's note.
ZOV_RENDER("main-window-printers")
{
    const QList<ZovPrinterRecord> fleet = render::Fleet(18);
    for (const ZovEnums::ZovPrinterState state :
         {ZovEnums::PRINTING, ZovEnums::HEAD_COOLING_DOWN, ZovEnums::STANDBY}) {
        ZovPrinterRecord one = fleet.constFirst();
        one.state = state;
        render::InstallPrinters({one});
        MainWindow window;
        window.setWindowTitle(QStringLiteral("ZOV Lumo"));
        // Named by the state's key, the same in every language.
        const char *key = QMetaEnum::fromType<ZovEnums::ZovPrinterState>().valueToKey(state);
        render::SaveWidget(&window, QStringLiteral("main-window-1-printer-%1").arg(QString::fromLatin1(key).toLower()));
    }
    for (const int count : {5, 18}) {
        render::InstallPrinters(render::Fleet(count));
        MainWindow window;
        window.setWindowTitle(QStringLiteral("ZOV Lumo"));
        render::SaveWidget(&window, QStringLiteral("main-window-%1-printers").arg(count));
    }
    // Printers the print queue gives no new page until they are switched
    // off and on: their rows carry the queue's note. Alone, and among 18
    // on each kind of row colour (ready, printing, in error), and the
    // disconnected one whose page waits for it to be connected again.
    for (const int count : {1, 18}) {
        const QList<ZovPrinterRecord> records = render::Fleet(count);
        const QList<ZovPrinter *> printers = render::InstallPrinters(records)->GetPrinters();
        for (int i = 0; i < printers.size(); ++i) {
            if (i == 0 || i == 1 || i == 4)
                printers.at(i)->SetNote(ZovPrintQueue::BlockedPrinterNote());
            else if (records.at(i).state == ZovEnums::DISCONNECTED)
                printers.at(i)->SetNote(ZovPrintQueue::AbsentPrinterNote());
        }
        MainWindow window;
        window.setWindowTitle(QStringLiteral("ZOV Lumo"));
        render::SaveWidget(&window, QStringLiteral("main-window-%1-printers-blocked").arg(count));
    }
    // Alone: the disconnected printer whose page waits for it, on its
    // red row.
    {
        const QList<ZovPrinterRecord> fleet = render::Fleet(18);
        const auto absent = std::find_if(fleet.cbegin(), fleet.cend(), [](const ZovPrinterRecord &record) {
            return record.state == ZovEnums::DISCONNECTED;
        });
        const QList<ZovPrinter *> printers = render::InstallPrinters({*absent})->GetPrinters();
        printers.constFirst()->SetNote(ZovPrintQueue::AbsentPrinterNote());
        MainWindow window;
        window.setWindowTitle(QStringLiteral("ZOV Lumo"));
        render::SaveWidget(&window, QStringLiteral("main-window-1-printer-absent"));
    }
    render::DropPrinters();
}

ZOV_RENDER("main-window")
{
    stationPrinters();
    MainWindow window;
    window.setWindowTitle(QStringLiteral("ZOV Lumo"));
    render::SaveWidget(&window, QStringLiteral("main-window"));
    window.findChild<QPushButton *>(QStringLiteral("btnPause"))->click();
    render::SaveWidget(&window, QStringLiteral("main-window-stopped"));
}

ZOV_RENDER("options-dialog")
{
    stationPrinters();
    MainWindow window;
    window.show();
    OptionsContainerDialog dialog({}, &window);
    for (int i = 0; i < SettingTabFactory::TabCount; ++i) {
        dialog.TabWidget()->setCurrentIndex(i);
        render::ChooseBorderSize(dialog.TabWidget()->currentWidget());
        render::SaveWidget(&dialog, QStringLiteral("options-dialog-%1-%2")
                                        .arg(i)
                                        .arg(QString::fromLatin1(SettingTabFactory::TitleKey(i))));
    }
}

// The tabs that list the printers, with 18 of them.
ZOV_RENDER("options-dialog-printers")
{
    render::InstallPrinters(render::Fleet(18));
    {
        MainWindow window;
        window.show();
        OptionsContainerDialog dialog({}, &window);
        for (const int i : {int(SettingTabFactory::Prints), int(SettingTabFactory::FirmwareUpdate)}) {
            dialog.TabWidget()->setCurrentIndex(i);
            render::SaveWidget(&dialog, QStringLiteral("options-dialog-%1-%2-18-printers")
                                            .arg(i)
                                            .arg(QString::fromLatin1(SettingTabFactory::TitleKey(i))));
        }
    }
    render::DropPrinters();
}

ZOV_RENDER("printer-details")
{
    withSettings();
    const QList<ZovPrinter *> printers = stationPrinters()->GetPrinters();
    MainWindow window;
    window.show();
    for (ZovPrinter *p : printers) {
        ZovPrinterSummaryDialog dialog(p, &window);
        render::SaveWidget(&dialog, QStringLiteral("printer-details-%1").arg(p->SerialNumber()));
    }
}

ZOV_RENDER("software-summary")
{
    withSettings();
    stationPrinters();
    {
        MainWindow window;
        window.show();
        SoftwareSummaryDialog dialog(&window);
        render::SaveWidget(&dialog, QStringLiteral("software-summary"));
    }
    // 1, 5 and 18 printers of every state; many tiles scroll.
    for (const int count : {1, 5, 18}) {
        render::InstallPrinters(render::Fleet(count));
        MainWindow window;
        window.show();
        SoftwareSummaryDialog dialog(&window);
        render::SaveWidget(&dialog, QStringLiteral("software-summary-%1-printers").arg(count));
    }
    render::DropPrinters();
}

// The message boxes the operator meets: a print alert and the crop
// dialog's question, as they open inside the station.
ZOV_RENDER("message-boxes")
{
    MainWindow window;
    window.show();
    const struct
    {
        QMessageBoxHelper::Kind kind;
        const char *context;
        const char *text;
        const char *informative;
        const char *name;
    } boxes[] = {
        {QMessageBoxHelper::Kind::SimpleAlert, "PrintsSettingTab", "No format selected", nullptr, "message-box-alert"},
        {QMessageBoxHelper::Kind::SaveDiscard, "CropDialog", "The crop has been modified.",
         "Do you want to save your changes?", "message-box-crop"},
        {QMessageBoxHelper::Kind::YesNo, "BorderListSettingTab", "Are you sure you want to remove this border?", nullptr,
         "message-box-question"},
    };
    for (const auto &box : boxes) {
        const QMessageBoxHelper::Request request = QMessageBoxHelper::MakeRequest(
            box.kind, QCoreApplication::translate(box.context, box.text),
            box.informative ? QCoreApplication::translate(box.context, box.informative) : QString());
        std::unique_ptr<QMessageBox> shown(QMessageBoxHelper::CreateBox(request));
        render::SaveWidget(shown.get(), QString::fromLatin1(box.name));
    }
}

ZOV_RENDER("event-registry")
{
    const QString path = EventRegistry::GetFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write("[Mon Dec 14 08:02:11 2026] Printer VT-330 (6x8) / 330101 connected\n"
                   "[Mon Dec 14 09:15:40 2026] Printer VT-15 (4x6) / 151002: paper low, 12 prints left\n"
                   "[Mon Dec 14 10:31:05 2026] Printer PZ270 (4x6 PD) / 270003: PAPER_JAM\n"
                   "[Mon Dec 14 11:47:52 2026] Printer LX7 (5x7) / 700004 disconnected\n");
        file.close();
    }
    MainWindow window;
    window.show();
    EventRegistryViewerDialog dialog(&window);
    render::SaveWidget(&dialog, QStringLiteral("event-registry"));
}

// The first start's language and region choice, before any window.
ZOV_RENDER("language-chooser")
{
    LanguageChooserDialog dialog;
    render::SaveWidget(&dialog, QStringLiteral("language-chooser"));
}

ZOV_RENDER("please-wait")
{
    MainWindow window;
    window.show();
    PleaseWaitDialog dialog(QObject::tr("Please wait..."), &window);
    render::SaveWidget(&dialog, QStringLiteral("please-wait"));
}

// The station's own start on emulated printers (the printer emulator stands
// in for USB in this program): the real printer manager finds a VT15 and a
// PZ270 with 4x6 paper, as in the README's emulated run. Runs last: it
// starts the station's services.
ZOV_RENDER_ENGLISH_ONCE("main-window-emulated")
{
    LMApplication *app = LMApplication::getLMApplication();
    if (qobject_cast<ZovManagerValues *>(app->GetZovManager()))
        delete app->GetZovManager();
    zovemu_add_model("VT15", "151001");
    zovemu_add_model("PZ270", "270001");
    if (!app->StartBaseServices()) {
        std::fprintf(stderr, "main-window-emulated: the services did not start\n");
        return;
    }
    MainWindow window;
    window.setWindowTitle(QStringLiteral("ZOV Lumo"));
    window.show();
    QEventLoop loop;
    QObject::connect(app->GetZovManager(), &IZovManager::printersQueried, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (app->GetZovManager()->GetPrinters().isEmpty())
        loop.exec();
    render::SaveWidget(&window, QStringLiteral("main-window-emulated"));
}
