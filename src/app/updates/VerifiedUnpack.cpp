#include "VerifiedUnpack.h"

#include "PackageSignature.h"
#include "ZipHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

VerifiedUnpack VerifiedUnpack::Run(const QString &archivePath, const QString &signaturePath,
                                   const QString &publicKeyBase64, const QString &folder)
{
    VerifiedUnpack result;
    if (!PackageSignature::Verify(archivePath, signaturePath, publicKeyBase64, &result.reason)) {
        qDebug() << "VerifiedUnpack::Run refused" << archivePath << result.reason;
        return result;
    }
    if (!QDir().mkpath(folder)) {
        result.reason = QCoreApplication::translate("VerifiedUnpack", "The package could not be unpacked");
        return result;
    }
    if (!ZipHelper::Unzip(archivePath, folder, false)) {
        qDebug() << "VerifiedUnpack::Run unpacking failed" << archivePath;
        result.reason = QCoreApplication::translate("VerifiedUnpack", "The package could not be unpacked");
        return result;
    }
    result.ok = true;
    return result;
}
