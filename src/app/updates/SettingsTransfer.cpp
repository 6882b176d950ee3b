#include "SettingsTransfer.h"

#include "DurableFile.h"
#include "FolderSwap.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LogArchive.h"
#include "QMessageBoxHelper.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportImportSettingTab", text);
}

// Packs the settings in the run's private folder; only the finished
// archive goes into the chosen folder, so that an export stopped at any
// moment leaves nothing there (what it made in the private folder goes at
// the next start).
bool exportSettings(const QString &baseFolder, const QStringList &folders, const QString &zipFile, QString *reason)
{
    const QFileInfo target(zipFile);
    if (target.fileName().isEmpty() || !target.dir().exists()) {
        *reason = QCoreApplication::translate("SettingsArchive", "The archive's folder does not exist");
        return false;
    }
    if (target.isDir()) {
        *reason = QCoreApplication::translate("SettingsArchive", "A folder of that name exists");
        return false;
    }
    const QString privateFolder = TempFolder::Path();
    const auto work = privateFolder.isEmpty() ? nullptr
                                              : std::make_unique<QTemporaryDir>(
                                                  QDir(privateFolder).filePath(QStringLiteral("export-XXXXXX")));
    if (!work || !work->isValid()) {
        *reason = QCoreApplication::translate("LogArchive", "No private folder could be made for the export");
        return false;
    }
    const QString partial = QDir(work->path()).filePath(QStringLiteral("archive.zip"));
    if (!SettingsArchive::Export(baseFolder, folders, partial, reason))
        return false;
    QString why;
    if (!DurableFile::MoveInto(partial, target.absoluteFilePath(), &why)) {
        qDebug() << "SettingsTransfer the archive could not be put in place:" << why;
        *reason = QCoreApplication::translate("SettingsArchive", "The archive could not be put in place");
        return false;
    }
    return true;
}

} // namespace

SettingsTransfer::SettingsTransfer(QObject *owner)
    : QObject(owner)
{
    connect(&m_watcher, &QFutureWatcher<Work>::finished, this, &SettingsTransfer::onWorkFinished);
    connect(&m_cleanup, &QFutureWatcher<void>::finished, this, &SettingsTransfer::onCleanupFinished);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SettingsTransfer::abandon);
}

SettingsTransfer::~SettingsTransfer()
{
    abandon();
    m_watcher.disconnect(this);
    m_cleanup.disconnect(this);
    // An export under way finishes on its own (its archive appears whole
    // or not at all); an import stops at once. Neither is waited for here.
}

void SettingsTransfer::abandon()
{
    if (m_abandoned)
        return;
    m_abandoned = true;
    *m_cancel = true;
    if (m_busy)
        qDebug() << "SettingsTransfer::abandon the work under way is abandoned";
}

SettingsTransfer *SettingsTransfer::For(QObject *owner)
{
    if (!owner)
        return nullptr;
    if (auto *runner = owner->findChild<SettingsTransfer *>(QString(), Qt::FindDirectChildrenOnly))
        return runner;
    return new SettingsTransfer(owner);
}

void SettingsTransfer::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

bool SettingsTransfer::StartExport(Action action, const QString &baseFolder, const QStringList &folders,
                                   const QString &zipFile)
{
    if (m_busy || action == Action::Import)
        return false;
    m_action = action;
    setBusy(true);
    m_watcher.setFuture(QtConcurrent::run([action, baseFolder, folders, zipFile]() {
        Work work;
        if (action == Action::ExportLogs) {
            // The log folder has bounds of its own, not an import's.
            const LogArchive::Result logs =
                LogArchive::Export(QDir(baseFolder).filePath(folders.value(0)), zipFile);
            work.ok = logs.ok;
            work.reason = logs.reason;
        } else {
            work.ok = exportSettings(baseFolder, folders, zipFile, &work.reason);
        }
        return work;
    }));
    return true;
}

bool SettingsTransfer::StartImport(LMRepository *repository, LMApplication *app, const QString &zipFile)
{
    if (m_busy || m_abandoned)
        return false;
    m_action = Action::Import;
    m_repository = repository;
    m_app = app;
    m_targets = SettingsArchive::TargetsOf(repository);
    const QString temp = TempFolder::Path();
    m_importFolder = temp.isEmpty()
                         ? nullptr
                         : std::make_shared<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("import-XXXXXX")));
    if (!repository || !m_importFolder || !m_importFolder->isValid()) {
        m_importFolder.reset();
        Outcome outcome;
        outcome.reason = repository ? tr("No private folder could be made for the import") : QString();
        report(outcome);
        emit finished(outcome);
        return true;
    }
    // Unpacked into a folder of its own inside the private one, which must
    // not exist before; the worker removes it once its copies are staged.
    const QString folder = QDir(m_importFolder->path()).filePath(QStringLiteral("archive"));
    const SettingsArchive::Targets targets = m_targets;
    // The worker owns what it uses: at quit it may go on for a moment
    // after this object is gone.
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    const std::shared_ptr<QTemporaryDir> importFolder = m_importFolder;
    setBusy(true);
    m_watcher.setFuture(QtConcurrent::run([zipFile, folder, targets, cancel, importFolder]() {
        Work work;
        work.ok = SettingsArchive::Unpack(zipFile, folder, &work.reason, cancel.get());
        bool settingsReadable = true;
        if (work.ok && !cancel->load())
            work.ok = SettingsArchive::CheckUnpacked(folder, &settingsReadable, &work.reason);
        if (work.ok && !cancel->load())
            work.staged = SettingsArchive::Stage(targets, folder, settingsReadable, cancel.get());
        if (cancel->load()) {
            // Abandoned at quit: nothing more is done here; the private
            // folder goes when the program ends, staged copies at the next
            // start.
            importFolder->setAutoRemove(false);
            work.ok = false;
            return work;
        }
        FolderSwap::RemoveTree(folder);
        return work;
    }));
    return true;
}

void SettingsTransfer::onWorkFinished()
{
    const Work work = m_watcher.result();
    if (m_action == Action::Import) {
        finishImport(work);
        return;
    }
    Outcome outcome;
    outcome.action = m_action;
    outcome.ok = work.ok;
    outcome.reason = work.reason;
    report(outcome);
    setBusy(false);
    emit finished(outcome);
}

void SettingsTransfer::finishImport(const Work &work)
{
    m_importFolder.reset(); // empty by now
    if (m_abandoned) {
        setBusy(false);
        return;
    }
    QStringList leftovers;
    Outcome outcome;
    outcome.action = Action::Import;
    outcome.ok = work.ok;
    outcome.reason = work.reason;
    if (work.ok) {
        // The short step on the GUI thread: renames and reloads.
        outcome.imported = SettingsArchive::Commit(m_repository, m_targets, work.staged, &leftovers);
        qDebug() << "ExportImportSettingTab::onImportButtonClicked Settings imported: "
                 << outcome.imported.settingsImported;
        qDebug() << "ExportImportSettingTab::onImportButtonClicked Borders imported: "
                 << outcome.imported.bordersImported;
        SettingsArchive::AnnounceImport(m_app, outcome.imported);
    }
    report(outcome);
    emit finished(outcome);
    if (leftovers.isEmpty()) {
        setBusy(false);
        return;
    }
    // Folders of at most the import's bounds, removed off the GUI thread;
    // at quit the removal stops and the next start finishes it.
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    m_cleanup.setFuture(QtConcurrent::run([leftovers, cancel]() {
        for (const QString &folder : leftovers)
            FolderSwap::RemoveTree(folder, cancel.get());
    }));
}

void SettingsTransfer::onCleanupFinished()
{
    setBusy(false);
}

void SettingsTransfer::report(const Outcome &outcome)
{
    switch (outcome.action) {
    case Action::ExportSettings:
        if (outcome.ok)
            QMessageBoxHelper::ShowSimpleAlert(tr("Settings exported successfully"));
        else
            QMessageBoxHelper::ShowSimpleAlert(tr("Settings not exported"), outcome.reason);
        return;
    case Action::ExportLogs:
        // Done with a reason: only the most recent days went.
        if (outcome.ok)
            QMessageBoxHelper::ShowSimpleAlert(tr("Logs exported successfully"), outcome.reason);
        else
            QMessageBoxHelper::ShowSimpleAlert(tr("Logs not exported"), outcome.reason);
        return;
    case Action::Import:
        break;
    }
    const SettingsArchive::ImportResult &result = outcome.imported;
    // A unit that could not be put in place is said with its reason, and
    // nothing that stayed out is ever called imported.
    if (!outcome.ok) // this message is not translated
        QMessageBoxHelper::ShowSimpleAlert(QStringLiteral("Settings not imported"), outcome.reason);
    else if (!result.problem.isEmpty() && !result.settingsImported && !result.bordersImported)
        QMessageBoxHelper::ShowSimpleAlert(QStringLiteral("Settings not imported"), result.problem);
    else if (result.settingsImported && result.bordersImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings and borders imported correctly"));
    else if (result.settingsImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings imported correctly"), result.problem);
    else if (result.bordersImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Borders imported correctly"));
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to import settings"));
}
