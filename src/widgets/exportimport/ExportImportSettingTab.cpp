#include "ExportImportSettingTab.h"

#include "FileDialogHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LogManager.h"
#include "QMessageBoxHelper.h"
#include "StationStyle.h"
#include "TempFolder.h"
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
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtConcurrent>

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

ExportImportSettingTab::ExportImportSettingTab(LMRepository *repository, LMApplication *app, QWidget *parent)
    : ISettingTab(parent)
    , m_repository(repository)
    , m_app(app)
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
    connect(&m_watcher, &QFutureWatcher<WorkResult>::finished, this, &ExportImportSettingTab::onWorkFinished);
}

ExportImportSettingTab::~ExportImportSettingTab()
{
    // A packing under way finishes; its result is dropped.
    m_watcher.waitForFinished();
}

QString ExportImportSettingTab::GetTabName()
{
    return tr("export_import_tab_name");
}

bool ExportImportSettingTab::IsBusy() const
{
    return m_watcher.isRunning() || static_cast<bool>(m_completion);
}

void ExportImportSettingTab::setBusy(bool busy)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_exportButton, m_importButton, m_exportLogsButton,
                                                       m_settingsCheckBox, m_bordersCheckBox})
        w->setEnabled(!busy);
    m_busyBar->setVisible(busy);
    emit busyChanged(busy);
}

void ExportImportSettingTab::runWork(std::function<WorkResult()> work, Completion completion)
{
    m_completion = std::move(completion);
    setBusy(true);
    m_watcher.setFuture(QtConcurrent::run(std::move(work)));
}

void ExportImportSettingTab::onWorkFinished()
{
    const WorkResult result = m_watcher.result();
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    setBusy(false);
    if (completion)
        completion(result);
}

QString ExportImportSettingTab::withZipSuffix(const QString &path)
{
    return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".zip");
}

void ExportImportSettingTab::onExportButtonClicked()
{
    qDebug() << "ExportImportSettingTab::onExportButtonClicked";
    if (IsBusy())
        return;
    if (!m_settingsCheckBox->isChecked() && !m_bordersCheckBox->isChecked()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("You must select at least one option"));
        return;
    }
    const QString chosen = FileDialogHelper::GetSaveFileName(
        this, tr("Export"), QDir::home().filePath(s_exportZipDefaultName), zipFilter());
    if (chosen.isEmpty())
        return;
    if (!m_repository) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings not exported"));
        return;
    }
    const QString base = m_repository->GetRepositoryPath();
    const QStringList folders =
        SettingsArchive::ExportFolders(m_settingsCheckBox->isChecked(), m_bordersCheckBox->isChecked());
    const QString target = withZipSuffix(chosen);
    runWork(
        [base, folders, target]() {
            WorkResult result;
            result.ok = SettingsArchive::Export(base, folders, target, &result.reason);
            return result;
        },
        [](const WorkResult &result) {
            if (result.ok)
                QMessageBoxHelper::ShowSimpleAlert(tr("Settings exported successfully"));
            else
                QMessageBoxHelper::ShowSimpleAlert(tr("Settings not exported"), result.reason);
        });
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
    const QString temp = TempFolder::Path();
    m_importFolder = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("import-XXXXXX")));
    if (temp.isEmpty() || !m_importFolder->isValid()) {
        m_importFolder.reset();
        QMessageBoxHelper::ShowSimpleAlert(QStringLiteral("Settings not imported"),
                                           tr("No private folder could be made for the import"));
        return;
    }
    // Unpacked into a folder of its own inside the private one, which must
    // not exist before.
    const QString folder = QDir(m_importFolder->path()).filePath(QStringLiteral("archive"));
    runWork(
        [archive, folder]() {
            WorkResult result;
            result.ok = SettingsArchive::Unpack(archive, folder, &result.reason);
            return result;
        },
        [this](const WorkResult &result) { finishImport(result); });
}

void ExportImportSettingTab::finishImport(const WorkResult &unpacked)
{
    if (!unpacked.ok) {
        m_importFolder.reset();
        // This message is not translated.
        QMessageBoxHelper::ShowSimpleAlert(QStringLiteral("Settings not imported"), unpacked.reason);
        return;
    }
    const QString folder = QDir(m_importFolder->path()).filePath(QStringLiteral("archive"));
    const SettingsArchive::ImportResult result = SettingsArchive::Apply(m_repository, folder);
    qDebug() << "ExportImportSettingTab::onImportButtonClicked Settings imported: " << result.settingsImported;
    qDebug() << "ExportImportSettingTab::onImportButtonClicked Borders imported: " << result.bordersImported;
    m_importFolder.reset();
    SettingsArchive::AnnounceImport(m_app, result);

    if (result.settingsImported && result.bordersImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings and borders imported correctly"));
    else if (result.settingsImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Settings imported correctly"));
    else if (result.bordersImported)
        QMessageBoxHelper::ShowSimpleAlert(tr("Borders imported correctly"));
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to import settings"));
    emit closeOptionsPopup();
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
    const QFileInfo logs(LogManager::BaseDirectory());
    if (!logs.isDir()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("Logs not exported"), tr("There are no log files yet"));
        return;
    }
    const QString base = logs.absolutePath();
    const QString name = logs.fileName();
    const QString target = withZipSuffix(chosen);
    runWork(
        [base, name, target]() {
            WorkResult result;
            result.ok = SettingsArchive::Export(base, {name}, target, &result.reason);
            return result;
        },
        [](const WorkResult &result) {
            if (result.ok)
                QMessageBoxHelper::ShowSimpleAlert(tr("Logs exported successfully"));
            else
                QMessageBoxHelper::ShowSimpleAlert(tr("Logs not exported"), result.reason);
        });
}

void ExportImportSettingTab::onCloseButtonclicked()
{
    qDebug() << "ExportImportSettingTab::onCloseButtonclicked";
    emit closeOptionsPopup();
}
