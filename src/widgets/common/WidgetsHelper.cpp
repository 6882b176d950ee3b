#include "WidgetsHelper.h"

#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

void WidgetsHelper::ClearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout()) {
            ClearLayout(nested);
            nested->deleteLater();
        } else if (QWidget *widget = item->widget()) {
            widget->deleteLater();
        }
        // For a nested layout the item is the layout itself: deleting it
        // here drops the deferred deletion asked for above.
        delete item;
    }
}
