#include "Repository.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString &Repository::AppDirectory()
{
    static QString *const directory = new QString();
    return *directory;
}

void Repository::Create()
{
    Create(QCoreApplication::applicationDirPath());
}

void Repository::Create(const QString &appDirectory)
{
    if (appDirectory.isEmpty()) {
        AppDirectory().clear();
        return;
    }
    AppDirectory() = QDir::cleanPath(QFileInfo(appDirectory).absoluteFilePath());
}

QString Repository::GetAppDirectory()
{
    return AppDirectory();
}
