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
// A window may refuse its close (the options dialog while a print by hand
// prepares its photos). The stop is not dropped then: it is tried again
// whenever a window goes away (the end of such work closes its notice and
// its dialog), and the station ends as soon as every window lets it.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSignal();
    void tryToQuit();
    void stopTrying();

private:
    static bool hasVisibleWindow();
    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
    // A stop is waiting for a window that refused to close.
    bool m_pending = false;
    bool m_retryPosted = false;
    bool m_trying = false;
};
