#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

// One figure of a benchmark with the bound it is held to, on a line of its
// own on the standard output:
//   <what>: <figure> ms (bound <bound> ms)[, over the bound]
// A benchmark reports; it does not pass or fail (tools/bench_window_stalls.sh
// gathers the lines).
inline void printBenchFigure(const char *what, double ms, double boundMs)
{
    std::printf("BENCH %s: %.1f ms (bound %.0f ms)%s\n", what, ms, boundMs, ms <= boundMs ? "" : ", over the bound");
    std::fflush(stdout);
}

// The longest the thread's event loop stood still while it lives: a timer
// asks every 5 ms, and the longest gap between two of its turns counts.
class StallMeter
{
public:
    StallMeter()
    {
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { turn(); });
        m_clock.start();
        m_ticker.start(5);
    }
    // The longest stall so far, in milliseconds.
    double LongestMs()
    {
        turn();
        return double(m_longest) / 1e6;
    }
    double ElapsedSeconds() const { return double(m_clock.nsecsElapsed()) / 1e9; }

private:
    void turn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
