#pragma once

#include "IZovManager.h"

#include <QPointer>

#include <functional>

class ZovInterface;

// The printer manager of the running station: its query is the printer
// interface's printer query (or an injected query function). Whoever creates
// it hands in the printer interface (SetInterface).
class ZovManager : public IZovManager
{
    Q_OBJECT

public:
    using QueryFunction = std::function<QueryResult()>;

    explicit ZovManager(QObject *parent = nullptr);

    // Replaces the query (tests); an empty function restores the printer
    // interface's query. The function runs on a worker thread.
    void SetQueryFunction(QueryFunction query);
    // The printer interface to query; without one no query starts.
    void SetInterface(ZovInterface *zovInterface);
    ZovInterface *Interface() const;

protected:
    void initQueryPrinters() override;

private:
    QueryFunction m_query;
    QPointer<ZovInterface> m_interface;
};
