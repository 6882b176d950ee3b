/*
 * Builds the export and import options page: two check boxes choose what goes into a settings
 * archive, and three buttons start a settings export, an import from a ZIP file or a log export.
 * Each button asks for a path, checks its preconditions and hands the work to the shared
 * SettingsTransfer, whose busyChanged signal greys out the controls and shows an endless bar while
 * a transfer runs. That object outlives the tab, so a tab built while work is under way starts
 * busy, and an import's outcome closes the dialog only when this tab started the import.
 */
#include "ExportImportSettingTab.h"

#include "FileDialogHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LogManager.h"
#include "QMessageBoxHelper.h"
#include "StationStyle.h"
#include "WidgetsHelper.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

const QString ExportImportSettingTab::s_exportZipDefaultName = QStringLiteral("LMP Mac Export Data");

namespace {

const char *const s_checkStyle = "QCheckBox { spacing: 15px; }";

QLabel *makeTitle(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(StationStyle::HeadingSheet());
    return label;
}

QPushButton *makeButton(const QString &text, const char *name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(StationStyle::TextButtonSheet());
    return button;
}

QString zipFilter()
{
    return QCoreApplication::translate("ExportImportSettingTab", "Zip file (*.zip)");
}

} // namespace

// The transfer object comes from the application when one is given, otherwise from the repository;
// it may be null, and each action then ends in an alert instead of starting.
ExportImportSettingTab::ExportImportSettingTab(LMRepository *repository, LMApplication *app, QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
    , m_app(app)
    , m_transfer(SettingsTransfer::For(app ? static_cast<QObject *>(app) : static_cast<QObject *>(repository)))
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_settingsCheckBox = new QCheckBox(tr("Colors, Settings, ICM, Email Notifications"));
    m_settingsCheckBox->setObjectName(QStringLiteral("settingsCheckBox"));
    m_bordersCheckBox = new QCheckBox(tr("Borders, Partial Matte"));
    m_bordersCheckBox->setObjectName(QStringLiteral("bordersCheckBox"));
    for (QCheckBox *box : {m_settingsCheckBox, m_bordersCheckBox}) {
        box->setChecked(true);
        box->setStyleSheet(QLatin1String(s_checkStyle));
    }
    m_exportButton = makeButton(tr("Export"), "exportButton");
    m_importButton = makeButton(tr("Import from ZIP file"), "importButton");
    m_exportLogsButton = makeButton(tr("Export logs"), "exportLogsButton");
    m_busyBar = new QProgressBar;
    m_busyBar->setObjectName(QStringLiteral("busyBar"));
    // A range of 0 to 0 makes the bar run without a percentage, since the transfer reports only
    // whether it is busy.
    m_busyBar->setRange(0, 0);
    m_busyBar->setMaximumWidth(200);
    m_busyBar->setVisible(false);

    column->addWidget(makeTitle(tr("Export Settings"), "exportTitle"), 0, Qt::AlignLeft);
    column->addWidget(m_settingsCheckBox, 0, Qt::AlignLeft);
    column->addWidget(m_bordersCheckBox, 0, Qt::AlignLeft);
    column->addWidget(m_exportButton, 0, Qt::AlignLeft);
    column->addSpacing(10);
    column->addWidget(makeTitle(tr("Import Settings"), "importTitle"), 0, Qt::AlignLeft);
    column->addWidget(m_importButton, 0, Qt::AlignLeft);
    column->addSpacing(10);
    column->addWidget(makeTitle(tr("Log files"), "logsTitle"), 0, Qt::AlignLeft);
    column->addWidget(m_exportLogsButton, 0, Qt::AlignLeft);
    column->addWidget(m_busyBar, 0, Qt::AlignLeft);
    column->addStretch(1);

    QPushButton *backButton = WidgetsHelper::BackButton(QStringLiteral("backButton"));
    column->addLayout(WidgetsHelper::BackBar(backButton));

    connect(m_exportButton, &QPushButton::clicked, this, &ExportImportSettingTab::onExportButtonClicked);
    connect(m_importButton, &QPushButton::clicked, this, &ExportImportSettingTab::onImportButtonClicked);
    connect(m_exportLogsButton, &QPushButton::clicked, this, &ExportImportSettingTab::onExportLogsButtonClicked);
    connect(backButton, &QPushButton::clicked, this, &ExportImportSettingTab::onCloseButtonclicked);
    // Without a transfer the buttons stay enabled and each action ends in an alert.
    if (m_transfer) {
        connect(m_transfer, &SettingsTransfer::busyChanged, this, &ExportImportSettingTab::setBusy);
        connect(m_transfer, &SettingsTransfer::finished, this, &ExportImportSettingTab::onTransferFinished);
        // A transfer started before this tab existed: show the busy state at once, because the
        // busyChanged signal for it has already gone by.
        if (m_transfer->IsBusy())
            setBusy(true);
    }
}

// Nothing to wait for: the work belongs to the application's runner.
ExportImportSettingTab::~ExportImportSettingTab() = default;

QString ExportImportSettingTab::GetTabName()
{
    return tr("export_import_tab_name");
}

bool ExportImportSettingTab::IsBusy() const
{
    return m_transfer && m_transfer->IsBusy();
}

void ExportImportSettingTab::setBusy(bool busy)
{
    // All five controls are switched together, and the tab's own busyChanged repeats the state for
    // whoever listens to the tab.
    for (QWidget *w : std::initializer_list<QWidget *>{m_exportButton, m_importButton, m_exportLogsButton,
                                                       m_settingsCheckBox, m_bordersCheckBox})
        w->setEnabled(!busy);
    m_busyBar->setVisible(busy);
    emit busyChanged(busy);
}

void ExportImportSettingTab::onTransferFinished(const SettingsTransfer::Outcome &outcome)
{
    // Export outcomes and imports this tab did not start are ignored: of two tabs opened in turn,
    // only the one whose button began the import reacts to its end.
    if (outcome.action != SettingsTransfer::Action::Import || !m_importing)
        return;
    m_importing = false;
    // A successful unpack ends with the options dialog closing, whatever
    // was imported.
    if (outcome.ok)
        emit closeOptionsPopup();
}

QString ExportImportSettingTab::withZipSuffix(const QString &path)
{
    // Case-insensitive check: "backup" becomes "backup.zip", while "Backup.ZIP" is kept as it is.
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".zip");
}

void ExportImportSettingTab::onExportButtonClicked()
{
    qDebug() << "ExportImportSettingTab::onExportButtonClicked";
    if (IsBusy())
        return;
    // With both boxes clear the archive would hold nothing, so the user is told before any file
    // dialog opens.
    if (!m_settingsCheckBox->isChecked() && !m_bordersCheckBox->isChecked()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("You must select at least one option"));
        return;
    }
    const QString chosen = FileDialogHelper::GetSaveFileName(
        this, tr("Export"), QDir::home().filePath(s_exportZipDefaultName), zipFilter());
    if (chosen.isEmpty())
        return;
    // Checked only after the dialog, so a missing repository or transfer shows the dialog first
    // and then fails with an alert.
    if (!m_repository || !m_transfer) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings not exported"));
        return;
    }
    // The two ticks pick the folders; the transfer gets them together with the repository's path
    // and the final ZIP name.
    const QStringList folders =
        SettingsArchive::ExportFolders(m_settingsCheckBox->isChecked(), m_bordersCheckBox->isChecked());
    m_transfer->StartExport(SettingsTransfer::Action::ExportSettings, m_repository->GetRepositoryPath(), folders,
                            withZipSuffix(chosen));
}

void ExportImportSettingTab::onImportButtonClicked()
{
    qDebug() << "ExportImportSettingTab::onImportButtonClicked";
    if (IsBusy())
        return;
    const QString archive =
        FileDialogHelper::GetOpenFileName(this, tr("Import from ZIP file"), QDir::homePath(), zipFilter());
    if (archive.isEmpty())
        return;
    if (!m_transfer) {
        QMessageBoxHelper::ShowSimpleAlert(QStringLiteral("Settings not imported"));
        return;
    }
    m_importing = true;
    // The flag is set before starting, so onTransferFinished recognises this import even if its
    // outcome arrives at once; the repository and application go as they are, possibly null.
    m_transfer->StartImport(m_repository, m_app, archive);
}

void ExportImportSettingTab::onExportLogsButtonClicked()
{
    qDebug() << "ExportImportSettingTab::onExportLogsButtonClicked";
    if (IsBusy())
        return;
    const QString chosen = FileDialogHelper::GetSaveFileName(
        this, tr("Export logs"), QDir::home().filePath(SettingsArchive::s_logsZipDefaultName), zipFilter());
    if (chosen.isEmpty())
        return;
    // The log folder must exist as a directory; before any log is written there is nothing to
    // pack, and a separate message says so.
    const QFileInfo logs(LogManager::BaseDirectory());
    if (!logs.isDir()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Logs not exported"), tr("There are no log files yet"));
        return;
    }
    if (!m_transfer) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Logs not exported"));
        return;
    }
    // Packs from the log folder's parent with the folder's own name as the only entry, so the
    // archive holds the folder itself: for "/data/Logs" the root is "/data" and the list is
    // {"Logs"}.
    m_transfer->StartExport(SettingsTransfer::Action::ExportLogs, logs.absolutePath(), {logs.fileName()},
                            withZipSuffix(chosen));
}

void ExportImportSettingTab::onCloseButtonclicked()
{
    qDebug() << "ExportImportSettingTab::onCloseButtonclicked";
    // The back button asks for the whole options dialog to close, busy or not.
    emit closeOptionsPopup();
}
