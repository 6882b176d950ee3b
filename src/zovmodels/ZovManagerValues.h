#pragma once

#include "IZovManager.h"

// A printer manager that queries no printer: the printer reports are handed
// in as values and merged exactly as a query result would be. For tools that
// show the station without printers, and for tests.
class ZovManagerValues : public IZovManager
{
    Q_OBJECT

public:
    explicit ZovManagerValues(QObject *parent = nullptr);

    // Merges the records as one query result (signals included).
    void Deliver(const QueryResult &records);

protected:
    void initQueryPrinters() override;
};
