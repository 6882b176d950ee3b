#pragma once

#include "BorderListSettingTab.h"

// Fourth tab of the options dialog: the partial-matte patterns (JPG pattern
// pages) of each print size; duplex sizes are not offered.
class PartialMatteSettingsTab : public BorderListSettingTab
{
    Q_OBJECT

public:
    explicit PartialMatteSettingsTab(const BorderServices &services, QWidget *parent = nullptr);
    ~PartialMatteSettingsTab() override;

    QString GetTabName() override;
};
