#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The station's dark look in one place: its colours and the style sheet the
// main window carries. Dialogs opened with the main window (or one of its
// dialogs) as parent inherit that sheet and add only a rule for their own
// class; secondary dialogs take theirs from SecondaryDialogStyleSheet().
class StationStyle
{
public:
    // Window backgrounds, unselected tabs and the tab pane.
    static constexpr const char *WindowBackground = "#383838";
    // Tab pages, the selected tab and the secondary dialogs.
    static constexpr const char *PageBackground = "#707070";
    // Content boxes (with black text).
    static constexpr const char *ContentBox = "#e0e0e0";
    static constexpr const char *MainButtonHover = "#464646";
    static constexpr const char *PageButtonHover = "#626262";
    static constexpr const char *TabHover = "#444444";
    static constexpr const char *Pressed = "#085eaa";
    static constexpr const char *DangerPressed = "#cb2026";
    static constexpr const char *PrintAccent = "#47b648";
    static constexpr const char *GroupBackground = "#575555";
    // Icon buttons on the rows of a group (the border rows).
    static constexpr const char *RowButton = "#555555";

    // Disabled text on dark backgrounds.
    static constexpr const char *DisabledText = "#9a9a9a";

    // The shared sheet set on the main window.
    static QString MainStyleSheet();
    // The sheet of the program's message boxes, which open without parent.
    static QString MessageBoxStyleSheet();
    // The sheet of a secondary dialog (event registry, software summary,
    // border editor, language chooser) of the given class name.
    static QString SecondaryDialogStyleSheet(const QString &className);
    // The rule that gives a window class its dark background.
    static QString WindowRule(const QString &className);

    // Text buttons on tab pages and dialogs: dark, with room around the
    // text, alike everywhere.
    static QString TextButtonSheet();
    // Flat icon buttons of colour `background`, `hover` under the mouse and
    // `pressed` while pressed (DangerPressed for removals).
    static QString IconButtonSheet(const char *background, const char *hover, const char *pressed = Pressed);
    // Section headings on a tab page.
    static QString HeadingSheet();
    // A scroll area that is part of a tab page: the page's colour, no frame.
    static QString PageScrollSheet();
    // The light content boxes (lists of sizes, photos and borders).
    static QString ContentBoxSheet();

    // The icon with a faded picture for its disabled state (the white icons
    // would look the same enabled and disabled otherwise).
    static QIcon WithFadedDisabled(const QIcon &icon, const QSize &size);
    // The same for every push button under `root`.
    static void FadeDisabledIcons(QWidget *root);
};
