#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The command line of the station's programs, read one way everywhere: a
// QCommandLineParser with --help and --version, the program's named
// options, and its positional arguments (folders, texts). An argument that
// starts with '-' is an option, never a folder: an unknown one is refused,
// and so is one after "--" where a folder is taken, with the way to write
// it ("./-x"). After "--" a text (a filter, a code) is taken as it stands.
// Used before any application object exists, so that --help and --version
// need no display and make no folder.
class ProgramArguments
{
public:
    enum Outcome {
        Run,      // go on with the parser's values
        Answered, // the help or the version was printed: end with 0
        Refused,  // the reason and the usage went to standard error
    };
    // `arguments`: the program's name first, as in argv. The parser holds
    // the program's own options and positional arguments (with its
    // description); --help and --version are added here. Single-dash words
    // are long options ("-platform xcb", as the toolkit takes them).
    // `versionLine`: what --version prints ("zovlumo 1.2.22").
    // `minimum`/`maximum`: how many positional arguments it takes.
    static Outcome Parse(QCommandLineParser &parser, const QStringList &arguments, const QString &versionLine,
                         int minimum, int maximum);
    // What a positional argument is, by its place: a word after "--" that
    // begins with '-' is refused where a folder is taken, taken where a
    // text is.
    enum Positional {
        Folder,
        Text,
    };
    // As Parse above; `kinds` says what each positional argument is, by its
    // place (those beyond: Folder).
    static Outcome Parse(QCommandLineParser &parser, const QStringList &arguments, const QString &versionLine,
                         int minimum, int maximum, const QList<Positional> &kinds);
    // The program's arguments as main got them, its name first.
    static QStringList Of(int argc, char *argv[]);
    // A tool's messages from now on: only warnings and errors, each on the
    // standard error as "<program>: <message>" (the debug lines of the
    // station's code it runs are the station's, not the tool's).
    static void ShowWarningsOnly(const char *program);
    // The exit code of an outcome other than Run.
    static int ExitCode(Outcome outcome) { return outcome == Refused ? 2 : 0; }
    // The toolkit's own options a program with windows is started with
    // (-platform, -display, -style, ...), taken and left to the toolkit.
    static void AddToolkitOptions(QCommandLineParser &parser);
};
