/*
 * Keeps the program's folder and the station's work folder in two process-wide strings, and
 * decides the work folder from the install marker and from write access. Every Create overload
 * ends in the two-argument one, which makes both paths absolute and cleans them. The getters
 * return whatever was last recorded, and they are empty until then.
 */
#include "Repository.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const QString Repository::s_installMarkerFileName = QStringLiteral("installed.txt");
const QString Repository::s_userFolderName = QStringLiteral("ZovLumo");

namespace {

QString cleanAbsolute(const QString &path)
{
    // An empty path stays empty instead of being resolved against the current folder, while
    // "/opt/z/bin/../" becomes "/opt/z".
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString &Repository::AppDirectory()
{
    static QString *const directory = new QString();
    return *directory;
}

QString &Repository::DataDirectory()
{
    static QString *const directory = new QString();
    return *directory;
}

void Repository::Create()
{
    const QString appDirectory = QCoreApplication::applicationDirPath();
    Create(appDirectory, ChooseDataDirectory(appDirectory, QDir::homePath()));
}

void Repository::Create(const QString &appDirectory)
{
    // No marker or write check is made here: the one folder serves as both.
    Create(appDirectory, appDirectory);
}

void Repository::Create(const QString &appDirectory, const QString &dataDirectory)
{
    AppDirectory() = cleanAbsolute(appDirectory);
    DataDirectory() = cleanAbsolute(dataDirectory);
}

QString Repository::GetAppDirectory()
{
    return AppDirectory();
}

QString Repository::GetDataDirectory()
{
    return DataDirectory();
}

QString Repository::ChooseDataDirectory(const QString &appDirectory, const QString &homeDirectory)
{
    // An empty program folder gives an empty work folder, so both stay empty.
    if (appDirectory.isEmpty())
        return QString();
    // The marker decides for a packaged station whoever runs it (root may
    // write anywhere); the write check catches a station copied into a
    // folder the user may only read.
    const QFileInfo folder(appDirectory);
    const bool installed = QFileInfo::exists(QDir(appDirectory).filePath(s_installMarkerFileName));
    // A path that is missing or is not a folder also falls through to the home folder, as does a
    // marked one.
    if (!installed && folder.isDir() && folder.isWritable())
        return cleanAbsolute(appDirectory);
    return cleanAbsolute(QDir(homeDirectory).filePath(s_userFolderName));
}
