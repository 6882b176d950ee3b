#include "LMApplication.h"

#include "ChildProgram.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "LinksSaid.h"
#include "NotificationManager.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "StationLock.h"
#include "TempFolder.h"
#include "ZovEnums.h"
#include "ZovImageArchiver.h"
#include "ZovInterface.h"
#include "ZovManager.h"
#include "ZovPrintQueue.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QIcon>
#include <QThreadPool>
#include <QTranslator>

#include <exception>

const QString LMApplication::s_baseFolderName = QStringLiteral("prints");
const QString LMApplication::s_archiveFolderName = QStringLiteral("archive");
const QString LMApplication::s_queueFolderName = QStringLiteral("queue");
const QString LMApplication::s_txtFolderName = QStringLiteral("txt");
const QString LMApplication::s_translationsFolderName = QStringLiteral("translations");

LMApplication::LMApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/app.png")));
}

LMApplication::~LMApplication()
{
    // The watcher has no parent; its looks' thread ends with it, before
    // the program does.
    delete m_fileSystemWatcher;
    m_fileSystemWatcher = nullptr;
    // A mail under way is cut short, so the wait for the worker threads
    // at the very end is short too.
    if (m_notificationManager)
        m_notificationManager->StopSending();
    // Child programs end with the station: a crop left to finish would
    // write its print file while the source is still in its folder.
    ChildProgram::EndRunning();
    WaitForPrinterWork(m_quitWaitTimeout);
    finishRetriedWrites();
    ZovEnums::SetMetricsSource(nullptr);
    delete m_stationLock;
}

LMApplication *LMApplication::getLMApplication()
{
    return qobject_cast<LMApplication *>(QCoreApplication::instance());
}

LMRepository *LMApplication::GetRepository() const
{
    return m_repository;
}

IZovManager *LMApplication::GetZovManager() const
{
    return m_zovManager;
}

ZovInterface *LMApplication::GetZovInterface() const
{
    return m_zovInterface;
}

ZovPrintQueue *LMApplication::GetPrintQueue() const
{
    return m_printQueue;
}

ZovImageArchiver *LMApplication::GetImageArchiver() const
{
    return m_imageArchiver;
}

bool LMApplication::Initialize()
{
    // What earlier runs left behind goes first: an import cut short by a
    // stop is finished or undone before the settings are read. Only the
    // station that holds the folder's lock touches the repository; one that
    // does not get it says so when it starts its services.
    if (takeStationLockQuietly()) {
        for (const QString &line : LMRepository::RecoverLeftovers(Repository::GetDataDirectory()))
            qDebug().noquote() << "LMApplication::Initialize repository:" << line;
    }
    // Temporary folders of runs that ended (each run holds a lock in its
    // own): private folders with their downloads and unpacked archives, and
    // software-update hand-overs a day after their installer had them.
    for (const QString &line : TempFolder::RemoveLeftovers({s_updateHandOverPrefix}, s_updateHandOverKeepSeconds))
        qDebug().noquote() << "LMApplication::Initialize removed the temporary folder" << line;
    SetRepository(new LMRepository(this));
    return m_repository->Initialize();
}

// StartBaseServices, LoadTranslations and notify: LMApplicationRoad.cpp.

QString LMApplication::GetBaseFolderPath()
{
    return FileSystemHelper::PathCombine(Repository::GetDataDirectory(), s_baseFolderName);
}

QString LMApplication::GetArchiveFolderPath()
{
    return FileSystemHelper::PathCombine(GetBaseFolderPath(), s_archiveFolderName);
}

QString LMApplication::GetQueueFolderPath()
{
    return FileSystemHelper::PathCombine(GetBaseFolderPath(), s_queueFolderName);
}

QString LMApplication::GetTxtFolderPath()
{
    return FileSystemHelper::PathCombine(Repository::GetDataDirectory(), s_txtFolderName);
}

void LMApplication::SetRepository(LMRepository *repository)
{
    if (repository && repository->parent() != this)
        repository->setParent(this);
    m_repository = repository;
    installMetricsSource();
    wireServices(nullptr, nullptr);
}

void LMApplication::SetZovManager(IZovManager *manager)
{
    if (manager && manager->parent() != this)
        manager->setParent(this);
    m_zovManager = manager;
    wireServices(nullptr, nullptr);
}

void LMApplication::SetZovInterface(ZovInterface *zovInterface)
{
    if (zovInterface && zovInterface->parent() != this)
        zovInterface->setParent(this);
    ZovInterface *previous = m_zovInterface;
    m_zovInterface = zovInterface;
    wireServices(previous, nullptr);
}

void LMApplication::SetPrintQueue(ZovPrintQueue *printQueue)
{
    if (printQueue && printQueue->parent() != this)
        printQueue->setParent(this);
    m_printQueue = printQueue;
    wireServices(nullptr, nullptr);
}

void LMApplication::SetImageArchiver(ZovImageArchiver *archiver)
{
    if (archiver && archiver->parent() != this)
        archiver->setParent(this);
    ZovImageArchiver *previous = m_imageArchiver;
    m_imageArchiver = archiver;
    wireServices(nullptr, previous);
}

void LMApplication::wireServices(ZovInterface *previousInterface, ZovImageArchiver *previousArchiver)
{
    // Each service gets its collaborators here; one a test handed in on its
    // own (another interface, archiver or settings) is left as it is.
    SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    const QString programFolder = Repository::GetAppDirectory();
    auto takes = [](QObject *current, QObject *previous) { return !current || current == previous; };
    if (m_zovManager) {
        m_zovManager->SetSettings(settings);
        auto *manager = qobject_cast<ZovManager *>(m_zovManager.data());
        if (manager && takes(manager->Interface(), previousInterface))
            manager->SetInterface(m_zovInterface);
    }
    if (m_zovInterface) {
        if (!m_zovInterface->Settings())
            m_zovInterface->SetSettings(settings);
        if (m_zovInterface->ProgramFolder().isEmpty())
            m_zovInterface->SetProgramFolder(programFolder);
    }
    if (m_printQueue) {
        if (!m_printQueue->Settings())
            m_printQueue->SetSettings(settings);
        if (m_printQueue->ProgramFolder().isEmpty()) {
            m_printQueue->SetProgramFolder(programFolder);
            m_printQueue->KeepBlockedPrintersIn(GetTxtFolderPath());
        }
        if (takes(m_printQueue->Interface(), previousInterface))
            m_printQueue->SetInterface(m_zovInterface);
        if (takes(m_printQueue->Archiver(), previousArchiver))
            m_printQueue->SetArchiver(m_imageArchiver);
    }
}

void LMApplication::Pause()
{
    if (m_zovManager)
        m_zovManager->Pause();
    if (m_printQueue)
        m_printQueue->Pause();
}

void LMApplication::Run()
{
    if (m_zovManager)
        m_zovManager->Run();
    if (m_printQueue)
        m_printQueue->Run();
}

bool LMApplication::WaitForPrinterWork(int timeoutMilliseconds)
{
    // Results that arrive from now on are not handled; a task not started
    // yet is skipped, one under way ends within its own time-outs.
    if (m_zovManager)
        m_zovManager->Cancel();
    if (m_printQueue)
        m_printQueue->Cancel();

    QDeadlineTimer deadline(timeoutMilliseconds);
    auto left = [&deadline] { return static_cast<int>(qMax<qint64>(0, deadline.remainingTime())); };
    bool idle = true;
    if (m_zovManager)
        idle = m_zovManager->WaitForQuery(left()) && idle;
    if (m_printQueue)
        idle = m_printQueue->WaitForRun(left()) && idle;
    if (m_zovInterface)
        idle = m_zovInterface->WaitForIdle(left()) && idle;
    idle = QThreadPool::globalInstance()->waitForDone(left()) && idle;
    if (!idle)
        qWarning() << "LMApplication::WaitForPrinterWork printer work still running";
    return idle;
}

void LMApplication::installMetricsSource()
{
    ZovEnums::SetMetricsSource([] {
        LMApplication *app = getLMApplication();
        LMRepository *repository = app ? app->GetRepository() : nullptr;
        SettingsModel *settings = repository ? repository->GetSettings() : nullptr;
        return settings ? settings->Metrics() : ZovEnums::Inches;
    });
}

// --- E-mail notifications ---------------------------------------------------

NotificationManager *LMApplication::GetNotificationManager() const
{
    return m_notificationManager;
}

void LMApplication::SetNotificationManager(NotificationManager *manager)
{
    if (manager && manager->parent() != this)
        manager->setParent(this);
    m_notificationManager = manager;
}
