/*
 * Colour-correction tab of the options dialog. It edits the gamma, brightness, contrast and RGB
 * offset of each channel, plus saturation and sharpness, and shows the sample picture next to a
 * corrected preview. updateGUI loads the four channel settings from the SettingsModel into working
 * copies. The three channel sliders show whichever copy the combo box selects, and releasing a
 * slider writes back into that copy. Each change starts a ColorPreviewRenderer job on the thread
 * pool, with at most one render running and one request waiting. The settings model changes only
 * on confirm, reset or a save when closing; m_changed tracks unsaved edits.
 */
#include "ColorSettingTab.h"

#include "StationStyle.h"

#include "ColorPreviewRenderer.h"
#include "ColoredSlider.h"
#include "LMRepository.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"
#include "WidgetsHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>

#include <cmath>

// Kept outside any namespace because Q_INIT_RESOURCE cannot be used inside one; it registers the
// colors resource and is called before the sample path is used.
static void initColorsResources()
{
    Q_INIT_RESOURCE(colors);
}

namespace {

// WA_StyledBackground makes the plain QWidget paint the background its style sheet sets. The same
// colour goes to the check boxes and labels inside, so they do not show the page colour.
QWidget *panel(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("colorPanel"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("QWidget#colorPanel, QWidget#colorPanel QCheckBox, "
                                         "QWidget#colorPanel QLabel { background-color: %1; }")
                              .arg(QLatin1String(StationStyle::GroupBackground)));
    return widget;
}

} // namespace

ColorSettingTab::ColorSettingTab(LMRepository *repository, QMutex *printerMutex, QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
    , m_printerMutex(printerMutex)
{
    qDebug() << "ColorSettingTab::ColorSettingTab";
    initColorsResources();
    m_changed = false;
    // Without a repository or its settings, the tab edits its own default colours; every save then
    // fails, because saveSettings needs a repository.
    m_settings = repository ? repository->GetSettings() : nullptr;
    if (!m_settings) {
        m_ownSettings = new SettingsModel(this);
        m_ownSettings->ResetColors();
        m_settings = m_ownSettings;
    }
    // One flag shared by every preview job; the destructor sets it.
    m_previewCancelled = std::make_shared<std::atomic_bool>(false);

    auto *mainLayout = new QVBoxLayout(this);

    // First row: the two switches of the whole correction.
    auto *switchRow = new QHBoxLayout();
    switchRow->setAlignment(Qt::AlignLeft);
    m_useIcmCheckBox = new QCheckBox(tr("Use ICM"), this);
    m_useIcmCheckBox->setObjectName(QStringLiteral("useIcmCheckBox"));
    m_useIcmCheckBox->setStyleSheet(QStringLiteral("spacing: 10px"));
    m_useAutoCorrectionCheckBox = new QCheckBox(tr("Use Auto Color Correction"), this);
    m_useAutoCorrectionCheckBox->setObjectName(QStringLiteral("useAutoCorrectionCheckBox"));
    m_useAutoCorrectionCheckBox->setStyleSheet(QStringLiteral("spacing: 10px"));
    switchRow->addWidget(m_useIcmCheckBox);
    switchRow->addWidget(m_useAutoCorrectionCheckBox);
    mainLayout->addLayout(switchRow);

    // Second row: the sliders on the left, sample and result on the right.
    auto *middleRow = new QHBoxLayout();
    auto *left = new QVBoxLayout();

    QWidget *channelPanel = panel(this);
    auto *channelLayout = new QVBoxLayout(channelPanel);
    channelLayout->setAlignment(Qt::AlignCenter);
    m_correctionTypeCombo = new QComboBox(channelPanel);
    m_correctionTypeCombo->setObjectName(QStringLiteral("correctionTypeComboBox"));
    // Each item carries its CorrectionType as data, and currentType and onCorrectionTypeChanged
    // read that data, not the index. RGB is added last, which updateGUI relies on.
    m_correctionTypeCombo->addItem(tr("Gamma"), int(Gamma));
    m_correctionTypeCombo->addItem(tr("Brightness"), int(Brightness));
    m_correctionTypeCombo->addItem(tr("Contrast"), int(Contrast));
    m_correctionTypeCombo->addItem(tr("RGB"), int(RGB));
    m_syncChannelsCheckBox = new QCheckBox(tr("Sync Channels"), channelPanel);
    m_syncChannelsCheckBox->setObjectName(QStringLiteral("syncChannelsCheckBox"));
    m_redSlider = new ColoredSlider(QStringLiteral("#c73528"), tr("Red"), channelPanel);
    m_redSlider->setObjectName(QStringLiteral("redSlider"));
    m_greenSlider = new ColoredSlider(QStringLiteral("#4b9e4b"), tr("Green"), channelPanel);
    m_greenSlider->setObjectName(QStringLiteral("greenSlider"));
    m_blueSlider = new ColoredSlider(QStringLiteral("#1c5c95"), tr("Blue"), channelPanel);
    m_blueSlider->setObjectName(QStringLiteral("blueSlider"));
    channelLayout->addWidget(m_correctionTypeCombo);
    channelLayout->addWidget(m_syncChannelsCheckBox);
    channelLayout->addWidget(m_redSlider);
    channelLayout->addWidget(m_greenSlider);
    channelLayout->addWidget(m_blueSlider);

    QWidget *tonePanel = panel(this);
    auto *toneLayout = new QVBoxLayout(tonePanel);
    toneLayout->setAlignment(Qt::AlignCenter);
    m_saturationSlider = new ColoredSlider(QStringLiteral("#908e87"), tr("Saturation"), tonePanel);
    m_saturationSlider->setObjectName(QStringLiteral("saturationSlider"));
    m_sharpnessSlider = new ColoredSlider(QStringLiteral("#908e87"), tr("Sharpness"), tonePanel);
    m_sharpnessSlider->setObjectName(QStringLiteral("sharpnessSlider"));
    toneLayout->addWidget(m_saturationSlider);
    toneLayout->addWidget(m_sharpnessSlider);

    left->addWidget(channelPanel);
    left->addWidget(tonePanel);

    auto *pictures = new QHBoxLayout();
    // A sample that fails to load is a null image, and Render then returns at once without a
    // preview.
    m_sample.load(SamplePath());
    m_sampleButton = new QToolButton(this);
    m_sampleButton->setObjectName(QStringLiteral("sampleButton"));
    m_sampleButton->setStyleSheet(QStringLiteral("border: none"));
    m_sampleButton->setIconSize(QSize(220, 220));
    m_sampleButton->setIcon(QIcon(QPixmap::fromImage(m_sample)));
    m_resultButton = new QToolButton(this);
    m_resultButton->setObjectName(QStringLiteral("resultButton"));
    m_resultButton->setStyleSheet(QStringLiteral("border: none"));
    m_resultButton->setIconSize(QSize(220, 220));
    pictures->addWidget(m_sampleButton);
    pictures->addWidget(m_resultButton);

    middleRow->addLayout(left, 1);
    middleRow->addLayout(pictures, 2);
    mainLayout->addLayout(middleRow);

    // Third row: back, then reset and confirm.
    auto *buttons = new QHBoxLayout();
    QPushButton *back = WidgetsHelper::BackButton(QStringLiteral("backButton"), this);
    QPushButton *reset = WidgetsHelper::IconButton(QStringLiteral(":/images/Reset200.png"), QStringLiteral("resetButton"), this);
    QPushButton *confirm =
        WidgetsHelper::IconButton(QStringLiteral(":/images/Check200.png"), QStringLiteral("confirmButton"), this);
    buttons->addWidget(back);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(reset);
    buttons->addWidget(confirm);
    mainLayout->addLayout(buttons);

    m_previewWatcher = new QFutureWatcher<QImage>(this);
    connect(m_previewWatcher, &QFutureWatcher<QImage>::finished, this, &ColorSettingTab::onPreviewFinished);

    // Connected before updateGUI, so that when it moves the combo box to RGB the RGB sliders load
    // through onCorrectionTypeChanged.
    connect(m_correctionTypeCombo, &QComboBox::currentIndexChanged, this,
            &ColorSettingTab::onCorrectionTypeChanged);
    connect(m_redSlider, &ColoredSlider::sliderReleased, this, &ColorSettingTab::onRedSliderReleased);
    connect(m_greenSlider, &ColoredSlider::sliderReleased, this, &ColorSettingTab::onGreenSliderReleased);
    connect(m_blueSlider, &ColoredSlider::sliderReleased, this, &ColorSettingTab::onBlueSliderReleased);
    connect(m_saturationSlider, &ColoredSlider::sliderReleased, this, &ColorSettingTab::onSaturationSliderReleased);
    connect(m_sharpnessSlider, &ColoredSlider::sliderReleased, this, &ColorSettingTab::onSharpnessSliderReleased);
    connect(back, &QPushButton::clicked, this, &ColorSettingTab::onCloseButtonclicked);
    connect(reset, &QPushButton::clicked, this, &ColorSettingTab::onResetButtonclicked);
    connect(confirm, &QPushButton::clicked, this, &ColorSettingTab::onConfirmButtonclicked);

    updateGUI();

    // Connected only now: loading the stored values marks nothing changed.
    connect(m_useIcmCheckBox, &QCheckBox::stateChanged, this, &ColorSettingTab::onUseIcmStateChanged);
    connect(m_useAutoCorrectionCheckBox, &QCheckBox::stateChanged, this,
            &ColorSettingTab::onUseAutoColorCorrectionStateChanged);
    connect(m_syncChannelsCheckBox, &QCheckBox::stateChanged, this, &ColorSettingTab::onSyncChannelsStateChanged);

    // First preview, using the stored values.
    updatePreview();
    qDebug() << "ColorSettingTab::ColorSettingTab END";
}

ColorSettingTab::~ColorSettingTab()
{
    qDebug() << "ColorSettingTab::~ColorSettingTab";
    // A preview still waiting for the printer gives up; one already running
    // ends on its own and its result is dropped with the watcher.
    m_previewCancelled->store(true);
}

QString ColorSettingTab::GetTabName()
{
    return tr("colors_tab_name");
}

QString ColorSettingTab::SamplePath()
{
    initColorsResources();
    return QStringLiteral(":/images/colortest.jpg");
}

// ---- The channel slider table ---------------------------------------------------

int ColorSettingTab::SliderMinimum(CorrectionType type)
{
    return type == Gamma ? 50 : -100;
}

int ColorSettingTab::SliderMaximum(CorrectionType type)
{
    return type == Gamma ? 250 : 100;
}

// Passed to ColoredSlider::Reset with the value: 100 for gamma, whose slider counts hundredths,
// and 1 otherwise.
int ColorSettingTab::DivideFactor(CorrectionType type)
{
    return type == Gamma ? 100 : 1;
}

int ColorSettingTab::SliderValue(CorrectionType type, double value)
{
    // Gamma is kept in hundredths: rounded, so 1.15 (114.999... once
    // multiplied) stands at 115 and comes back as 1.15.
    const double scaled = type == Gamma ? std::round(value * 100.0) : std::trunc(value);
    // Other types are truncated, then both are clamped: brightness 150.7 gives 150 and then 100;
    // gamma 3.0 gives 300 and then 250.
    return qBound(SliderMinimum(type), int(scaled), SliderMaximum(type));
}

// Inverse of SliderValue within the range: 115 gives 1.15 for gamma, and 40 gives 40.0 otherwise.
double ColorSettingTab::ValueOfSlider(CorrectionType type, int sliderValue)
{
    return type == Gamma ? sliderValue / 100.0 : double(sliderValue);
}

// WorkingValues returns a copy for reading and working returns a reference for writing; RGB and
// any value outside the enum map to m_rgb.
ColorRGBSetting ColorSettingTab::WorkingValues(CorrectionType type) const
{
    switch (type) {
    case Gamma: return m_gamma;
    case Brightness: return m_brightness;
    case Contrast: return m_contrast;
    case RGB: break;
    }
    return m_rgb;
}

ColorRGBSetting &ColorSettingTab::working(CorrectionType type)
{
    switch (type) {
    case Gamma: return m_gamma;
    case Brightness: return m_brightness;
    case Contrast: return m_contrast;
    case RGB: break;
    }
    return m_rgb;
}

ColorSettingTab::CorrectionType ColorSettingTab::currentType() const
{
    return CorrectionType(m_correctionTypeCombo->currentData().toInt());
}

// ---- Loading and the sliders ----------------------------------------------------

void ColorSettingTab::updateGUI()
{
    m_gamma = m_settings->Gamma();
    m_brightness = m_settings->Brightness();
    m_contrast = m_settings->Contrast();
    m_rgb = m_settings->RGB();

    // After the constructor has run, these calls can emit stateChanged, which marks the tab
    // changed and may request a preview.
    m_useAutoCorrectionCheckBox->setChecked(m_settings->IsUseAutoCorrection());
    m_useIcmCheckBox->setChecked(m_settings->IsUseIcm());
    m_syncChannelsCheckBox->setChecked(m_settings->IsSyncChannels());

    m_saturationSlider->Reset(0, 100, m_settings->Saturation(), 1);
    m_sharpnessSlider->Reset(0, 100, m_settings->Sharpness(), 1);

    const int last = m_correctionTypeCombo->count() - 1;
    // setCurrentIndex emits currentIndexChanged only when the index changes. So when RGB is
    // already selected the sliders are reset directly; either way they show the freshly loaded
    // values.
    if (m_correctionTypeCombo->currentIndex() != last)
        m_correctionTypeCombo->setCurrentIndex(last);
    else
        resetCorrectionTypeSliders(RGB);
}

void ColorSettingTab::resetCorrectionTypeSliders(CorrectionType type)
{
    const ColorRGBSetting values = WorkingValues(type);
    const int min = SliderMinimum(type);
    const int max = SliderMaximum(type);
    const int factor = DivideFactor(type);
    m_redSlider->Reset(min, max, SliderValue(type, values.r), factor);
    m_greenSlider->Reset(min, max, SliderValue(type, values.g), factor);
    m_blueSlider->Reset(min, max, SliderValue(type, values.b), factor);
    // Reset can change a slider's title or value text, so the column widths are measured again.
    alignSliderColumns();
}

// Every slider gets the widest title width and the widest value width of all five, so labels and
// values line up in columns across both panels.
void ColorSettingTab::alignSliderColumns()
{
    const QList<ColoredSlider *> sliders{m_redSlider, m_greenSlider, m_blueSlider, m_saturationSlider,
                                         m_sharpnessSlider};
    int title = 0;
    int value = 0;
    for (const ColoredSlider *slider : sliders) {
        title = qMax(title, slider->TitleWidthHint());
        value = qMax(value, slider->ValueWidthHint());
    }
    for (ColoredSlider *slider : sliders)
        slider->SetColumnWidths(title, value);
}

void ColorSettingTab::showEvent(QShowEvent *event)
{
    // Measured again once the window's style sheet and font apply.
    alignSliderColumns();
    ISettingTab::showEvent(event);
}

void ColorSettingTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LanguageChange)
        alignSliderColumns();
    ISettingTab::changeEvent(event);
}

void ColorSettingTab::onCorrectionTypeChanged(int index)
{
    qDebug() << "ColorSettingTab::onCorrectionTypeChanged" << index;
    // An index of -1 means the combo box has no current item.
    if (index < 0)
        return;
    resetCorrectionTypeSliders(CorrectionType(m_correctionTypeCombo->itemData(index).toInt()));
}

void ColorSettingTab::updateRGBValues()
{
    const CorrectionType type = currentType();
    ColorRGBSetting &values = working(type);
    // A channel whose slider still stands where its value puts it keeps its
    // exact value: releasing one slider never changes another channel.
    const auto take = [type](double &value, const ColoredSlider *slider) {
        // Example for gamma: a stored 1.153 shows as 115. If the slider is still at 115, the value
        // stays 1.153; if it was moved to 120, the value becomes 1.20.
        if (SliderValue(type, value) != slider->Value())
            value = ValueOfSlider(type, slider->Value());
    };
    take(values.r, m_redSlider);
    take(values.g, m_greenSlider);
    take(values.b, m_blueSlider);
}

void ColorSettingTab::channelReleased(ColoredSlider *released)
{
    // With sync on, the other two sliders first take the released value, and updateRGBValues then
    // reads all three.
    if (m_syncChannelsCheckBox->isChecked()) {
        for (ColoredSlider *slider : {m_redSlider, m_greenSlider, m_blueSlider}) {
            if (slider != released)
                slider->SetValue(released->Value());
        }
    }
    updateRGBValues();
    updatePreview();
    m_changed = true;
}

void ColorSettingTab::onRedSliderReleased()
{
    qDebug() << "ColorSettingTab::onRedSliderReleased";
    channelReleased(m_redSlider);
}

void ColorSettingTab::onGreenSliderReleased()
{
    qDebug() << "ColorSettingTab::onGreenSliderReleased";
    channelReleased(m_greenSlider);
}

void ColorSettingTab::onBlueSliderReleased()
{
    qDebug() << "ColorSettingTab::onBlueSliderReleased";
    channelReleased(m_blueSlider);
}

// Saturation and sharpness have no working copy; startPreview and saveSettings read their sliders
// directly.
void ColorSettingTab::onSaturationSliderReleased()
{
    qDebug() << "ColorSettingTab::onSaturationSliderReleased";
    updatePreview();
    m_changed = true;
}

void ColorSettingTab::onSharpnessSliderReleased()
{
    qDebug() << "ColorSettingTab::onSharpnessSliderReleased";
    updatePreview();
    m_changed = true;
}

// ICM is not part of the preview job, so only the changed mark is set.
void ColorSettingTab::onUseIcmStateChanged(int state)
{
    qDebug() << "ColorSettingTab::onUseIcmStateChanged" << state;
    m_changed = true;
}

void ColorSettingTab::onUseAutoColorCorrectionStateChanged(int state)
{
    qDebug() << "ColorSettingTab::onUseAutoColorCorrectionStateChanged" << state;
    updatePreview();
    m_changed = true;
}

// Sync takes effect at the next channel slider release; no slider moves now.
void ColorSettingTab::onSyncChannelsStateChanged(int state)
{
    qDebug() << "ColorSettingTab::onSyncChannelsStateChanged" << state;
    m_changed = true;
}

// ---- Preview ----------------------------------------------------------------------

bool ColorSettingTab::IsPreviewRunning() const
{
    return m_previewRunning || m_previewPending;
}

void ColorSettingTab::updatePreview()
{
    // One render at a time; a request made meanwhile is served with the
    // newest values when the running one ends. The shown picture stays
    // until its successor is ready.
    if (m_previewRunning) {
        m_previewPending = true;
        return;
    }
    startPreview();
}

// Copies every value into the job, so edits made while it runs do not affect this render.
// Brightness, contrast and RGB offsets are passed as int, truncated toward zero; gamma stays
// double.
void ColorSettingTab::startPreview()
{
    m_previewPending = false;
    m_previewRunning = true;
    ColorPreviewRenderer::Job job;
    job.sample = m_sample;
    ColorCorrections &c = job.corrections;
    c.GammaRed = m_gamma.r;
    c.GammaGreen = m_gamma.g;
    c.GammaBlue = m_gamma.b;
    c.BrightnessRed = int(m_brightness.r);
    c.BrightnessGreen = int(m_brightness.g);
    c.BrightnessBlue = int(m_brightness.b);
    c.ContrastRed = int(m_contrast.r);
    c.ContrastGreen = int(m_contrast.g);
    c.ContrastBlue = int(m_contrast.b);
    c.RgbOffsetRed = int(m_rgb.r);
    c.RgbOffsetGreen = int(m_rgb.g);
    c.RgbOffsetBlue = int(m_rgb.b);
    c.Saturation = m_saturationSlider->Value();
    c.Sharpness = m_sharpnessSlider->Value();
    c.UseAutoCorrection = m_useAutoCorrectionCheckBox->isChecked();
    job.printerMutex = m_printerMutex;
    job.cancelled = m_previewCancelled;

    // The busy cursor and tooltip are cleared in onPreviewFinished once no render is left.
    m_resultButton->setCursor(Qt::BusyCursor);
    m_resultButton->setToolTip(tr("Updating the preview..."));
    // The lambda holds its own copy of the job, and the watcher delivers onPreviewFinished on this
    // thread.
    m_previewWatcher->setFuture(QtConcurrent::run([job] { return ColorPreviewRenderer::Render(job); }));
}

// A null result keeps the picture already shown. A pending request starts a new render at once
// with the current values.
void ColorSettingTab::onPreviewFinished()
{
    m_previewRunning = false;
    const QImage image = m_previewWatcher->result();
    const bool updated = !image.isNull();
    qDebug() << "ColorSettingTab::onPreviewFinished updated:" << updated;
    if (updated) {
        m_previewImage = image;
        m_resultButton->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    if (m_previewPending) {
        startPreview();
    } else {
        m_resultButton->unsetCursor();
        m_resultButton->setToolTip(QString());
    }
    // Emitted for every finished render and carries whether the shown picture changed.
    emit previewFinished(updated);
}

// ---- Saving and the buttons ---------------------------------------------------------

bool ColorSettingTab::saveSettings()
{
    m_settings->SetUseIcm(m_useIcmCheckBox->isChecked());
    m_settings->SetUseAutoCorrection(m_useAutoCorrectionCheckBox->isChecked());
    m_settings->SetSyncChannels(m_syncChannelsCheckBox->isChecked());
    m_settings->SetGamma(m_gamma);
    m_settings->SetBrightness(m_brightness);
    m_settings->SetContrast(m_contrast);
    m_settings->SetRGB(m_rgb);
    m_settings->SetSaturation(m_saturationSlider->Value());
    m_settings->SetSharpness(m_sharpnessSlider->Value());
    // Without a repository, saved is false and nothing is written.
    const bool saved = m_repository && m_repository->SaveSettings(m_settings);
    if (!saved)
        qWarning() << "ColorSettingTab::saveSettings the settings could not be saved";
    return saved;
}

void ColorSettingTab::showSaveFailure()
{
    QMessageBoxHelper::ShowSimpleAlert(tr("The settings could not be saved"));
}

// m_changed is cleared only after a successful save, so after a failure closing still asks.
void ColorSettingTab::onConfirmButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "ColorSettingTab::onConfirmButtonclicked";
    if (!saveSettings()) {
        showSaveFailure();
        return;
    }
    QMessageBoxHelper::ShowSimpleAlert(tr("Settings saved"));
    m_changed = false;
}

// Resets the model to default colours and saves. The controls and the preview are reloaded from
// the model whether or not the save worked; m_changed is cleared only on success.
void ColorSettingTab::onResetButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "ColorSettingTab::onResetButtonclicked";
    m_settings->ResetColors();
    const bool saved = m_repository && m_repository->SaveSettings(m_settings);
    updateGUI();
    resetCorrectionTypeSliders(RGB);
    updatePreview();
    if (!saved) {
        showSaveFailure();
        return;
    }
    m_changed = false;
}

// Unchanged settings close at once. Any answer other than Save or Discard keeps the tab open.
void ColorSettingTab::onCloseButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "ColorSettingTab::onCloseButtonclicked";
    if (!m_changed) {
        emit closeOptionsPopup();
        return;
    }
    const int answer = QMessageBoxHelper::ShowSaveDiscardDialog(tr("Some color settings have been changed"),
                                                                tr("Would you like to keep it?"));
    if (answer == QMessageBox::Save) {
        // A failed save keeps the tab open, with its edits.
        if (!saveSettings()) {
            showSaveFailure();
            return;
        }
        emit closeOptionsPopup();
    } else if (answer == QMessageBox::Discard) {
        emit closeOptionsPopup();
    }
}
