#include "BordersSettingTab.h"

#include "SettingTabFactory.h"

#include <QCoreApplication>
#include <QtDebug>

BordersSettingTab::BordersSettingTab(const BorderServices &services, QWidget *parent)
    : BorderListSettingTab(services, false, parent)
{
}

BordersSettingTab::~BordersSettingTab()
{
    qDebug() << "BordersSettingTab::~BordersSettingTab";
}

QString BordersSettingTab::GetTabName()
{
    return QCoreApplication::translate("SettingTabFactory", SettingTabFactory::TitleKey(SettingTabFactory::Borders));
}
