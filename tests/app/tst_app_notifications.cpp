// The notification manager against real aiosmtpd servers on 127.0.0.1:
// paper alerts, the daily mail and the test mail over implicit TLS, STARTTLS
// and plain TCP, the sent-alerts cache across restarts, and the failures
// that switch a service off.
#include "DurableFile.h"
#include "EventRegistry.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "MessageHandler.h"
#include "NotificationManager.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "TestCertificates.h"
#include "TestServerProcess.h"
#include "ZovEnums.h"
#include "ZovPrinterRecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <QtTest>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QString kUser = QStringLiteral("station@example.test");
const QString kPassword = QStringLiteral("s3cr3t-Pässwörd-42");
const QString kWrongPassword = QStringLiteral("not-the-Pässwörd-17");
const QString kAlertSender = QStringLiteral("station@example.test");
const QStringList kAlertRecipients = {QStringLiteral("operator@example.test"), QStringLiteral("second@example.test")};
const QString kDailySender = QStringLiteral("daily@example.test");
const QStringList kDailyRecipients = {QStringLiteral("boss@example.test")};
const QString kAlertEvent = QStringLiteral("Failed to send Email alert. Email alert service turned off");
const QString kDailyEvent = QStringLiteral("Failed to send Schedule email. Schedule email service turned off");

// Every message logged while the test runs. Events also go on to the
// program's own handler, which writes them into the event registry file.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&g_logMutex);
        g_log << text;
    }
    if (type == QtWarningMsg && text.startsWith(QLatin1String("EVTREG_")))
        myMessageHandler(type, context, text);
    else if (type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, text);
}

QStringList logLines()
{
    QMutexLocker locker(&g_logMutex);
    return g_log;
}

void clearLog()
{
    QMutexLocker locker(&g_logMutex);
    g_log.clear();
}

int countLines(const QString &part)
{
    int n = 0;
    for (const QString &line : logLines())
        n += line.contains(part) ? 1 : 0;
    return n;
}

QStringList events()
{
    QStringList result;
    for (const QString &line : logLines()) {
        if (line.startsWith(QLatin1String("EVTREG_ ")))
            result << line.mid(8);
    }
    return result;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

ZovPrinterRecord record(const QString &serial, int remaining, ZovEnums::ZovPrinterState state = ZovEnums::IDLE)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = ZovEnums::VT330_DEF;
    r.installedMedia = ZovEnums::CSP_6x8;
    r.state = state;
    r.remainingPrints = remaining;
    r.firmware = QStringLiteral("VT330 1.30");
    return r;
}

// A printer manager whose printer query results are handed in by the test;
// each delivery is merged as a real query result would be and ends with
// printersQueried().
class ScriptedZovManager : public IZovManager
{
public:
    void deliver(const QueryResult &result) { merge(result); }

protected:
    void initQueryPrinters() override {}
};

// The sent-alerts cache as bytes, written here by hand: a big-endian count,
// then per printer the serial (byte length, UTF-16 big-endian) and its codes
// (count, then each as a signed 32-bit number).
QByteArray cacheBytes(const QList<QPair<QString, QList<int>>> &entries)
{
    auto u32 = [](QByteArray &out, quint32 v) {
        out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    };
    QByteArray out;
    u32(out, quint32(entries.size()));
    for (const auto &entry : entries) {
        u32(out, quint32(entry.first.size() * 2));
        for (QChar c : entry.first)
            out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        u32(out, quint32(entry.second.size()));
        for (int code : entry.second)
            u32(out, quint32(code));
    }
    return out;
}

QString normalized(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QStringList toStrings(const QJsonArray &array)
{
    QStringList list;
    for (const QJsonValue &v : array)
        list << v.toString();
    return list;
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void alertsReachTheServerOnceEach_data();
    void alertsReachTheServerOnceEach();
    void clearedAlertIsMailedAgainWhenItReturns();
    void cacheFile();
    void theCacheIsWrittenOffTheWindowsThread();
    void aCutRewriteOfTheCacheIsRemovedAtTheNextStart();
    void dailyMailAtTheConfiguredTime_data();
    void dailyMailAtTheConfiguredTime();
    void dailyMailWaitsOnceForBusyPrinters();
    void timeToNextDailySend_data();
    void timeToNextDailySend();
    void testMail_data();
    void testMail();
    void templatesOfTheLanguage_data();
    void templatesOfTheLanguage();
    void failureSwitchesTheServiceOff_data();
    void failureSwitchesTheServiceOff();
    void switchedOffServiceComesBackWithTheSettings();
    void aSilentServerNeverHoldsTheStation();
    void quittingCutsAMailShort_data();
    void quittingCutsAMailShort();

private:
    struct Server {
        std::unique_ptr<TestServerProcess> process;
        QString maildir;
        int mailsSeen = 0;
        int authLinesSeen = 0;
    };

    Server &server(const QString &kind);
    QList<QJsonObject> newMails(Server &s);
    QStringList newAuthLines(Server &s);
    quint16 closedPort();

    SettingsModel *settings() const { return m_app->GetRepository()->GetSettings(); }
    void configure(quint16 port, const QString &password = kPassword);
    bool save() { return m_app->GetRepository()->SaveSettings(settings()); }
    // A fresh printer manager and notification manager, as at start-up.
    void startStation();
    // The notification manager alone is made again; it reads the cache.
    void restartNotifications();
    // A printer query, and the mails it sets off handed over (they go out
    // on a worker).
    void deliver(const QList<ZovPrinterRecord> &printers)
    {
        m_printers->deliver(printers);
        QTRY_VERIFY_WITH_TIMEOUT(!m_notifications->IsSending(), ZOV_TEST_HANG_MS);
        // The cache is written on a thread of its own.
        QVERIFY2(m_notifications->FlushAlertsCache(ZOV_TEST_HANG_MS), "the cache's write did not end");
    }
    // The daily timer fires, and the mail it sends is handed over.
    void fireDaily()
    {
        m_notifications->dailyTimerTimeout();
        QTRY_VERIFY_WITH_TIMEOUT(!m_notifications->IsSending(), ZOV_TEST_HANG_MS);
    }
    QString cachePath() const { return QDir(m_dir.path()).filePath(QStringLiteral("txt/sentAlertsCache.txt")); }
    QByteArray cacheContent() const;
    QString readableName(const QString &serial) const;
    QString readableMedia(const QString &serial) const;
    void checkPrinterBlock(const QString &html, const QString &serial, const QString &status, int remaining);

    LMApplication *m_app = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<TestCertificates> m_certs;
    QMap<QString, std::shared_ptr<Server>> m_servers;
    int m_serverCount = 0;
    ScriptedZovManager *m_printers = nullptr;
    NotificationManager *m_notifications = nullptr;
    QDateTime m_now;
};

void TestNotifications::initTestCase()
{
    m_app = LMApplication::getLMApplication();
    QVERIFY(m_app);
    QVERIFY(m_dir.isValid());
    Repository::Create(m_dir.path());
    Mapper::Initialize();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("txt")));
    QVERIFY(m_app->Initialize());

    QVERIFY2(QSslSocket::supportsSsl(), "the TLS backend of the toolkit is missing");
    const QString certDir = QDir(m_dir.path()).filePath(QStringLiteral("certs"));
    QVERIFY(QDir().mkpath(certDir));
    m_certs = std::make_unique<TestCertificates>(certDir);
    const QStringList localNames = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};
    QVERIFY2(m_certs->makeCa(QStringLiteral("trusted")), qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeCa(QStringLiteral("rogue")), qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeServer(QStringLiteral("good"), QStringLiteral("trusted"), QStringLiteral("127.0.0.1"),
                                 localNames),
             qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeServer(QStringLiteral("roguesigned"), QStringLiteral("rogue"),
                                 QStringLiteral("127.0.0.1"), localNames),
             qPrintable(m_certs->errorText()));

    g_previousHandler = qInstallMessageHandler(captureMessages);
}

void TestNotifications::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    delete m_notifications;
    m_servers.clear();
}

void TestNotifications::init()
{
    QFile::remove(cachePath());
    m_now = QDateTime(QDate(2025, 3, 4), QTime(12, 0));
    configure(0);
    QVERIFY(save());
    startStation();
    clearLog();
}

void TestNotifications::cleanup()
{
    // Whatever happened, the password never reached a log line, neither as
    // text nor in the encodings the SMTP exchange uses.
    QStringList secrets;
    for (const QString &password : {kPassword, kWrongPassword}) {
        secrets << password << QString::fromLatin1(password.toUtf8().toBase64());
        QByteArray plain;
        plain.append('\0').append(kUser.toUtf8()).append('\0').append(password.toUtf8());
        secrets << QString::fromLatin1(plain.toBase64());
    }
    for (const QString &line : logLines()) {
        for (const QString &secret : std::as_const(secrets))
            QVERIFY2(!line.contains(secret), qPrintable(QStringLiteral("password in the log: ") + line));
    }
}

TestNotifications::Server &TestNotifications::server(const QString &kind)
{
    auto it = m_servers.find(kind);
    if (it != m_servers.end())
        return **it;

    auto s = std::make_shared<Server>();
    s->maildir = QDir(m_dir.path()).filePath(QStringLiteral("mail-%1").arg(++m_serverCount));
    s->process = std::make_unique<TestServerProcess>();
    // kind: "tls", "starttls", "plain" (no login possible or needed),
    // "plain-auth" (plain, demands a login), "rogue" (implicit TLS with a
    // certificate of an unknown CA), "silent" (never greets),
    // "stall-data" (plain, silent once the message is sent).
    QString mode = kind;
    QString cert = QStringLiteral("good");
    QStringList extra;
    if (kind == QLatin1String("tls") || kind == QLatin1String("starttls")) {
        extra << QStringLiteral("--auth-required");
    } else if (kind == QLatin1String("plain-auth")) {
        mode = QStringLiteral("plain");
        extra << QStringLiteral("--auth-required");
    } else if (kind == QLatin1String("rogue")) {
        mode = QStringLiteral("tls");
        cert = QStringLiteral("roguesigned");
        extra << QStringLiteral("--auth-required");
    } else if (kind == QLatin1String("silent")) {
        mode = QStringLiteral("plain");
        extra << QStringLiteral("--stall") << QStringLiteral("greeting");
    } else if (kind == QLatin1String("stall-data")) {
        mode = QStringLiteral("plain");
        extra << QStringLiteral("--stall") << QStringLiteral("data");
    }
    QStringList args = {QStringLiteral("--mode"), mode, QStringLiteral("--maildir"), s->maildir,
                        QStringLiteral("--user"), kUser, QStringLiteral("--password"), kPassword};
    if (mode != QLatin1String("plain"))
        args << QStringLiteral("--cert") << m_certs->certPath(cert) << QStringLiteral("--key")
             << m_certs->keyPath(cert);
    args << extra;
    if (!s->process->start(QStringLiteral("smtp_test_server.py"), args))
        qWarning("%s", qPrintable(s->process->errorText()));
    m_servers.insert(kind, s);
    return *s;
}

QList<QJsonObject> TestNotifications::newMails(Server &s)
{
    QList<QJsonObject> result;
    for (;;) {
        QFile f(QDir(s.maildir).filePath(QStringLiteral("mail-%1.json").arg(s.mailsSeen + 1)));
        if (!f.open(QIODevice::ReadOnly))
            break;
        result << QJsonDocument::fromJson(f.readAll()).object();
        ++s.mailsSeen;
    }
    return result;
}

QStringList TestNotifications::newAuthLines(Server &s)
{
    QFile f(QDir(s.maildir).filePath(QStringLiteral("auth.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList all = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList fresh = all.mid(s.authLinesSeen);
    s.authLinesSeen = int(all.size());
    return fresh;
}

quint16 TestNotifications::closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TestNotifications::configure(quint16 port, const QString &password)
{
    SettingsModel *s = settings();
    s->SetLanguage(QStringLiteral("en_US"));
    s->SetSmtpHost(QStringLiteral("127.0.0.1"));
    s->SetSmtpPort(port);
    s->SetSmtpUser(kUser);
    s->SetSmtpPassword(password);
    s->SetAlertSendEnabled(true);
    s->SetAlertSendPaperError(true);
    s->SetAlertSendPaperWarning(21);
    s->SetAlertSendSmtpSender(kAlertSender);
    s->SetAlertSendSmtpRecipients(kAlertRecipients);
    s->SetScheduledSendEnabled(false);
    s->SetScheduledSendTime(QTime(8, 0));
    s->SetScheduledSendRetryTime(15);
    s->SetScheduledSendSmtpSender(kDailySender);
    s->SetScheduledSendSmtpRecipients(kDailyRecipients);
}

void TestNotifications::startStation()
{
    delete m_notifications;
    m_notifications = nullptr;
    delete m_app->GetZovManager();
    m_printers = new ScriptedZovManager;
    m_app->SetZovManager(m_printers);
    restartNotifications();
}

void TestNotifications::restartNotifications()
{
    delete m_notifications;
    m_notifications = new NotificationManager(m_app->GetRepository(), m_app->GetZovManager(), m_app);
    m_notifications->SetClock([this] { return m_now; });
    m_notifications->SetSmtpStepTimeout(3000);
    m_notifications->SetExtraCaCertificates(m_certs->certificates(QStringLiteral("trusted")));
    connect(m_app->GetRepository(), &LMRepository::settingsChanged, m_notifications,
            &NotificationManager::onSettingsChanged);
    m_notifications->Initialize();
    m_app->SetNotificationManager(m_notifications);
}

QByteArray TestNotifications::cacheContent() const
{
    QFile f(cachePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString TestNotifications::readableName(const QString &serial) const
{
    for (ZovPrinter *p : m_printers->GetPrinters()) {
        if (p->SerialNumber() == serial)
            return p->GetReadableDeviceName();
    }
    return QString();
}

QString TestNotifications::readableMedia(const QString &serial) const
{
    for (ZovPrinter *p : m_printers->GetPrinters()) {
        if (p->SerialNumber() == serial)
            return p->GetReadableInstalledMediaSize();
    }
    return QString();
}

// The printer block of an English template, filled for one printer.
void TestNotifications::checkPrinterBlock(const QString &html, const QString &serial, const QString &status,
                                          int remaining)
{
    QCOMPARE(readableName(serial), QStringLiteral("VT330"));
    QCOMPARE(readableMedia(serial), QStringLiteral("6x8"));
    const QString block = QStringLiteral("<h3>Printer data</h3>\n"
                                         "<p>Printer: VT330</p>\n"
                                         "<p>Serial number: %1</p>\n"
                                         "<p>Status: %2</p>\n"
                                         "<p>Sheets remaining: %3</p>\n"
                                         "<p>Media type: 6x8</p>")
                              .arg(serial.toHtmlEscaped(), status)
                              .arg(remaining);
    QVERIFY2(normalized(html).contains(block), qPrintable(html));
}

// ---------------------------------------------------------------------------

void TestNotifications::alertsReachTheServerOnceEach_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("implicit TLS") << "tls" << true;
    QTest::newRow("STARTTLS") << "starttls" << true;
    QTest::newRow("plain TCP, no login") << "plain" << false;
}

void TestNotifications::alertsReachTheServerOnceEach()
{
    QFETCH(QString, kind);
    QFETCH(bool, loggedIn);
    Server &srv = server(kind);
    QVERIFY(srv.process->port() != 0);
    newMails(srv);
    newAuthLines(srv);
    configure(srv.process->port());
    QVERIFY(save());

    // Out of paper (error and warning), low, and fine; a serial with mark-up
    // characters shows as text in the mail.
    const QString lowSerial = QStringLiteral("SN<low>&2");
    const QList<ZovPrinterRecord> printers = {record(QStringLiteral("SN-OUT"), 0), record(lowSerial, 21),
                                              record(QStringLiteral("SN-FULL"), 22)};
    deliver(printers);

    QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 3);
    const QStringList subjects = {QStringLiteral("ZOV Lumo - Printer Alert SN-OUT - Paper Error"),
                                  QStringLiteral("ZOV Lumo - Printer Alert SN-OUT - Paper Warning"),
                                  QStringLiteral("ZOV Lumo - Printer Alert %1 - Paper Warning").arg(lowSerial)};
    const QStringList conditions = {QStringLiteral("<h2>Printer paper is finished</h2>"),
                                    QStringLiteral("<h2>Printer paper is running low</h2>"),
                                    QStringLiteral("<h2>Printer paper is running low</h2>")};
    const QStringList serials = {QStringLiteral("SN-OUT"), QStringLiteral("SN-OUT"), lowSerial};
    const QList<int> remaining = {0, 0, 21};
    for (int i = 0; i < mails.size(); ++i) {
        const QJsonObject mail = mails.at(i);
        QCOMPARE(mail.value(QStringLiteral("subject")).toString(), subjects.at(i));
        QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), kAlertSender);
        QCOMPARE(toStrings(mail.value(QStringLiteral("rcpt_tos")).toArray()), kAlertRecipients);
        QVERIFY(mail.value(QStringLiteral("from")).toString().contains(QStringLiteral("<station@example.test>")));
        for (const QString &r : kAlertRecipients)
            QVERIFY(mail.value(QStringLiteral("to")).toString().contains(r));
        QCOMPARE(mail.value(QStringLiteral("content_type")).toString(), QStringLiteral("text/html"));
        QCOMPARE(mail.value(QStringLiteral("authenticated")).toBool(), loggedIn);
        const QString html = normalized(mail.value(QStringLiteral("html")).toString());
        QVERIFY(html.startsWith(QStringLiteral("<h1>ZOV Lumo - Printer Alert</h1>\n") + conditions.at(i)));
        checkPrinterBlock(html, serials.at(i), QStringLiteral("IDLE"), remaining.at(i));
        QVERIFY2(!html.contains(QLatin1Char('[')), qPrintable(html));
    }
    // Credentials crossed encrypted connections only.
    const QStringList auth = newAuthLines(srv);
    if (loggedIn) {
        QCOMPARE(auth.size(), 3);
        for (const QString &line : auth)
            QCOMPARE(line, QStringLiteral("PLAIN %1 ok").arg(kUser));
    } else {
        QVERIFY(auth.isEmpty());
    }

    // The next queries mail nothing, also after a restart that reloads the
    // cache.
    deliver(printers);
    QCOMPARE(newMails(srv).size(), 0);
    restartNotifications();
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("SN-OUT")), (QList<int>{2, 1}));
    deliver(printers);
    QCOMPARE(newMails(srv).size(), 0);
    QVERIFY(events().isEmpty());
}

void TestNotifications::clearedAlertIsMailedAgainWhenItReturns()
{
    Server &srv = server(QStringLiteral("tls"));
    newMails(srv);
    configure(srv.process->port());
    QVERIFY(save());

    deliver({record(QStringLiteral("A"), 5)});
    QCOMPARE(newMails(srv).size(), 1);

    // Paper loaded: the alert is forgotten ...
    deliver({record(QStringLiteral("A"), 300)});
    QCOMPARE(newMails(srv).size(), 0);
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("A")), QList<int>());
    QCOMPARE(cacheContent(), cacheBytes({{QStringLiteral("A"), {}}}));

    // ... and mailed again when the paper runs low once more, also when the
    // station was restarted in between.
    restartNotifications();
    deliver({record(QStringLiteral("A"), 20)});
    const QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails.first().value(QStringLiteral("subject")).toString(),
             QStringLiteral("ZOV Lumo - Printer Alert A - Paper Warning"));
}

void TestNotifications::cacheFile()
{
    Server &srv = server(QStringLiteral("plain"));
    newMails(srv);
    configure(srv.process->port());
    settings()->SetAlertSendPaperError(false);
    QVERIFY(save());

    // The file holds the stream form of the sent alerts, byte for byte.
    deliver({record(QStringLiteral("P1"), 0), record(QStringLiteral("P2"), 50)});
    QCOMPARE(newMails(srv).size(), 1);
    QCOMPARE(cacheContent(), cacheBytes({{QStringLiteral("P1"), {1}}, {QStringLiteral("P2"), {}}}));

    // A file written elsewhere in the same form is read: its alerts count
    // as mailed.
    {
        QFile f(cachePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cacheBytes({{QStringLiteral("P2"), {2, 1}}, {QStringLiteral("P3"), {1}}}));
    }
    restartNotifications();
    QCOMPARE(m_notifications->SentAlerts().size(), 2);
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("P2")), (QList<int>{2, 1}));
    deliver({record(QStringLiteral("P1"), 50), record(QStringLiteral("P2"), 0)});
    QCOMPARE(newMails(srv).size(), 0);

    // A damaged file counts as no file: nothing counts as mailed.
    {
        QFile f(cachePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cacheBytes({{QStringLiteral("P2"), {1}}}).left(9));
    }
    restartNotifications();
    QVERIFY(m_notifications->SentAlerts().isEmpty());
    QVERIFY(countLines(QStringLiteral("NotificationManager::readAlertsCache Could not read the file:")) > 0);
    deliver({record(QStringLiteral("P1"), 50), record(QStringLiteral("P2"), 0)});
    QCOMPARE(newMails(srv).size(), 1);

    // With alerts switched off the next query empties the cache.
    settings()->SetAlertSendEnabled(false);
    QVERIFY(save());
    deliver({record(QStringLiteral("P1"), 0), record(QStringLiteral("P2"), 0)});
    QCOMPARE(newMails(srv).size(), 0);
    QCOMPARE(cacheContent(), QByteArray(4, '\0'));

    // A cache that cannot be written changes nothing else.
    settings()->SetAlertSendEnabled(true);
    QVERIFY(save());
    QVERIFY(QDir(m_dir.path()).rename(QStringLiteral("txt"), QStringLiteral("txt-away")));
    deliver({record(QStringLiteral("P1"), 0), record(QStringLiteral("P2"), 50)});
    QVERIFY(QDir(m_dir.path()).rename(QStringLiteral("txt-away"), QStringLiteral("txt")));
    QCOMPARE(newMails(srv).size(), 1);
    QVERIFY(countLines(QStringLiteral("NotificationManager::writeAlertsCache Could not write to file:")) > 0);
    QVERIFY(settings()->IsAlertSendEnabled());
    QVERIFY(events().isEmpty());
}

// The window's thread only hands the cache's content over: its durable
// write, which waits for the disk (behind a package being flushed, say),
// runs on another thread.
void TestNotifications::theCacheIsWrittenOffTheWindowsThread()
{
    QMutex mutex;
    QList<QThread *> writers;
    DurableFile::s_writeSeam = [&mutex, &writers](const QString &path) {
        if (QFileInfo(path).fileName() == QLatin1String("sentAlertsCache.txt")) {
            QMutexLocker lock(&mutex);
            writers.append(QThread::currentThread());
        }
    };
    auto restore = qScopeGuard([]() { DurableFile::s_writeSeam = nullptr; });
    settings()->SetAlertSendEnabled(false);
    QVERIFY(save());
    deliver({record(QStringLiteral("P1"), 0)});
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(cachePath()), "the cache was never written", ZOV_TEST_HANG_MS);
    QCOMPARE(cacheContent(), QByteArray(4, '\0'));
    QMutexLocker lock(&mutex);
    QVERIFY2(!writers.isEmpty(), "the cache was not written as a durable write");
    for (QThread *writer : std::as_const(writers))
        QVERIFY2(writer != QThread::currentThread(), "the cache was written on the window's thread");
    lock.unlock();

    // What was handed over when the manager goes (the station ends) is
    // written before it is gone.
    settings()->SetAlertSendEnabled(true);
    QVERIFY(save());
    m_printers->deliver({record(QStringLiteral("P9"), 50)});
    startStation();
    QCOMPARE(cacheContent(), cacheBytes({{QStringLiteral("P1"), {}}, {QStringLiteral("P9"), {}}}));
}

// A kill between the rewrite of the cache and its rename leaves what the
// rewrite made beside the file: the next start removes it, and nothing else
// in the folder.
void TestNotifications::aCutRewriteOfTheCacheIsRemovedAtTheNextStart()
{
    const QString txt = QFileInfo(cachePath()).absolutePath();
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    auto closeWatch = qScopeGuard([watch]() { ::close(watch); });
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(txt).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
    deliver({record(QStringLiteral("P1"), 0)});
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(cachePath()), "the cache was never written", ZOV_TEST_HANG_MS);

    // The names the rewrite made and no longer uses.
    QStringList made;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            if (!name.isEmpty() && !QFileInfo::exists(QDir(txt).filePath(name)) && !made.contains(name))
                made.append(name);
            at += ssize_t(sizeof(struct inotify_event)) + event->len;
        }
    }
    QVERIFY2(!made.isEmpty(), "the rewrite made no file beside the cache");
    for (const QString &name : std::as_const(made))
        QVERIFY(writeFile(QDir(txt).filePath(name), "cut short"));
    // A file of the operator's beside it stays.
    const QString others = QDir(txt).filePath(QStringLiteral("sentAlertsCache.txt.notes"));
    QVERIFY(writeFile(others, "mine"));
    auto removeOthers = qScopeGuard([others]() { QFile::remove(others); });
    const QByteArray cache = cacheContent();

    m_app->RemoveUnfinishedWrites();
    for (const QString &name : std::as_const(made))
        QVERIFY2(!QFileInfo::exists(QDir(txt).filePath(name)), qPrintable(name + QStringLiteral(" was left")));
    QVERIFY(QFileInfo::exists(others));
    QCOMPARE(cacheContent(), cache);
}

// ---------------------------------------------------------------------------

void TestNotifications::dailyMailAtTheConfiguredTime_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("implicit TLS") << "tls";
    QTest::newRow("STARTTLS") << "starttls";
    QTest::newRow("plain TCP") << "plain";
}

void TestNotifications::dailyMailAtTheConfiguredTime()
{
    QFETCH(QString, kind);
    Server &srv = server(kind);
    newMails(srv);
    configure(srv.process->port());
    settings()->SetAlertSendEnabled(false);
    QVERIFY(save());
    deliver({record(QStringLiteral("D1"), 120), record(QStringLiteral("D2"), 7)});
    QCOMPARE(newMails(srv).size(), 0);

    // Armed by the saved settings: due 150 ms from the station's "now".
    m_now = QDateTime(QDate(2025, 3, 4), QTime(7, 59, 59, 850));
    settings()->SetScheduledSendEnabled(true);
    settings()->SetScheduledSendTime(QTime(8, 0));
    QSignalSpy finished(m_notifications, &NotificationManager::scheduledMailFinished);
    QVERIFY(save());
    QVERIFY(m_notifications->DailyTimer()->isActive());
    QCOMPARE(m_notifications->DailyTimer()->interval(), 150);
    QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
    QCOMPARE(finished.first().first().toBool(), true);

    const QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 1);
    const QJsonObject mail = mails.first();
    QCOMPARE(mail.value(QStringLiteral("subject")).toString(), QStringLiteral("ZOV Lumo - Scheduled Infos"));
    QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), kDailySender);
    QCOMPARE(toStrings(mail.value(QStringLiteral("rcpt_tos")).toArray()), kDailyRecipients);
    const QString html = normalized(mail.value(QStringLiteral("html")).toString());
    QVERIFY2(html.startsWith(QStringLiteral("<h1>ZOV Lumo - Scheduled Infos</h1><h3>Printer data</h3>")),
             qPrintable(html));
    QCOMPARE(int(html.count(QStringLiteral("<h3>Printer data</h3>"))), 2);
    QVERIFY(html.indexOf(QStringLiteral("D1")) < html.indexOf(QStringLiteral("D2")));
    checkPrinterBlock(html, QStringLiteral("D1"), QStringLiteral("IDLE"), 120);
    checkPrinterBlock(html, QStringLiteral("D2"), QStringLiteral("IDLE"), 7);

    // The clock has not moved on (a timer may wake a little early): the
    // next send is tomorrow's, not the one just made.
    QVERIFY(m_notifications->DailyTimer()->isActive());
    QCOMPARE(m_notifications->DailyTimer()->interval(), 24 * 3600 * 1000 + 150);
    QTest::qWait(300);
    QCOMPARE(newMails(srv).size(), 0);
    QCOMPARE(finished.size(), 1);
}

void TestNotifications::dailyMailWaitsOnceForBusyPrinters()
{
    Server &srv = server(QStringLiteral("tls"));
    newMails(srv);
    configure(srv.process->port());
    settings()->SetAlertSendEnabled(false);
    settings()->SetScheduledSendEnabled(true);
    settings()->SetScheduledSendRetryTime(3);
    QVERIFY(save());
    m_notifications->SetRetryMinuteLength(100);
    deliver({record(QStringLiteral("B1"), 100), record(QStringLiteral("B2"), 100, ZovEnums::PRINTING)});

    QSignalSpy finished(m_notifications, &NotificationManager::scheduledMailFinished);
    m_notifications->dailyTimerTimeout();
    QCOMPARE(newMails(srv).size(), 0);
    QCOMPARE(countLines(QStringLiteral(
                 "NotificationManager::dailyTimerTimeout Printer not idling found - Delaying schedule send min 3")),
             1);
    QVERIFY(m_notifications->RetryTimer()->isActive());
    QCOMPARE(m_notifications->RetryTimer()->interval(), 300);
    QVERIFY(!m_notifications->DailyTimer()->isActive());

    // Sent after the delay even though the printer is still printing; no
    // second delay.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
    QVERIFY(clock.elapsed() >= 250);
    QCOMPARE(finished.first().first().toBool(), true);
    const QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 1);
    checkPrinterBlock(mails.first().value(QStringLiteral("html")).toString(), QStringLiteral("B2"),
                      QStringLiteral("PRINTING"), 100);
    QVERIFY(m_notifications->DailyTimer()->isActive());

    // A put-off mail is dropped when the operator switches the daily mail off.
    m_notifications->dailyTimerTimeout();
    QVERIFY(m_notifications->RetryTimer()->isActive());
    settings()->SetScheduledSendEnabled(false);
    QVERIFY(save());
    QVERIFY(!m_notifications->RetryTimer()->isActive());
    QVERIFY(!m_notifications->DailyTimer()->isActive());
    QTest::qWait(400);
    QCOMPARE(newMails(srv).size(), 0);
    QCOMPARE(finished.size(), 1);
}

void TestNotifications::timeToNextDailySend_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QTime>("sendTime");
    QTest::addColumn<int>("expected");
    QTest::newRow("passed today: tomorrow") << QTime(9, 30) << QTime(8, 0) << int(22.5 * 3600 * 1000);
    QTest::newRow("half a minute ahead") << QTime(7, 59, 30) << QTime(8, 0) << 30000;
    QTest::newRow("this very millisecond") << QTime(8, 0) << QTime(8, 0) << 0;
    QTest::newRow("one millisecond past") << QTime(8, 0, 0, 1) << QTime(8, 0) << 24 * 3600 * 1000 - 1;
    QTest::newRow("midnight") << QTime(23, 59, 59, 999) << QTime(0, 0) << 1;
}

void TestNotifications::timeToNextDailySend()
{
    QFETCH(QTime, now);
    QFETCH(QTime, sendTime);
    QFETCH(int, expected);

    m_now = QDateTime(QDate(2025, 3, 4), now);
    settings()->SetScheduledSendTime(sendTime);
    settings()->SetScheduledSendEnabled(true);
    settings()->SetAlertSendEnabled(false);
    QVERIFY(save());
    QCOMPARE(m_notifications->MSToNextScheduledSend(), expected);
    QVERIFY(m_notifications->DailyTimer()->isActive());
    QCOMPARE(m_notifications->DailyTimer()->interval(), expected);
    QCOMPARE(countLines(QStringLiteral("NotificationManager::onSettingsChanged")), 1);

    settings()->SetScheduledSendEnabled(false);
    QVERIFY(save());
    QVERIFY(!m_notifications->DailyTimer()->isActive());
}

// ---------------------------------------------------------------------------

void TestNotifications::testMail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withPrinter");
    QTest::newRow("implicit TLS, a printer") << "tls" << true;
    QTest::newRow("STARTTLS, a printer") << "starttls" << true;
    QTest::newRow("plain TCP, no printer") << "plain" << false;
}

void TestNotifications::testMail()
{
    QFETCH(QString, kind);
    QFETCH(bool, withPrinter);
    Server &srv = server(kind);
    newMails(srv);
    configure(srv.process->port());
    settings()->SetAlertSendEnabled(false);
    QVERIFY(save());
    if (withPrinter)
        deliver({record(QStringLiteral("T1"), 0, ZovEnums::PAPER_END), record(QStringLiteral("T2"), 40)});

    QVERIFY(m_notifications->SendTestEmail());
    const QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 1);
    const QJsonObject mail = mails.first();
    QCOMPARE(mail.value(QStringLiteral("subject")).toString(), QStringLiteral("ZOV Lumo - Test Mail"));
    QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), kAlertSender);
    QCOMPARE(toStrings(mail.value(QStringLiteral("rcpt_tos")).toArray()), kAlertRecipients);
    const QString html = normalized(mail.value(QStringLiteral("html")).toString());
    if (withPrinter) {
        QVERIFY(html.startsWith(QStringLiteral("<h1>ZOV Lumo - Test Mail</h1>\n<h3>Printer data</h3>")));
        checkPrinterBlock(html, QStringLiteral("T1"), QStringLiteral("PAPER_END"), 0);
        QVERIFY(!html.contains(QStringLiteral("T2")));
    } else {
        QCOMPARE(html.trimmed(), QStringLiteral("<h1>ZOV Lumo - Test Mail</h1>"));
    }
}

void TestNotifications::templatesOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("blockHeading");
    QTest::addColumn<QString>("testTitle");

    QTest::newRow("de_DE") << "de_DE" << "Druckerpapier ist fertig" << "Druckerdaten" << "ZOV Lumo - Test Mail";
    QTest::newRow("ru_RU") << "ru_RU" << "Бумага для печати завершена" << "Данные принтера"
                           << "ZOV Lumo - Тестовое письмо";
    QTest::newRow("cs_CZ") << "cs_CZ" << "Papír tiskárny je dokončen" << "Data tiskárny"
                           << "ZOV Lumo - Testujte e-mail";
    // No templates for the locale: alert and test mail without body, the
    // daily mail with its heading alone.
    QTest::newRow("pt_BR") << "pt_BR" << "" << "" << "";
}

void TestNotifications::templatesOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, condition);
    QFETCH(QString, blockHeading);
    QFETCH(QString, testTitle);
    Server &srv = server(QStringLiteral("tls"));
    newMails(srv);
    configure(srv.process->port());
    settings()->SetLanguage(language);
    // Only the paper-error alert.
    settings()->SetAlertSendPaperWarning(-1);
    QVERIFY(save());

    deliver({record(QStringLiteral("L1"), 0)});
    QVERIFY(m_notifications->SendTestEmail());
    fireDaily();

    const QList<QJsonObject> mails = newMails(srv);
    QCOMPARE(mails.size(), 3);
    QStringList html;
    for (const QJsonObject &mail : mails)
        html << normalized(mail.value(QStringLiteral("html")).toString());
    // The subjects are the program's own texts, whatever the templates.
    QCOMPARE(mails.at(0).value(QStringLiteral("subject")).toString(),
             QStringLiteral("ZOV Lumo - Printer Alert L1 - Paper Error"));

    if (condition.isEmpty()) {
        QCOMPARE(html.at(0).trimmed(), QString());
        QCOMPARE(html.at(1).trimmed(), QString());
        QCOMPARE(html.at(2).trimmed(), QStringLiteral("<h1>ZOV Lumo - Scheduled Infos</h1>"));
        return;
    }
    for (const QString &text : html) {
        QVERIFY(!text.contains(QChar(0xfeff)));
        QVERIFY(!text.contains(QLatin1Char('[')));
        QVERIFY2(text.contains(QStringLiteral("<h3>%1</h3>").arg(blockHeading)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(": L1</p>")));
    }
    QVERIFY2(html.at(0).contains(QStringLiteral("<h2>%1</h2>").arg(condition)), qPrintable(html.at(0)));
    QVERIFY(html.at(1).startsWith(QStringLiteral("<h1>%1</h1>").arg(testTitle)));
    QVERIFY(html.at(2).startsWith(QStringLiteral("<h1>ZOV Lumo - Scheduled Infos</h1><h3>")));
}

// ---------------------------------------------------------------------------

void TestNotifications::failureSwitchesTheServiceOff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("authAttempts");
    // Where every attempt ends in a time-out the steps are kept short.
    QTest::addColumn<int>("stepTimeout");

    QTest::newRow("wrong password, implicit TLS") << "tls" << kWrongPassword << 2 << 3000;
    QTest::newRow("wrong password, STARTTLS") << "starttls" << kWrongPassword << 2 << 3000;
    QTest::newRow("server down") << "down" << kPassword << 0 << 3000;
    QTest::newRow("plain server demanding a login") << "plain-auth" << kPassword << 0 << 3000;
    QTest::newRow("certificate of an unknown CA") << "rogue" << kPassword << 0 << 300;
    QTest::newRow("server that never answers") << "silent" << kPassword << 0 << 300;
}

void TestNotifications::failureSwitchesTheServiceOff()
{
    QFETCH(QString, kind);
    QFETCH(QString, password);
    QFETCH(int, authAttempts);
    QFETCH(int, stepTimeout);

    Server *srv = nullptr;
    quint16 port = 0;
    if (kind == QLatin1String("down")) {
        port = closedPort();
    } else {
        srv = &server(kind);
        port = srv->process->port();
        newMails(*srv);
        newAuthLines(*srv);
    }
    QVERIFY(port != 0);
    m_notifications->SetSmtpStepTimeout(stepTimeout);
    configure(port, password);
    settings()->SetScheduledSendEnabled(true);
    QVERIFY(save());
    QSignalSpy saved(m_app->GetRepository(), &LMRepository::settingsChanged);
    QFile::remove(EventRegistry::GetFilePath());

    // The test mail fails and switches nothing off.
    const QString attempt = QStringLiteral("SmtpClient::connectToHost host:");
    const int attemptsBefore = countLines(attempt);
    QVERIFY(!m_notifications->SendTestEmail());
    // At most three connection attempts.
    const int attempts = countLines(attempt) - attemptsBefore;
    QVERIFY2(attempts >= 1 && attempts <= 3, qPrintable(QString::number(attempts)));
    QVERIFY(settings()->IsAlertSendEnabled());
    QVERIFY(settings()->IsScheduleSendEnabled());
    QCOMPARE(saved.size(), 0);
    QVERIFY(events().isEmpty());

    // The first alert fails: the alert service goes off, is saved, and the
    // operator is told once; the other new alerts are not tried.
    deliver({record(QStringLiteral("F1"), 0), record(QStringLiteral("F2"), 3)});
    QCOMPARE(countLines(QStringLiteral("NotificationManager::sendAlertEMail serial: ")), 1);
    QVERIFY(!settings()->IsAlertSendEnabled());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(events(), QStringList{kAlertEvent});
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("F1")), QList<int>());
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("F2")), QList<int>());

    // Nor are they tried at the next queries; the cache empties.
    deliver({record(QStringLiteral("F1"), 0), record(QStringLiteral("F2"), 3)});
    QCOMPARE(countLines(QStringLiteral("NotificationManager::sendAlertEMail serial: ")), 1);
    QCOMPARE(cacheContent(), QByteArray(4, '\0'));

    // The daily mail fails: the daily service goes off and its timer stops.
    QSignalSpy finished(m_notifications, &NotificationManager::scheduledMailFinished);
    fireDaily();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!settings()->IsScheduleSendEnabled());
    QCOMPARE(saved.size(), 2);
    QCOMPARE(events(), (QStringList{kAlertEvent, kDailyEvent}));
    QVERIFY(!m_notifications->DailyTimer()->isActive());
    QVERIFY(!m_notifications->RetryTimer()->isActive());

    // The switch-off is what the settings file now holds.
    QVERIFY(m_app->GetRepository()->ReloadSettings());
    QVERIFY(!settings()->IsAlertSendEnabled());
    QVERIFY(!settings()->IsScheduleSendEnabled());

    // Both events reached the event registry.
    QFile registry(EventRegistry::GetFilePath());
    QVERIFY(registry.open(QIODevice::ReadOnly));
    const QString registryText = QString::fromUtf8(registry.readAll());
    QVERIFY(registryText.contains(kAlertEvent));
    QVERIFY(registryText.contains(kDailyEvent));

    if (srv) {
        QCOMPARE(newMails(*srv).size(), 0);
        // Test mail and the one alert: PLAIN, then LOGIN each.
        const QStringList auth = newAuthLines(*srv);
        QCOMPARE(auth.size(), authAttempts * 3);
        for (const QString &line : auth)
            QVERIFY(line.endsWith(QLatin1String(" refused")));
        if (authAttempts) {
            QVERIFY(auth.at(0).startsWith(QLatin1String("PLAIN ")));
            QVERIFY(auth.at(1).startsWith(QLatin1String("LOGIN ")));
        }
    }
}

void TestNotifications::switchedOffServiceComesBackWithTheSettings()
{
    Server &srv = server(QStringLiteral("starttls"));
    newMails(srv);
    configure(srv.process->port(), kWrongPassword);
    settings()->SetScheduledSendEnabled(true);
    QVERIFY(save());

    deliver({record(QStringLiteral("R1"), 0)});
    fireDaily();
    QVERIFY(!settings()->IsAlertSendEnabled());
    QVERIFY(!settings()->IsScheduleSendEnabled());
    QVERIFY(!m_notifications->DailyTimer()->isActive());
    QCOMPARE(events(), (QStringList{kAlertEvent, kDailyEvent}));

    // The operator fixes the password and turns both back on.
    settings()->SetSmtpPassword(kPassword);
    settings()->SetAlertSendEnabled(true);
    settings()->SetScheduledSendEnabled(true);
    m_now = QDateTime(QDate(2025, 3, 5), QTime(7, 59, 59, 900));
    QSignalSpy finished(m_notifications, &NotificationManager::scheduledMailFinished);
    QVERIFY(save());
    QVERIFY(m_notifications->DailyTimer()->isActive());
    QCOMPARE(m_notifications->DailyTimer()->interval(), 100);

    deliver({record(QStringLiteral("R1"), 0)});
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ZOV_TEST_HANG_MS);
    QCOMPARE(finished.first().first().toBool(), true);
    // The alerts and the daily mail go out on their own workers: the two
    // alerts in their order, the daily mail before, between or after them.
    QStringList subjects;
    for (const QJsonObject &mail : newMails(srv))
        subjects << mail.value(QStringLiteral("subject")).toString();
    QCOMPARE(subjects.size(), 3);
    QVERIFY(subjects.removeOne(QStringLiteral("ZOV Lumo - Scheduled Infos")));
    QCOMPARE(subjects, (QStringList{QStringLiteral("ZOV Lumo - Printer Alert R1 - Paper Error"),
                                    QStringLiteral("ZOV Lumo - Printer Alert R1 - Paper Warning")}));
    QCOMPARE(events().size(), 2);
    QVERIFY(settings()->IsAlertSendEnabled());
    QVERIFY(settings()->IsScheduleSendEnabled());
}

void TestNotifications::aSilentServerNeverHoldsTheStation()
{
    Server &srv = server(QStringLiteral("silent"));
    configure(srv.process->port());
    settings()->SetScheduledSendEnabled(true);
    QVERIFY(save());
    m_notifications->SetSmtpStepTimeout(1500);
    QSignalSpy alerts(m_notifications, &NotificationManager::alertsFinished);
    QSignalSpy daily(m_notifications, &NotificationManager::scheduledMailFinished);

    // The printer query and the daily timer return without waiting for
    // the mails (still being sent when they return); the event loop keeps
    // turning while the server keeps the mails waiting.
    m_printers->deliver({record(QStringLiteral("S1"), 0)});
    m_notifications->dailyTimerTimeout();
    QVERIFY(m_notifications->IsSending());
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(!m_notifications->IsSending(), ZOV_TEST_HANG_MS);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));

    // Then both failures are handled as before: services off, told once each.
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(daily.size(), 1);
    QCOMPARE(daily.first().first().toBool(), false);
    QVERIFY(!settings()->IsAlertSendEnabled());
    QVERIFY(!settings()->IsScheduleSendEnabled());
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("S1")), QList<int>());
    QStringList seen = events();
    seen.sort();
    QStringList expected{kAlertEvent, kDailyEvent};
    expected.sort();
    QCOMPARE(seen, expected);
}

void TestNotifications::quittingCutsAMailShort_data()
{
    QTest::addColumn<QString>("kind");
    // The log line after which the mail waits for the server.
    QTest::addColumn<QString>("waiting");
    // The first attempt (implicit TLS) waits for a handshake that never
    // ends; a plain server takes the message and then never confirms it.
    QTest::newRow("TLS handshake") << "silent" << "type: SSL";
    QTest::newRow("reply to the message") << "stall-data" << "SmtpClient C: DATA";
}

void TestNotifications::quittingCutsAMailShort()
{
    QFETCH(QString, kind);
    QFETCH(QString, waiting);
    // A server that never answers, and the longest step time-out: without
    // the stop the mail would take minutes.
    Server &srv = server(kind);
    configure(srv.process->port());
    settings()->SetScheduledSendEnabled(true);
    QVERIFY(save());
    m_notifications->SetSmtpStepTimeout(SmtpClient::MaxStepTimeoutMs);
    m_printers->deliver({record(QStringLiteral("Q1"), 0)});
    m_notifications->dailyTimerTimeout();
    QVERIFY(m_notifications->IsSending());
    QTRY_VERIFY_WITH_TIMEOUT(countLines(waiting) >= 1, ZOV_TEST_HANG_MS);
    QTest::qWait(300);
    QVERIFY(m_notifications->IsSending());

    m_notifications->StopSending();
    QTRY_VERIFY_WITH_TIMEOUT(!m_notifications->IsSending(), ZOV_TEST_HANG_MS);
    // What was cut short switches nothing off and tells nobody; nothing new
    // is started.
    QVERIFY(settings()->IsAlertSendEnabled());
    QVERIFY(settings()->IsScheduleSendEnabled());
    QVERIFY(events().isEmpty());
    QCOMPARE(m_notifications->SentAlerts().value(QStringLiteral("Q1")), QList<int>());
    m_printers->deliver({record(QStringLiteral("Q2"), 0)});
    QVERIFY(!m_notifications->IsSending());
    restartNotifications();
}

// The application object must exist before the test object: the manager
// reaches the services through it.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    LMApplication app(argc, argv);
    TestNotifications test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_notifications.moc"
