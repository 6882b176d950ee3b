#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Owns one file that the window's thread keeps rewriting (a small record of
// its state) and writes it durably (DurableFile::WriteAtomically) on a
// thread of its own, so that the caller never waits for the disk. The
// contents are written in the order they were handed over; one that a
// newer one replaced before its turn is skipped, as it would be overwritten
// at once. Content equal to the last one handed over is not written again.
// Whatever was handed over is written before the writer goes.
class LatestFileWriter
{
public:
    // `written` (optional) runs on the writing thread after each write,
    // with false and the reason when it failed.
    using Outcome = std::function<void(bool ok, const QString &error)>;
    // `before` (optional) runs on the writing thread before each write:
    // what the new content relies on is made lasting there first. When it
    // cannot be (false, with the reason), the content is not written: that
    // is told to `written` as a failed write, and the same content handed
    // over again is tried again.
    using Before = std::function<bool(QString *error)>;
    explicit LatestFileWriter(const QString &path, Outcome written = Outcome(), Before before = Before());
    // Writes what is still pending, then ends the thread.
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter &) = delete;
    LatestFileWriter &operator=(const LatestFileWriter &) = delete;

    // Hands the file's new content over; returns at once.
    void Write(const QByteArray &bytes);
    // Waits until everything handed over is written (for an exit and for
    // tests): false when `timeoutMs` passed first.
    bool Flush(int timeoutMs);
    QString Path() const { return m_path; }

private:
    void run();

    const QString m_path;
    const Outcome m_written;
    const Before m_before;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_pending;
    QByteArray m_last;
    bool m_hasLast = false;
    quint64 m_handed = 0;   // contents handed over
    quint64 m_done = 0;     // the last of them that was written
    bool m_stopping = false;
    std::thread m_thread;
};
