#pragma once

#include "IZovManager.h"

#include <atomic>
#include <memory>

// A manager with two simulated VT330 printers; for trying the user interface
// without printers. Not used by the station.
class ZovManagerFake : public IZovManager
{
    Q_OBJECT

public:
    explicit ZovManagerFake(QObject *parent = nullptr);

    int QueryCount() const { return m_callCounter->load(); }

protected:
    void initQueryPrinters() override;

private:
    // Shared with the worker, which may outlive the manager.
    std::shared_ptr<std::atomic<int>> m_callCounter = std::make_shared<std::atomic<int>>(0);
};
