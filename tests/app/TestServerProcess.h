#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A test server script run with python on 127.0.0.1. The script prints
// "PORT <n>" once it listens; the server is killed with this object.
class TestServerProcess
{
public:
    TestServerProcess() = default;
    ~TestServerProcess();
    TestServerProcess(const TestServerProcess&) = delete;
    TestServerProcess& operator=(const TestServerProcess&) = delete;

    // script: file name inside the test folder.
    bool start(const QString& script, const QStringList& arguments, int timeoutMs = ZOV_TEST_HANG_MS);
    void stop();

    quint16 port() const { return m_port; }
    QString errorText() const { return m_error; }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};
