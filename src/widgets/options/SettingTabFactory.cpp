/*
 * Maps each options-dialog tab index to a newly built tab object and to its untranslated title
 * key. Both functions are indexed by the TabIndex enum, so the order of s_titleKeys must follow
 * that enum. Create looks up the application once and hands each tab the services it needs.
 * Wherever the application is missing, nullptr is passed in place of those services.
 */
#include "SettingTabFactory.h"

#include "AboutSettingTab.h"
#include "BordersSettingTab.h"
#include "ColorSettingTab.h"
#include "EmailAlertSettingTab.h"
#include "ExportImportSettingTab.h"
#include "FirmwareUpdateSettingTab.h"
#include "ISettingTab.h"
#include "IcmSettingTab.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "PartialMatteSettingsTab.h"
#include "PrinterMutex.h"
#include "PrintsSettingTab.h"
#include "SettingsSettingTab.h"

#include <QCoreApplication>

namespace {

// The table is sized by TabCount, and its entries follow the enum order. QT_TRANSLATE_NOOP only
// marks the keys so that translation tools collect them; the table holds the untranslated keys.
const char *const s_titleKeys[SettingTabFactory::TabCount] = {
    QT_TRANSLATE_NOOP("SettingTabFactory", "prints_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "colors_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "borders_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "pm_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "settings_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "icm_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "firmware_update_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "email_alert_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "export_import_tab_name"),
    QT_TRANSLATE_NOOP("SettingTabFactory", "about_tab_name"),
};

} // namespace

const char *SettingTabFactory::TitleKey(int index)
{
    // A negative index, or one at TabCount or above, gives an empty string and never reads past
    // the table. For example, TitleKey(10) is empty.
    return (index >= 0 && index < TabCount) ? s_titleKeys[index] : "";
}

ISettingTab *SettingTabFactory::Create(int index, const QStringList &files)
{
    LMApplication *app = LMApplication::getLMApplication();
    // The application pointer may be null, so each service taken from it falls back to nullptr
    // instead of being dereferenced.
    LMRepository *repository = app ? app->GetRepository() : nullptr;
    switch (index) {
    case Prints: return new PrintsSettingTab(files);
    case Colors: return new ColorSettingTab(repository, PrinterMutex::Get());
    case Borders: return new BordersSettingTab(BorderServices::FromApplication());
    case PartialMatte: return new PartialMatteSettingsTab(BorderServices::FromApplication());
    case Settings: return new SettingsSettingTab(repository, app ? app->GetZovManager() : nullptr, SettingsSettingTab::ActionsOf(app));
    case Icm: return new IcmSettingTab(repository);
    case EmailAlert: return new EmailAlertSettingTab(repository, app ? app->GetNotificationManager() : nullptr);
    case FirmwareUpdate: return new FirmwareUpdateSettingTab(FirmwareUpdateFlow::ForApplication(app), app ? app->GetZovManager() : nullptr, FirmwareUpdateSettingTab::DateFormatOf(app));
    case ExportImport: return new ExportImportSettingTab(repository, app);
    case About: return new AboutSettingTab(SoftwareUpdateFlow::ForApplication(app));
    // Any index outside the enum reaches this point and yields nullptr. Every other case returns a
    // new tab without a parent, which the caller must own.
    default:
        break;
    }
    return nullptr;
}
