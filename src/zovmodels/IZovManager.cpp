/*
 * Keeps the printer list current. A repeating timer calls refreshPrinters, which asks the subclass
 * for a query only while running. startQuery runs that query on the Qt global thread pool under
 * one watcher, and merge folds its result into m_printers on this object's thread. m_queryInFlight
 * follows the watcher from startQuery until its finished signal. Cancel and the destructor act on
 * that same watcher.
 */
#include "IZovManager.h"

#include "SettingsModel.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

IZovManager::IZovManager(QObject *parent)
    : QObject(parent)
    , m_refreshTimer(new QTimer(this))
{
    connect(m_refreshTimer, &QTimer::timeout, this, &IZovManager::refreshPrinters);
    connect(&m_queryWatcher, &QFutureWatcher<QueryResult>::finished, this, [this] { m_queryInFlight = false; });
}

// Disconnecting first keeps the finished lambda, which writes a member, from running for an object
// that is going away.
IZovManager::~IZovManager()
{
    // A query still under way finishes on its own; its result is dropped.
    m_queryWatcher.disconnect(this);
    m_queryWatcher.cancel();
}

QList<ZovPrinter *> IZovManager::GetPrinters() const
{
    return m_printers;
}

void IZovManager::SetSettings(SettingsModel *settings)
{
    m_settings = settings;
    for (ZovPrinter *printer : std::as_const(m_printers))
        printer->SetSettings(settings);
}

bool IZovManager::Initialize()
{
    refreshPrinters();
    m_refreshTimer->start(m_refreshInterval);
    return true;
}

void IZovManager::Pause()
{
    m_running = false;
}

void IZovManager::Run()
{
    m_running = true;
}

void IZovManager::Cancel()
{
    m_queryWatcher.cancel();
}

void IZovManager::SetRefreshInterval(int milliseconds)
{
    m_refreshInterval = milliseconds;
    // Restarts the countdown only when the timer already runs, so a change made before Initialize
    // starts no refreshing on its own.
    if (m_refreshTimer->isActive())
        m_refreshTimer->start(milliseconds);
}

bool IZovManager::IsQueryRunning() const
{
    return m_queryInFlight;
}

bool IZovManager::WaitForQuery(int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    // Polls the future itself rather than m_queryInFlight. While this thread sleeps it handles no
    // events, so the finished signal that clears the flag cannot arrive here when the watcher
    // lives on the calling thread.
    while (m_queryWatcher.future().isRunning()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

void IZovManager::refreshPrinters()
{
    if (m_running)
        initQueryPrinters();
}

void IZovManager::startQuery(std::function<QueryResult()> query)
{
    // Set before setFuture, so IsQueryRunning already reports true when the query starts.
    m_queryInFlight = true;
    m_queryWatcher.setFuture(QtConcurrent::run(std::move(query)));
}

void IZovManager::onQueryPrintersResult(int progress)
{
    // A cancelled watcher's result is dropped here, which is how Cancel discards a query that
    // still runs to its end.
    Q_UNUSED(progress)
    if (m_queryWatcher.isCanceled())
        return;
    merge(m_queryWatcher.result());
}

void IZovManager::merge(const QueryResult &result)
{
    qDebug() << "IZovManager::onQueryPrintersResult";
    QStringList reconnected;
    bool added = false;

    for (ZovPrinter *known : m_printers) {
        const ZovPrinterRecord *found = nullptr;
        for (const ZovPrinterRecord &r : result) {
            if (r.serialNumber == known->SerialNumber()) {
                found = &r;
                break;
            }
        }
        if (found) {
            // Compared before Update, which replaces the known printer's state. A printer that was
            // in error and now reports none counts as reconnected.
            if (known->IsInError() && !found->IsInError()) {
                qDebug() << "IZovManager::onQueryPrintersResult RECONNECTED" << found->serialNumber;
                reconnected.append(found->serialNumber);
            }
            known->Update(*found);
        } else {
            known->SetState(ZovEnums::DISCONNECTED);
            known->Update(known);
        }
    }

    QList<ZovPrinter *> fresh;
    for (const ZovPrinterRecord &r : result) {
        // A printer that shows up more than once in one result (one device
        // with several interfaces) is added once.
        bool isKnown = false;
        for (const ZovPrinter *known : std::as_const(m_printers)) {
            if (known->SerialNumber() == r.serialNumber) {
                isKnown = true;
                break;
            }
        }
        // New printers wait in fresh until the loop ends, so this check catches a serial repeated
        // within one result. With known A and a result of A, A, B, only B is created, and only
        // once.
        for (const ZovPrinter *other : std::as_const(fresh)) {
            if (other->SerialNumber() == r.serialNumber) {
                isKnown = true;
                break;
            }
        }
        if (!isKnown) {
            auto *printer = new ZovPrinter(r, this);
            printer->SetSettings(m_settings);
            fresh.append(printer);
            added = true;
        }
    }
    m_printers.append(fresh);

    if (added)
        emit printersChanged();
    if (!reconnected.isEmpty())
        emit printersReconnected(reconnected);
    emit printersQueried();
}
