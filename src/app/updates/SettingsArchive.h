#pragma once

#include "LMRepository.h"
#include "ZipHelper.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class LMApplication;

// Moving a station's configuration between stations as a ZIP archive of
// repository folders ("settings" and "icc", "borders"), and packing the log
// folder for support. Packing, unpacking, the copies of an import and the
// reading of what it brings wait for tools and disks or cost time and run
// on a worker (Export, Unpack, Stage); only the last quick step of an
// import, which swaps the staged folders in and puts the settings and
// borders read on the worker in force, runs on the GUI thread (Commit).
class SettingsArchive
{
public:
    struct ImportResult
    {
        bool settingsImported = false;
        bool bordersImported = false;
        // A unit that could not be put in place lastingly (a failing disk),
        // for the operator: that unit and any after it keep their earlier
        // folders; what came before it stays imported.
        QString problem;
    };

    // "settings" and "icc" when settings, then "borders" when borders.
    static QStringList ExportFolders(bool settings, bool borders);

    // Packs the folders of the repository folder into zipFile. The archive
    // is made beside its target under a temporary name, made readable by its
    // owner only (it holds the scrambled mail password), checked (the zip
    // tool's exit code) and only then renamed into place, replacing an older
    // file of that name.
    static bool Export(const QString &baseFolder, const QStringList &folders, const QString &zipFile,
                       QString *reason = nullptr);

    // Bounds of an imported archive: 1 GiB unpacked and 10,000 entries.
    static ZipHelper::Limits ImportLimits();

    // Unpacks the archive into the folder, which must be new (a private
    // folder made for this import). An archive with entries outside the
    // folder, absolute names, links (whatever host system made them),
    // anything but plain files and folders, or more than ImportLimits is
    // refused; what was unpacked then is removed.
    static bool Unpack(const QString &zipFile, const QString &folder, QString *reason = nullptr,
                       const std::atomic<bool> *cancel = nullptr);

    // On a worker: reads the unpacked settings file (when the archive has
    // one) into a throwaway model. False, with the reason, for a file far
    // larger than a settings file can be (or a borders file far larger than
    // a borders file can be), which refuses the whole archive;
    // *settingsReadable false for one that cannot be read otherwise (the
    // settings and profiles are then not imported, as when they cannot be
    // loaded).
    static bool CheckUnpacked(const QString &folder, bool *settingsReadable, QString *reason = nullptr);

    // The repository's folders as plain paths, read on the GUI thread, so
    // that a worker never touches the repository object.
    struct Targets
    {
        QString settings;
        QString icc;
        QString borders;
    };
    static Targets TargetsOf(const LMRepository *repository);

    // Complete copies of the unpacked folders, made beside their targets
    // (same file system) and flushed to the disk, ready to be swapped in
    // (FolderSwap). An empty path: the archive lacks that folder or it could
    // not be copied (failed says so). The settings and the ICC folder are
    // one unit (settingsId), the borders another (bordersId).
    struct Staged
    {
        QString settings;
        QString icc;
        QString borders;
        bool settingsFailed = false;
        bool iccFailed = false;
        bool bordersFailed = false;
        QString settingsId;
        QString bordersId;
        // The staged borders read on the worker (records moved to the GUI
        // thread), so that the swap only hands them to the repository;
        // null when the borders are not staged or cannot be read.
        std::shared_ptr<LMRepository::BordersMap> borderRecords;
        // Likewise the staged settings, read, unscrambled and checked on
        // the worker: the swap only puts these values in force. Null when
        // the settings are not staged or cannot be read.
        std::shared_ptr<const XmlConverter::Values> settingsValues;
        // Why they cannot be read, when they cannot.
        QString settingsUnreadable;
    };
    // On a worker: copies what the unpacked folder holds beside the
    // targets, with the modes the station gives its own files (the settings
    // file owner-only). Nothing of the repository is replaced. Settings that
    // cannot be read (settingsReadable false) are not staged, nor their
    // profiles. With *cancel set, the copies stop at once; what was staged
    // then is left for the next start to remove.
    static Staged Stage(const Targets &targets, const QString &folder, bool settingsReadable = true,
                        const std::atomic<bool> *cancel = nullptr);

    // On the GUI thread, quick: swaps the staged folders in (FolderSwap:
    // one step each where the file system allows, journalled, so that a
    // stop at any moment leaves the old unit or the new one whole) and puts
    // the settings and borders read on the worker in force; no file is
    // read here. The settings and the ICC folder are one unit: both are
    // replaced together, and neither when the imported settings cannot be
    // loaded. The borders likewise on their own. A folder the
    // archive lacks is left as it is. The folders that are no longer needed
    // (the previous ones, staged ones not used) are added to *leftovers for
    // removal on a worker. A swap that cannot be made lasting is undone at
    // once (the earlier folders reloaded) and said in problem, never left
    // for the next start to undo.
    static ImportResult Commit(LMRepository *repository, const Targets &targets, const Staged &staged,
                               QStringList *leftovers);

    // Tells the station what an import changed: the repository's
    // settingsChanged / bordersChanged, and the watch folders and the
    // additional folder are read again.
    static void AnnounceImport(LMApplication *app, const ImportResult &result);

    static const QString s_exportZipDefaultName;
    static const QString s_logsZipDefaultName;
};
