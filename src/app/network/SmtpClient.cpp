/*
 * Drives one blocking SMTP session over a single QSslSocket. connectToHost opens the socket with
 * implicit TLS, in plain, or in plain upgraded by STARTTLS, then waits for the 220 greeting and
 * sends EHLO; login, sendMail and quit follow. Every command goes through sendCommand, which uses
 * writeAll to send and readResponse and readLine to read, each bounded by a QDeadlineTimer of one
 * step time and polled in slices of at most 100 ms so the cancel flag is seen. Every failure ends
 * in fail, which records the error and whether it was a time-out, logs the step and may close the
 * socket. m_lastCode, m_lastText, m_lastLines and m_lastStep are shared state that each reply or
 * step rewrites and that later steps and callers read.
 */
#include "SmtpClient.h"

#include "MimeMessage.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QSysInfo>

namespace {

// Buffered bytes allowed without a line end before readLine gives up; it also bounds the size of
// one readLine read.
const qsizetype kMaxReplyLine = 4096;
// A reply that runs past this many continuation lines ends readResponse with "reply has too many
// lines".
const int kMaxReplyLines = 200;

// The host name is used only when it is non-empty, does not begin with '-' or '.', and holds only
// ASCII letters, digits, '-' and '.'; a name with an underscore or a non-ASCII letter gives
// "localhost", which keeps the EHLO argument Latin-1.
QString defaultHeloName()
{
    const QString host = QSysInfo::machineHostName();
    if (host.isEmpty() || host.startsWith(QLatin1Char('-')) || host.startsWith(QLatin1Char('.')))
        return QStringLiteral("localhost");
    for (const QChar c : host) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
            || c == QLatin1Char('.');
        if (!ok)
            return QStringLiteral("localhost");
    }
    return host;
}

// Used only for the debug log; TcpConnection and any value outside the enum fall through to "TCP".
const char* typeName(SmtpClient::ConnectionType type)
{
    switch (type) {
    case SmtpClient::SslConnection:
        return "SSL";
    case SmtpClient::TlsConnection:
        return "TLS";
    case SmtpClient::TcpConnection:
        break;
    }
    return "TCP";
}

// Never below 1. An expired deadline gives 1 ms instead of 0 or a negative, because -1 makes Qt's
// waitFor calls wait without limit. Step times of at most 30000 ms fit in int.
int remaining(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(1, deadline.remainingTime()));
}

// The two texts of a step that ran out of time.
QString noAnswerText(int ms)
{
    return QStringLiteral("no answer within %1 ms").arg(ms);
}

QString sendTimeOutText(int ms)
{
    return QStringLiteral("time-out after %1 ms while sending").arg(ms);
}

// Recognises a time-out by the fixed openings of the two texts above, anywhere in the string, so
// it also matches after the "sending the message failed: " prefix that sendMail adds. Rewording
// either text changes what lastFailureTimedOut reports.
bool isTimeOutText(const QString& error)
{
    return error.contains(QLatin1String("no answer within ")) || error.contains(QLatin1String("time-out after "));
}

// The SMTP step a command stands for: "MAIL FROM", "RCPT TO", "AUTH PLAIN",
// "EHLO" ... (never more of the command than its verb).
QString commandStep(const QByteArray& command)
{
    const QString text = QString::fromLatin1(command);
    // AUTH is tested first so that its mechanism word is kept. Otherwise "RCPT TO:<x@y>" splits at
    // ':' into "RCPT TO", and a command with neither, such as "QUIT", is returned whole.
    if (text.startsWith(QLatin1String("AUTH ")))
        return text.section(QLatin1Char(' '), 0, 1);
    if (text.contains(QLatin1Char(':')))
        return text.section(QLatin1Char(':'), 0, 0);
    return text.section(QLatin1Char(' '), 0, 0);
}

} // namespace

// Only stores settings. No socket exists until connectToHost, and the EHLO name is computed once
// here, so setName is the only way to change it afterwards.
SmtpClient::SmtpClient(const QString& host, int port, ConnectionType connectionType, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_connectionType(connectionType)
    , m_name(defaultHeloName())
{
}

SmtpClient::~SmtpClient()
{
    // Aborts the socket without sending QUIT.
    closeSocket();
}

void SmtpClient::setStepTimeout(int ms)
{
    // For example, 0 or -5 becomes 1 and 60000 becomes 30000. Only deadlines started after the
    // call use the new value.
    m_stepTimeoutMs = qBound(1, ms, MaxStepTimeoutMs);
}

bool SmtpClient::isConnected() const
{
    // m_ready is set only at the very end of a successful connectToHost, so a socket that is
    // connected but still in its handshake, greeting or EHLO does not count.
    return m_socket && m_ready && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool SmtpClient::isEncrypted() const
{
    return m_socket && m_socket->isEncrypted();
}

bool SmtpClient::connectToHost()
{
    const QString op = QStringLiteral("SmtpClient::connectToHost");
    // Every attempt starts with a new socket and cleared reply state, so nothing from an earlier
    // session can be read as this session's result.
    closeSocket();
    m_lastError.clear();
    m_lastCode = 0;
    m_lastText.clear();
    m_extensions.clear();
    m_lastStep = QStringLiteral("connect");

    qDebug().noquote() << op << "host:" << m_host << "port:" << m_port
                       << "type:" << typeName(m_connectionType);

    // Fails before any socket exists, so abortConnection is false.
    if (m_connectionType != TcpConnection && !QSslSocket::supportsSsl())
        return fail(op, QStringLiteral("TLS is not available on this system"), false);

    // The plain types use a QSslSocket too, so that STARTTLS can upgrade the same connection in
    // place.
    m_socket = new QSslSocket(this);
    // Must come before connecting, so that the handshake of either TLS type verifies against the
    // configured roots.
    applySslConfiguration();

    // Connecting, the TLS handshake of an implicit TLS connection and the
    // server's greeting are one step: a server that takes the connection
    // but says nothing costs one step time, not three.
    const QDeadlineTimer deadline(m_stepTimeoutMs);
    if (m_connectionType == SslConnection) {
        m_socket->connectToHostEncrypted(m_host, quint16(m_port));
        bool secured = m_socket->waitForConnected(remaining(deadline));
        if (secured) {
            m_lastStep = QStringLiteral("TLS handshake");
            secured = waitForEncrypted(deadline);
        }
        // waitForEncrypted also returns false on cancel, so the cancel check comes first;
        // timedOutOr then picks between the time-out text and the socket's own errors.
        if (!secured)
            return fail(op,
                        cancelled() ? QStringLiteral("cancelled")
                                    : timedOutOr(deadline, QStringLiteral("secure connection failed: ")),
                        true);
    } else {
        m_socket->connectToHost(m_host, quint16(m_port));
        if (!m_socket->waitForConnected(remaining(deadline)))
            return fail(op, timedOutOr(deadline, QStringLiteral("connection failed: ")), true);
    }

    // The greeting shares the connect deadline, while each command of sayHello starts its own.
    if (!waitForGreeting(op, deadline) || !sayHello(op))
        return false;

    if (m_connectionType == TlsConnection) {
        // After the HELO fallback m_extensions is left empty, so a TlsConnection to a server that
        // refused EHLO fails here.
        if (!m_extensions.contains(QStringLiteral("STARTTLS"))) {
            m_lastStep = QStringLiteral("STARTTLS");
            return fail(op, QStringLiteral("the server does not offer STARTTLS"), true);
        }
        // EHLO is sent again over the encrypted socket and sayHello replaces the keyword set, so
        // extensions() shows only what was offered after encryption.
        if (!startTls(op) || !sayHello(op))
            return false;
    }
    m_ready = true;
    return true;
}

bool SmtpClient::waitForGreeting(const QString& op, const QDeadlineTimer& deadline)
{
    m_lastStep = QStringLiteral("greeting");
    if (!readResponse(deadline))
        return fail(op, m_lastError, true);
    // Any other complete reply, for example 554, ends the session.
    if (m_lastCode != 220)
        return fail(op, QStringLiteral("server refused the session: %1 %2").arg(m_lastCode).arg(m_lastText),
                    true);
    return true;
}

bool SmtpClient::sayHello(const QString& op)
{
    m_extensions.clear();
    if (!sendCommand(op, "EHLO " + m_name.toLatin1(), 250)) {
        // A server that does not know EHLO answers with a 5xx code.
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState || m_lastCode < 500)
            return fail(op, m_lastError, true);
        if (!sendCommand(op, "HELO " + m_name.toLatin1(), 250))
            return fail(op, m_lastError, true);
        return true;
    }
    for (qsizetype i = 1; i < m_lastLines.size(); ++i) {
        const QString keyword = m_lastLines.at(i).section(QLatin1Char(' '), 0, 0).trimmed().toUpper();
        if (!keyword.isEmpty())
            m_extensions.insert(keyword);
    }
    return true;
}

bool SmtpClient::startTls(const QString& op)
{
    if (!sendCommand(op, "STARTTLS", 220))
        return fail(op, m_lastError, true);
    // Anything sent before the handshake came in plain text and could
    // have been injected; such a session is not trusted.
    if (m_socket->bytesAvailable() > 0)
        return fail(op, QStringLiteral("unexpected data after STARTTLS"), true);

    m_lastStep = QStringLiteral("STARTTLS handshake");
    // The handshake gets a fresh deadline, separate from the STARTTLS command's deadline.
    const QDeadlineTimer deadline(m_stepTimeoutMs);
    m_socket->startClientEncryption();
    if (!waitForEncrypted(deadline))
        return fail(op,
                    cancelled() ? QStringLiteral("cancelled")
                                : timedOutOr(deadline, QStringLiteral("STARTTLS handshake failed: ")),
                    true);
    return true;
}

bool SmtpClient::login()
{
    // Uses the values stored by setUser, setPassword and setAuthMethod.
    return login(m_user, m_password, m_authMethod);
}

bool SmtpClient::login(const QString& user, const QString& password, AuthMethod method)
{
    const QString op = QStringLiteral("SmtpClient::login");
    // Both checks fail without closing the connection, so the caller can still send mail or quit.
    if (!isConnected())
        return fail(op, QStringLiteral("not connected"), false);
    if (!isEncrypted())
        return fail(op, QStringLiteral("credentials are not sent over an unencrypted connection"), false);

    qDebug().noquote() << op << "user:" << user << "method:" << (method == AuthPlain ? "PLAIN" : "LOGIN");
    // Cleared before sending, so a failed attempt leaves the client unauthenticated even after an
    // earlier success.
    m_authenticated = false;

    if (method == AuthPlain) {
        // SASL PLAIN sends an empty authorization identity, NUL, the user, NUL and the password,
        // all base64-encoded in one command. For user "a" and password "b" the bytes are \0a\0b,
        // and 235 is expected.
        QByteArray credentials;
        credentials += '\0';
        credentials += user.toUtf8();
        credentials += '\0';
        credentials += password.toUtf8();
        const bool ok = sendCommand(op, "AUTH PLAIN " + credentials.toBase64(), 235, Secret::Credentials,
                                    "AUTH PLAIN <credentials hidden>");
        // Zeros the buffer holding the plain credentials once the command has finished.
        credentials.fill('\0');
        if (!ok)
            return false;
    } else {
        // LOGIN takes three exchanges. Each 334 prompt is answered with the next base64 line, and
        // only the password expects 235.
        if (!sendCommand(op, "AUTH LOGIN", 334))
            return false;
        if (!sendCommand(op, user.toUtf8().toBase64(), 334, Secret::Credentials, "<user name hidden>"))
            return false;
        if (!sendCommand(op, password.toUtf8().toBase64(), 235, Secret::Credentials, "<password hidden>"))
            return false;
    }
    m_authenticated = true;
    return true;
}

bool SmtpClient::sendMail(const MimeMessage& message)
{
    const QString op = QStringLiteral("SmtpClient::sendMail");
    if (!isConnected())
        return fail(op, QStringLiteral("not connected"), false);

    // The step is set before each check, so an invalid sender is reported under MAIL FROM and a
    // recipient problem under RCPT TO. None of these checks touches the connection.
    m_lastStep = QStringLiteral("MAIL FROM");
    const EmailAddress sender = message.sender();
    if (!sender.isValid())
        return fail(op, QStringLiteral("invalid sender address \"%1\"").arg(sender.address()), false);
    const QList<EmailAddress> recipients = message.recipients();
    m_lastStep = QStringLiteral("RCPT TO");
    if (recipients.isEmpty())
        return fail(op, QStringLiteral("the message has no recipient"), false);
    for (const EmailAddress& r : recipients) {
        if (!r.isValid())
            return fail(op, QStringLiteral("invalid recipient address \"%1\"").arg(r.address()), false);
    }

    // Sends RSET to drop the half-built transaction but restores error, step, time-out flag and
    // reply, so the caller sees the failure that caused the reset, not RSET's result. If that
    // failure already closed the socket, isConnected is false and nothing is sent.
    auto reset = [this, &op]() {
        const QString error = m_lastError;
        const QString step = m_lastStep;
        const bool timedOut = m_timedOut;
        const int code = m_lastCode;
        const QString text = m_lastText;
        if (isConnected())
            sendCommand(op, "RSET", 250);
        m_lastError = error;
        m_lastStep = step;
        m_timedOut = timedOut;
        m_lastCode = code;
        m_lastText = text;
        return false;
    };

    if (!sendCommand(op, "MAIL FROM:<" + sender.address().toLatin1() + ">", 250))
        return reset();
    for (const EmailAddress& r : recipients) {
        if (!sendCommand(op, "RCPT TO:<" + r.address().toLatin1() + ">", 250))
            return reset();
    }
    if (!sendCommand(op, "DATA", 354))
        return reset();

    m_lastStep = QStringLiteral("message");
    // The CRLF-normalised, dot-stuffed body is followed by the lone "." line that ends DATA. For
    // example, "a\n.b" becomes "a\r\n..b\r\n.\r\n".
    const QByteArray data = toTransparentData(message.toMime()) + ".\r\n";
    qDebug().noquote() << "SmtpClient C: <message of" << data.size() << "bytes>";
    // The whole message and the server's 250 share one step deadline, however large the message
    // is.
    const QDeadlineTimer deadline(m_stepTimeoutMs);
    // A send or read failure closes the connection because the server may still be inside DATA; a
    // refusal after a complete send leaves the connection open.
    if (!writeAll(data, deadline))
        return fail(op, QStringLiteral("sending the message failed: ") + m_lastError, true);
    if (!readResponse(deadline))
        return fail(op, m_lastError, true);
    if (m_lastCode != 250)
        return fail(op, QStringLiteral("message refused: %1 %2").arg(m_lastCode).arg(m_lastText), false);
    return true;
}

bool SmtpClient::quit()
{
    const QString op = QStringLiteral("SmtpClient::quit");
    // The socket is closed even here, which clears a half-open session, and the call still reports
    // failure.
    if (!isConnected()) {
        closeSocket();
        return fail(op, QStringLiteral("not connected"), false);
    }
    // The socket is closed whatever QUIT returned; a wrong reply code still yields false.
    const bool ok = sendCommand(op, "QUIT", 221);
    closeSocket();
    return ok;
}

bool SmtpClient::sendCommand(const QString& op, const QByteArray& command, int expectedCode, Secret secret,
                             const QByteArray& logText)
{
    // Tests the socket directly rather than isConnected, because EHLO and STARTTLS run before
    // m_ready is set.
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return fail(op, QStringLiteral("not connected"), false);

    // Credentials are never written to the log, only the given stand-in.
    const QByteArray shown = (secret == Secret::Credentials || !logText.isEmpty()) ? logText : command;
    qDebug().noquote() << "SmtpClient C:" << QString::fromLatin1(shown);
    // The lines that follow AUTH LOGIN (user name, password) belong to its step.
    if (secret == Secret::None || command.startsWith("AUTH "))
        m_lastStep = commandStep(command);

    // Each command gets its own full step time for writing and for reading the reply.
    const QDeadlineTimer deadline(m_stepTimeoutMs);
    if (!writeAll(command + "\r\n", deadline))
        return fail(op, m_lastError, true);
    if (!readResponse(deadline))
        return fail(op, m_lastError, true);
    // 251 ("will forward") accepts a recipient as well as 250 does.
    if (m_lastCode != expectedCode && !(expectedCode == 250 && m_lastCode == 251)) {
        // For credential lines the error quotes logText, so secrets reach neither the log nor
        // lastError. A rejected PLAIN login gives "\"AUTH PLAIN <credentials hidden>\" answered
        // 535 ...", and the connection stays open.
        const QString what = (secret == Secret::Credentials) ? QString::fromLatin1(logText)
                                                             : QString::fromLatin1(command);
        return fail(op, QStringLiteral("\"%1\" answered %2 %3").arg(what).arg(m_lastCode).arg(m_lastText),
                    false);
    }
    return true;
}

bool SmtpClient::writeAll(const QByteArray& data, const QDeadlineTimer& deadline)
{
    // write only queues data in the socket; a short count means the socket did not accept all of
    // it.
    if (m_socket->write(data) != data.size()) {
        m_lastError = QStringLiteral("write failed: ") + socketErrorText();
        return false;
    }
    // Both the plain buffer and, on an encrypted socket, the buffer of ciphertext must drain
    // before the data counts as sent.
    while (m_socket->bytesToWrite() > 0 || m_socket->encryptedBytesToWrite() > 0) {
        if (cancelled()) {
            m_lastError = QStringLiteral("cancelled");
            return false;
        }
        if (deadline.hasExpired()) {
            m_lastError = sendTimeOutText(m_stepTimeoutMs);
            return false;
        }
        if (!m_socket->waitForBytesWritten(waitSlice(deadline))) {
            // A false return with nothing left queued means the data went out during the slice.
            if (m_socket->bytesToWrite() == 0 && m_socket->encryptedBytesToWrite() == 0)
                break;
            // Only the slice ended (the connection is still up): wait on.
            if (!deadline.hasExpired() && m_socket->state() == QAbstractSocket::ConnectedState)
                continue;
            if (deadline.hasExpired())
                m_lastError = sendTimeOutText(m_stepTimeoutMs);
            else
                m_lastError = QStringLiteral("write failed: ") + socketErrorText();
            return false;
        }
    }
    return true;
}

bool SmtpClient::readLine(QByteArray& line, const QDeadlineTimer& deadline)
{
    while (!m_socket->canReadLine()) {
        // More than kMaxReplyLine buffered bytes without a line end fail the read, rather than
        // waiting for an endless line.
        if (m_socket->bytesAvailable() > kMaxReplyLine) {
            m_lastError = QStringLiteral("reply line too long");
            return false;
        }
        // canReadLine is tested before this check, so a server that sends its reply and then
        // closes still has that reply read.
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            m_lastError = QStringLiteral("the server closed the connection");
            return false;
        }
        if (cancelled()) {
            m_lastError = QStringLiteral("cancelled");
            return false;
        }
        if (deadline.hasExpired()) {
            m_lastError = noAnswerText(m_stepTimeoutMs);
            return false;
        }
        if (!m_socket->waitForReadyRead(waitSlice(deadline))) {
            // A slice that ends just as a full line arrives still counts as success.
            if (m_socket->canReadLine())
                break;
            if (deadline.hasExpired()) {
                m_lastError = noAnswerText(m_stepTimeoutMs);
                return false;
            }
            if (m_socket->state() != QAbstractSocket::ConnectedState) {
                m_lastError = QStringLiteral("the server closed the connection");
                return false;
            }
        }
    }
    // Trailing CR and LF are all stripped, so a bare LF line end is accepted as well.
    line = m_socket->readLine(kMaxReplyLine + 2);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool SmtpClient::readResponse(const QDeadlineTimer& deadline)
{
    m_lastLines.clear();
    m_lastCode = 0;
    m_lastText.clear();

    for (int n = 0; n < kMaxReplyLines; ++n) {
        QByteArray line;
        if (!readLine(line, deadline))
            return false;
        qDebug().noquote() << "SmtpClient S:" << QString::fromUtf8(line);

        // "250-SIZE 1000" gives code 250, separator '-' and text "SIZE 1000", and the loop goes
        // on; "250 OK" ends the reply. A bare "250" counts as a final line with empty text.
        bool ok = line.size() >= 3;
        int code = ok ? line.left(3).toInt(&ok) : 0;
        const char sep = line.size() > 3 ? line.at(3) : ' ';
        // Codes outside 200..599, a fourth character other than space or '-', or a continuation
        // line whose code differs from the previous line all make the reply malformed.
        if (!ok || code < 200 || code > 599 || (sep != ' ' && sep != '-')
            || (m_lastCode != 0 && code != m_lastCode)) {
            m_lastError = QStringLiteral("malformed reply: ") + QString::fromUtf8(line.left(80));
            return false;
        }
        m_lastCode = code;
        m_lastLines.append(QString::fromUtf8(line.mid(4)));
        if (sep == ' ') {
            // The lines of a multi-line reply are joined with spaces into one text.
            m_lastText = m_lastLines.join(QLatin1Char(' '));
            return true;
        }
    }
    m_lastError = QStringLiteral("reply has too many lines");
    return false;
}

void SmtpClient::applySslConfiguration()
{
    // Starts from the application-wide defaults but forces peer verification, so a certificate
    // that does not verify fails the handshake. Extra CAs are added to the system roots, not used
    // in their place; with none set, the default CA list stays.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraCaCertificates.isEmpty())
        conf.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_extraCaCertificates);
    m_socket->setSslConfiguration(conf);
}

void SmtpClient::closeSocket()
{
    // The flags are cleared first, so isConnected and isAuthenticated read false even when no
    // socket exists. abort drops any queued data without a graceful close.
    m_ready = false;
    m_authenticated = false;
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
}

QString SmtpClient::socketErrorText() const
{
    if (!m_socket)
        return QStringLiteral("no socket");
    QStringList parts;
    // After a handshake failure with listed SSL errors, only those errors are given, joined by ";
    // ". Otherwise the socket's own error text comes first.
    const QList<QSslError> sslErrors = m_socket->sslHandshakeErrors();
    for (const QSslError& e : sslErrors)
        parts << e.errorString();
    if (parts.isEmpty() || m_socket->error() != QAbstractSocket::SslHandshakeFailedError)
        parts.prepend(m_socket->errorString());
    return parts.join(QStringLiteral("; "));
}

int SmtpClient::waitSlice(const QDeadlineTimer& deadline)
{
    // With 250 ms left this gives 100, with 40 ms left it gives 40, and once the deadline has
    // expired it gives 1.
    return qMin(remaining(deadline), 100);
}

bool SmtpClient::waitForEncrypted(const QDeadlineTimer& deadline)
{
    while (!m_socket->waitForEncrypted(waitSlice(deadline))) {
        // The handshake may finish just as a slice ends, so the state is checked before the error.
        if (m_socket->isEncrypted())
            return true;
        // Anything but the end of a slice on a live connection ends the wait.
        const QAbstractSocket::SocketError error = m_socket->error();
        if (cancelled() || deadline.hasExpired() || m_socket->state() != QAbstractSocket::ConnectedState
            || (error != QAbstractSocket::SocketTimeoutError && error != QAbstractSocket::UnknownSocketError))
            return false;
    }
    return true;
}

QString SmtpClient::timedOutOr(const QDeadlineTimer& deadline, const QString& prefix) const
{
    // An expired deadline is reported as a time-out even when the socket also has an error, which
    // makes lastFailureTimedOut true.
    if (deadline.hasExpired())
        return noAnswerText(m_stepTimeoutMs);
    return prefix + socketErrorText();
}

bool SmtpClient::fail(const QString& op, const QString& error, bool abortConnection)
{
    m_lastError = error;
    // Derived from the text each time, so a "cancelled" or "not connected" failure clears the
    // flag. Returning false lets callers write return fail(...).
    m_timedOut = isTimeOutText(error);
    qDebug().noquote() << op << "failed:" << error << "step:" << m_lastStep;
    if (abortConnection)
        closeSocket();
    return false;
}

QByteArray SmtpClient::toTransparentData(const QByteArray& message)
{
    QByteArray out;
    // Reserves about 2% extra room for CR bytes and doubled dots.
    out.reserve(message.size() + message.size() / 50 + 4);
    QByteArray line;
    auto endLine = [&out, &line]() {
        if (line.startsWith('.'))
            out += '.';
        out += line;
        out += "\r\n";
        line.clear();
    };
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char c = message.at(i);
        // CR LF, a lone CR and a lone LF each end exactly one line. For example, "a\r\nb\rc\n"
        // gives a, b and c, each followed by CRLF.
        if (c == '\r') {
            if (i + 1 < message.size() && message.at(i + 1) == '\n')
                ++i;
            endLine();
        } else if (c == '\n') {
            endLine();
        } else {
            line += c;
        }
    }
    // A last line without a break still gets CRLF; an empty message gives an empty result.
    if (!line.isEmpty())
        endLine();
    return out;
}
