/*
 * Builds the station's Qt style sheets as strings, filling numbered %N placeholders with named
 * colour constants through QString::arg. A few helpers return small per-widget sheets, and two
 * functions give push buttons a faded icon for the disabled state. The message box sheet is built
 * on top of the main sheet.
 */
#include "StationStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

// The single multi-argument arg fills the placeholders in order: %1 WindowBackground, %2
// PageBackground, %3 ContentBox, %4 MainButtonHover, %5 Pressed, %6 DangerPressed, %7 TabHover, %8
// GroupBackground. A new colour needs the next number and its argument in the same position.
QString StationStyle::MainStyleSheet()
{
    // White text on every dark background; content boxes are light with
    // black text. The close button of the main window turns red when pressed.
    return QStringLiteral(
               "QMainWindow, QDialog { background-color: %1; }"
               "QWidget { color: white; }"
               "QToolTip { color: black; background-color: %3; border: 1px solid %2; }"
               "QPushButton { background-color: %1; color: white; border: none; padding: 4px; }"
               "QPushButton:hover { background-color: %4; }"
               "QPushButton:pressed { background-color: %5; }"
               "QPushButton:disabled { color: #9a9a9a; }"
               "QPushButton#btnCloseApp:pressed { background-color: %6; }"
               "QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QComboBox, QListWidget,"
               " QListView, QTreeView, QTableView, QDateTimeEdit, QTimeEdit"
               " { color: black; background-color: %3; selection-background-color: %5;"
               " selection-color: white; border: 1px solid #9a9a9a; }"
               "QComboBox QAbstractItemView { color: black; background-color: %3; }"
               // Column headers (Qt's own file dialog) belong to their light
               // list: black names on a slightly darker grey, dark sort marks.
               "QHeaderView { background-color: #c8c8c8; }"
               "QHeaderView::section { color: black; background-color: #c8c8c8; border: none;"
               " border-right: 1px solid #9a9a9a; border-bottom: 1px solid #9a9a9a; padding: 3px 6px; }"
               "QHeaderView::down-arrow { image: url(:/images/arrow-down.png); width: 8px; height: 8px; }"
               "QHeaderView::up-arrow { image: url(:/images/arrow-up.png); width: 8px; height: 8px; }"
               // A styled frame needs its own arrows.
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 18px;"
               " border-left: 1px solid #9a9a9a; }"
               "QComboBox::down-arrow { image: url(:/images/arrow-down.png); width: 10px; height: 10px; }"
               "QAbstractSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 16px;"
               " border-left: 1px solid #9a9a9a; }"
               "QAbstractSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;"
               " width: 16px; border-left: 1px solid #9a9a9a; }"
               "QAbstractSpinBox::up-arrow { image: url(:/images/arrow-up.png); width: 8px; height: 8px; }"
               "QAbstractSpinBox::down-arrow { image: url(:/images/arrow-down.png); width: 8px; height: 8px; }"
               "QLineEdit:disabled, QSpinBox:disabled, QComboBox:disabled { color: #707070; }"
               // Check boxes are small content boxes too: light, with a dark
               // mark, seen on every dark background.
               "QCheckBox::indicator { width: 14px; height: 14px; background-color: %3; border: 1px solid #9a9a9a; }"
               "QCheckBox::indicator:checked { image: url(:/images/check-mark.png); }"
               "QCheckBox::indicator:disabled { background-color: #9a9a9a; border-color: #808080; }"
               "QTabWidget::pane { background-color: %1; border: none; }"
               // Narrow sides: ten titles share the options dialog's width.
               "QTabBar::tab { background-color: %1; color: white; padding: 6px 6px; border: none; }"
               "QTabBar::tab:selected { background-color: %2; }"
               "QTabBar::tab:hover:!selected { background-color: %7; }"
               // Should a tab bar ever need its scroll buttons, they are
               // seen: the page colour with a light edge.
               "QTabBar QToolButton { background-color: %2; border: 1px solid #9a9a9a; }"
               "QTabBar QToolButton:hover { background-color: %7; }"
               "QTabBar QToolButton:pressed { background-color: %5; }"
               "QTabBar QToolButton:disabled { background-color: %1; }"
               "QScrollArea { background-color: transparent; border: none; }"
               "QScrollBar:vertical { background: %8; width: 12px; margin: 0; }"
               "QScrollBar:horizontal { background: %8; height: 12px; margin: 0; }"
               "QScrollBar::handle { background: #9a9a9a; border-radius: 4px; margin: 2px; }"
               "QScrollBar::handle:vertical { min-height: 24px; }"
               "QScrollBar::handle:horizontal { min-width: 24px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
               "QProgressBar { color: black; background-color: %3; border: 1px solid #9a9a9a; text-align: center; }"
               "QProgressBar::chunk { background-color: %5; }")
        .arg(QLatin1String(WindowBackground), QLatin1String(PageBackground), QLatin1String(ContentBox),
             QLatin1String(MainButtonHover), QLatin1String(Pressed), QLatin1String(DangerPressed),
             QLatin1String(TabHover), QLatin1String(GroupBackground));
}

// .arg binds to the appended literal only, so its %1 to %3 are PageBackground, PageButtonHover and
// Pressed, and the main sheet's placeholders are already filled. The QMessageBox rules come later
// and are more specific, so they override the main sheet's button and label rules.
QString StationStyle::MessageBoxStyleSheet()
{
    // A message box has no parent, so it inherits nothing: the station's
    // sheet, with buttons that stand out from the box as buttons, and room
    // around the text (the box indents it on the left by itself). The
    // buttons' least width is the box's own (QMessageBoxHelper): a
    // min-width here would be taken as their whole room, icon and text
    // cut off.
    return MainStyleSheet()
        + QStringLiteral("QMessageBox QLabel { color: white; }"
                         "QMessageBox QLabel#qt_msgbox_label { padding: 8px 20px 2px 0; }"
                         "QMessageBox QLabel#qt_msgbox_informativelabel { padding: 0 20px 4px 0; }"
                         "QMessageBox QPushButton { background-color: %1; padding: 5px 14px; }"
                         "QMessageBox QPushButton:hover { background-color: %2; }"
                         "QMessageBox QPushButton:pressed { background-color: %3; }"
                         "QMessageBox QPushButton:default { border: 1px solid white; }")
              .arg(QLatin1String(PageBackground), QLatin1String(PageButtonHover), QLatin1String(Pressed));
}

QString StationStyle::SecondaryDialogStyleSheet(const QString &className)
{
    // For className OptionsDialog, the first rule gives OptionsDialog the page background. The
    // other two rules reach every QLabel and QPushButton under the widget the sheet is set on.
    return QStringLiteral("%1 { background-color: %2 }").arg(className, QLatin1String(PageBackground))
        + QStringLiteral("QLabel { background-color: %1 }").arg(QLatin1String(PageBackground))
        + QStringLiteral("QPushButton { background-color: %1; } QPushButton:hover { background-color: %2; } "
                         "QPushButton:pressed { background-color: %3; }")
              .arg(QLatin1String(PageBackground), QLatin1String(PageButtonHover), QLatin1String(Pressed));
}

QString StationStyle::TextButtonSheet()
{
    // For buttons with text: the window background at rest, with disabled text in DisabledText.
    return QStringLiteral("QPushButton { background-color: %1; color: white; border: none; padding: 5px 14px;"
                          " min-height: 20px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }"
                          "QPushButton:disabled { color: %4; }")
        .arg(QLatin1String(WindowBackground), QLatin1String(PageButtonHover), QLatin1String(Pressed),
             QLatin1String(DisabledText));
}

QString StationStyle::IconButtonSheet(const char *background, const char *hover, const char *pressed)
{
    // The colours are passed as raw C strings and wrapped in QLatin1String. Zero padding leaves
    // the whole button to its icon.
    return QStringLiteral("QPushButton { background-color: %1; border: none; padding: 0; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { background-color: %3; }")
        .arg(QLatin1String(background), QLatin1String(hover), QLatin1String(pressed));
}

QString StationStyle::HeadingSheet()
{
    // Sets only size and weight, so the label keeps the colour from the sheets above it.
    return QStringLiteral("QLabel { font-size: 12pt; font-weight: bold; }");
}

QString StationStyle::PageScrollSheet()
{
    // QScrollArea > QWidget > QWidget reaches the scrolled content widget inside the viewport, so
    // the page background shows behind the content and not only at the frame.
    return QStringLiteral("QScrollArea { background-color: %1; border: 0px; } "
                          "QScrollArea > QWidget > QWidget { background-color: %1; }")
        .arg(QLatin1String(PageBackground));
}

QString StationStyle::ContentBoxSheet()
{
    // A bare declaration with no selector, meant to be set directly on one widget.
    return QStringLiteral("background-color: %1;").arg(QLatin1String(ContentBox));
}

QString StationStyle::WindowRule(const QString &className)
{
    // className is placed verbatim as the selector, so it must be something Qt's style sheet
    // selectors accept.
    return QStringLiteral("%1 { background-color: %2; }").arg(className, QLatin1String(WindowBackground));
}

QIcon StationStyle::WithFadedDisabled(const QIcon &icon, const QSize &size)
{
    // A null icon is returned unchanged, with no disabled pixmap added.
    if (icon.isNull())
        return icon;
    // The pixmap is taken at the given size; at device pixel ratio 2 a 32x32 size gives 64x64
    // pixels.
    const QPixmap normal = icon.pixmap(size);
    QPixmap faded(normal.size());
    // Copying the ratio keeps the faded pixmap at the same logical size as the original instead of
    // drawn twice as large.
    faded.setDevicePixelRatio(normal.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    // Draws the original at 30 percent opacity onto a transparent pixmap, so transparent parts
    // stay transparent.
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, normal);
    // Ends painting before the pixmap is handed to the icon.
    painter.end();
    QIcon result = icon;
    // Only the Disabled mode gets the faded pixmap; Normal, Active and Selected keep the icon's
    // own images.
    result.addPixmap(faded, QIcon::Disabled);
    return result;
}

void StationStyle::FadeDisabledIcons(QWidget *root)
{
    // findChildren searches recursively, so buttons at any depth under root are covered; buttons
    // created after this call keep their icons as they are.
    const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
    // Uses each button's current icon size, so this must run after icons and icon sizes are set.
    for (QPushButton *button : buttons)
        button->setIcon(WithFadedDisabled(button->icon(), button->iconSize()));
}
