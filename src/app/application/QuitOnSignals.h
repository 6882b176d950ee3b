#pragma once

#include <QObject>

class QSocketNotifier;

// The stop signals of the system (SIGTERM of a service stop or a logout,
// SIGINT of Ctrl-C, SIGHUP of a closed terminal) end the station as the
// operator's closing of its window does: every window is closed and the
// event loop quits, so the main window's closing handler, the services'
// stop and the wait for the work under way all run. The signal handler only
// writes the signal's number into a pipe (all it may do); the GUI thread
// reads it through a socket notifier and quits from there. A second stop
// signal of the same kind ends the process at once, as without this class.
//
// One object at a time; it restores the earlier handlers when destroyed.
class QuitOnSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject *parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals &) = delete;
    QuitOnSignals &operator=(const QuitOnSignals &) = delete;

    // False when the handlers could not be installed (the signals then act
    // as they did before).
    bool IsInstalled() const { return m_installed; }

signals:
    // A stop signal arrived (on the GUI thread, before the quit).
    void received(int signalNumber);

private slots:
    void onSignal();

private:
    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
