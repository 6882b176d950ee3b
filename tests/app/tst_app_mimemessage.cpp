// Message text as it goes on the wire: header encoding, quoted-printable
// lines and the transparency of the DATA stream. Decoding by a real mail
// parser is covered by the SMTP tests against aiosmtpd.
#include "EmailAddress.h"
#include "MimeHtml.h"
#include "MimeMessage.h"
#include "SmtpClient.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

namespace {

// Decodes the encoded words of one (unfolded) header value.
QString decodeWords(const QByteArray& value, bool* allWordsWithinLimit)
{
    *allWordsWithinLimit = true;
    const QRegularExpression re(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QByteArray octets;
    auto it = re.globalMatch(QString::fromLatin1(value));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength(0) > 75)
            *allWordsWithinLimit = false;
        const QByteArray part = QByteArray::fromBase64(m.captured(1).toLatin1());
        // Every word must hold whole characters.
        if (QString::fromUtf8(part).contains(QChar::ReplacementCharacter))
            *allWordsWithinLimit = false;
        octets += part;
    }
    return QString::fromUtf8(octets);
}

} // namespace

class TestMimeMessage : public QObject
{
    Q_OBJECT

private slots:
    void addressValidity_data();
    void addressValidity();
    void headerText_data();
    void headerText();
    void mailbox_data();
    void mailbox();
    void quotedPrintable_data();
    void quotedPrintable();
    void quotedPrintableLongLines();
    void transparentData_data();
    void transparentData();
    void wholeMessage();
};

void TestMimeMessage::addressValidity_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("domain");

    QTest::newRow("plain") << "operator@example.test" << true << "example.test";
    QTest::newRow("padded") << "  operator@example.test " << true << "example.test";
    QTest::newRow("plus and dots") << "first.last+tag@mail.example.test" << true << "mail.example.test";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("no at") << "operator" << false << "";
    QTest::newRow("at first") << "@example.test" << false << "";
    QTest::newRow("at last") << "operator@" << false << "";
    QTest::newRow("two at") << "a@b@example.test" << false << "";
    QTest::newRow("inner blank") << "op erator@example.test" << false << "";
    QTest::newRow("line break") << "a@example.test\r\nDATA" << false << "";
    QTest::newRow("angle bracket") << "a>@example.test" << false << "";
    QTest::newRow("comma") << "a@example.test,b@example.test" << false << "";
    QTest::newRow("non-ASCII") << "jür@example.test" << false << "";
    QTest::newRow("too long") << QString(250, QLatin1Char('a')) + "@example.test" << false << "";
}

void TestMimeMessage::addressValidity()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(QString, domain);
    const EmailAddress a(address);
    QCOMPARE(a.isValid(), valid);
    QCOMPARE(a.domain(), domain);
}

void TestMimeMessage::headerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstLineUsed");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII stays") << "ZOV Lumo - Test Mail" << 9 << false << "ZOV Lumo - Test Mail";
    QTest::newRow("line breaks become blanks") << "Alert\r\nBcc: x@y\nZ" << 9 << false << "Alert Bcc: x@y Z";
    QTest::newRow("Czech") << "ZOV Lumo - Upozornění tiskárny" << 9 << true << "ZOV Lumo - Upozornění tiskárny";
    QTest::newRow("Russian, long") << QString("ZOV Lumo - Предупреждение принтера ").repeated(4) << 9 << true
                                   << QString("ZOV Lumo - Предупреждение принтера ").repeated(4);
    QTest::newRow("emoji pairs not split") << QString("😀").repeated(30) << 9 << true << QString("😀").repeated(30);
    QTest::newRow("encoded-word look-alike") << "=?UTF-8?B?eA==?=" << 9 << true << "=?UTF-8?B?eA==?=";
    QTest::newRow("control character") << QString("a\tb") << 9 << true << QString("a\tb");
    QTest::newRow("long header name") << "Zbývající" << 60 << true << "Zbývající";
    QTest::newRow("empty") << "" << 9 << false << "";
}

void TestMimeMessage::headerText()
{
    QFETCH(QString, text);
    QFETCH(int, firstLineUsed);
    QFETCH(bool, encoded);
    QFETCH(QString, expected);

    const QByteArray out = MimeMessage::encodeHeaderText(text, firstLineUsed);
    for (const char c : out)
        QVERIFY(uchar(c) < 0x80);
    if (!encoded) {
        QCOMPARE(QString::fromLatin1(out), expected);
        return;
    }
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        else
            QCOMPARE(i, lines.size() - 1); // every break is CRLF
        if (i > 0)
            QVERIFY(line.startsWith(' '));
        const int used = i == 0 ? firstLineUsed : 0;
        QVERIFY2(used + line.size() <= 76, line.constData());
    }
    bool withinLimit = false;
    QCOMPARE(decodeWords(out, &withinLimit), expected);
    QVERIFY(withinLimit);
}

void TestMimeMessage::mailbox_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no name") << "a@example.test" << "" << QByteArray("<a@example.test>");
    QTest::newRow("address as name") << "a@example.test" << "a@example.test"
                                     << QByteArray("\"a@example.test\" <a@example.test>");
    QTest::newRow("quotes and backslash") << "a@example.test" << "Ann \"the\" \\ Op"
                                          << QByteArray("\"Ann \\\"the\\\" \\\\ Op\" <a@example.test>");
    QTest::newRow("encoded name") << "a@example.test" << "Tiskárna"
                                  << QByteArray("=?UTF-8?B?VGlza8Ohcm5h?=\r\n <a@example.test>");
}

void TestMimeMessage::mailbox()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(MimeMessage::formatMailbox(EmailAddress(address, name), 6), expected);
}

void TestMimeMessage::quotedPrintable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("<p>Hello</p>") << QByteArray("<p>Hello</p>");
    QTest::newRow("equals sign") << QByteArray("a=b") << QByteArray("a=3Db");
    QTest::newRow("UTF-8") << QString("é").toUtf8() << QByteArray("=C3=A9");
    QTest::newRow("line breaks to CRLF") << QByteArray("a\nb\r\nc") << QByteArray("a\r\nb\r\nc");
    QTest::newRow("trailing blanks kept") << QByteArray("a \nb\t") << QByteArray("a=20\r\nb=09");
    QTest::newRow("inner blanks literal") << QByteArray("a b\tc") << QByteArray("a b\tc");
    QTest::newRow("leading dot untouched") << QByteArray(".\n..x") << QByteArray(".\r\n..x");
    QTest::newRow("control byte") << QByteArray("a\x01" "b") << QByteArray("a=01b");
}

void TestMimeMessage::quotedPrintable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(MimeHtml::encodeQuotedPrintable(text), expected);
}

void TestMimeMessage::quotedPrintableLongLines()
{
    // Soft breaks keep every line within 76 characters, never split an
    // escape, and joining the pieces gives back the escaped line.
    const QByteArray text = QString(QStringLiteral("ä=") + QString(200, QLatin1Char('x')) + QStringLiteral(" €"))
                                .repeated(3)
                                .toUtf8();
    const QByteArray out = MimeHtml::encodeQuotedPrintable(text);
    QByteArray joined;
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        QVERIFY2(line.size() <= 76, line.constData());
        if (i != lines.size() - 1) {
            QVERIFY(line.endsWith('='));
            line.chop(1);
        }
        joined += line;
    }
    QVERIFY(lines.size() > 8);
    QByteArray decoded;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined.at(i) == '=') {
            QVERIFY(i + 2 < joined.size());
            decoded += char(joined.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            decoded += joined.at(i);
        }
    }
    QCOMPARE(decoded, text);
}

void TestMimeMessage::transparentData_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("lone dot line") << QByteArray("a\r\n.\r\nb") << QByteArray("a\r\n..\r\nb\r\n");
    QTest::newRow("dots at line starts") << QByteArray(".a\n..b\nc.d") << QByteArray("..a\r\n...b\r\nc.d\r\n");
    QTest::newRow("bare CR and LF") << QByteArray("a\rb\nc\r\n") << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n");
    QTest::newRow("first line dot") << QByteArray(".") << QByteArray("..\r\n");
}

void TestMimeMessage::transparentData()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    QCOMPARE(SmtpClient::toTransparentData(message), expected);
}

void TestMimeMessage::wholeMessage()
{
    MimeMessage m;
    m.setSender(EmailAddress(QStringLiteral("station@example.test"), QStringLiteral("station@example.test")));
    m.addRecipient(EmailAddress(QStringLiteral("a@example.test")));
    m.addRecipient(EmailAddress(QStringLiteral("b@example.test")));
    m.setSubject(QStringLiteral("ZOV Lumo - Alerta de impresora"));
    m.setHtmlPart(MimeHtml(QStringLiteral("<h1>Hola</h1>\n<p>ñ</p>")));
    m.setDate(QDateTime(QDate(2025, 7, 1), QTime(8, 0, 5), QTimeZone(2 * 3600)));

    const QByteArray mime = m.toMime();
    QVERIFY(!mime.contains("\n\n"));
    QCOMPARE(mime.count('\n'), mime.count("\r\n"));
    const qsizetype split = mime.indexOf("\r\n\r\n");
    QVERIFY(split > 0);
    const QList<QByteArray> headers = mime.left(split).split('\n');
    auto header = [&headers](const QByteArray& name) {
        for (QByteArray h : headers) {
            if (h.startsWith(name + ": "))
                return h.mid(name.size() + 2).trimmed();
        }
        return QByteArray();
    };
    QCOMPARE(header("From"), QByteArray("\"station@example.test\" <station@example.test>"));
    QCOMPARE(header("To"), QByteArray("<a@example.test>,"));
    QVERIFY(mime.contains("To: <a@example.test>,\r\n <b@example.test>\r\n"));
    QCOMPARE(header("Subject"), QByteArray("ZOV Lumo - Alerta de impresora"));
    QCOMPARE(header("Date"), QByteArray("Tue, 01 Jul 2025 08:00:05 +0200"));
    QCOMPARE(header("MIME-Version"), QByteArray("1.0"));
    QCOMPARE(header("Content-Type"), QByteArray("text/html; charset=utf-8"));
    QCOMPARE(header("Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    QVERIFY(QRegularExpression(QStringLiteral("^<[0-9a-f-]{36}@example\\.test>$"))
                .match(QString::fromLatin1(header("Message-ID")))
                .hasMatch());
    QCOMPARE(mime.mid(split + 4), QByteArray("<h1>Hola</h1>\r\n<p>=C3=B1</p>\r\n"));
}

QTEST_GUILESS_MAIN(TestMimeMessage)
#include "tst_app_mimemessage.moc"
