// The watch folders of the application object: one folder per print size
// that a connected printer supports, the files taken from them and handed to
// the crop queue, and the files that found no usable printer.

#include "LMApplication.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "MediaSizeTimer.h"
#include "SettingsModel.h"
#include "ZovImageCropper.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

namespace {

// The default listing of a folder: files and sub-folders, "." and ".."
// included, hidden entries left out, by name ignoring case.
QStringList listFolder(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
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
            const bool watched = m_fileSystemWatcher->IsWatched(folder);
            m_fileSystemWatcher->AddToWatchDirectory(name);
            // Photos already waiting in a folder newly watched are taken as
            // if they had just been dropped.
            if (!watched && m_fileSystemWatcher->IsWatched(folder))
                QTimer::singleShot(0, this, [this, folder] { onDirectoryChanged(folder); });
            if (ZovEnums::SupportsMulticut(size) && !findMediaSizeTimer(size)) {
                auto *timer = new MediaSizeTimer(this, size);
                connect(timer, &MediaSizeTimer::timeout, this, &LMApplication::onMediaSizeTimer);
                m_mediaSizeTimers.append(timer);
            }
        }
    }
    requeueLeftoverFiles();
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
    static const QStringList rejected{
        QStringLiteral("."),          QStringLiteral(".."),         FileSystemWatcher::s_probeFileName,
        QStringLiteral("FrameH.png"), QStringLiteral("FrameV.png"), QStringLiteral("PMH.jpg"),
        QStringLiteral("PMV.jpg"),
    };
    if (rejected.contains(fileName))
        return false;
    return !fileName.endsWith(QLatin1String("tvdownload"));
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

void LMApplication::onDirectoryChanged(QString path)
{
    const QString folderName = QFileInfo(path).fileName();
    qDebug() << "LMApplication::onDirectoryChanged content of the folder: " << path;
    qDebug() << "LMApplication::onDirectoryChanged folder name: " << folderName;

    if (!QFileInfo(path).isDir()) {
        recreateWatchFolder(path);
        return;
    }

    const ZovEnums::ZovMediaSize size = ZovEnums::StringToZovMediaSize(folderName);
    const bool usable = hasUsablePrinter(size);
    const QString absoluteFolder = QDir(path).absolutePath();
    if (usable && !ensureQueueFolder())
        return;

    const QStringList entries = listFolder(path);
    for (const QString &entry : entries) {
        if (!IsValidFile(entry))
            continue;
        const QString source = FileSystemHelper::PathCombine(path, entry);
        // A folder, even one named like an image, is no photo.
        if (!QFileInfo(source).isFile())
            continue;
        // A file still being copied in is left for the report that follows
        // once it has stopped changing.
        if (m_fileSystemWatcher && !m_fileSystemWatcher->IsFileSettled(source)) {
            qDebug() << "LMApplication::onDirectoryChanged file still changing: " << entry;
            continue;
        }
        const FileIdentity identity = FileIdentity::Of(source);
        // Prepared already, but it could not be deleted.
        auto kept = m_keptSources.find(source);
        if (kept != m_keptSources.end()) {
            if (*kept == identity)
                continue;
            m_keptSources.erase(kept);
            saveKeptSources();
        }
        // A file refused for its content is offered again only once it has
        // changed (a file that failed as it is would fail again).
        auto refused = m_refusedFiles.constFind(source);
        if (refused != m_refusedFiles.constEnd()) {
            if (*refused == identity)
                continue;
            m_refusedFiles.remove(source);
        }
        // One that failed for a passing reason waits for its next try
        // unless it has changed since.
        auto retry = m_retries.constFind(source);
        if (retry != m_retries.constEnd() && retry->identity == identity
            && retry->due > QDateTime::currentMSecsSinceEpoch())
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
        // Only what is still there, unchanged, is worth remembering.
        if (identity.IsValid() && FileIdentity::Of(line.left(tab)) == identity)
            m_keptSources.insert(line.left(tab), identity);
    }
}

void LMApplication::saveKeptSources() const
{
    QByteArray text;
    for (auto it = m_keptSources.constBegin(); it != m_keptSources.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it->ToString().toUtf8() + '\n';
    if (!DurableFile::WriteAtomically(keptSourcesPath(), text))
        qWarning() << "LMApplication::saveKeptSources cannot write" << keptSourcesPath();
}

QString LMApplication::QueueNameStem(const QString &sourceFileName)
{
    // The prepared file's name is handed to the image tools of the page
    // composition: only letters, digits, blanks and "-_.()" are kept, every
    // other character becomes "_".
    QString stem = FileSystemHelper::GetFileNameWithoutExtension(sourceFileName);
    for (QChar &c : stem) {
        if (!c.isLetterOrNumber() && !QStringLiteral(" -_.()").contains(c))
            c = QLatin1Char('_');
    }
    return stem;
}

QString LMApplication::ReserveQueueTarget(const QString &sourceFileName, const QString &sizeName)
{
    const QString queue = GetQueueFolderPath();
    const QString stem = QueueNameStem(sourceFileName);
    const QString suffix = QStringLiteral("_") + sizeName + QStringLiteral(".jpg");
    QString target = FileSystemHelper::PathCombine(queue, stem + suffix);
    // Taken by a prepared file of a job not yet printed, or by a crop that
    // is waiting or running: the first free "<stem>-<n>_<size>.jpg".
    for (int n = 2; FileSystemHelper::FileExists(target) || m_reservedTargets.contains(target); ++n)
        target = FileSystemHelper::PathCombine(queue, stem + QLatin1Char('-') + QString::number(n) + suffix);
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
