// Start and stop of the station: the base services in their fixed order,
// the translations, the print-file folder at quit, the restart, the pause of
// printing and the event delivery guard.

#include "LMApplication.h"

#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "MediaSizeTimer.h"
#include "NotificationManager.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "StationLock.h"
#include "TempFolder.h"
#include "ZovImageArchiver.h"
#include "ZovImageCropper.h"
#include "ZovInterface.h"
#include "ZovManager.h"
#include "ZovPrintQueue.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <typeinfo>

bool LMApplication::StartBaseServices()
{
    qDebug() << "LMApplication::StartBaseServices";
    SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;

    // One station per program folder: a second one would take the same
    // photos and print them twice.
    if (!acquireStationLock())
        return false;

    // 1-2. The watch-folder base and its watcher (no parent: it lives as
    // long as the application object, whose end deletes it).
    const QString base = DefaultLMDirectory();
    if (!m_fileSystemWatcher) {
        m_fileSystemWatcher = new FileSystemWatcher(base, settings ? settings->AdditionalLMPath() : QString(),
                                                    nullptr);
        connect(m_fileSystemWatcher, &FileSystemWatcher::directoryChanged, this, &LMApplication::onDirectoryChanged);
    }

    // 3. The folders; prepared files an earlier run left in "queue" are
    // queued again once printers can take them.
    FileSystemHelper::CreateDirectory(GetArchiveFolderPath());
    FileSystemHelper::CreateDirectory(GetQueueFolderPath());
    FileSystemHelper::CreateDirectory(GetTxtFolderPath());
    loadKeptSources();
    loadLinksSaid();
    collectLeftoverFiles();

    // 4-6. Printer manager, printer interface, print queue.
    if (!m_zovManager)
        SetZovManager(new ZovManager(this));
    if (!m_zovInterface)
        SetZovInterface(new ZovInterface(this));
    m_zovInterface->Init();
    if (!m_printQueue)
        SetPrintQueue(new ZovPrintQueue(this, settings));

    // 7. Crop queue.
    if (!m_imageCropper) {
        m_imageCropper = new ZovImageCropper(GetRepository(), this);
        connect(m_imageCropper, &ZovImageCropper::cropFinished, this, &LMApplication::onCropFinished);
        m_imageCropper->SetPrintsOwed([this](ZovEnums::ZovMediaSize size) { return PrintsOwed(size); });
    }

    // 8. Archiver.
    if (!m_imageArchiver)
        SetImageArchiver(new ZovImageArchiver(this, GetArchiveFolderPath()));
    // Printed files an earlier run could not archive go now.
    archiveSetAsideFiles();

    // 9. Printer signals.
    connect(m_zovManager, &IZovManager::printersChanged, this, &LMApplication::onPrintersAdded, Qt::UniqueConnection);
    connect(m_zovManager, &IZovManager::printersReconnected, this, &LMApplication::onPrintersReconnected,
            Qt::UniqueConnection);
    connect(m_zovManager, &IZovManager::printersQueried, this, &LMApplication::onPrintersQueried,
            Qt::UniqueConnection);
    if (m_printQueue) {
        connect(m_printQueue, &ZovPrintQueue::printResultHandled, this, &LMApplication::balanceWaitingJobs,
                Qt::UniqueConnection);
        connect(m_printQueue, &ZovPrintQueue::printerReleased, this, &LMApplication::onPrinterReleased,
                Qt::UniqueConnection);
    }
    // A print file that no printer could take (no paper, none connected)
    // is offered again after every printer query.
    connect(m_zovManager, &IZovManager::printersQueried, this, &LMApplication::requeueLeftoverFiles,
            Qt::UniqueConnection);

    // 10. E-mail notifications.
    if (!m_notificationManager) {
        SetNotificationManager(new NotificationManager(GetRepository(), GetZovManager(), this));
        m_notificationManager->Initialize();
        if (m_repository)
            connect(m_repository, &LMRepository::settingsChanged, m_notificationManager,
                    &NotificationManager::onSettingsChanged);
    }

    // 11. First printer refresh and the refresh timer.
    return m_zovManager->Initialize();
}

bool LMApplication::LoadToolkitTranslation(QTranslator &translator, const QString &language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return !language.isEmpty() && translator.load(QStringLiteral("qtbase_") + language, folder);
}

void LMApplication::loadToolkitTranslations(const QString &language)
{
    // Qt's own texts (the standard buttons of message boxes and file
    // dialogs) in the chosen language too. Without Qt's files the toolkit
    // stays in English.
    auto *translator = new QTranslator(this);
    if (!LoadToolkitTranslation(*translator, language)) {
        qDebug() << "LMApplication::loadToolkitTranslations none for" << language << "in"
                 << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        delete translator;
        return;
    }
    qDebug() << "LMApplication::loadToolkitTranslations" << translator->filePath()
             << "installed:" << installTranslator(translator);
}

bool LMApplication::LoadTranslations()
{
    qDebug() << "LMApplication::LoadTranslations";
    const QString folder = FileSystemHelper::PathCombine(Repository::GetAppDirectory(), s_translationsFolderName);
    if (!FileSystemHelper::CreateDirectory(folder))
        return false;
    const SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    const QString language = settings ? settings->Language() : QString();
    auto *translator = new QTranslator(this);
    const bool loaded = translator->load(folder + QStringLiteral("/lmapp_") + language + QStringLiteral(".qm"));
    const bool installed = installTranslator(translator);
    qDebug() << "Translations file loaded: " << loaded;
    qDebug() << "Translations installed: " << installed;
    loadToolkitTranslations(language);
    return loaded && installed;
}

bool LMApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qDebug("Error %s sending event %s to object %s (%s)", e.what(), event ? typeid(*event).name() : "",
               receiver ? receiver->objectName().toLocal8Bit().constData() : "",
               receiver ? typeid(*receiver).name() : "");
    } catch (...) {
        qDebug("Error <unknown> sending event %s to object %s (%s)", event ? typeid(*event).name() : "",
               receiver ? receiver->objectName().toLocal8Bit().constData() : "",
               receiver ? typeid(*receiver).name() : "");
    }
    return false;
}

QString LMApplication::DefaultLMDirectory() const
{
    return GetBaseFolderPath();
}

QString LMApplication::DefaultTempPath() const
{
    return TempFolder::Path();
}

void LMApplication::PausePrinting()
{
    if (m_printQueue)
        m_printQueue->PausePrinting();
}

void LMApplication::ResumePrinting()
{
    if (m_printQueue)
        m_printQueue->ResumePrinting();
}

void LMApplication::Restart()
{
    quit();
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.isEmpty())
        return;
    const QString program = arguments.takeFirst();
    // The new process waits for this one to end before it takes the lock.
    if (!arguments.contains(s_waitForLockArgument))
        arguments.append(s_waitForLockArgument);
    QProcess::startDetached(program, arguments);
}

bool LMApplication::takeStationLockQuietly()
{
    if (m_stationLock && m_stationLock->IsHeld())
        return true;
    if (Repository::GetDataDirectory().isEmpty())
        return false;
    if (!m_stationLock)
        m_stationLock = new StationLock(FileSystemHelper::PathCombine(Repository::GetDataDirectory(), s_lockFileName));
    const bool restarted = QCoreApplication::arguments().contains(s_waitForLockArgument);
    return m_stationLock->Acquire(restarted ? s_restartLockWait : 0);
}

bool LMApplication::acquireStationLock()
{
    if (m_stationLock && m_stationLock->IsHeld())
        return true;
    if (!m_stationLock)
        m_stationLock = new StationLock(FileSystemHelper::PathCombine(Repository::GetDataDirectory(), s_lockFileName));
    const bool restarted = QCoreApplication::arguments().contains(s_waitForLockArgument);
    if (m_stationLock->Acquire(restarted ? s_restartLockWait : 0))
        return true;
    const QString text = m_stationLock->Refusal(Repository::GetDataDirectory());
    qWarning().noquote() << QStringLiteral("EVTREG_ ") + text;
    fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    m_startError = text;
    return false;
}

const QString LMApplication::s_damagedFolderName = QStringLiteral("damaged");
const QString LMApplication::s_lockFileName = QStringLiteral("station.lock");
const QString LMApplication::s_waitForLockArgument = QStringLiteral("--wait-for-station");
const QString LMApplication::s_updateHandOverPrefix = QStringLiteral("zovlumo-update-");

void LMApplication::CleanQueue()
{
    // Prepared files still waiting are the only copies of their images: the
    // folder goes only when it is empty.
    const QString queue = GetQueueFolderPath();
    const bool removed = QDir().rmdir(queue);
    qDebug() << "LMApplication::CleanQueue removed:" << removed;
}
