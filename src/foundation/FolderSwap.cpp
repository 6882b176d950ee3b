#include "FolderSwap.h"

#include "DurableFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QUuid>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String s_importWord("import");
const QLatin1String s_previousWord("previous");
const QLatin1String s_rejectedWord("rejected");

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool statNoFollow(const QString &path, struct stat *info)
{
    return ::lstat(native(path).constData(), info) == 0;
}

bool isFolder(const QString &path, ino_t *inode = nullptr)
{
    struct stat info;
    if (!statNoFollow(path, &info) || !S_ISDIR(info.st_mode))
        return false;
    if (inode)
        *inode = info.st_ino;
    return true;
}

bool exists(const QString &path)
{
    struct stat info;
    return statNoFollow(path, &info);
}

QString sidePath(const QString &target, const QLatin1String &word, const QString &id)
{
    const QFileInfo info(target);
    return info.dir().filePath(QStringLiteral(".%1.%2-%3").arg(info.fileName(), word, id));
}

QString journalPath(const QString &parent, const QString &id)
{
    return QDir(parent).filePath(QStringLiteral(".import-%1.journal").arg(id));
}

bool plainRename(const QString &from, const QString &to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

// Exchanges the two names in one step; false (errno set) where the file
// system or the kernel cannot.
bool exchange(const QString &a, const QString &b)
{
#ifdef RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, native(a).constData(), AT_FDCWD, native(b).constData(), RENAME_EXCHANGE) == 0;
#else
    errno = EINVAL;
    return false;
#endif
}

// Puts `incoming` at `target` and what was at `target` at `aside` (which
// must be free): in one step where possible, else by two renames.
bool replace(const QString &target, const QString &incoming, const QString &aside)
{
    if (exchange(incoming, target))
        return plainRename(incoming, aside);
    if (!plainRename(target, aside))
        return false;
    if (plainRename(incoming, target))
        return true;
    plainRename(aside, target);
    return false;
}

// One folder of a unit as its journal records it: the new folder's inode,
// and whether the target existed before the swap and, if so, the inode of
// the folder that was there (the one to put back).
struct Member
{
    QString name;
    ino_t inode = 0;
    bool existed = false;
    ino_t oldInode = 0;
};

const QByteArray s_journalHeader("zovlumo-folder-swap 2");
const qint64 s_maxJournalBytes = 4096;

// The units this process swapped and has not yet ended, by id: their
// journals are known without reading them back from the folder, and their
// new folders are known to be this process's own.
QMutex s_ownUnitsMutex;
QHash<QString, QList<Member>> s_ownUnits;

void rememberUnit(const QString &id, const QList<Member> &members)
{
    QMutexLocker locker(&s_ownUnitsMutex);
    s_ownUnits.insert(id, members);
}

bool ownUnit(const QString &id, QList<Member> *members)
{
    QMutexLocker locker(&s_ownUnitsMutex);
    const auto it = s_ownUnits.constFind(id);
    if (it == s_ownUnits.cend())
        return false;
    *members = it.value();
    return true;
}

void forgetUnit(const QString &id)
{
    QMutexLocker locker(&s_ownUnitsMutex);
    s_ownUnits.remove(id);
}

QByteArray journalText(const QList<Member> &members)
{
    QByteArray text = s_journalHeader + '\n';
    for (const Member &member : members) {
        text += member.name.toUtf8() + ' ' + QByteArray::number(qulonglong(member.inode)) + ' '
                + (member.existed ? '1' : '0') + ' ' + QByteArray::number(qulonglong(member.oldInode)) + '\n';
    }
    return text;
}

// Reads a journal the station wrote: a plain file of this user's, opened
// without following a link, with one name, as its only name, no larger
// than a journal can be, naming only the folders of `allowed` (any plain
// name when empty), each once. Anything else names nothing (*why says
// why).
bool readJournal(const QString &path, const QStringList &allowed, QList<Member> *members, QString *why = nullptr)
{
    const auto refuse = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(qt_error_string(errno));
    struct stat info;
    QByteArray bytes;
    bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                 && info.st_nlink == 1 && info.st_size <= s_maxJournalBytes;
    if (plain) {
        bytes.resize(s_maxJournalBytes + 1);
        qint64 got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        plain = got <= s_maxJournalBytes;
    }
    ::close(fd);
    if (!plain)
        return refuse(QStringLiteral("not a journal of this station's (a link, another user's file, "
                                     "a file of several names or too large)"));
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != s_journalHeader)
        return refuse(QStringLiteral("not a journal of this version"));
    QList<Member> read;
    QStringList seen;
    for (const QByteArray &line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 4)
            return refuse(QStringLiteral("a line that is not a journal's"));
        Member member;
        bool inodeOk = false;
        bool oldOk = false;
        member.name = QString::fromUtf8(parts.at(0));
        member.inode = ino_t(parts.at(1).toULongLong(&inodeOk));
        member.existed = parts.at(2) == "1";
        member.oldInode = ino_t(parts.at(3).toULongLong(&oldOk));
        if (!inodeOk || !oldOk || member.inode == 0 || (parts.at(2) != "0" && parts.at(2) != "1")
            || member.existed != (member.oldInode != 0) || member.oldInode == member.inode)
            return refuse(QStringLiteral("a line that is not a journal's"));
        if (member.name.isEmpty() || member.name.contains(QLatin1Char('/'))
            || member.name.startsWith(QLatin1Char('.')) || seen.contains(member.name)
            || (!allowed.isEmpty() && !allowed.contains(member.name)))
            return refuse(QStringLiteral("the folder \"%1\" is not one a swap replaces").arg(member.name));
        seen.append(member.name);
        read.append(member);
    }
    if (read.isEmpty())
        return refuse(QStringLiteral("it names no folder"));
    *members = read;
    return true;
}

// The inode of a folder of this user's (never through a link); 0 when
// there is none.
ino_t ownFolder(const QString &path)
{
    struct stat info;
    if (!statNoFollow(path, &info) || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return 0;
    return info.st_ino;
}

// When a folder was made (its birth time, in nanoseconds); 0 where the file
// system does not keep it.
qint64 bornAt(const QString &path)
{
    struct statx info;
    if (::statx(AT_FDCWD, native(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) != 0
        || !(info.stx_mask & STATX_BTIME))
        return 0;
    return qint64(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
}

// Puts `old` back at the target `name` of a journal found at start. The
// folder in its place is the new one by the journal's word alone, which
// no run of this process made and nothing can prove an import made: it is
// never deleted but kept aside, under a name of its own that no start
// removes, for a person to look at, with an event.
bool putBackKeepingAside(const QString &parent, const QString &name, const QString &old, QStringList *done)
{
    const QString target = QDir(parent).filePath(name);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString error;
    const QString kept = DurableFile::RenameAside(target, parent, QStringLiteral("%1.kept-%2").arg(name, stamp),
                                                  QString(), &error);
    if (kept.isEmpty()) {
        if (done)
            done->append(QStringLiteral("\"%1\" could not be kept aside (%2): it stays as it is").arg(name, error));
        return false;
    }
    if (!plainRename(old, target)) {
        const QString why = qt_error_string(errno);
        plainRename(kept, target);
        if (done)
            done->append(QStringLiteral("the earlier \"%1\" could not be put back (%2): \"%1\" stays as it is")
                             .arg(name, why));
        return false;
    }
    const QString keptName = QFileInfo(kept).fileName();
    if (done)
        done->append(QStringLiteral("kept the folder that stood as \"%1\" as %2").arg(name, keptName));
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + QCoreApplication::translate(
                                      "FolderSwap",
                                      "A settings import cut short was undone at the start: the earlier folder "
                                      "\"%1\" is back in the repository, and the folder that stood in its place "
                                      "was kept as %2, since the station cannot tell whether the import made it. "
                                      "Look at it and remove it when it is not needed.")
                                      .arg(name, keptName);
    return true;
}

// Puts the old folder of one member back at its target. The new folder
// (the one with the journal's inode) ends beside it, as rejected. Only what
// the journal says is found where a swap leaves it: the old folder by its
// own inode at its side name, the new one at the target. A target that did
// not exist has nothing to put back: the new folder goes aside only when
// this process made it (own); a journal found at start cannot prove that,
// and a folder is never taken away on its word alone.
bool rollBackMember(const QString &parent, const QString &id, const Member &member, bool own, QStringList *done)
{
    const QString target = QDir(parent).filePath(member.name);
    const QString staged = sidePath(target, s_importWord, id);
    const QString previous = sidePath(target, s_previousWord, id);
    const QString rejected = sidePath(target, s_rejectedWord, id);
    ino_t current = 0;
    const bool present = isFolder(target, &current);
    if (!member.existed) {
        if (!present || current != member.inode)
            return true; // the target was never replaced
        if (!own) {
            if (done)
                done->append(QStringLiteral("kept \"%1\" as it is: there was none before the unfinished import")
                                 .arg(member.name));
            return true;
        }
        return plainRename(target, rejected);
    }
    if (present && current == member.oldInode)
        return true; // the old folder is in place
    QString old;
    for (const QString &candidate : {previous, staged}) {
        if (ownFolder(candidate) == member.oldInode) {
            old = candidate;
            break;
        }
    }
    if (old.isEmpty()) {
        if (done)
            done->append(QStringLiteral("the earlier \"%1\" is not where the journal says: \"%1\" stays as it is")
                             .arg(member.name));
        return false;
    }
    bool ok = false;
    // The new folder of a swap was made for it, after the folder it
    // replaced: a folder "to put back" made after the one in place is no
    // earlier folder (where the file system keeps the times).
    const qint64 oldBorn = bornAt(old);
    const qint64 targetBorn = present ? bornAt(target) : 0;
    if (!own && oldBorn > 0 && targetBorn > 0 && oldBorn > targetBorn) {
        if (done)
            done->append(QStringLiteral("%1 was made after \"%2\": it is no earlier folder, \"%2\" stays as it is")
                             .arg(QFileInfo(old).fileName(), member.name));
        return false;
    }
    if (present && current == member.inode && own)
        ok = replace(target, old, rejected);
    else if (present && current == member.inode)
        ok = putBackKeepingAside(parent, member.name, old, done);
    else if (!exists(target))
        ok = plainRename(old, target);
    else if (done)
        done->append(QStringLiteral("\"%1\" is not the folder the journal names: it stays as it is").arg(member.name));
    if (ok && done)
        done->append(QStringLiteral("put the earlier \"%1\" back").arg(member.name));
    return ok;
}

bool rollBackMembers(const QString &parent, const QString &id, const QList<Member> &members, bool own,
                     QStringList *done)
{
    bool ok = true;
    for (auto it = members.crbegin(); it != members.crend(); ++it)
        ok = rollBackMember(parent, id, *it, own, done) && ok;
    return DurableFile::SyncFolder(parent) && ok;
}

// Undoes a unit: one of this process's from what it knows, else from the
// journal found in the folder (naming only `allowed`).
bool rollBackUnit(const QString &parent, const QString &id, const QStringList &allowed, QStringList *done)
{
    const QString journal = journalPath(parent, id);
    QList<Member> members;
    const bool own = ownUnit(id, &members);
    QString why;
    if (!own && !readJournal(journal, allowed, &members, &why)) {
        // A journal is written whole or not at all; one that cannot be read
        // names nothing that could be put back, and nothing is done on its
        // word. The name goes (a link as itself).
        if (done)
            done->append(QStringLiteral("ignored %1: %2").arg(QFileInfo(journal).fileName(), why));
        ::unlink(native(journal).constData());
        DurableFile::SyncFolder(parent);
        return false;
    }
    const bool ok = rollBackMembers(parent, id, members, own, done);
    if (ok) {
        ::unlink(native(journal).constData());
        DurableFile::SyncFolder(parent);
        forgetUnit(id);
    }
    return ok;
}

int modeFor(bool folder, bool ownerOnly)
{
    if (folder)
        return 0777;
    return ownerOnly ? 0600 : 0666;
}

bool syncFd(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

struct Copier
{
    const FolderSwap::OwnerOnly &ownerOnly;
    const std::atomic<bool> *cancel;
    FolderSwap::CopyResult result;

    bool cancelled()
    {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            result.problem = QStringLiteral("the copy was stopped");
            return true;
        }
        return false;
    }

    bool fail(const QString &shown, const QString &why)
    {
        result.problem = QStringLiteral("\"%1\" %2").arg(shown, why);
        return false;
    }

    bool copyFile(const QString &from, const QString &to, const QString &relative)
    {
        const int in = ::open(native(from).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (in < 0)
            return fail(relative, QStringLiteral("cannot be read: %1").arg(qt_error_string(errno)));
        if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(in);
            return fail(relative, QStringLiteral("is not a plain file"));
        }
        const bool privateFile = ownerOnly && ownerOnly(relative);
        const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               modeFor(false, privateFile));
        if (out < 0) {
            ::close(in);
            return fail(relative, QStringLiteral("cannot be written: %1").arg(qt_error_string(errno)));
        }
        // The umask may leave a private file readable by others: it is made
        // owner-only explicitly.
        bool ok = !privateFile || ::fchmod(out, 0600) == 0;
        QByteArray buffer(qsizetype(FolderSwap::s_copyChunkBytes), Qt::Uninitialized);
        while (ok) {
            if (FolderSwap::s_chunkSeam)
                FolderSwap::s_chunkSeam(relative);
            if (cancelled()) {
                ok = false;
                break;
            }
            const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                ok = fail(relative, QStringLiteral("cannot be read: %1").arg(qt_error_string(errno)));
                break;
            }
            if (got == 0)
                break;
            const char *data = buffer.constData();
            ssize_t left = got;
            while (left > 0) {
                const ssize_t written = ::write(out, data, size_t(left));
                if (written < 0 && errno == EINTR)
                    continue;
                if (written <= 0) {
                    ok = fail(relative, QStringLiteral("cannot be written: %1").arg(qt_error_string(errno)));
                    break;
                }
                data += written;
                left -= written;
            }
        }
        ::close(in);
        if (ok && !syncFd(out))
            ok = fail(relative, QStringLiteral("cannot be flushed to the disk: %1").arg(qt_error_string(errno)));
        if (::close(out) != 0 && ok)
            ok = fail(relative, QStringLiteral("cannot be written: %1").arg(qt_error_string(errno)));
        return ok;
    }

    bool copyFolder(const QString &from, const QString &to, const QString &relative)
    {
        if (cancelled())
            return false;
        if (::mkdir(native(to).constData(), modeFor(true, false)) != 0)
            return fail(relative.isEmpty() ? QFileInfo(to).fileName() : relative,
                        QStringLiteral("cannot be made: %1").arg(qt_error_string(errno)));
        const QStringList entries = QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                             | QDir::System,
                                                         QDir::Name);
        for (const QString &entry : entries) {
            const QString source = from + QLatin1Char('/') + entry;
            const QString target = to + QLatin1Char('/') + entry;
            const QString shown = relative.isEmpty() ? entry : relative + QLatin1Char('/') + entry;
            struct stat info;
            if (!statNoFollow(source, &info))
                return fail(shown, QStringLiteral("cannot be read"));
            if (S_ISDIR(info.st_mode)) {
                if (!copyFolder(source, target, shown))
                    return false;
            } else if (S_ISREG(info.st_mode)) {
                if (cancelled() || !copyFile(source, target, shown))
                    return false;
            } else {
                return fail(shown, QStringLiteral("is neither a file nor a folder"));
            }
        }
        if (!DurableFile::SyncFolder(to))
            return fail(relative.isEmpty() ? QFileInfo(to).fileName() : relative,
                        QStringLiteral("cannot be flushed to the disk"));
        return true;
    }
};

} // namespace

FolderSwap::CopyResult FolderSwap::CopyDurably(const QString &from, const QString &to, const OwnerOnly &ownerOnly,
                                               const std::atomic<bool> *cancel)
{
    Copier copier{ownerOnly, cancel, CopyResult()};
    if (!isFolder(from)) {
        copier.result.problem = QStringLiteral("\"%1\" is not a folder").arg(from);
        return copier.result;
    }
    if (copier.copyFolder(from, to, QString()) && DurableFile::SyncFolder(QFileInfo(to).absolutePath()))
        copier.result.ok = true;
    return copier.result;
}

std::function<void(const QString &relativePath)> FolderSwap::s_chunkSeam;

QString FolderSwap::NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString FolderSwap::StagedPath(const QString &target, const QString &id)
{
    return sidePath(target, s_importWord, id);
}

QString FolderSwap::PreviousPath(const QString &target, const QString &id)
{
    return sidePath(target, s_previousWord, id);
}

bool FolderSwap::SwapIn(const QString &parent, const QString &id, const QStringList &names, QString *reason)
{
    const auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    QList<Member> members;
    for (const QString &name : names) {
        Member member;
        member.name = name;
        if (!isFolder(StagedPath(QDir(parent).filePath(name), id), &member.inode))
            return fail(qt_error_string(ENOENT)); // the copy went meanwhile
        struct stat target;
        member.existed = statNoFollow(QDir(parent).filePath(name), &target);
        member.oldInode = member.existed ? target.st_ino : 0;
        members.append(member);
    }
    QString written;
    if (!DurableFile::WriteAtomically(journalPath(parent, id), journalText(members), &written))
        return fail(written);
    rememberUnit(id, members);
    for (const QString &name : names) {
        const QString target = QDir(parent).filePath(name);
        const QString staged = StagedPath(target, id);
        const bool ok = exists(target) ? replace(target, staged, PreviousPath(target, id))
                                       : plainRename(staged, target);
        if (!ok) {
            const QString why = qt_error_string(errno);
            qDebug() << "FolderSwap::SwapIn" << name << "cannot be replaced:" << why;
            rollBackUnit(parent, id, names, nullptr);
            return fail(why);
        }
    }
    // The new names must last before anything relies on them.
    QString why;
    if (!DurableFile::SyncFolder(parent, &why)) {
        rollBackUnit(parent, id, names, nullptr);
        return fail(why);
    }
    return true;
}

bool FolderSwap::Commit(const QString &parent, const QString &id, QString *reason)
{
    const auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    const QString journal = journalPath(parent, id);
    QList<Member> members;
    if (!ownUnit(id, &members)) {
        // Not a swap of this process's: nothing of it is known, and the
        // swap (if any) stands.
        qDebug() << "FolderSwap::Commit the unit" << id << "is not one this process swapped";
        return true;
    }
    if (::unlink(native(journal).constData()) != 0 && errno != ENOENT) {
        const QString why = qt_error_string(errno);
        qDebug() << "FolderSwap::Commit the journal" << journal << "cannot be removed:" << why;
        rollBackUnit(parent, id, {}, nullptr);
        return fail(why);
    }
    QString why;
    if (DurableFile::SyncFolder(parent, &why)) {
        forgetUnit(id);
        return true;
    }
    // The removal of the journal may not last: were the swap kept, the next
    // start might undo it behind the operator's back. Undone now, under a
    // journal written again where the disk still takes one, so that a stop
    // during the undo ends the same way.
    qDebug() << "FolderSwap::Commit the folder" << parent << "cannot be flushed:" << why;
    if (DurableFile::WriteAtomically(journal, journalText(members)))
        rollBackUnit(parent, id, {}, nullptr);
    else if (rollBackMembers(parent, id, members, true, nullptr))
        forgetUnit(id);
    return fail(why);
}

bool FolderSwap::RollBack(const QString &parent, const QString &id)
{
    return rollBackUnit(parent, id, {}, nullptr);
}

QStringList FolderSwap::Leftovers(const QString &parent, const QString &id, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names) {
        const QString target = QDir(parent).filePath(name);
        for (const QLatin1String &word : {s_importWord, s_previousWord, s_rejectedWord}) {
            const QString side = sidePath(target, word, id);
            if (exists(side))
                paths.append(side);
        }
    }
    return paths;
}

std::function<void(const QString &path)> FolderSwap::s_removeSeam;

bool FolderSwap::RemoveTree(const QString &path, const std::atomic<bool> *cancel)
{
    if (s_removeSeam)
        s_removeSeam(path);
    struct stat info;
    if (!statNoFollow(path, &info))
        return true;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(native(path).constData()) == 0;
    const QStringList entries =
        QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    bool ok = true;
    for (const QString &entry : entries) {
        if (cancel && cancel->load())
            return false;
        ok = RemoveTree(path + QLatin1Char('/') + entry, cancel) && ok;
    }
    return ::rmdir(native(path).constData()) == 0 && ok;
}

bool FolderSwap::IsSideName(const QString &entry, const QString &name)
{
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &side = *new QRegularExpression(QStringLiteral(
        "\\A\\.(.+)\\.(import|previous|rejected)-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z"));
    const QRegularExpressionMatch match = side.match(entry);
    return match.hasMatch() && match.captured(1) == name;
}

QStringList FolderSwap::Recover(const QString &parent, const QStringList &names)
{
    QStringList done;
    const QDir dir(parent);
    if (!dir.exists())
        return done;
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &journal = *new QRegularExpression(QStringLiteral(
        "\\A\\.import-([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\\.journal\\z"));
    const auto entries = [&dir]() {
        return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    };

    // 1. Units cut short before they were final go back whole. A unit that
    //    cannot be put back keeps its journal and its folders, for the
    //    operator to look at.
    QStringList keep;
    for (const QString &entry : entries()) {
        const QRegularExpressionMatch match = journal.match(entry);
        if (!match.hasMatch())
            continue;
        if (rollBackUnit(parent, match.captured(1), names, &done)) {
            done.append(QStringLiteral("undid an unfinished import (%1)").arg(entry));
        } else if (!exists(dir.filePath(entry))) {
            // Not a journal of the station's: it went, and nothing was done
            // on its word.
        } else {
            done.append(QStringLiteral("could not undo the unfinished import %1").arg(entry));
            keep.append(match.captured(1));
        }
    }

    // 2. A target that is missing while its earlier folder (one of this
    //    user's) waits beside it (a stop between two renames of an older
    //    version): put back. A target that is there is never replaced.
    for (const QString &name : names) {
        const QString target = dir.filePath(name);
        if (exists(target))
            continue;
        QString newest;
        QDateTime newestTime;
        for (const QString &entry : entries()) {
            if (!IsSideName(entry, name) || !entry.contains(QLatin1String(".previous-")))
                continue;
            const QFileInfo info(dir.filePath(entry));
            if (ownFolder(info.filePath()) == 0)
                continue;
            if (newest.isEmpty() || info.lastModified() > newestTime) {
                newest = info.filePath();
                newestTime = info.lastModified();
            }
        }
        if (!newest.isEmpty() && plainRename(newest, target))
            done.append(QStringLiteral("put \"%1\" back from %2").arg(name, QFileInfo(newest).fileName()));
    }
    DurableFile::SyncFolder(parent);

    // 3. What is left of earlier swaps goes (what another user made there
    //    is not the station's: it stays, said in the log).
    for (const QString &entry : entries()) {
        const QString path = dir.filePath(entry);
        bool side = DurableFile::IsTemporaryName(entry);
        for (const QString &name : names)
            side = side || IsSideName(entry, name);
        for (const QString &id : std::as_const(keep))
            side = side && !entry.endsWith(id);
        struct stat info;
        if (!side || !statNoFollow(path, &info))
            continue;
        if (info.st_uid != ::geteuid()) {
            done.append(QStringLiteral("left %1: it is not the station's").arg(entry));
            continue;
        }
        const bool removed = RemoveTree(path);
        done.append(QStringLiteral("removed %1%2").arg(entry, removed ? QString() : QStringLiteral(" (failed)")));
    }
    if (!done.isEmpty())
        DurableFile::SyncFolder(parent);
    return done;
}
