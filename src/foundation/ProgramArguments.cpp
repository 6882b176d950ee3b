#include "ProgramArguments.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

// The program named by ShowWarningsOnly.
QByteArray s_warningsOf;

void warningsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context);
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s: %s\n", s_warningsOf.constData(), message.toLocal8Bit().constData());
}

} // namespace

QStringList ProgramArguments::Of(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void ProgramArguments::ShowWarningsOnly(const char *program)
{
    s_warningsOf = program;
    qInstallMessageHandler(warningsOnly);
}

void ProgramArguments::AddToolkitOptions(QCommandLineParser &parser)
{
    // Those that take a value, then those that do not.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
                             "stylesheet", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                             "session", "name", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        if (qstrcmp(name, "widgetcount") == 0)
            option = QCommandLineOption(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

ProgramArguments::Outcome ProgramArguments::Parse(QCommandLineParser &parser, const QStringList &arguments,
                                                  const QString &versionLine, int minimum, int maximum)
{
    return Parse(parser, arguments, versionLine, minimum, maximum, {});
}

ProgramArguments::Outcome ProgramArguments::Parse(QCommandLineParser &parser, const QStringList &arguments,
                                                  const QString &versionLine, int minimum, int maximum,
                                                  const QList<Positional> &kinds)
{
    const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(showVersion);
    // The usage names the program as it was started (the parser would ask
    // an application object, and there is none yet).
    auto usage = [&parser, &program]() {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        return text;
    };
    if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("%1: %2\n\n%3").arg(program, parser.errorText(), usage()));
        return Refused;
    }
    const QStringList positional = parser.positionalArguments();
    // --help and --version answer alone: a word beside them, before or
    // after, is a mistake the caller learns of, not something left unread.
    const bool helping = parser.isSet(help);
    if (helping || parser.isSet(showVersion)) {
        if (!positional.isEmpty()) {
            print(stderr, QStringLiteral("%1: Unexpected argument '%2' given with --%3\n\n%4")
                              .arg(program, positional.constFirst(),
                                   helping ? QStringLiteral("help") : QStringLiteral("version"), usage()));
            return Refused;
        }
        print(stdout, helping ? usage() : versionLine + QLatin1Char('\n'));
        return Answered;
    }
    // After "--" a word is an argument: to a program that takes none, one
    // too many, whatever it begins with.
    for (qsizetype i = 0; i < positional.size() && i < maximum; ++i) {
        const QString &argument = positional.at(i);
        // Only after "--" can one get here. A text is taken as it stands (a
        // filter "-x" is part of a name); a folder is still not taken, and
        // the way to write one that begins with "-" is said.
        if (i < kinds.size() && kinds.at(i) == Text)
            continue;
        if (argument.startsWith(QLatin1Char('-'))) {
            print(stderr, QStringLiteral("%1: %2 is an option, not a folder (write ./%2 for a folder of that name)\n\n%3")
                              .arg(program, argument, usage()));
            return Refused;
        }
    }
    if (positional.size() < minimum || positional.size() > maximum) {
        const auto arguments = [](qsizetype n) {
            return n == 1 ? QStringLiteral("1 argument") : QStringLiteral("%1 arguments").arg(n);
        };
        print(stderr, QStringLiteral("%1: %2 given, %3 taken\n\n%4")
                          .arg(program, arguments(positional.size()),
                               minimum == maximum ? arguments(minimum)
                                                  : QStringLiteral("%1 to %2 arguments").arg(minimum).arg(maximum),
                               usage()));
        return Refused;
    }
    return Run;
}
