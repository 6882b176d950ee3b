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
