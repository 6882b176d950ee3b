/*
 * Builds the general settings page as two form columns, a folder row and back/save buttons, each
 * control filled from a working copy of type Values. The constructor reads that copy from the
 * repository's SettingsModel, or from reset defaults when there is none. It builds every control
 * from the copy and connects signals only afterwards, so building the page calls no slot. Each
 * slot copies one control's value or item data into the copy. Save writes the copy into the model
 * and asks the repository to save it. On failure it puts the model back; on success it runs the
 * Actions that a changed language, metrics or folder call for.
 */
#include "SettingsSettingTab.h"

#include "FileDialogHelper.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LanguageHelper.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"
#include "ZovPrinter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Qt::PartiallyChecked counts as unchecked; the tab's check boxes are plain two-state boxes, so in
// practice only Checked and Unchecked arrive.
bool isChecked(int state)
{
    return state == Qt::Checked;
}

// Makes the item whose data equals `value` current; none matching leaves
// the first item.
void selectByData(QComboBox *combo, const QVariant &value)
{
    // addItem stores its data argument under Qt::UserRole, so this matches against the values
    // given to addItem in the constructor; -1 means no item matched.
    const int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

SettingsSettingTab::Actions SettingsSettingTab::ActionsOf(LMApplication *app)
{
    // Default-constructed, every std::function is empty; onSaveButtonclicked tests each one before
    // calling, so a null app gives a tab whose saves set nothing off.
    Actions actions;
    if (!app)
        return actions;
    // QPointer turns null when the application object is destroyed, so a lambda called after that
    // does nothing instead of reaching a deleted object.
    QPointer<LMApplication> station(app);
    actions.reinitializeWatchFolders = [station] {
        if (station)
            station->ReinitializeFileSystemWatcher();
    };
    actions.initializeAdditionalFolder = [station] {
        if (station)
            station->InitializeAdditionLMPath();
    };
    actions.restart = [station] {
        if (station)
            station->Restart();
    };
    return actions;
}

// Enum settings are kept as ints so they compare directly with the combo boxes' int item data and
// with one another in onSaveButtonclicked; Write casts them back.
SettingsSettingTab::Values SettingsSettingTab::Values::Read(const SettingsModel &s)
{
    Values v;
    v.prints = s.PrintsQuantity();
    v.overcoat = int(s.Overcoat());
    v.partialMatteOvercoat = int(s.PartialMatteOvercoat());
    v.resolution = int(s.Resolution());
    v.metrics = int(s.Metrics());
    v.language = s.Language();
    v.startMinimized = s.IsStartMinimized();
    v.archiveImages = s.IsArchiveImages();
    v.highDensity = s.IsHighDensity();
    v.remainingPrintsError = s.MinRemainingPrintsError();
    v.remainingPrintsWarning = s.MinRemainingPrintsWarning();
    v.errorMessage = s.MinRemainingPrintsErrorMessage();
    v.multicutTimeout = s.MultiCutSecsTimeout();
    v.twoInchesCutOffset = s.TwoInchesCutOffset();
    v.decurl = s.IsDecurl();
    v.additionalFolder = s.AdditionalLMPath();
    return v;
}

// Only changes the in-memory model; nothing reaches the settings file until
// LMRepository::SaveSettings is called, as onSaveButtonclicked does right after writing.
void SettingsSettingTab::Values::Write(SettingsModel &s) const
{
    s.SetPrintsQuantity(prints);
    s.SetOvercoat(ZovEnums::ZovOvercoat(overcoat));
    s.SetPartialMatteOvercoat(ZovEnums::ZovOvercoat(partialMatteOvercoat));
    s.SetResolution(ZovEnums::ZovResolution(resolution));
    s.SetMetrics(ZovEnums::ZovMetrics(metrics));
    s.SetLanguage(language);
    s.SetStartMinimized(startMinimized);
    s.SetArchiveImages(archiveImages);
    s.SetHighDensity(highDensity);
    s.SetMinRemainingPrintsError(remainingPrintsError);
    s.SetMinRemainingPrintsWarning(remainingPrintsWarning);
    s.SetMinRemainingPrintsErrorMessage(errorMessage);
    s.SetMultiCutSecsTimeout(multicutTimeout);
    s.SetTwoInchesCutOffset(twoInchesCutOffset);
    s.SetDecurl(decurl);
    s.SetAdditionalLMPath(additionalFolder);
}

// m_settings is taken from the repository once; with no repository it stays null, the page shows
// defaults and Save refuses.
SettingsSettingTab::SettingsSettingTab(LMRepository *repository, IZovManager *printers, Actions actions,
                                       QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
    , m_settings(repository ? repository->GetSettings() : nullptr)
    , m_printers(printers)
    , m_actions(std::move(actions))
{
    qDebug() << "SettingsSettingTab::SettingsSettingTab";
    // Must run before any control is built, because every control's starting value is read from
    // m_values.
    retrieveSettings();
    // Both checks look at the printer list once, here; printers that connect or leave later do not
    // change which controls are enabled.
    const bool twoInchCut = isTwoInchCutSupported();
    const bool pz270 = isPZ270Connected();

    auto *mainLayout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout();
    auto *leftForm = new QFormLayout();
    auto *rightForm = new QFormLayout();
    columns->addLayout(leftForm);
    columns->addSpacing(30);
    columns->addLayout(rightForm);
    mainLayout->addLayout(columns);

    // Left column.
    auto *prints = new QSpinBox(this);
    prints->setObjectName(QStringLiteral("printsSpinBox"));
    prints->setRange(s_minPrints, s_maxPrints);
    // The value is set before the signal is connected, as with every control below, so building
    // the page runs no slot and logs nothing.
    prints->setValue(m_values.prints);
    connect(prints, &QSpinBox::valueChanged, this, &SettingsSettingTab::onPrintsChanged);
    leftForm->addRow(tr("Prints"), prints);

    m_overcoatCombo = new QComboBox(this);
    m_overcoatCombo->setObjectName(QStringLiteral("overcoatComboBox"));
    // The working copy takes an item's data, not its row. If a stored overcoat matches no item,
    // the first row is shown, while m_values.overcoat keeps the stored number until the user picks
    // one.
    m_overcoatCombo->addItem(tr("Glossy"), int(ZovEnums::OVERCOAT_FINISH_GLOSSY));
    m_overcoatCombo->addItem(tr("Matte"), 1);
    m_overcoatCombo->addItem(tr("Luster"), 22);
    m_overcoatCombo->addItem(tr("Fine matte"), 21);
    selectByData(m_overcoatCombo, m_values.overcoat);
    connect(m_overcoatCombo, &QComboBox::currentIndexChanged, this, &SettingsSettingTab::onOvercoatTypeChanged);
    leftForm->addRow(tr("Overcoat type"), m_overcoatCombo);

    m_partialMatteOvercoatCombo = new QComboBox(this);
    m_partialMatteOvercoatCombo->setObjectName(QStringLiteral("partialMatteOvercoatComboBox"));
    m_partialMatteOvercoatCombo->addItem(tr("Matte"), 101);
    m_partialMatteOvercoatCombo->addItem(tr("Luster"), 122);
    m_partialMatteOvercoatCombo->addItem(tr("Fine matte"), 121);
    selectByData(m_partialMatteOvercoatCombo, m_values.partialMatteOvercoat);
    connect(m_partialMatteOvercoatCombo, &QComboBox::currentIndexChanged, this,
            &SettingsSettingTab::onPartialMatteOvercoatTypeChanged);
    leftForm->addRow(tr("Partial matte overcoat type"), m_partialMatteOvercoatCombo);

    m_resolutionCombo = new QComboBox(this);
    m_resolutionCombo->setObjectName(QStringLiteral("resolutionComboBox"));
    // These item data are what m_values.resolution holds and Write casts to ZovResolution; the
    // labels are plain numbers and are not translated.
    m_resolutionCombo->addItem(QStringLiteral("300"), 0);
    m_resolutionCombo->addItem(QStringLiteral("600"), 1);
    selectByData(m_resolutionCombo, m_values.resolution);
    connect(m_resolutionCombo, &QComboBox::currentIndexChanged, this, &SettingsSettingTab::onResolutionChanged);
    leftForm->addRow(tr("Resolution"), m_resolutionCombo);

    m_metricsCombo = new QComboBox(this);
    m_metricsCombo->setObjectName(QStringLiteral("metricsComboBox"));
    m_metricsCombo->addItem(tr("Inches"), 0);
    m_metricsCombo->addItem(tr("Cm"), 1);
    selectByData(m_metricsCombo, m_values.metrics);
    connect(m_metricsCombo, &QComboBox::currentIndexChanged, this, &SettingsSettingTab::onMetricsChanged);
    leftForm->addRow(tr("Metrics"), m_metricsCombo);

    m_languageCombo = new QComboBox(this);
    m_languageCombo->setObjectName(QStringLiteral("languageComboBox"));
    // The language code is the item data and is what gets saved; a stored code missing from the
    // available languages leaves the first language shown.
    for (const Language &language : LanguageHelper::GetAvailableLanguages())
        m_languageCombo->addItem(language.Name(), language.Code());
    selectByData(m_languageCombo, m_values.language);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsSettingTab::onLanguageChanged);
    leftForm->addRow(tr("Language"), m_languageCombo);

    // Builds one left-column check box and returns it; the slot receives the int state that
    // QCheckBox::stateChanged emits.
    auto addCheck = [this, leftForm](const QString &label, const QString &name, bool value,
                                     void (SettingsSettingTab::*slot)(int)) {
        auto *box = new QCheckBox(this);
        box->setObjectName(name);
        box->setChecked(value);
        connect(box, &QCheckBox::stateChanged, this, slot);
        leftForm->addRow(label, box);
        return box;
    };
    addCheck(tr("Start minimized"), QStringLiteral("startMinimizedCheckBox"), m_values.startMinimized,
             &SettingsSettingTab::onStartMinimizedChanged);
    addCheck(tr("Archive images"), QStringLiteral("archiveImagesCheckBox"), m_values.archiveImages,
             &SettingsSettingTab::onArchiveImagesChanged);
    addCheck(tr("High density"), QStringLiteral("highDensityCheckBox"), m_values.highDensity,
             &SettingsSettingTab::onHighDensityChanged);

    // Right column.
    m_errorMessageCombo = new QComboBox(this);
    m_errorMessageCombo->setObjectName(QStringLiteral("errorMessageComboBox"));
    // Bool item data, so selectByData matches m_values.errorMessage directly and
    // onMinRemainingPrintsErrorMessageChanged reads the choice back with toBool.
    m_errorMessageCombo->addItem(tr("Yes"), true);
    m_errorMessageCombo->addItem(tr("No"), false);
    selectByData(m_errorMessageCombo, m_values.errorMessage);
    connect(m_errorMessageCombo, &QComboBox::currentIndexChanged, this,
            &SettingsSettingTab::onMinRemainingPrintsErrorMessageChanged);
    rightForm->addRow(tr("Paper finishing - Error"), m_errorMessageCombo);

    // Right-column counterpart of addCheck. setRange comes before setValue, so a stored value
    // outside the range is clamped on screen: 150 shows as 99, while m_values keeps 150 until the
    // box is edited.
    auto addSpin = [this, rightForm](const QString &label, const QString &name, int min, int max, int value,
                                     void (SettingsSettingTab::*slot)(int)) {
        auto *spin = new QSpinBox(this);
        spin->setObjectName(name);
        spin->setRange(min, max);
        spin->setValue(value);
        connect(spin, &QSpinBox::valueChanged, this, slot);
        rightForm->addRow(label, spin);
        return spin;
    };
    addSpin(tr("Paper finishing - Warning"), QStringLiteral("warningSpinBox"), 0, 99,
            m_values.remainingPrintsWarning, &SettingsSettingTab::onMinRemainingPrintsWarningChanged);
    addSpin(tr("Multicut timeout (sec.)"), QStringLiteral("multicutTimeoutSpinBox"), 0, 99,
            m_values.multicutTimeout, &SettingsSettingTab::onMulticutSecsTimeoutChanged);
    QSpinBox *offset = addSpin(tr("2 inches cut offset (px)"), QStringLiteral("twoInchesCutOffsetSpinBox"), -20, 20,
                               m_values.twoInchesCutOffset, &SettingsSettingTab::onTwoInchesCutOffsetChanged);
    // A disabled box still shows the stored offset, and Save still writes it.
    offset->setEnabled(twoInchCut);

    auto *decurl = new QCheckBox(this);
    decurl->setObjectName(QStringLiteral("decurlCheckBox"));
    decurl->setChecked(m_values.decurl);
    // Decurl is editable only when a PZ270 is connected, a narrower test than the one for the
    // 2-inch cut offset.
    decurl->setEnabled(pz270);
    connect(decurl, &QCheckBox::stateChanged, this, &SettingsSettingTab::onDecurlChanged);
    rightForm->addRow(tr("Decurl"), decurl);

    // Every field keeps the room its longest value needs: a long label in
    // some language never squeezes a spin box or a combo box's text.
    for (QFormLayout *form : {leftForm, rightForm}) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // itemAt returns null for a row without a field. Check boxes keep their own policy and
            // are skipped.
            QLayoutItem *item = form->itemAt(row, QFormLayout::FieldRole);
            QWidget *field = item ? item->widget() : nullptr;
            // With QSizePolicy::Minimum the field's size hint becomes its least width, so the form
            // cannot shrink it below that.
            if (field && !qobject_cast<QCheckBox *>(field))
                field->setSizePolicy(QSizePolicy::Minimum, field->sizePolicy().verticalPolicy());
        }
    }

    // The additional watch folder.
    auto *folderRow = new QHBoxLayout();
    folderRow->addWidget(new QLabel(tr("Additional Lumo path"), this), 1);
    m_additionalFolderEdit = new QLineEdit(this);
    m_additionalFolderEdit->setObjectName(QStringLiteral("additionalFolderLineEdit"));
    // Read-only: the path changes only through the browse action or the clear button, and both
    // also update m_values.
    m_additionalFolderEdit->setReadOnly(true);
    m_additionalFolderEdit->setText(m_values.additionalFolder);
    // The action sits inside the line edit at its right end and opens the folder dialog.
    QAction *browse = m_additionalFolderEdit->addAction(QIcon(QStringLiteral(":/images/explorer.png")),
                                                         QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("changeFolderAction"));
    connect(browse, &QAction::triggered, this, &SettingsSettingTab::onChangeLMPathClicked);
    folderRow->addWidget(m_additionalFolderEdit, 5);
    // Clears the folder; Save then sees it differ from the stored path and calls
    // initializeAdditionalFolder.
    auto *clear = new QPushButton(this);
    clear->setObjectName(QStringLiteral("resetFolderButton"));
    clear->setFixedSize(20, 20);
    clear->setIcon(QIcon(QStringLiteral(":/images/Delete200.png")));
    clear->setIconSize(QSize(20, 20));
    connect(clear, &QPushButton::clicked, this, &SettingsSettingTab::onResetLMPathClicked);
    folderRow->addWidget(clear, 1);
    mainLayout->addLayout(folderRow);

    // The stretch takes the spare height, so the back and save buttons stay at the bottom.
    mainLayout->addStretch(1);
    auto *buttons = new QHBoxLayout();
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(QIcon(QStringLiteral(":/images/Back200.png")));
    back->setIconSize(QSize(32, 32));
    connect(back, &QPushButton::clicked, this, &SettingsSettingTab::onCloseButtonclicked);
    auto *save = new QPushButton(this);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setIcon(QIcon(QStringLiteral(":/images/Check200.png")));
    save->setIconSize(QSize(32, 32));
    connect(save, &QPushButton::clicked, this, &SettingsSettingTab::onSaveButtonclicked);
    buttons->addWidget(back);
    // Keeps back at the left edge and save at the right.
    buttons->addStretch(1);
    buttons->addWidget(save);
    mainLayout->addLayout(buttons);
}

SettingsSettingTab::~SettingsSettingTab()
{
    qDebug() << "SettingsSettingTab::~SettingsSettingTab";
}

QString SettingsSettingTab::GetTabName()
{
    // The source text is a key; without a translation the tab shows it as is.
    return tr("settings_tab_name");
}

void SettingsSettingTab::retrieveSettings()
{
    if (m_settings) {
        m_values = Values::Read(*m_settings);
    } else {
        // A temporary model reset to its defaults fills m_values, so the page shows the model's
        // defaults rather than the Values member initializers.
        SettingsModel defaults;
        defaults.Reset();
        m_values = Values::Read(defaults);
    }
}

// Walks the printer list and answers true at the first PZ270, or at the first VT330, VT15 or LX7
// that supports CSP_6x2 media. A null manager or an empty list gives false.
bool SettingsSettingTab::isTwoInchCutSupported() const
{
    if (!m_printers)
        return false;
    for (ZovPrinter *printer : m_printers->GetPrinters()) {
        if (printer->IsPZ270())
            return true;
        if ((printer->IsVT330() || printer->IsVT15() || printer->IsLX7())
            && printer->SupportsMediaSize(ZovEnums::CSP_6x2))
            return true;
    }
    return false;
}

// Same walk, but only a PZ270 counts: a VT330 alone with CSP_6x2 enables the offset but not
// decurl.
bool SettingsSettingTab::isPZ270Connected() const
{
    if (!m_printers)
        return false;
    for (ZovPrinter *printer : m_printers->GetPrinters()) {
        if (printer->IsPZ270())
            return true;
    }
    return false;
}

// ---- Controls into the working copy ---------------------------------------------

void SettingsSettingTab::onPrintsChanged(int value)
{
    qDebug() << "SettingsSettingTab::onPrintsChanged" << value;
    m_values.prints = value;
}

void SettingsSettingTab::onOvercoatTypeChanged(int index)
{
    qDebug() << "SettingsSettingTab::onOvercoatTypeChanged" << index;
    // The copy gets the selected row's data; for example row 2, Luster, gives 22.
    m_values.overcoat = m_overcoatCombo->itemData(index).toInt();
}

void SettingsSettingTab::onPartialMatteOvercoatTypeChanged(int index)
{
    qDebug() << "SettingsSettingTab::onPartialMatteOvercoatTypeChanged" << index;
    m_values.partialMatteOvercoat = m_partialMatteOvercoatCombo->itemData(index).toInt();
}

void SettingsSettingTab::onResolutionChanged(int index)
{
    qDebug() << "SettingsSettingTab::onResolutionChanged" << index;
    m_values.resolution = m_resolutionCombo->itemData(index).toInt();
}

void SettingsSettingTab::onMetricsChanged(int index)
{
    qDebug() << "SettingsSettingTab::onMetricsChanged" << index;
    m_values.metrics = m_metricsCombo->itemData(index).toInt();
}

void SettingsSettingTab::onLanguageChanged(int index)
{
    qDebug() << "SettingsSettingTab::onLanguageChanged" << index;
    // The code, not the shown name, goes into the copy; Save compares it with the stored code to
    // decide whether to ask for a restart.
    m_values.language = m_languageCombo->itemData(index).toString();
}

void SettingsSettingTab::onStartMinimizedChanged(int state)
{
    qDebug() << "SettingsSettingTab::onStartMinimizedChanged" << state;
    m_values.startMinimized = isChecked(state);
}

void SettingsSettingTab::onArchiveImagesChanged(int state)
{
    qDebug() << "SettingsSettingTab::onArchiveImagesChanged" << state;
    m_values.archiveImages = isChecked(state);
}

void SettingsSettingTab::onHighDensityChanged(int state)
{
    qDebug() << "SettingsSettingTab::onHighDensityChanged" << state;
    m_values.highDensity = isChecked(state);
}

void SettingsSettingTab::onMinRemainingPrintsErrorChanged(int value)
{
    qDebug() << "SettingsSettingTab::onMinRemainingPrintsErrorChanged" << value;
    m_values.remainingPrintsError = value;
}

void SettingsSettingTab::onMinRemainingPrintsErrorMessageChanged(int index)
{
    qDebug() << "SettingsSettingTab::onMinRemainingPrintsErrorMessageChanged" << index;
    m_values.errorMessage = m_errorMessageCombo->itemData(index).toBool();
}

void SettingsSettingTab::onMinRemainingPrintsWarningChanged(int value)
{
    qDebug() << "SettingsSettingTab::onMinRemainingPrintsWarningChanged" << value;
    m_values.remainingPrintsWarning = value;
}

void SettingsSettingTab::onMulticutSecsTimeoutChanged(int value)
{
    qDebug() << "SettingsSettingTab::onMulticutSecsTimeoutChanged" << value;
    m_values.multicutTimeout = value;
}

void SettingsSettingTab::onTwoInchesCutOffsetChanged(int value)
{
    qDebug() << "SettingsSettingTab::onTwoInchesCutOffsetChanged" << value;
    m_values.twoInchesCutOffset = value;
}

void SettingsSettingTab::onDecurlChanged(int state)
{
    qDebug() << "SettingsSettingTab::onDecurlChanged" << state;
    m_values.decurl = isChecked(state);
}

void SettingsSettingTab::onChangeLMPathClicked()
{
    qDebug() << "SettingsSettingTab::onChangeLMPathClicked";
    // The dialog starts at the home folder; an empty result leaves the copy and the line edit as
    // they were.
    const QString folder = FileDialogHelper::GetExistingDirectory(this, QString(), QDir::homePath());
    if (folder.isEmpty())
        return;
    m_values.additionalFolder = folder;
    m_additionalFolderEdit->setText(folder);
    qDebug().noquote() << "SettingsSettingTab::onChangeLMPathClicked New dir: " + folder;
}

void SettingsSettingTab::onResetLMPathClicked()
{
    qDebug() << "SettingsSettingTab::onResetLMPathClicked";
    // The line edit and m_values are cleared together so they never disagree.
    m_values.additionalFolder = QString();
    m_additionalFolderEdit->setText(QString());
}

void SettingsSettingTab::onCloseButtonclicked()
{
    qDebug() << "SettingsSettingTab::onCloseButtonclicked";
    // Only asks to close; m_values is not written, so edits that were not saved never reach the
    // model.
    emit closeOptionsPopup();
}

// ---- Save -----------------------------------------------------------------------------

void SettingsSettingTab::onSaveButtonclicked()
{
    qDebug() << "SettingsSettingTab::onSaveButtonclicked";
    // Without a model or repository there is nothing to write to; the user is told and the working
    // copy is kept.
    if (!m_settings || !m_repository) {
        QMessageBoxHelper::ShowSimpleAlert(tr("The settings could not be saved"));
        return;
    }
    // Read before Write, so the three comparisons see the model as it was and not the new copy.
    const Values stored = Values::Read(*m_settings);
    const bool languageChanged = stored.language != m_values.language;
    const bool metricsChanged = stored.metrics != m_values.metrics;
    const bool folderChanged = stored.additionalFolder != m_values.additionalFolder;

    // The model must hold the copy before SaveSettings, which is handed the model to save.
    m_values.Write(*m_settings);
    if (!m_repository->SaveSettings(m_settings)) {
        // The running station keeps what the file holds; the edits stay in
        // the tab for another try.
        stored.Write(*m_settings);
        qWarning() << "SettingsSettingTab::onSaveButtonclicked the settings could not be saved";
        QMessageBoxHelper::ShowSimpleAlert(tr("The settings could not be saved"));
        return;
    }

    // Runs only after a successful save. For example, metrics going from 0 to 1 with language and
    // folder unchanged reinitializes the watch folders and then shows Settings saved.
    if (metricsChanged && m_actions.reinitializeWatchFolders)
        m_actions.reinitializeWatchFolders();
    // Also runs when the folder was cleared to empty, since that differs from a stored path.
    if (folderChanged && m_actions.initializeAdditionalFolder)
        m_actions.initializeAdditionalFolder();
    // A language change ends with the restart question instead of the Settings saved alert;
    // answering No keeps the new language saved for the next start.
    if (languageChanged) {
        const int answer = QMessageBoxHelper::ShowYesNoDialog(tr("The changes you have made require a software restart"),
                                                              tr("Do you want to restart the software?"));
        // With an empty restart action, Yes does nothing more.
        if (answer == QMessageBox::Yes && m_actions.restart)
            m_actions.restart();
        return;
    }
    QMessageBoxHelper::ShowSimpleAlert(tr("Settings saved"));
}
