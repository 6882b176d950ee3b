#include "SettingsArchive.h"

#include "FileSystemHelper.h"
#include "BorderModel.h"
#include "FolderSwap.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "SettingsModel.h"
#include "ZipHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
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

bool SettingsArchive::Unpack(const QString &zipFile, const QString &folder, QString *reason,
                             const std::atomic<bool> *cancel)
{
    qDebug() << "SettingsArchive::Unpack" << zipFile << folder;
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return fail(reason, tr("No private folder could be made for the import"));
    QString why;
    if (!ZipHelper::Unzip(zipFile, folder, false, ImportLimits(), &why, cancel)) {
        // Cut short at quit: what unzip wrote goes with the private folder.
        if (!(cancel && cancel->load()))
            QDir(folder).removeRecursively();
        return fail(reason, why.isEmpty() ? tr("The archive could not be unpacked") : why);
    }
    return true;
}

bool SettingsArchive::CheckUnpacked(const QString &folder, bool *settingsReadable, QString *reason)
{
    *settingsReadable = true;
    const QString borders = QDir(folder).filePath(LMRepository::GetBordersFolderName());
    if (isFolder(borders)) {
        LMRepository::BordersMap records;
        QString oversized;
        QString unreadable;
        LMRepository::ReadBorders(borders, &records, &oversized, &unreadable);
        for (const QList<BorderModel *> &list : std::as_const(records))
            qDeleteAll(list);
        if (!oversized.isEmpty())
            return fail(reason, tr("The borders file \"%1\" in the archive is far too large: it holds more than %2 "
                                   "KiB; a borders file holds a few KiB")
                                    .arg(LMRepository::GetBordersFolderName() + QLatin1Char('/') + oversized)
                                    .arg(LMRepository::s_maxBordersFileBytes / 1024));
        // Borders the station cannot read would replace the operator's with
        // none: the archive is refused with the file and the reason.
        if (!unreadable.isEmpty())
            return fail(reason, tr("A borders file in the archive cannot be read: %1")
                                    .arg(LMRepository::GetBordersFolderName() + QLatin1Char('/') + unreadable));
    }
    const QString file = QDir(folder).filePath(LMRepository::GetSettingsFolderName() + QLatin1Char('/')
                                               + LMRepository::s_settingsXmlFileName);
    if (!isFolder(QDir(folder).filePath(LMRepository::GetSettingsFolderName())))
        return true;
    SettingsModel model;
    QString why;
    bool tooLarge = false;
    QString refusal;
    if (LMRepository::ReadSettingsFile(file, &model, &why, &tooLarge, &refusal))
        return true;
    qDebug() << "SettingsArchive::CheckUnpacked" << why;
    *settingsReadable = false;
    if (tooLarge)
        return fail(reason, tr("The settings file in the archive is far too large: it unpacks to more than %1 KiB; "
                               "a settings file holds a few KiB")
                                .arg(LMRepository::s_maxSettingsTextBytes / 1024));
    if (!refusal.isEmpty())
        return fail(reason, tr("The settings file in the archive is not a settings file of this station: %1")
                                .arg(refusal));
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

SettingsArchive::Staged SettingsArchive::Stage(const Targets &targets, const QString &folder, bool settingsReadable,
                                               const std::atomic<bool> *cancel)
{
    Staged staged;
    staged.settingsId = FolderSwap::NewId();
    staged.bordersId = FolderSwap::NewId();
    const QDir unpacked(folder);
    const auto cancelled = [cancel]() { return cancel && cancel->load(); };
    // The station keeps its settings file readable by its owner only (it
    // holds the mail password); the rest as it makes its own files.
    const FolderSwap::OwnerOnly everything = [](const QString &) { return true; };
    const struct
    {
        QString name;
        QString target;
        QString id;
        FolderSwap::OwnerOnly ownerOnly;
        QString *staged;
        bool *failed;
    } parts[] = {
        {LMRepository::GetSettingsFolderName(), targets.settings, staged.settingsId, everything, &staged.settings,
         &staged.settingsFailed},
        {LMRepository::GetColorProfilesFolderName(), targets.icc, staged.settingsId, nullptr, &staged.icc,
         &staged.iccFailed},
        {LMRepository::GetBordersFolderName(), targets.borders, staged.bordersId, nullptr, &staged.borders,
         &staged.bordersFailed},
    };
    const bool hasSettings = isFolder(unpacked.filePath(LMRepository::GetSettingsFolderName()));
    for (const auto &part : parts) {
        const QString imported = unpacked.filePath(part.name);
        if (!isFolder(imported))
            continue;
        const bool settingsUnit = part.id == staged.settingsId;
        if (cancelled() || part.target.isEmpty() || (settingsUnit && hasSettings && !settingsReadable)) {
            *part.failed = true;
            continue;
        }
        const QString copy = FolderSwap::StagedPath(part.target, part.id);
        const FolderSwap::CopyResult result = FolderSwap::CopyDurably(imported, copy, part.ownerOnly, cancel);
        if (result.cancelled)
            return staged; // left for the next start: a quit does not wait
        if (!result.ok) {
            qDebug() << "SettingsArchive::Stage the folder" << part.name << "could not be copied:" << result.problem;
            FolderSwap::RemoveTree(copy);
            *part.failed = true;
            continue;
        }
        *part.staged = copy;
    }
    if (!staged.settings.isEmpty()) {
        // The staged copy, the very file the swap puts in place, read here
        // rather than in the window (a settings file at its bound takes
        // tens of milliseconds to unscramble and read): the swap then only
        // puts the values in force.
        auto values = std::make_shared<XmlConverter::Values>();
        QString why;
        const QString file = QDir(staged.settings).filePath(LMRepository::s_settingsXmlFileName);
        if (LMRepository::ReadSettingsValues(file, values.get(), &why))
            staged.settingsValues = values;
        else {
            qDebug() << "SettingsArchive::Stage the settings of the archive cannot be read:" << why;
            staged.settingsUnreadable = why;
        }
    }
    if (!staged.borders.isEmpty()) {
        // Read here rather than in the window: the swap then only hands
        // the records over.
        auto *records = new LMRepository::BordersMap;
        const bool readable = LMRepository::ReadBorders(staged.borders, records);
        QThread *gui = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        for (const QList<BorderModel *> &list : std::as_const(*records)) {
            for (BorderModel *border : list) {
                if (gui)
                    border->moveToThread(gui);
            }
        }
        staged.borderRecords.reset(records, [](LMRepository::BordersMap *map) {
            for (const QList<BorderModel *> &list : std::as_const(*map)) {
                for (BorderModel *border : list)
                    border->deleteLater();
            }
            delete map;
        });
        if (!readable) {
            qDebug() << "SettingsArchive::Stage the borders of the archive cannot be read";
            staged.borderRecords.reset();
        }
    }
    return staged;
}

SettingsArchive::ImportResult SettingsArchive::Commit(LMRepository *repository, const Targets &targets,
                                                      const Staged &staged, QStringList *leftovers)
{
    ImportResult result;
    const QString parent = QFileInfo(targets.settings).absolutePath();
    const QString settingsName = QFileInfo(targets.settings).fileName();
    const QString iccName = QFileInfo(targets.icc).fileName();
    const QString bordersName = QFileInfo(targets.borders).fileName();
    const auto collectLeftovers = [&]() {
        if (!leftovers)
            return;
        leftovers->append(FolderSwap::Leftovers(parent, staged.settingsId, {settingsName, iccName}));
        leftovers->append(FolderSwap::Leftovers(parent, staged.bordersId, {bordersName}));
    };
    const SettingsArchive::Targets now = TargetsOf(repository);
    if (!repository || now.settings != targets.settings || now.icc != targets.icc || now.borders != targets.borders
        || QFileInfo(targets.icc).absolutePath() != parent || QFileInfo(targets.borders).absolutePath() != parent) {
        // The repository changed under the import: nothing is swapped in.
        collectLeftovers();
        return result;
    }

    // Settings and ICC profiles, one unit: an ICC folder that the archive
    // holds but that could not be copied keeps the settings out too.
    QStringList unit;
    if (!staged.settings.isEmpty() && !staged.iccFailed) {
        unit << settingsName;
        if (!staged.icc.isEmpty())
            unit << iccName;
    } else if (staged.settings.isEmpty() && !staged.settingsFailed && !staged.icc.isEmpty()) {
        unit << iccName; // an archive with profiles only
    }
    // Settings that could not be read on the worker are not swapped in,
    // nor their profiles.
    const bool withSettings = unit.contains(settingsName);
    if (withSettings && !staged.settingsValues) {
        qDebug() << "SettingsArchive::Commit imported settings cannot be loaded; previous ones kept";
        // Not a silent skip: the operator is told the settings stayed out.
        result.problem = tr("The settings could not be put in place: %1").arg(staged.settingsUnreadable);
    } else if (!unit.isEmpty()) {
        QString why;
        // What is in force now, put back as it was should the swap not
        // last.
        const XmlConverter::Values earlier =
            withSettings && repository->GetSettings() ? XmlConverter::ValuesOf(*repository->GetSettings())
                                                      : XmlConverter::Values();
        if (!FolderSwap::SwapIn(parent, staged.settingsId, unit, &why)) {
            qDebug() << "SettingsArchive::Commit settings not swapped in:" << why;
            result.problem = tr("The settings could not be put in place: %1").arg(why);
        } else {
            if (withSettings)
                repository->AdoptSettings(*staged.settingsValues);
            if (FolderSwap::Commit(parent, staged.settingsId, &why)) {
                result.settingsImported = withSettings;
            } else {
                // The swap was undone: the earlier settings are in force
                // again, as a later start finds them.
                qDebug() << "SettingsArchive::Commit settings not made lasting:" << why;
                result.problem = tr("The settings could not be put in place: %1").arg(why);
                if (withSettings)
                    repository->AdoptSettings(earlier);
            }
        }
    }

    // Borders and partial-matte patterns, already read on the worker:
    // borders that cannot be read are not swapped in. A disk that failed
    // the settings is not asked for more.
    if (!result.problem.isEmpty()) {
        qDebug() << "SettingsArchive::Commit borders not tried after:" << result.problem;
    } else if (!staged.borders.isEmpty() && !staged.borderRecords) {
        qDebug() << "SettingsArchive::Commit imported borders cannot be loaded; previous ones kept";
    } else if (!staged.borders.isEmpty()) {
        QString why;
        if (!FolderSwap::SwapIn(parent, staged.bordersId, {bordersName}, &why)
            || !FolderSwap::Commit(parent, staged.bordersId, &why)) {
            qDebug() << "SettingsArchive::Commit borders not put in place:" << why;
            result.problem = tr("The borders could not be put in place: %1").arg(why);
        } else {
            repository->AdoptBorders(*staged.borderRecords);
            staged.borderRecords->clear(); // the repository owns them now
            result.bordersImported = true;
        }
    }
    collectLeftovers();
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
