#pragma once

class QLayout;

// Helpers shared by the windows and tabs.
class WidgetsHelper
{
public:
    // Empties the layout: nested layouts are emptied recursively, and every
    // widget and layout taken out is deleted later (a handler of one of the
    // widgets may still be running).
    static void ClearLayout(QLayout *layout);
};
