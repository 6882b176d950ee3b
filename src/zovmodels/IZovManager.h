#pragma once

#include "ZovPrinter.h"
#include "ZovPrinterRecord.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTimer;
class SettingsModel;

// Owner of the printer list. A repeating timer has the concrete manager start
// a printer query on a worker; the query returns plain records, which are
// merged here on the GUI thread: known printers (matched by serial number)
// take the new values, printers missing from the result go to DISCONNECTED,
// unknown printers are appended. Printer objects are never removed.
//
// Signals after each merge, in this order: printersChanged() when printers
// were added, printersReconnected() when some printer left an error state,
// printersQueried() always.
class IZovManager : public QObject
{
    Q_OBJECT

public:
    using QueryResult = QList<ZovPrinterRecord>;

    explicit IZovManager(QObject *parent = nullptr);
    ~IZovManager() override;

    // A copy of the list; the objects stay owned by the manager.
    QList<ZovPrinter *> GetPrinters() const;
    // The settings handed in by whoever creates the manager; every printer
    // it holds and makes gets them (their alerts read them).
    void SetSettings(SettingsModel *settings);
    // One refresh at once, then one per refresh interval. Always true.
    bool Initialize();
    // While paused the timer ticks but starts no query.
    void Pause();
    void Run();
    bool IsRunning() const { return m_running; }
    // Drops the result of a query under way (the query itself runs to its end).
    virtual void Cancel();

    // Time between refreshes (5000 ms unless changed; tests shorten it).
    void SetRefreshInterval(int milliseconds);
    int RefreshInterval() const { return m_refreshInterval; }
    bool IsQueryRunning() const;
    // Blocks until no query runs or the time is up; true when none runs.
    bool WaitForQuery(int timeoutMilliseconds);

    static constexpr int s_defaultRefreshInterval = 5000;

signals:
    void printersChanged();
    void printersReconnected(QStringList reconnectedPrinters);
    void printersQueried();

protected slots:
    void refreshPrinters();
    void onQueryPrintersResult(int progress);

protected:
    // Starts one printer query whose result reaches onQueryPrintersResult.
    virtual void initQueryPrinters() = 0;
    // Runs the query on the global worker pool and watches it.
    void startQuery(std::function<QueryResult()> query);
    void merge(const QueryResult &result);

    bool m_running = true;
    // From the start of a query until its watcher reports it finished (the
    // result, when delivered, has been merged by then).
    bool m_queryInFlight = false;
    QList<ZovPrinter *> m_printers;
    QTimer *m_refreshTimer = nullptr;
    QFutureWatcher<QueryResult> m_queryWatcher;
    int m_refreshInterval = s_defaultRefreshInterval;
    QPointer<SettingsModel> m_settings;
};
