#pragma once

#include "ISettingTab.h"

#include <QString>

#include <functional>

class IZovManager;
class LMApplication;
class LMRepository;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class SettingsModel;

// The general print and program settings: prints per image, overcoats,
// resolution, metrics, language, start-up and archive switches, high
// density, the paper-finishing thresholds, the multicut timeout, the 2-inch
// cut offset, decurl and the additional watch folder. Controls change a
// working copy only; Save writes it, saves the settings file and sets off
// what the changed values need (watch folders, additional folder, restart).
class SettingsSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    // What a saved change sets off in the running station.
    struct Actions
    {
        // The watch folders are named by print sizes in the chosen metrics.
        std::function<void()> reinitializeWatchFolders;
        std::function<void()> initializeAdditionalFolder;
        std::function<void()> restart;
    };
    // The running station's actions (none without an application object).
    static Actions ActionsOf(LMApplication *app);

    // The seventeen settings the tab edits.
    struct Values
    {
        int prints = 1;
        int overcoat = 0;
        int partialMatteOvercoat = 101;
        int resolution = 0;
        int metrics = 0;
        QString language;
        bool startMinimized = false;
        bool archiveImages = true;
        bool highDensity = true;
        int remainingPrintsError = 1;
        int remainingPrintsWarning = 21;
        bool errorMessage = false;
        int multicutTimeout = 10;
        int twoInchesCutOffset = 0;
        bool decurl = true;
        QString additionalFolder;

        static Values Read(const SettingsModel &settings);
        void Write(SettingsModel &settings) const;
    };

    // The repository gives and saves the settings (none: the defaults are
    // shown and nothing can be saved); the printer manager's list decides
    // which printer-bound controls are enabled.
    SettingsSettingTab(LMRepository *repository, IZovManager *printers, Actions actions,
                       QWidget *parent = nullptr);
    ~SettingsSettingTab() override;

    QString GetTabName() override;

    Values WorkingValues() const { return m_values; }

    // Prints per image the tab accepts.
    static constexpr int s_minPrints = 1;
    static constexpr int s_maxPrints = 99;

private slots:
    void onPrintsChanged(int value);
    void onOvercoatTypeChanged(int index);
    void onPartialMatteOvercoatTypeChanged(int index);
    void onResolutionChanged(int index);
    void onMetricsChanged(int index);
    void onLanguageChanged(int index);
    void onStartMinimizedChanged(int state);
    void onArchiveImagesChanged(int state);
    void onHighDensityChanged(int state);
    void onMinRemainingPrintsErrorChanged(int value);
    void onMinRemainingPrintsErrorMessageChanged(int index);
    void onMinRemainingPrintsWarningChanged(int value);
    void onMulticutSecsTimeoutChanged(int value);
    void onTwoInchesCutOffsetChanged(int value);
    void onDecurlChanged(int state);
    void onChangeLMPathClicked();
    void onResetLMPathClicked();
    void onCloseButtonclicked();
    void onSaveButtonclicked();

private:
    void retrieveSettings();
    bool isTwoInchCutSupported() const;
    bool isPZ270Connected() const;

    LMRepository *m_repository = nullptr;
    SettingsModel *m_settings = nullptr;
    IZovManager *m_printers = nullptr;
    Actions m_actions;
    Values m_values;

    QComboBox *m_overcoatCombo = nullptr;
    QComboBox *m_partialMatteOvercoatCombo = nullptr;
    QComboBox *m_resolutionCombo = nullptr;
    QComboBox *m_metricsCombo = nullptr;
    QComboBox *m_languageCombo = nullptr;
    QComboBox *m_errorMessageCombo = nullptr;
    QLineEdit *m_additionalFolderEdit = nullptr;
};
