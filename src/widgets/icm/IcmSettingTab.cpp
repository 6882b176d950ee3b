/*
 * Builds the colour profile page: one grid line per printer model, each with a combo of that
 * model's profile files, the chosen file's date and description, and an add button. The combos are
 * filled at once from file names, and a worker then reads each file's details and hands them to
 * applyDetails; adding a profile checks the picked file on a second worker before the repository
 * takes it. Each selection is written to its row's settings property and saved at once, and IsBusy
 * stays true while either worker runs.
 */
#include "IcmSettingTab.h"

#include "StationStyle.h"

#include "DateHelper.h"
#include "FileDialogHelper.h"
#include "FileSystemHelper.h"
#include "IccProfileCheck.h"
#include "IcmInfo.h"
#include "PrintersColorProfile.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>

namespace {


IcmInfo *recordAt(const QComboBox *combo, int index)
{
    // Each combo entry carries its IcmInfo record as item data; index -1, meaning no selection,
    // gives null.
    return index >= 0 ? combo->itemData(index).value<IcmInfo *>() : nullptr;
}

} // namespace

IcmSettingTab::IcmSettingTab(LMRepository *repository, QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
{
    qDebug() << "IcmSettingTab::IcmSettingTab";
    m_settings = repository ? repository->GetSettings() : nullptr;
    // Without a repository's settings, a model owned by this tab is made and given its ICM reset,
    // so the language and row properties can still be read.
    if (!m_settings) {
        m_settings = new SettingsModel(this);
        m_settings->ResetIcm();
    }
    m_dateFormat = DateHelper::GetFormatFromLanguage(m_settings->Language());

    // Each row: the label shown, the printer key naming the repository's profiles and the widgets,
    // and the name of the settings property that holds the chosen file.
    m_rows = {
        {"LX7/HS", PrintersColorProfile::LX7, "lx7ColorProfile"},
        {"VT15", PrintersColorProfile::VT15, "vt15ColorProfile"},
        {"VT25/DX", PrintersColorProfile::VT25, "vt25ColorProfile"},
        {"VT330", PrintersColorProfile::VT330, "vt330ColorProfile"},
        {"VT330 MM", PrintersColorProfile::VT330_MM, "vt330MmColorProfile"},
        {"VT450 PP", PrintersColorProfile::VT450_PP, "vt450PpColorProfile"},
        {"VT450 SD", PrintersColorProfile::VT450_SD, "vt450SdColorProfile"},
        {"VT450 MM", PrintersColorProfile::VT450_MM, "vt450MmColorProfile"},
        {"PZ270 PD", PrintersColorProfile::PZ270_PD, "pz270PdColorProfile"},
        {"PZ270 SD", PrintersColorProfile::PZ270_SD, "pz270SdColorProfile"},
    };

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(new QHBoxLayout());
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(StationStyle::PageScrollSheet());
    auto *content = new QWidget(scroll);
    auto *grid = new QGridLayout(content);

    // Maximum widths of the four headed columns; each row's widgets use the same caps, and the add
    // buttons in column 4 have no heading.
    const int widths[] = {75, 220, 80, 300};
    const QString headers[] = {tr("Printer"), tr("Current Profile"), tr("Date"), tr("Description")};
    for (int column = 0; column < 4; ++column) {
        auto *header = new QLabel(headers[column], content);
        header->setMaximumWidth(widths[column]);
        grid->addWidget(header, 0, column);
    }

    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const int line = i + 1;
        auto *label = new QLabel(QString::fromLatin1(row.label), content);
        label->setMaximumWidth(widths[0]);
        row.combo = new QComboBox(content);
        row.combo->setObjectName(QStringLiteral("profileComboBox_") + row.printerKey);
        row.combo->setMaximumWidth(widths[1]);
        row.dateLabel = new QLabel(content);
        row.dateLabel->setMaximumWidth(widths[2]);
        row.descriptionLabel = new QLabel(content);
        row.descriptionLabel->setMaximumWidth(widths[3]);
        row.addButton = new QPushButton(tr("Add Profile..."), content);
        row.addButton->setObjectName(QStringLiteral("addProfileButton_") + row.printerKey);
        row.addButton->setStyleSheet(StationStyle::TextButtonSheet());
        row.addButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.combo, line, 1);
        grid->addWidget(row.dateLabel, line, 2);
        grid->addWidget(row.descriptionLabel, line, 3);
        grid->addWidget(row.addButton, line, 4);
        // The row index is captured, since every row's button goes to the same handler.
        connect(row.addButton, &QPushButton::clicked, this, [this, i] { onAddProfileClicked(i); });

        populateRow(i, m_settings->property(row.property).toString());
        // Connected only now: filling the row stores nothing by itself.
        connect(row.combo, &QComboBox::currentIndexChanged, this, [this, i](int index) { onProfileChanged(i, index); });
    }
    m_rows.first().combo->setFocusPolicy(Qt::NoFocus);
    grid->setRowStretch(m_rows.size() + 1, 1);
    scroll->setWidget(content);
    mainLayout->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout();
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("backButton"));
    back->setIcon(QIcon(QStringLiteral(":/images/Back200.png")));
    back->setIconSize(QSize(32, 32));
    connect(back, &QPushButton::clicked, this, &IcmSettingTab::onCloseButtonclicked);
    buttons->addWidget(back);
    buttons->addStretch(1);
    mainLayout->addLayout(buttons);

    m_infoWatcher = new QFutureWatcher<DetailsMap>(this);
    connect(m_infoWatcher, &QFutureWatcher<DetailsMap>::finished, this, &IcmSettingTab::onProfileInfoFinished);
    m_addWatcher = new QFutureWatcher<AddCheck>(this);
    connect(m_addWatcher, &QFutureWatcher<AddCheck>::finished, this, &IcmSettingTab::onAddCheckFinished);

    // The profile information takes one tool run per file not read before,
    // under the printer mutex: read on a worker, shown when ready.
    if (m_repository) {
        // The worker gets plain paths, nothing of the repository.
        QList<QPair<QString, QString>> files;
        for (const Row &row : std::as_const(m_rows)) {
            for (const QString &name : m_repository->GetColorProfileFileNames(row.printerKey))
                files.append({row.printerKey, m_repository->GetColorProfileCompletePath(row.printerKey, name)});
        }
        setCursor(Qt::BusyCursor);
        m_infoRunning = true;
        // The map groups details by printer key, in the order of the repository's file names.
        m_infoWatcher->setFuture(QtConcurrent::run([files] {
            DetailsMap map;
            for (const auto &file : files)
                map[file.first].append(LMRepository::ReadColorProfileFile(file.second));
            return map;
        }));
    }
}

IcmSettingTab::~IcmSettingTab()
{
    qDebug() << "IcmSettingTab::~IcmSettingTab";
}

QString IcmSettingTab::GetTabName()
{
    return tr("icm_tab_name");
}

bool IcmSettingTab::IsBusy() const
{
    return m_infoRunning || m_addRunning;
}

bool IcmSettingTab::saveSettings()
{
    // False with no repository as well as on a failed save, and either way the user gets an alert.
    if (m_repository && m_repository->SaveSettings(m_settings))
        return true;
    qWarning() << "IcmSettingTab::saveSettings the settings could not be saved";
    QMessageBoxHelper::ShowSimpleAlert(tr("The settings could not be saved"));
    return false;
}

void IcmSettingTab::populateRow(int rowIndex, const QString &storedFileName)
{
    qDebug() << "IcmSettingTab::populateRow";
    Row &row = m_rows[rowIndex];
    const QStringList names = m_repository ? m_repository->GetColorProfileFileNames(row.printerKey) : QStringList();
    for (const QString &name : names) {
        // Names already in the combo are skipped, so calling this again after an add appends only
        // the new file; matching is exact and case-sensitive.
        if (row.combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            continue;
        // The record is parented to the combo, which owns it from here.
        auto *record = new IcmInfo(row.combo);
        record->SetFileName(name);
        row.combo->addItem(name, QVariant::fromValue(record));
    }

    // An empty or missing folder keeps the stored name: there is nothing
    // to fall back on, and the row stays empty until a profile is added.
    if (names.isEmpty()) {
        showRecord(rowIndex, nullptr);
        return;
    }
    QString selected = storedFileName;
    // A stored name no longer in the folder falls back to the first file, which is stored and
    // saved: stored "old.icc" with files "a.icc" and "b.icc" selects and saves "a.icc".
    if (!names.contains(storedFileName)) {
        selected = names.first();
        qDebug().noquote() << "IcmSettingTab::populateRow " + row.printerKey + " falls back to " + selected;
        m_settings->setProperty(row.property, selected);
        saveSettings();
    }
    // Once the combo is connected, as after an add, a change of index here also runs
    // onProfileChanged, which stores and saves the choice.
    row.combo->setCurrentIndex(row.combo->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive));
    showRecord(rowIndex, recordAt(row.combo, row.combo->currentIndex()));
}

void IcmSettingTab::showRecord(int rowIndex, const IcmInfo *record)
{
    Row &row = m_rows[rowIndex];
    row.dateLabel->setText(record ? record->Date().toString(m_dateFormat) : QString());
    row.descriptionLabel->setText(record ? record->Description() : QString());
}

void IcmSettingTab::applyDetails(int rowIndex, const LMRepository::ColorProfileDetails &details)
{
    Row &row = m_rows[rowIndex];
    const int index = row.combo->findText(details.FileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    IcmInfo *record = recordAt(row.combo, index);
    // Details for a file not in the combo, or one the tool failed to read, leave the record as it
    // is.
    if (!record || !details.Read)
        return;
    record->SetDate(details.Date);
    record->SetDescription(details.Description);
    // The labels change only when the file is the one selected; other records keep their details
    // until chosen.
    if (index == row.combo->currentIndex())
        showRecord(rowIndex, record);
}

void IcmSettingTab::onProfileInfoFinished()
{
    m_infoRunning = false;
    // The busy cursor stays while an add check still runs; each worker's end clears it only if the
    // other has finished.
    if (!m_addRunning)
        unsetCursor();
    const DetailsMap map = m_infoWatcher->result();
    for (int i = 0; i < m_rows.size(); ++i) {
        for (const LMRepository::ColorProfileDetails &details : map.value(m_rows.at(i).printerKey))
            applyDetails(i, details);
    }
    emit profileInfoLoaded();
}

void IcmSettingTab::onProfileChanged(int rowIndex, int index)
{
    qDebug() << "IcmSettingTab::onProfileChanged" << m_rows.at(rowIndex).printerKey << index;
    // Index -1 comes from a combo with no selection: nothing is stored.
    if (index < 0)
        return;
    Row &row = m_rows[rowIndex];
    const IcmInfo *record = recordAt(row.combo, index);
    if (!record)
        return;
    showRecord(rowIndex, record);
    // Every selection is written to the row's property and saved at once; there is no separate
    // apply step.
    m_settings->setProperty(row.property, record->FileName());
    saveSettings();
}

void IcmSettingTab::setAddButtonsEnabled(bool enabled)
{
    for (const Row &row : std::as_const(m_rows))
        row.addButton->setEnabled(enabled);
}

void IcmSettingTab::onAddProfileClicked(int rowIndex)
{
    qDebug() << "IcmSettingTab::onAddProfileClicked" << m_rows.at(rowIndex).printerKey;
    // One add at a time: the row and path below are held in members until the check ends.
    if (m_addRunning)
        return;
    const QString path = FileDialogHelper::GetOpenFileName(this, QString(), QDir::homePath(),
                                                           tr("Color profile files") + QStringLiteral(" (*.icm *.icc)"));
    if (path.isEmpty())
        return;
    m_addRow = rowIndex;
    m_addPath = path;
    // The check runs the image tool under the printer mutex: on a worker.
    setAddButtonsEnabled(false);
    setCursor(Qt::BusyCursor);
    m_addRunning = true;
    m_addWatcher->setFuture(QtConcurrent::run([path] {
        AddCheck check;
        check.readable = IccProfileCheck::IsReadableProfile(path, &check.details);
        return check;
    }));
}

void IcmSettingTab::onAddCheckFinished()
{
    m_addRunning = false;
    setAddButtonsEnabled(true);
    if (!m_infoRunning)
        unsetCursor();
    const AddCheck check = m_addWatcher->result();
    const QString fileName = FileSystemHelper::GetFileNameFromPath(m_addPath);
    if (!check.readable) {
        qDebug().noquote() << "IcmSettingTab::addProfile not a readable profile: " + fileName;
        QMessageBoxHelper::ShowSimpleAlert(
            tr("The file %1 is not a color profile whose information can be read. It was not added.").arg(fileName));
        emit addProfileFinished(false);
        return;
    }
    Row &row = m_rows[m_addRow];
    // A failed add, which also covers a missing repository, is reported as a name already present
    // for the model.
    if (!m_repository || !m_repository->AddColorProfile(row.printerKey, m_addPath)) {
        QMessageBoxHelper::ShowSimpleAlert(
            tr("The profile %1 already exists for this model. Please rename the profile you are adding and try again.")
                .arg(fileName));
        emit addProfileFinished(false);
        return;
    }
    qDebug().noquote() << "IcmSettingTab::addProfile " + fileName;
    // Refills the row with the new file selected; through onProfileChanged that selection is
    // stored and saved.
    populateRow(m_addRow, fileName);
    LMRepository::ColorProfileDetails details = check.details;
    // The details were read from the picked path; the file name is set to the one populateRow
    // selected, so applyDetails finds its combo entry.
    details.FileName = fileName;
    applyDetails(m_addRow, details);
    emit addProfileFinished(true);
}

void IcmSettingTab::onCloseButtonclicked(bool checked)
{
    Q_UNUSED(checked);
    qDebug() << "IcmSettingTab::onCloseButtonclicked";
    // The back button asks for the options dialog to close, even while a worker runs.
    emit closeOptionsPopup();
}
