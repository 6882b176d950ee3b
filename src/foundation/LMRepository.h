#pragma once

#include "XmlConverter.h"
#include "ZovEnums.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class BorderModel;
class IcmInfo;
class SettingsModel;

// The station's data on disk, in the folder "repository" beside the program:
// the scrambled settings file ("settings/settings.xml"), the borders of each
// print size ("borders/<inch name>/borders.xml" and one folder of images per
// border) and the ICC profiles of each printer key ("icc/<key>").
class LMRepository : public QObject
{
    Q_OBJECT

public:
    using BordersMap = QMap<ZovEnums::ZovMediaSize, QList<BorderModel *>>;

    explicit LMRepository(QObject *parent = nullptr);
    ~LMRepository() override;

    // Creates the folders, loads (or on first start writes) the settings and
    // loads the borders. Called once.
    bool Initialize();

    // At start, before Initialize and only by the station that holds the
    // folder's lock: finishes or undoes what an import or a profile load cut
    // short by a stop left in the repository folder (the old settings or the
    // new ones come back whole, FolderSwap) and removes its staged and
    // previous folders. Lines for the log.
    static QStringList RecoverLeftovers(const QString &dataDirectory);

    SettingsModel *GetSettings() const { return m_settings; }
    // Writes the model as the scrambled settings file, replacing the old one
    // only once the new one is complete; emits settingsChanged() on success.
    bool SaveSettings(SettingsModel *model);
    // Reads the settings file again into the existing model. No signal.
    bool ReloadSettings();
    // Puts settings read by ReadSettingsValues (on a worker) in force in
    // the existing model, as ReloadSettings would have read them; quick,
    // no file is read. No signal.
    void AdoptSettings(const XmlConverter::Values &values);

    BordersMap *GetBorders() const { return m_borders; }
    // Writes the borders file of one size from the list; emits
    // bordersChanged() on success. Refuses a list with an unusable name and
    // one that would not be read back (more than s_maxBordersPerSize
    // borders, more than s_maxBordersInAll with the other sizes' borders,
    // a file over s_maxBordersFileBytes, or files of all sizes together
    // over s_maxBordersBytesInAll).
    bool SaveBorders(const QList<BorderModel *> &list, ZovEnums::ZovMediaSize size);
    bool ReloadBorders();
    // The borders and patterns of every size but `except`, added up.
    int BordersInAll(ZovEnums::ZovMediaSize except = ZovEnums::Null) const;
    // Reads every size's borders file of a borders folder into new records
    // (no parent, living in the calling thread), as ReloadBorders does: on
    // a worker, for a folder about to be swapped in. A size whose file
    // cannot be read (ReadBordersFile) gets no borders, and so does one whose
    // file would bring the sizes read before it past s_maxBordersInAll or
    // s_maxBordersBytesInAll;
    // *oversized names the first file over s_maxBordersFileBytes,
    // *unreadable the first file refused for any reason, with the reason.
    static bool ReadBorders(const QString &bordersPath, BordersMap *map, QString *oversized = nullptr,
                            QString *unreadable = nullptr);
    // Reads one borders file into new records appended to *list. False,
    // nothing appended, with the reason, for anything but a plain file of at
    // most s_maxBordersFileBytes holding a "Borders" element of at most
    // s_maxBordersPerSize "Border" elements as SaveBorders writes them
    // (each holding only the elements and attributes the writer makes, each
    // once); with a room, also for a file of more borders or bytes than the
    // room has left, which a file read takes from it. *tooLarge tells the
    // size case apart. Borders whose name or images would lead out of their
    // folder are left out, with a log line.
    struct Room
    {
        int borders = 0;
        qint64 bytes = 0;
    };
    // What all sizes together may hold (s_maxBordersInAll,
    // s_maxBordersBytesInAll): the room of a folder read size after size.
    static Room AllSizesRoom();
    static bool ReadBordersFile(const QString &path, QList<BorderModel *> *list, QString *reason,
                                bool *tooLarge = nullptr, Room *room = nullptr);
    // Takes records read by ReadBorders (moved to this object's thread) in
    // place of the current ones, which are deleted later. Quick: for the
    // GUI thread.
    void AdoptBorders(const BordersMap &borders);
    static const QList<ZovEnums::ZovMediaSize> &BorderMediaSizes();
    BorderModel *GetEnabledStandardBorder(ZovEnums::ZovMediaSize size) const;
    BorderModel *GetEnabledPartialMattePattern(ZovEnums::ZovMediaSize size) const;
    QString GetBorderCompletePath(ZovEnums::ZovMediaSize size, const QString &name) const;
    // Removes the border's folder with its images. Refused (false) for a
    // name that is not a plain folder name and for any folder outside the
    // borders folder.
    bool DeleteBorderFromFileSystem(BorderModel *border, ZovEnums::ZovMediaSize size) const;
    // A border name becomes a folder name: it must not be empty, "." or "..",
    // nor hold "/" or "\".
    static bool IsValidBorderName(const QString &name);
    // The print sizes that have borders, in loading order.
    const QList<ZovEnums::ZovMediaSize> &GetBorderMediaSizes() const { return m_borderMediaSizes; }

    // What the image tool reported of one profile file, as a plain value.
    struct ColorProfileDetails
    {
        QString FileName;
        QDateTime Date;
        QString Description;
        // False when the tool did not run to its end.
        bool Read = false;
    };

    // ICC profile folders, one per printer key (PrintersColorProfile).
    // New records, owned by the caller, in name order ignoring case.
    QList<IcmInfo *> GetColorProfiles(const QString &printerKey) const;
    // The profile file names of a key's folder, in name order ignoring case,
    // without reading any profile.
    QStringList GetColorProfileFileNames(const QString &printerKey) const;
    // The profiles of a key's folder with their information. Safe on any
    // thread; the information is kept per file (path, size, modification
    // time), so the tool runs, under the printer mutex, only for a file it
    // has not read yet.
    QList<ColorProfileDetails> ReadColorProfileDetails(const QString &printerKey) const;
    static ColorProfileDetails ReadColorProfileFile(const QString &path);
    bool AddColorProfile(const QString &printerKey, const QString &sourceFile) const;
    QString GetColorProfileCompletePath(const QString &printerKey, const QString &fileName) const;
    // Replaces the whole ICC folder with a copy of the given folder. The old
    // folder is swapped out only after the copy is complete, so it stays as
    // it was when the copy fails.
    bool LoadColorProfiles(const QString &sourceFolder) const;
    // The first-start choice: stores the language and region codes, replaces
    // the ICC folder with the region's profile package, the folder of that
    // name in packagesFolder (left as it is when the region is empty or not
    // a plain folder name), resets the profile names to the region's
    // defaults and saves the settings. True when the package was loaded.
    bool ChooseLanguageAndRegion(const QString &languageCode, const QString &regionCode,
                                 const QString &packagesFolder);
    bool ColorProfileFolderExists(const QString &printerKey) const;
    bool CopyColorProfileFolder(const QString &sourceFolder, const QString &printerKey) const;

    QString GetRepositoryPath() const { return m_repositoryPath; }
    QString GetSettingsFolderPath() const { return m_settingsPath; }
    QString GetBordersFolderPath() const { return m_bordersPath; }
    QString GetColorProfilesFolderPath() const { return m_iccPath; }
    QString GetSettingsFilePath() const { return m_settingsFilePath; }
    // Why the last Initialize or settings load failed, naming the file or
    // folder; empty after a success.
    QString LastError() const { return m_lastError; }
    static QString GetSettingsFolderName() { return s_settingsDirName; }
    static QString GetBordersFolderName() { return s_bordersDirName; }
    static QString GetColorProfilesFolderName() { return s_iccDirName; }

    static const QString s_repositoryDirName;
    static const QString s_settingsDirName;
    static const QString s_bordersDirName;
    static const QString s_iccDirName;
    static const QString s_settingsXmlFileName;
    static const QString s_bordersXmlFileName;
    // Key of the settings file scrambler, set by the installation's build
    // configuration. A settings file is read only with the key that wrote it.
    static const quint64 s_encryptionKey;
    // Largest settings file and borders file that are read. The borders
    // bound holds s_maxBordersPerSize borders of the longest names a folder
    // can take; SaveBorders never writes more, so what the station writes it
    // reads back.
    static const qint64 s_maxSettingsFileBytes;
    static const qint64 s_maxBordersFileBytes;
    // Most borders and patterns of one print size: the setting tabs refuse
    // to add more.
    static const int s_maxBordersPerSize;
    // Most borders and patterns of all print sizes together, so that a
    // start's reading of them all stays short.
    static const int s_maxBordersInAll;
    // Most bytes of all sizes' borders files together (16 MiB: the most
    // borders of all sizes with the longest names fit).
    static const qint64 s_maxBordersBytesInAll;
    // Largest settings text once unscrambled and unpacked: a settings file
    // of a few kilobytes holds some tens of kilobytes of XML.
    static const qint64 s_maxSettingsTextBytes;

    // Reads a settings file into the model (any model: a throwaway one on a
    // worker checks an imported file before it is used). False with the
    // reason, naming the file, when it is not a plain file of a usable size,
    // cannot be unscrambled, unpacks to more than s_maxSettingsTextBytes or
    // does not hold settings. *tooLarge tells the size cases apart,
    // *refusal says why XML of a shape the station never writes was refused
    // (XmlConverter), empty otherwise.
    static bool ReadSettingsFile(const QString &path, SettingsModel *model, QString *reason,
                                 bool *tooLarge = nullptr, QString *refusal = nullptr);
    // The same, without a model (so on any thread): the values the file
    // holds, for AdoptSettings.
    static bool ReadSettingsValues(const QString &path, XmlConverter::Values *values, QString *reason,
                                   bool *tooLarge = nullptr, QString *refusal = nullptr);

signals:
    void settingsChanged();
    void bordersChanged();

private:
    bool loadSettings();
    bool loadBorders();
    void clearBordersMap();
    // A borders file that cannot be read at start is moved aside under a
    // name that says so, where no later save reaches it; the name used.
    static QString putBordersFileAside(const QString &path);
    QString bordersFilePath(ZovEnums::ZovMediaSize size) const;
    bool isInsideBordersFolder(const QString &path) const;
    // Writes the text through a temporary file that replaces the target only
    // when complete; with ownerOnly the file is readable by its owner alone.
    static bool writeFileAtomically(const QString &path, const QString &text, bool ownerOnly);

    QList<ZovEnums::ZovMediaSize> m_borderMediaSizes;
    BordersMap *m_borders = nullptr;
    QString m_dataDirectory;
    QString m_repositoryPath;
    QString m_settingsPath;
    QString m_bordersPath;
    QString m_iccPath;
    QString m_settingsFilePath;
    QString m_lastError;
    SettingsModel *m_settings = nullptr;
};
