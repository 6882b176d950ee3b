#include "FolderSwap.h"

#include "DurableFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

struct Member
{
    QString name;
    ino_t inode = 0;
};

bool readJournal(const QString &path, QList<Member> *members)
{
    bool ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2)
            continue;
        Member member;
        member.name = QString::fromUtf8(parts.at(0));
        member.inode = ino_t(parts.at(1).toULongLong(&ok));
        if (!ok || member.name.isEmpty() || member.name.contains(QLatin1Char('/')) || member.name.startsWith(QLatin1Char('.')))
            return false;
        members->append(member);
    }
    return !members->isEmpty();
}

// Puts the old folder of one member back at its target. The new folder
// (the one with the journal's inode) ends beside it.
bool rollBackMember(const QString &parent, const QString &id, const Member &member, QStringList *done)
{
    const QString target = QDir(parent).filePath(member.name);
    const QString staged = sidePath(target, s_importWord, id);
    const QString previous = sidePath(target, s_previousWord, id);
    const QString rejected = sidePath(target, s_rejectedWord, id);
    QString old;
    for (const QString &candidate : {previous, staged}) {
        ino_t inode = 0;
        if (isFolder(candidate, &inode) && inode != member.inode) {
            old = candidate;
            break;
        }
    }
    ino_t current = 0;
    const bool present = isFolder(target, &current);
    if (present && current != member.inode)
        return true; // the old folder is in place
    if (present) {
        const bool ok = old.isEmpty() ? plainRename(target, rejected) : replace(target, old, rejected);
        if (ok && done)
            done->append(QStringLiteral("put the earlier \"%1\" back").arg(member.name));
        return ok;
    }
    if (exists(target))
        return false; // something else took the name: leave it to the operator
    if (old.isEmpty())
        return true;
    const bool ok = plainRename(old, target);
    if (ok && done)
        done->append(QStringLiteral("put the earlier \"%1\" back").arg(member.name));
    return ok;
}

bool rollBackMembers(const QString &parent, const QString &id, const QList<Member> &members, QStringList *done)
{
    bool ok = true;
    for (auto it = members.crbegin(); it != members.crend(); ++it)
        ok = rollBackMember(parent, id, *it, done) && ok;
    return DurableFile::SyncFolder(parent) && ok;
}

bool rollBackUnit(const QString &parent, const QString &id, QStringList *done)
{
    const QString journal = journalPath(parent, id);
    QList<Member> members;
    if (!readJournal(journal, &members)) {
        // A journal is written whole or not at all; one that cannot be read
        // names nothing that could be put back.
        QFile::remove(journal);
        DurableFile::SyncFolder(parent);
        return false;
    }
    const bool ok = rollBackMembers(parent, id, members, done);
    if (ok) {
        QFile::remove(journal);
        DurableFile::SyncFolder(parent);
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
        static constexpr qsizetype s_chunk = 1024 * 1024;
        QByteArray buffer(s_chunk, Qt::Uninitialized);
        while (ok) {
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
    QByteArray journal;
    for (const QString &name : names) {
        ino_t inode = 0;
        if (!isFolder(StagedPath(QDir(parent).filePath(name), id), &inode))
            return fail(qt_error_string(ENOENT)); // the copy went meanwhile
        journal += name.toUtf8() + ' ' + QByteArray::number(qulonglong(inode)) + '\n';
    }
    QString written;
    if (!DurableFile::WriteAtomically(journalPath(parent, id), journal, &written))
        return fail(written);
    for (const QString &name : names) {
        const QString target = QDir(parent).filePath(name);
        const QString staged = StagedPath(target, id);
        const bool ok = exists(target) ? replace(target, staged, PreviousPath(target, id))
                                       : plainRename(staged, target);
        if (!ok) {
            const QString why = qt_error_string(errno);
            qDebug() << "FolderSwap::SwapIn" << name << "cannot be replaced:" << why;
            rollBackUnit(parent, id, nullptr);
            return fail(why);
        }
    }
    // The new names must last before anything relies on them.
    QString why;
    if (!DurableFile::SyncFolder(parent, &why)) {
        rollBackUnit(parent, id, nullptr);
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
    QFile journalFile(journal);
    const QByteArray journalBytes = journalFile.open(QIODevice::ReadOnly) ? journalFile.read(64 * 1024) : QByteArray();
    journalFile.close();
    if (!readJournal(journal, &members)) {
        // It names nothing that could be put back, now or at the next start
        // (which removes it): the swap stands either way.
        qDebug() << "FolderSwap::Commit the journal" << journal << "cannot be read";
        QFile::remove(journal);
        DurableFile::SyncFolder(parent);
        return true;
    }
    if (::unlink(native(journal).constData()) != 0) {
        const QString why = qt_error_string(errno);
        qDebug() << "FolderSwap::Commit the journal" << journal << "cannot be removed:" << why;
        rollBackUnit(parent, id, nullptr);
        return fail(why);
    }
    QString why;
    if (DurableFile::SyncFolder(parent, &why))
        return true;
    // The removal of the journal may not last: were the swap kept, the next
    // start might undo it behind the operator's back. Undone now, under a
    // journal written again where the disk still takes one, so that a stop
    // during the undo ends the same way.
    qDebug() << "FolderSwap::Commit the folder" << parent << "cannot be flushed:" << why;
    if (DurableFile::WriteAtomically(journal, journalBytes))
        rollBackUnit(parent, id, nullptr);
    else
        rollBackMembers(parent, id, members, nullptr);
    return fail(why);
}

bool FolderSwap::RollBack(const QString &parent, const QString &id)
{
    return rollBackUnit(parent, id, nullptr);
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

bool FolderSwap::RemoveTree(const QString &path, const std::atomic<bool> *cancel)
{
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
    static const QRegularExpression side(QStringLiteral(
        "^\\.(.+)\\.(import|previous|rejected)-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QRegularExpressionMatch match = side.match(entry);
    return match.hasMatch() && match.captured(1) == name;
}

QStringList FolderSwap::Recover(const QString &parent, const QStringList &names)
{
    QStringList done;
    const QDir dir(parent);
    if (!dir.exists())
        return done;
    static const QRegularExpression journal(QStringLiteral(
        "^\\.import-([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\\.journal$"));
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
        if (rollBackUnit(parent, match.captured(1), &done)) {
            done.append(QStringLiteral("undid an unfinished import (%1)").arg(entry));
        } else {
            done.append(QStringLiteral("could not undo the unfinished import %1").arg(entry));
            keep.append(match.captured(1));
        }
    }

    // 2. A target that is missing while its earlier folder waits beside it
    //    (a stop between two renames of an older version): put back.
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
            if (!isFolder(info.filePath()))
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

    // 3. What is left of earlier swaps goes.
    for (const QString &entry : entries()) {
        const QString path = dir.filePath(entry);
        bool side = DurableFile::IsTemporaryName(entry);
        for (const QString &name : names)
            side = side || IsSideName(entry, name);
        for (const QString &id : std::as_const(keep))
            side = side && !entry.endsWith(id);
        if (!side)
            continue;
        const bool removed = RemoveTree(path);
        done.append(QStringLiteral("removed %1%2").arg(entry, removed ? QString() : QStringLiteral(" (failed)")));
    }
    if (!done.isEmpty())
        DurableFile::SyncFolder(parent);
    return done;
}
