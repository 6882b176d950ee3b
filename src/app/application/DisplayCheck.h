#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the station has a display to open its window on, judged before
// the application object is made: without one the toolkit would abort the
// program with a message about reinstalling it. main asks MissingDisplay
// first and ends with its line and exit code 1; a display that is named but
// cannot be opened is caught while the application object is made
// (ExitOnPlatformFailure), with the same advice.
namespace DisplayCheck {

// What the choice of the toolkit's platform depends on.
struct Environment
{
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray platform;       // QT_QPA_PLATFORM
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray runtimeDir;     // XDG_RUNTIME_DIR

    static Environment OfProcess();
};

// Empty when the platform the toolkit will take (the -platform argument,
// else QT_QPA_PLATFORM, else the desktop's: xcb, or Wayland in a Wayland
// session) has what it needs, or needs no display (offscreen, minimal,
// eglfs, linuxfb, vnc). Otherwise why not, as in "DISPLAY and
// WAYLAND_DISPLAY are not set".
QString MissingDisplay(const QStringList &arguments, const Environment &environment);

// The one line the program ends with: the program's name, the reason and
// how to run the station instead: for an installed station (`installed`)
// from the desktop, else also the run command's demo of its source folder.
QString Line(const QString &program, const QString &reason, bool installed);

// Whether the program file `programFile` belongs to an installed station:
// the package's marker file lies beside it.
bool IsInstalledProgram(const QString &programFile);

// From now until RestoreMessageHandler, a fatal message of the toolkit that
// no platform plugin could be started ends the program with Line() and exit
// code 1 instead of an abort; every other message goes on as before.
void ExitOnPlatformFailure(const QString &program, bool installed);
void RestoreMessageHandler();

} // namespace DisplayCheck
