#include "SettingsArchive.h"

#include "FileSystemHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "ZipHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>

const QString SettingsArchive::s_exportZipDefaultName = QStringLiteral("LMP Mac Export Data");
const QString SettingsArchive::s_logsZipDefaultName = QStringLiteral("zovlumo_Logs");

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SettingsArchive", text);
}

bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

QString sideName(const QString &target, const char *kind)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2-%3")
                                   .arg(info.fileName(), QLatin1String(kind),
                                        QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

// Replaces the folder `target` by `staged` (a complete copy beside it); the
// old folder goes to `*previous` (empty when there was none). False, with
// everything as before, when a rename fails.
bool swapIn(const QString &target, const QString &staged, QString *previous)
{
    previous->clear();
    QDir dir;
    if (QFileInfo::exists(target)) {
        const QString backup = sideName(target, "previous");
        if (!dir.rename(target, backup))
            return false;
        *previous = backup;
    }
    if (!dir.rename(staged, target)) {
        if (!previous->isEmpty())
            dir.rename(*previous, target);
        previous->clear();
        return false;
    }
    return true;
}

// Undoes swapIn: the imported folder goes, the previous one comes back.
void swapBack(const QString &target, const QString &previous)
{
    QDir(target).removeRecursively();
    if (!previous.isEmpty())
        QDir().rename(previous, target);
}

// A complete copy of the imported folder beside the target; empty on failure.
QString stageCopy(const QString &imported, const QString &target)
{
    const QString staged = sideName(target, "import");
    if (!FileSystemHelper::CopyFolder(imported, staged)) {
        QDir(staged).removeRecursively();
        return QString();
    }
    return staged;
}

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

QStringList SettingsArchive::ExportFolders(bool settings, bool borders)
{
    QStringList folders;
    if (settings)
        folders << LMRepository::GetSettingsFolderName() << LMRepository::GetColorProfilesFolderName();
    if (borders)
        folders << LMRepository::GetBordersFolderName();
    return folders;
}

bool SettingsArchive::Export(const QString &baseFolder, const QStringList &folders, const QString &zipFile,
                             QString *reason)
{
    qDebug() << "SettingsArchive::Export" << zipFile << folders;
    if (folders.isEmpty())
        return fail(reason, tr("Nothing to export"));
    for (const QString &folder : folders) {
        if (!isFolder(QDir(baseFolder).filePath(folder)))
            return fail(reason, tr("The folder \"%1\" does not exist").arg(folder));
    }
    const QFileInfo target(zipFile);
    if (target.fileName().isEmpty() || !target.dir().exists())
        return fail(reason, tr("The archive's folder does not exist"));
    if (target.isDir())
        return fail(reason, tr("A folder of that name exists"));

    // A private folder beside the target: the archive is never readable by
    // others, not even while it is being made, and the final rename stays on
    // one file system.
    QTemporaryDir work(target.dir().filePath(QStringLiteral(".zovlumo-export-XXXXXX")));
    if (!work.isValid())
        return fail(reason, tr("The archive could not be written in that folder"));
    const QString partial = QDir(work.path()).filePath(QStringLiteral("archive.zip"));
    if (!ZipHelper::ZipFolders(partial, baseFolder, folders) || !QFileInfo(partial).isFile())
        return fail(reason, tr("The zip program failed"));
    if (!QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(reason, tr("The archive's permissions could not be set"));
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail(reason, tr("The archive could not be put in place"));
    return true;
}

bool SettingsArchive::Unpack(const QString &zipFile, const QString &folder, QString *reason)
{
    qDebug() << "SettingsArchive::Unpack" << zipFile << folder;
    bool listed = false;
    const QStringList entries = ZipHelper::ListEntries(zipFile, &listed);
    if (!listed)
        return fail(reason, tr("The file is not a readable ZIP archive"));
    for (const QString &entry : entries) {
        if (!ZipHelper::IsSafeEntryName(entry))
            return fail(reason, tr("The archive holds an entry outside its folder: %1").arg(entry));
    }
    if (!QDir().mkpath(folder))
        return fail(reason, tr("No private folder could be made for the import"));
    // Unzip also refuses links, before writing anything.
    if (!ZipHelper::Unzip(zipFile, folder, false))
        return fail(reason, tr("The archive could not be unpacked (it may hold links)"));
    return true;
}

SettingsArchive::ImportResult SettingsArchive::Apply(LMRepository *repository, const QString &folder)
{
    ImportResult result;
    if (!repository)
        return result;
    const QDir unpacked(folder);

    // Settings and ICC profiles, one unit.
    const QString importedSettings = unpacked.filePath(LMRepository::GetSettingsFolderName());
    const QString importedIcc = unpacked.filePath(LMRepository::GetColorProfilesFolderName());
    const QString settingsTarget = repository->GetSettingsFolderPath();
    const QString iccTarget = repository->GetColorProfilesFolderPath();
    if (isFolder(importedSettings)) {
        const QString stagedSettings = stageCopy(importedSettings, settingsTarget);
        const QString stagedIcc = isFolder(importedIcc) ? stageCopy(importedIcc, iccTarget) : QString();
        const bool staged = !stagedSettings.isEmpty() && (stagedIcc.isEmpty() == !isFolder(importedIcc));
        QString previousSettings;
        QString previousIcc;
        bool swapped = false;
        if (staged && swapIn(settingsTarget, stagedSettings, &previousSettings)) {
            swapped = stagedIcc.isEmpty() || swapIn(iccTarget, stagedIcc, &previousIcc);
            if (!swapped)
                swapBack(settingsTarget, previousSettings);
        }
        if (swapped && repository->ReloadSettings()) {
            QDir(previousSettings).removeRecursively();
            if (!previousIcc.isEmpty())
                QDir(previousIcc).removeRecursively();
            result.settingsImported = true;
        } else {
            if (swapped) {
                qDebug() << "SettingsArchive::Apply imported settings cannot be loaded; previous ones restored";
                swapBack(settingsTarget, previousSettings);
                if (!stagedIcc.isEmpty())
                    swapBack(iccTarget, previousIcc);
                repository->ReloadSettings();
            }
        }
        if (!stagedSettings.isEmpty())
            QDir(stagedSettings).removeRecursively();
        if (!stagedIcc.isEmpty())
            QDir(stagedIcc).removeRecursively();
    } else if (isFolder(importedIcc)) {
        // An archive with profiles only: they replace the ICC folder.
        if (!repository->LoadColorProfiles(importedIcc))
            qDebug() << "SettingsArchive::Apply ICC folder not replaced";
    }

    // Borders and partial-matte patterns.
    const QString importedBorders = unpacked.filePath(LMRepository::GetBordersFolderName());
    if (isFolder(importedBorders)) {
        const QString bordersTarget = repository->GetBordersFolderPath();
        const QString staged = stageCopy(importedBorders, bordersTarget);
        QString previous;
        if (!staged.isEmpty() && swapIn(bordersTarget, staged, &previous)) {
            if (repository->ReloadBorders()) {
                QDir(previous).removeRecursively();
                result.bordersImported = true;
            } else {
                qDebug() << "SettingsArchive::Apply imported borders cannot be loaded; previous ones restored";
                swapBack(bordersTarget, previous);
                repository->ReloadBorders();
            }
        }
        if (!staged.isEmpty())
            QDir(staged).removeRecursively();
    }
    qDebug() << "SettingsArchive::Apply settings:" << result.settingsImported << "borders:" << result.bordersImported;
    return result;
}

void SettingsArchive::AnnounceImport(LMApplication *app, const ImportResult &result)
{
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    if (!repository)
        return;
    if (result.settingsImported) {
        emit repository->settingsChanged();
        app->ReinitializeFileSystemWatcher();
        app->InitializeAdditionLMPath();
    }
    if (result.bordersImported)
        emit repository->bordersChanged();
}
