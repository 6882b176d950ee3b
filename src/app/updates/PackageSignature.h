#pragma once

#include <QByteArray>
#include <QString>

// What the signature file of an update archive vouches for: the folder of
// the update server the archive is published in ("Updates", or
// "Firmwares/<model folder>"), its version, and the SHA-256 digest of its
// bytes.
struct SignedStatement
{
    QString folder;
    QString version;
    QByteArray sha256;
};

// Checks a downloaded archive against its signature file "<archive>.sig",
// a short text of five lines, each ending in a line feed:
//
//   format=zovlumo-update-1
//   folder=<folder>
//   version=<version>
//   sha256=<64 lower-case hex digits>
//   signature=<base64 of the Ed25519 signature over the four lines above>
//
// The public key is given as the base64 text of its DER form. Safe to call
// from any thread.
class PackageSignature
{
public:
    // True when the statement's signature was made with the key's private
    // half and the archive's digest is the one it names; the statement then
    // in *statement. Otherwise false, with the reason in *reason: no key, a
    // key that is not an Ed25519 public key, a missing or malformed
    // signature file, an unreadable archive, a signature or a digest that
    // does not match. The archive is read in chunks, never whole.
    static bool Verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64,
                       SignedStatement *statement, QString *reason = nullptr);
    // The signature file's text alone (no archive).
    static bool VerifyStatement(const QByteArray &text, const QString &publicKeyBase64, SignedStatement *statement,
                                QString *reason = nullptr);
    // An Ed25519 signature over the bytes.
    static bool VerifyData(const QByteArray &data, const QByteArray &signature, const QString &publicKeyBase64,
                           QString *reason = nullptr);
    // The SHA-256 digest of a file, read in chunks; empty when it cannot be
    // read.
    static QByteArray FileSha256(const QString &path);

    static constexpr int s_signatureSize = 64;
    // Largest signature file read.
    static constexpr qint64 s_maxSignatureFileSize = 1024;
    static const QByteArray s_format;
};
