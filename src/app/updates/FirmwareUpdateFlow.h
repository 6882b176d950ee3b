#pragma once

#include "FirmwarePackage.h"
#include "FirmwareUpdateCache.h"
#include "UpdateFetcher.h"
#include "VerifiedUnpack.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>

class LMApplication;
class QTemporaryDir;
class ZovPrinter;

// The firmware update of one printer, from the check on the update server
// to the flashing and the resumed printing. It belongs to the application,
// not to the window that started it: whatever happens to that window, a
// flashing that started ends with the date recorded (on success), the
// unpack folder removed and printing resumed.
//
// One flow at a time: fetch "<model folder>/latestInfo.txt"; when the
// printer's firmware is older, fetch the archive and its signature; check
// the signature and what it vouches for (the printer's model folder, the
// announced version, newer than the printer's firmware) and unpack into a
// private folder (on a worker); resolve the
// files "data.xml" names; ask the operator; when the printer is idle, pause
// the printer refresh and the print queue and flash on a worker.
class FirmwareUpdateFlow : public QObject
{
    Q_OBJECT

public:
    enum Stage { Idle, CheckingInfo, Downloading, Verifying, Asking, Flashing };
    Q_ENUM(Stage)

    // A child of the application (which must outlive every flashing).
    explicit FirmwareUpdateFlow(LMApplication *app);
    ~FirmwareUpdateFlow() override;

    // The application's flow, made on first use; null without an application.
    static FirmwareUpdateFlow *ForApplication(LMApplication *app);

    // The printer's folder below the firmware folder of the update server;
    // empty for a model without firmware updates.
    static QString RemoteFolderName(const ZovPrinter *printer);

    // Starts the update of the printer with that serial number. Refused
    // (false) while another update runs: the operator is told so.
    bool Start(const QString &serialNumber);

    bool IsBusy() const { return m_stage != Idle; }
    Stage CurrentStage() const { return m_stage; }
    QString CurrentSerial() const { return m_serial; }

    // The recorded dates of the last updates (read from the cache file).
    FirmwareUpdateCache::Table LastUpdates() const;
    QString CachePath() const { return m_cachePath; }
    void SetCachePath(const QString &path) { m_cachePath = path; }

    UpdateFetcher *Fetcher() { return &m_fetcher; }

signals:
    void stageChanged(QString serialNumber, FirmwareUpdateFlow::Stage stage);
    // bytesTotal below 1: the server announced no length.
    void downloadProgress(QString serialNumber, qint64 bytesReceived, qint64 bytesTotal);
    // The flow has ended; flashed: the firmware was flashed successfully.
    void finished(QString serialNumber, bool flashed);

private slots:
    void onInfoFetched(QString text);
    void onPackageFetched(QString archivePath, QString signaturePath);
    void onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem);
    void onUnpacked();
    void onFlashed();

private:
    ZovPrinter *currentPrinter() const;
    void setStage(Stage stage);
    // Removes the work folder and returns to idle.
    void end(bool flashed);

    LMApplication *m_app = nullptr;
    UpdateFetcher m_fetcher;
    Stage m_stage = Idle;
    QString m_serial;
    QString m_remoteFolder;
    QString m_announcedVersion;
    QString m_cachePath;
    std::unique_ptr<QTemporaryDir> m_work;
    FirmwarePackage m_package;
    QFutureWatcher<VerifiedUnpack> m_unpackWatcher;
    QFutureWatcher<bool> m_flashWatcher;
};
