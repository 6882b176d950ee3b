#include "ZovManagerValues.h"

ZovManagerValues::ZovManagerValues(QObject *parent)
    : IZovManager(parent)
{
}

void ZovManagerValues::Deliver(const QueryResult &records)
{
    merge(records);
}

void ZovManagerValues::initQueryPrinters()
{
    // The reports come from Deliver only.
}
