#include "LinksSaid.h"

#include "DurableFile.h"
#include "EventRegistry.h"
#include "FileSystemHelper.h"
#include "LatestFileWriter.h"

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
    m_changed = false;
    struct stat st;
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0)
        return true; // none yet
    int refused = 0;
    const bool read = FileSystemHelper::ReadOwnLinesNoFollow(
        m_path, s_maxFileBytes,
        [this, &refused](const QByteArray &line) {
            const int tab = line.lastIndexOf('\t');
            if (tab <= 0)
                return true;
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
    if (m_links.size() < s_maxLinks) {
        m_links.insert(path, identity);
        m_changed = true;
    }
    return true;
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
    for (auto it = m_links.constBegin(); it != m_links.constEnd(); ++it)
        text += it.key().toPercentEncoding() + '\t' + it.value() + '\n';
    m_writer->Write(text);
}

bool LinksSaid::Flush(int timeoutMs)
{
    return m_writer->Flush(timeoutMs);
}
