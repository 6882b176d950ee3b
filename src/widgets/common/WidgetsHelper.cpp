#include "WidgetsHelper.h"

#include <QLayout>
#include <QWidget>

void WidgetsHelper::ClearLayout(QLayout *layout)
{
    if (!layout)
        return;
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
