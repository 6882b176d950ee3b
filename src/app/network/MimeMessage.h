#pragma once

#include "EmailAddress.h"
#include "MimeHtml.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A mail with a sender, To recipients, a subject and one HTML part,
// written out as an Internet message (RFC 5322 with MIME headers).
class MimeMessage
{
public:
    MimeMessage() = default;

    EmailAddress sender() const { return m_sender; }
    void setSender(const EmailAddress& sender) { m_sender = sender; }

    QList<EmailAddress> recipients() const { return m_recipients; }
    void addRecipient(const EmailAddress& recipient) { m_recipients.append(recipient); }

    QString subject() const { return m_subject; }
    void setSubject(const QString& subject) { m_subject = subject; }

    MimeHtml htmlPart() const { return m_html; }
    void setHtmlPart(const MimeHtml& html) { m_html = html; }

    // Fixes the Date header (the current time when unset).
    void setDate(const QDateTime& date) { m_date = date; }

    // The whole message, headers and body, every line ending in CRLF.
    QByteArray toMime() const;

    // Header text as RFC 2047 encoded words when it is not plain printable
    // ASCII; line breaks inside the text become blanks so no header can
    // be smuggled in. Encoded words are folded so that no line holding one
    // exceeds 76 characters; firstLineUsed is the length of what precedes
    // the text on its first line (e.g. 9 for "Subject: ").
    static QByteArray encodeHeaderText(const QString& text, int firstLineUsed = 0);

    // "name" <address>, or <address> alone without a name; an encoded
    // name is followed by the address on a continuation line.
    static QByteArray formatMailbox(const EmailAddress& address, int firstLineUsed = 0);

    // Date in the form of RFC 5322, e.g. "Tue, 01 Jul 2025 08:00:00 +0200".
    static QByteArray formatDate(const QDateTime& date);

private:
    EmailAddress m_sender;
    QList<EmailAddress> m_recipients;
    QString m_subject;
    MimeHtml m_html;
    QDateTime m_date;
};
