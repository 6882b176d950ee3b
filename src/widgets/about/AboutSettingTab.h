#pragma once

#include "ISettingTab.h"
#include "SoftwareUpdateFlow.h"

#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

// Options tab with the product line (running version and rights notice) and
// the station's own update: check for updates, download with progress, and
// install the verified package. The update itself is the application's
// SoftwareUpdateFlow; the tab shows and drives it.
class AboutSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    // flow: the application's software update (null: nothing to check).
    explicit AboutSettingTab(SoftwareUpdateFlow *flow = nullptr, QWidget *parent = nullptr);
    ~AboutSettingTab() override;

    QString GetTabName() override;

    // Shows what belongs to the stage of the update (the flow's own stage
    // whenever it changes).
    void ShowStage(SoftwareUpdateFlow::Stage stage);

private slots:
    void onCheckForUpdatesButtonClicked(bool checked);
    void onInstallUpdatesClicked(bool checked);
    void onDownloadUpdateProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onCloseButtonclicked(bool checked);
    void updateGUI();

private:
    QPointer<SoftwareUpdateFlow> m_flow;
    QLabel *m_productLabel = nullptr;
    QPushButton *m_installButton = nullptr;
    QPushButton *m_checkButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_progressLabel = nullptr;
};
