#pragma once

#include <QByteArray>
#include <QString>

// Checks a downloaded package against its detached Ed25519 signature (the
// 64 signature bytes, in a file "<package name>.sig" beside the package)
// with a public key given as the base64 text of its DER form. Safe to call
// from any thread.
class PackageSignature
{
public:
    // True when the signature over the file's bytes was made with the key's
    // private half. Otherwise false, with the reason in *reason: no key, a
    // key that is not an Ed25519 public key, a missing or malformed
    // signature, an unreadable file or a signature that does not match.
    static bool Verify(const QString &filePath, const QString &signaturePath, const QString &publicKeyBase64,
                       QString *reason = nullptr);
    static bool VerifyData(const QByteArray &data, const QByteArray &signature, const QString &publicKeyBase64,
                           QString *reason = nullptr);

    static constexpr int s_signatureSize = 64;
    // Largest package read for the check.
    static constexpr qint64 s_maxPackageSize = qint64(1) << 31;
};
