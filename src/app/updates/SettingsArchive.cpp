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
    // zip follows links and skips what it cannot read: only plain files and
    // folders go out, and no more than an import takes back in.
    const ZipHelper::Limits bounds = ImportLimits();
    FileSystemHelper::TreeLimits treeLimits;
    treeLimits.maxBytes = bounds.maxBytes;
    treeLimits.maxEntries = bounds.maxEntries;
    for (const QString &folder : folders) {
        const QString path = QDir(baseFolder).filePath(folder);
        if (!isFolder(path))
            return fail(reason, tr("The folder \"%1\" does not exist").arg(folder));
        const FileSystemHelper::TreeReport report = FileSystemHelper::InspectTree(path, treeLimits);
        if (!report.ok)
            return fail(reason, tr("The folder \"%1\" cannot be exported: %2").arg(folder, report.problem));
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

ZipHelper::Limits SettingsArchive::ImportLimits()
{
    ZipHelper::Limits limits;
    limits.maxBytes = qint64(1024) * 1024 * 1024;
    limits.maxEntries = 10000;
    return limits;
}

bool SettingsArchive::Unpack(const QString &zipFile, const QString &folder, QString *reason)
{
    qDebug() << "SettingsArchive::Unpack" << zipFile << folder;
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return fail(reason, tr("No private folder could be made for the import"));
    QString why;
    if (!ZipHelper::Unzip(zipFile, folder, false, ImportLimits(), &why)) {
        QDir(folder).removeRecursively();
        return fail(reason, why.isEmpty() ? tr("The archive could not be unpacked") : why);
    }
    return true;
}

SettingsArchive::Targets SettingsArchive::TargetsOf(const LMRepository *repository)
{
    Targets targets;
    if (repository) {
        targets.settings = repository->GetSettingsFolderPath();
        targets.icc = repository->GetColorProfilesFolderPath();
        targets.borders = repository->GetBordersFolderPath();
    }
    return targets;
}

SettingsArchive::Staged SettingsArchive::Stage(const Targets &targets, const QString &folder,
                                               const std::atomic<bool> *cancel)
{
    Staged staged;
    const QDir unpacked(folder);
    const auto cancelled = [cancel]() { return cancel && cancel->load(); };
    const struct
    {
        QString name;
        QString target;
        QString *staged;
        bool *failed;
    } parts[] = {
        {LMRepository::GetSettingsFolderName(), targets.settings, &staged.settings, &staged.settingsFailed},
        {LMRepository::GetColorProfilesFolderName(), targets.icc, &staged.icc, &staged.iccFailed},
        {LMRepository::GetBordersFolderName(), targets.borders, &staged.borders, &staged.bordersFailed},
    };
    for (const auto &part : parts) {
        const QString imported = unpacked.filePath(part.name);
        if (!isFolder(imported))
            continue;
        if (cancelled() || part.target.isEmpty()) {
            *part.failed = true;
            continue;
        }
        *part.staged = stageCopy(imported, part.target);
        *part.failed = part.staged->isEmpty();
        if (*part.failed)
            qDebug() << "SettingsArchive::Stage the folder" << part.name << "could not be copied";
    }
    if (cancelled()) {
        Discard(staged);
        return Staged{QString(), QString(), QString(), true, true, true};
    }
    return staged;
}

void SettingsArchive::Discard(const Staged &staged)
{
    for (const QString &path : {staged.settings, staged.icc, staged.borders}) {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
}

SettingsArchive::ImportResult SettingsArchive::Commit(LMRepository *repository, const Targets &targets,
                                                      const Staged &staged, QStringList *leftovers)
{
    ImportResult result;
    QStringList unused{staged.settings, staged.icc, staged.borders};
    const auto leave = [leftovers](const QString &path) {
        if (leftovers && !path.isEmpty())
            leftovers->append(path);
    };
    // Undoes swapIn: the imported folder moves aside (a leftover), the
    // previous one comes back.
    const auto restore = [&leave](const QString &target, const QString &previous) {
        const QString back = sideName(target, "import");
        QDir().rename(target, back);
        leave(back);
        if (!previous.isEmpty())
            QDir().rename(previous, target);
    };
    if (!repository || TargetsOf(repository).settings != targets.settings
        || TargetsOf(repository).borders != targets.borders) {
        // The repository changed under the import: nothing is swapped in.
        for (const QString &path : unused)
            leave(path);
        return result;
    }

    // Settings and ICC profiles, one unit: an ICC folder that the archive
    // holds but that could not be copied keeps the settings out too.
    if (!staged.settings.isEmpty() && !staged.iccFailed) {
        QString previousSettings;
        QString previousIcc;
        bool swapped = false;
        if (swapIn(targets.settings, staged.settings, &previousSettings)) {
            unused.removeAll(staged.settings);
            swapped = staged.icc.isEmpty() || swapIn(targets.icc, staged.icc, &previousIcc);
            if (swapped)
                unused.removeAll(staged.icc);
            else
                restore(targets.settings, previousSettings);
        }
        if (swapped && repository->ReloadSettings()) {
            leave(previousSettings);
            leave(previousIcc);
            result.settingsImported = true;
        } else if (swapped) {
            qDebug() << "SettingsArchive::Commit imported settings cannot be loaded; previous ones restored";
            restore(targets.settings, previousSettings);
            if (!staged.icc.isEmpty())
                restore(targets.icc, previousIcc);
            repository->ReloadSettings();
        }
    } else if (staged.settings.isEmpty() && !staged.settingsFailed && !staged.icc.isEmpty()) {
        // An archive with profiles only: they replace the ICC folder.
        QString previousIcc;
        if (swapIn(targets.icc, staged.icc, &previousIcc)) {
            unused.removeAll(staged.icc);
            leave(previousIcc);
        } else {
            qDebug() << "SettingsArchive::Commit ICC folder not replaced";
        }
    }

    // Borders and partial-matte patterns.
    if (!staged.borders.isEmpty()) {
        QString previous;
        if (swapIn(targets.borders, staged.borders, &previous)) {
            unused.removeAll(staged.borders);
            if (repository->ReloadBorders()) {
                leave(previous);
                result.bordersImported = true;
            } else {
                qDebug() << "SettingsArchive::Commit imported borders cannot be loaded; previous ones restored";
                restore(targets.borders, previous);
                repository->ReloadBorders();
            }
        }
    }
    for (const QString &path : unused)
        leave(path);
    qDebug() << "SettingsArchive::Commit settings:" << result.settingsImported << "borders:" << result.bordersImported;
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
