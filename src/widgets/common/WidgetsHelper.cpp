/*
 * Stateless helpers that create or place widgets; the layout that BackBar returns has no parent
 * until the caller adds it somewhere.
 */
#include "WidgetsHelper.h"

#include "StationStyle.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

void WidgetsHelper::ClearLayout(QLayout *layout)
{
    if (!layout)
        return;
    // takeAt(0) returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout()) {
            ClearLayout(nested);
            nested->deleteLater();
        }
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // For a nested layout the item is the layout itself: deleted now,
        // which drops its pending deferred deletion.
        delete item;
    }
}

QPushButton *WidgetsHelper::IconButton(const QString &iconPath, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(32, 32));
    return button;
}

QPushButton *WidgetsHelper::BackButton(const QString &objectName, QWidget *parent)
{
    return IconButton(QStringLiteral(":/images/Back200.png"), objectName, parent);
}

QHBoxLayout *WidgetsHelper::BackBar(QPushButton *back)
{
    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return bar;
}

void WidgetsHelper::SetUpSecondaryDialog(QWidget *dialog, const QString &className)
{
    dialog->setObjectName(className);
    dialog->setFixedSize(800, 400);
    if (const QWidget *parent = dialog->parentWidget())
        dialog->move(parent->x() + parent->width() / 2 - 400, parent->y() + parent->height() / 2 - 200 + 20);
    dialog->setStyleSheet(StationStyle::SecondaryDialogStyleSheet(className));
}

void WidgetsHelper::CentreOnScreen(QWidget *window)
{
    // Uses the screen under the mouse, falling back to the primary one; with neither, the window
    // stays where it is.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // For an available area of 1920 x 1080 at 0,0 and an 800 x 400 window, the window moves to
    // 560,340.
    window->move(available.x() + (available.width() - window->width()) / 2,
                 available.y() + (available.height() - window->height()) / 2);
}
