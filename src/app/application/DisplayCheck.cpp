/*
 * Judges, before the application object exists, whether the platform the toolkit will pick can
 * reach a display server, and turns the toolkit's fatal platform-plugin message into one line of
 * advice and exit code 1. MissingDisplay works only from the command line and an Environment
 * snapshot taken by OfProcess, so it can be tried with any values. ExitOnPlatformFailure stores
 * the program name and installed flag in file-level state that platformFailureHandler reads later,
 * and saves the handler it replaces. RestoreMessageHandler must follow it to put that saved
 * handler back.
 */
#include "DisplayCheck.h"

#include "Repository.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace DisplayCheck {

namespace {

// The handler in place before ExitOnPlatformFailure; every message the failure handler does not
// end the program on is passed on to it.
QtMessageHandler s_previousHandler = nullptr;
QByteArray s_program;
bool s_installed = false;

// Matches "wayland" and any longer name starting with it, such as "wayland-egl".
bool isWayland(const QByteArray &name)
{
    return name.startsWith("wayland");
}

bool waylandReachable(const Environment &environment)
{
    if (!environment.waylandDisplay.isEmpty())
        return true;
    // Without WAYLAND_DISPLAY the client library connects to wayland-0 in
    // the runtime folder.
    return !environment.runtimeDir.isEmpty()
           && QFileInfo::exists(QString::fromLocal8Bit(environment.runtimeDir + "/wayland-0"));
}

// The value of -platform (or --platform) on the command line, if any.
QByteArray platformArgument(const QStringList &arguments, bool *named)
{
    *named = false;
    QByteArray value;
    // The bound i + 1 < size skips the program name at index 0 and ignores a trailing -platform
    // with no value. When the option is given twice the last one wins: "-platform xcb -platform
    // offscreen" gives "offscreen".
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            value = arguments.at(i + 1).toLocal8Bit();
            *named = true;
        }
    }
    return value;
}

bool hasDisplayArgument(const QStringList &arguments)
{
    // Unlike the platform loop, the first -display decides, and an empty value counts as no
    // display.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-display") || arguments.at(i) == QLatin1String("--display"))
            return !arguments.at(i + 1).isEmpty();
    }
    return false;
}

void platformFailureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the fatal message naming the platform plugin is caught; other fatal messages still go
    // to the previous handler.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        QString reason = QStringLiteral("the display cannot be opened");
        if (!display.isEmpty() || !wayland.isEmpty()) {
            QStringList named;
            if (!display.isEmpty())
                named << QStringLiteral("DISPLAY=") + QString::fromLocal8Bit(display);
            if (!wayland.isEmpty())
                named << QStringLiteral("WAYLAND_DISPLAY=") + QString::fromLocal8Bit(wayland);
            reason += QStringLiteral(": ") + named.join(QStringLiteral(", "));
        }
        const QByteArray line = Line(QString::fromLocal8Bit(s_program), reason, s_installed).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // _Exit ends the process at once, without exit handlers or destructors, so the toolkit's
        // abort after a fatal message never comes. stderr is flushed first because _Exit need not
        // flush streams.
        std::_Exit(1);
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

Environment Environment::OfProcess()
{
    Environment environment;
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.platform = qgetenv("QT_QPA_PLATFORM");
    environment.sessionType = qgetenv("XDG_SESSION_TYPE");
    environment.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    return environment;
}

QString MissingDisplay(const QStringList &arguments, const Environment &environment)
{
    bool named = false;
    // The command line outranks QT_QPA_PLATFORM. A -platform with an empty value leaves platform
    // empty and falls to the desktop check below, just like an unset variable.
    QByteArray platform = platformArgument(arguments, &named);
    QString source = QStringLiteral("-platform");
    if (!named) {
        platform = environment.platform;
        source = QStringLiteral("QT_QPA_PLATFORM");
    }
    // A -display argument does for xcb what DISPLAY does.
    const bool xcbReachable = !environment.display.isEmpty() || hasDisplayArgument(arguments);

    if (platform.isEmpty()) {
        // The desktop's platform: xcb with DISPLAY, Wayland with
        // WAYLAND_DISPLAY or in a Wayland session.
        if (xcbReachable || !environment.waylandDisplay.isEmpty())
            return QString();
        if (environment.sessionType == "wayland" && waylandReachable(environment))
            return QString();
        return QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set");
    }

    // A list of platforms tried in turn ("wayland;xcb"), each with options
    // after ':'. One that needs no display server, or whose server is
    // named, will do.
    QStringList wanting;
    // With QT_QPA_PLATFORM="wayland;xcb" and neither display set, both entries are wanting, giving
    // "QT_QPA_PLATFORM is wayland;xcb: wayland needs WAYLAND_DISPLAY, xcb needs DISPLAY, which is
    // not set".
    for (const QByteArray &entry : platform.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name.isEmpty())
            continue;
        if (name == "xcb") {
            if (xcbReachable)
                return QString();
            wanting << QStringLiteral("xcb needs DISPLAY");
        } else if (isWayland(name)) {
            if (waylandReachable(environment))
                return QString();
            wanting << QString::fromLocal8Bit(name) + QStringLiteral(" needs WAYLAND_DISPLAY");
        } else {
            // Any other name, including offscreen or a mistyped one, passes here and is left to
            // the toolkit.
            return QString();
        }
    }
    // Reached only when every entry is empty, as with ";".
    if (wanting.isEmpty())
        return QString();
    return QStringLiteral("%1 is %2: %3, which is not set")
        .arg(source, QString::fromLocal8Bit(platform), wanting.join(QStringLiteral(", ")));
}

QString Line(const QString &program, const QString &reason, bool installed)
{
    // A package's user has no source folder: the desktop is the way.
    if (installed)
        return QStringLiteral("%1: no display (%2). Start it in a desktop session: \"ZOV Lumo\" in the desktop's "
                              "menu, or %1 in a terminal of the session.")
            .arg(program, reason);
    return QStringLiteral("%1: no display (%2). Start it in a desktop session, or see the station work "
                          "without one with the run command's demo: tools/bootstrap.sh run in its source folder.")
        .arg(program, reason);
}

bool IsInstalledProgram(const QString &programFile)
{
    if (programFile.isEmpty())
        return false;
    return QFileInfo::exists(QFileInfo(programFile).dir().filePath(Repository::s_installMarkerFileName));
}

void ExitOnPlatformFailure(const QString &program, bool installed)
{
    s_program = program.toLocal8Bit();
    s_installed = installed;
    s_previousHandler = qInstallMessageHandler(platformFailureHandler);
}

void RestoreMessageHandler()
{
    // Clearing the saved handler means a second call installs null, which gives back the toolkit's
    // default handler.
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
}

} // namespace DisplayCheck
