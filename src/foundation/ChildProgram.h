#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Runs one child program and waits for it on the calling thread: an argument
// list (never a shell), a time to start and a time to end (a program still
// running then is killed), its standard input closed unless bytes are handed
// in (they are written, then the input is closed). Every tool the station
// runs (ImageMagick, zip and unzip, the system report) goes through here.
// Safe on several threads at once.
//
// Children end with the station: each runs in a process group of its own,
// is ended by the system when the thread that started it (and so the
// station) dies, and EndRunning() ends every one still running when the
// station stops; after that no child is started.
class ChildProgram
{
public:
    struct Options
    {
        // Empty: the caller's working folder.
        QString workingDirectory;
        // Null: the standard input is closed (the null device).
        QByteArray standardInput;
        int startTimeoutMs = 1000;
        int finishTimeoutMs = 30000;
        // Asked every watchIntervalMs while the program runs (on the calling
        // thread); when it answers false the program is ended at once.
        std::function<bool()> keepRunning;
        int watchIntervalMs = 100;
        // Above 0: at most this many bytes of each output are read, as the
        // program writes them (nothing more is buffered); a program that
        // writes more than that was asked for is ended at once (outputCut).
        // For programs that answer with a line or a few; not with
        // standardInput.
        qint64 outputLimit = 0;
    };

    struct Result
    {
        bool started = false;
        // Ended within the time (with any exit status).
        bool finished = false;
        bool crashed = false;
        // Ended because keepRunning answered false.
        bool stopped = false;
        // Ended because it wrote more than outputLimit bytes on one output.
        bool outputCut = false;
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;
        // Why the program did not start, as the system tells it.
        QString startError;

        // Started, ended in time, not crashed, exit code 0, within the
        // output limit.
        bool Succeeded() const { return started && finished && !crashed && !outputCut && exitCode == 0; }
    };

    static Result Run(const QString &program, const QStringList &arguments, const Options &options);

    // Ends every child still running (their whole process groups) and
    // starts none from now on.
    static void EndRunning();
    static int RunningCount();

    // The full path of an ImageMagick 6 tool ("identify", "convert"): the
    // copy in "imagemagick/bin" beside the program when present, else the
    // system's (Debian's "-im6.q16" and "-im6" names first, the plain name
    // may be another major version); empty when neither is found.
    static QString ImageMagickToolPath(const QString &tool);
    // "<program folder>/imagemagick/bin/<tool>", whether it exists or not;
    // empty when the program folder is unknown.
    static QString BundledToolPath(const QString &tool);
};
