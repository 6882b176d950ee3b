#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <climits>
#include <unistd.h>

QString FileSystemHelper::PathCombine(const QString &first, const QString &second,
                                      const QString &third, const QString &fourth,
                                      const QString &fifth, const QString &sixth,
                                      const QString &seventh, const QString &eighth)
{
    QString path = first + QLatin1Char('/') + second;
    for (const QString *part : {&third, &fourth, &fifth, &sixth, &seventh, &eighth}) {
        if (!part->isEmpty())
            path += QLatin1Char('/') + *part;
    }
    return QDir::cleanPath(path);
}

bool FileSystemHelper::CreateDirectory(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path);
}

bool FileSystemHelper::FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileSystemHelper::WriteTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << text;
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString FileSystemHelper::ReadTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

bool FileSystemHelper::DeleteFile(const QString &path)
{
    return QFile::remove(path);
}

bool FileSystemHelper::MoveFile(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return QFile::rename(from, to);
}

bool FileSystemHelper::DeleteFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QDir(path).removeRecursively();
}

bool FileSystemHelper::CopyFolder(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    if (!source.isDir()) {
        // A single file; QFile::copy never replaces an existing target.
        return QFile::copy(from, to);
    }

    const int slash = to.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : to.left(slash));
    const QString name = slash < 0 ? to : to.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    QDir parentDir(parent);
    if (!parentDir.exists() || !parentDir.mkdir(name))
        return false;

    const QStringList entries = QDir(from).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (!CopyFolder(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

int FileSystemHelper::NameMax(const QString &folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 && max < 4096 ? int(max) : 255;
}

bool FileSystemHelper::NameFits(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray whole = QFile::encodeName(info.absoluteFilePath());
    return whole.size() < PATH_MAX && QFile::encodeName(info.fileName()).size() <= NameMax(info.absolutePath());
}

QString FileSystemHelper::GetFileNameWithoutExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString FileSystemHelper::GetFileNameFromPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString FileSystemHelper::GetFileNameWithoutExtensionFromPath(const QString &path)
{
    return GetFileNameWithoutExtension(GetFileNameFromPath(path));
}
