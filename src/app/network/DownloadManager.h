#pragma once

#include <QFile>
#include <QFutureWatcher>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

// Fetches one file at a time from a URL into a folder. The outcome comes
// only through the signals: progress while the body arrives, then either
// downloadCompleted with the saved file's path or downloadFailed with a
// reason. The file is named after the last path segment of the URL; an
// existing file is never overwritten (".0", ".1", ... is appended).
// The body streams into a hidden part file in the target folder, never
// whole in memory, and gets its name only when it is complete. A download
// larger than the maximum size is cancelled and fails, and so is one that
// takes too long (see TimeLimits): no server can keep a download, and the
// flow waiting for it, busy for ever. A request made while another runs is
// refused with downloadFailed. A complete body is flushed to the disk and
// given its name on a worker thread (a large file takes long to flush), or
// removed there when that fails; the outcome then comes back to the
// manager's thread, and the manager stays busy until it has.
class DownloadManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultStallTimeoutMs = 60000;
    // What is read from the network and written at a time.
    static constexpr qint64 s_chunkSize = 64 * 1024;

    // Why the last download failed.
    enum Failure { NoFailure, NetworkFailure, TooLarge, Stalled, Refused, WriteFailure, TooSlow, TooLong };
    Q_ENUM(Failure)

    // How long a download may take. Each bound cuts the download off with
    // its reason; 0 or below switches a bound off.
    struct TimeLimits
    {
        // Nothing received (no header, no byte) for this long: Stalled.
        int stallMs = DefaultStallTimeoutMs;
        // Counted in windows of this length from the request on: a window
        // that brings fewer than minimumBytesPerSecond on average, while
        // the download still runs, ends it (TooSlow). A server that sends
        // a byte now and then, each just within the stall time-out, is
        // cut off at the end of the first window.
        int rateWindowMs = 120000;
        qint64 minimumBytesPerSecond = 1024;
        // The whole download, from the request to the last byte: TooLong.
        int deadlineMs = 60 * 60 * 1000;
    };
    static TimeLimits DefaultTimeLimits() { return TimeLimits(); }

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    void DoDownload(const QUrl& url, const QString& folder);

    bool IsBusy() const { return m_busy; }

    int StallTimeout() const { return m_limits.stallMs; }
    void SetStallTimeout(int ms);

    // For the downloads started from now on (tests shorten them).
    TimeLimits GetTimeLimits() const { return m_limits; }
    void SetTimeLimits(const TimeLimits& limits);

    // The name a download of the URL is saved under: the last segment of
    // the URL's path, percent-decoded; "download" when that is empty.
    // Empty when the decoded segment is no plain file name (it holds "/",
    // "\\", "..", or a control character).
    static QString FileNameForUrl(const QUrl& url);

    // The largest body the next downloads may have, in bytes; 0 or below:
    // no bound. A server that announces or sends more is cut off.
    qint64 MaximumSize() const { return m_maximumSize; }
    void SetMaximumSize(qint64 bytes) { m_maximumSize = bytes; }

    Failure LastFailure() const { return m_lastFailure; }

    // For tests: run on the worker that flushes a complete body and gives
    // it its name, with the part file's path, before anything is done.
    static std::function<void(const QString& partPath)> s_namingSeam;
    // What the network layer said of the last download that failed there
    // (NoError otherwise), the server's HTTP status (0: none), whether the
    // server's certificate was refused, and the URL asked for.
    QNetworkReply::NetworkError LastNetworkError() const { return m_lastNetworkError; }
    int LastHttpStatus() const { return m_lastHttpStatus; }
    bool LastCertificateRefused() const { return m_lastCertificateRefused; }
    QUrl LastUrl() const { return m_lastUrl; }

signals:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadCompleted(QString filePath);
    void downloadFailed(QString errorString);

private slots:
    void downloadFinished(QNetworkReply* reply);
    void sslErrors(const QList<QSslError>& sslErrors);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onStallTimeout();
    void onRateWindowEnded();
    void onDeadline();
    void onMetaDataChanged();
    void onReadyRead();
    void onNamed();

private:
    void refuse(const QString& reason, Failure failure = Refused);
    void finishFailed(QNetworkReply* reply, const QString& error, Failure failure);
    // Cuts the running download off; it then fails with the reason.
    void cancel(Failure failure, const QString& reason);
    // Moves what has arrived into the part file; false (with why) when the
    // body grows over the maximum or cannot be written.
    bool drain(QNetworkReply* reply, Failure& failure, QString& reason);
    QString tooLargeReason() const;
    void dropPartFile();
    // What the worker did with a complete body.
    struct Naming
    {
        bool ok = false;
        QString savedName;
        QString error;
    };
    // Runs on the worker: flushes the part file, gives it the first free
    // name of fileName, fileName.0, ... in the folder and flushes the
    // folder; on any failure the part file (or the file under its new
    // name) is removed.
    static Naming givePartFileItsName(const QString& part, const QString& folder, const QString& fileName);

    QNetworkAccessManager m_manager;
    QString m_folder;
    bool m_busy = false;
    QNetworkReply* m_reply = nullptr;
    void restartStallTimer();
    void stopTimers();

    QTimer m_stallTimer;
    QTimer m_rateTimer;
    QTimer m_deadlineTimer;
    TimeLimits m_limits;
    // What had arrived when the current rate window began.
    qint64 m_receivedAtWindowStart = 0;
    qint64 m_maximumSize = 0;
    // The body so far, in a hidden file of the target folder.
    std::unique_ptr<QFile> m_partFile;
    qint64 m_received = 0;
    Failure m_cancelled = NoFailure;
    QString m_cancelReason;
    Failure m_lastFailure = NoFailure;
    QNetworkReply::NetworkError m_lastNetworkError = QNetworkReply::NoError;
    int m_lastHttpStatus = 0;
    bool m_lastCertificateRefused = false;
    QUrl m_lastUrl;
    // The complete body being flushed and named on the worker, and the URL
    // it came from.
    QFutureWatcher<Naming> m_naming;
    QUrl m_namingUrl;
};
