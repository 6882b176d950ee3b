/*
 * Writes a message's headers in wire form and appends its HTML part. Display names and the subject
 * go as they are when they are short plain ASCII; otherwise they become UTF-8 base64 encoded words
 * spread over folded lines. The firstLineUsed argument tells each encoder how much of the first
 * line the header name has already taken.
 */
#include "MimeMessage.h"

#include <QLocale>
#include <QUuid>

namespace {

bool isPlainHeaderText(const QString& text)
{
    // Long plain lines would need folding at blanks; encoded words fold
    // anywhere, so they take over well before the 998-octet line limit.
    if (text.size() > 900 || text.contains(QLatin1String("=?")))
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e)
            return false;
    }
    return true;
}

QString withoutLineBreaks(const QString& text)
{
    // A line break inside a header value would end the header early, so each becomes a blank.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace

QByteArray MimeMessage::encodeHeaderText(const QString& text, int firstLineUsed)
{
    const QString clean = withoutLineBreaks(text);
    if (isPlainHeaderText(clean))
        return clean.toLatin1();

    // A line holding encoded words is at most 76 characters; each word
    // spends 12 on "=?UTF-8?B?" and "?=", a continuation line 1 on its
    // leading blank. Words end on whole characters so that each decodes
    // on its own.
    const int maxLine = 76;
    const int overhead = 12;
    // Each 4 base64 characters carry 3 octets: after "Subject: " (9 used) the first word gets
    // (55/4)*3 = 39 octets, each later word 45, and never fewer than 3.
    auto octetsFor = [](int room) { return qMax(3, (room / 4) * 3); };
    int budget = octetsFor(maxLine - firstLineUsed - overhead);
    const int continuationBudget = octetsFor(maxLine - 1 - overhead);

    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < clean.size();) {
        // A surrogate pair is taken whole, so no word splits a character.
        const qsizetype len = (clean.at(i).isHighSurrogate() && i + 1 < clean.size()) ? 2 : 1;
        const QByteArray ch = clean.mid(i, len).toUtf8();
        // A character goes into an empty word even when it exceeds the budget, so the loop always
        // advances.
        if (!chunk.isEmpty() && chunk.size() + ch.size() > budget) {
            words.append(chunk);
            chunk.clear();
            budget = continuationBudget;
        }
        chunk += ch;
        i += len;
    }
    words.append(chunk);

    QByteArray out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += "\r\n ";
        out += "=?UTF-8?B?" + words.at(i).toBase64() + "?=";
    }
    return out;
}

QByteArray MimeMessage::formatMailbox(const EmailAddress& address, int firstLineUsed)
{
    const QByteArray angle = "<" + address.address().toLatin1() + ">";
    const QString name = withoutLineBreaks(address.name());
    if (name.isEmpty())
        return angle;
    if (isPlainHeaderText(name)) {
        QString quoted = name;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return "\"" + quoted.toLatin1() + "\" " + angle;
    }
    // After an encoded name the address goes on a continuation line of its own.
    return encodeHeaderText(name, firstLineUsed) + "\r\n " + angle;
}

QByteArray MimeMessage::formatDate(const QDateTime& date)
{
    // The C locale keeps day and month names in English whatever the system's locale.
    const QLocale c = QLocale::c();
    const int offset = date.offsetFromUtc();
    const int absMinutes = qAbs(offset) / 60;
    // An offset of 19800 s is 330 minutes, giving "+0530"; -3600 gives "-0100".
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(absMinutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(absMinutes % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) + QLatin1Char(' ') + zone)
        .toLatin1();
}

QByteArray MimeMessage::toMime() const
{
    QByteArray out;
    out += "From: " + formatMailbox(m_sender, 6) + "\r\n";

    out += "To: ";
    for (qsizetype i = 0; i < m_recipients.size(); ++i) {
        if (i > 0)
            out += ",\r\n ";
        // The counts match what precedes each mailbox on its line: "To: " takes 4, a
        // continuation's leading blank 1.
        out += formatMailbox(m_recipients.at(i), i == 0 ? 4 : 1);
    }
    out += "\r\n";

    out += "Subject: " + encodeHeaderText(m_subject, 9) + "\r\n";
    out += "Date: " + formatDate(m_date.isValid() ? m_date : QDateTime::currentDateTime()) + "\r\n";

    // The sender's domain, or localhost when the sender is invalid, completes a Message-ID made
    // unique by a fresh UUID.
    QString domain = m_sender.domain();
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@"
        + domain.toLatin1() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += m_html.toMime();
    return out;
}
