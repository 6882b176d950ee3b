/*
 * Encryption passes a byte payload through optional qCompress, an optional CRC-16 or SHA-1 prefix
 * and a random leading byte, then XORs each byte with the key and the previous output byte. The
 * version and flags bytes go in front in the clear. Decryption undoes these steps in the reverse
 * order, and inflateBounded limits the unpacked size to m_maxPlainSize. splitKey turns the 64-bit
 * key into the eight bytes of m_keyParts, which both directions cycle through. The QString
 * overloads wrap the byte forms in UTF-8 and base64, and m_lastError records how the last call
 * ended.
 */
#include "SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QRandomGenerator>
#include <QtDebug>

#include <limits>

#include <zlib.h>

namespace {

// Only TooLarge gets its own error in decryptToByteArray; Ok and Damaged both hand back whatever
// is in *plain.
enum class Inflated { Ok, Damaged, TooLarge };

// qUncompress's format: the unpacked size as 4 bytes, most significant
// first, then a zlib stream. Unpacks at most maxBytes (0: no bound) and
// refuses a declared size above it before unpacking anything. Damaged data
// gives an empty result, as qUncompress does.
Inflated inflateBounded(const QByteArray &packed, qint64 maxBytes, QByteArray *plain)
{
    // Cleared first so every return other than Ok leaves *plain empty.
    plain->clear();
    if (packed.size() < 4)
        return Inflated::Damaged;
    // Big-endian, as qCompress writes it: header bytes 00 00 01 00 give a declared size of 256.
    const quint32 declared = (quint32(quint8(packed.at(0))) << 24) | (quint32(quint8(packed.at(1))) << 16)
                             | (quint32(quint8(packed.at(2))) << 8) | quint32(quint8(packed.at(3)));
    // Without a caller bound, the limit stays just under INT_MAX so that bound + 1 still fits the
    // int-sized buffer.
    const qint64 bound = maxBytes > 0 ? maxBytes : qint64(std::numeric_limits<int>::max() - 64);
    // Refused before inflateInit, so a false large claim allocates nothing.
    if (qint64(declared) > bound)
        return Inflated::TooLarge;

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Inflated::Damaged;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData() + 4));
    stream.avail_in = uInt(packed.size() - 4);
    // Grown as the data comes, never past the bound (plus one byte that
    // shows an overrun): a lying declared size costs nothing.
    QByteArray out;
    // For example, declared 100 with a bound of 4096 starts at 1024 bytes, and declared 3000 with
    // the same bound starts at 3000.
    qint64 size = qMin<qint64>(qMax<qint64>(declared, 1024), bound + 1);
    int result = Z_OK;
    for (;;) {
        out.resize(qsizetype(size));
        // Resizing may move the buffer, so output resumes at total_out in the new storage.
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + stream.total_out);
        stream.avail_out = uInt(size - qint64(stream.total_out));
        // Z_BUF_ERROR, meaning no progress into a full buffer, falls through so the buffer grows
        // and inflate is retried.
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR))
            break;
        // Only the spare byte past the bound can push total_out above it, so this marks an
        // overrun.
        if (qint64(stream.total_out) > bound)
            break;
        // Room was left but the stream did not end, so zlib has run out of input.
        if (stream.avail_out > 0) {
            // No progress possible: the input ended before the stream did.
            result = Z_DATA_ERROR;
            break;
        }
        if (size > bound)
            break;
        // Doubling is capped at bound + 1, so 1024, 2048 and so on stop at exactly one byte past
        // the bound.
        size = qMin(size * 2, bound + 1);
    }
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    // Checked before the stream-end test, so an overrun reports TooLarge even when the stream also
    // stopped early.
    if (produced > bound)
        return Inflated::TooLarge;
    if (result != Z_STREAM_END)
        return Inflated::Damaged;
    // The buffer is usually larger than what was produced.
    out.truncate(qsizetype(produced));
    *plain = out;
    return Inflated::Ok;
}

quint8 defaultRandomByte()
{
    return static_cast<quint8>(QRandomGenerator::global()->generate() & 0xFF);
}

} // namespace

// m_keyParts stays empty, so hasKey is false and both directions refuse until setKey is called.
SimpleCrypt::SimpleCrypt()
    : m_randomByte(defaultRandomByte)
{
}

SimpleCrypt::SimpleCrypt(quint64 key)
    : m_key(key), m_randomByte(defaultRandomByte)
{
    splitKey();
}

SimpleCrypt::~SimpleCrypt()
{
    m_keyParts.clear();
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void SimpleCrypt::setRandomByteSource(RandomByteSource source)
{
    // An empty std::function falls back to the default, so m_randomByte is always callable.
    m_randomByte = source ? std::move(source) : RandomByteSource(defaultRandomByte);
}

void SimpleCrypt::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    // Least significant byte first: key 0x0102030405060708 gives parts 08, 07, …, 01.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = CryptoFlagNone;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    // Computed over the possibly compressed payload, so decryption can check it before unpacking
    // anything.
    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        const quint16 sum = qChecksum(QByteArrayView(payload), Qt::ChecksumIso3309);
        integrity.append(static_cast<char>((sum >> 8) & 0xFF));
        integrity.append(static_cast<char>(sum & 0xFF));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Every output byte depends on the previous one, so this random byte changes the whole body
    // for identical input.
    body.append(static_cast<char>(m_randomByte()));
    body.append(integrity);
    body.append(payload);

    char last = 0;
    // c[i] = p[i] ^ k[i%8] ^ c[i-1], with c[-1] = 0. For p = 41 41 and key bytes 10 20: c0 = 51,
    // and c1 = 41^20^51 = 30.
    for (qsizetype i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>(body.at(i) ^ m_keyParts.at(int(i % 8)) ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(s_version);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QString SimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QByteArray &plain)
{
    const QByteArray cypher = encryptToByteArray(plain);
    return QString::fromLatin1(cypher.toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cypher)
{
    return decryptToByteArray(QByteArray::fromBase64(cypher.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // The version, the flags and at least one body byte are needed.
    if (cypher.size() < 3)
        return QByteArray();

    if (cypher.at(0) != s_version) {
        m_lastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }

    // The flags travel unencrypted and alone decide which integrity and compression steps run.
    const char flags = cypher.at(1);
    QByteArray body = cypher.mid(2);

    char last = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char current = body.at(i);
        body[i] = static_cast<char>(current ^ last ^ m_keyParts.at(int(i % 8)));
        // The chain runs on cipher bytes, so the byte read before overwriting is carried, not the
        // decoded one.
        last = current;
    }

    // Dropped only after unchaining, because it took part in the chain.
    body.remove(0, 1); // the random byte

    bool integrityOk = true;
    // When both bits are present, the checksum is the one verified.
    if (flags & CryptoFlagChecksum) {
        if (body.size() < 2) {
            integrityOk = false;
        } else {
            const quint16 stored = static_cast<quint16>((quint8(body.at(0)) << 8) | quint8(body.at(1)));
            body.remove(0, 2);
            integrityOk = stored == qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
        }
    } else if (flags & CryptoFlagHash) {
        if (body.size() < 20) {
            integrityOk = false;
        } else {
            // A SHA-1 digest is 20 bytes.
            const QByteArray stored = body.left(20);
            body.remove(0, 20);
            integrityOk = stored == QCryptographicHash::hash(body, QCryptographicHash::Sha1);
        }
    }

    if (!integrityOk) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }

    // Unpacked only after the integrity check passed on the packed bytes.
    if (flags & CryptoFlagCompression) {
        QByteArray plain;
        if (inflateBounded(body, m_maxPlainSize, &plain) == Inflated::TooLarge) {
            m_lastError = ErrorTooLarge;
            return QByteArray();
        }
        body = plain;
    } else if (m_maxPlainSize > 0 && body.size() > m_maxPlainSize) {
        m_lastError = ErrorTooLarge;
        return QByteArray();
    }

    m_lastError = ErrorNoError;
    return body;
}

QString SimpleCrypt::decryptToString(const QString &cypher)
{
    return decryptToString(QByteArray::fromBase64(cypher.toLatin1()));
}

QString SimpleCrypt::decryptToString(const QByteArray &cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}
