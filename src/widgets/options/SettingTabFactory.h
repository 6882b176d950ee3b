#pragma once

#include <QStringList>

class ISettingTab;

// The one place that knows which class builds each tab of the options
// dialog.
class SettingTabFactory
{
public:
    enum TabIndex {
        Prints = 0,
        Colors,
        Borders,
        PartialMatte,
        Settings,
        Icm,
        FirmwareUpdate,
        EmailAlert,
        ExportImport,
        About,
        TabCount
    };

    // A new tab without parent; `files` reaches the prints tab only. Null
    // for an index outside the table.
    static ISettingTab *Create(int index, const QStringList &files);
    // The untranslated title key of a tab ("prints_tab_name" ...).
    static const char *TitleKey(int index);
};
