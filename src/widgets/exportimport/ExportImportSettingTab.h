#pragma once

#include "ISettingTab.h"
#include "SettingsTransfer.h"

#include <QPointer>
#include <QString>

class LMApplication;
class LMRepository;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

// Options tab that moves the station's configuration between stations as a
// ZIP archive (settings with the ICC profiles, and/or the borders and
// partial-matte patterns), imports such an archive, and packs the log
// folder for support. The work is done by the application's
// SettingsTransfer, on workers, while the tab shows that it is busy; the tab
// can be closed at any time without waiting, and a tab opened meanwhile
// shows the work still under way.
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
    void onTransferFinished(const SettingsTransfer::Outcome &outcome);

private:
    void setBusy(bool busy);
    static QString withZipSuffix(const QString &path);

    QPointer<LMRepository> m_repository;
    QPointer<LMApplication> m_app;
    QPointer<SettingsTransfer> m_transfer;
    QCheckBox *m_settingsCheckBox = nullptr;
    QCheckBox *m_bordersCheckBox = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_exportLogsButton = nullptr;
    QProgressBar *m_busyBar = nullptr;
    // This tab started the import under way.
    bool m_importing = false;
};
