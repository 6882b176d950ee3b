#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// Fetches one file at a time from a URL into a folder. The outcome comes
// only through the signals: progress while the body arrives, then either
// downloadCompleted with the saved file's path or downloadFailed with a
// reason. The file is named after the last path segment of the URL; an
// existing file is never overwritten (".0", ".1", ... is appended).
// A download that receives nothing for the stall time-out fails, and a
// request made while another runs is refused with downloadFailed.
class DownloadManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultStallTimeoutMs = 60000;

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    void DoDownload(const QUrl& url, const QString& folder);

    bool IsBusy() const { return m_busy; }

    int StallTimeout() const { return m_stallTimeoutMs; }
    void SetStallTimeout(int ms);

    // The name a download of the URL is saved under: the last segment of
    // the URL's path, percent-decoded; "download" when that is empty.
    // Empty when the decoded segment is no plain file name (it holds "/",
    // "\\", "..", or a control character).
    static QString FileNameForUrl(const QUrl& url);

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadCompleted(QString filePath);
    void downloadFailed(QString errorString);

private slots:
    void downloadFinished(QNetworkReply* reply);
    void sslErrors(const QList<QSslError>& sslErrors);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onStallTimeout();

private:
    void refuse(const QString& reason);
    void finishFailed(QNetworkReply* reply, const QString& error);
    bool saveBody(QNetworkReply* reply, const QString& fileName, QString& savedName, QString& error);

    QNetworkAccessManager m_manager;
    QString m_folder;
    bool m_busy = false;
    QNetworkReply* m_reply = nullptr;
    QTimer m_stallTimer;
    int m_stallTimeoutMs = DefaultStallTimeoutMs;
    bool m_stalled = false;
};
