#include "LinksSaid.h"

#include "DurableFile.h"
#include "EventRegistry.h"
#include "FileSystemHelper.h"
#include "LatestFileWriter.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

LinksSaid::LinksSaid(const QString &recordPath)
    : m_path(recordPath)
{
    const QString path = recordPath;
    m_writer = std::make_unique<LatestFileWriter>(
        path,
        [path, failed = m_failed](bool ok, const QString &error) {
            // Only spares the operator a repeated event: a failed write is
            // logged, and the next look writes the whole record again.
            if (!ok) {
                qWarning() << "LinksSaid: cannot write" << path << error;
                failed->store(true);
            }
        },
        [](QString *error) {
            // The events the record stands for are on the disk before it:
            // while one waits, the record is not written, and a start
            // before it is written says those links again.
            return eventRegistry().MakeLasting(error);
        });
}

LinksSaid::~LinksSaid() = default;

namespace {

const QByteArray s_saidUpToKey("#said-up-to");

// The last status change an identity holds, in nanoseconds (0 when it
// holds none).
qint64 changedAt(const QByteArray &identity)
{
    const int colon = identity.lastIndexOf(':');
    const int dot = identity.lastIndexOf('.');
    if (colon < 0 || dot < colon)
        return 0;
    bool secondsOk = false;
    bool nanosOk = false;
    const qint64 seconds = identity.mid(colon + 1, dot - colon - 1).toLongLong(&secondsOk);
    const qint64 nanos = identity.mid(dot + 1).toLongLong(&nanosOk);
    return secondsOk && nanosOk ? seconds * 1000000000 + nanos : 0;
}

} // namespace

QByteArray LinksSaid::Identity(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) + ':'
           + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_ctim.tv_nsec));
}

QByteArray LinksSaid::Key(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(QDir::cleanPath(folder)) + '/' + name;
}

bool LinksSaid::Load(QString *why)
{
    m_links.clear();
    m_saidUpTo = 0;
    m_beyondPending = 0;
    m_changed = false;
    struct stat st;
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0)
        return true; // none yet
    int refused = 0;
    // What the record says was said stood for links made up to when it was
    // written: never after now. A time past now (planted, or a clock set
    // back since) would silence every link made until then; it is not
    // taken, and the links not kept by name are said again.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
    QByteArray untrusted;
    bool distrusted = false;
    const bool read = FileSystemHelper::ReadOwnLinesNoFollow(
        m_path, s_maxFileBytes,
        [this, &refused, now, &untrusted, &distrusted](const QByteArray &line) {
            const int tab = line.lastIndexOf('\t');
            if (tab <= 0)
                return true;
            // A path is percent-encoded: "#" begins no path.
            if (line.left(tab) == s_saidUpToKey) {
                bool ok = false;
                const qint64 upTo = line.mid(tab + 1).toLongLong(&ok);
                if (ok && upTo > 0 && upTo <= now) {
                    m_saidUpTo = qMax(m_saidUpTo, upTo);
                } else {
                    untrusted = line.mid(tab + 1).left(40);
                    distrusted = true;
                }
                return true;
            }
            const QByteArray path = QByteArray::fromPercentEncoding(line.left(tab));
            const QByteArray identity = Identity(path);
            // Only a link still there as it was is worth remembering.
            if (!identity.isEmpty() && identity == line.mid(tab + 1))
                m_links.insert(path, identity);
            else
                ++refused;
            return m_links.size() < s_maxLinks;
        },
        why);
    // What is gone need not be written out again now: the next change
    // writes the record without it.
    if (refused > 0)
        qDebug() << "LinksSaid::Load" << refused << "links no longer there as they were";
    if (distrusted) {
        qDebug() << "LinksSaid::Load" << s_saidUpToKey << untrusted << "is not a time up to now: not taken";
        m_changed = true; // the next save writes the record without it
    }
    return read;
}

bool LinksSaid::Note(const QByteArray &path, const QByteArray &identity)
{
    auto found = m_links.find(path);
    if (found != m_links.end()) {
        if (*found == identity)
            return false;
        *found = identity;
        m_changed = true;
        return true;
    }
    const qint64 changed = changedAt(identity);
    const bool saidBefore = changed > 0 && changed <= m_saidUpTo;
    if (m_links.size() < s_maxLinks) {
        m_links.insert(path, identity);
        m_changed = true;
        return !saidBefore;
    }
    if (!saidBefore)
        m_beyondPending = qMax(m_beyondPending, qMax<qint64>(changed, 1));
    return false;
}

bool LinksSaid::TakeBeyond()
{
    if (m_beyondPending == 0)
        return false;
    // Stands for every link made up to the latest of those noted (one made
    // after may be seen by no look before it is said).
    m_saidUpTo = qMax(m_saidUpTo, m_beyondPending);
    m_beyondPending = 0;
    m_changed = true;
    return true;
}

void LinksSaid::SayAllUpTo()
{
    m_saidUpTo = qMax(m_saidUpTo, QDateTime::currentMSecsSinceEpoch() * 1000000);
    m_changed = true;
}

void LinksSaid::KeepOnly(const QString &folder, const QSet<QByteArray> &links)
{
    const QByteArray prefix = QFile::encodeName(QDir::cleanPath(folder)) + '/';
    for (auto it = m_links.begin(); it != m_links.end();) {
        if (it.key().startsWith(prefix) && it.key().indexOf('/', prefix.size()) < 0 && !links.contains(it.key())) {
            it = m_links.erase(it);
            m_changed = true;
        } else {
            ++it;
        }
    }
}

void LinksSaid::Save()
{
    if (!m_changed && !m_failed->exchange(false))
        return;
    m_changed = false;
    QByteArray text;
    if (m_saidUpTo > 0)
        text += s_saidUpToKey + '\t' + QByteArray::number(m_saidUpTo) + '\n';
    for (auto it = m_links.constBegin(); it != m_links.constEnd(); ++it)
        text += it.key().toPercentEncoding() + '\t' + it.value() + '\n';
    m_writer->Write(text);
}

bool LinksSaid::Flush(int timeoutMs)
{
    return m_writer->Flush(timeoutMs);
}
