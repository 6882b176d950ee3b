#pragma once

#include "BufferFigures.h"
#include "PageFate.h"
#include "ZovEnums.h"
#include "ZovPrintRun.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QThreadPool;
class QTimer;
class SettingsModel;
class ZovImageArchiver;
class ZovInterface;
class ZovPrintJob;

// Every print job waiting to be printed. The first job waiting starts the
// send timer (further jobs do not restart it, so a stream of jobs never holds
// printing back); the whole list is copied into values and handed to one
// print run of the printer interface on a worker of the queue's own (never
// two runs at once). A run starts on every tick, as soon as a job is queued,
// when a printer becomes ready (PrinterReady), and when a printer that had
// to wait for the spacing between its pages may take its next one.
// When the run's result arrives the printed jobs leave the queue; an image
// file is archived (or deleted, by the archive setting) once the last queued
// job naming it has printed. Pattern files are never touched.
//
// A job whose image file is gone is dropped; a job that waits because its
// printer is not connected or no longer offers its size or finish stays, and
// each such case is written once per job to the event registry. A job whose
// page could not be composed in s_composeAttempts runs in a row is taken out
// of the queue with an event; its file is left where it is (it is the only
// copy). A page that was composed but could not be sent is tried for ever.
//
// Every page that reaches a printer lowers the printed file's record of
// prints left at once (PreparedFileRecord). A printed file that cannot be
// archived or deleted is set aside (SetAsidePrinted), never left where a
// start would print it again.
class ZovPrintQueue : public QObject
{
    Q_OBJECT

public:
    // The settings are read for the archive decision and for the values the
    // run needs. Whoever creates the queue also hands in the printer
    // interface, the archiver and the program folder (SetInterface,
    // SetArchiver, SetProgramFolder); without an interface no run starts.
    ZovPrintQueue(QObject *parent, SettingsModel *settings);
    ~ZovPrintQueue() override;

    // The queue takes the job over, starts the send timer when it is not
    // running and asks for a run.
    virtual void AddJob(ZovPrintJob *job);
    virtual void AddJobs(QList<ZovPrintJob *> jobs);
    // Service pause (firmware updates).
    virtual void Pause();
    virtual void Run();
    // The operator's pause of printing.
    virtual void PausePrinting();
    virtual void ResumePrinting();
    virtual void RegisterJobsForPrinter(QString serial, int count);
    // Pending jobs of the printer over all sizes (the sizes are not used).
    virtual int GetNumberOfJobsForPrinter(QString serial, ZovEnums::ZovMediaSize media,
                                          ZovEnums::ZovMediaSize installedMedia);
    // Drops the result of a run under way (the run itself goes to its end).
    virtual void Cancel();
    // A printer may take a page now: a run starts (after the one under way).
    void PrinterReady();
    // Puts the replacement in the job's place (the queue takes it over and
    // deletes the job), moving the job's count to the replacement's
    // printer. Refused (false, nothing changed) while a run is under way,
    // when the job is not queued, and while its file is on a page open on
    // its printer.
    bool ReplaceJob(ZovPrintJob *job, ZovPrintJob *replacement);

    QList<ZovPrintJob *> Jobs() const { return m_jobs; }
    bool IsRunning() const { return m_isRunning; }
    bool IsPrintingRunning() const { return m_isForcedRunning; }
    bool IsPrintRunning() const;
    // Blocks until no run and no release is under way or the time is up;
    // true when none runs.
    bool WaitForRun(int timeoutMilliseconds);

    // Send interval (3000 ms; tests shorten it).
    void SetSendInterval(int milliseconds);
    int SendInterval() const { return m_sendInterval; }
    // The collaborators handed in by whoever creates the queue.
    void SetSettings(SettingsModel *settings);
    void SetInterface(ZovInterface *zovInterface);
    void SetArchiver(ZovImageArchiver *archiver);
    // The program folder the print runs compose their pages in. Set up so,
    // the queue reads the printers kept blocked (s_blockedPrintersFileName).
    void SetProgramFolder(const QString &folder);
    SettingsModel *Settings() const { return settings(); }
    ZovInterface *Interface() const;
    ZovImageArchiver *Archiver() const;
    QString ProgramFolder() const { return m_programFolder; }

    // A printed file that could not be archived or deleted is moved into
    // this folder beside it (or, failing that, marked as printed), with an
    // event; the file's new path is returned.
    QString SetAsidePrinted(const QString &imagePath, bool archiving);
    static inline const QString s_printedFolderName = QStringLiteral("printed");
    // Printed files set aside because the archive failed are marked by a
    // hidden file beside them (".<name>" with this suffix) and archived by
    // the next start: the files waiting, and the mark's removal once done.
    static inline const QString s_archiveMarkSuffix = QStringLiteral(".archive");
    static QString ArchiveMarkOf(const QString &printedPath);
    static QStringList AwaitingArchive(const QString &queueFolder);
    static void ForgetAwaitingArchive(const QString &printedPath);
    // At a normal stop: the archive marks still owed get a last try; the
    // printed files whose mark still could not be written (no start will
    // archive them).
    QStringList WriteOwedArchiveMarksNow();
    // That folder beside a file.
    static QString PrintedFolderOf(const QString &imagePath);
    // Moves a printed file into that folder, without record, under a free
    // name (or only copies it there); the new path, or empty when nothing
    // was put there. `archiveMark`: its archive mark is written (and
    // flushed) before the file takes its name, so that no stop leaves it
    // there unmarked; when the mark cannot be written nothing is moved and
    // *markError says why.
    static QString PutInPrintedFolder(const QString &imagePath, bool copy = false, bool archiveMark = false,
                                      QString *markError = nullptr);
    // A page of the file that may or may not have printed counts as
    // printed: a copy is kept for the operator (archiving off) and the
    // operator is told, once.
    // False when the copy could not be made (nothing told yet).
    static bool keepMayHavePrinted(const QString &file, bool archiving, const QString &archiveRoot,
                                   const QString &why);
    // What a start does with a file whose record says a page of it was on
    // its way to a printer when a run stopped. A mark with the printer's
    // counter before the page is left to the print queue, which asks the
    // printer (FoundByCounter). A mark without one (a record of an older
    // version, or a page whose counter proved nothing) may have printed,
    // and printing it again could make a second print: it counts as
    // printed (FoundCounted); the file is kept where printed files go
    // (archiving off: a copy in its "printed" folder; else the archive,
    // `archiveFolder`) and one event says so before the count falls, so
    // that a second stop loses neither. FoundCountOwed: its count could
    // not be written (one event); `countedTo` holds what the record must
    // come to, and the file waits until it is written.
    enum FoundMark { FoundNone, FoundByCounter, FoundCounted, FoundCountOwed };
    static FoundMark SettleFoundMark(const QString &prepared, bool archiving, const QString &archiveFolder,
                                     int *countedTo);
    // Why a page may have printed, in the operator's words (a PageFate::Why).
    static QString whyMayHavePrinted(int why, qint64 giveUpMs, int tries, bool triesExact);
    // The events of a printer blocked, of one released, and of a page the
    // printer decided that the operator should hear of.
    // `tries`: the STARTs that went for the page (0: not known); not
    // `triesExact`: at most that many. `heldUnprinted`: the page's planes
    // were read held after its last START, which then did not take.
    static void reportBlocked(const QString &printerSerial, PageFate::BlockReason why, const QStringList &files,
                              qint64 giveUpMs, int tries, bool triesExact, bool heldUnprinted = false);
    // Unblocks a blocked printer once readings in a row (this one the last)
    // have shown it holding nothing (PageFate::ReviewReading), and says
    // what that proves; false when it stays blocked (or was not).
    static bool release(PageFate &fate, const QString &printerSerial, const PageFate::Snapshot &printer);
    static void reportDecided(const QString &file, const PageFate::OpenPage &page, const PageFate::Step &step);

    // The steps of a run that write what became of its pages, wired to the
    // files' fate: `images` names each queued job's file, by job id.
    static void WireRun(ZovPrintRunInput &input, const std::shared_ptr<PageFate> &fate,
                        const QHash<QString, QString> &images, bool archiving, const QString &archiveRoot,
                        qint64 giveUpMs);

    static constexpr int s_defaultSendInterval = 3000;
    // Failed compositions in a row after which a job leaves the queue.
    static constexpr int s_composeAttempts = 3;
    // The state of the pages of a file (tests).
    PageFate::State PageStateOf(const QString &file) const { return m_fate->StateOf(file); }
    // What the printer's row says while the printer may hold the planes of
    // a page written off, while its page waits for it, or of its buffers
    // when they are not what its model has (BufferFigures; empty otherwise).
    QString PrinterNote(const QString &printerSerial) const;
    // The free buffers the printer proved it has when it holds nothing,
    // where they differ from its model's (0: none).
    int OwnBufferFigure(const QString &printerSerial) const;
    // A page a stop left on its way, whose file has no job queued yet (a
    // duplex side, paired only once its page is known): its printer's
    // counter decides it in the coming runs, as a page found with its jobs.
    // True once it is decided and the file's record says so.
    bool SettleFoundPage(const QString &file);
    // That note's text, in the station's language; and the note of an
    // absent printer whose page waits for it.
    static QString BlockedPrinterNote();
    static QString AbsentPrinterNote();
    // The printer may hold planes no START followed: the printer choice
    // leaves it out while another printer can take a photo.
    bool IsPrinterBlocked(const QString &printerSerial) const;
    // After a printer query: a reading of a blocked printer goes to the runs'
    // worker, where readings in a row that show it holding nothing
    // (PageFate::ReviewReading) release it: its event said and made lasting,
    // then the list written, work the window's thread never waits for; it
    // then takes pages again (also when nothing waits) with printerReleased.
    // One release of a printer at a time, and none while a run is under way
    // (the run reads and releases the printers itself). True when the
    // reading went to the worker.
    bool ReviewBlockedPrinter(const QString &printerSerial, const PageFate::Snapshot &printer);
    // A release started so and not finished yet.
    bool IsReleasing(const QString &printerSerial) const { return m_releases.contains(printerSerial); }
    // The printers blocked so (PageFate::Block) are kept across stops in
    // this file of the given folder, read now.
    void KeepBlockedPrintersIn(const QString &folder);
    static inline const QString s_blockedPrintersFileName = QStringLiteral("blockedPrinters.txt");

signals:
    // After a run's result has been handled.
    void printResultHandled(const ZovPrintRunResult &result);
    // A blocked printer was released after a printer query (its row's
    // note changes).
    void printerReleased(const QString &printerSerial);

protected slots:
    void sendJobs();
    void onPrintResult(int progress);

protected:
    // Starts a run at the next turn of the event loop, or right after the
    // run under way; several requests make one run.
    void requestRun(int delayMilliseconds = 0);
    // The values of a run and the interface that makes it (false: no run
    // now), and what the queue does with the run's result: a run is the
    // two with runPrint between them.
    bool prepareRun(ZovPrintRunInput *input, ZovInterface **printerInterface);
    // The run itself, on the runs' worker: the interface's Print.
    static ZovPrintRunResult runPrint(PageFate &fate, ZovInterface &printerInterface, const ZovPrintRunInput &input);
    void handleResult(const ZovPrintRunResult &result);
    // The two ends of a release after a printer query, on the window's
    // thread: whether the printer's snapshot allows one now, and what
    // follows one that was made (release itself runs between them).
    bool mayRelease(const QString &printerSerial, const PageFate::Snapshot &printer) const;
    void released(const QString &printerSerial);
    SettingsModel *settings() const;
    ZovInterface *zovInterface() const;
    ZovImageArchiver *archiver() const;
    // Removes the job, releases its image when it was the last job naming
    // it (printed: archive or delete; dropped: nothing to release) and
    // counts it off its printer.
    void finishJob(ZovPrintJob *job, bool printed);
    void reportNotice(const ZovJobNotice &notice, const ZovPrintJob *job);
    // Counts a failed composition of the job; true when it has failed
    // s_composeAttempts times in a row (the event has then been written).
    bool countComposeFailure(const ZovPrintJob *job);
    // Printed files set aside whose archive mark could not be written: the
    // mark is written again every few seconds until it holds (a start
    // would not archive them without it).
    void writeOwedArchiveMarks();
    void writeOwedArchiveMarksOnce();
    QStringList m_archiveMarksOwed;
    bool m_archiveMarksRetrying = false;
    static constexpr int s_archiveMarkRetryMs = 2000;

    // What became of the pages of the files: shared with the runs' threads.
    std::shared_ptr<PageFate> m_fate = std::make_shared<PageFate>();
    // The buffer figures printers proved: shared with the runs' threads.
    std::shared_ptr<BufferFigures> m_bufferFigures = std::make_shared<BufferFigures>();

    bool m_isRunning = true;
    bool m_isForcedRunning = true;
    // From the start of a run until its result has been handled.
    bool m_runInFlight = false;
    QList<ZovPrintJob *> m_jobs;
    QTimer *m_sendTimer = nullptr;
    // Single shot: a run asked for by a new job, a ready printer or the end
    // of a page spacing.
    QTimer *m_runTimer = nullptr;
    // Asked for while a run was under way: another run follows its result.
    bool m_runRequested = false;
    // The runs' own worker, so that photo work filling the global pool
    // never holds printing back.
    QThreadPool *m_runPool = nullptr;
    QFutureWatcher<ZovPrintRunResult> m_printWatcher;
    // The releases under way on the runs' worker, by printer.
    QHash<QString, QFutureWatcher<bool> *> m_releases;
    QPointer<SettingsModel> m_settings;
    QMap<QString, int> m_pendingCounts;
    // Jobs already named in the event registry, by notice.
    QHash<QString, QSet<int>> m_reported;
    // The notices that name no file (a printer away, a format or finish it
    // does not offer, a page it could not take), by printer: each is said
    // once for all the jobs it holds, until a page goes to that printer.
    QHash<QString, QSet<QString>> m_printerNoticesSaid;
    // Blocked printers whose waiting jobs were said (once a printer).
    QSet<QString> m_blockedSaid;
    // Failed compositions in a row, by job id.
    QHash<QString, int> m_composeFailures;
    int m_sendInterval = s_defaultSendInterval;
    QPointer<ZovInterface> m_interface;
    QPointer<ZovImageArchiver> m_archiver;
    QString m_programFolder;
};
