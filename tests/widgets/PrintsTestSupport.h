#pragma once

// Shared by the prints tab's tests: pictures, the tab's own controls, waits.

#include "IZovManager.h"
#include "LMApplication.h"
#include "PhotoItem.h"
#include "PhotoItemPreview.h"
#include "PrintsSettingTab.h"
#include "ZovImageCropper.h"
#include "ZovManager.h"
#include "ZovPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QPainter>
#include <QRadioButton>
#include <QThreadPool>
#include <QSemaphore>

#include <memory>

namespace prints_test {

// An idle printer's report.
inline ZovPrinterRecord record(const QString &serial, ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize media,
                               int remaining = 100)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = model;
    r.installedMedia = media;
    r.remainingPrints = remaining;
    r.state = ZovEnums::IDLE;
    r.mediaClass = ZovEnums::LX;
    r.firmware = QStringLiteral("VT_TEST 09.00");
    r.hDpi = 300;
    r.vDpi = 300;
    r.freeBuffers = 2;
    return r;
}

// The printers the station's manager finds are the reports the test sets.
// Start() puts that manager into the (initialised) application and starts
// its base services with printing paused, so jobs stay in the queue.
class ScriptedPrinters
{
public:
    bool Start(LMApplication *app)
    {
        m_app = app;
        auto *manager = new ZovManager(app);
        manager->SetQueryFunction([this] {
            QMutexLocker locker(&m_mutex);
            return m_records;
        });
        manager->SetRefreshInterval(30);
        app->SetZovManager(manager);
        if (!app->StartBaseServices())
            return false;
        manager->SetRefreshInterval(30);
        app->PausePrinting();
        app->GetImageCropper()->SetTickInterval(60 * 60 * 1000);
        return true;
    }

    // Sets the reports and waits until the manager has taken them.
    bool Set(const QList<ZovPrinterRecord> &records)
    {
        {
            QMutexLocker locker(&m_mutex);
            m_records = records;
        }
        QSignalSpy spy(m_app->GetZovManager(), &IZovManager::printersQueried);
        return spy.wait(ZOV_TEST_HANG_MS) && spy.wait(ZOV_TEST_HANG_MS);
    }

private:
    LMApplication *m_app = nullptr;
    QMutex m_mutex;
    QList<ZovPrinterRecord> m_records;
};

// A landscape picture in four coloured quadrants.
inline QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 30, 30));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(30, 200, 40));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(30, 40, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(240, 220, 30));
    return image;
}

inline QString writePicture(const QString &folder, const QString &name, const QImage &image)
{
    const QString path = QDir(folder).filePath(name);
    return image.save(path) ? path : QString();
}

inline bool waitLoaded(const QList<PhotoItem *> &items, int timeoutMs = ZOV_TEST_HANG_MS)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        bool all = true;
        for (const PhotoItem *item : items)
            all = all && item->IsLoaded();
        if (all)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// The print-size button of the tab for that size, or null.
inline QRadioButton *sizeButton(PrintsSettingTab *tab, ZovEnums::ZovMediaSize size)
{
    for (QRadioButton *button : tab->findChildren<QRadioButton *>()) {
        if (button->property("zovMediaSize").toInt() == int(size))
            return button;
    }
    return nullptr;
}

inline bool waitRunEnd(PrintsSettingTab *tab, int timeoutMs = ZOV_TEST_HANG_MS)
{
    QDeadlineTimer deadline(timeoutMs);
    while (tab->IsProcessing() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !tab->IsProcessing();
}

// Keeps every worker of the global pool busy until released, so tasks
// started meanwhile (thumbnails) wait.
class PoolBlocker
{
public:
    PoolBlocker()
    {
        m_count = QThreadPool::globalInstance()->maxThreadCount();
        auto started = std::make_shared<QSemaphore>();
        auto gate = m_gate;
        for (int i = 0; i < m_count; ++i)
            QThreadPool::globalInstance()->start([started, gate] {
                started->release();
                gate->acquire();
            });
        started->acquire(m_count);
    }
    ~PoolBlocker() { release(); }
    void release()
    {
        if (m_count > 0)
            m_gate->release(m_count);
        m_count = 0;
    }

private:
    int m_count = 0;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};

// Debug lines go to the test's output only when ZOV_TEST_VERBOSE is set.
inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void quietDebugLines()
{
    if (qEnvironmentVariableIsSet("ZOV_TEST_VERBOSE"))
        return;
    previousHandler() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                                  const QString &message) {
        if (type != QtDebugMsg && previousHandler())
            previousHandler()(type, context, message);
    });
}

} // namespace prints_test
