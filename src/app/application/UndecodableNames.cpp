/*
 * Finds folder entries whose byte names do not survive the program's file-name decoding, and makes
 * names from them. List reads a folder and records, for each such entry, its kind, latest change
 * time and a stat identity. Readable renders a name with bad bytes as \xNN escapes. Derived builds
 * a valid name under a byte limit, numbered by choice, and RenameNoReplace hands it with the raw
 * bytes to DurableFile. Both Readable and Derived walk the name with characterLength: each valid
 * UTF-8 character is taken whole, and any other byte on its own.
 */
#include "UndecodableNames.h"

#include "DurableFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The length of the valid UTF-8 character at the start of the bytes, or 0
// when they start with none (a stray byte, a cut or overlong sequence, a
// surrogate, a code point beyond U+10FFFF).
int characterLength(const unsigned char *p, qsizetype left)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 fall to the final else, as they could only begin overlong forms.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be 0xA0 or more (no overlong form), and after 0xED at
        // most 0x9F (no surrogate).
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        // Likewise 0xF0 needs 0x90 or more, and 0xF4 at most 0x8F, so nothing beyond U+10FFFF
        // passes.
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // left is tested before p[1] is read, so a sequence cut at the end returns 0: E2 82 with two
    // bytes left gives 0.
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

// Windows-1252 for the bytes 0x80 to 0x9F; the five it leaves out become
// "_". From 0xA0 on it is Latin-1.
char16_t windows1252(unsigned char b)
{
    static const char16_t table[32] = {
        0x20AC, u'_',   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, u'_',   0x017D, u'_',   u'_',   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, u'_',   0x017E, 0x0178,
    };
    return b >= 0x80 && b < 0xA0 ? table[b - 0x80] : char16_t(b);
}

int utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

int utf8Bytes(const QString &text)
{
    return int(text.toUtf8().size());
}

QByteArray identityOf(const struct stat &st)
{
    // The text differs when the entry is replaced (device, inode) or rewritten (size, modification
    // time to the nanosecond).
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
           + QByteArray::number(qint64(st.st_size)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

} // namespace

bool UndecodableNames::IsValid(const QByteArray &name)
{
    // Valid exactly when the text the program makes of the bytes gives the
    // same bytes back.
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QList<UndecodableNames::Entry> UndecodableNames::List(const QString &folder)
{
    QList<Entry> entries;
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return entries;
    // The listing owns its own descriptor; the folder's stays for fstatat.
    const int listFd = ::dup(folderFd);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    // On a failed dup or fdopendir no DIR owns the copy, so both descriptors are closed here.
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        ::close(folderFd);
        return entries;
    }
    while (const struct dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Names starting with a dot, . and .. among them, are never listed.
        if (name.startsWith('.') || IsValid(name))
            continue;
        Entry found;
        found.name = name;
        struct stat st;
        // AT_SYMLINK_NOFOLLOW stats a link itself, not its target; if fstatat fails, the entry is
        // still listed with only its name filled in.
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            found.regularFile = S_ISREG(st.st_mode);
            found.symbolicLink = S_ISLNK(st.st_mode);
            const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
            const qint64 statusChanged = qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000;
            // The later of the two, in milliseconds: an mtime of 1000 and a ctime of 1500 give
            // 1500.
            found.changedMs = qMax(modified, statusChanged);
            found.identity = identityOf(st);
        }
        entries.append(found);
    }
    ::closedir(dir);
    ::close(folderFd);
    return entries;
}

QString UndecodableNames::Readable(const QByteArray &name)
{
    QString text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.constData());
    for (qsizetype i = 0; i < name.size();) {
        const int length = characterLength(bytes + i, name.size() - i);
        if (length > 0) {
            text += QString::fromUtf8(name.constData() + i, length);
            i += length;
        } else {
            // An undecodable byte is shown as its hex: the bytes 61 FF 62 read a\xFFb.
            text += QStringLiteral("\\x") + QString::number(bytes[i], 16).toUpper().rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return text;
}

QString UndecodableNames::Derived(const QByteArray &name, int choice, int maxBytes)
{
    QString whole;
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.constData());
    for (qsizetype i = 0; i < name.size();) {
        const int length = characterLength(bytes + i, name.size() - i);
        if (length > 0) {
            whole += QString::fromUtf8(name.constData() + i, length);
            i += length;
        } else {
            // Here a bad byte becomes a single character through windows1252 instead, so the
            // result is valid text.
            whole += QChar(windows1252(bytes[i]));
            ++i;
        }
    }
    // The extension stays at the end (a short one: a longer "extension" is
    // part of the name).
    const int dot = int(whole.lastIndexOf(QLatin1Char('.')));
    // For photo.jpeg the dot is at 5 and the size is 10, so the 5 characters of .jpeg are kept as
    // the extension; a name whose only dot is first has none.
    const bool hasExtension = dot > 0 && whole.size() - dot <= 16;
    const QString stem = hasExtension ? whole.left(dot) : whole;
    // Choice 1 adds nothing; choice 3 gives photo-3.jpeg.
    const QString tail =
        (choice > 1 ? QLatin1Char('-') + QString::number(choice) : QString()) + (hasExtension ? whole.mid(dot) : QString());
    if (utf8Bytes(stem) + utf8Bytes(tail) <= maxBytes)
        return stem + tail;
    // When the name is too long, the stem is cut and a dash with the first 8 hex digits of the raw
    // name's SHA-1 is added, so names cut to the same stem stay apart.
    const QString mark =
        QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(8));
    const int room = maxBytes - utf8Bytes(mark) - utf8Bytes(tail);
    QString kept;
    int used = 0;
    // Only whole code points are kept, so no character is split; when mark and tail alone exceed
    // maxBytes, room is negative and the stem is left empty.
    for (const char32_t c : stem.toUcs4()) {
        if (used + utf8Bytes(c) > room)
            break;
        kept += QString::fromUcs4(&c, 1);
        used += utf8Bytes(c);
    }
    return kept + mark + tail;
}

int UndecodableNames::RenameNoReplace(const QString &folder, const QByteArray &from, const QString &to)
{
    // The source stays as raw bytes; the target is the derived text encoded the usual way.
    return DurableFile::RenameNoReplace(QFile::encodeName(folder) + '/' + from,
                                        QFile::encodeName(QDir(folder).filePath(to)));
}
