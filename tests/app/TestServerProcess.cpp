#include "TestServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>

TestServerProcess::~TestServerProcess()
{
    stop();
}

bool TestServerProcess::start(const QString& script, const QStringList& arguments, int timeoutMs)
{
    stop();
    m_error.clear();
    m_port = 0;

    QStringList args;
    args << QStringLiteral("-u") << QDir(QStringLiteral(ZOV_TEST_SCRIPT_DIR)).filePath(script) << arguments;
    m_process.setProgram(QStringLiteral(ZOV_TEST_PYTHON));
    m_process.setArguments(args);
    m_process.start();
    if (!m_process.waitForStarted(ZOV_TEST_HANG_MS)) {
        m_error = QStringLiteral("could not start %1: %2").arg(ZOV_TEST_PYTHON, m_process.errorString());
        return false;
    }

    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                bool ok = false;
                const uint port = line.mid(5).toUInt(&ok);
                if (ok && port > 0 && port < 65536) {
                    m_port = quint16(port);
                    return true;
                }
            }
        }
        if (m_process.state() != QProcess::Running)
            break;
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    m_error = QStringLiteral("%1 did not report its port: %2")
                  .arg(script, QString::fromLocal8Bit(m_process.readAllStandardError()));
    stop();
    return false;
}

void TestServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(ZOV_TEST_HANG_MS);
    }
}
