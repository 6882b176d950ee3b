// The watch folders of the application object: one folder per print size
// that a connected printer supports, the files taken from them and handed to
// the crop queue, and the files that found no usable printer.

#include "LMApplication.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "LinksSaid.h"
#include "MediaSizeTimer.h"
#include "PhotoRelease.h"
#include "PreparedFileName.h"
#include "SettingsModel.h"
#include "UndecodableNames.h"
#include "ZovImageCropper.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// The default listing of a folder: files and sub-folders, "." and ".."
// included, hidden entries left out, by name ignoring case. Links that lead
// nowhere are in it too (the toolkit counts them as system entries), so that
// they are told like every other link.
QStringList listFolder(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::System, QDir::Name | QDir::IgnoreCase);
}

// The name the size folder has now, when `name` is its name in the other
// unit (a folder left from before the metrics changed); empty otherwise.
QString sizeFolderNameNow(const QString &name)
{
    if (ZovEnums::StringToZovMediaSize(name) > 0)
        return QString();
    const ZovEnums::ZovMetrics other = ZovEnums::CurrentMetrics() == ZovEnums::Cm ? ZovEnums::Inches : ZovEnums::Cm;
    const ZovEnums::ZovMediaSize size = ZovEnums::StringToZovMediaSize(name, other);
    return size > 0 ? ZovEnums::ZovMediaSizeToString(size) : QString();
}

// Whether a name in a watch folder may be a photo's (not the folder's own
// entries, the watcher's probe, the frame and pattern files, a download
// under way).
bool isPhotoName(const QString &fileName)
{
    static const QStringList rejected{
        QStringLiteral("."),          QStringLiteral(".."),         FileSystemWatcher::s_probeFileName,
        QStringLiteral("FrameH.png"), QStringLiteral("FrameV.png"), QStringLiteral("PMH.jpg"),
        QStringLiteral("PMV.jpg"),
    };
    if (rejected.contains(fileName))
        return false;
    return !fileName.endsWith(QLatin1String("tvdownload"));
}

bool moveEntry(const QString &from, const QString &to)
{
    if (QFileInfo(from).isDir() && !QFileInfo(from).isSymLink())
        return !QFileInfo::exists(to) && QDir().rename(from, to);
    return FileSystemHelper::MoveFile(from, to);
}

} // namespace

void LMApplication::onPrintersAdded()
{
    if (!m_zovManager || !m_fileSystemWatcher)
        return;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (ZovPrinter *printer : printers) {
        const QList<ZovEnums::ZovMediaSize> sizes = printer->GetSupportedMediaSizes();
        for (ZovEnums::ZovMediaSize size : sizes) {
            const QString name = ZovEnums::ZovMediaSizeToString(size);
            qDebug() << "LMApplication::onPrintersAdded formatFolderName " << name;
            const QString folder = FileSystemHelper::PathCombine(m_fileSystemWatcher->BasePath(), name);
            // Photos already waiting in a folder newly watched are taken as
            // if they had just been dropped, once its first look is in.
            m_fileSystemWatcher->AddToWatchDirectory(name, !m_fileSystemWatcher->IsWatched(folder));
            if (ZovEnums::SupportsMulticut(size) && !findMediaSizeTimer(size)) {
                auto *timer = new MediaSizeTimer(this, size);
                connect(timer, &MediaSizeTimer::timeout, this, &LMApplication::onMediaSizeTimer);
                m_mediaSizeTimers.append(timer);
            }
        }
    }
    forwardOtherUnitFolders();
    requeueLeftoverFiles();
}

QStringList LMApplication::watchBases() const
{
    QStringList bases;
    if (!m_fileSystemWatcher)
        return bases;
    bases << QDir::cleanPath(QDir(m_fileSystemWatcher->BasePath()).absolutePath());
    if (!m_fileSystemWatcher->AdditionalBasePath().isEmpty())
        bases << QDir::cleanPath(QDir(m_fileSystemWatcher->AdditionalBasePath()).absolutePath());
    return bases;
}

void LMApplication::forwardOtherUnitFolders()
{
    // The base folders are watched too, so that a size folder made again
    // under its old name (by a program still writing there) is seen.
    for (const QString &base : watchBases()) {
        if (!m_fileSystemWatcher->IsWatched(base))
            m_fileSystemWatcher->WatchFolder(base);
        const QStringList folders = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : folders) {
            const QString now = sizeFolderNameNow(name);
            if (!now.isEmpty())
                forwardOtherUnitFolder(FileSystemHelper::PathCombine(base, name), now);
        }
    }
}

void LMApplication::forwardOtherUnitFolder(const QString &path, const QString &nameNow)
{
    const QString target = FileSystemHelper::PathCombine(QFileInfo(path).absolutePath(), nameNow);
    const QString folderShown = QDir::toNativeSeparators(target);
    qDebug() << "LMApplication::forwardOtherUnitFolder" << path << "to" << target;
    // Hidden entries stay: they are files still being written by programs
    // that give them their names when they are done.
    const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    QStringList moved;
    for (const QString &entry : entries) {
        if (!IsValidFile(entry))
            continue;
        const QString from = FileSystemHelper::PathCombine(path, entry);
        // Its crop deletes it once its print file is made.
        if (m_imageCropper && m_imageCropper->IsSourceAccepted(from))
            continue;
        const FileIdentity identity = FileIdentity::Of(from);
        // Printed already; it could not be deleted. Still that photo also
        // where its folder was mounted again, and while that cannot be told.
        auto kept = m_keptSources.constFind(from);
        if (kept != m_keptSources.constEnd() && kept->Compare(from) != FileIdentity::Other)
            continue;
        const QString to = FileSystemHelper::PathCombine(target, entry);
        const bool taken = QFileInfo::exists(to) || QFileInfo(to).isSymLink();
        if (taken || !FileSystemHelper::CreateDirectory(target) || !moveEntry(from, to)) {
            // Said once for the file as it is.
            auto said = m_unmovedFiles.find(from);
            if (said != m_unmovedFiles.end() && said->Compare(from) != FileIdentity::Other)
                continue;
            m_unmovedFiles.insert(from, identity);
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + (taken ? tr("The file %1 in %2 was not moved to %3, the folder of its print "
                                                      "size since the metrics changed, because a file of that name "
                                                      "is there; move it there under another name to print it")
                                                 : tr("The file %1 in %2 could not be moved to %3, the folder of its "
                                                      "print size since the metrics changed; move it there to print "
                                                      "it"))
                                              .arg(entry, QDir::toNativeSeparators(path), folderShown);
            continue;
        }
        m_unmovedFiles.remove(from);
        for (auto discarded = m_discardedFiles.begin(); discarded != m_discardedFiles.end(); ++discarded)
            discarded->removeAll(from);
        moved << entry;
    }
    if (!moved.isEmpty()) {
        DurableFile::SyncFolder(target);
        DurableFile::SyncFolder(path);
        qDebug() << "LMApplication::forwardOtherUnitFolder moved:" << moved;
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("The metrics changed: %n file(s) in %1 moved to %2, the folder of their "
                                         "print size now",
                                         nullptr, int(moved.size()))
                                          .arg(QDir::toNativeSeparators(path), folderShown);
        // A folder of a size no printer supports now: its files wait there,
        // watched, for a printer that does.
        if (!m_fileSystemWatcher->IsWatched(target))
            m_fileSystemWatcher->WatchFolder(target, true);
    }
    // A folder that the moves left empty goes; any other stays watched, so
    // that what is left or dropped there later follows (an empty one may
    // have been made again by a program about to write there).
    if (!moved.isEmpty() && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        m_fileSystemWatcher->UnwatchFolder(path);
        const bool removed = QDir().rmdir(path);
        qDebug() << "LMApplication::forwardOtherUnitFolder Deleting: " << path << "Success:" << removed;
    } else if (!m_fileSystemWatcher->IsWatched(path)) {
        m_fileSystemWatcher->WatchFolder(path);
    }
}

void LMApplication::onPrintersReconnected(QStringList reconnectedPrinters)
{
    qDebug() << "LMApplication::onPrintersReconnected";
    if (!m_zovManager || !m_fileSystemWatcher)
        return;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (ZovPrinter *printer : printers) {
        if (!reconnectedPrinters.contains(printer->SerialNumber()))
            continue;
        const QList<ZovEnums::ZovMediaSize> sizes = printer->GetSupportedMediaSizes();
        for (ZovEnums::ZovMediaSize size : sizes) {
            const QString name = ZovEnums::ZovMediaSizeToString(size);
            const QString folder = FileSystemHelper::PathCombine(m_fileSystemWatcher->BasePath(), name);
            const QStringList entries = listFolder(folder);
            bool hasFiles = false;
            for (const QString &entry : entries) {
                if (IsValidFile(entry)) {
                    hasFiles = true;
                    break;
                }
            }
            if (hasFiles) {
                qDebug() << "LMApplication::onPrintersReconnected Folder Name:" << name
                         << "contains files. Triggering onDirectoryChanged";
                onDirectoryChanged(folder);
            }
        }
    }
    requeueLeftoverFiles();
}

bool LMApplication::IsValidFile(QString fileName)
{
    return isPhotoName(fileName);
}

bool LMApplication::hasUsablePrinter(ZovEnums::ZovMediaSize size) const
{
    if (!m_zovManager)
        return false;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (const ZovPrinter *printer : printers) {
        if (printer->SupportsMediaSize(size) && !printer->IsInError())
            return true;
    }
    return false;
}

std::function<void(const QString &folder)> LMApplication::s_folderReadSeam;

LMApplication::FolderScan LMApplication::scanFolder(const QString &path)
{
    if (s_folderReadSeam)
        s_folderReadSeam(path);
    FolderScan scan;
    scan.undecodable = UndecodableNames::List(path);
    for (const UndecodableNames::Entry &entry : std::as_const(scan.undecodable)) {
        QByteArray key;
        QByteArray link;
        if (entry.symbolicLink) {
            key = LinksSaid::Key(path, entry.name);
            link = LinksSaid::Identity(key);
        }
        scan.undecodableLinkKeys.append(key);
        scan.undecodableLinks.append(link);
    }
    const QStringList entries = listFolder(path);
    scan.items.reserve(entries.size());
    for (const QString &entry : entries) {
        if (!isPhotoName(entry))
            continue;
        FolderScan::Item item;
        item.name = entry;
        const QByteArray key = LinksSaid::Key(path, QFile::encodeName(entry));
        item.link = LinksSaid::Identity(key);
        if (!item.link.isEmpty())
            item.linkKey = key;
        else
            item.file = QFileInfo(FileSystemHelper::PathCombine(path, entry)).isFile();
        scan.items.append(item);
    }
    return scan;
}

void LMApplication::onDirectoryChanged(QString path)
{
    if (watchBases().contains(QDir::cleanPath(QDir(path).absolutePath()))) {
        forwardOtherUnitFolders();
        return;
    }
    if (!QFileInfo(path).isDir()) {
        recreateWatchFolder(path);
        return;
    }
    // The folder is read on a worker, one at a time, and looked at here
    // once read: a folder of many thousands of entries does not hold the
    // window. A change reported while it is read is looked at once more.
    if (m_foldersBeingRead.contains(path)) {
        m_foldersToReadAgain.insert(path);
        return;
    }
    if (!m_folderReader) {
        m_folderReader = new QThreadPool(this);
        m_folderReader->setMaxThreadCount(1);
        m_folderReader->setObjectName(QStringLiteral("FolderReader"));
    }
    m_foldersBeingRead.insert(path);
    auto *reading = new QFutureWatcher<FolderScan>(this);
    connect(reading, &QFutureWatcher<FolderScan>::finished, this, [this, reading, path] {
        reading->deleteLater();
        m_foldersBeingRead.remove(path);
        if (!reading->isCanceled() && reading->future().resultCount() > 0)
            lookAt(path, reading->result());
        ++m_folderLooksDone;
        if (m_foldersToReadAgain.remove(path))
            onDirectoryChanged(path);
    });
    reading->setFuture(QtConcurrent::run(m_folderReader, &LMApplication::scanFolder, path));
}

void LMApplication::lookAt(const QString &path, const FolderScan &scan)
{
    const QString folderName = QFileInfo(path).fileName();
    qDebug() << "LMApplication::onDirectoryChanged content of the folder: " << path;
    qDebug() << "LMApplication::onDirectoryChanged folder name: " << folderName;
    if (!QFileInfo(path).isDir()) {
        recreateWatchFolder(path);
        return;
    }
    // The links found in this look; the list of links said is handed to
    // its writer once for the look, whichever way it ends, after the links
    // it had no room for were said (once, together).
    QSet<QByteArray> links;
    auto saveLinks = qScopeGuard([this] {
        if (!m_linksSaid)
            return;
        if (m_linksSaid->TakeBeyond())
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The watch folders hold more than %L1 symbolic links: none of them is "
                                             "printed, and the links beyond the first %L1 are not named one by one")
                                              .arg(LinksSaid::s_maxLinks);
        m_linksSaid->Save();
    });
    renameUndecodableNames(path, scan, links);
    const QString nameNow = sizeFolderNameNow(folderName);
    if (!nameNow.isEmpty()) {
        forwardOtherUnitFolder(path, nameNow);
        return;
    }

    const ZovEnums::ZovMediaSize size = ZovEnums::StringToZovMediaSize(folderName);
    const bool usable = hasUsablePrinter(size);
    const QString absoluteFolder = QDir(path).absolutePath();
    if (usable && !ensureQueueFolder())
        return;

    for (const FolderScan::Item &item : scan.items) {
        const QString &entry = item.name;
        // A link is not followed, whatever it leads to: it could bring the
        // station to a photo nobody put here. Said once for each link.
        // The event is written before the list that says it was.
        if (!item.link.isEmpty()) {
            links.insert(item.linkKey);
            if (!m_linksSaid || m_linksSaid->Note(item.linkKey, item.link))
                qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                            + tr("%1 in %2 is not printed: it is a symbolic link")
                                                  .arg(entry, QDir::toNativeSeparators(path));
            continue;
        }
        // A folder, even one named like an image, is no photo.
        if (!item.file)
            continue;
        const QString source = FileSystemHelper::PathCombine(path, entry);
        // A file still being copied in is left for the report that follows
        // once it has stopped changing.
        if (m_fileSystemWatcher && !m_fileSystemWatcher->IsFileSettled(source)) {
            qDebug() << "LMApplication::onDirectoryChanged file still changing: " << entry;
            continue;
        }
        // Prepared already, but it could not be deleted. The photo is told
        // by what it is, not by the numbers of one mount: its folder may
        // have been mounted again since. One that cannot be told now (its
        // content cannot be read) stays kept: preparing it again could
        // print it twice.
        auto kept = m_keptSources.find(source);
        if (kept != m_keptSources.end()) {
            const FileIdentity::Match match = kept->Compare(source);
            if (match == FileIdentity::Same) {
                // Remembered with the numbers it has now, so that the next
                // look on this mount need not read it.
                FileIdentity now = FileIdentity::Of(source);
                now.digest = kept->digest;
                if (now.IsValid())
                    *kept = now;
            }
            if (match != FileIdentity::Other)
                continue;
            m_keptSources.erase(kept);
            saveKeptSources();
        }
        // A file refused for its content is offered again only once it has
        // changed (a file that failed as it is would fail again).
        auto refused = m_refusedFiles.constFind(source);
        if (refused != m_refusedFiles.constEnd()) {
            if (refused->Compare(source) != FileIdentity::Other)
                continue;
            m_refusedFiles.remove(source);
        }
        // One that failed for a passing reason waits for its next try
        // unless it has changed since.
        auto retry = m_retries.constFind(source);
        if (retry != m_retries.constEnd() && retry->due > QDateTime::currentMSecsSinceEpoch()
            && retry->identity.Compare(source) != FileIdentity::Other)
            continue;
        qDebug() << "LMApplication::onDirectoryChanged file: " << entry;

        if (usable) {
            // The crop queue refuses a path it took since it was last idle:
            // a photo dropped again under it is looked at once it is.
            if (!m_imageCropper || m_imageCropper->IsSourceAccepted(source)) {
                m_foldersAwaitingIdle.insert(path);
                continue;
            }
            const QString target = ReserveQueueTarget(entry, folderName);
            if (m_imageCropper->AddImage(source, target, size, absoluteFolder)) {
                auto discarded = m_discardedFiles.find(size);
                if (discarded != m_discardedFiles.end() && discarded->removeAll(source) > 0 && discarded->isEmpty())
                    m_discardedFiles.erase(discarded);
            } else {
                ReleaseQueueTarget(target);
            }
        } else {
            QStringList &discarded = m_discardedFiles[size];
            if (!discarded.contains(source))
                discarded.append(source);
            QStringList record;
            for (auto it = m_discardedFiles.constBegin(); it != m_discardedFiles.constEnd(); ++it)
                record << ZovEnums::ZovMediaSizeToString(it.key()) + QStringLiteral(": ")
                              + it.value().join(QStringLiteral(", "));
            qDebug() << "LMApplication::onDirectoryChanged DISCARDED FILES " << record;
        }
    }
    // Links that are no more (removed, or a file now) are forgotten.
    if (m_linksSaid)
        m_linksSaid->KeepOnly(path, links);
}

void LMApplication::renameUndecodableNames(const QString &folder, const FolderScan &scan, QSet<QByteArray> &links)
{
    const QList<UndecodableNames::Entry> &entries = scan.undecodable;
    if (entries.isEmpty())
        return;
    const QString folderShown = QDir::toNativeSeparators(folder);
    const int settlePeriod = m_fileSystemWatcher ? m_fileSystemWatcher->SettlePeriod() : 0;
    const int maxBytes = FileSystemHelper::NameMax(folder);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 lookAgainIn = -1;
    bool renamed = false;
    for (int i = 0; i < entries.size(); ++i) {
        const UndecodableNames::Entry &entry = entries.at(i);
        const QByteArray key = QFile::encodeName(folder) + '/' + entry.name;
        // A link is not followed: a valid name would only lead the
        // station to whatever it points to. Said once for the link as it
        // is, also across restarts, as every link.
        if (entry.symbolicLink) {
            const QByteArray &linkKey = scan.undecodableLinkKeys.at(i);
            const QByteArray &link = scan.undecodableLinks.at(i);
            if (link.isEmpty())
                continue;
            links.insert(linkKey);
            if (!m_linksSaid || m_linksSaid->Note(linkKey, link)) {
                qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                            + tr("%1 in %2 is not printed: it is a symbolic link whose name is not "
                                                 "valid UTF-8")
                                                  .arg(UndecodableNames::Readable(entry.name), folderShown);
            }
            continue;
        }
        // A sub-folder is no photo, whatever its name; a download still
        // under way is left to finish, as under any name.
        if (!entry.regularFile || entry.name.endsWith("tvdownload"))
            continue;
        // A file still being written keeps its name until it has been quiet
        // as long as any other file must be before it is taken.
        const qint64 quietFor = now - entry.changedMs;
        if (quietFor < settlePeriod) {
            const qint64 left = settlePeriod - quietFor;
            lookAgainIn = lookAgainIn < 0 ? left : qMin(lookAgainIn, left);
            continue;
        }
        const QString shown = UndecodableNames::Readable(entry.name);
        QString target;
        int error = EEXIST;
        for (int choice = 1; error == EEXIST && choice <= 99; ++choice) {
            target = UndecodableNames::Derived(entry.name, choice, maxBytes);
            error = UndecodableNames::RenameNoReplace(folder, entry.name, target);
        }
        if (error == 0) {
            m_unrenamedNames.remove(key);
            renamed = true;
            qDebug() << "LMApplication::renameUndecodableNames" << shown << "renamed" << target;
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 "
                                             "so that it can be printed")
                                              .arg(shown, folderShown, target);
            continue;
        }
        // Said once for the file as it is.
        auto said = m_unrenamedNames.constFind(key);
        if (said != m_unrenamedNames.constEnd() && *said == entry.identity)
            continue;
        m_unrenamedNames.insert(key, entry.identity);
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("The photo %1 in %2 is not printed: its name is not valid UTF-8 and it "
                                         "could not be renamed (%3); give it another name to print it")
                                          .arg(shown, folderShown, QString::fromLocal8Bit(std::strerror(error)));
    }
    // The new names are made durable before anything relies on them; the
    // files under them are taken at the look that follows (this one read the
    // folder before).
    if (renamed && !DurableFile::SyncFolder(folder))
        qWarning() << "LMApplication::renameUndecodableNames cannot sync" << folder;
    if (renamed)
        m_foldersToReadAgain.insert(folder);
    if (lookAgainIn >= 0 && !m_undecodableLooks.contains(folder)) {
        m_undecodableLooks.insert(folder);
        QTimer::singleShot(int(qMin<qint64>(lookAgainIn, settlePeriod)) + 100, this, [this, folder] {
            m_undecodableLooks.remove(folder);
            onDirectoryChanged(folder);
        });
    }
}

void LMApplication::recreateWatchFolder(const QString &path)
{
    // A watch folder removed while the station runs is made again, if it is
    // still one of the station's.
    if (!m_fileSystemWatcher)
        return;
    const QString name = QFileInfo(path).fileName();
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    const bool ours = parent == QDir::cleanPath(QDir(m_fileSystemWatcher->BasePath()).absolutePath())
                      || (!m_fileSystemWatcher->AdditionalBasePath().isEmpty()
                          && parent == QDir::cleanPath(QDir(m_fileSystemWatcher->AdditionalBasePath()).absolutePath()));
    if (!ours || ZovEnums::StringToZovMediaSize(name) <= 0 || m_fileSystemWatcher->IsWatched(path))
        return;
    m_fileSystemWatcher->AddToWatchDirectory(name);
    const bool made = QFileInfo(path).isDir();
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + (made ? tr("The watch folder %1 was missing and has been created again")
                                        : tr("The watch folder %1 is missing and could not be created again"))
                                      .arg(QDir::toNativeSeparators(path));
}

bool LMApplication::ensureQueueFolder()
{
    const QString queue = GetQueueFolderPath();
    if (QFileInfo(queue).isDir())
        return true;
    const bool made = FileSystemHelper::CreateDirectory(queue);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + (made ? tr("The folder %1 was missing and has been created again")
                                        : tr("The folder %1 is missing and could not be created again; no photo is "
                                             "taken until it exists"))
                                      .arg(QDir::toNativeSeparators(queue));
    return made;
}

void LMApplication::finishRetriedWrites()
{
    if (m_printQueue) {
        for (const QString &printed : m_printQueue->WriteOwedArchiveMarksNow()) {
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The printed file %1 in %2 could not be marked to be archived before the "
                                             "stop: archive it from there by hand")
                                              .arg(QFileInfo(printed).fileName(),
                                                   QDir::toNativeSeparators(QFileInfo(printed).absolutePath()));
        }
    }
    if (!m_keptSourcesOwed)
        return;
    QString error;
    if (saveKeptSources(&error))
        return;
    // No start would know the photos kept since the list was last written:
    // printed already, they leave their folders now where they can, as
    // every printed photo does; the operator learns of any that stays.
    const QString list = QDir::toNativeSeparators(keptSourcesPath());
    for (const QString &path : std::as_const(m_keptSourcesUnwritten)) {
        const auto kept = m_keptSources.constFind(path);
        if (kept == m_keptSources.constEnd())
            continue;
        const PreparedFileRecord::Source photo{path, kept.value()};
        const PreparedFileRecord::SourceFate fate = PhotoRelease::Release(photo);
        qDebug() << "LMApplication::finishRetriedWrites kept photo unknown to the next start:" << path
                 << "released:" << fate;
        const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        if (fate == PreparedFileRecord::SourceDeleted) {
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The list of photos kept in their watch folders, %1, could not be "
                                             "written before the stop (%2). The printed file %3 was deleted from "
                                             "the watch folder %4 now, so that it is not printed again")
                                              .arg(list, error, FileSystemHelper::GetFileNameFromPath(path), folder);
        } else if (fate != PreparedFileRecord::SourceChanged) {
            const QString hidden = fate == PreparedFileRecord::SourceHidden ? PhotoRelease::HiddenFileOf(photo)
                                                                            : QString();
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The list of photos kept in their watch folders, %1, could not be "
                                             "written before the stop (%2). The printed file %3 is still in the "
                                             "watch folder %4: remove it from there before the next start, or it "
                                             "prints again")
                                              .arg(list, error,
                                                   hidden.isEmpty() ? FileSystemHelper::GetFileNameFromPath(path)
                                                                    : QFileInfo(hidden).fileName(),
                                                   folder);
        }
    }
}

QString LMApplication::keptSourcesPath() const
{
    return FileSystemHelper::PathCombine(GetTxtFolderPath(), QStringLiteral("keptSources.txt"));
}

void LMApplication::loadKeptSources()
{
    m_keptSources.clear();
    const QStringList lines = FileSystemHelper::ReadTextFile(keptSourcesPath()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const FileIdentity identity = FileIdentity::FromString(line.mid(tab + 1));
        // Only what is still there, unchanged, is worth remembering; one
        // whose content cannot be read now to tell stays kept (preparing it
        // again could print it twice). Kept as the file is now (a disk
        // mounted again numbers it anew).
        if (identity.Compare(line.left(tab)) != FileIdentity::Other) {
            FileIdentity now = FileIdentity::Of(line.left(tab));
            now.digest = identity.digest;
            m_keptSources.insert(line.left(tab), now);
        }
    }
}

bool LMApplication::saveKeptSources(QString *error)
{
    QByteArray text;
    for (auto it = m_keptSources.constBegin(); it != m_keptSources.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it->ToString().toUtf8() + '\n';
    QString why;
    if (DurableFile::WriteAtomically(keptSourcesPath(), text, &why)) {
        if (m_keptSourcesOwed)
            qDebug() << "LMApplication::saveKeptSources written again:" << keptSourcesPath();
        m_keptSourcesOwed = false;
        m_keptSourcesUnwritten.clear();
        if (m_keptSourcesSaid) {
            m_keptSourcesSaid = false;
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The list of photos kept in their watch folders, %1, could be written "
                                             "now: they are not printed again while they are unchanged")
                                              .arg(QDir::toNativeSeparators(keptSourcesPath()));
        }
        return true;
    }
    qWarning() << "LMApplication::saveKeptSources cannot write" << keptSourcesPath() << why;
    if (error)
        *error = why;
    // A start after this run would know nothing of a photo kept since the
    // last write, and print it again: the write is tried until it holds.
    m_keptSourcesOwed = true;
    if (!m_keptSourcesRetrying) {
        m_keptSourcesRetrying = true;
        QTimer::singleShot(s_keptSourcesRetryMs, this, [this] {
            m_keptSourcesRetrying = false;
            if (m_keptSourcesOwed)
                saveKeptSources();
        });
    }
    return false;
}

namespace {
QString linksSaidPath(const QString &txtFolder)
{
    return FileSystemHelper::PathCombine(txtFolder, QStringLiteral("linksSaid.txt"));
}
} // namespace

void LMApplication::loadLinksSaid()
{
    // A link said in an earlier run is not said again while it is the same
    // link; one made anew under its name is.
    m_linksSaid = std::make_unique<LinksSaid>(linksSaidPath(GetTxtFolderPath()));
    QString why;
    if (m_linksSaid->Load(&why))
        return;
    const QString path = m_linksSaid->RecordPath();
    qWarning() << "LMApplication::loadLinksSaid the list of links said" << path << "is not read:" << why;
    // Whatever stands there (a folder, a FIFO, a file of another user's)
    // goes aside, so that the list can be written again; the links there
    // are now were said before, or are said by this one event: never each
    // again at every start.
    QString error;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString aside = DurableFile::RenameAside(path, QFileInfo(path).absolutePath(),
                                                   QStringLiteral("linksSaid.unreadable-%1").arg(stamp),
                                                   QStringLiteral(".txt"), &error);
    m_linksSaid->SayAllUpTo();
    const QString shown = QDir::toNativeSeparators(path);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + (aside.isEmpty()
                                       ? tr("The list of symbolic links already named, %1, cannot be read (%2) and "
                                            "could not be moved aside (%3): the symbolic links now in the watch "
                                            "folders are not printed and are not named again one by one")
                                             .arg(shown, why, error)
                                       : tr("The list of symbolic links already named, %1, cannot be read (%2); it "
                                            "was kept as %3: the symbolic links now in the watch folders are not "
                                            "printed and are not named again one by one")
                                             .arg(shown, why, QDir::toNativeSeparators(aside)));
    m_linksSaid->Save();
}

QString LMApplication::ReserveQueueTarget(const QString &sourceFileName, const QString &sizeName)
{
    const QString queue = GetQueueFolderPath();
    const int maxBytes = PreparedFileName::MaxBytes(queue);
    // Taken by a prepared file of a job not yet printed, or by a crop that
    // is waiting or running: the first free "<name>-<n>_<size>.jpg".
    QString target;
    for (int n = 1; target.isEmpty() || FileSystemHelper::FileExists(target) || m_reservedTargets.contains(target); ++n)
        target = FileSystemHelper::PathCombine(queue, PreparedFileName::Make(sourceFileName, sizeName, n, maxBytes));
    m_reservedTargets.insert(target);
    return target;
}

void LMApplication::ReleaseQueueTarget(const QString &target)
{
    m_reservedTargets.remove(target);
}

MediaSizeTimer *LMApplication::findMediaSizeTimer(ZovEnums::ZovMediaSize size) const
{
    for (MediaSizeTimer *timer : m_mediaSizeTimers) {
        if (timer->MediaSize() == size)
            return timer;
    }
    return nullptr;
}

void LMApplication::ReinitializeFileSystemWatcher()
{
    if (!m_fileSystemWatcher)
        return;
    const QString base = m_fileSystemWatcher->BasePath();
    const QStringList folders = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        if (name == s_archiveFolderName || name == s_queueFolderName)
            continue;
        m_fileSystemWatcher->RemoveToWatchDirectory(name);
        const bool removed = QDir(base).rmdir(name);
        qDebug() << "LMApplication::ReinitializeFileSystemWatcher Deleting: " << name << "Success:" << removed;
    }
    const QString additional = m_fileSystemWatcher->AdditionalBasePath();
    if (!additional.isEmpty()) {
        const QStringList extra = QDir(additional).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : extra) {
            const bool removed = QDir(additional).rmdir(name);
            qDebug() << "LMApplication::ReinitializeFileSystemWatcher Deleting: " << name << "Success:" << removed;
        }
    }
    onPrintersAdded();
}

void LMApplication::InitializeAdditionLMPath()
{
    if (!m_fileSystemWatcher)
        return;
    const QString old = m_fileSystemWatcher->AdditionalBasePath();
    if (!old.isEmpty()) {
        m_fileSystemWatcher->UnwatchFolder(old);
        const QStringList folders = QDir(old).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : folders) {
            m_fileSystemWatcher->RemoveToWatchDirectory(name);
            const bool removed = QDir(old).rmdir(name);
            qDebug() << "LMApplication::InitializeAdditionLMPath Deleting: " << name << "Success:" << removed;
        }
    }
    SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    m_fileSystemWatcher->SetAdditionalBasePath(settings ? settings->AdditionalLMPath() : QString());
    onPrintersAdded();
}
