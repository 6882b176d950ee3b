#pragma once

// The local update server of the update tests and what it serves: signing
// keys made with the openssl tool, ZIP archives made with the zip tool from
// a table of entries, each published with tools/publish_update.sh (its
// signature "<name>.sig" beside it and "latestInfo.txt" announcing it).

#include "TestServerProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace UpdateTest {

// Runs a tool with an argument list; true when it ended with exit code 0.
inline bool Run(const QString &program, const QStringList &arguments, const QString &workingDir = QString(),
                QString *output = nullptr)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start();
    if (!process.waitForStarted(ZOV_TEST_HANG_MS) || !process.waitForFinished(ZOV_TEST_HANG_MS)) {
        process.kill();
        process.waitForFinished(ZOV_TEST_HANG_MS);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An Ed25519 key pair in a folder of its own.
class Signer
{
public:
    bool Create(const QString &folder)
    {
        m_key = QDir(folder).filePath(QStringLiteral("signing.pem"));
        const QString der = QDir(folder).filePath(QStringLiteral("public.der"));
        if (!Run(QStringLiteral(ZOV_TEST_OPENSSL),
                 {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                  QStringLiteral("-out"), m_key}))
            return false;
        if (!Run(QStringLiteral(ZOV_TEST_OPENSSL),
                 {QStringLiteral("pkey"), QStringLiteral("-in"), m_key, QStringLiteral("-pubout"),
                  QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der}))
            return false;
        m_public = QString::fromLatin1(ReadFile(der).toBase64());
        return !m_public.isEmpty();
    }
    QString PublicKey() const { return m_public; }
    QString PrivateKeyFile() const { return m_key; }
    // Publishes the archive as the folder's ("Updates", "Firmwares/VT450")
    // update of that version below the web root, with the release script,
    // as a test server's: whatever update.deb the test puts in (the
    // station's own checks are what is tested).
    bool Publish(const QString &archive, const QString &folder, const QString &version, const QString &webRoot,
                 QString *output = nullptr) const
    {
        return Run(QStringLiteral("bash"),
                   {QStringLiteral(ZOV_PUBLISH_SCRIPT), QStringLiteral("--no-package-check"), QStringLiteral("--key"),
                    m_key, QStringLiteral("--archive"),
                    archive, QStringLiteral("--folder"), folder, QStringLiteral("--version"), version,
                    QStringLiteral("--out"), webRoot},
                   QString(), output);
    }

private:
    QString m_key;
    QString m_public;
};

// A ZIP archive holding the entries (relative name -> content) at its top
// level, made with the zip tool.
inline bool MakeZip(const QString &archive, const QMap<QString, QByteArray> &entries)
{
    QTemporaryDir staging;
    if (!staging.isValid())
        return false;
    QStringList names;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!WriteFile(staging.filePath(it.key()), it.value()))
            return false;
        names << it.key();
    }
    QFile::remove(archive);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    return Run(QStringLiteral("zip"), QStringList{QStringLiteral("-q"), QFileInfo(archive).absoluteFilePath()} + names,
               staging.path());
}

// The update server: the files below a root folder of its own, with rules
// for single paths (see update_test_server.py).
class Server
{
public:
    // With a certificate and its key (PEM files) the server speaks https.
    bool Start(const QString &certificate = QString(), const QString &key = QString())
    {
        if (!m_root.isValid())
            return false;
        m_rules = m_root.filePath(QStringLiteral("rules.json"));
        QStringList arguments{QStringLiteral("--root"), m_root.filePath(QStringLiteral("www")),
                              QStringLiteral("--rules"), m_rules};
        m_https = !certificate.isEmpty();
        if (m_https)
            arguments << QStringLiteral("--cert") << certificate << QStringLiteral("--key") << key;
        return m_process.start(QStringLiteral("update_test_server.py"), arguments);
    }
    QString ErrorText() const { return m_process.errorText(); }
    // Scheme, host and port.
    QString Address() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(m_process.port());
    }
    // The local path of a served path such as "/files/ZOVLM/Updates/x.zip".
    QString LocalPath(const QString &urlPath) const { return m_root.filePath(QStringLiteral("www") + urlPath); }

    bool Put(const QString &urlPath, const QByteArray &content) { return WriteFile(LocalPath(urlPath), content); }
    void Remove(const QString &urlPath) { QFile::remove(LocalPath(urlPath)); }
    // An archive of the entries at the path ("/files/ZOVLM/<folder>/<name>"),
    // published by the signer as the folder's update of that version: its
    // signature beside it, and "latestInfo.txt" of the folder announcing it.
    bool PutSignedArchive(const QString &urlPath, const QMap<QString, QByteArray> &entries, const Signer &signer,
                          const QString &version)
    {
        const QString prefix = QStringLiteral("/files/ZOVLM/");
        if (!urlPath.startsWith(prefix))
            return false;
        const QString folder = urlPath.mid(prefix.size(), urlPath.lastIndexOf(QLatin1Char('/')) - prefix.size());
        return PutSignedArchiveAs(urlPath, entries, signer, folder, version);
    }
    // The same, signed for any folder (a package made for another one).
    bool PutSignedArchiveAs(const QString &urlPath, const QMap<QString, QByteArray> &entries, const Signer &signer,
                            const QString &signedFolder, const QString &version)
    {
        QTemporaryDir staging;
        const QString name = urlPath.mid(urlPath.lastIndexOf(QLatin1Char('/')) + 1);
        const QString archive = staging.filePath(name);
        QString output;
        if (!staging.isValid() || !MakeZip(archive, entries)
            || !signer.Publish(archive, signedFolder, version, staging.filePath(QStringLiteral("www")), &output)) {
            qWarning("publishing failed: %s", qPrintable(output));
            return false;
        }
        const QString published =
            staging.filePath(QStringLiteral("www/files/ZOVLM/") + signedFolder + QLatin1Char('/') + name);
        const QString folder = QFileInfo(LocalPath(urlPath)).absolutePath();
        QDir().mkpath(folder);
        for (const QString &file : {name, name + QStringLiteral(".sig"), QStringLiteral("latestInfo.txt")}) {
            QFile::remove(QDir(folder).filePath(file));
            if (!QFile::copy(QFileInfo(published).absolutePath() + QLatin1Char('/') + file,
                             QDir(folder).filePath(file)))
                return false;
        }
        return true;
    }

    void SetRule(const QString &urlPath, const QString &rule)
    {
        m_ruleMap.insert(urlPath, rule);
        writeRules();
    }
    void ClearRules()
    {
        m_ruleMap = QJsonObject();
        writeRules();
    }

private:
    void writeRules() { WriteFile(m_rules, QJsonDocument(m_ruleMap).toJson()); }

    QTemporaryDir m_root;
    bool m_https = false;
    QString m_rules;
    QJsonObject m_ruleMap;
    TestServerProcess m_process;
};

} // namespace UpdateTest
