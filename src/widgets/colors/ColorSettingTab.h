#pragma once

#include "ColorRGBSetting.h"
#include "ISettingTab.h"

#include <QFutureWatcher>
#include <QImage>

#include <atomic>
#include <memory>

class ColoredSlider;
class LMRepository;
class QCheckBox;
class QComboBox;
class QMutex;
class QPushButton;
class QToolButton;
class SettingsModel;

// The colour corrections of every print: use of the ICC profiles, the
// automatic (Velk) correction, gamma, brightness, contrast and offset per
// channel, saturation and sharpness. The tab edits working copies; nothing
// reaches the settings before Confirm, Save on leaving, or Reset (which
// saves the defaults at once). A preview shows the sample picture corrected
// with the edited values, rendered on a worker.
class ColorSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    enum CorrectionType { Gamma = 0, Brightness = 1, Contrast = 2, RGB = 3 };

    // The repository gives the settings and saves them; without one the tab
    // shows the defaults and cannot save. The printer mutex is taken around
    // the ImageMagick run of the preview (none: no lock).
    ColorSettingTab(LMRepository *repository, QMutex *printerMutex, QWidget *parent = nullptr);
    ~ColorSettingTab() override;

    QString GetTabName() override;

    // How the three channel sliders show each kind of correction.
    static int SliderMinimum(CorrectionType type);
    static int SliderMaximum(CorrectionType type);
    static int DivideFactor(CorrectionType type);
    // Slider position of a stored value (gamma in hundredths, rounded) and
    // the value a slider position stands for.
    static int SliderValue(CorrectionType type, double value);
    static double ValueOfSlider(CorrectionType type, int sliderValue);

    bool IsChanged() const { return m_changed; }
    bool IsPreviewRunning() const;
    QImage PreviewImage() const { return m_previewImage; }
    // The working triple of one kind (what Confirm would save).
    ColorRGBSetting WorkingValues(CorrectionType type) const;

    // The sample picture compiled into the program.
    static QString SamplePath();

signals:
    // A preview run ended; `updated` tells whether a new picture is shown.
    void previewFinished(bool updated);

private slots:
    void onUseIcmStateChanged(int state);
    void onUseAutoColorCorrectionStateChanged(int state);
    void onCorrectionTypeChanged(int index);
    void onSyncChannelsStateChanged(int state);
    void onRedSliderReleased();
    void onGreenSliderReleased();
    void onBlueSliderReleased();
    void onSaturationSliderReleased();
    void onSharpnessSliderReleased();
    void onCloseButtonclicked(bool checked);
    void onResetButtonclicked(bool checked);
    void onConfirmButtonclicked(bool checked);
    void onPreviewFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateGUI();
    // Gives the five sliders one width for their titles and one for their
    // values, so that the grooves stand in one column in every language.
    void alignSliderColumns();
    void updatePreview();
    void resetCorrectionTypeSliders(CorrectionType type);
    void updateRGBValues();
    bool saveSettings();
    void channelReleased(ColoredSlider *released);
    CorrectionType currentType() const;
    ColorRGBSetting &working(CorrectionType type);
    void startPreview();
    void showSaveFailure();

    LMRepository *m_repository = nullptr;
    SettingsModel *m_settings = nullptr;
    // The settings shown when there is no repository.
    SettingsModel *m_ownSettings = nullptr;
    QMutex *m_printerMutex = nullptr;

    QCheckBox *m_useIcmCheckBox = nullptr;
    QCheckBox *m_useAutoCorrectionCheckBox = nullptr;
    QComboBox *m_correctionTypeCombo = nullptr;
    QCheckBox *m_syncChannelsCheckBox = nullptr;
    ColoredSlider *m_redSlider = nullptr;
    ColoredSlider *m_greenSlider = nullptr;
    ColoredSlider *m_blueSlider = nullptr;
    ColoredSlider *m_saturationSlider = nullptr;
    ColoredSlider *m_sharpnessSlider = nullptr;
    QToolButton *m_sampleButton = nullptr;
    QToolButton *m_resultButton = nullptr;

    ColorRGBSetting m_gamma;
    ColorRGBSetting m_brightness;
    ColorRGBSetting m_contrast;
    ColorRGBSetting m_rgb;
    bool m_changed = false;

    QImage m_sample;
    QImage m_previewImage;
    QFutureWatcher<QImage> *m_previewWatcher = nullptr;
    // A preview asked for while one runs: rendered with the newest values
    // once the running one ends.
    bool m_previewPending = false;
    // From the start of a render until its result has been handled.
    bool m_previewRunning = false;
    std::shared_ptr<std::atomic_bool> m_previewCancelled;
};
