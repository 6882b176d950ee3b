#pragma once

#include <QString>
#include <QStringList>

// Report on the machine's hardware and software for the debug log.
class CommandLineTools
{
public:
    // On macOS the output of "system_profiler SPHardwareDataType
    // SPSoftwareDataType". Elsewhere the output of "uname -a", the content of
    // /etc/os-release and the output of "lscpu", each under a heading; a tool
    // that fails leaves its part out. Empty when nothing could be gathered.
    static QString GetSystemInfoString();

    // Runs one tool: at most the start limit (1000 ms) to start and the
    // finish limit (2000 ms) to end; a tool still running then is killed.
    // Its standard output, or the empty string on any failure to start or end
    // in time. Standard error and the exit status are ignored.
    static QString RunTool(const QString &program, const QStringList &arguments);

    // Time limits (tests shorten them).
    static void SetTimeouts(int startMs, int finishMs);
    static void ResetTimeouts();
};
