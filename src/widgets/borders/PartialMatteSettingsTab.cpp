/*
 * Settings tab for partial-matte patterns. It is a BorderListSettingTab constructed with true as
 * its second argument, and its title is the SettingTabFactory PartialMatte key, translated in that
 * factory's context.
 */
#include "PartialMatteSettingsTab.h"

#include "SettingTabFactory.h"

#include <QCoreApplication>
#include <QtDebug>

PartialMatteSettingsTab::PartialMatteSettingsTab(const BorderServices &services, QWidget *parent)
    : BorderListSettingTab(services, true, parent)
{
}

PartialMatteSettingsTab::~PartialMatteSettingsTab()
{
    qDebug() << "PartialMatteSettingsTab::~PartialMatteSettingsTab";
}

QString PartialMatteSettingsTab::GetTabName()
{
    return QCoreApplication::translate("SettingTabFactory",
                                       SettingTabFactory::TitleKey(SettingTabFactory::PartialMatte));
}
