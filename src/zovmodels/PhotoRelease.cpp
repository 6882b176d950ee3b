#include "PhotoRelease.h"

#include "DurableFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray s_prefix = ".release-";
// Characters of a UUID without braces.
constexpr int s_uuidLength = 36;

bool exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

bool isRegular(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Two names of one file (a link the stop left behind).
bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat sa;
    struct stat sb;
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
}

QByteArray folderBytesOf(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absolutePath()) + '/';
}

// Puts a hidden file back under `path`; one that took the name meanwhile is
// kept, and the file goes under a free name beside it (with `ownName`, it
// then stays hidden). Never over another file. The path it went back under,
// or an empty one (it stays hidden).
QString putBack(const QByteArray &aside, const QString &path, bool ownName = false)
{
    const QFileInfo info(path);
    QString target = path;
    int error = 0;
    for (int n = 2; n < (ownName ? 3 : 1000); ++n) {
        error = DurableFile::RenameNoReplace(aside, QFile::encodeName(target));
        if (error == EEXIST && sameFile(aside, QFile::encodeName(target))) {
            // A put-back a stop cut short between its new name and the
            // removal of the hidden one (where renames cannot refuse to
            // replace, a second link comes first): the file is back already.
            error = ::unlink(aside.constData()) == 0 ? 0 : errno;
            break;
        }
        if (error != EEXIST)
            break;
        target = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-')
                 + QString::number(n) + (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    }
    if (error != 0) {
        qWarning().noquote() << "PhotoRelease: a photo moved aside could not go back under" << path << "and is"
                             << QFile::decodeName(aside) << ":" << qt_error_string(error);
        return QString();
    }
    DurableFile::SyncFolder(info.absolutePath());
    return target;
}

// SetAside: the photo's name may be given to another photo at any moment
// (tools that write "temporary, then rename"), so the file is moved to its
// hidden name first, never over another file. After it, the photo's name is
// free and the record claims the hidden file; on failure (empty) nothing
// moved.
QByteArray setAside(const PhotoRelease::Photo &photo)
{
    const QByteArray aside = PhotoRelease::AsideNames(photo).constFirst();
    return DurableFile::RenameNoReplace(QFile::encodeName(photo.path), aside) == 0 ? aside : QByteArray();
}

// Check: whether what was moved is the photo that was read (neither device
// nor, where a file system makes them per mount, inode numbers decide).
// Unknown when its content cannot be read now: it is then neither removed
// nor put back under another name.
FileIdentity::Match isThePhotoRead(const PhotoRelease::Photo &photo, const QByteArray &aside)
{
    if (!isRegular(aside))
        return FileIdentity::Other;
    return photo.identity.Compare(QFile::decodeName(aside));
}

// Remove: the photo that was read goes, and its folder is flushed; false
// (the hidden file still there) when the disk refuses.
bool removeRead(const PhotoRelease::Photo &photo, const QByteArray &aside)
{
    if (::unlink(aside.constData()) != 0) {
        qWarning().noquote() << "PhotoRelease: a photo that was released cannot be removed:"
                             << QFile::decodeName(aside) << qt_error_string(errno);
        return false;
    }
    DurableFile::SyncFolder(QFileInfo(photo.path).absolutePath());
    return true;
}

// The hidden file a release of `photo` left (empty when there is none).
QByteArray asideFound(const PhotoRelease::Photo &photo)
{
    const QList<QByteArray> names = PhotoRelease::AsideNames(photo);
    for (const QByteArray &name : names) {
        if (exists(name))
            return name;
    }
    return QByteArray();
}
} // namespace

QList<QByteArray> PhotoRelease::AsideNames(const Photo &photo)
{
    if (!photo.IsSet())
        return {};
    static const QUuid space = QUuid::fromString(QStringLiteral("6f1d8a52-3c0e-4f7b-9a35-2b8c0d4e7a19"));
    const QByteArray path = QFile::encodeName(photo.path);
    const QByteArray uuid =
        QUuid::createUuidV5(space, path + '\n' + photo.identity.ToString().toLatin1()).toByteArray(QUuid::WithoutBraces);
    const QByteArray folder = folderBytesOf(photo.path);
    const QByteArray bare = folder + s_prefix + uuid;
    // The photo's name rides along, so that a hidden file no record claims
    // any more still goes back under it.
    const QByteArray name = QFile::encodeName(QFileInfo(photo.path).fileName());
    const QByteArray named = s_prefix + uuid + '-' + name;
    if (named.size() > NAME_MAX)
        return {bare};
    return {folder + named, bare};
}

QString PhotoRelease::HiddenFileOf(const Photo &photo)
{
    const QByteArray aside = asideFound(photo);
    return aside.isEmpty() ? QString() : QFile::decodeName(aside);
}

PhotoRelease::Finished PhotoRelease::FinishAtStart(const Photo &photo)
{
    // Holds before: the print file was in place before the photo moved, so
    // the photo that was read may go. After: no hidden file of this release,
    // or Stuck.
    const QByteArray aside = asideFound(photo);
    if (aside.isEmpty())
        return NothingLeft;
    const FileIdentity::Match read = isThePhotoRead(photo, aside);
    if (read == FileIdentity::Same) {
        qDebug().noquote() << "PhotoRelease: a photo whose release was cut short is removed:" << photo.path;
        return removeRead(photo, aside) ? Removed : Stuck;
    }
    if (read == FileIdentity::Unknown) {
        // Perhaps the photo that printed: the record keeps claiming it.
        qWarning().noquote() << "PhotoRelease: a file moved aside in a release cut short cannot be read now:"
                             << QFile::decodeName(aside);
        return Stuck;
    }
    qDebug().noquote() << "PhotoRelease: a file moved aside in a release cut short goes back under" << photo.path;
    return putBack(aside, photo.path).isEmpty() ? Stuck : PutBack;
}

PhotoRelease::Finished PhotoRelease::Restore(const Photo &photo)
{
    // After: no hidden file of this release, or Stuck; nothing deleted.
    const QByteArray aside = asideFound(photo);
    if (aside.isEmpty())
        return NothingLeft;
    qDebug().noquote() << "PhotoRelease: a photo whose release was cut short goes back, its print file will not print:"
                       << photo.path;
    return putBack(aside, photo.path).isEmpty() ? Stuck : PutBack;
}

PhotoRelease::Fate PhotoRelease::Release(const Photo &photo)
{
    if (!photo.IsSet())
        return PreparedFileRecord::SourceNotTied;
    if (FinishAtStart(photo) == Stuck)
        return PreparedFileRecord::SourceHidden;
    // Check before moving: a photo no longer there, or not the one read.
    if (!FileIdentity::Of(photo.path).IsValid())
        return PreparedFileRecord::SourceDeleted;
    // Only what needs no reading of the content here: where the content
    // decides, it is read once, after the move.
    if (photo.identity.Compare(photo.path, false) == FileIdentity::Other)
        return PreparedFileRecord::SourceChanged;
    if (s_checkedHook)
        s_checkedHook(photo.path);
    const QByteArray aside = setAside(photo);
    if (aside.isEmpty())
        return QFileInfo::exists(photo.path) ? PreparedFileRecord::SourceKept : PreparedFileRecord::SourceDeleted;
    const FileIdentity::Match read = isThePhotoRead(photo, aside);
    if (read == FileIdentity::Other)
        return putBack(aside, photo.path).isEmpty() ? PreparedFileRecord::SourceHidden
                                                    : PreparedFileRecord::SourceChanged;
    if (read == FileIdentity::Same && removeRead(photo, aside))
        return PreparedFileRecord::SourceDeleted;
    // Not removed (the disk refused, or its content could not be read to
    // tell): under its own name alone, kept; under another it would be a
    // new photo, printed again. Where that fails too, the hidden file stays
    // for the record to claim.
    return putBack(aside, photo.path, true).isEmpty() ? PreparedFileRecord::SourceHidden
                                                      : PreparedFileRecord::SourceKept;
}

bool PhotoRelease::Retire(const QString &preparedPath)
{
    // The print file printed: its photo that was read may go. After: the
    // record is gone only with no hidden file left for it to claim.
    const Photo photo = PreparedFileRecord::SourceOf(preparedPath);
    if (photo.IsSet() && FinishAtStart(photo) == Stuck) {
        qWarning().noquote() << "PhotoRelease: the record of" << preparedPath
                             << "stays until its photo's release is finished";
        return false;
    }
    return !PreparedFileRecord::Remove(preparedPath).Failed();
}

QSet<QByteArray> PhotoRelease::ClaimedNames(const QString &queueFolder)
{
    QSet<QByteArray> claimed;
    const QDir queue(queueFolder);
    const QStringList names = queue.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (!PreparedFileRecord::IsRecordName(name))
            continue;
        // ".<print file>.left"
        const QString prepared = queue.filePath(name.mid(1, name.size() - 6));
        for (const QByteArray &aside : AsideNames(PreparedFileRecord::SourceOf(prepared)))
            claimed.insert(aside.mid(aside.lastIndexOf('/') + 1));
    }
    return claimed;
}

QList<PhotoRelease::Orphan> PhotoRelease::PutBackOrphans(const QString &folder, const QSet<QByteArray> &claimed)
{
    QList<Orphan> orphans;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QString::fromLatin1(s_prefix) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray bytes = QFile::encodeName(name);
        const QByteArray hidden = QFile::encodeName(dir.absolutePath()) + '/' + bytes;
        if (claimed.contains(bytes) || !isRegular(hidden))
            continue;
        // ".release-<uuid>-<photo's name>", or ".release-<uuid>" from a
        // version that did not keep the name: a name made from the hidden
        // one then, with the suffix its content calls for.
        const QByteArray rest = bytes.mid(s_prefix.size());
        QString photoName;
        if (rest.size() > s_uuidLength + 1 && rest.at(s_uuidLength) == '-')
            photoName = QFile::decodeName(rest.mid(s_uuidLength + 1));
        if (photoName.isEmpty() || photoName.startsWith(QLatin1Char('.')) || photoName.contains(QLatin1Char('/'))) {
            const QString suffix =
                QMimeDatabase().mimeTypeForFile(QFile::decodeName(hidden), QMimeDatabase::MatchContent).preferredSuffix();
            photoName = QStringLiteral("released-") + QString::fromLatin1(rest.left(8))
                        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        }
        Orphan orphan;
        orphan.hidden = QFile::decodeName(hidden);
        orphan.restored = putBack(hidden, dir.absoluteFilePath(photoName));
        qDebug().noquote() << "PhotoRelease: a photo no record claims goes back:" << orphan.hidden << "to"
                           << orphan.restored;
        orphans.append(orphan);
    }
    return orphans;
}
