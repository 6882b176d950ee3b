#include "NotificationManager.h"

#include "EmailAddress.h"
#include "FileSystemHelper.h"
#include "IZovManager.h"
#include "LatestFileWriter.h"
#include "LMRepository.h"
#include "MimeHtml.h"
#include "MimeMessage.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovEnums.h"
#include "ZovPrinter.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QStringConverter>
#include <QTextStream>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

const QString NotificationManager::s_alertsCacheFileName = QStringLiteral("txt/sentAlertsCache.txt");
// Qt 5.4 / 5.5 stream format: the cache files of every release stay readable.
const int NotificationManager::s_alertsCacheStreamVersion = QDataStream::Qt_5_4;

namespace {

const QString kAlertPaperWarningTemplate = QStringLiteral(":/emails/alertPaperWarning.html");
const QString kAlertPaperErrorTemplate = QStringLiteral(":/emails/alertPaperError.html");
const QString kPrinterInfoTemplate = QStringLiteral(":/emails/printerInfo.html");
const QString kTestMailTemplate = QStringLiteral(":/emails/testMail.html");

int clampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

QString alertsText(const QList<int> &alerts)
{
    QStringList codes;
    for (int code : alerts)
        codes << QString::number(code);
    return QStringLiteral("(") + codes.join(QStringLiteral(", ")) + QStringLiteral(")");
}

QString connectionName(SmtpClient::ConnectionType type)
{
    switch (type) {
    case SmtpClient::SslConnection:
        return QStringLiteral("SSL");
    case SmtpClient::TlsConnection:
        return QStringLiteral("STARTTLS");
    case SmtpClient::TcpConnection:
        break;
    }
    return QStringLiteral("plain TCP");
}

} // namespace

NotificationManager::NotificationManager(LMRepository *repository, IZovManager *manager, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_manager(manager)
    , m_dailyTimer(new QTimer(this))
    , m_retryTimer(new QTimer(this))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    Q_INIT_RESOURCE(email);

    m_dailyTimer->setSingleShot(true);
    m_dailyTimer->setTimerType(Qt::PreciseTimer);
    connect(m_dailyTimer, &QTimer::timeout, this, &NotificationManager::dailyTimerTimeout);

    m_retryTimer->setSingleShot(true);
    m_retryTimer->setTimerType(Qt::PreciseTimer);
    connect(m_retryTimer, &QTimer::timeout, this, &NotificationManager::doSendScheduledMail);

    connect(&m_alertsWatcher, &QFutureWatcher<AlertsOutcome>::finished, this,
            &NotificationManager::onAlertsDelivered);
    connect(&m_scheduledWatcher, &QFutureWatcher<bool>::finished, this,
            &NotificationManager::onScheduledMailDelivered);
    if (manager)
        connect(manager, &IZovManager::printersQueried, this, &NotificationManager::onPrintersQueried);
    else
        qWarning() << "NotificationManager::NotificationManager no printer manager: alerts are not mailed";
}

NotificationManager::~NotificationManager()
{
    StopSending();
}

void NotificationManager::StopSending()
{
    m_stopping->store(true);
}

void NotificationManager::Initialize()
{
    qDebug() << "NotificationManager::Initialize";
    readAlertsCache();
    m_settings = m_repository ? m_repository->GetSettings() : nullptr;
    if (!m_settings)
        qWarning() << "NotificationManager::Initialize no settings: no mail is sent";
    onSettingsChanged();
}

void NotificationManager::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

void NotificationManager::SetRetryMinuteLength(int milliseconds)
{
    m_retryMinuteLength = qMax(0, milliseconds);
}

void NotificationManager::SetSmtpStepTimeout(int milliseconds)
{
    m_smtpStepTimeout = qBound(1, milliseconds, int(SmtpClient::MaxStepTimeoutMs));
}

void NotificationManager::SetExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_extraCaCertificates = certificates;
}

// ---------------------------------------------------------------------------
// Sent-alerts cache

QString NotificationManager::alertsCacheFilePath() const
{
    return FileSystemHelper::PathCombine(Repository::GetDataDirectory(), s_alertsCacheFileName);
}

bool NotificationManager::readAlertsCache()
{
    const QString path = alertsCacheFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "NotificationManager::readAlertsCache Could not read the file:" << path
                 << "Error string:" << file.errorString();
        return false;
    }

    m_sentAlerts.clear();
    QDataStream in(&file);
    in.setVersion(s_alertsCacheStreamVersion);

    // Read entry by entry so a damaged file never makes us reserve what its
    // counts claim; the reading stops at the first error.
    QHash<QString, QList<int>> alerts;
    quint32 entries = 0;
    in >> entries;
    for (quint32 i = 0; i < entries && in.status() == QDataStream::Ok; ++i) {
        QString serial;
        quint32 count = 0;
        in >> serial >> count;
        QList<int> codes;
        for (quint32 j = 0; j < count && in.status() == QDataStream::Ok; ++j) {
            qint32 code = 0;
            in >> code;
            codes.append(code);
        }
        if (in.status() == QDataStream::Ok)
            alerts.insert(serial, codes);
    }
    if (in.status() != QDataStream::Ok) {
        qDebug() << "NotificationManager::readAlertsCache Could not read the file:" << path
                 << "Error string:" << "damaged or truncated content";
        return false;
    }

    m_sentAlerts = alerts;
    for (auto it = m_sentAlerts.cbegin(); it != m_sentAlerts.cend(); ++it)
        qDebug().noquote() << "NotificationManager::readAlertsCache sn: " + it.key() + ", alerts: "
                                  + alertsText(it.value());
    return true;
}

bool NotificationManager::writeAlertsCache()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(s_alertsCacheStreamVersion);
    QStringList serials = m_sentAlerts.keys();
    serials.sort();
    out << quint32(serials.size());
    for (const QString &serial : std::as_const(serials)) {
        const QList<int> codes = m_sentAlerts.value(serial);
        out << serial << quint32(codes.size());
        for (int code : codes)
            out << qint32(code);
    }
    if (out.status() != QDataStream::Ok)
        return false;

    // Written beside the old file and swapped in when complete (a stop
    // midway leaves the old file and a temporary the next start removes),
    // on the writer's thread: the window never waits for the disk.
    if (!m_cacheWriter) {
        const QString path = alertsCacheFilePath();
        m_cacheWriter = std::make_unique<LatestFileWriter>(path, [path](bool ok, const QString &error) {
            if (!ok)
                qDebug() << "NotificationManager::writeAlertsCache Could not write to file:" << path
                         << "Error string:" << error;
        });
    }
    m_cacheWriter->Write(bytes);
    return true;
}

bool NotificationManager::FlushAlertsCache(int timeoutMs)
{
    return !m_cacheWriter || m_cacheWriter->Flush(timeoutMs);
}

// ---------------------------------------------------------------------------
// Alerts

void NotificationManager::onPrintersQueried()
{
    if (!m_settings)
        return;

    if (!m_settings->IsAlertSendEnabled()) {
        m_sentAlerts.clear();
        writeAlertsCache();
        return;
    }

    qDebug() << "NotificationManager::onPrintersQueried";
    const bool stopping = m_stopping->load();
    QList<OutgoingAlert> batch;
    for (ZovPrinter *printer : printers()) {
        const QString serial = printer->SerialNumber();
        const QList<int> current = printer->GetCurrentAlerts();
        qDebug().noquote() << "NotificationManager::onPrintersQueried serial: " + serial + ", alerts: "
                                  + alertsText(current);
        const QList<int> sent = m_sentAlerts.value(serial);

        // A cleared condition is forgotten, so it is mailed again when it
        // comes back. A new one is mailed now, or, while a batch is under
        // way, after a later query (it is recorded once it was handed over).
        QList<int> kept;
        for (int code : current) {
            if (sent.contains(code)) {
                kept.append(code);
                continue;
            }
            if (m_alertsSending || stopping)
                continue;
            OutgoingAlert alert;
            alert.serial = serial;
            alert.code = code;
            alert.message = composeAlert(printer, static_cast<ZovPrinterAlertType>(code));
            batch.append(alert);
        }
        m_sentAlerts.insert(serial, kept);
    }
    writeAlertsCache();
    if (batch.isEmpty())
        return;

    m_alertsSending = true;
    const SmtpAccount account = smtpAccount();
    m_alertsWatcher.setFuture(QtConcurrent::run([account, batch] {
        AlertsOutcome outcome;
        for (const OutgoingAlert &alert : batch) {
            qDebug().noquote() << "NotificationManager::sendAlertEMail serial: " + alert.serial + ", alertType: "
                                      + QString::number(alert.code);
            if (!deliverWith(account, MailKind::Alert, alert.message)) {
                // The other new alerts wait until the settings turn the
                // service back on.
                outcome.failed = true;
                break;
            }
            outcome.sent.append({alert.serial, alert.code});
        }
        return outcome;
    }));
}

void NotificationManager::onAlertsDelivered()
{
    const AlertsOutcome outcome = m_alertsWatcher.result();
    m_alertsSending = false;
    for (const auto &alert : outcome.sent) {
        QList<int> &codes = m_sentAlerts[alert.first];
        if (!codes.contains(alert.second))
            codes.append(alert.second);
    }
    if (outcome.failed && !m_stopping->load() && m_settings && m_settings->IsAlertSendEnabled()) {
        m_settings->SetAlertSendEnabled(false);
        saveSettings();
        qWarning().noquote() << "EVTREG_" << tr("Failed to send Email alert. Email alert service turned off");
    }
    writeAlertsCache();
    emit alertsFinished();
}

MimeMessage NotificationManager::composeAlert(ZovPrinter *printer, ZovPrinterAlertType alertType)
{
    const QString serial = printer->SerialNumber();
    QString subject;
    QString templatePath;
    if (alertType == AlertPaperWarning) {
        subject = tr("ZOV Lumo - Printer Alert %1 - Paper Warning").arg(serial);
        templatePath = kAlertPaperWarningTemplate;
    } else {
        subject = tr("ZOV Lumo - Printer Alert %1 - Paper Error").arg(serial);
        templatePath = kAlertPaperErrorTemplate;
    }
    QString html = getHtmlTemplateFromResource(templatePath);
    fillPrinterInfoTemplateWithPrinterData(html, printer);
    return composeMessage(m_settings->AlertSendSmtpSender(), m_settings->AlertSendSmtpRecipients(), subject, html);
}

// ---------------------------------------------------------------------------
// Test mail

bool NotificationManager::SendTestEmail()
{
    qDebug() << "NotificationManager::SendTestEmail";
    if (!m_settings) {
        qDebug() << "NotificationManager::SendTestEmail. Failed to send mail!";
        return false;
    }
    return deliverWith(testMailAccount(), MailKind::Test, composeTestMessage());
}

QFuture<NotificationManager::TestMailResult> NotificationManager::SendTestEmailAsync()
{
    qDebug() << "NotificationManager::SendTestEmailAsync";
    if (!m_settings) {
        qDebug() << "NotificationManager::SendTestEmail. Failed to send mail!";
        return QtFuture::makeReadyFuture(TestMailResult{false, QStringLiteral("no settings")});
    }
    const MimeMessage message = composeTestMessage();
    const SmtpAccount account = testMailAccount();
    return QtConcurrent::run([account, message] {
        TestMailResult result;
        result.sent = deliverWith(account, MailKind::Test, message, &result.failure);
        return result;
    });
}

MimeMessage NotificationManager::composeTestMessage()
{
    const QString subject = tr("ZOV Lumo - Test Mail");
    const QList<ZovPrinter *> list = printers();
    QString html;
    if (!list.isEmpty()) {
        html = getHtmlTemplateFromResource(kTestMailTemplate);
        fillPrinterInfoTemplateWithPrinterData(html, list.first());
    } else {
        html = QStringLiteral("<h1>%1</h1>").arg(subject.toHtmlEscaped());
    }
    return composeMessage(m_settings->AlertSendSmtpSender(), m_settings->AlertSendSmtpRecipients(), subject, html);
}

// ---------------------------------------------------------------------------
// Daily mail

void NotificationManager::onSettingsChanged()
{
    qDebug() << "NotificationManager::onSettingsChanged";
    // A daily mail put off while a printer was busy is dropped once the
    // operator has switched the daily mail off.
    if (!m_settings || !m_settings->IsScheduleSendEnabled())
        m_retryTimer->stop();
    setDailySendTimer();
}

void NotificationManager::setDailySendTimer()
{
    if (m_settings && m_settings->IsScheduleSendEnabled()) {
        const QDateTime now = m_clock();
        m_armedSendTime = nextScheduledSend(now);
        const int ms = clampToInt(now.msecsTo(m_armedSendTime));
        qDebug().noquote() << "NotificationManager::setDailySendTimer next send:"
                           << m_armedSendTime.toString(Qt::ISODateWithMs) << "in ms:" << ms;
        m_dailyTimer->start(ms);
    } else {
        m_dailyTimer->stop();
        m_armedSendTime = QDateTime();
    }
}

QDateTime NotificationManager::nextScheduledSend(const QDateTime &now) const
{
    QTime time = m_settings ? m_settings->ScheduledSendTime() : QTime(0, 0);
    if (!time.isValid())
        time = QTime(0, 0);
    QDateTime target(now.date(), time);
    if (target < now)
        target = QDateTime(now.date().addDays(1), time);
    // The send that has just been handled is not due again (a timer may
    // fire a little before the clock reaches the send time).
    if (m_handledSendTime.isValid() && target == m_handledSendTime)
        target = QDateTime(target.date().addDays(1), time);
    return target;
}

int NotificationManager::getMSToNextScheduledSend() const
{
    const QDateTime now = m_clock();
    return clampToInt(now.msecsTo(nextScheduledSend(now)));
}

void NotificationManager::dailyTimerTimeout()
{
    qDebug() << "NotificationManager::dailyTimerTimeout";
    m_dailyTimer->stop();
    // The send now due is handled; the timer may have woken a little before
    // the clock reached it, and the next send must not be this one again.
    if (m_armedSendTime.isValid() && m_clock().msecsTo(m_armedSendTime) <= s_earlyWakeTolerance)
        m_handledSendTime = m_armedSendTime;

    int notIdle = 0;
    for (ZovPrinter *printer : printers()) {
        if (printer->State() != ZovEnums::IDLE)
            ++notIdle;
    }
    if (notIdle == 0) {
        doSendScheduledMail();
        return;
    }

    const int retryMinutes = m_settings ? m_settings->ScheduledSendRetryTime() : 0;
    qDebug().noquote() << "NotificationManager::dailyTimerTimeout Printer not idling found - Delaying schedule send min "
                              + QString::number(retryMinutes);
    m_retryTimer->start(clampToInt(qint64(retryMinutes) * m_retryMinuteLength));
}

void NotificationManager::doSendScheduledMail()
{
    m_retryTimer->stop();
    if (m_scheduledSending || m_stopping->load())
        return; // the one under way reports and re-arms the timer
    MimeMessage message;
    if (!composeScheduledMail(&message)) {
        m_scheduledWatcher.setFuture(QtFuture::makeReadyFuture(false));
    } else {
        const SmtpAccount account = smtpAccount();
        m_scheduledWatcher.setFuture(
            QtConcurrent::run([account, message] { return deliverWith(account, MailKind::Scheduled, message); }));
    }
    m_scheduledSending = true;
}

void NotificationManager::onScheduledMailDelivered()
{
    m_scheduledSending = false;
    const bool sent = m_scheduledWatcher.result();
    if (!sent && !m_stopping->load() && m_settings) {
        m_settings->SetScheduledSendEnabled(false);
        saveSettings();
        qWarning().noquote() << "EVTREG_" << tr("Failed to send Schedule email. Schedule email service turned off");
    }
    setDailySendTimer();
    emit scheduledMailFinished(sent);
}

bool NotificationManager::composeScheduledMail(MimeMessage *message)
{
    qDebug() << "NotificationManager::sendScheduledEMail";
    if (!m_settings) {
        qDebug() << "NotificationManager::sendScheduledEMail Failed to send mail!";
        return false;
    }

    const QString subject = tr("ZOV Lumo - Scheduled Infos");
    QString html = QStringLiteral("<h1>%1</h1>").arg(subject.toHtmlEscaped());
    for (ZovPrinter *printer : printers()) {
        QString block = getHtmlTemplateFromResource(kPrinterInfoTemplate);
        fillPrinterInfoTemplateWithPrinterData(block, printer);
        html += block;
    }

    *message = composeMessage(m_settings->ScheduledSendSmtpSender(), m_settings->ScheduledSendSmtpRecipients(),
                              subject, html);
    return true;
}

// ---------------------------------------------------------------------------
// Templates

QString NotificationManager::getHtmlTemplateFromResource(const QString &path)
{
    // The resources carry one variant per locale; the default locale picks it.
    const QLocale locale(m_settings ? m_settings->Language() : QString());
    QLocale::setDefault(locale);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "NotificationManager::getHtmlTemplateFromResource no template" << path << "for"
                 << locale.name();
        return QString();
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

void NotificationManager::fillPrinterInfoTemplateWithPrinterData(QString &html, ZovPrinter *printer)
{
    if (!printer)
        return;
    // Printer texts are written as text, never as mark-up.
    html.replace(QStringLiteral("[PrinterName]"), printer->GetReadableDeviceName().toHtmlEscaped());
    html.replace(QStringLiteral("[SerialNumber]"), printer->SerialNumber().toHtmlEscaped());
    html.replace(QStringLiteral("[Status]"), ZovEnums::ZovPrinterStateToString(printer->State()).toHtmlEscaped());
    html.replace(QStringLiteral("[SheetsRemaining]"), QString::number(printer->RemainingPrints()));
    html.replace(QStringLiteral("[MediaType]"), printer->GetReadableInstalledMediaSize().toHtmlEscaped());
}

// ---------------------------------------------------------------------------
// Sending

MimeMessage NotificationManager::composeMessage(const QString &sender, const QStringList &recipients,
                                                const QString &subject, const QString &html) const
{
    MimeMessage message;
    message.setSender(EmailAddress(sender, sender));
    for (const QString &recipient : recipients)
        message.addRecipient(EmailAddress(recipient));
    message.setSubject(subject);
    message.setHtmlPart(MimeHtml(html));
    return message;
}

NotificationManager::SmtpAccount NotificationManager::smtpAccount() const
{
    SmtpAccount account;
    if (m_settings) {
        account.host = m_settings->SmtpHost();
        account.port = m_settings->SmtpPort();
        account.user = m_settings->SmtpUser();
        account.password = m_settings->SmtpPassword();
    }
    account.stepTimeout = m_smtpStepTimeout;
    account.cancel = m_stopping;
    account.extraCaCertificates = m_extraCaCertificates;
    return account;
}

NotificationManager::SmtpAccount NotificationManager::testMailAccount() const
{
    SmtpAccount account = smtpAccount();
    account.stepTimeout = qMin(account.stepTimeout, s_testMailStepTimeout);
    return account;
}

bool NotificationManager::deliver(MailKind kind, const MimeMessage &message)
{
    return deliverWith(smtpAccount(), kind, message);
}

bool NotificationManager::deliverWith(const SmtpAccount &account, MailKind kind, const MimeMessage &message,
                                      QString *failure)
{
    QString prefix;
    QString sendFailure;
    switch (kind) {
    case MailKind::Alert:
        prefix = QStringLiteral("NotificationManager::sendAlertEMail");
        sendFailure = QStringLiteral("NotificationManager::sendAlertEMail Failed to send mail!");
        break;
    case MailKind::Test:
        prefix = QStringLiteral("NotificationManager::SendTestEmail");
        sendFailure = QStringLiteral("NotificationManager::SendTestEmail. Failed to send mail!");
        break;
    case MailKind::Scheduled:
        prefix = QStringLiteral("NotificationManager::sendScheduledEMail");
        sendFailure = QStringLiteral("NotificationManager::sendScheduledEMail Failed to send mail!");
        break;
    }
    auto log = [&prefix](const char *text) { qDebug().noquote() << prefix << text; };

    SmtpClient client(account.host, account.port, SmtpClient::SslConnection);
    // The step, the connection and the server's answer of a failure.
    const auto failed = [&client, failure] {
        if (failure)
            *failure = QStringLiteral("%1 (%2): %3")
                           .arg(client.lastStep(), connectionName(client.connectionType()), client.lastError());
        return false;
    };
    client.setUser(account.user);
    client.setPassword(account.password);
    client.setStepTimeout(account.stepTimeout);
    client.setExtraCaCertificates(account.extraCaCertificates);
    client.setCancelFlag(account.cancel);

    // A station that is quitting tries no further connection, nor does a
    // silent server get another one.
    const auto giveUp = [&account, &client] {
        return (account.cancel && account.cancel->load()) || client.lastFailureTimedOut();
    };
    if (!client.connectToHost()) {
        log("Failed to connect to host (SSL)!");
        if (giveUp())
            return failed();
        log("Trying TLS connection");
        client.setConnectionType(SmtpClient::TlsConnection);
        if (!client.connectToHost()) {
            log("Failed to connect to host (TLS)!");
            if (giveUp())
                return failed();
            log("Trying TCP connection");
            client.setConnectionType(SmtpClient::TcpConnection);
            if (!client.connectToHost()) {
                log("Failed to connect to host (TCP)!");
                return failed();
            }
        }
    }

    // Credentials only ever cross an encrypted connection; over plain TCP
    // the mail is handed over without logging in.
    if (client.isEncrypted()) {
        client.setAuthMethod(SmtpClient::AuthPlain);
        if (!client.login()) {
            log("Failed to login (AuthPlain)!");
            log("Trying AuthLogin");
            client.setAuthMethod(SmtpClient::AuthLogin);
            if (!client.login()) {
                log("Failed to login (AuthLogin)!");
                return failed();
            }
        }
    }

    if (!client.sendMail(message)) {
        qDebug().noquote() << sendFailure;
        return failed();
    }
    client.quit();
    return true;
}

// ---------------------------------------------------------------------------

QList<ZovPrinter *> NotificationManager::printers() const
{
    return m_manager ? m_manager->GetPrinters() : QList<ZovPrinter *>();
}

bool NotificationManager::saveSettings()
{
    if (!m_repository || !m_repository->SaveSettings(m_settings)) {
        qWarning() << "NotificationManager::saveSettings the settings could not be saved";
        return false;
    }
    return true;
}
