#pragma once

#include "ZovEnums.h"
#include "ZovPrintRun.h"
#include "ZovPrinterRecord.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QMutex;
class SettingsModel;
class ZovPrinter;
class ZovPrintJob;
struct zov_message_printer_t;
struct zov_core_print_rule_t;
struct usbx_context_t;
struct listx_t;

// The one way the program talks to its printers: the printer query of the
// refresh loop, the print run of the print queue and the firmware update.
// Each holds the process-wide printer mutex for its whole length; other
// image work that must not overlap printer I/O borrows it (GetMutex).
//
// The operations run on worker threads and read values only: the query
// returns plain records, the print run gets copies of the jobs and of the
// settings it needs. The virtual operations can be replaced by test doubles.
//
// Whoever creates the interface hands in the settings and the program folder
// a print run of live jobs reads (SetSettings, SetProgramFolder).
class ZovInterface : public QObject
{
    Q_OBJECT

public:
    explicit ZovInterface(QObject *parent = nullptr);
    ~ZovInterface() override;

    // Initialises / releases the USB layer.
    virtual int Init();
    virtual void Close();

    // The printer mutex (never null, alive for the whole process).
    QMutex *GetMutex() const;

    // One record per connected printer whose status could be read, in
    // device order. metrics only names the media in the log lines.
    virtual QList<ZovPrinterRecord> QueryPrinters(ZovEnums::ZovMetrics metrics);
    // The same as new printer objects without parent, made on the calling
    // thread, which owns them and the list.
    QList<ZovPrinter *> *GetPrinters();

    // One print run: one page to every printer that may take one now, each
    // made of that printer's own oldest jobs (per-printer spacing and the
    // finish and buffer rules apply to each). Logs each page it sends and
    // one summary line of what waits.
    virtual ZovPrintRunResult Print(const ZovPrintRunInput &input);
    // The same for live jobs, copied (with the settings handed in) on the
    // calling thread, which must be the GUI thread; returns the printed job
    // ids.
    QList<QString> Print(const QList<ZovPrintJob *> &jobs);
    // The values one run reads: copies of the jobs, the program folder and
    // the settings' cut offset of 2-inch strips (0 without settings). Made
    // on the GUI thread; the print queue's runs are made here too.
    static ZovPrintRunInput MakePrintInput(const QList<ZovPrintJob *> &jobs, const SettingsModel *settings,
                                           const QString &programFolder);

    void SetSettings(SettingsModel *settings);
    SettingsModel *Settings() const;
    void SetProgramFolder(const QString &folder) { m_programFolder = folder; }
    QString ProgramFolder() const { return m_programFolder; }

    // Flashes the firmware file into the printer with that serial number,
    // then (when colour files are given) clears and rewrites its colour
    // tables. True when every step sent reported success.
    virtual bool UpdateFirmware(QString serialNumber, QString firmwareFile, QStringList colourFiles);
    virtual bool UpdateDuplexFirmware(QString serialNumber, QString firmwareFile);

    // Blocks until no operation of this interface runs or the time is up;
    // true when none runs.
    bool WaitForIdle(int timeoutMilliseconds) const;
    bool IsBusy() const { return m_activeOperations.load() > 0; }

    // Least time between two pages to one printer (2000 ms).
    void SetPageSpacing(int milliseconds) { m_pageSpacing = milliseconds; }
    int PageSpacing() const { return m_pageSpacing; }

    static constexpr int s_defaultPageSpacing = 2000;
    // Tries of the records' writing right before a page's START, and the
    // pause between two, before the page is held.
    static constexpr int s_startAttempts = 4;
    static constexpr int s_startRetryMs = 500;
    // A page open on a printer (held, or of unknown outcome) waits for that
    // printer however long it is away, up to s_openPageGiveUpMs: after
    // s_openPageTellMs the operator is told which page waits for which
    // printer; after s_openPageGiveUpMs a held page, which never had its
    // START, is owed again, and an uncertain one is written off (its copy
    // kept, one event). An uncertain page of this run whose START did not
    // arrive gets START alone up to s_startAloneTries times.
    static constexpr qint64 s_openPageTellMs = PageFate::Timing{}.tellMs;
    static constexpr qint64 s_openPageGiveUpMs = PageFate::Timing{}.giveUpMs;
    static constexpr int s_startAloneTries = PageFate::Timing{}.startAloneTries;
    // For tests: other times for the open pages (the page spacing is
    // SetPageSpacing).
    void SetOpenPageTimes(qint64 tellMs, qint64 giveUpMs)
    {
        m_openPageTellMs = tellMs;
        m_openPageGiveUpMs = giveUpMs;
    }
    qint64 OpenPageGiveUpMs() const { return m_openPageGiveUpMs; }
    // How late a printer may show a START it took (PageFate::Timing::showMs;
    // tests of printers that show it at once shorten it).
    void SetStartShowMs(qint64 milliseconds) { m_startShowMs = milliseconds; }
    static constexpr qint64 s_startShowMs = PageFate::Timing{}.showMs;
    // The decision times of a run, with this interface's values.
    PageFate::Timing OpenPageTiming() const
    {
        PageFate::Timing timing;
        timing.spacingMs = m_pageSpacing;
        timing.tellMs = m_openPageTellMs;
        timing.giveUpMs = m_openPageGiveUpMs;
        timing.showMs = m_startShowMs;
        return timing;
    }

    // For tests of stops: called in a run right after a page has reached
    // its printer, before the run's own bookkeeping of it.
    static void (*s_pageSentHook)();

    // The model's name in the printer core's tables (the one the printer
    // reports).
    static QString CoreModelName(ZovEnums::ZovDeviceIDs model);
    // Head temperature and humidity from the printer's sensor text.
    static void parseSensorInformation(const QString &sensor, ZovPrinterRecord *printer);
    // A printer record from a status snapshot.
    static ZovPrinterRecord recordFromSnapshot(const zov_message_printer_t *snapshot);

protected:
    // Page preparation values of one run.
    struct PageValues
    {
        QString appDirectory;
        int twoInchesCutOffset = 0;
    };
    // How a page attempt ended.
    struct PageOutcome
    {
        int code = 0;
        int state = -1;
        bool composed = false;
        // Jobs on the page whose image could not be read.
        QStringList unreadableIds;
    };

    // What a print run reads and sends through, and its clock (the
    // printers and time of a model in the checker's walks): every printer's
    // snapshot (the device list must outlive them), START alone to a
    // printer, and the milliseconds of a steady clock.
    virtual QList<zov_message_printer_t *> readPrinterSnapshots(listx_t **devices);
    virtual void sendStart(zov_message_printer_t *printer, int *state);
    virtual qint64 ClockMs() const;
    // A pause between two tries on the run's thread.
    virtual void pauseMs(int milliseconds);
    // Right before a page's START: its records' writing (`check`), tried
    // s_startAttempts times with s_startRetryMs between; false when none
    // held.
    bool checkBeforeStart(const std::function<bool(const QString &)> &check, const QString &serial);

    zov_message_printer_t *selectPrinter(const QList<zov_message_printer_t *> &printers, const char *model,
                                         const char *serialNumber, const char *printSize, bool duplex) const;
    void raggruppaStampe(const QList<zov_message_printer_t *> &printers, QList<zov_core_print_rule_t *> *rules,
                         QList<zov_core_print_rule_t *> *candidates) const;
    virtual bool printInternal(const QList<zov_message_printer_t *> &printers, QList<zov_core_print_rule_t *> *candidates,
                       const PageValues &values, PageOutcome *outcome,
                       const std::function<bool(const QString &printerSerial)> &beforeSend = {});
    static zov_core_print_rule_t *duplicatePrintRule(const zov_core_print_rule_t *rule, const QString &jobId);
    static void loadIccProfile(zov_core_print_rule_t *rule, const QString &appDirectory);

private:
    class Operation;
    // One print run in its phases (Print).
    class PrintRun;

    // When each printer got its last START (ClockMs).
    QHash<QString, qint64> m_lastPrintTime;
    QHash<QString, int> m_lastOvercoat;
    // The printer whose page could not be sent in the last run: it is
    // considered after the others in the next run, so one printer's failing
    // page cannot hold back every other printer.
    QString m_deferredSerial;
    QPointer<SettingsModel> m_settings;
    QString m_programFolder;
    int m_pageSpacing = s_defaultPageSpacing;
    qint64 m_openPageTellMs = s_openPageTellMs;
    qint64 m_openPageGiveUpMs = s_openPageGiveUpMs;
    qint64 m_startShowMs = s_startShowMs;
    // Per printer, the life counter of its last reading while it held no
    // page (idle with every buffer free, at least the settle time after its
    // last START) and what the pages that went to it since add: the counter
    // a new page is measured against, also while earlier pages still print.
    // -1: not known.
    struct CountLedger
    {
        int idle = -1;
        int added = 0;
    };
    QHash<QString, CountLedger> m_ledger;
    // Printers that reported more free buffers than their model has (said
    // once a process).
    QSet<QString> m_readAbove;
    // Printers whose readings in a row have shown planes no START followed,
    // with no page open on them: since when (ClockMs).
    QHash<QString, qint64> m_planesReadSince;
    // Printers known in this process to hold no planes without START: the
    // others (planes were seen on them, they were away, or this process
    // has not read them long enough) take a page only once readings in a
    // row have shown every buffer free for Timing::showMs, since when
    // (ClockMs) is kept here.
    QSet<QString> m_emptyProven;
    QHash<QString, qint64> m_emptyReadSince;
    // Since when (ClockMs) readings in a row of each connected printer
    // have had its life counter unread.
    QHash<QString, qint64> m_counterUnreadSince;
    // When each printer was last seen connected (m_clock).
    QHash<QString, qint64> m_lastSeen;
    QElapsedTimer m_clock;
    mutable std::atomic<int> m_activeOperations{0};
};
