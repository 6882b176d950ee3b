/*
 * Empties a layout tree by taking items from the front until none remain: nested layouts are
 * emptied depth-first and deleted later, and widgets are hidden at once and deleted later.
 */
#include "WidgetsHelper.h"

#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

void WidgetsHelper::ClearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *child = item->layout()) {
            ClearLayout(child);
            // The item of a nested layout is the layout itself.
            child->deleteLater();
            continue;
        }
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}
