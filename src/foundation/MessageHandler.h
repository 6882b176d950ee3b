#pragma once

#include <QString>
#include <QtGlobal>

// The program's message handler, installed by main with
// qInstallMessageHandler(myMessageHandler). A warning that begins with
// "EVTREG_" goes to the event registry; every other message to the debug log.
// Only warnings and errors are also shown on the standard error stream: the
// terminal stays readable while the debug log keeps everything.
// A message raised while the same thread is already inside the handler (by
// something the writers call) goes to the standard error stream only, so the
// writers never wait for their own lock.
void myMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Closes the debug log and the event registry for the rest of the process:
// the lines being written are finished, the waiting events get their last
// try, the writers' own threads (the history's pruning, the registry's
// retries) end, and from then on every line and event goes to the standard
// error stream only. A thread that logs while the process exits (one of
// the toolkit's, or one that outlived main) then uses nothing that the
// exit destroys. Waits at most `timeoutMs` for the writers' threads; false
// when one did not end in time.
bool CloseLogsForExit(int timeoutMs = 10000);

// Closes the logs when main returns, whichever way it returns: declared
// first in main, it goes last, after everything main made (the
// application object, whose end waits for the workers).
class LogsClosedAtReturn
{
public:
    LogsClosedAtReturn() = default;
    ~LogsClosedAtReturn() { CloseLogsForExit(); }
    LogsClosedAtReturn(const LogsClosedAtReturn &) = delete;
    LogsClosedAtReturn &operator=(const LogsClosedAtReturn &) = delete;
};
