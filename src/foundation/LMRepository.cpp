/*
 * Keeps the station's repository under its data folder: an encrypted settings file, one borders
 * XML file per media-size folder, and ICC profile folders per printer key. Initialize derives
 * every path and creates the folders; the save and load members refuse or misbehave while those
 * paths are empty. Settings and borders files are read as if they came from outside: opened
 * without following links, bounded in bytes, and, for borders, streamed through a tag scan with
 * one budget (Room) shared by all sizes. Files are written through QSaveFile, so a failed write
 * leaves the previous file in place.
 */
#include "LMRepository.h"
#include "DurableFile.h"

#include "BorderModel.h"
#include "FileSystemHelper.h"
#include "FolderSwap.h"
#include "IcmInfo.h"
#include "ColorProfileInfo.h"
#include "PrinterMutex.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SimpleCrypt.h"
#include "XmlConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <QtDebug>

#ifndef ZOVLUMO_SETTINGS_KEY
#define ZOVLUMO_SETTINGS_KEY 0x1d5e2f60a4b8c913ULL
#endif

const QString LMRepository::s_repositoryDirName = QStringLiteral("repository");
const QString LMRepository::s_settingsDirName = QStringLiteral("settings");
const QString LMRepository::s_bordersDirName = QStringLiteral("borders");
const QString LMRepository::s_iccDirName = QStringLiteral("icc");
const QString LMRepository::s_settingsXmlFileName = QStringLiteral("settings.xml");
const QString LMRepository::s_bordersXmlFileName = QStringLiteral("borders.xml");
const quint64 LMRepository::s_encryptionKey = ZOVLUMO_SETTINGS_KEY;
// The on-disk bound of the settings file; the unpacked text has its own bound,
// s_maxSettingsTextBytes.
const qint64 LMRepository::s_maxSettingsFileBytes = 1024 * 1024;
// Some 4.5 KB a border at most (three names of 255 bytes, each escaped
// up to five times over) for 500 borders, and room to spare.
const qint64 LMRepository::s_maxBordersFileBytes = 4 * 1024 * 1024;
const int LMRepository::s_maxBordersPerSize = 500;
// Six sizes full, or a few dozen borders in every size: a start reads them
// all in some tens of milliseconds, where 500 in each of the 30 sizes took
// seconds.
const int LMRepository::s_maxBordersInAll = 3000;
// 3,000 borders of the longest names a folder takes fit (some 13 MB); the
// worst a file of this bound can cost, padded with comments, is well under
// a second for all of them.
const qint64 LMRepository::s_maxBordersBytesInAll = 16 * 1024 * 1024;
const qint64 LMRepository::s_maxSettingsTextBytes = 1024 * 1024;

// The fixed list of sizes is kept as a member, and it sets the order in which sizes are loaded and
// charged against the shared budget.
LMRepository::LMRepository(QObject *parent)
    : QObject(parent)
{
    m_borderMediaSizes = BorderMediaSizes();
}

// The models are deleted at once here, whereas clearBordersMap defers their deletion; the settings
// model goes with its QObject parent.
LMRepository::~LMRepository()
{
    if (m_borders) {
        for (const QList<BorderModel *> &list : std::as_const(*m_borders))
            qDeleteAll(list);
        delete m_borders;
        m_borders = nullptr;
    }
}

// The order matters: the paths and folders come first, then the models (created only if missing,
// so a second call keeps the current ones), then a default settings file when none exists, and
// only then the reads. m_lastError holds the reason when false is returned.
bool LMRepository::Initialize()
{
    m_lastError.clear();
    m_dataDirectory = Repository::GetDataDirectory();
    if (m_dataDirectory.isEmpty()) {
        // Without the station's folder every path would land at the root.
        m_lastError = QStringLiteral("The program's folder is not known.");
        qWarning() << "LMRepository::Initialize the program directory is not known";
        return false;
    }
    m_repositoryPath = FileSystemHelper::PathCombine(m_dataDirectory, s_repositoryDirName);
    m_settingsPath = FileSystemHelper::PathCombine(m_repositoryPath, s_settingsDirName);
    m_bordersPath = FileSystemHelper::PathCombine(m_repositoryPath, s_bordersDirName);
    m_iccPath = FileSystemHelper::PathCombine(m_repositoryPath, s_iccDirName);

    for (const QString &folder : { m_repositoryPath, m_settingsPath, m_bordersPath, m_iccPath }) {
        if (!FileSystemHelper::CreateDirectory(folder)) {
            m_lastError = QStringLiteral("The folder %1 cannot be created.").arg(folder);
            qWarning() << "LMRepository::Initialize unable to create" << folder;
            return false;
        }
    }

    if (!m_settings)
        m_settings = new SettingsModel(this);
    if (!m_borders)
        m_borders = new BordersMap;

    m_settingsFilePath = FileSystemHelper::PathCombine(m_settingsPath, s_settingsXmlFileName);

    if (!FileSystemHelper::FileExists(m_settingsFilePath)) {
        // On a first start the default model is written, so that the read below finds a file. This
        // save also emits settingsChanged.
        if (!SaveSettings(m_settings)) {
            m_lastError = QStringLiteral("The settings file %1 cannot be written.").arg(m_settingsFilePath);
            return false;
        }
    }

    // loadSettings fills m_lastError itself on failure.
    if (!loadSettings())
        return false;

    if (!loadBorders()) {
        m_lastError = QStringLiteral("A borders file under %1 cannot be read.").arg(m_bordersPath);
        return false;
    }
    return true;
}

// Meant to run at start, before the folders are used. It finishes or undoes swaps of the three
// folders, then deals with the ".icc-load-XXXXXX" staging folders of LoadColorProfiles, whose
// six-character QTemporaryDir suffix the pattern matches. It returns one log line for each action.
QStringList LMRepository::RecoverLeftovers(const QString &dataDirectory)
{
    if (dataDirectory.isEmpty())
        return {};
    const QString repository = FileSystemHelper::PathCombine(dataDirectory, s_repositoryDirName);
    QStringList done = FolderSwap::Recover(repository, {s_settingsDirName, s_iccDirName, s_bordersDirName});
    // The staging folders of LoadColorProfiles (the ICC folder is swapped
    // only once its copy is whole, so a leftover is never needed).
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &iccLoad = *new QRegularExpression(QStringLiteral("^\\.icc-load-[A-Za-z0-9]{6}$"));
    // Hidden is needed because the staging folders' names begin with a dot.
    for (const QString &entry : QDir(repository).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!iccLoad.match(entry).hasMatch())
            continue;
        const QString path = FileSystemHelper::PathCombine(repository, entry);
        const QString previous = FileSystemHelper::PathCombine(path, QStringLiteral("previous"));
        // A stop between LoadColorProfiles' two renames leaves no "icc" folder; the old profiles
        // are then in "previous" inside the staging folder.
        const QString icc = FileSystemHelper::PathCombine(repository, s_iccDirName);
        // Stopped between its two renames: the earlier folder comes back.
        if (!QFileInfo::exists(icc) && QFileInfo(previous).isDir() && QDir().rename(previous, icc)) {
            DurableFile::SyncFolder(repository);
            done.append(QStringLiteral("put \"icc\" back from %1").arg(entry));
        }
        // Never the only copy of the profiles.
        if (!QFileInfo(icc).isDir()) {
            done.append(QStringLiteral("kept %1: there is no \"icc\" folder to replace it").arg(entry));
            continue;
        }
        done.append(QStringLiteral("removed %1").arg(entry));
        // The whole staging folder goes, including a "previous" folder, which is no longer needed
        // once an "icc" folder stands.
        FolderSwap::RemoveTree(path);
    }
    return done;
}

// The model becomes XML, is compressed and encrypted with the station key, and is written readable
// by the owner only. settingsChanged is emitted only after a successful write. Initialize must
// have set the file path first.
bool LMRepository::SaveSettings(SettingsModel *model)
{
    if (!model || m_settingsFilePath.isEmpty())
        return false;

    const QString xml = XmlConverter::ObjectToXml(*model, true);
    SimpleCrypt crypt(s_encryptionKey);
    crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
    const QString scrambled = crypt.encryptToString(xml);
    if (scrambled.isEmpty())
        return false;

    const bool written = writeFileAtomically(m_settingsFilePath, scrambled, true);
    if (written)
        emit settingsChanged();
    return written;
}

// Rereads the file into the current model; a file that cannot be read leaves the values as they
// were.
bool LMRepository::ReloadSettings()
{
    return loadSettings();
}

bool LMRepository::loadSettings()
{
    if (!m_settings)
        return false;
    m_lastError.clear();
    return ReadSettingsFile(m_settingsFilePath, m_settings, &m_lastError);
}

// Takes values already read and checked (for example by ReadSettingsValues) into the model. The
// file is not written and no signal is emitted.
void LMRepository::AdoptSettings(const XmlConverter::Values &values)
{
    if (!m_settings)
        return;
    m_lastError.clear();
    XmlConverter::ApplyValues(m_settings, values);
}

// The values are read in full before any is applied, so a file that fails to read or parse never
// changes part of the model. A null model still sets every output, so the caller sees consistent
// values.
bool LMRepository::ReadSettingsFile(const QString &path, SettingsModel *model, QString *reason, bool *tooLarge,
                                    QString *refusal)
{
    if (!model) {
        if (refusal)
            refusal->clear();
        if (reason)
            *reason = QStringLiteral("No settings to read into.");
        if (tooLarge)
            *tooLarge = false;
        return false;
    }
    XmlConverter::Values values;
    if (!ReadSettingsValues(path, &values, reason, tooLarge, refusal))
        return false;
    return XmlConverter::ApplyValues(model, values);
}

bool LMRepository::ReadSettingsValues(const QString &path, XmlConverter::Values *values, QString *reason,
                                      bool *tooLarge, QString *refusal)
{
    // Every output is reset first, so a stale refusal or size flag from an earlier call never
    // survives; tooLarge becomes true only on a size reason.
    if (refusal)
        refusal->clear();
    const auto fail = [reason, tooLarge](const QString &text, bool size) {
        if (reason)
            *reason = text;
        if (tooLarge)
            *tooLarge = size;
        return false;
    };
    if (tooLarge)
        *tooLarge = false;
    if (!values)
        return fail(QStringLiteral("No settings to read into."), false);
    // The file may have come with an imported archive: it is read only as
    // a plain file of bounded size, never through a link, and unpacked only
    // up to a bound, so that no file can make the station spend long on it.
    bool read = false;
    QString error;
    const QByteArray bytes = FileSystemHelper::ReadFileNoFollow(path, s_maxSettingsFileBytes, &read, &error);
    if (!read) {
        // The read itself does not say why it failed, so the file is examined again. Only a plain,
        // non-link file over the bound counts as too large; a missing file or a link does not.
        const bool size = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()
                          && QFileInfo(path).size() > s_maxSettingsFileBytes;
        return fail(QStringLiteral("The settings file %1 cannot be opened: %2.").arg(path, error), size);
    }
    SimpleCrypt crypt(s_encryptionKey);
    crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
    crypt.setMaxPlainSize(s_maxSettingsTextBytes);
    // The file holds base64 text. It is decoded, then decrypted and unpacked with a cap on the
    // plain size, so that a small file cannot unpack into a large one.
    const QString xml = QString::fromUtf8(crypt.decryptToByteArray(QByteArray::fromBase64(bytes)));
    // Tested before the empty text below, so that an oversized file is reported as too large
    // rather than as damaged.
    if (crypt.lastError() == SimpleCrypt::ErrorTooLarge)
        return fail(QStringLiteral("The settings file %1 unpacks to more than %2 bytes; a settings file holds a few "
                                   "kilobytes.")
                        .arg(path)
                        .arg(s_maxSettingsTextBytes),
                    true);
    if (xml.isEmpty())
        return fail(QStringLiteral("The settings file %1 is damaged or is not a settings file of this station.")
                        .arg(path),
                    false);
    QString why;
    bool refused = false;
    // Values are read against SettingsModel's meta-object. Only a parse that reports refused
    // copies its reason into *refusal; the message names the file in both cases.
    if (!XmlConverter::XmlToValues(xml, &SettingsModel::staticMetaObject, values, &why, &refused)) {
        if (refused && refusal)
            *refusal = why;
        return fail(QStringLiteral("The settings in %1 cannot be read: the file does not hold valid settings: %2")
                        .arg(path, why),
                    false);
    }
    return true;
}

namespace {

// A borders file as its reader takes it: read from one descriptor a block
// at a time, never past the bound, each block scanned (XmlConverter::TagScan)
// before the reader sees it; nothing more is read once the scan refused.
// The reader then meets an early end: PastBound, Error and Scan say why.
class ScannedFile : public QIODevice
{
public:
    // A read-only, sequential QIODevice over a raw descriptor, which it takes over and closes. It
    // is opened at once so that QXmlStreamReader can read from it right away. Returning 0 from
    // readData is how it makes the reader stop.
    ScannedFile(int fd, qint64 bound)
        : m_fd(fd)
        , m_left(bound)
        , m_scan(true)
    {
        open(QIODevice::ReadOnly);
    }
    ~ScannedFile() override { ::close(m_fd); }
    bool isSequential() const override { return true; }
    qint64 Consumed() const { return m_consumed; }
    bool PastBound() const { return m_pastBound; }
    QString Error() const { return m_error; }
    const XmlConverter::TagScan &Scan() const { return m_scan; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // m_stopped latches, so after any stop the reader only ever sees the end.
        if (m_stopped || maxSize <= 0)
            return 0;
        // The size was checked against the bound when the file was opened, so data beyond the
        // bound means the file grew. One probe byte is enough to tell that apart from a file that
        // ends exactly at the bound.
        if (m_left == 0) {
            // A file that grew past the bound since it was opened.
            char probe;
            m_pastBound = readSome(&probe, 1) > 0;
            m_stopped = true;
            return 0;
        }
        const qint64 got = readSome(data, qMin(maxSize, m_left));
        if (got <= 0) {
            m_stopped = true;
            return 0;
        }
        m_left -= got;
        m_consumed += got;
        // Each block is scanned before the reader gets it. A refused block is counted as consumed
        // but never handed on; the reader sees an early end, and Scan() says why.
        if (!m_scan.Feed(data, got)) {
            m_stopped = true;
            return 0;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 readSome(char *data, qint64 size)
    {
        for (;;) {
            // EINTR is retried. Any other failure keeps the system's text in m_error and ends the
            // reading through a return of -1.
            const ssize_t got = ::read(m_fd, data, size_t(size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_error = qt_error_string(errno);
            return got;
        }
    }

    const int m_fd;
    // The bytes still allowed, taken from the bound. m_consumed is what gets charged to the
    // caller's Room.
    qint64 m_left;
    qint64 m_consumed = 0;
    bool m_stopped = false;
    bool m_pastBound = false;
    QString m_error;
    XmlConverter::TagScan m_scan;
};

} // namespace

// For example <borders>/<size in inches>/borders.xml, with the size named by ZovMediaSizeToString.
QString LMRepository::bordersFilePath(ZovEnums::ZovMediaSize size) const
{
    return FileSystemHelper::PathCombine(m_bordersPath, ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches),
                                         s_bordersXmlFileName);
}

// One Room covers all sizes, so the sizes earlier in m_borderMediaSizes use up the budget first.
// The result is false only when there is no map; an unreadable file only costs its own size its
// borders.
bool LMRepository::loadBorders()
{
    if (!m_borders)
        return false;
    Room room = AllSizesRoom();
    for (const ZovEnums::ZovMediaSize size : std::as_const(m_borderMediaSizes)) {
        const QString path = bordersFilePath(size);
        QList<BorderModel *> list;
        QString why;
        // A link is handed to the reader as well. The reader refuses it, so the link is put aside
        // like any other unreadable file.
        if (FileSystemHelper::FileExists(path) || QFileInfo(path).isSymLink()) {
            // The sizes read before take their share of the bound of all
            // sizes together; a file that would pass it is not read.
            if (!ReadBordersFile(path, &list, &why, nullptr, &room)) {
                // The size starts without borders; the file is kept where
                // the next save of this size cannot overwrite it.
                const QString aside = putBordersFileAside(path);
                qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                            + (aside.isEmpty()
                                                   ? tr("The borders file %1 cannot be read (%2); the format has no "
                                                        "borders and the file could not be kept aside: the next "
                                                        "save of this format's borders replaces it")
                                                         .arg(path, why)
                                                   : tr("The borders file %1 cannot be read (%2); it was kept as "
                                                        "%3 and the format has no borders until they are added "
                                                        "again")
                                                         .arg(path, why, aside));
            }
        }
        // Every size gets an entry, empty when there is no file or the file was refused, so later
        // lookups always find the key.
        m_borders->insert(size, list);
    }
    return true;
}

// The file is renamed within its own folder to "borders.unreadable-<UTC yyyyMMdd-HHmmss>.xml". An
// empty result means the rename failed, and the file then stays where the next save overwrites it.
QString LMRepository::putBordersFileAside(const QString &path)
{
    const QFileInfo file(path);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A rename: a link is moved as a link, never followed, nothing is read
    // or copied, and a name already taken is never replaced.
    QString error;
    const QString aside = DurableFile::RenameAside(path, file.absolutePath(),
                                                   QStringLiteral("borders.unreadable-%1").arg(stamp),
                                                   QStringLiteral(".xml"), &error);
    if (aside.isEmpty())
        qWarning() << "LMRepository: the borders file" << path << "could not be moved aside:" << error;
    return aside;
}

// Thirty sizes, built once as a function-local static whose first-use initialisation C++ makes
// thread-safe. Their order is the loading order.
const QList<ZovEnums::ZovMediaSize> &LMRepository::BorderMediaSizes()
{
    static const QList<ZovEnums::ZovMediaSize> sizes = {
        ZovEnums::CSP_4x4,   ZovEnums::CSP_6x4,    ZovEnums::CSP_4P5x4P5, ZovEnums::CSP_6x4P5, ZovEnums::CSP_4P5x8,
        ZovEnums::CSP_5x7,   ZovEnums::CSP_6x8,    ZovEnums::CSP_6x9,     ZovEnums::CSP_8x4,   ZovEnums::CSP_8x4x2,
        ZovEnums::CSP_8x4x3, ZovEnums::CSP_8x5,    ZovEnums::CSP_8x10,    ZovEnums::CSP_8x12,  ZovEnums::CSP_5x5,
        ZovEnums::CSP_6x6,   ZovEnums::CSP_8x7,    ZovEnums::CSP_8x8,     ZovEnums::CSP_8x9,   ZovEnums::CSP_8x4D,
        ZovEnums::CSP_8x8D,  ZovEnums::CSP_6x8D,   ZovEnums::CSP_8x10D,   ZovEnums::CSP_8x12D, ZovEnums::CSP_A4x5,
        ZovEnums::CSP_A5,    ZovEnums::CSP_A4x6,   ZovEnums::CSP_A4x8,    ZovEnums::CSP_A4x10, ZovEnums::CSP_A4,
    };
    return sizes;
}

// Reads a borders tree other than the live one into map, which must not be null, with the same
// bounds as a start. The caller owns the models. Only the first too-large file and the first
// unreadable file are reported, as paths relative to bordersPath, for example "<size>/borders.xml:
// <reason>". The result is always true.
bool LMRepository::ReadBorders(const QString &bordersPath, BordersMap *map, QString *oversized, QString *unreadable)
{
    Room room = AllSizesRoom();
    for (const ZovEnums::ZovMediaSize size : BorderMediaSizes()) {
        const QString path = FileSystemHelper::PathCombine(
            bordersPath, ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches), s_bordersXmlFileName);
        QList<BorderModel *> list;
        if (FileSystemHelper::FileExists(path) || QFileInfo(path).isSymLink()) {
            QString why;
            bool tooLarge = false;
            if (!ReadBordersFile(path, &list, &why, &tooLarge, &room)) {
                const QString relative = QDir(bordersPath).relativeFilePath(path);
                if (tooLarge && oversized && oversized->isEmpty())
                    *oversized = relative;
                if (unreadable && unreadable->isEmpty())
                    *unreadable = relative + QStringLiteral(": ") + why;
            }
        }
        map->insert(size, list);
    }
    return true;
}

// A fresh budget: 3,000 borders and 16 MiB of borders files over all sizes.
LMRepository::Room LMRepository::AllSizesRoom()
{
    return Room{s_maxBordersInAll, s_maxBordersBytesInAll};
}

// Returns true with the acceptable borders appended to list, which the caller then owns. When room
// is given, it is charged for what was read. *tooLarge is set only when this file alone passes the
// per-file bound.
bool LMRepository::ReadBordersFile(const QString &path, QList<BorderModel *> *list, QString *reason, bool *tooLarge,
                                   Room *room)
{
    if (tooLarge)
        *tooLarge = false;
    const auto fail = [reason, &path](const QString &why) {
        qWarning().noquote() << "LMRepository::ReadBordersFile" << path << "refused:" << why;
        if (reason)
            *reason = why;
        return false;
    };
    // Borders files may have come with an imported archive: read only as a
    // plain file of bounded size, never through a link, and streamed: read
    // a block at a time and given up at the first thing that is not the
    // shape the station writes, so that no file can make the station spend
    // long on it (a file of junk costs its first block).
    QString error;
    qint64 size = 0;
    // Never more than the room left: a file past it is not read at all.
    const qint64 bound = room ? qBound<qint64>(0, room->bytes, s_maxBordersFileBytes) : s_maxBordersFileBytes;
    const int fd = FileSystemHelper::OpenPlainFileNoFollow(path, &size, &error);
    if (fd < 0)
        return fail(tr("it is not a plain file that can be read: %1").arg(error));
    const auto tooMuch = [tooLarge, &fail]() {
        if (tooLarge)
            *tooLarge = true;
        return fail(tr("it holds more than %1 KiB").arg(s_maxBordersFileBytes / 1024));
    };
    // The per-file bound is checked first, so tooLarge means the file itself is too big. In the
    // example above, a 3.5 MiB file is refused below only because of what the other sizes took.
    if (size > s_maxBordersFileBytes) {
        ::close(fd);
        return tooMuch();
    }
    if (size > bound) {
        ::close(fd);
        return fail(tr("with it the borders files of the formats would hold more than %1 MiB together, the most "
                       "the station reads")
                        .arg(s_maxBordersBytesInAll / (1024 * 1024)));
    }
    // From here the device owns the descriptor and closes it.
    ScannedFile file(fd, bound);

    // What the scan or the file stopped the reader for comes first: the
    // reader saw only an early end.
    const auto stopped = [&file]() {
        if (!file.Error().isEmpty())
            return tr("it is not a plain file that can be read: %1").arg(file.Error());
        if (!file.Scan().StrayText().isEmpty())
            return tr("\"%1\" stands where \"Border\" belongs").arg(QString::fromUtf8(file.Scan().StrayText()));
        return file.Scan().Why();
    };
    QList<BorderModel *> records;
    // Frees everything read so far. A stop past the bound is reported as too large. Otherwise the
    // device's reason comes before the reader's, since the reader only saw the data end.
    const auto refuse = [&records, &fail, &file, &stopped, &tooMuch](const QString &why) {
        qDeleteAll(records);
        if (file.PastBound())
            return tooMuch();
        const QString first = stopped();
        return fail(first.isEmpty() ? why : first);
    };
    QXmlStreamReader reader(&file);
    // Without namespace processing, qualifiedName is compared literally, prefix and all.
    reader.setNamespaceProcessing(false);
    bool root = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return refuse(tr("it holds a document type declaration or an entity"));
        // At the top level, the first element must be Borders.
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.qualifiedName() != QLatin1String("Borders"))
            return refuse(tr("\"%1\" stands where \"Borders\" belongs").arg(reader.qualifiedName().toString()));
        root = true;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType inner = reader.readNext();
            // The first end element met at this level ends the list of Border elements.
            if (inner == QXmlStreamReader::EndElement)
                break;
            if (inner == QXmlStreamReader::EntityReference)
                return refuse(tr("it holds a document type declaration or an entity"));
            if (inner != QXmlStreamReader::StartElement)
                continue;
            if (reader.qualifiedName() != QLatin1String("Border"))
                return refuse(
                    tr("\"%1\" stands where \"Border\" belongs").arg(reader.qualifiedName().toString()));
            // The limit is checked before the next model is created. For example, the 501st Border
            // refuses the whole file.
            if (records.size() >= s_maxBordersPerSize)
                return refuse(tr("it holds more than %1 borders").arg(s_maxBordersPerSize));
            // room->borders is what the earlier sizes left over. If 2,900 were read before, the
            // 101st Border here refuses this file.
            if (room && records.size() >= room->borders)
                return refuse(tr("with it the formats would have more than %1 borders and patterns together, the "
                                 "most the station reads")
                                  .arg(s_maxBordersInAll));
            auto *border = new BorderModel(QString());
            QString why;
            // Only what SaveBorders writes: an element or attribute of any
            // other name, or a value given twice, refuses the file.
            if (!XmlConverter::ReadObjectElement(reader, border, &why, true)) {
                delete border;
                return refuse(why);
            }
            records.append(border);
        }
    }
    // A stop by the device counts even when the reader ended without an error of its own.
    if (file.PastBound() || !stopped().isEmpty())
        return refuse(QString());
    if (reader.hasError())
        return refuse(XmlConverter::ReaderProblem(reader));
    if (!root)
        return refuse(tr("it holds no \"Borders\" element"));

    // The names are checked only once the whole file is accepted. A bad entry drops that one
    // border, not the file.
    for (BorderModel *border : std::as_const(records)) {
        if (!IsValidBorderName(border->Name())) {
            // The name becomes a folder name: never let it point elsewhere.
            qWarning() << "LMRepository::ReadBordersFile border with unusable name skipped:" << border->Name() << "in"
                       << path;
            delete border;
            continue;
        }
        // The images are files of the border's own folder; a path that leads
        // elsewhere (an imported file may hold one) would make an outside
        // file be read and printed as a frame.
        const QString horizontal = border->HorizontalImagePath();
        const QString vertical = border->VerticalImagePath();
        if ((!horizontal.isEmpty() && !IsValidBorderName(horizontal))
            || (!vertical.isEmpty() && !IsValidBorderName(vertical))) {
            qWarning() << "LMRepository::ReadBordersFile border with an image outside its folder skipped:"
                       << border->Name() << "in" << path;
            delete border;
            continue;
        }
        list->append(border);
    }
    // Every record read is charged, including the ones skipped above, together with all bytes
    // consumed.
    if (room) {
        room->borders -= int(records.size());
        room->bytes -= file.Consumed();
    }
    return true;
}

// The repository takes over the models of its own sizes from borders; a size missing there gets an
// empty list. The old models are deleted later.
void LMRepository::AdoptBorders(const BordersMap &borders)
{
    clearBordersMap();
    if (!m_borders)
        m_borders = new BordersMap;
    for (const ZovEnums::ZovMediaSize size : std::as_const(m_borderMediaSizes))
        m_borders->insert(size, borders.value(size));
}

// The same bounds a start reads with are checked before writing, in this order: names, size name,
// count for the size, count over all sizes, file bytes, and bytes over all files. This way
// whatever is saved can be loaded again. bordersChanged is emitted only after a successful write.
bool LMRepository::SaveBorders(const QList<BorderModel *> &list, ZovEnums::ZovMediaSize size)
{
    if (m_bordersPath.isEmpty())
        return false;
    for (const BorderModel *border : list) {
        if (!border || !IsValidBorderName(border->Name())) {
            qWarning() << "LMRepository::SaveBorders refused: unusable border name"
                       << (border ? border->Name() : QString());
            return false;
        }
    }
    const QString inchName = ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches);
    if (inchName.isEmpty())
        return false;

    // Never more than a start reads back, for this size and for all sizes
    // together.
    if (list.size() > s_maxBordersPerSize) {
        qWarning() << "LMRepository::SaveBorders refused:" << list.size() << "borders, at most" << s_maxBordersPerSize;
        return false;
    }
    // The in-memory borders of the other sizes plus this list. For example, 2,800 elsewhere plus
    // 250 here gives 3,050, which is refused.
    if (const int all = BordersInAll(size) + int(list.size()); all > s_maxBordersInAll) {
        qWarning() << "LMRepository::SaveBorders refused:" << all << "borders of all formats, at most"
                   << s_maxBordersInAll;
        return false;
    }

    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<Borders>\n");
    for (const BorderModel *border : list)
        text += XmlConverter::ObjectToXml(*border, false);
    text += QStringLiteral("</Borders>\n");
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > s_maxBordersFileBytes) {
        qWarning() << "LMRepository::SaveBorders refused:" << bytes.size() << "bytes, at most" << s_maxBordersFileBytes;
        return false;
    }
    qint64 allBytes = bytes.size();
    for (const ZovEnums::ZovMediaSize other : std::as_const(m_borderMediaSizes)) {
        if (other != size)
            allBytes += QFileInfo(bordersFilePath(other)).size();
    }
    if (allBytes > s_maxBordersBytesInAll) {
        qWarning() << "LMRepository::SaveBorders refused:" << allBytes << "bytes of borders files, at most"
                   << s_maxBordersBytesInAll;
        return false;
    }

    const bool written = writeFileAtomically(bordersFilePath(size), text, false);
    if (written)
        emit bordersChanged();
    return written;
}

// Counts in-memory borders of every size except one; 0 when there is no map.
int LMRepository::BordersInAll(ZovEnums::ZovMediaSize except) const
{
    int total = 0;
    if (!m_borders)
        return total;
    for (auto it = m_borders->cbegin(); it != m_borders->cend(); ++it) {
        if (it.key() != except)
            total += int(it.value().size());
    }
    return total;
}

bool LMRepository::ReloadBorders()
{
    // The reload starts with a fresh budget, and the old models are deleted later.
    clearBordersMap();
    return loadBorders();
}

// deleteLater defers the deletion to the event loop of each model's thread, so pointers handed out
// before stay usable until then. The map itself stays allocated.
void LMRepository::clearBordersMap()
{
    if (!m_borders)
        return;
    for (const QList<BorderModel *> &list : std::as_const(*m_borders)) {
        for (BorderModel *border : list)
            border->deleteLater();
    }
    m_borders->clear();
}

// The first enabled standard border in list order. The repository owns it, and it stays valid
// until the borders are cleared.
BorderModel *LMRepository::GetEnabledStandardBorder(ZovEnums::ZovMediaSize size) const
{
    if (!m_borders || !m_borders->contains(size))
        return nullptr;
    for (BorderModel *border : m_borders->value(size)) {
        if (border && border->IsEnabled() && !border->IsPartialMattePattern())
            return border;
    }
    return nullptr;
}

BorderModel *LMRepository::GetEnabledPartialMattePattern(ZovEnums::ZovMediaSize size) const
{
    if (!m_borders || !m_borders->contains(size))
        return nullptr;
    for (BorderModel *border : m_borders->value(size)) {
        if (border && border->IsEnabled() && border->IsPartialMattePattern())
            return border;
    }
    return nullptr;
}

// The folder name is the border's name in lower case; for example, "Gold" gives
// <borders>/<size>/gold.
QString LMRepository::GetBorderCompletePath(ZovEnums::ZovMediaSize size, const QString &name) const
{
    return FileSystemHelper::PathCombine(m_bordersPath, ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches),
                                         name.toLower());
}

// Allows exactly one path component: not empty, not "." or "..", and no separator of either kind.
bool LMRepository::IsValidBorderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The first check is lexical, after cleanPath resolves "..". For example, "<borders>/../settings"
// falls outside. An existing path must also resolve, through links, inside the canonical borders
// folder, and must not be a link itself. A path that does not exist passes on the lexical check
// alone.
bool LMRepository::isInsideBordersFolder(const QString &path) const
{
    if (m_bordersPath.isEmpty() || path.isEmpty())
        return false;
    const QString base = QDir::cleanPath(QFileInfo(m_bordersPath).absoluteFilePath());
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!cleaned.startsWith(base + QLatin1Char('/')))
        return false;

    // Through links the folder could still lead elsewhere.
    const QFileInfo info(cleaned);
    if (info.exists() || info.isSymLink()) {
        const QString canonicalBase = QFileInfo(base).canonicalFilePath();
        const QString canonical = info.canonicalFilePath();
        if (info.isSymLink() || canonicalBase.isEmpty() || !canonical.startsWith(canonicalBase + QLatin1Char('/')))
            return false;
    }
    return true;
}

// The size must be one of the station's, the name must be usable, and the path must lie inside the
// borders folder before the folder is deleted.
bool LMRepository::DeleteBorderFromFileSystem(BorderModel *border, ZovEnums::ZovMediaSize size) const
{
    if (!border || !IsValidBorderName(border->Name()) || !m_borderMediaSizes.contains(size)) {
        qWarning() << "LMRepository::DeleteBorderFromFileSystem refused for"
                   << (border ? border->Name() : QString());
        return false;
    }
    const QString path = GetBorderCompletePath(size, border->Name());
    if (!isInsideBordersFolder(path)) {
        qWarning() << "LMRepository::DeleteBorderFromFileSystem refused outside the borders folder:" << path;
        return false;
    }
    return FileSystemHelper::DeleteFolder(path);
}

// QSaveFile writes to a temporary file and replaces the target only on commit. cancelWriting makes
// sure a failed write never replaces it. The permissions are set before any data is written.
bool LMRepository::writeFileAtomically(const QString &path, const QString &text, bool ownerOnly)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "LMRepository unable to write" << path << file.errorString();
        return false;
    }
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning() << "LMRepository unable to restrict the permissions of" << path;
        file.cancelWriting();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // The explicit flush matters: a write error that only shows when the
    // buffer is flushed inside commit() would otherwise go unnoticed and
    // replace the old file with a short one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning() << "LMRepository unable to write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "LMRepository unable to write" << path << file.errorString();
        return false;
    }
    return true;
}

// The IcmInfo objects have no parent, so the caller owns them. The date and description are filled
// only when the profile could be read.
QList<IcmInfo *> LMRepository::GetColorProfiles(const QString &printerKey) const
{
    QList<IcmInfo *> result;
    for (const ColorProfileDetails &details : ReadColorProfileDetails(printerKey)) {
        auto *record = new IcmInfo();
        record->SetFileName(details.FileName);
        if (details.Read) {
            record->SetDescription(details.Description);
            record->SetDate(details.Date);
        }
        result.append(record);
    }
    return result;
}

// Names are sorted without regard to case. The entries include folders but not hidden files, and
// names ending in "tvdownload" are left out.
QStringList LMRepository::GetColorProfileFileNames(const QString &printerKey) const
{
    QStringList names;
    QDir dir(FileSystemHelper::PathCombine(m_iccPath, printerKey));
    if (!dir.exists())
        return names;
    const QStringList entries = dir.entryList(QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry == QLatin1String(".") || entry == QLatin1String("..")
            || entry.endsWith(QLatin1String("tvdownload")))
            continue;
        names.append(entry);
    }
    return names;
}

QList<LMRepository::ColorProfileDetails> LMRepository::ReadColorProfileDetails(const QString &printerKey) const
{
    QList<ColorProfileDetails> result;
    const QString folder = FileSystemHelper::PathCombine(m_iccPath, printerKey);
    // FileName is set from the listed name after the read, since a cached result carries the name
    // it was first read under.
    for (const QString &name : GetColorProfileFileNames(printerKey)) {
        ColorProfileDetails details = ReadColorProfileFile(FileSystemHelper::PathCombine(folder, name));
        details.FileName = name;
        result.append(details);
    }
    return result;
}

namespace {

// Profile information already read, by file path; an entry counts only
// while the file keeps its size and modification time.
struct ProfileCacheEntry
{
    // -1 never equals a real size, so a default entry never counts as valid.
    qint64 size = -1;
    QDateTime modified;
    LMRepository::ColorProfileDetails details;
};

// One cache for the whole process, shared by all threads and guarded by this mutex.
QMutex s_profileCacheMutex;
QHash<QString, ProfileCacheEntry> s_profileCache;

} // namespace

// The cache is keyed by absolute path and counts only while the file's size and modification time
// both match. A file rewritten with the same size but a new time is read again. Only successful
// reads are cached, so a failed read is retried next time. The cache lock is not held during the
// read, so two threads may both read one file, and the last insert wins.
LMRepository::ColorProfileDetails LMRepository::ReadColorProfileFile(const QString &path)
{
    const QFileInfo file(path);
    const QString key = file.absoluteFilePath();
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    {
        QMutexLocker locker(&s_profileCacheMutex);
        const auto it = s_profileCache.constFind(key);
        if (it != s_profileCache.constEnd() && it->size == size && it->modified == modified)
            return it->details;
    }

    ColorProfileDetails details;
    details.FileName = file.fileName();
    bool ran = false;
    ColorProfileInfo info;
    {
        // The profile is read under the printer mutex, so the read never overlaps other work
        // holding it.
        QMutexLocker locker(PrinterMutex::Get());
        info = ColorProfileInfo::Read(path, ran);
    }
    if (!ran)
        return details;
    details.Read = true;
    details.Description = info.IccDescription;
    details.Date = info.Modified;

    QMutexLocker locker(&s_profileCacheMutex);
    s_profileCache.insert(key, ProfileCacheEntry{size, modified, details});
    return details;
}

bool LMRepository::AddColorProfile(const QString &printerKey, const QString &sourceFile) const
{
    const QString target = FileSystemHelper::PathCombine(m_iccPath, printerKey,
                                                         FileSystemHelper::GetFileNameFromPath(sourceFile));
    // QFile::copy never overwrites: a profile of the same name already there makes this false.
    return QFile::copy(sourceFile, target);
}

QString LMRepository::GetColorProfileCompletePath(const QString &printerKey, const QString &fileName) const
{
    return FileSystemHelper::PathCombine(m_iccPath, printerKey, fileName);
}

// The new profiles are copied into a staging folder beside "icc", on the same file system, so that
// both renames are plain renames. Only a complete copy is swapped in. QTemporaryDir removes the
// staging folder on return, and with it the old profiles moved into "previous". If the process
// stops between the two renames, RecoverLeftovers puts "previous" back.
bool LMRepository::LoadColorProfiles(const QString &sourceFolder) const
{
    if (sourceFolder.isEmpty() || !QFileInfo(sourceFolder).isDir() || m_iccPath.isEmpty())
        return false;

    // Copy beside the current folder first; swap only a complete copy in.
    QTemporaryDir staging(FileSystemHelper::PathCombine(m_repositoryPath, QStringLiteral(".icc-load-XXXXXX")));
    if (!staging.isValid()) {
        qWarning() << "LMRepository::LoadColorProfiles unable to prepare a copy:" << staging.errorString();
        return false;
    }
    const QString staged = FileSystemHelper::PathCombine(staging.path(), s_iccDirName);
    // A failed copy leaves "icc" untouched, and the staging folder goes when this function
    // returns.
    if (!FileSystemHelper::CopyFolder(sourceFolder, staged)) {
        qWarning() << "LMRepository::LoadColorProfiles copy failed, ICC folder kept:" << sourceFolder;
        return false;
    }

    const QString previous = FileSystemHelper::PathCombine(staging.path(), QStringLiteral("previous"));
    const bool hadFolder = QFileInfo::exists(m_iccPath);
    if (hadFolder && !QDir().rename(m_iccPath, previous)) {
        qWarning() << "LMRepository::LoadColorProfiles unable to move the old ICC folder aside";
        return false;
    }
    if (!QDir().rename(staged, m_iccPath)) {
        qWarning() << "LMRepository::LoadColorProfiles unable to put the new ICC folder in place";
        // The old folder is put back so that "icc" is not left missing.
        if (hadFolder)
            QDir().rename(previous, m_iccPath);
        return false;
    }
    // The old folder goes with the staging folder.
    return true;
}

bool LMRepository::ColorProfileFolderExists(const QString &printerKey) const
{
    return QFileInfo(FileSystemHelper::PathCombine(m_iccPath, printerKey)).isDir();
}

bool LMRepository::CopyColorProfileFolder(const QString &sourceFolder, const QString &printerKey) const
{
    if (sourceFolder.isEmpty() || !QFileInfo::exists(sourceFolder))
        return false;
    // The source folder is copied to icc/<printerKey>.
    return FileSystemHelper::CopyFolder(sourceFolder, FileSystemHelper::PathCombine(m_iccPath, printerKey));
}

// The language and region are always set, the ICC selection is reset and the settings are saved.
// The result only says whether the region's profiles were loaded from packagesFolder/<region>; the
// save's result does not change it.
bool LMRepository::ChooseLanguageAndRegion(const QString &languageCode, const QString &regionCode,
                                           const QString &packagesFolder)
{
    SettingsModel *settings = GetSettings();
    if (!settings)
        return false;
    settings->SetLanguage(languageCode);
    settings->SetRegion(regionCode);

    // Without a region (an empty or missing region list) the package path
    // would be the packages folder itself, and every region's packages would
    // replace the profiles in place: the ICC folder is then left as it is.
    const bool plainRegion = !regionCode.isEmpty() && regionCode != QLatin1String(".")
        && regionCode != QLatin1String("..") && !regionCode.contains(QLatin1Char('/'))
        && !regionCode.contains(QLatin1Char('\\'));
    const bool loaded = plainRegion && LoadColorProfiles(FileSystemHelper::PathCombine(packagesFolder, regionCode));

    settings->ResetIcm();
    SaveSettings(settings);
    return loaded;
}
