/*
 * Builds the name of a prepared print file from a source file name, a size name and a choice
 * number, within a byte limit, and reads such names back. Make cleans the name, adds the tail, and
 * when the result is too long cuts the cleaned name at a character boundary and adds a hash mark
 * of the whole source name. ChoiceOf rebuilds candidate names with Make and compares them, so it
 * agrees with Make for the same limit. SizeOf matches a name's ending against the size names in
 * inches and centimetres.
 */
#include "PreparedFileName.h"

#include "FileSystemHelper.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringView>

namespace {

int utf8Bytes(char32_t c)
{
    // One code point in UTF-8: U+00E9 takes 2 bytes, U+1F600 takes 4.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

int utf8Bytes(const QString &text)
{
    return int(text.toUtf8().size());
}

} // namespace

QString PreparedFileName::Make(const QString &sourceFileName, const QString &sizeName, int choice, int maxBytes)
{
    // Whole characters (a character outside the basic plane is one, not two
    // halves).
    QString name;
    const QList<uint> characters = FileSystemHelper::GetFileNameWithoutExtension(sourceFileName).toUcs4();
    for (const uint c : characters) {
        // At or above 0x80 only letters and numbers pass, so non-ASCII punctuation becomes "_".
        if (QChar::isLetterOrNumber(c) || (c < 0x80 && QStringView(u" -_.()").contains(QChar(c))))
            name += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        else
            name += QLatin1Char('_');
    }
    // Choice 1 adds no number: "a" with size name "S" gives "a_S.jpg"; choice 3 gives "a-3_S.jpg".
    const QString tail = (choice > 1 ? QLatin1Char('-') + QString::number(choice) : QString()) + QLatin1Char('_')
                         + sizeName + QStringLiteral(".jpg");
    if (utf8Bytes(name) + utf8Bytes(tail) <= maxBytes)
        return name + tail;

    const QString mark = QLatin1Char('-')
                         + QString::fromLatin1(QCryptographicHash::hash(sourceFileName.toUtf8(), QCryptographicHash::Sha1)
                                                   .toHex()
                                                   .left(s_hashDigits));
    // When room is zero or less, none of the name is kept.
    const int room = maxBytes - utf8Bytes(mark) - utf8Bytes(tail);
    QString kept;
    int bytes = 0;
    for (const char32_t c : name.toUcs4()) {
        const int size = utf8Bytes(c);
        // Stops at the first character that does not fit, so `kept` is always a prefix of the
        // cleaned name.
        if (bytes + size > room)
            break;
        kept += QString::fromUcs4(&c, 1);
        bytes += size;
    }
    return kept + mark + tail;
}

int PreparedFileName::ChoiceOf(const QString &preparedName, const QString &sourceFileName, const QString &sizeName,
                               int maxBytes)
{
    // Choice 1 is checked by a full rebuild, since its name carries no "-<n>".
    if (Make(sourceFileName, sizeName, 1, maxBytes) == preparedName)
        return 1;
    const QString tail = QLatin1Char('_') + sizeName + QStringLiteral(".jpg");
    if (!preparedName.endsWith(tail))
        return 0;
    const QString stem = preparedName.left(preparedName.size() - tail.size());
    bool numbered = false;
    // The "-<n>" sits right before the tail, even after a hash mark; the Make check below rejects
    // a "-<digits>" that came from the source name.
    const int choice = stem.mid(stem.lastIndexOf(QLatin1Char('-')) + 1).toInt(&numbered);
    return numbered && choice > 1 && Make(sourceFileName, sizeName, choice, maxBytes) == preparedName ? choice : 0;
}

int PreparedFileName::MaxBytes(const QString &folder)
{
    return FileSystemHelper::NameMax(folder) - s_derivedNameBytes;
}

ZovEnums::ZovMediaSize PreparedFileName::SizeOf(const QString &fileName, QString *tail)
{
    const QString extension = QStringLiteral(".jpg");
    if (!fileName.endsWith(extension))
        return ZovEnums::Null;
    const QString stem = fileName.left(fileName.size() - extension.size());
    ZovEnums::ZovMediaSize best = ZovEnums::Null;
    qsizetype bestLength = 0;
    for (const auto *names : {&ZovEnums::m_mediaSizeToInchStr, &ZovEnums::m_mediaSizeToCmStr}) {
        for (auto it = names->constBegin(); it != names->constEnd(); ++it) {
            const QString suffix = QLatin1Char('_') + it.value();
            // A match needs something before "_", and the longest match wins, so a size name that
            // ends another one is not taken for it.
            if (stem.size() > suffix.size() && stem.endsWith(suffix) && suffix.size() > bestLength) {
                best = it.key();
                bestLength = suffix.size();
            }
        }
    }
    if (tail && best != ZovEnums::Null)
        *tail = fileName.right(bestLength + extension.size());
    return best;
}
