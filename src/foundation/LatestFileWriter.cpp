/*
 * Passes content from callers to one worker thread through state guarded by m_mutex. Write keeps
 * the newest bytes and bumps m_handed. run copies them out, writes them with the lock released,
 * then sets m_done. Flush and the destructor wait on m_changed until m_done catches up.
 */
#include "LatestFileWriter.h"

#include "DurableFile.h"

#include <chrono>

LatestFileWriter::LatestFileWriter(const QString &path, Outcome written, Before before)
    : m_path(path)
    , m_written(std::move(written))
    , m_before(std::move(before))
{
    // The thread is started last, after every member it reads has been set up.
    m_thread = std::thread([this] { run(); });
}

LatestFileWriter::~LatestFileWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void LatestFileWriter::Write(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_hasLast && bytes == m_last)
            return;
        m_last = bytes;
        m_hasLast = true;
        m_pending = bytes;
        ++m_handed;
    }
    m_changed.notify_all();
}

bool LatestFileWriter::Flush(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const quint64 wanted = m_handed;
    return m_changed.wait_for(lock, std::chrono::milliseconds(qMax(0, timeoutMs)),
                              [this, wanted] { return m_done >= wanted; });
}

void LatestFileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_done < m_handed; });
        if (m_done >= m_handed)
            return; // stopping, and nothing is left
        const QByteArray bytes = m_pending;
        // Recording the count itself, rather than one more than m_done, marks every content
        // skipped in between as done. With m_done 2 and m_handed 5, one write of the fifth sets
        // m_done to 5.
        const quint64 writing = m_handed;
        lock.unlock();
        QString error;
        const bool ok = (!m_before || m_before(&error)) && DurableFile::WriteAtomically(m_path, bytes, &error);
        if (m_written)
            m_written(ok, error);
        lock.lock();
        // The same content handed over again is tried again.
        if (!ok && m_handed == writing)
            m_hasLast = false;
        m_done = writing;
        m_changed.notify_all();
    }
}
