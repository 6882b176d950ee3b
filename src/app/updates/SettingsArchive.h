#pragma once

#include <QString>
#include <QStringList>

class LMApplication;
class LMRepository;

// Moving a station's configuration between stations as a ZIP archive of
// repository folders ("settings" and "icc", "borders"), and packing the log
// folder for support. Packing and unpacking wait for the zip tools and run
// on a worker; applying an unpacked archive to the repository runs on the
// GUI thread (it reloads the settings model and the borders).
class SettingsArchive
{
public:
    struct ImportResult
    {
        bool settingsImported = false;
        bool bordersImported = false;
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

    // Unpacks the archive into the folder, which must be new (a private
    // folder made for this import). An archive with entries outside the
    // folder, absolute names or links is refused with nothing written.
    static bool Unpack(const QString &zipFile, const QString &folder, QString *reason = nullptr);

    // Puts what the unpacked folder holds into the repository. The settings
    // and the ICC folder are one unit: both are replaced together, and both
    // are put back when the imported settings cannot be loaded. The borders
    // likewise on their own. A folder the archive lacks is left as it is.
    static ImportResult Apply(LMRepository *repository, const QString &folder);

    // Tells the station what an import changed: the repository's
    // settingsChanged / bordersChanged, and the watch folders and the
    // additional folder are read again.
    static void AnnounceImport(LMApplication *app, const ImportResult &result);

    static const QString s_exportZipDefaultName;
    static const QString s_logsZipDefaultName;
};
