/*
 * Routes each Qt message to one of two writers: a warning carrying the event registry's prefix
 * goes to the registry, debug and info messages go only into the debug log's file, and the rest go
 * to the debug log with the standard error echo. A thread-local flag makes a message raised inside
 * the handler a plain standard error line. CloseLogsForExit shares one deadline between both
 * writers' Close calls.
 */
#include "MessageHandler.h"

#include "EventRegistry.h"
#include "LogManager.h"

#include <QDateTime>
#include <QDeadlineTimer>

#include <cstdio>

namespace {
thread_local bool t_inHandler = false;
}

void myMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context);

    if (t_inHandler) {
        const QString line = LogManager::FormatLine(message, QDateTime::currentDateTime());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }

    t_inHandler = true;
    if (type == QtWarningMsg && message.startsWith(QLatin1String(EventRegistry::s_prefix)))
        eventRegistry().Log(message);
    else if (type == QtDebugMsg || type == QtInfoMsg)
        debugLogManager().LogToFileOnly(message);
    else
        debugLogManager().Log(message);
    t_inHandler = false;
}

bool CloseLogsForExit(int timeoutMs)
{
    // One deadline for both: if the registry uses 7 of 10 seconds, the debug log gets the
    // remaining 3, clamped to 0 once passed.
    QDeadlineTimer deadline(timeoutMs);
    // The registry first: what it could not write is said in the debug log.
    const bool registry = eventRegistry().Close(int(qMax<qint64>(0, deadline.remainingTime())));
    const bool log = debugLogManager().Close(int(qMax<qint64>(0, deadline.remainingTime())));
    if (!registry)
        std::fprintf(stderr, "The event registry's retries still ran when the program ended.\n");
    if (!log)
        std::fprintf(stderr, "The debug log's pruning still ran when the program ended.\n");
    return registry && log;
}
