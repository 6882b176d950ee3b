#pragma once

class QHBoxLayout;
class QLayout;
class QPushButton;
class QString;
class QWidget;

// Helpers for building widgets by hand.
class WidgetsHelper
{
public:
    WidgetsHelper() = default;

    // Empties the layout: nested layouts are emptied the same way and
    // deleted, widgets are deleted at the next turn of the event loop.
    static void ClearLayout(QLayout *layout);

    // A push button showing the icon at the path in the station's icon
    // size (32 x 32), with that object name.
    static QPushButton *IconButton(const QString &iconPath, const QString &objectName, QWidget *parent = nullptr);
    // The back button of a page or dialog: the back icon, that object name.
    static QPushButton *BackButton(const QString &objectName, QWidget *parent = nullptr);
    // The bar under a page: `back` at the left and free room after it.
    static QHBoxLayout *BackBar(QPushButton *back);

    // Sets up a secondary dialog of the main window (event registry,
    // software summary): the class name as object name, 800 x 400 pixels,
    // centred on its parent a little below the middle, and the secondary
    // dialogs' sheet.
    static void SetUpSecondaryDialog(QWidget *dialog, const QString &className);

    // Places a window without parent in the middle of the screen under the
    // mouse (or the primary one) at its present size, before it shows. Left
    // to the window manager, a frameless window is moved there without Qt
    // learning where (openbox reports it at 0,0), and the lists Qt opens from
    // it, such as drop-down lists, open at the screen's corner; a position
    // of the program's own is kept by the window manager and known to Qt.
    static void CentreOnScreen(QWidget *window);
};
