#pragma once

#include "BorderListSettingTab.h"

// Third tab of the options dialog: the standard borders (PNG frames with a
// transparent window) of each print size.
class BordersSettingTab : public BorderListSettingTab
{
    Q_OBJECT

public:
    explicit BordersSettingTab(const BorderServices &services, QWidget *parent = nullptr);
    ~BordersSettingTab() override;

    QString GetTabName() override;
};
