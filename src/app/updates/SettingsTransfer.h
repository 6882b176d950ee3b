#pragma once

#include "SettingsArchive.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class LMApplication;
class LMRepository;
class QTemporaryDir;

// Runs the export of settings or logs and the import of settings, one at a
// time, for whichever tab starts them. It belongs to the application (or,
// without one, to the repository), not to the window: closing the options
// dialog neither waits for a tool nor stops an import, which finishes (or
// is rolled back) as one unit and tells the operator its outcome.
//
// An import unpacks, checks and stages its copies beside the repository's
// folders on a worker; only the swap and the reload of the settings model
// and the borders run on the GUI thread, as one short step at the end; the
// folders replaced go on a worker again. No widget is touched by a worker.
class SettingsTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Action { ExportSettings, ExportLogs, Import };
    Q_ENUM(Action)

    struct Outcome
    {
        Action action = Action::Import;
        // Export: the archive is in place. Import: the archive was unpacked
        // (whatever was then imported).
        bool ok = false;
        QString reason;
        SettingsArchive::ImportResult imported;
    };

    // A child of the owner, which outlives every dialog.
    explicit SettingsTransfer(QObject *owner);
    // Abandons an import still under way without waiting for its worker:
    // nothing is swapped in, the worker stops its tool or copy within a
    // moment, and what it staged is removed at the next start. Only when
    // the owner goes, at the end of the program.
    ~SettingsTransfer() override;

    // The owner's runner, made on first use; null without an owner.
    static SettingsTransfer *For(QObject *owner);

    bool IsBusy() const { return m_busy; }

    // Packs the folders of baseFolder into zipFile, made in the run's
    // private folder: only the finished archive goes into zipFile's folder.
    // False (nothing started) while another action runs.
    bool StartExport(Action action, const QString &baseFolder, const QStringList &folders, const QString &zipFile);
    // Imports the archive into the repository; the application (may be
    // null) is told what changed.
    bool StartImport(LMRepository *repository, LMApplication *app, const QString &zipFile);

signals:
    void busyChanged(bool busy);
    // After the outcome was shown to the operator.
    void finished(SettingsTransfer::Outcome outcome);

private slots:
    void onWorkFinished();
    void onCleanupFinished();
    // The program quits: an import under way is abandoned (as above), so
    // that the end of the program never waits for it.
    void abandon();

private:
    struct Work
    {
        bool ok = false;
        QString reason;
        SettingsArchive::Staged staged;
    };

    void setBusy(bool busy);
    void finishImport(const Work &work);
    void report(const Outcome &outcome);

    bool m_busy = false;
    Action m_action = Action::Import;
    QPointer<LMRepository> m_repository;
    QPointer<LMApplication> m_app;
    SettingsArchive::Targets m_targets;
    // Shared with the worker, which may outlive this object at quit.
    std::shared_ptr<QTemporaryDir> m_importFolder;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    bool m_abandoned = false;
    QFutureWatcher<Work> m_watcher;
    // Removes the folders an import no longer needs; the runner stays busy
    // until it is done.
    QFutureWatcher<void> m_cleanup;
};
