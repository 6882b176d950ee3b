#pragma once

#include "BufferFigures.h"
#include "PageFate.h"
#include "ZovPrintJobData.h"

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Everything one print run reads, copied on the GUI thread when the run is
// started: the queued jobs and the settings the page preparation needs.
struct ZovPrintRunInput
{
    QList<ZovPrintJobData> jobs;
    // The program's directory (the page composition's tools and profiles).
    QString appDirectory;
    // Offset of the strip prints on two-inch-cut pages.
    int twoInchesCutOffset = 0;
    // Called on the run's thread, in this order for each page, with the ids
    // of the jobs on it:
    // pageReady before the page is composed and sent: false keeps the page
    // back (it waits for a later run);
    std::function<bool(const QStringList &jobIds)> pageReady;
    // pageSending once the page's planes are with the printer with that
    // serial number, right before the command that makes it print, with
    // the printer's life counter before the page (its last idle reading and
    // what the pages sent since add; -1 when not known) and what the page
    // adds: false sends no such command (the page does not print and waits);
    std::function<bool(const QStringList &jobIds, const QString &printerSerial, const PageFate::Count &count)>
        pageSending;
    // pageSent as soon as the page has reached its printer (so that what
    // printed is known even if the program ends before the run's result is
    // handled), or pageNotSent after pageSending when it did not;
    std::function<void(const QStringList &jobIds)> pageSent;
    std::function<void(const QStringList &jobIds)> pageNotSent;
    // pageHeld when pageSending refused the START to the end: the planes
    // stay in the printer, which takes nothing else until the page is
    // finished (it comes back in openPages);
    std::function<void(const QStringList &jobIds, const QString &printerSerial, const PageFate::Count &count)>
        pageHeld;
    // pageUncertain when START was sent and its transfer failed: the page
    // may have printed; it comes back in openPages until the printer's
    // counter decides.
    std::function<void(const QStringList &jobIds, const QString &printerSerial, const PageFate::Count &count)>
        pageUncertain;
    // The pages open on printers, by printer, each carried out as
    // PageFate::NextStep says: a held page is finished (openPageSending,
    // then START alone, and its counter decides as for any START alone) or,
    // its printer holding nothing, owed again (openPageNotSent); an uncertain
    // one gets START alone again or is decided from the printer's life
    // counter (pageDecided for each of its files, with the page, which
    // returns the prints counted as printed). The printer of an open page,
    // and the files on it, get nothing else.
    QHash<QString, PageFate::OpenPage> openPages;
    // An open page's steps act on its files (the job ids it was sent with
    // may have been replaced since): its mark before START alone of a held
    // page (false: it stays held), owed again, held again, or uncertain
    // after that START (`jobIds`: the page's jobs when it was sent, none
    // for a page a start found).
    std::function<bool(const QHash<QString, int> &prints, const QString &printerSerial, const PageFate::Count &count)>
        openPageSending;
    std::function<void(const QHash<QString, int> &prints)> openPageNotSent;
    std::function<void(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
                       const PageFate::Count &count)>
        openPageHeld;
    std::function<void(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
                       const PageFate::Count &count)>
        openPageUncertain;
    std::function<int(const QString &file, const PageFate::Step &step, const PageFate::OpenPage &page)> pageDecided;
    // The START alone of an uncertain page went again, while the printer
    // held its planes at that life counter.
    std::function<void(const QString &printerSerial, int counter)> pageRestarted;
    // The START alone of an uncertain page is about to go again; false
    // when it must not go now (its mark could not be written, and does not
    // count it or may say what this START would make untrue).
    std::function<bool(const QString &printerSerial)> pageRestarting;
    // Every reading of an open page's printer (also away, at work or
    // unreadable), and whether the settle time after the page's last START
    // had passed (PageFate::Observe).
    std::function<void(const QString &printerSerial, const PageFate::Snapshot &printer, bool settled)> pageObserved;
    // The page open on that printer waits for it to be connected again:
    // the operator is told once (pageWaiting for each of its files).
    std::function<void(const QString &file, const QString &printerSerial, bool held)> pageWaiting;
    // Printers that may still hold planes no START followed: they get no
    // page until they no longer do (PageFate::Review). pageBlocked when one
    // is blocked, with why and the files of the page concerned (none for
    // planes found with no page open), before any write-off of that page;
    // pageUnblocked with every reading of a blocked printer: true when it
    // is released (PageFate::ReviewReading), and only then may it take a
    // page in the run.
    QHash<QString, PageFate::Blocked> blockedPrinters;
    std::function<void(const QString &printerSerial, const PageFate::Blocked &blocked, PageFate::BlockReason why,
                       const QStringList &files)>
        pageBlocked;
    std::function<bool(const QString &printerSerial, const PageFate::Snapshot &printer)> pageUnblocked;
    // A printer released while the list of blocked printers without it
    // could not be written (PageFate::ReleasesUnwritten), asked as the run
    // admits it: it takes no page until that list holds.
    std::function<bool(const QString &printerSerial)> releaseUnwritten;
    // Whether a reading between runs showed the printer without every
    // buffer free since the run last asked (PageFate::BufferTakenBetweenRuns):
    // the row of every buffer free it owes starts over.
    std::function<bool(const QString &printerSerial)> bufferTakenBetweenRuns;
    // The free buffers each printer has when it holds nothing, as far as a
    // unit proved its own figure: every reading of the run goes there
    // first, and every decision takes the printer's figure from it (none:
    // the models' figures).
    std::shared_ptr<BufferFigures> bufferFigures;
};

// Why a job did not print in a run, for the operator's event registry.
struct ZovJobNotice
{
    enum Issue {
        ImageMissing,        // the image file is gone: the job is dropped
        PatternMissing,      // the partial-matte pattern file is missing
        PrinterNotConnected, // no connected printer has the job's serial number
        SizeNotOffered,      // the printer does not offer the job's size with its media
        FinishNotOffered,    // the printer does not offer the job's finish
        NotPrintableOnMedia, // the size has no layout on the installed media
        SendFailed,          // the page was prepared but could not be sent
        PrinterBlocked,      // the printer may hold planes no START followed
    };

    QString jobId;
    Issue issue = ImageMissing;
    QString printerSerialNumber;
};

// What one print run did.
struct ZovPrintRunResult
{
    // Ids of the jobs that went out on the page, in page order.
    QStringList printedIds;
    // The printers that took a page in the run (serial numbers): a job may
    // have gone to another printer than its own.
    QStringList printersThatTookPages;
    // Ids of the jobs to drop from the queue because their image is gone.
    QStringList removedIds;
    // Ids of the jobs whose page could not be composed (an unreadable image,
    // a failed composition): unlike a page that could not be sent, such a
    // page is not expected to come out right next time.
    QStringList composeFailedIds;
    // Jobs that keep waiting (or were dropped) and why.
    QList<ZovJobNotice> notices;
    // Prints of files counted as printed by the decision of an uncertain
    // page, by file: that many of the file's jobs leave the queue as printed.
    QHash<QString, int> countedByFile;
    // Time until the soonest printer that waited only for the spacing
    // between its pages may take its next page; -1 when none did.
    int nextPageInMs = -1;
};
