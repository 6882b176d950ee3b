/*
 * Fakes a printer query on the worker. Each query counts itself and returns records of two fixed
 * printers, which arrive through the watcher like a real result.
 */
#include "ZovManagerFake.h"

ZovManagerFake::ZovManagerFake(QObject *parent)
    : IZovManager(parent)
{
    connect(&m_queryWatcher, &QFutureWatcher<QueryResult>::resultReadyAt, this, &ZovManagerFake::onQueryPrintersResult);
}

void ZovManagerFake::initQueryPrinters()
{
    // Copied so the lambda shares ownership of the counter.
    std::shared_ptr<std::atomic<int>> counter = m_callCounter;
    startQuery([counter] {
        ++*counter;
        QueryResult list;
        for (const char *serial : {"DDDDDDD_VT450_23", "DDDDDDD_VT450_25"}) {
            ZovPrinter printer(123, ZovEnums::VT330_DEF, ZovEnums::CSP_6x9, QString::fromLatin1(serial), 45);
            printer.SetFirmware(QStringLiteral("VT450 1.07"));
            list.append(printer.ToRecord());
        }
        return list;
    });
}
