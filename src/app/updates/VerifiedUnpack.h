#pragma once

#include <QString>

// The check and unpacking of a downloaded update archive, in that order:
// nothing is unpacked unless the signature holds. Runs on a worker (the
// signature check reads the whole archive, the unpacking waits for unzip).
struct VerifiedUnpack
{
    bool ok = false;
    // Why nothing usable was unpacked (for the operator).
    QString reason;

    // Unpacks into `folder`, which must be new and empty; an archive with
    // entries leading outside it or with links is refused.
    static VerifiedUnpack Run(const QString &archivePath, const QString &signaturePath,
                              const QString &publicKeyBase64, const QString &folder);
};
