/*
 * Turns the HTML text into a MIME part: two header lines, a blank line, then the UTF-8 text in
 * quoted-printable with CRLF line ends.
 */
#include "MimeHtml.h"

#include <QList>

MimeHtml::MimeHtml(const QString& html)
    : m_html(html)
{
}

QByteArray MimeHtml::toMime() const
{
    QByteArray out;
    out += "Content-Type: text/html; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "\r\n";
    const QByteArray body = encodeQuotedPrintable(m_html.toUtf8());
    out += body;
    // The body is a sequence of lines: the last one needs its line end too.
    if (!body.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

QByteArray MimeHtml::encodeQuotedPrintable(const QByteArray& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const int maxLine = 76;

    // Splitting on LF and chopping a trailing CR turns LF and CRLF alike into CRLF; the last piece
    // gets none.
    QList<QByteArray> lines = text.split('\n');
    QByteArray out;
    for (qsizetype li = 0; li < lines.size(); ++li) {
        QByteArray line = lines.at(li);
        if (line.endsWith('\r'))
            line.chop(1);

        QByteArray current;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line.at(i));
            const bool last = (i == line.size() - 1);
            QByteArray token;
            // Printable ASCII except "=" goes as is, a blank or tab only when not last on its
            // line; anything else becomes =XX, so "é" (C3 A9) is "=C3=A9".
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last)) {
                token = QByteArray(1, static_cast<char>(c));
            } else {
                token = QByteArray("=") + hex[c >> 4] + hex[c & 0x0f];
            }
            // Leave room for the "=" of a soft break.
            if (current.size() + token.size() > maxLine - 1) {
                out += current;
                out += "=\r\n";
                current.clear();
            }
            current += token;
        }
        out += current;
        if (li != lines.size() - 1)
            out += "\r\n";
    }
    return out;
}
