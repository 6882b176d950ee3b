/*
 * Decides from a file's bytes alone whether a JPEG, PNG or TIFF image is whole. FormatOf picks the
 * format by its leading signature, and Check hands the bytes to the walker for that format. Each
 * walker moves only forward, through lengths and offsets the file itself declares. It returns
 * Incomplete as soon as a declared extent runs past the last byte, and Damaged when a field breaks
 * the format's rules. AcceptedSuffixes and NameFilter build file-chooser patterns from the formats
 * the installed image reader decodes.
 */
#include "ImageFileCheck.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace {

using Bytes = const unsigned char *;

// Reads four bytes as a big-endian unsigned number, for example 00 00 01 02 gives 258. The caller
// must make sure four bytes remain.
quint32 be32(Bytes p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

// Format names are lowercased and checked against those already taken, so two names that differ
// only in case give one suffix. Sorting comes last.
QStringList ImageFileCheck::AcceptedSuffixes()
{
    QStringList suffixes;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (!suffix.isEmpty() && !suffixes.contains(suffix))
            suffixes.append(suffix);
    }
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

QString ImageFileCheck::NameFilter(const QString &label)
{
    QStringList patterns;
    for (const QString &suffix : AcceptedSuffixes())
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Only the leading bytes are looked at. Each test checks the length before comparing, so a short
// buffer is never read past its end.
ImageFileCheck::Format ImageFileCheck::FormatOf(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<Bytes>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return Jpeg;
    if (n >= 8 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0)
        return Png;
    if (n >= 4 && (std::memcmp(b, "II*\0", 4) == 0 || std::memcmp(b, "MM\0*", 4) == 0))
        return Tiff;
    return Unknown;
}

// Zero bytes are Empty before any format is tried, so no walker ever sees an empty buffer. A
// format without a walker is Undecided rather than refused.
ImageFileCheck::Verdict ImageFileCheck::Check(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return Empty;
    switch (FormatOf(bytes)) {
    case Jpeg:
        return checkJpeg(bytes);
    case Png:
        return checkPng(bytes);
    case Tiff:
        return checkTiff(bytes);
    case Unknown:
        break;
    }
    return Undecided;
}

// The walk starts at offset 2, after the two start-of-image bytes, and Check has already seen that
// the third byte is 0xFF. For example, FF D8 FF D9: at pos 2 the fill loop stops at 3, and marker
// D9 ends the image, so the result is Complete.
ImageFileCheck::Verdict ImageFileCheck::checkJpeg(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<Bytes>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype pos = 2; // after the start-of-image marker
    for (;;) {
        if (pos >= n)
            return Incomplete;
        // Between segments only 0xFF may come next; any other byte means the segment lengths led
        // to a wrong place.
        if (b[pos] != 0xFF)
            return Damaged;
        while (pos < n && b[pos] == 0xFF) // fill bytes
            ++pos;
        if (pos >= n)
            return Incomplete;
        const unsigned char marker = b[pos++];
        if (marker == 0xD9)
            return Complete;
        // The pair FF 00 is only valid inside scan data, so meeting it as a marker here counts as
        // damage.
        if (marker == 0x00)
            return Damaged;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a length
        if (pos + 2 > n)
            return Incomplete;
        // The two-byte length counts itself but not the marker, so pos + length lands on the next
        // marker. A length below 2 cannot even hold itself.
        const qsizetype length = (qsizetype(b[pos]) << 8) | b[pos + 1];
        if (length < 2)
            return Damaged;
        if (pos + length > n)
            return Incomplete;
        pos += length;
        // Only a start-of-scan segment (0xDA) is followed by entropy-coded data, which has no
        // length and has to be searched.
        if (marker != 0xDA)
            continue;
        // Entropy-coded data of a scan: 0xFF is followed by a stuffed 0x00
        // or a restart marker until the marker that ends the scan.
        for (;;) {
            // memchr jumps to the next 0xFF. A stuffed 00 or a restart marker D0..D7 skips both
            // bytes. A second FF is a fill byte, so only one byte is skipped and that FF is
            // examined again. Any other byte ends the scan, and pos goes back to the FF so the
            // outer loop reads it as the next marker.
            const void *found = std::memchr(b + pos, 0xFF, size_t(n - pos));
            if (!found)
                return Incomplete;
            qsizetype at = static_cast<Bytes>(found) - b;
            if (at + 1 >= n)
                return Incomplete;
            const unsigned char next = b[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                pos = at + (next == 0xFF ? 1 : 2);
                continue;
            }
            pos = at;
            break;
        }
    }
}

// The chunk walk starts at offset 8, right after the signature. Each chunk is 4 length bytes, 4
// type bytes, its data and a 4-byte CRC, so the next chunk starts 12 + length later. The CRC is
// never checked. For example, an IEND of length 0 at offset 8 is Complete only when the file has
// 20 bytes.
ImageFileCheck::Verdict ImageFileCheck::checkPng(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<Bytes>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype pos = 8;
    for (;;) {
        if (pos + 8 > n)
            return Incomplete;
        const quint32 length = be32(b + pos);
        // A larger length breaks the PNG limit of 2^31-1. The bound also keeps pos + 12 + length
        // far from overflow.
        if (length > 0x7FFFFFFFu)
            return Damaged;
        // The four type bytes must be ASCII letters; anything else means the walk has lost the
        // chunk boundaries.
        for (int i = 4; i < 8; ++i) {
            const unsigned char c = b[pos + i];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return Damaged;
        }
        const bool end = std::memcmp(b + pos + 4, "IEND", 4) == 0;
        const qsizetype next = pos + 12 + qsizetype(length);
        // The whole chunk, including its CRC, must be present; this holds for IEND too.
        if (next > n)
            return Incomplete;
        if (end)
            return Complete;
        pos = next;
    }
}

// Only the first image file directory is examined. The 8-byte header gives the byte order and the
// directory's offset. The directory's entries give the strip or tile offsets and byte counts. The
// image is Complete when the furthest offset plus count still lies within the file.
ImageFileCheck::Verdict ImageFileCheck::checkTiff(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<Bytes>(bytes.constData());
    const qsizetype n = bytes.size();
    const bool little = b[0] == 'I';
    auto u16 = [&](qsizetype at) -> quint32 {
        return little ? quint32(b[at]) | (quint32(b[at + 1]) << 8) : (quint32(b[at]) << 8) | quint32(b[at + 1]);
    };
    auto u32 = [&](qsizetype at) -> quint32 {
        return little ? quint32(b[at]) | (quint32(b[at + 1]) << 8) | (quint32(b[at + 2]) << 16)
                            | (quint32(b[at + 3]) << 24)
                      : be32(b + at);
    };
    if (n < 8)
        return Incomplete;
    const qsizetype ifd = qsizetype(u32(4));
    // An offset below 8 would point into the header itself.
    if (ifd < 8)
        return Damaged;
    if (ifd + 2 > n)
        return Incomplete;
    const quint32 count = u16(ifd);
    // The 2-byte entry count, 12 bytes per entry and the 4-byte next-directory offset must all be
    // present. For example, 10 entries at offset 8 need 8 + 2 + 120 + 4 = 134 bytes.
    if (ifd + 2 + qsizetype(count) * 12 + 4 > n)
        return Incomplete;

    // One value of an entry (type SHORT or LONG), by index.
    struct Entry { quint32 type = 0, count = 0, value = 0; bool set = false; };
    Entry offsets, sizes;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = ifd + 2 + qsizetype(i) * 12;
        const quint32 tag = u16(at);
        Entry e{u16(at + 2), u32(at + 4), u32(at + 8), true};
        // Tags 273 and 279 are the strip offsets and byte counts, and 324 and 325 are the tile
        // ones. A later entry of the same kind replaces an earlier one.
        if (tag == 273 || tag == 324)
            offsets = e;
        else if (tag == 279 || tag == 325)
            sizes = e;
    }
    // Offsets and byte counts must pair up one to one, and at least one pair must exist.
    if (!offsets.set || !sizes.set || offsets.count != sizes.count || offsets.count == 0)
        return Damaged;
    // Returns the index-th value of an entry of type SHORT (3) or LONG (4); any other type clears
    // ok.
    auto valueAt = [&](const Entry &e, quint32 index, bool &ok) -> quint64 {
        const int width = e.type == 3 ? 2 : 4;
        if (e.type != 3 && e.type != 4) {
            ok = false;
            return 0;
        }
        // When the values fit in four bytes they sit in the value field itself. u32 read that
        // field in file byte order, so the first SHORT is the low half in a little-endian file and
        // the high half in a big-endian one. For example, a big-endian field 00 10 00 20 read as
        // 0x00100020 gives 0x10 at index 0 and 0x20 at index 1.
        if (quint64(e.count) * quint64(width) <= 4) {
            // The values are in the entry itself.
            quint32 inPlace = e.value;
            if (width == 2)
                return little ? (inPlace >> (16 * index)) & 0xFFFF : (inPlace >> (16 * (1 - index))) & 0xFFFF;
            return inPlace;
        }
        // Otherwise the value field is the offset of an array of values, and a value lying past
        // the end clears ok.
        const qsizetype at = qsizetype(e.value) + qsizetype(index) * width;
        if (at + width > n) {
            ok = false;
            return 0;
        }
        return width == 2 ? u16(at) : u32(at);
    };
    quint64 end = 0;
    // A value that cannot be read makes the file Incomplete. Otherwise end becomes the furthest
    // byte any strip or tile reaches.
    for (quint32 i = 0; i < offsets.count; ++i) {
        bool ok = true;
        const quint64 offset = valueAt(offsets, i, ok);
        const quint64 size = valueAt(sizes, i, ok);
        if (!ok)
            return Incomplete;
        end = qMax(end, offset + size);
    }
    return end <= quint64(n) ? Complete : Incomplete;
}
