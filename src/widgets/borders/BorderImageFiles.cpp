#include "BorderImageFiles.h"

#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtDebug>

const QString BorderImageFiles::s_horizontalPrefix = QStringLiteral("horizontal");
const QString BorderImageFiles::s_verticalPrefix = QStringLiteral("vertical");

BorderImageFiles::BorderImageFiles(const QString &folder)
    : m_folder(folder)
{
}

BorderImageFiles::~BorderImageFiles()
{
    Rollback();
}

bool BorderImageFiles::PrepareFolder()
{
    if (m_folder.isEmpty())
        return false;
    if (QFileInfo(m_folder).isDir())
        return true;
    if (!QDir().mkpath(m_folder)) {
        qWarning() << "BorderImageFiles::PrepareFolder unable to create" << m_folder;
        return false;
    }
    m_createdFolder = true;
    return true;
}

QString BorderImageFiles::ImportName(const QString &prefix, const QString &sourcePath)
{
    return prefix + QLatin1Char('_') + FileSystemHelper::GetFileNameFromPath(sourcePath);
}

QString BorderImageFiles::freeName(const QString &wantedName) const
{
    const QFileInfo info(wantedName);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir dir(m_folder);
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return candidate;
    }
    return QString();
}

QString BorderImageFiles::Add(const QString &sourcePath, const QString &wantedName)
{
    // The name must stay a plain file name inside the folder.
    const QString plainName = FileSystemHelper::GetFileNameFromPath(wantedName);
    if (plainName.isEmpty() || plainName != wantedName || plainName == QLatin1String(".")
        || plainName == QLatin1String("..")) {
        qWarning() << "BorderImageFiles::Add unusable file name" << wantedName;
        return QString();
    }
    QFile source(sourcePath);
    if (!QFileInfo(sourcePath).isFile() || !source.open(QIODevice::ReadOnly)) {
        qWarning() << "BorderImageFiles::Add cannot read" << sourcePath;
        return QString();
    }

    QTemporaryFile staged(QDir(m_folder).filePath(QStringLiteral(".import-XXXXXX")));
    if (!staged.open()) {
        qWarning() << "BorderImageFiles::Add cannot write into" << m_folder << staged.errorString();
        return QString();
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            qWarning() << "BorderImageFiles::Add read error on" << sourcePath << source.errorString();
            return QString();
        }
        if (n == 0)
            break;
        if (staged.write(buffer, n) != n) {
            qWarning() << "BorderImageFiles::Add write error in" << m_folder << staged.errorString();
            return QString();
        }
    }
    if (!staged.flush()) {
        qWarning() << "BorderImageFiles::Add write error in" << m_folder << staged.errorString();
        return QString();
    }

    const QString name = freeName(plainName);
    if (name.isEmpty())
        return QString();
    const QString target = QDir(m_folder).filePath(name);
    // A rename never replaces an existing file.
    if (!staged.rename(target)) {
        qWarning() << "BorderImageFiles::Add cannot name the copy" << target << staged.errorString();
        return QString();
    }
    staged.setAutoRemove(false);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther);
    m_added.append(target);
    return name;
}

void BorderImageFiles::Commit()
{
    m_added.clear();
    m_createdFolder = false;
}

void BorderImageFiles::Rollback()
{
    for (const QString &file : std::as_const(m_added))
        QFile::remove(file);
    m_added.clear();
    if (m_createdFolder) {
        QDir().rmdir(m_folder);
        m_createdFolder = false;
    }
}
