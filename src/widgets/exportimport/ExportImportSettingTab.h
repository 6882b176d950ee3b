#pragma once

#include "ISettingTab.h"
#include "SettingsArchive.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class LMApplication;
class LMRepository;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;

// Options tab that moves the station's configuration between stations as a
// ZIP archive (settings with the ICC profiles, and/or the borders and
// partial-matte patterns), imports such an archive, and packs the log
// folder for support. The zip tools run on a worker while the tab shows
// that it is busy.
class ExportImportSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    // The repository whose folders are exported and replaced; the
    // application is told what an import changed (both may be null: the
    // actions then report failure).
    explicit ExportImportSettingTab(LMRepository *repository = nullptr, LMApplication *app = nullptr,
                                    QWidget *parent = nullptr);
    ~ExportImportSettingTab() override;

    QString GetTabName() override;

    bool IsBusy() const;

    static const QString s_exportZipDefaultName;

signals:
    // A packing or unpacking started (true) or ended (false).
    void busyChanged(bool busy);

private slots:
    void onExportButtonClicked();
    void onImportButtonClicked();
    void onExportLogsButtonClicked();
    void onCloseButtonclicked();
    void onWorkFinished();

private:
    struct WorkResult
    {
        bool ok = false;
        QString reason;
    };
    using Completion = std::function<void(const WorkResult &)>;

    void runWork(std::function<WorkResult()> work, Completion completion);
    void setBusy(bool busy);
    void finishImport(const WorkResult &unpacked);
    static QString withZipSuffix(const QString &path);

    QPointer<LMRepository> m_repository;
    QPointer<LMApplication> m_app;
    QCheckBox *m_settingsCheckBox = nullptr;
    QCheckBox *m_bordersCheckBox = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportLogsButton = nullptr;
    QProgressBar *m_busyBar = nullptr;
    QFutureWatcher<WorkResult> m_watcher;
    Completion m_completion;
    std::unique_ptr<QTemporaryDir> m_importFolder;
};
