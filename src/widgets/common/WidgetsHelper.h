#pragma once

class QLayout;

// Helpers for building widgets by hand.
class WidgetsHelper
{
public:
    WidgetsHelper() = default;

    // Empties the layout: nested layouts are emptied the same way and
    // deleted, widgets are deleted at the next turn of the event loop.
    static void ClearLayout(QLayout *layout);
};
