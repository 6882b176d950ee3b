#pragma once

#include "TestServerProcess.h"

#include <QString>
#include <QStringList>

namespace TabTest {

// The local SMTP test server, plain TCP, keeping what it receives in maildir.
inline bool startSmtpServer(TestServerProcess &server, const QString &maildir, const QStringList &extra = {})
{
    QStringList args = {QStringLiteral("--mode"), QStringLiteral("plain"), QStringLiteral("--maildir"), maildir};
    args << extra;
    if (!server.start(QStringLiteral("smtp_test_server.py"), args)) {
        qWarning("%s", qPrintable(server.errorText()));
        return false;
    }
    return true;
}

} // namespace TabTest
