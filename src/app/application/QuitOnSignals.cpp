#include "QuitOnSignals.h"

#include <QApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int s_signals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int s_signalCount = int(sizeof s_signals / sizeof s_signals[0]);
// The handlers in place before, and whether ours replaced them.
struct sigaction s_previous[s_signalCount];
bool s_replaced[s_signalCount] = {};
// The pipe's write end, for the handler (-1: none).
volatile sig_atomic_t s_writeEnd = -1;

// Runs in whatever thread the signal interrupts: only calls that are safe
// there (write, and errno kept as it was).
extern "C" void onStopSignal(int signalNumber)
{
    const int saved = errno;
    const int fd = s_writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    errno = saved;
}

const char *nameOf(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace

QuitOnSignals::QuitOnSignals(QObject *parent)
    : QObject(parent)
{
    if (s_writeEnd >= 0) {
        qWarning() << "QuitOnSignals::QuitOnSignals the stop signals are taken already";
        return;
    }
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "QuitOnSignals::QuitOnSignals no pipe:" << strerror(errno);
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::onSignal);
    s_writeEnd = m_pipe[1];

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: a second signal of the kind acts as the
    // system's default (ends the process).
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < s_signalCount; ++i) {
        struct sigaction current;
        // A signal ignored by whoever started the station (nohup) stays so.
        if (::sigaction(s_signals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        s_replaced[i] = ::sigaction(s_signals[i], &action, &s_previous[i]) == 0;
        m_installed = m_installed || s_replaced[i];
    }
}

QuitOnSignals::~QuitOnSignals()
{
    for (int i = 0; i < s_signalCount; ++i) {
        if (s_replaced[i])
            ::sigaction(s_signals[i], &s_previous[i], nullptr);
        s_replaced[i] = false;
    }
    if (m_pipe[1] >= 0) {
        s_writeEnd = -1;
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }
}

void QuitOnSignals::onSignal()
{
    unsigned char numbers[16];
    const ssize_t count = ::read(m_pipe[0], numbers, sizeof numbers);
    if (count <= 0)
        return;
    for (ssize_t i = 0; i < count; ++i) {
        qWarning().noquote() << QStringLiteral("QuitOnSignals::onSignal %1 received: the station quits as when its "
                                               "window is closed")
                                    .arg(QLatin1String(nameOf(numbers[i])));
        emit received(numbers[i]);
    }
    tryToQuit();
    if (!m_pending && hasVisibleWindow()) {
        // A window refused its close (the options dialog while a print by
        // hand prepares its photos): the stop is kept and tried again each
        // time a window goes away, which is how such work ends (the run's
        // notice and its dialog close). No timer tries meanwhile: each try
        // would close the notice that tells the operator to wait.
        qWarning() << "QuitOnSignals::onSignal a window refused to close: the station quits as soon as its work "
                      "allows";
        m_pending = true;
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QuitOnSignals::stopTrying);
    }
}

bool QuitOnSignals::hasVisibleWindow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible() && window->windowType() != Qt::Desktop
            && !window->testAttribute(Qt::WA_DontShowOnScreen))
            return true;
    }
    return false;
}

void QuitOnSignals::tryToQuit()
{
    m_retryPosted = false;
    // The windows this try closes itself are no reason for another.
    m_trying = true;
    // The windows close first (a dialog open on top of the main window as
    // well), then the event loop quits, as after the main window's close.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::closeAllWindows();
    QCoreApplication::quit();
    m_trying = false;
}

void QuitOnSignals::stopTrying()
{
    m_pending = false;
    qApp->removeEventFilter(this);
}

bool QuitOnSignals::eventFilter(QObject *watched, QEvent *event)
{
    // A window that goes away may have been what held the stop (the end of
    // a run closes its notice and its dialog): the next turn of the event
    // loop tries again, once the window's own handling has ended.
    // (Windows and dialogs only: a tool tip or a menu going away changes
    // nothing.)
    if (m_pending && !m_trying && !m_retryPosted && (event->type() == QEvent::Hide || event->type() == QEvent::Close)
        && watched->isWidgetType()) {
        const Qt::WindowType type = static_cast<QWidget *>(watched)->windowType();
        if (type == Qt::Window || type == Qt::Dialog) {
            m_retryPosted = true;
            QMetaObject::invokeMethod(this, &QuitOnSignals::tryToQuit, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
