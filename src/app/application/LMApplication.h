#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

// --- The unattended print road (see the block at the end of the class) ---
#include "FileIdentity.h"
#include "UndecodableNames.h"
#include "ZovEnums.h"
#include "ZovCropResult.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class FileSystemWatcher;
class LinksSaid;
class MediaSizeTimer;
class QThreadPool;
class QTimer;
class QTranslator;
class StationLock;
class ZovImageCropper;
class ZovPrinter;
class ZovPrintJob;
// ---

class IZovManager;
class LMRepository;
class NotificationManager;
class ZovImageArchiver;
class ZovInterface;
class ZovPrintQueue;

// The application object and service hub. Every subsystem reaches the
// services through it: the repository (settings, borders, ICC profiles), the
// printer manager, the printer interface, the print queue and the archive of
// printed images.
//
// Services can be handed in before StartBaseServices (tests, other
// start-ups): a service already set is used as it is and not created again.
// The application takes over what it is given.
class LMApplication : public QApplication
{
    Q_OBJECT

public:
    LMApplication(int &argc, char **argv);
    ~LMApplication() override;

    // The running application object, or null when there is none or it is
    // of another class.
    static LMApplication *getLMApplication();

    // Creates the repository and loads or creates the settings and borders.
    bool Initialize();
    // Installs the translation of the settings' language from the folder
    // "translations" beside the program, and Qt's own translation of that
    // language (standard buttons) where the system has one. True when the
    // program's own file was loaded and installed.
    bool LoadTranslations();
    // Loads (does not install) Qt's own translation of the language, where
    // the system has one; the loader falls back from "de_DE" to "de".
    static bool LoadToolkitTranslation(QTranslator &translator, const QString &language);
    // Makes the folders ("prints" with "archive" and "queue" in it, "txt"
    // beside it) and creates, in this order, the printer manager, the
    // printer interface (and initialises USB), the print queue and the
    // archiver, then runs the first printer refresh and starts the refresh
    // timer. Returns the printer manager's Initialize() result.
    bool StartBaseServices();
    // Why StartBaseServices refused to start (empty when it did not).
    QString StartError() const { return m_startError; }

    // Null before the service exists (and once it has been destroyed).
    LMRepository *GetRepository() const;
    IZovManager *GetZovManager() const;
    ZovInterface *GetZovInterface() const;
    ZovPrintQueue *GetPrintQueue() const;
    ZovImageArchiver *GetImageArchiver() const;

    void SetRepository(LMRepository *repository);
    void SetZovManager(IZovManager *manager);
    void SetZovInterface(ZovInterface *zovInterface);
    void SetPrintQueue(ZovPrintQueue *printQueue);
    void SetImageArchiver(ZovImageArchiver *archiver);

    // E-mail notifications (paper alerts, daily mail, test mail); null
    // before the service exists. The application takes over what it is given.
    NotificationManager *GetNotificationManager() const;
    void SetNotificationManager(NotificationManager *manager);

    // Pause the printer refresh and the print queue (firmware updates) and
    // let them go on again.
    void Pause();
    void Run();

    // Lets the work under way (printer query, print run, firmware update)
    // end, within the time given, and drops the results not yet handled.
    // The destructor calls it before the services are destroyed.
    bool WaitForPrinterWork(int timeoutMilliseconds);
    void SetQuitWaitTimeout(int milliseconds) { m_quitWaitTimeout = milliseconds; }

    // Folders under the program's directory.
    static QString GetBaseFolderPath();
    static QString GetArchiveFolderPath();
    static QString GetQueueFolderPath();
    static QString GetTxtFolderPath();

    static const QString s_baseFolderName;
    static const QString s_archiveFolderName;
    static const QString s_queueFolderName;
    static const QString s_txtFolderName;
    static const QString s_translationsFolderName;
    // The longest a quit waits for printer work (a firmware update may poll
    // its printer for minutes).
    static constexpr int s_defaultQuitWaitTimeout = 15 * 60 * 1000;

protected:
    // Logs any exception thrown while an event is delivered.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void loadToolkitTranslations(const QString &language);
    void installMetricsSource();
    // Hands the services their collaborators (settings, program folder,
    // printer interface, archiver). A service still holding the previous
    // interface or archiver takes the new one.
    void wireServices(ZovInterface *previousInterface, ZovImageArchiver *previousArchiver);

    QPointer<LMRepository> m_repository;
    QPointer<IZovManager> m_zovManager;
    QPointer<ZovInterface> m_zovInterface;
    QPointer<ZovPrintQueue> m_printQueue;
    QPointer<ZovImageArchiver> m_imageArchiver;
    QPointer<NotificationManager> m_notificationManager;
    int m_quitWaitTimeout = s_defaultQuitWaitTimeout;

    // --- The unattended print road: watch folders, job preparation, printer
    // choice, start and stop of the station (LMApplicationRoad.cpp,
    // LMApplicationWatch.cpp, LMApplicationJobs.cpp) ---------------------------
public:
    // The watch-folder base "prints" beside the program (not created here).
    QString DefaultLMDirectory() const;
    // The process's own temporary folder.
    QString DefaultTempPath() const;

    FileSystemWatcher *GetFileSystemWatcher() const { return m_fileSystemWatcher; }
    ZovImageCropper *GetImageCropper() const { return m_imageCropper; }

    // The operator's pause of printing (only the print queue's sending).
    void PausePrinting();
    void ResumePrinting();
    // Quits and starts the program file again, detached.
    void Restart();
    // Removes the folder "queue" when it holds no prepared file.
    void CleanQueue();
    bool IsRunning() const { return m_isRunningFlag; }
    void SetIsRunning(bool value) { m_isRunningFlag = value; }

    // One print job of the prepared file on the best printer for the size
    // (null when none can take it); the caller queues and counts it.
    ZovPrintJob *PrepareJob(ZovEnums::ZovMediaSize size, QString imagePath, QString patternImagePath);
    // Hands a prepared job to the print queue at once and counts it for its
    // printer; a two- or three-up 8x4 job goes as two or three single 8x4
    // jobs, the copies ahead of the job itself. Returns the jobs queued.
    // Both roads (watch folders and printing by hand) queue through here.
    // At most maxJobs queue entries are made (a split size that printed in
    // part before a stop owes fewer parts).
    int QueueJob(ZovPrintJob *job, int maxJobs = 3);
    // The prints a prepared file of the watch folders owes: the settings'
    // quantity (at least one) times the parts of a split size.
    int PrintsOwed(ZovEnums::ZovMediaSize size) const;
    // The partial-matte pattern image of the size for a prepared image of
    // that pixel size, or empty when the size has no enabled pattern.
    QString PatternImagePath(ZovEnums::ZovMediaSize size, const QSize &imageSize) const;

    // A name for a new prepared file in "queue": "<name>_<size name>.jpg"
    // from the source file's name, or, when a prepared file or a crop under
    // way already has it, the first free "<name>-<n>_<size name>.jpg"
    // (PreparedFileName: a long name is shortened to what the file system
    // takes). The name is reserved until ReleaseQueueTarget, so no two crops
    // of either road ever write one file.
    QString ReserveQueueTarget(const QString &sourceFileName, const QString &sizeName);
    void ReleaseQueueTarget(const QString &target);
    bool IsQueueTargetReserved(const QString &target) const { return m_reservedTargets.contains(target); }
    ZovPrinter *GetCandidatePrinter(ZovEnums::ZovMediaSize size, ZovEnums::ZovOvercoat overcoat);
    QString getColorProfilePath(ZovEnums::ZovDeviceIDs model, bool isPP, bool isPD, bool isMM);

    // Rebuild the watch folders after the metrics or the additional folder
    // setting changed.
    void ReinitializeFileSystemWatcher();
    void InitializeAdditionLMPath();

    // Files of the watch folders that found no usable printer, by size.
    QMap<ZovEnums::ZovMediaSize, QStringList> DiscardedFiles() const { return m_discardedFiles; }
    // Looks at watch folders: done so far, and whether one is being read
    // (the reading is a worker's; the look follows on this thread).
    int FolderLooksDone() const { return m_folderLooksDone; }
    bool IsReadingFolders() const { return !m_foldersBeingRead.isEmpty(); }
    // Tests: called on the reading worker as a watch folder's read begins.
    static std::function<void(const QString &folder)> s_folderReadSeam;
    QList<MediaSizeTimer *> MediaSizeTimers() const { return m_mediaSizeTimers; }
    // The print size a prepared file's name "<name>_<size name>.jpg" carries
    // (either unit); Null when none.
    static ZovEnums::ZovMediaSize MediaSizeFromPreparedName(const QString &fileName);

    // How long a printer may be in error, out of paper or disconnected
    // before its queued jobs move to another printer (2 minutes).
    void SetJobMoveDelay(int milliseconds) { m_jobMoveDelay = milliseconds; }
    int JobMoveDelay() const { return m_jobMoveDelay; }
    static constexpr int s_defaultJobMoveDelay = 2 * 60 * 1000;
    // Intake of the watch folders. A file is taken once it has settled
    // (the watcher) and its bytes hold the whole image (the crop task). A
    // file that is still incomplete is tried again every retry delay and
    // refused, with an event, once it has stayed incomplete for the
    // incomplete time-out; one that could not be written (a full disk, a
    // tool that failed) is tried again, the wait doubling from the retry
    // delay up to s_maxRetryFactor times it. A file
    // refused for its content is tried again only once it has changed. A
    // source that could not be deleted after its print file was made is
    // remembered by its identity (in "txt", across starts) and not prepared
    // again while it is unchanged.
    void SetIntakeTimeouts(int incompleteMilliseconds, int retryMilliseconds);
    static constexpr int s_defaultIncompleteTimeout = 5 * 60 * 1000;
    static constexpr int s_defaultRetryDelay = 30 * 1000;
    static constexpr int s_maxRetryFactor = 20;
    // Prepared files found damaged at start go to this folder inside "queue".
    static const QString s_damagedFolderName;
    // The lock of the program folder ("station.lock" in it): a second
    // station started on the same folders ends at once instead of taking
    // the same photos; a restart waits for the old process to end.
    static const QString s_lockFileName;
    static const QString s_waitForLockArgument;
    static constexpr int s_restartLockWait = 60 * 1000;
    // Software-update hand-overs in the temporary location (the package the
    // desktop's installer was given): removed at a start once their run has
    // ended and a day has passed.
    static const QString s_updateHandOverPrefix;
    static constexpr qint64 s_updateHandOverKeepSeconds = 24 * 3600;
    // Writes a stop cut short, removed by every start before anything is
    // read: unfinished print files, temporaries of the rewrites of the
    // records and of the station's files in "txt" (DurableFile's), records
    // whose file is gone.
    void RemoveUnfinishedWrites();

private slots:
    void onPrintersAdded();
    void onPrintersQueried();
    // A blocked printer released after a query: its row's note goes.
    void onPrinterReleased(const QString &serial);
    // After each print run: a printer that can print and has no work
    // waiting takes the newest waiting job of the printer with the most work
    // waiting (prepared again for it), while their loads differ by two jobs
    // or more.
    void balanceWaitingJobs();
    void onPrintersReconnected(QStringList reconnectedPrinters);
    void onDirectoryChanged(QString path);
    bool IsValidFile(QString fileName);
    void onCropFinished(ZovCropResult result);
    void onMediaSizeTimer(int mediaSize);

private:
    bool hasUsablePrinter(ZovEnums::ZovMediaSize size) const;
    MediaSizeTimer *findMediaSizeTimer(ZovEnums::ZovMediaSize size) const;
    // Some connected printer puts more than one print of the size on a page.
    bool canSharePage(ZovEnums::ZovMediaSize size) const;
    // In error (out of paper included) or without prints left.
    // In error, out of paper, or blocked while it may hold planes no START
    // followed: it gets no new photo while another printer can take it.
    bool cannotPrintNow(const ZovPrinter *printer) const;
    // Queues the job (split sizes as several jobs, at most maxJobs); the
    // number of queue entries made.
    int queuePreparedJob(ZovPrintJob *job, ZovEnums::ZovMediaSize size, int maxJobs = 1 << 20);
    // Prepares and queues the prints the prepared file still owes (its
    // record, less what is already queued or held unless the file is
    // fresh from its crop); the number still owed after that (0: all
    // queued).
    int queueOwedPrints(const QString &prepared, ZovEnums::ZovMediaSize size, const QString &pattern,
                        bool fresh = false);
    int queuedJobsFor(const QString &prepared) const;
    // Prepared files an earlier run left in "queue", each settled with the
    // photo it was made from so that one of them prints, never both. One
    // job after the other, each on what the one before left:
    void collectLeftoverFiles();
    // A prepared file whose page was on its way to a printer when an earlier
    // run stopped: a page marked with its printer's life counter is left to
    // the print queue, which asks the printer. Otherwise (a record of an
    // older version) that page counts as printed, with an event: the file is
    // kept where printed files go (and its event written) before its count
    // is lowered; it stays in the queue. False when the page's count could
    // not be written (one event): the file waits in m_countsOwed.
    bool settleSentPage(const QString &prepared);
    // Duplex sides whose page the printer's counter still has to decide
    // (and their other sides) wait in m_duplexFound, unpaired: pairs are
    // counted from what the sides really owe.
    void holdFoundDuplexSides();
    // The sides in m_duplexFound whose pages are decided, with their other
    // sides, go on to be paired and printed.
    void pairDecidedDuplexSides();
    // Writes the counts settleSentPage could not write; a file whose count
    // is written goes on as a leftover file of its own.
    void writeOwedCounts();
    // A damaged or incomplete print file that still owes prints is moved to
    // "damaged" with an event; false then.
    bool setAsideDamaged(const QString &prepared);
    // False when the prepared file does not print: it went (its photo
    // prints from its source) or it is held for the operator.
    bool settleSourceOf(const QString &prepared);
    // Duplex leftovers whose records name their other side (printed by
    // hand) print only in their pairs, front then back; one whose other side
    // is gone, and the prints of a side that its other side no longer
    // matches, stay in "queue" with an event for the operator. Records that
    // name no other side keep the sides' turn.
    void pairDuplexLeftovers(const QStringList &files);
    // Prepares and queues the pairs that both sides still owe (less what is
    // queued); the number of pairs still owed after that (0: all queued).
    int queueOwedPairs(const QString &front, const QString &back, ZovEnums::ZovMediaSize size);
    // A duplex print file whose other side is gone stays in "queue", not
    // printed alone, with an event for the operator.
    void keepUnpairedSide(const QString &path, const QString &partnerName);
    // The photos in the watch folders that a prepared file without record
    // may have been made from (photos in place since before the file was
    // written, whose print file takes its name): one tells it for sure.
    QStringList waitingSourcesOf(const QString &prepared);
    // Remembers a source that was prepared but could not be deleted.
    void keepSource(const QString &source, const FileIdentity &identity);
    // A source that was prepared, moved aside and then neither deleted nor
    // put back: the operator learns the name it has now.
    void reportHiddenSource(const QString &source, const PreparedFileRecord::Source &read);
    // Hidden files of photo releases in the watch folders that no record
    // claims go back to be prepared again, each with an event.
    void putBackUnclaimedReleases();
    // Printed files set aside in "printed" because the archive failed are
    // archived now.
    void archiveSetAsideFiles();
    void requeueLeftoverFiles();
    void releasePrintedLeftover(const QString &prepared);
    bool acquireStationLock();
    // The same without a word when another station holds it.
    bool takeStationLockQuietly();
    QString m_startError;
    void refuseSource(const QString &source, const QString &why);
    void retrySourceLater(const QString &source, int delayMilliseconds);
    void onRetryTimer();
    QString refusalReason(ZovCropResult::Failure why) const;
    bool ensureQueueFolder();
    void recreateWatchFolder(const QString &path);
    // The base folder and the additional folder (when set), absolute.
    QStringList watchBases() const;
    // Size folders under the other unit's names (the metrics changed): their
    // files go to the folder of the same size under its name now.
    void forwardOtherUnitFolders();
    void forwardOtherUnitFolder(const QString &path, const QString &nameNow);
    // Files of a watch folder whose names are not valid UTF-8 get a valid
    // name there, once they have stopped changing, and an event says so (or
    // why not).
    // The symbolic links among them are added to `links` (by
    // LinksSaid::Key).
    // What a look at a watch folder reads from the disk, read on a worker
    // (a folder may hold many thousands of entries): its entries as the
    // default listing gives them, each told a symbolic link (by LinksSaid)
    // or a file; and its names that are not valid UTF-8, each link among
    // them told alike.
    struct FolderScan
    {
        struct Item
        {
            QString name;
            // The link's key and identity (LinksSaid); empty for no link.
            QByteArray linkKey;
            QByteArray link;
            bool file = false;
        };
        QList<Item> items;
        QList<UndecodableNames::Entry> undecodable;
        QList<QByteArray> undecodableLinkKeys;
        QList<QByteArray> undecodableLinks;
    };
    static FolderScan scanFolder(const QString &path);
    // The look itself, on this thread, from what was read.
    void lookAt(const QString &path, const FolderScan &scan);
    void renameUndecodableNames(const QString &folder, const FolderScan &scan, QSet<QByteArray> &links);
    void loadKeptSources();
    // Writes the list of kept photos; false (with the reason) when it could
    // not be written: the write is tried again every few seconds until it
    // holds, the photos staying kept meanwhile in this run.
    bool saveKeptSources(QString *error = nullptr);
    QString keptSourcesPath() const;
    // Whether the list of kept photos still waits to be written, whether a
    // try is due, and whether an event told the operator it could not be.
    bool m_keptSourcesOwed = false;
    bool m_keptSourcesRetrying = false;
    bool m_keptSourcesSaid = false;
    static constexpr int s_keptSourcesRetryMs = 2000;
    // The photos kept since the list was last written: no start knows them.
    QSet<QString> m_keptSourcesUnwritten;
    // At a normal stop, once the printer work has ended: the writes still
    // retried get a last try (their retries end with the event loop), and
    // the operator learns what could not be written and what follows.
    void finishRetriedWrites();
    // The links of the watch folders said not to be printed, as they were
    // when that was said, across restarts ("txt/linksSaid.txt").
    void loadLinksSaid();

    FileSystemWatcher *m_fileSystemWatcher = nullptr;
    ZovImageCropper *m_imageCropper = nullptr;
    bool m_isRunningFlag = false;
    QMap<QString, bool> m_duplexSides;
    // Names in "queue" given to crops not yet finished (both roads).
    QSet<QString> m_reservedTargets;
    // Watch folders holding a file under a path the crop queue refused while
    // busy (its crop deletes the source before the queue is idle again).
    QSet<QString> m_foldersAwaitingIdle;
    // Files with names not valid UTF-8 that could not be renamed, by folder
    // and name, as they were when that was said.
    QHash<QByteArray, QByteArray> m_unrenamedNames;
    // Links in the watch folders that were said not to be printed, each as
    // it was then.
    std::unique_ptr<LinksSaid> m_linksSaid;
    // Folders to look at again once a file there with such a name has had
    // the time to settle.
    QSet<QString> m_undecodableLooks;
    // The watch folders being read for a look, those to be read again once
    // that look is done, the worker that reads them (one folder at a time),
    // and the looks done.
    QSet<QString> m_foldersBeingRead;
    QSet<QString> m_foldersToReadAgain;
    QThreadPool *m_folderReader = nullptr;
    int m_folderLooksDone = 0;
    QMap<ZovEnums::ZovMediaSize, QStringList> m_discardedFiles;
    QList<MediaSizeTimer *> m_mediaSizeTimers;
    QMap<ZovEnums::ZovMediaSize, QList<ZovPrintJob *>> m_heldJobs;
    // Prepared files an earlier run left in "queue", not yet queued again.
    QStringList m_leftoverFiles;
    // Prepared files whose page counted at the start could not be written,
    // with the prints left the record must say.
    QHash<QString, int> m_countsOwed;
    // The duplex ones among them by front: the back printed after it.
    QMap<QString, QString> m_leftoverPairs;
    // Duplex leftover files held until their found pages are decided.
    QStringList m_duplexFound;
    // Since when each printer has been unable to print (error, out of
    // paper, disconnected), by serial number.
    QHash<QString, QDateTime> m_troubleSince;
    int m_jobMoveDelay = s_defaultJobMoveDelay;
    void moveJobsOfStuckPrinters();
    // Sources refused for their content, as they were then.
    QHash<QString, FileIdentity> m_refusedFiles;
    // Sources to try again (a passing failure): when, and as they were.
    struct Retry
    {
        qint64 due = 0;
        FileIdentity identity;
    };
    QHash<QString, Retry> m_retries;
    QTimer *m_retryTimer = nullptr;
    // When a source was first found incomplete as it is now (ms since the
    // epoch, and its identity then).
    QHash<QString, QPair<qint64, FileIdentity>> m_incompleteSince;
    QHash<QString, int> m_writeFailures;
    // Sources prepared for printing that could not be deleted.
    QHash<QString, FileIdentity> m_keptSources;
    // Files of a folder under the other unit's name that could not be moved
    // (as they were when that was said).
    QHash<QString, FileIdentity> m_unmovedFiles;
    int m_incompleteTimeout = s_defaultIncompleteTimeout;
    int m_retryDelay = s_defaultRetryDelay;
    StationLock *m_stationLock = nullptr;
    // --- end of the print road block ---
};
