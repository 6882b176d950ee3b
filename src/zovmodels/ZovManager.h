#pragma once

#include "IZovManager.h"

#include <functional>

class ZovInterface;

// The printer manager of the running station: its query is the printer
// interface's printer query (or an injected query function).
class ZovManager : public IZovManager
{
    Q_OBJECT

public:
    using QueryFunction = std::function<QueryResult()>;

    explicit ZovManager(QObject *parent = nullptr);

    // Replaces the query (tests); an empty function restores the printer
    // interface's query. The function runs on a worker thread.
    void SetQueryFunction(QueryFunction query);
    // The printer interface to query; unset means the application's.
    void SetInterface(ZovInterface *zovInterface);

protected:
    void initQueryPrinters() override;

private:
    QueryFunction m_query;
    ZovInterface *m_interface = nullptr;
};
