// The SMTP client against a real aiosmtpd server on 127.0.0.1, over plain
// TCP, STARTTLS and implicit TLS, with certificates made for each run.
#include "EmailAddress.h"
#include "MimeHtml.h"
#include "MimeMessage.h"
#include "SmtpClient.h"
#include "TestCertificates.h"
#include "TestServerProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kUser = QStringLiteral("station@example.test");
const QString kPassword = QStringLiteral("s3cr3t-Pässwörd-42");

QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_log << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

QString normalizedLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

class TestSmtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_sharedPlain.process.reset(); }

    void sendsOverEachConnectionType_data();
    void sendsOverEachConnectionType();
    void aLargeMessageArrivesWhole_data();
    void aLargeMessageArrivesWhole();
    void wrongPasswordIsRefused_data();
    void wrongPasswordIsRefused();
    void noCredentialsOverPlainConnection();
    void plainServerDemandingAuthRefusesTheMail();
    void tlsTypeNeedsStarttls();
    void sslTypeAgainstPlainServerFails();
    void untrustedCertificateIsRefused_data();
    void untrustedCertificateIsRefused();
    void silentServerEndsInTimeOut_data();
    void silentServerEndsInTimeOut();
    void passwordNeverLogged();
    void badAddressesAreRefusedBeforeSending_data();
    void badAddressesAreRefusedBeforeSending();
    void refusedRecipientFailsTheMail();
    void headerTextCannotAddHeaders();

private:
    struct Server {
        std::unique_ptr<TestServerProcess> process;
        QString maildir;
    };
    Server startServer(const QString& mode, const QString& certName = QStringLiteral("good"),
                       const QStringList& extra = {});
    std::unique_ptr<SmtpClient> makeClient(const Server& server, SmtpClient::ConnectionType type,
                                           bool trustCa = true);
    QList<QJsonObject> mails(const Server& server) const;
    QStringList authLog(const Server& server) const;
    static MimeMessage sampleMessage(const QString& subject, const QString& html);

    QTemporaryDir m_tmp;
    std::unique_ptr<TestCertificates> m_certs;
    int m_serverCount = 0;
    Server m_sharedPlain;
};

void TestSmtpClient::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS backend of the toolkit is missing");
    m_certs = std::make_unique<TestCertificates>(m_tmp.path());
    const QStringList localNames = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};
    QVERIFY2(m_certs->makeCa(QStringLiteral("trusted")), qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeCa(QStringLiteral("rogue")), qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeServer(QStringLiteral("good"), QStringLiteral("trusted"), QStringLiteral("127.0.0.1"),
                                 localNames),
             qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeServer(QStringLiteral("roguesigned"), QStringLiteral("rogue"), QStringLiteral("127.0.0.1"),
                                 localNames),
             qPrintable(m_certs->errorText()));
    QVERIFY2(m_certs->makeServer(QStringLiteral("othername"), QStringLiteral("trusted"),
                                 QStringLiteral("other.invalid"), {QStringLiteral("DNS:other.invalid")}),
             qPrintable(m_certs->errorText()));
    QCOMPARE(m_certs->certificates(QStringLiteral("trusted")).size(), 1);
}

TestSmtpClient::Server TestSmtpClient::startServer(const QString& mode, const QString& certName,
                                                   const QStringList& extra)
{
    Server s;
    s.maildir = QDir(m_tmp.path()).filePath(QStringLiteral("mail-%1").arg(++m_serverCount));
    s.process = std::make_unique<TestServerProcess>();
    QStringList args = {QStringLiteral("--mode"), mode, QStringLiteral("--maildir"), s.maildir,
                        QStringLiteral("--user"), kUser, QStringLiteral("--password"), kPassword};
    if (mode != QLatin1String("plain"))
        args << QStringLiteral("--cert") << m_certs->certPath(certName) << QStringLiteral("--key")
             << m_certs->keyPath(certName);
    args << extra;
    if (!s.process->start(QStringLiteral("smtp_test_server.py"), args))
        qWarning("%s", qPrintable(s.process->errorText()));
    return s;
}

std::unique_ptr<SmtpClient> TestSmtpClient::makeClient(const Server& server, SmtpClient::ConnectionType type,
                                                       bool trustCa)
{
    auto client = std::make_unique<SmtpClient>(QStringLiteral("127.0.0.1"), server.process->port(), type);
    client->setStepTimeout(5000);
    if (trustCa)
        client->setExtraCaCertificates(m_certs->certificates(QStringLiteral("trusted")));
    client->setUser(kUser);
    client->setPassword(kPassword);
    return client;
}

QList<QJsonObject> TestSmtpClient::mails(const Server& server) const
{
    QList<QJsonObject> result;
    for (int i = 1;; ++i) {
        QFile f(QDir(server.maildir).filePath(QStringLiteral("mail-%1.json").arg(i)));
        if (!f.open(QIODevice::ReadOnly))
            break;
        result << QJsonDocument::fromJson(f.readAll()).object();
    }
    return result;
}

QStringList TestSmtpClient::authLog(const Server& server) const
{
    QFile f(QDir(server.maildir).filePath(QStringLiteral("auth.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

MimeMessage TestSmtpClient::sampleMessage(const QString& subject, const QString& html)
{
    MimeMessage m;
    m.setSender(EmailAddress(QStringLiteral("station@example.test"), QStringLiteral("station@example.test")));
    m.addRecipient(EmailAddress(QStringLiteral("operator@example.test")));
    m.addRecipient(EmailAddress(QStringLiteral("second@example.test")));
    m.setSubject(subject);
    m.setHtmlPart(MimeHtml(html));
    return m;
}

// A message of several megabytes (a daily mail of many printers) is written
// in many pieces, each waited for: it arrives whole, in plain and over TLS.
void TestSmtpClient::aLargeMessageArrivesWhole_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    QTest::newRow("plain TCP") << "plain" << SmtpClient::TcpConnection;
    QTest::newRow("implicit TLS") << "tls" << SmtpClient::SslConnection;
}

void TestSmtpClient::aLargeMessageArrivesWhole()
{
    QFETCH(QString, mode);
    QFETCH(SmtpClient::ConnectionType, type);
    Server server = startServer(mode, QStringLiteral("good"), {});
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, type);
    client->setStepTimeout(20000);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));
    QString html;
    for (int i = 0; i < 60000; ++i)
        html += QStringLiteral("<p>line %1 of a long status report, with some more words</p>\n").arg(i);
    QVERIFY(html.size() > 3 * 1024 * 1024);
    QVERIFY2(client->sendMail(sampleMessage(QStringLiteral("large"), html)), qPrintable(client->lastError()));
    QVERIFY2(client->quit(), qPrintable(client->lastError()));
    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    QCOMPARE(normalizedLines(received.first().value(QStringLiteral("html")).toString()), html);
}

void TestSmtpClient::sendsOverEachConnectionType_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    QTest::addColumn<bool>("login");
    QTest::addColumn<SmtpClient::AuthMethod>("method");

    QTest::newRow("plain TCP, no login") << "plain" << SmtpClient::TcpConnection << false << SmtpClient::AuthPlain;
    QTest::newRow("STARTTLS, AUTH PLAIN") << "starttls" << SmtpClient::TlsConnection << true << SmtpClient::AuthPlain;
    QTest::newRow("STARTTLS, AUTH LOGIN") << "starttls" << SmtpClient::TlsConnection << true << SmtpClient::AuthLogin;
    QTest::newRow("implicit TLS, AUTH PLAIN") << "tls" << SmtpClient::SslConnection << true << SmtpClient::AuthPlain;
    QTest::newRow("implicit TLS, AUTH LOGIN") << "tls" << SmtpClient::SslConnection << true << SmtpClient::AuthLogin;
}

void TestSmtpClient::sendsOverEachConnectionType()
{
    QFETCH(QString, mode);
    QFETCH(SmtpClient::ConnectionType, type);
    QFETCH(bool, login);
    QFETCH(SmtpClient::AuthMethod, method);

    QStringList extra;
    if (login)
        extra << QStringLiteral("--auth-required");
    Server server = startServer(mode, QStringLiteral("good"), extra);
    QVERIFY(server.process->port() != 0);

    auto client = makeClient(server, type);
    client->setAuthMethod(method);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));
    QCOMPARE(client->isEncrypted(), type != SmtpClient::TcpConnection);
    if (login)
        QVERIFY2(client->login(), qPrintable(client->lastError()));

    // Lines that begin with dots, a line far longer than a mail line may
    // be, text outside ASCII and a line ending in blanks must all arrive
    // exactly as written.
    const QString html = QStringLiteral("<h1>ZOV Lumo - Тестовое письмо</h1>\n"
                                        ".\n"
                                        "..\n"
                                        ".hidden\n"
                                        "<p>Zbývající listy: 21 = dvacet jedna</p>  \n")
        + QStringLiteral("<p>") + QString(300, QChar(0x00e9)) + QStringLiteral("x</p>\n") + QStringLiteral("<p>end</p>\n");
    const QString subject = QStringLiteral("ZOV Lumo - Upozornění tiskárny ✓ 😀 %1").arg(QString(60, QLatin1Char('z')));
    QVERIFY2(client->sendMail(sampleMessage(subject, html)), qPrintable(client->lastError()));
    QVERIFY2(client->quit(), qPrintable(client->lastError()));
    QVERIFY(!client->isConnected());

    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    const QJsonObject mail = received.first();
    QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), QStringLiteral("station@example.test"));
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(),
             QJsonArray({QStringLiteral("operator@example.test"), QStringLiteral("second@example.test")}));
    QCOMPARE(mail.value(QStringLiteral("subject")).toString(), subject);
    QVERIFY(mail.value(QStringLiteral("from")).toString().contains(QStringLiteral("<station@example.test>")));
    QVERIFY(mail.value(QStringLiteral("to")).toString().contains(QStringLiteral("second@example.test")));
    QCOMPARE(mail.value(QStringLiteral("content_type")).toString(), QStringLiteral("text/html"));
    QCOMPARE(mail.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
    QCOMPARE(normalizedLines(mail.value(QStringLiteral("html")).toString()), html);
    QCOMPARE(mail.value(QStringLiteral("authenticated")).toBool(), login);
    if (login)
        QCOMPARE(mail.value(QStringLiteral("login")).toString(), kUser);

    // Nothing on the wire is longer than a mail line may be.
    const QStringList rawLines = mail.value(QStringLiteral("raw")).toString().split(QStringLiteral("\r\n"));
    for (const QString& line : rawLines)
        QVERIFY2(line.size() <= 78, qPrintable(line));
}

void TestSmtpClient::wrongPasswordIsRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    QTest::addColumn<SmtpClient::AuthMethod>("method");

    QTest::newRow("STARTTLS, PLAIN") << "starttls" << SmtpClient::TlsConnection << SmtpClient::AuthPlain;
    QTest::newRow("STARTTLS, LOGIN") << "starttls" << SmtpClient::TlsConnection << SmtpClient::AuthLogin;
    QTest::newRow("implicit TLS, PLAIN") << "tls" << SmtpClient::SslConnection << SmtpClient::AuthPlain;
    QTest::newRow("implicit TLS, LOGIN") << "tls" << SmtpClient::SslConnection << SmtpClient::AuthLogin;
}

void TestSmtpClient::wrongPasswordIsRefused()
{
    QFETCH(QString, mode);
    QFETCH(SmtpClient::ConnectionType, type);
    QFETCH(SmtpClient::AuthMethod, method);

    Server server = startServer(mode, QStringLiteral("good"), {QStringLiteral("--auth-required")});
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, type);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));

    QVERIFY(!client->login(kUser, QStringLiteral("wrong password"), method));
    QCOMPARE(client->lastResponseCode(), 535);
    QVERIFY(!client->isAuthenticated());
    QCOMPARE(authLog(server), QStringList{QStringLiteral("%1 %2 refused")
                                              .arg(method == SmtpClient::AuthPlain ? "PLAIN" : "LOGIN", kUser)});

    // The session goes on, but the server refuses mail without login.
    QVERIFY(client->isConnected());
    QVERIFY(!client->sendMail(sampleMessage(QStringLiteral("refused"), QStringLiteral("<p>x</p>"))));
    QCOMPARE(client->lastResponseCode(), 530);

    // The right password on the same session is accepted.
    QVERIFY2(client->login(kUser, kPassword, method), qPrintable(client->lastError()));
    QVERIFY(client->sendMail(sampleMessage(QStringLiteral("accepted"), QStringLiteral("<p>x</p>"))));
    QVERIFY(client->quit());
    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("subject")).toString(), QStringLiteral("accepted"));
}

void TestSmtpClient::noCredentialsOverPlainConnection()
{
    // This server would even take AUTH in plain text.
    Server server = startServer(QStringLiteral("plain"));
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TcpConnection);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));
    QVERIFY(client->extensions().contains(QStringLiteral("AUTH")));

    QVERIFY(!client->login());
    QVERIFY(!client->login(kUser, kPassword, SmtpClient::AuthLogin));
    QVERIFY(!client->isAuthenticated());
    QVERIFY(authLog(server).isEmpty());

    // Mail still goes out, unauthenticated.
    QVERIFY2(client->sendMail(sampleMessage(QStringLiteral("plain"), QStringLiteral("<p>x</p>"))),
             qPrintable(client->lastError()));
    QVERIFY(client->quit());
    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("authenticated")).toBool(), false);
}

void TestSmtpClient::plainServerDemandingAuthRefusesTheMail()
{
    Server server = startServer(QStringLiteral("plain"), QStringLiteral("good"), {QStringLiteral("--auth-required")});
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TcpConnection);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));
    QVERIFY(!client->sendMail(sampleMessage(QStringLiteral("x"), QStringLiteral("<p>x</p>"))));
    QCOMPARE(client->lastResponseCode(), 530);
    QVERIFY(mails(server).isEmpty());
    QVERIFY(authLog(server).isEmpty());
}

void TestSmtpClient::tlsTypeNeedsStarttls()
{
    // A server without STARTTLS is not used in plain instead.
    Server server = startServer(QStringLiteral("plain"));
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TlsConnection);
    QVERIFY(!client->connectToHost());
    QVERIFY2(client->lastError().contains(QStringLiteral("STARTTLS")), qPrintable(client->lastError()));
    QVERIFY(!client->isConnected());
    QVERIFY(!client->login());
    QVERIFY(!client->sendMail(sampleMessage(QStringLiteral("x"), QStringLiteral("<p>x</p>"))));
    QVERIFY(mails(server).isEmpty());
}

void TestSmtpClient::sslTypeAgainstPlainServerFails()
{
    Server server = startServer(QStringLiteral("plain"));
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::SslConnection);
    client->setStepTimeout(SmtpClient::MaxStepTimeoutMs);
    QVERIFY(!client->connectToHost());
    QVERIFY(!client->isConnected());
    QVERIFY(!client->lastError().isEmpty());
    // The handshake fails on the plain greeting, not by waiting it out.
    QVERIFY2(!client->lastError().contains(QStringLiteral("no answer within"))
                 && !client->lastError().contains(QStringLiteral("time-out after")),
             qPrintable(client->lastError()));
}

void TestSmtpClient::untrustedCertificateIsRefused_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    QTest::addColumn<QString>("cert");
    QTest::addColumn<bool>("trustCa");

    QTest::newRow("implicit TLS, unknown CA") << "tls" << SmtpClient::SslConnection << "roguesigned" << true;
    QTest::newRow("implicit TLS, other host name") << "tls" << SmtpClient::SslConnection << "othername" << true;
    QTest::newRow("implicit TLS, own CA not added") << "tls" << SmtpClient::SslConnection << "good" << false;
    QTest::newRow("STARTTLS, unknown CA") << "starttls" << SmtpClient::TlsConnection << "roguesigned" << true;
    QTest::newRow("STARTTLS, other host name") << "starttls" << SmtpClient::TlsConnection << "othername" << true;
    QTest::newRow("STARTTLS, own CA not added") << "starttls" << SmtpClient::TlsConnection << "good" << false;
}

void TestSmtpClient::untrustedCertificateIsRefused()
{
    QFETCH(QString, mode);
    QFETCH(SmtpClient::ConnectionType, type);
    QFETCH(QString, cert);
    QFETCH(bool, trustCa);

    Server server = startServer(mode, cert);
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, type, trustCa);
    QVERIFY(!client->connectToHost());
    QVERIFY(!client->isConnected());
    QVERIFY(!client->lastError().isEmpty());
    QVERIFY(!client->login());
    QVERIFY(authLog(server).isEmpty());
    QVERIFY(mails(server).isEmpty());
}

void TestSmtpClient::silentServerEndsInTimeOut_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<SmtpClient::ConnectionType>("type");
    QTest::addColumn<QString>("stall");

    QTest::newRow("no greeting, TCP") << "plain" << SmtpClient::TcpConnection << "greeting";
    QTest::newRow("no greeting after TLS handshake") << "tls" << SmtpClient::SslConnection << "greeting";
    QTest::newRow("no TLS handshake") << "plain" << SmtpClient::SslConnection << "greeting";
    QTest::newRow("no answer to the message") << "plain" << SmtpClient::TcpConnection << "data";
}

void TestSmtpClient::silentServerEndsInTimeOut()
{
    QFETCH(QString, mode);
    QFETCH(SmtpClient::ConnectionType, type);
    QFETCH(QString, stall);

    Server server = startServer(mode, QStringLiteral("good"), {QStringLiteral("--stall"), stall});
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, type);
    const int stepTimeout = 600;
    client->setStepTimeout(stepTimeout);

    QElapsedTimer timer;
    timer.start();
    bool ok = client->connectToHost();
    if (stall == QLatin1String("greeting")) {
        QVERIFY(!ok);
    } else {
        QVERIFY2(ok, qPrintable(client->lastError()));
        timer.restart();
        QVERIFY(!client->sendMail(sampleMessage(QStringLiteral("x"), QStringLiteral("<p>x</p>"))));
    }
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(client->lastError().contains(QStringLiteral("no answer")), qPrintable(client->lastError()));
    // It waited for the step time-out ("no answer" above), never less.
    QVERIFY2(elapsed >= stepTimeout - 50, qPrintable(QString::number(elapsed)));
    QVERIFY(!client->isConnected());
    QVERIFY(!client->quit());
}

void TestSmtpClient::passwordNeverLogged()
{
    Server server = startServer(QStringLiteral("starttls"));
    QVERIFY(server.process->port() != 0);

    g_log.clear();
    g_previousHandler = qInstallMessageHandler(captureMessages);
    bool results[4] = {};
    {
        auto client = makeClient(server, SmtpClient::TlsConnection);
        if (client->connectToHost()) {
            results[0] = client->login(kUser, QStringLiteral("wrong-") + kPassword, SmtpClient::AuthPlain);
            results[1] = client->login(kUser, QStringLiteral("wrong-") + kPassword, SmtpClient::AuthLogin);
            results[2] = client->login(kUser, kPassword, SmtpClient::AuthLogin);
        }
        auto plain = makeClient(server, SmtpClient::TlsConnection);
        if (plain->connectToHost())
            results[3] = plain->login(kUser, kPassword, SmtpClient::AuthPlain);
        plain->quit();
        client->quit();
    }
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(!results[0]);
    QVERIFY(!results[1]);
    QVERIFY(results[2]);
    QVERIFY(results[3]);

    const QString all = g_log.join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QStringLiteral("AUTH PLAIN")) && all.contains(QStringLiteral("AUTH LOGIN")),
             "the exchange is expected in the log");
    QStringList secrets = {kPassword, QString::fromLatin1(kPassword.toUtf8().toBase64())};
    for (const QString& pw : {kPassword, QStringLiteral("wrong-") + kPassword}) {
        QByteArray plainCredentials;
        plainCredentials += '\0';
        plainCredentials += kUser.toUtf8();
        plainCredentials += '\0';
        plainCredentials += pw.toUtf8();
        secrets << pw << QString::fromLatin1(pw.toUtf8().toBase64())
                << QString::fromLatin1(plainCredentials.toBase64());
    }
    for (const QString& secret : secrets)
        QVERIFY2(!all.contains(secret), qPrintable(QStringLiteral("secret found in the log")));
}

void TestSmtpClient::badAddressesAreRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("recipients");

    const QString good = QStringLiteral("operator@example.test");
    QTest::newRow("no recipient") << good << QStringList();
    QTest::newRow("sender with blank") << QStringLiteral("station @example.test") << QStringList{good};
    QTest::newRow("sender without @") << QStringLiteral("station") << QStringList{good};
    QTest::newRow("command in recipient")
        << good << QStringList{QStringLiteral("a@example.test>\r\nRCPT TO:<evil@example.test")};
    QTest::newRow("bracket in recipient") << good << QStringList{QStringLiteral("a>@example.test")};
    QTest::newRow("non-ASCII recipient") << good << QStringList{QStringLiteral("jür@example.test")};
    QTest::newRow("two @") << good << QStringList{good, QStringLiteral("a@b@example.test")};
}

void TestSmtpClient::badAddressesAreRefusedBeforeSending()
{
    QFETCH(QString, sender);
    QFETCH(QStringList, recipients);

    if (!m_sharedPlain.process)
        m_sharedPlain = startServer(QStringLiteral("plain"));
    const Server& server = m_sharedPlain;
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TcpConnection);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));

    MimeMessage m;
    m.setSender(EmailAddress(sender));
    for (const QString& r : recipients)
        m.addRecipient(EmailAddress(r));
    m.setSubject(QStringLiteral("x"));
    m.setHtmlPart(MimeHtml(QStringLiteral("<p>x</p>")));
    const int before = int(mails(server).size());
    QVERIFY(!client->sendMail(m));
    QVERIFY(!client->lastError().isEmpty());

    // Nothing reached the server and the session is still usable.
    QVERIFY(client->isConnected());
    QVERIFY2(client->sendMail(sampleMessage(QStringLiteral("after"), QStringLiteral("<p>x</p>"))),
             qPrintable(client->lastError()));
    QVERIFY(client->quit());
    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), before + 1);
    QCOMPARE(received.last().value(QStringLiteral("subject")).toString(), QStringLiteral("after"));
    QVERIFY(!received.last().value(QStringLiteral("rcpt_tos")).toArray().contains(QStringLiteral("evil@example.test")));
}

void TestSmtpClient::refusedRecipientFailsTheMail()
{
    Server server = startServer(QStringLiteral("plain"));
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TcpConnection);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));

    MimeMessage m = sampleMessage(QStringLiteral("x"), QStringLiteral("<p>x</p>"));
    m.addRecipient(EmailAddress(QStringLiteral("refused@example.test")));
    QVERIFY(!client->sendMail(m));
    QCOMPARE(client->lastResponseCode(), 550);
    QVERIFY(client->isConnected());
    QVERIFY(client->sendMail(sampleMessage(QStringLiteral("after"), QStringLiteral("<p>x</p>"))));
    QVERIFY(client->quit());

    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("rcpt_tos")).toArray().size(), 2);
}

void TestSmtpClient::headerTextCannotAddHeaders()
{
    Server server = startServer(QStringLiteral("plain"));
    QVERIFY(server.process->port() != 0);
    auto client = makeClient(server, SmtpClient::TcpConnection);
    QVERIFY2(client->connectToHost(), qPrintable(client->lastError()));

    MimeMessage m = sampleMessage(QStringLiteral("Alert\r\nBcc: evil@example.test"), QStringLiteral("<p>x</p>"));
    m.setSender(EmailAddress(QStringLiteral("station@example.test"), QStringLiteral("Station\r\nX-Evil: 1 \"q\"")));
    QVERIFY2(client->sendMail(m), qPrintable(client->lastError()));
    QVERIFY(client->quit());

    const QList<QJsonObject> received = mails(server);
    QCOMPARE(received.size(), 1);
    const QString raw = received.first().value(QStringLiteral("raw")).toString();
    QVERIFY(!raw.contains(QStringLiteral("\r\nBcc:")));
    QVERIFY(!raw.contains(QStringLiteral("\r\nX-Evil:")));
    QCOMPARE(received.first().value(QStringLiteral("subject")).toString(),
             QStringLiteral("Alert Bcc: evil@example.test"));
    QVERIFY(received.first().value(QStringLiteral("from")).toString().contains(QStringLiteral("Station X-Evil: 1")));
}

QTEST_GUILESS_MAIN(TestSmtpClient)
#include "tst_app_smtpclient.moc"
