#pragma once

#include "UpdateFetcher.h"
#include "VerifiedUnpack.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QCoreApplication;
class QTemporaryDir;

// The station's own update: fetch "latestInfo.txt" of the software update
// folder; when it names a newer version than the running one, fetch the
// archive and its signature, check the signature and what it vouches for
// (the software folder, the announced version, newer than the running one)
// and unpack into a private folder (on a worker). The archive holds the Debian package "update.deb";
// once verified it is ready and the operator is asked whether to install it
// now. Installing hands the package to the desktop's package installer and,
// only when that worked, quits the station.
//
// The flow belongs to the application, so a package that is ready stays
// ready while the station runs, whether or not the options dialog is open.
class SoftwareUpdateFlow : public QObject
{
    Q_OBJECT

public:
    enum Stage { Idle, CheckingInfo, Downloading, Verifying, Ready };
    Q_ENUM(Stage)

    explicit SoftwareUpdateFlow(QObject *parent = nullptr);
    ~SoftwareUpdateFlow() override;

    // The application's flow, made on first use; null without an application.
    static SoftwareUpdateFlow *ForApplication(QCoreApplication *app);

    // Hands a package file to the system's installer; true when it was taken.
    using Installer = std::function<bool(const QUrl &package)>;
    // nullptr restores the desktop services.
    static void SetInstaller(Installer installer);
    // What ends the station after a hand-over; nullptr restores
    // QCoreApplication::quit.
    static void SetQuitHandler(std::function<void()> handler);

    // Starts the check; false (nothing started) while a step runs or a
    // package is ready.
    bool Check();
    // Hands the ready package over and quits; false (the station runs on,
    // the operator told why) when that failed.
    bool Install();

    Stage CurrentStage() const { return m_stage; }
    bool IsPackageReady() const { return m_stage == Ready; }
    QString PackagePath() const { return m_packagePath; }
    QString ReadyVersion() const { return m_readyVersion; }

    UpdateFetcher *Fetcher() { return &m_fetcher; }

    static const QString s_packageFileName;

signals:
    void stageChanged(SoftwareUpdateFlow::Stage stage);
    // bytesTotal below 1: the server announced no length.
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private slots:
    void onInfoFetched(QString text);
    void onPackageFetched(QString archivePath, QString signaturePath);
    void onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem);
    void onUnpacked();

private:
    void setStage(Stage stage);
    void dropPackage();

    UpdateFetcher m_fetcher;
    Stage m_stage = Idle;
    QString m_offeredVersion;
    QString m_readyVersion;
    QString m_packagePath;
    // Downloads (inside the process's temporary folder).
    std::unique_ptr<QTemporaryDir> m_downloads;
    // The unpacked package: private, outside the process's temporary folder
    // so the installer still finds it after the station has quit.
    std::unique_ptr<QTemporaryDir> m_unpacked;
    bool m_handedOver = false;
    QFutureWatcher<VerifiedUnpack> m_unpackWatcher;
};
