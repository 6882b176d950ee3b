#pragma once

#include <QByteArray>
#include <QString>

// The HTML part of a message: UTF-8 text sent quoted-printable, so every
// line stays short and plain ASCII on the wire whatever the text holds.
class MimeHtml
{
public:
    MimeHtml() = default;
    explicit MimeHtml(const QString& html);

    QString html() const { return m_html; }
    void setHtml(const QString& html) { m_html = html; }

    // The part's header lines and its encoded body, lines ending in CRLF.
    QByteArray toMime() const;

    // Quoted-printable form of text (RFC 2045): line breaks of the text
    // become CRLF, long lines get soft breaks so no line exceeds 76 chars.
    static QByteArray encodeQuotedPrintable(const QByteArray& text);

private:
    QString m_html;
};
