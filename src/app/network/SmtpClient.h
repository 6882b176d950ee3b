#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QDeadlineTimer;
class QSslSocket;
class MimeMessage;

// A small blocking SMTP client (RFC 5321) for the station's mails.
//
// Connection types: SslConnection speaks TLS from the first byte (implicit
// TLS, "SMTPS"), TlsConnection starts plain and upgrades with STARTTLS
// before anything else is said, TcpConnection stays plain. Server
// certificates are verified against the system's trusted roots and any
// extra CA certificates handed in; a certificate that does not verify ends
// the connection. Credentials are only ever sent on an encrypted
// connection. Every step waits at most the step time-out (30 s, or less
// when set shorter; connecting and the server's greeting are one step); a
// step that runs out aborts the connection.
//
// Every operation returns true on success; lastError() tells why not.
class SmtpClient : public QObject
{
    Q_OBJECT
public:
    enum ConnectionType { TcpConnection, SslConnection, TlsConnection };
    Q_ENUM(ConnectionType)

    enum AuthMethod { AuthPlain, AuthLogin };
    Q_ENUM(AuthMethod)

    static constexpr int MaxStepTimeoutMs = 30000;

    explicit SmtpClient(const QString& host = QStringLiteral("localhost"), int port = 25,
                        ConnectionType connectionType = TcpConnection, QObject* parent = nullptr);
    ~SmtpClient() override;

    QString host() const { return m_host; }
    void setHost(const QString& host) { m_host = host; }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    ConnectionType connectionType() const { return m_connectionType; }
    void setConnectionType(ConnectionType type) { m_connectionType = type; }

    QString user() const { return m_user; }
    void setUser(const QString& user) { m_user = user; }
    void setPassword(const QString& password) { m_password = password; }
    AuthMethod authMethod() const { return m_authMethod; }
    void setAuthMethod(AuthMethod method) { m_authMethod = method; }

    // Name given in EHLO; the machine's host name by default.
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // Longest wait of one step in milliseconds, clamped to 1..30000.
    int stepTimeout() const { return m_stepTimeoutMs; }
    void setStepTimeout(int ms);

    // A flag another thread may set to cut the session short: every wait
    // (after the TCP connection is made) looks at it at least ten times a
    // second, and the step under way fails with "cancelled".
    void setCancelFlag(std::shared_ptr<const std::atomic<bool>> flag) { m_cancel = std::move(flag); }

    // CA certificates trusted in addition to the system's roots.
    QList<QSslCertificate> extraCaCertificates() const { return m_extraCaCertificates; }
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates)
    {
        m_extraCaCertificates = certificates;
    }

    // Opens the connection of the set type and greets the server with EHLO
    // (HELO when EHLO is refused); with TlsConnection the session is
    // encrypted with STARTTLS and greeted again. A server that does not
    // offer STARTTLS fails the TLS type: it is never continued in plain.
    bool connectToHost();

    // Authenticates with the set method, user and password. Refused on a
    // connection that is not encrypted, without sending anything.
    bool login();
    bool login(const QString& user, const QString& password, AuthMethod method);

    // Hands the message over: MAIL FROM, RCPT TO for every recipient, DATA.
    // Fails when the sender or a recipient is not a valid address, when
    // there is no recipient, or when the server refuses any step.
    bool sendMail(const MimeMessage& message);

    // Ends the session with QUIT and closes the connection.
    bool quit();

    bool isConnected() const;
    bool isEncrypted() const;
    bool isAuthenticated() const { return m_authenticated; }
    // Extension keywords of the last EHLO reply, upper case ("STARTTLS", "AUTH", ...).
    QSet<QString> extensions() const { return m_extensions; }

    QString lastError() const { return m_lastError; }
    // The SMTP step the last failure happened in: "connect", "TLS
    // handshake", "greeting", "EHLO", "STARTTLS", "AUTH PLAIN", "MAIL FROM",
    // "RCPT TO", "DATA", "message" (the mail itself), "QUIT" ...
    QString lastStep() const { return m_lastStep; }
    // Whether the last failure was a step that ran out of time (the server,
    // or the way to it, stayed silent).
    bool lastFailureTimedOut() const { return m_timedOut; }
    int lastResponseCode() const { return m_lastCode; }
    QString lastResponseText() const { return m_lastText; }

    // Message text made ready for DATA: every line break becomes CRLF, a
    // line that begins with "." gets a second one, and the text ends with
    // CRLF; the terminating "." line is not included.
    static QByteArray toTransparentData(const QByteArray& message);

private:
    enum class Secret { None, Credentials };

    bool fail(const QString& operation, const QString& error, bool abortConnection);
    bool waitForGreeting(const QString& operation, const QDeadlineTimer& deadline);
    bool sayHello(const QString& operation);
    bool startTls(const QString& operation);
    bool sendCommand(const QString& operation, const QByteArray& command, int expectedCode,
                     Secret secret = Secret::None, const QByteArray& logText = QByteArray());
    bool writeAll(const QByteArray& data, const QDeadlineTimer& deadline);
    bool readResponse(const QDeadlineTimer& deadline);
    bool readLine(QByteArray& line, const QDeadlineTimer& deadline);
    void applySslConfiguration();
    void closeSocket();
    QString socketErrorText() const;
    QString timedOutOr(const QDeadlineTimer& deadline, const QString& prefix) const;
    bool cancelled() const { return m_cancel && m_cancel->load(); }
    // The next wait: what is left of the step, at most a tenth of a second.
    static int waitSlice(const QDeadlineTimer& deadline);
    // The TLS handshake of the connected socket, waited for in slices.
    bool waitForEncrypted(const QDeadlineTimer& deadline);

    QString m_host;
    int m_port;
    ConnectionType m_connectionType;
    QString m_user;
    QString m_password;
    AuthMethod m_authMethod = AuthPlain;
    QString m_name;
    int m_stepTimeoutMs = MaxStepTimeoutMs;
    QList<QSslCertificate> m_extraCaCertificates;

    std::shared_ptr<const std::atomic<bool>> m_cancel;
    QSslSocket* m_socket = nullptr;
    bool m_ready = false;
    bool m_authenticated = false;
    QSet<QString> m_extensions;
    QString m_lastError;
    QString m_lastStep;
    bool m_timedOut = false;
    int m_lastCode = 0;
    QString m_lastText;
    QStringList m_lastLines;
};
