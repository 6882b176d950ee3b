/*
 * Builds a frameless dialog with a language and a region combo box, filled from LanguageHelper so
 * that each item shows a name and carries its code as item data. OK reads the two selected codes.
 * It passes them to the application's LMRepository together with the icc_packages folder under the
 * program's directory. The dialog is then accepted whether the load succeeded, failed or found no
 * repository. It carries its own style sheet and centres itself once it has been sized to its
 * contents.
 */
#include "LanguageChooserDialog.h"

#include "FileSystemHelper.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LanguageHelper.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "StationStyle.h"
#include "WheelGuard.h"
#include "WidgetsHelper.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Joined to Repository::GetAppDirectory() in onOkButtonClicked to form the folder handed to the
// repository.
const QString LanguageChooserDialog::s_iccPackagesFolderName = QStringLiteral("icc_packages");

LanguageChooserDialog::LanguageChooserDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_language(new QComboBox(this))
    , m_region(new QComboBox(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    WheelGuard::Install();
    setObjectName(QStringLiteral("LanguageChooserDialog"));
    // Shown before the main window exists: it carries the shared sheet
    // itself.
    setStyleSheet(StationStyle::MainStyleSheet()
                  + StationStyle::SecondaryDialogStyleSheet(QStringLiteral("LanguageChooserDialog"))
                  + StationStyle::TextButtonSheet());

    auto *languageLabel = new QLabel(QStringLiteral("Choose your language:"), this);
    languageLabel->setObjectName(QStringLiteral("lblLanguage"));
    languageLabel->setAlignment(Qt::AlignCenter);
    auto *regionLabel = new QLabel(QStringLiteral("Choose your region:"), this);
    regionLabel->setObjectName(QStringLiteral("lblRegion"));
    regionLabel->setAlignment(Qt::AlignCenter);
    m_language->setObjectName(QStringLiteral("cmbLanguage"));
    m_region->setObjectName(QStringLiteral("cmbRegion"));
    m_ok->setObjectName(QStringLiteral("btnOk"));

    // The name is the visible text and the code is stored as item data, so currentData() in
    // onOkButtonClicked yields the code, not the name.
    for (const Language &language : LanguageHelper::GetAvailableLanguages())
        m_language->addItem(language.Name(), language.Code());
    for (const Region &region : LanguageHelper::GetAvailableRegions())
        m_region->addItem(region.Name(), region.Code());
    // Only selects when there is an entry; an empty combo box keeps index -1, and its
    // currentData() then converts to an empty string.
    if (m_language->count() > 0)
        m_language->setCurrentIndex(0);
    if (m_region->count() > 0)
        m_region->setCurrentIndex(0);
    // Both lists come from the files beside the program: an empty one in the
    // log means the file was not found there.
    qDebug() << "LanguageChooserDialog languages:" << m_language->count() << "regions:" << m_region->count();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(languageLabel);
    layout->addWidget(m_language);
    layout->addWidget(regionLabel);
    layout->addWidget(m_region);
    layout->addWidget(m_ok);
    setMinimumWidth(320);
    // Placed here, not by the window manager: see CentreOnScreen.
    adjustSize();
    WidgetsHelper::CentreOnScreen(this);

    connect(m_ok, &QPushButton::clicked, this, &LanguageChooserDialog::onOkButtonClicked);
}

LanguageChooserDialog::~LanguageChooserDialog()
{
    qDebug() << "LanguageChooserDialog::~LanguageChooserDialog";
}

void LanguageChooserDialog::onOkButtonClicked()
{
    qDebug() << "LanguageChooserDialog::onOkButtonClicked";
    // Item data, not text: these are the codes, or empty strings when a list had no entries.
    const QString languageCode = m_language->currentData().toString();
    const QString regionCode = m_region->currentData().toString();

    LMApplication *app = LMApplication::getLMApplication();
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    // Without an application or repository nothing is stored, yet the dialog still ends as
    // Accepted, so the caller sees the same result either way.
    if (!repository) {
        accept();
        return;
    }
    // The load result is only logged; accept() follows whether it is true or false.
    const bool loaded = repository->ChooseLanguageAndRegion(
        languageCode, regionCode, FileSystemHelper::PathCombine(Repository::GetAppDirectory(), s_iccPackagesFolderName));
    qDebug() << "LanguageChooserDialog::onOkButtonClicked load ICC success:" << loaded;
    accept();
}
