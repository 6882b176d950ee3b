#pragma once

class QLayout;

// Layout helpers shared by the windows and tabs.
class WidgetsHelper
{
public:
    WidgetsHelper() = default;

    // Takes every item out of the layout. Nested layouts are emptied the same
    // way and deleted; widgets are scheduled for deletion, so they disappear
    // at the next turn of the event loop, not during the call.
    static void ClearLayout(QLayout *layout);
};
