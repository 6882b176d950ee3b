#pragma once

#include "DownloadManager.h"

#include <QObject>
#include <QString>
#include <QUrl>

// The downloads of one update, one step at a time with one download
// manager: first the info file of an update folder, then the archive it
// names and the archive's signature "<archive name>.sig" beside it.
// Every result is reported once, by exactly one signal. Each download is
// bounded: the info file and the signature to a few KiB, the archive to
// UpdateSettings::MaximumArchiveSize, and each in time by the download
// manager's time limits (a trickling server is cut off with the reason).
class UpdateFetcher : public QObject
{
    Q_OBJECT

public:
    enum Step { InfoStep, ArchiveStep, SignatureStep };
    Q_ENUM(Step)

    explicit UpdateFetcher(QObject *parent = nullptr);
    ~UpdateFetcher() override;

    bool IsBusy() const;

    // The info file "<folderUrl>/latestInfo.txt", read and removed: infoFetched.
    void FetchInfo(const QString &folderUrl, const QString &targetFolder);
    // "<folderUrl>/<archiveName>" and its signature: packageFetched.
    void FetchPackage(const QString &folderUrl, const QString &archiveName, const QString &targetFolder);

    // The manager's stall time-out (tests shorten it).
    void SetStallTimeout(int ms);
    // All of the manager's time limits (tests shorten them).
    void SetTimeLimits(const DownloadManager::TimeLimits &limits);
    // The downloads' manager, to tell why the last one failed.
    const DownloadManager &Downloads() const { return *m_manager; }

    static QUrl MakeUrl(const QString &text);
    static const QString s_infoFileName;
    static const QString s_signatureSuffix;
    // The largest info file taken.
    static constexpr qint64 s_maximumInfoSize = 4 * 1024;

signals:
    void infoFetched(QString text);
    // bytesTotal below 1: the server announced no length.
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void packageFetched(QString archivePath, QString signaturePath);
    // connectionProblem: the server could not be reached or broke off;
    // otherwise the download was refused or cut off for the reason given
    // (too large, stalled, not writable).
    void failed(UpdateFetcher::Step step, QString errorString, bool connectionProblem);

private slots:
    void onInfoCompleted(QString filePath);
    void onArchiveCompleted(QString filePath);
    void onSignatureCompleted(QString filePath);
    void onFailed(QString errorString);

private:
    void disconnectManager();

    DownloadManager *m_manager = nullptr;
    Step m_step = InfoStep;
    bool m_busy = false;
    QString m_folderUrl;
    QString m_archiveName;
    QString m_targetFolder;
    QString m_archivePath;
};
