#pragma once

#include "PackageSignature.h"

#include <QString>

#include <functional>

// What a downloaded update must be to be taken: signed for the folder it
// came from, as the version the update server announced, and newer than
// what is installed.
struct UpdateExpectation
{
    // "Updates", or "Firmwares/<model folder>".
    QString folder;
    // The version "latestInfo.txt" announced.
    QString announcedVersion;
    // What is installed (the running program's version, or the printer's
    // firmware), for the message.
    QString installedVersion;
    // Whether a version is newer than what is installed.
    std::function<bool(const QString &version)> isNewer;

    // Empty when the statement meets the expectation, otherwise why not.
    QString Check(const SignedStatement &statement) const;
};

// The check and unpacking of a downloaded update archive, in that order:
// nothing is unpacked unless the signature holds and the signed statement
// meets the expectation. Runs on a worker (the signature check reads the
// whole archive, the unpacking waits for unzip).
struct VerifiedUnpack
{
    bool ok = false;
    // Why nothing usable was unpacked (for the operator).
    QString reason;
    // What the signature vouched for (when it held).
    SignedStatement statement;

    // Unpacks into `folder`, which must be new and empty; an archive with
    // entries leading outside it or with links is refused.
    static VerifiedUnpack Run(const QString &archivePath, const QString &signaturePath,
                              const QString &publicKeyBase64, const UpdateExpectation &expectation,
                              const QString &folder);

    // The unpacking step of Run alone, as every station unpacks a verified
    // archive (ZipHelper::Unzip, its default bounds, files kept): false with
    // ZipHelper's reason in *why and, where unzip itself failed, what it said
    // in *toolMessages (untranslated). The publisher's tool runs it on an
    // archive before it is published (tools/unpack).
    static bool Unpack(const QString &archivePath, const QString &folder, QString *why,
                       QString *toolMessages = nullptr);
};
