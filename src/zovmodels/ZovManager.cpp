/*
 * Chooses what the printer query of IZovManager runs: an injected function when one is set,
 * otherwise the printer interface's QueryPrinters with the current metrics. The constructor
 * connects the watcher, so results reach onQueryPrintersResult.
 */
#include "ZovManager.h"

#include "ZovInterface.h"

#include <QDebug>

ZovManager::ZovManager(QObject *parent)
    : IZovManager(parent)
{
    connect(&m_queryWatcher, &QFutureWatcher<QueryResult>::resultReadyAt, this, &ZovManager::onQueryPrintersResult);
}

void ZovManager::SetQueryFunction(QueryFunction query)
{
    m_query = std::move(query);
}

void ZovManager::SetInterface(ZovInterface *zovInterface)
{
    m_interface = zovInterface;
}

ZovInterface *ZovManager::Interface() const
{
    return m_interface;
}

void ZovManager::initQueryPrinters()
{
    if (IsQueryRunning())
        return;
    // An injected function wins over the interface, and no interface is needed for it.
    if (m_query) {
        startQuery(m_query);
        return;
    }
    ZovInterface *zovInterface = m_interface;
    if (!zovInterface) {
        qWarning() << "ZovManager::initQueryPrinters no printer interface";
        return;
    }
    // Values for the worker, taken here on the GUI thread.
    const ZovEnums::ZovMetrics metrics = ZovEnums::CurrentMetrics();
    startQuery([zovInterface, metrics] { return zovInterface->QueryPrinters(metrics); });
}
