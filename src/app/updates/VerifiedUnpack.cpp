/*
 * Checks a downloaded update before unpacking it: the signature first, then the signed statement
 * against what was expected, then the unzip. Each stage that fails stops the run and leaves its
 * reason in the result. Unpack is the last stage on its own.
 */
#include "VerifiedUnpack.h"

#include "ZipHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

QString UpdateExpectation::Check(const SignedStatement &statement) const
{
    // The checks run in order (folder, announced version, newness), and only the first mismatch is
    // reported.
    if (statement.folder != folder)
        return QCoreApplication::translate("VerifiedUnpack",
                                           "The package is signed for the folder \"%1\", not for \"%2\"")
            .arg(statement.folder, folder);
    if (statement.version != announcedVersion)
        return QCoreApplication::translate("VerifiedUnpack",
                                           "The package is signed as version %1, but the update server announced "
                                           "version %2")
            .arg(statement.version, announcedVersion);
    // An unset isNewer counts as not newer, so the update is refused.
    if (!isNewer || !isNewer(statement.version))
        return QCoreApplication::translate("VerifiedUnpack",
                                           "The package's version %1 is not newer than the installed version %2")
            .arg(statement.version, installedVersion);
    return QString();
}

VerifiedUnpack VerifiedUnpack::Run(const QString &archivePath, const QString &signaturePath,
                                   const QString &publicKeyBase64, const UpdateExpectation &expectation,
                                   const QString &folder)
{
    VerifiedUnpack result;
    // Verify is handed the result's statement and reason to fill in.
    if (!PackageSignature::Verify(archivePath, signaturePath, publicKeyBase64, &result.statement, &result.reason)) {
        qDebug() << "VerifiedUnpack::Run refused" << archivePath << result.reason;
        return result;
    }
    qDebug() << "VerifiedUnpack::Run signed for" << result.statement.folder << "version" << result.statement.version;
    // An empty reason from Check means the statement passed; the statement stays in the result
    // either way.
    result.reason = expectation.Check(result.statement);
    if (!result.reason.isEmpty()) {
        qDebug() << "VerifiedUnpack::Run refused" << archivePath << result.reason;
        return result;
    }
    QString why;
    if (!Unpack(archivePath, folder, &why)) {
        qDebug() << "VerifiedUnpack::Run unpacking failed" << archivePath << why;
        // The operator sees a general sentence; the detailed reason from Unpack goes only to the
        // debug log.
        result.reason = QCoreApplication::translate("VerifiedUnpack", "The package could not be unpacked");
        return result;
    }
    result.ok = true;
    return result;
}

bool VerifiedUnpack::Unpack(const QString &archivePath, const QString &folder, QString *why, QString *toolMessages)
{
    // mkpath also succeeds when the folder already exists; a failure to create it is reported with
    // the same sentence as a failed unzip.
    if (!QDir().mkpath(folder)) {
        if (why)
            *why = QCoreApplication::translate("VerifiedUnpack", "The package could not be unpacked");
        return false;
    }
    return ZipHelper::Unzip(archivePath, folder, false, ZipHelper::DefaultLimits(), why, nullptr, toolMessages);
}
