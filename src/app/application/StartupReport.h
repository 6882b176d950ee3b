#pragma once

#include <QString>

// Tells why the station cannot start: an error line in the debug log (and on
// the terminal) and a message box for the operator. The box is left out on a
// platform without a screen anyone looks at (offscreen, minimal), where it
// would wait for ever.
class StartupReport
{
public:
    // showBox: whether the operator gets the message box as well (main
    // passes HasVisibleScreen()).
    static void CannotStart(const QString &reason, bool showBox);
    // The box's text.
    static QString Text();
    static bool HasVisibleScreen();
};
