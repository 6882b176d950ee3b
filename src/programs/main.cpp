// The station's entry: the application object, the repository with the
// settings, the first-start choice of language and region, the colour
// profile folders, the translations, the log, the services, the main window
// and the event loop.

#include "CommandLineTools.h"
#include "DisplayCheck.h"
#include "FileSystemHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LanguageChooserDialog.h"
#include "LogManager.h"
#include "MainWindow.h"
#include "Mapper.h"
#include "MessageHandler.h"
#include "PrintersColorProfile.h"
#include "ProgramArguments.h"
#include "QMessageBoxHelper.h"
#include "QuitOnSignals.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SoftwareUpdateFlow.h"
#include "StartupReport.h"
#include "StationStyle.h"
#include "ZovEnums.h"
#include "ZovVersion.h"
#include "utilx.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <exception>

#include <unistd.h>

// The program's own name, as its --version says it.
#ifdef ZOVLUMO_EMULATED_TWIN
#define ZOVLUMO_PROGRAM_NAME "zovlumo-emulated"
#else
#define ZOVLUMO_PROGRAM_NAME "zovlumo"
#endif

namespace {

// How long the exit waits for each kind of worker still there.
constexpr int s_exitWaitMs = 10000;

// Printer keys whose folders older installations lack, with their log lines.
struct IccTopUp
{
    const QString &key;
    const char *missing;
    const char *copied;
};

void topUpColorProfiles(LMRepository *repository, const SettingsModel *settings)
{
    const IccTopUp keys[] = {
        {PrintersColorProfile::PZ270_SD, "Missing PZ270 SD ICC profiles", "Copy PZ270 SD ICC profiles result: "},
        {PrintersColorProfile::PZ270_PD, "Missing PZ270 PD ICC profiles", "Copy PZ270 PD ICC profiles result: "},
        {PrintersColorProfile::VT330_MM, "Missing VT330 MM ICC profiles", "Copy VT330 MM ICC profiles result: "},
        {PrintersColorProfile::VT450_MM, "Missing VT450 MM ICC profiles", "Copy VT450 MM ICC profiles result: "},
    };
    for (const IccTopUp &entry : keys) {
        if (repository->ColorProfileFolderExists(entry.key))
            continue;
        qDebug() << entry.missing;
        const QString source =
            FileSystemHelper::PathCombine(Repository::GetAppDirectory(), LanguageChooserDialog::s_iccPackagesFolderName,
                                          settings->Region(), entry.key);
        const bool copied = repository->CopyColorProfileFolder(source, entry.key);
        qDebug() << entry.copied << copied;
    }
}

int run(int &argc, char **argv)
{
    // Without a display the toolkit would abort the program with advice to
    // reinstall it: say what is missing and how to run the station instead.
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const QStringList arguments = ProgramArguments::Of(argc, argv);
    // (The program's own file, links resolved: /usr/bin/zovlumo is a link
    // to the installed one.)
    const bool installed
        = DisplayCheck::IsInstalledProgram(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QString missing = DisplayCheck::MissingDisplay(arguments, DisplayCheck::Environment::OfProcess());
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", DisplayCheck::Line(program, missing, installed).toLocal8Bit().constData());
        return 1;
    }

    DisplayCheck::ExitOnPlatformFailure(program, installed);
    LMApplication app(argc, argv);
    DisplayCheck::RestoreMessageHandler();
    new QuitOnSignals(&app); // SIGTERM, SIGINT and SIGHUP quit as the window's close does
    QCoreApplication::setApplicationName(QStringLiteral("ZOV | Lumo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOVLUMO_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Marrowgate | ZOV"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zov-lumo.example"));
    // A box that says why the station cannot start comes before any window:
    // it takes the station's look all the same.
    QMessageBoxHelper::SetStyleSheet(StationStyle::MessageBoxStyleSheet());

    Repository::Create();
    // The printer core writes its hourly log beside the program's debug log.
    utilx_set_log_root(LogManager::BaseDirectory().toLocal8Bit().constData());
    Mapper::Initialize();

    if (!app.Initialize()) {
        // The settings (or the folders beside the program) cannot be used:
        // say which file and why, in the log and to the operator.
        const LMRepository *repository = app.GetRepository();
        StartupReport::CannotStart(repository && !repository->LastError().isEmpty()
                                       ? repository->LastError()
                                       : QStringLiteral("The settings cannot be loaded."),
                                   StartupReport::HasVisibleScreen());
        qDebug() << "Application initialization failed";
        return 1;
    }
    LMRepository *repository = app.GetRepository();
    SettingsModel *settings = repository->GetSettings();
    // Print-size names follow the metrics setting.
    ZovEnums::SetMetricsSource([settings] { return settings->Metrics(); });

    const QString unset = QStringLiteral("unset");
    if (settings->Language() == unset || settings->Region() == unset) {
        LanguageChooserDialog chooser;
        if (chooser.exec() != QDialog::Accepted)
            return 0;
    }

    topUpColorProfiles(repository, settings);

    if (!app.LoadTranslations())
        qDebug() << "Translations not loaded";

    qInstallMessageHandler(myMessageHandler);
    // The log folder keeps a bounded history.
    debugLogManager().SetHistoryLimits(LogManager::DefaultHistoryLimits());

    if (!app.StartBaseServices()) {
        qDebug() << "Unable to start base services;";
        // A station already running on these folders: the operator who
        // started this one sees why nothing opens.
        if (!app.StartError().isEmpty())
            StartupReport::CannotStart(app.StartError(), StartupReport::HasVisibleScreen());
        return 1;
    }

    // A software update kept for the operator goes once it is installed.
    SoftwareUpdateFlow::RemoveSettledPackages();

    qDebug() << "macOS VERSION:" << QSysInfo::productVersion();
    qDebug() << "LMP VERSION: " << QCoreApplication::applicationVersion();
    qDebug() << "SYSTEM INFO";
    qDebug().noquote() << CommandLineTools::GetSystemInfoString();

    MainWindow window;
    window.setWindowTitle(QStringLiteral("ZOV Lumo"));
    if (settings->IsStartMinimized())
        window.showMinimized();
    else
        window.show();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &MainWindow::onClosing);

    return app.exec();
}

// The threads of this process other than the calling one, by name (none
// once the application object has ended: each service ends its workers).
QStringList otherThreads()
{
    QStringList names;
    const QString self = QString::number(::gettid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        names << (comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : task);
    }
    return names;
}

// Waits up to `timeoutMs` for the threads of this process other than the
// calling one to be gone; those still there. A worker that was waited for
// has ended its work, but the system takes its thread away a moment after
// (the toolkit's threads are not joined, only waited for until they say
// they are done).
QStringList otherThreadsAfter(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QStringList others = otherThreads();
    while (!others.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(5);
        others = otherThreads();
    }
    return others;
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared first, so it goes last: once main returns, a line or an
    // event of a thread that is still there goes to the standard error
    // stream only, and the exit destroys nothing that the logs use.
    const LogsClosedAtReturn closeLogs;
    // The command line first: --help and --version need no display, no
    // settings, no window. The station takes no names; what the toolkit
    // takes (-platform, -display, ...) is left to it.
    {
        const QStringList arguments = ProgramArguments::Of(argc, argv);
        QCommandLineParser parser;
#ifdef ZOVLUMO_EMULATED_TWIN
        parser.setApplicationDescription(QStringLiteral(
            "The print station on emulated printers, for trying it without a printer.\n"
            "Environment:\n"
            "  ZOVEMU_SCENARIO    the scenario file of the printers to emulate\n"
            "  ZOVEMU_OUTPUT_DIR  the folder that receives every page the printers take"));
#else
        parser.setApplicationDescription(QStringLiteral("The print station for dye-sublimation photo printers."));
#endif
        ProgramArguments::AddToolkitOptions(parser);
        // Given by the station itself when it restarts.
        QCommandLineOption waitForStation(LMApplication::s_waitForLockArgument.mid(2));
        waitForStation.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(waitForStation);
        const ProgramArguments::Outcome outcome =
            ProgramArguments::Parse(parser, arguments, QStringLiteral(ZOVLUMO_PROGRAM_NAME " " ZOVLUMO_VERSION), 0, 0);
        if (outcome != ProgramArguments::Run)
            return ProgramArguments::ExitCode(outcome);
    }
    int code = 0;
    try {
        code = run(argc, argv);
    } catch (const std::exception &e) {
        qDebug("Error %s in main", e.what());
    } catch (...) {
        qDebug("Error <unknown> in main)");
    }
    // Every worker ends before main returns: one still running would use
    // what the exit destroys. The application object has waited for the
    // station's workers and the toolkit's pool; a task given to the pool as
    // it ended is waited for here, then the logs' own threads (the
    // registry's retries while it cannot be written, the history's
    // pruning) end with the logs, whose lines go to the standard error
    // stream from then on.
    if (QThreadPool *pool = QThreadPool::globalInstance())
        pool->waitForDone(s_exitWaitMs);
    CloseLogsForExit(s_exitWaitMs);
    const QStringList others = otherThreadsAfter(s_exitWaitMs);
    if (!others.isEmpty())
        qWarning().noquote() << (others.size() == 1 ? QStringLiteral("main: 1 thread still runs at the exit: %1")
                                                    : QStringLiteral("main: %1 threads still run at the exit: %2")
                                                          .arg(others.size()))
                                    .arg(others.join(QStringLiteral(", ")));
    return code;
}
