#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// Light scrambling of a text with a 64-bit key: the text is compressed,
// checksummed and XOR-chained with the key, and carried as base64. It keeps
// the settings file unreadable to the casual eye and rejects a damaged file;
// it is not cryptography.
//
// Scrambled bytes: version 0x03, a flags byte (CryptoFlag bits), then the
// chained body (random byte, integrity data, payload).
class SimpleCrypt
{
public:
    enum CompressionMode {
        CompressionAuto = 0,
        CompressionAlways = 1,
        CompressionNever = 2
    };

    enum IntegrityProtectionMode {
        ProtectionNone = 0,
        ProtectionChecksum = 1,
        ProtectionHash = 2
    };

    enum Error {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3,
        // The payload unpacks (or claims to unpack) to more than the bound
        // of setMaxPlainSize.
        ErrorTooLarge = 4
    };

    enum CryptoFlag {
        CryptoFlagNone = 0x00,
        CryptoFlagCompression = 0x01,
        CryptoFlagChecksum = 0x02,
        CryptoFlagHash = 0x04
    };

    // Source of the random first body byte; replaceable so that tests can
    // produce reproducible output.
    using RandomByteSource = std::function<quint8()>;

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);
    ~SimpleCrypt();

    void setKey(quint64 key);
    quint64 key() const { return m_key; }
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }

    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }

    Error lastError() const { return m_lastError; }

    // The most bytes a decryption may give back (0: no bound). A compressed
    // payload whose declared size is larger is refused before anything is
    // unpacked, and the unpacking stops at the bound whatever the declared
    // size said; either way the result is empty with ErrorTooLarge.
    void setMaxPlainSize(qint64 bytes) { m_maxPlainSize = bytes; }
    qint64 maxPlainSize() const { return m_maxPlainSize; }

    void setRandomByteSource(RandomByteSource source);

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QString &plain);
    QString encryptToString(const QByteArray &plain);

    QByteArray decryptToByteArray(const QByteArray &cypher);
    QByteArray decryptToByteArray(const QString &cypher);
    QString decryptToString(const QString &cypher);
    QString decryptToString(const QByteArray &cypher);

    static constexpr char s_version = 0x03;

private:
    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
    qint64 m_maxPlainSize = 0;
    RandomByteSource m_randomByte;
};
