#pragma once

#include "MimeMessage.h"
#include "SmtpClient.h"

#include <QDateTime>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class IZovManager;
class LatestFileWriter;
class LMRepository;
class QTimer;
class SettingsModel;
class ZovPrinter;

// Codes of the paper alerts a printer reports (ZovPrinter::GetCurrentAlerts).
enum ZovPrinterAlertType {
    AlertPaperWarning = 1,
    AlertPaperError = 2,
};

// Mails the station's notifications through the operator's SMTP server:
// - a paper alert when a printer's paper runs low or out, once per alert and
//   printer until the condition clears; the alerts already mailed are kept
//   in "txt/sentAlertsCache.txt" beside the program so a restart does not
//   repeat them;
// - the daily status mail at the configured time of day (put off once by
//   the retry minutes when a printer is busy at that time);
// - a test mail on request.
// A failed alert or daily mail switches its service off in the settings and
// tells the operator through the event registry; the service stays off until
// the settings turn it back on.
//
// Each mail tries an implicit TLS connection first, then STARTTLS, then plain
// TCP. Logging in happens only on an encrypted connection (PLAIN, then LOGIN);
// over plain TCP the mail is handed over without credentials.
//
// The mails are composed on the GUI thread and handed to the server on a
// worker thread, so the station never waits for the network; each SMTP step
// is bounded by the step time-out. One batch of alerts and one daily mail
// are under way at a time: alerts that come up meanwhile are mailed after
// the next printer query.
class NotificationManager : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    // Connects the printer manager's printersQueried to onPrintersQueried;
    // the repository gives the settings (and saves them when a failure
    // switches a service off).
    NotificationManager(LMRepository *repository, IZovManager *manager, QObject *parent = nullptr);
    ~NotificationManager() override;

    // Reads the sent-alerts cache, takes the repository's settings and arms
    // the daily timer. Must run before the first printer query arrives.
    void Initialize();

    // Seams for tests and special set-ups.
    // Source of the local date and time (the system clock by default).
    void SetClock(Clock clock);
    // Length of one retry minute in milliseconds (60000 by default).
    void SetRetryMinuteLength(int milliseconds);
    // Longest wait of one SMTP step (connect, each command), at most 30 s.
    void SetSmtpStepTimeout(int milliseconds);
    int SmtpStepTimeout() const { return m_smtpStepTimeout; }
    // CA certificates trusted besides the system's roots.
    void SetExtraCaCertificates(const QList<QSslCertificate> &certificates);

    // State, for the user interface and tests.
    const QTimer *DailyTimer() const { return m_dailyTimer; }
    const QTimer *RetryTimer() const { return m_retryTimer; }
    QHash<QString, QList<int>> SentAlerts() const { return m_sentAlerts; }
    // For quitting: cuts short the mails under way (within a tenth of a
    // second once connected) and starts no other. What is cut short
    // switches no service off.
    void StopSending();
    // Waits until the cache's content handed over so far is written (at
    // most `timeoutMs`); for tests. The cache is written on a thread of its
    // own; at the manager's end what is pending is written.
    bool FlushAlertsCache(int timeoutMs);
    // Whether alerts or the daily mail are being handed to the server.
    bool IsSending() const { return m_alertsSending || m_scheduledSending; }
    // Milliseconds from now to the next daily send.
    int MSToNextScheduledSend() const { return getMSToNextScheduledSend(); }

    // The cache file, relative to the program's directory.
    static const QString s_alertsCacheFileName;
    // Version of the cache file's data stream (kept as the first release
    // wrote it).
    static const int s_alertsCacheStreamVersion;
    static const int s_defaultRetryMinuteLength = 60000;
    // How much before its send time the daily timer may wake and still
    // count as that send (wall clock and timer clock drift apart).
    static const int s_earlyWakeTolerance = 60000;

    // What became of a test mail: sent (the server accepted it), or why
    // not: the SMTP step, the connection and the server's answer or the
    // error ("greeting (SSL): no answer within 20000 ms").
    struct TestMailResult
    {
        bool sent = false;
        QString failure;
    };
    // The operator waits for the test mail: each of its steps waits at most
    // this long (or the shorter step time-out set).
    static const int s_testMailStepTimeout = 20000;

public slots:
    // Sends the test mail now and waits for the server (for tests and tools;
    // the window uses SendTestEmailAsync); true when the server accepted
    // it. A failure switches nothing off.
    bool SendTestEmail();
    // The same test mail, composed now from the stored settings and handed
    // to the server on a worker thread, so the caller never waits for the
    // network.
    QFuture<NotificationManager::TestMailResult> SendTestEmailAsync();
    // Re-arms (or stops) the daily timer after a saved settings change.
    void onSettingsChanged();
    // Hands the new alerts of every printer to a worker for mailing and
    // rewrites the cache (again once the worker has reported).
    void onPrintersQueried();
    // Sends the daily mail now (on a worker), or once after the retry delay
    // when a printer is not idle.
    void dailyTimerTimeout();

signals:
    // After every attempt at the daily mail (sent: the server accepted it).
    void scheduledMailFinished(bool sent);
    // After a batch of alerts was handed over, or failed (the sent alerts
    // and the cache are up to date).
    void alertsFinished();

private:
    enum class MailKind { Alert, Test, Scheduled };
    // What one delivery needs of the settings, copied so that a worker
    // thread can use it.
    struct SmtpAccount
    {
        QString host;
        int port = 0;
        QString user;
        QString password;
        int stepTimeout = SmtpClient::MaxStepTimeoutMs;
        QList<QSslCertificate> extraCaCertificates;
        std::shared_ptr<const std::atomic<bool>> cancel;
    };

    // One alert mail waiting for a worker.
    struct OutgoingAlert
    {
        QString serial;
        int code = 0;
        MimeMessage message;
    };
    // What a worker reports of a batch: the alerts handed over, in order,
    // and whether one failed (the rest were not tried).
    struct AlertsOutcome
    {
        QList<QPair<QString, int>> sent;
        bool failed = false;
    };

    bool readAlertsCache();
    bool writeAlertsCache();
    MimeMessage composeAlert(ZovPrinter *printer, ZovPrinterAlertType alertType);
    void onAlertsDelivered();
    bool composeScheduledMail(MimeMessage *message);
    void onScheduledMailDelivered();
    void setDailySendTimer();
    void doSendScheduledMail();
    int getMSToNextScheduledSend() const;
    QDateTime nextScheduledSend(const QDateTime &now) const;
    QString getHtmlTemplateFromResource(const QString &path);
    void fillPrinterInfoTemplateWithPrinterData(QString &html, ZovPrinter *printer);

    // Connects (SSL, then TLS, then TCP), logs in where the connection is
    // encrypted and hands the message over. The log lines carry the prefix
    // and the failure line of the kind of mail.
    // A connection type that ran out of time is not followed by the others:
    // the server, or the way to it, is silent and would be again. `failure`,
    // when given, receives the step and reason of a failure.
    bool deliver(MailKind kind, const MimeMessage &message);
    static bool deliverWith(const SmtpAccount &account, MailKind kind, const MimeMessage &message,
                            QString *failure = nullptr);
    SmtpAccount smtpAccount() const;
    SmtpAccount testMailAccount() const;
    MimeMessage composeTestMessage();
    MimeMessage composeMessage(const QString &sender, const QStringList &recipients, const QString &subject,
                               const QString &html) const;
    QList<ZovPrinter *> printers() const;
    bool saveSettings();
    QString alertsCacheFilePath() const;

    LMRepository *m_repository = nullptr;
    QPointer<IZovManager> m_manager;
    QTimer *m_dailyTimer = nullptr;
    SettingsModel *m_settings = nullptr;
    QHash<QString, QList<int>> m_sentAlerts;
    // Writes the cache off the window's thread, which never waits for a
    // durable write (made on the first write).
    std::unique_ptr<LatestFileWriter> m_cacheWriter;

    // The delayed daily send while a printer was busy.
    QTimer *m_retryTimer = nullptr;
    Clock m_clock;
    int m_retryMinuteLength = s_defaultRetryMinuteLength;
    int m_smtpStepTimeout = SmtpClient::MaxStepTimeoutMs;
    QList<QSslCertificate> m_extraCaCertificates;
    // The send time the daily timer was armed for, and the last one that
    // fired: a timer that wakes a little early must not send twice.
    QDateTime m_armedSendTime;
    QDateTime m_handledSendTime;

    // The deliveries under way on workers.
    QFutureWatcher<AlertsOutcome> m_alertsWatcher;
    QFutureWatcher<bool> m_scheduledWatcher;
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    bool m_alertsSending = false;
    bool m_scheduledSending = false;
};
