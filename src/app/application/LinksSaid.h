#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class LatestFileWriter;

// The symbolic links of the watch folders that an event said are not
// printed, each as it was then (device, inode, last status change): a link
// is said once, also across restarts, and again only when it is made anew.
// Paths are kept as their bytes (a name need not be valid UTF-8, and then
// has no text that leads back to it) and stored percent-encoded, one link a
// line, in the record file.
//
// Bounded: at most s_maxLinks are kept, and at a start the record is
// streamed, at most s_maxFileBytes of it, opened without following a link
// or waiting on a FIFO, and only when it is a plain file of this user's.
// Links that are no more are forgotten as their folder is looked at.
//
// What is not kept is said all the same once, and not again: the links
// that find no room are said together in one event (TakeBeyond), which
// stands for every link made up to the latest of them (last status change
// up to its, kept in the record as "#said-up-to"); only a link made after
// is said again. A "#said-up-to" past the time the record is read (planted,
// or a clock set back) is not taken: it would silence the links made until
// then, so those not kept by name are said again. A record that cannot be read stands for every link there
// was when that was said (SayAllUpTo): it is not read again (the caller
// moves it aside), and the links already there are not said again one by
// one.
//
// The record is written on a writer thread of its own, at most once for
// each Save, after every event logged before it is on the disk: a link
// named in the record was always said first. While an event waits for the
// registry the record is not written (a start then says its links again),
// and the next Save tries again. Used from one thread.
class LinksSaid
{
public:
    static constexpr int s_maxLinks = 10000;
    static constexpr qint64 s_maxFileBytes = 4 * 1024 * 1024;

    explicit LinksSaid(const QString &recordPath);
    // Writes what was saved and is still pending.
    ~LinksSaid();
    LinksSaid(const LinksSaid &) = delete;
    LinksSaid &operator=(const LinksSaid &) = delete;

    // Reads the record: the links still there as they were are kept. False
    // (*why) when there is a record that was refused or could not be read.
    bool Load(QString *why = nullptr);
    // The link as it is now; empty when the path is not a symbolic link.
    static QByteArray Identity(const QByteArray &path);
    // "<folder>/<name>" as the links are kept.
    static QByteArray Key(const QString &folder, const QByteArray &name);
    // Whether the link at `path` (as `identity` says it is now) is to be
    // said on its own: true when it was not said as it is; it is then
    // remembered. False too for a link that finds no room: it is said with
    // the others beyond (TakeBeyond) unless that was done since it was made.
    bool Note(const QByteArray &path, const QByteArray &identity);
    // Whether links that found no room are to be said (once, together):
    // true once for those noted since the last time; they count as said
    // from then on.
    bool TakeBeyond();
    // Every link made up to now counts as said (an event said so).
    void SayAllUpTo();
    // Forgets the links of `folder` that are not among `links` (the links
    // in it now, by Key).
    void KeepOnly(const QString &folder, const QSet<QByteArray> &links);
    // Hands the record over to the writer when it changed since the last
    // time.
    void Save();
    // Waits until the record handed over is written (tests, exit).
    bool Flush(int timeoutMs);
    int Count() const { return int(m_links.size()); }
    bool Contains(const QByteArray &path) const { return m_links.contains(path); }
    QString RecordPath() const { return m_path; }

private:
    const QString m_path;
    QHash<QByteArray, QByteArray> m_links;
    // Links whose last status change is up to this (nanoseconds since the
    // epoch) were said together; 0: none.
    qint64 m_saidUpTo = 0;
    // The latest status change of the links beyond noted and not yet said
    // (0: none).
    qint64 m_beyondPending = 0;
    bool m_changed = false;
    // Set by the writer when a write did not hold.
    std::shared_ptr<std::atomic<bool>> m_failed = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<LatestFileWriter> m_writer;
};
