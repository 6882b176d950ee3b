#include "PreparedFileRecord.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "PhotoRelease.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QMutex s_mutex;
const QString s_suffix = QStringLiteral(".left");
// The record: the prints left on the first line, then "source " with the
// photo's path (its bytes percent-encoded, so any name fits on one line)
// and "identity " with the photo's identity as it was read; while a page
// is on its way, "sending " with the number of the file's prints on it and
// the printer's serial number (percent-encoded); for one side of a duplex
// print, "duplex " with "front" or "back" and the file name of the other
// side (percent-encoded). With the page on its way, "life " with the
// printer's life counter before the page, when it is known, and after a
// space what the page adds to it as the printer counts it (left out when
// not known, 0 when the next number follows), and after another space the
// printer's free buffers when it holds nothing (left out when not known,
// 0 when the next number follows), and after another space the STARTs
// that went for the page as far as its run knew them (left out when not
// known, 0 when a number follows), then, for a page whose printer was
// blocked while it may have held its planes, the counter its planes were
// last seen at (-1 not known; -2, or left out, not blocked), and 1 when a
// reading showed the printer holding nothing with the counter the page is
// measured from (left out, or 0, when none did), and 1 when readings in a
// row after the page's last START showed its planes held (left out, or 0,
// when none did). A blocked page's line
// starts with -1 where its counter before is not known. It goes with the
// "sending " line (an older record has none, or "life" with fewer
// numbers, and an older version reading this one keeps the line as it
// stands and reads its first numbers). Lines of other keys are kept as
// they stand.
const QByteArray s_sourceKey = "source ";
const QByteArray s_identityKey = "identity ";
const QByteArray s_sendingKey = "sending ";
const QByteArray s_duplexKey = "duplex ";
const QByteArray s_lifeKey = "life ";
const QByteArray s_front = "front";
const QByteArray s_back = "back";

struct Content
{
    int left = -1;
    // The lines after the count, as they stand.
    QByteArray rest;
};

// The most a record holds as the station writes it: the count, the
// photo's path percent-encoded (at most 4,096 bytes, three times that
// encoded), its identity, a page on its way, the other side of a duplex
// print, and room for the keys of a later version. A larger file is none
// of the station's, and is not read.
constexpr qint64 s_maxRecordBytes = 64 * 1024;

Content readContent(const QString &record)
{
    Content content;
    struct stat st;
    if (::lstat(QFile::encodeName(record).constData(), &st) != 0)
        return content; // no record
    // Read at most the bound, never through a link or from a FIFO.
    bool read = false;
    QString why;
    const QByteArray bytes = FileSystemHelper::ReadFileNoFollow(record, s_maxRecordBytes, &read, &why);
    if (!read) {
        // Counts as no record; the next change writes a new one in its
        // place.
        qWarning().noquote() << QStringLiteral("PreparedFileRecord: the record %1 is not read (%2; a record the "
                                               "station writes holds at most %3 bytes): its print file counts as "
                                               "one without record")
                                    .arg(record, why)
                                    .arg(s_maxRecordBytes);
        return content;
    }
    const int end = bytes.indexOf('\n');
    bool ok = false;
    const int left = QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed().toInt(&ok);
    if (!ok || left < 0)
        return content;
    content.left = left;
    content.rest = end < 0 ? QByteArray() : bytes.mid(end + 1);
    return content;
}

QByteArray without(const QByteArray &rest, const QByteArray &key)
{
    QByteArray kept;
    const QList<QByteArray> lines = rest.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty() && !line.startsWith(key))
            kept += line + '\n';
    }
    return kept;
}

QByteArray withoutSending(const QByteArray &rest)
{
    return without(without(rest, s_sendingKey), s_lifeKey);
}

using Change = PreparedFileRecord::Change;

Change writeContent(const QString &record, int left, const QByteArray &rest)
{
    Change change;
    change.left = qMax(0, left);
    if (!DurableFile::WriteAtomically(record, QByteArray::number(change.left) + '\n' + rest, &change.error))
        change.result = Change::NotWritten;
    return change;
}

Change noRecord()
{
    Change change;
    change.result = Change::NoRecord;
    return change;
}

QByteArray sourceLines(const PreparedFileRecord::Source &source)
{
    if (!source.IsSet())
        return QByteArray();
    return s_sourceKey + QFile::encodeName(source.path).toPercentEncoding() + '\n' + s_identityKey
           + source.identity.ToString().toLatin1() + '\n';
}

// Changes an existing record under the lock and writes it; false when there
// is none, or `change` declines.
template <typename Edit>
Change rewrite(const QString &preparedPath, Edit edit)
{
    QMutexLocker locker(&s_mutex);
    const QString record = PreparedFileRecord::RecordPath(preparedPath);
    Content content = readContent(record);
    if (content.left < 0 || !edit(&content))
        return noRecord();
    return writeContent(record, content.left, content.rest);
}

QList<QByteArray> linesAfterCount(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    return readContent(PreparedFileRecord::RecordPath(preparedPath)).rest.split('\n');
}

} // namespace

QString PreparedFileRecord::RecordPath(const QString &preparedPath)
{
    const QFileInfo info(preparedPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + s_suffix;
}

bool PreparedFileRecord::IsRecordName(const QString &fileName)
{
    return fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(s_suffix);
}

int PreparedFileRecord::PrintsLeft(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    return readContent(RecordPath(preparedPath)).left;
}

PreparedFileRecord::Change PreparedFileRecord::SetPrintsLeft(const QString &preparedPath, int left)
{
    QMutexLocker locker(&s_mutex);
    const QString record = RecordPath(preparedPath);
    return writeContent(record, left, readContent(record).rest);
}

PreparedFileRecord::Change PreparedFileRecord::CountPrinted(const QString &preparedPath, int prints)
{
    return rewrite(preparedPath, [prints](Content *content) {
        content->left -= qMax(0, prints);
        content->rest = withoutSending(content->rest);
        return true;
    });
}

PreparedFileRecord::Change PreparedFileRecord::SetCounted(const QString &preparedPath, int left)
{
    return rewrite(preparedPath, [left](Content *content) {
        content->left = left;
        content->rest = withoutSending(content->rest);
        return left >= 0;
    });
}

PreparedFileRecord::Change PreparedFileRecord::MarkSending(const QString &preparedPath, int prints,
                                                           const QString &printerSerial, int counter, int adds,
                                                           int emptyBuffers, int tries, int blockedAt,
                                                           bool seenEmpty, bool planesHeld, qint64 startedAt,
                                                           bool emptyRow)
{
    return rewrite(preparedPath, [&](Content *content) {
        content->rest = withoutSending(content->rest) + s_sendingKey + QByteArray::number(prints) + ' '
                        + printerSerial.toUtf8().toPercentEncoding() + '\n';
        const bool blocked = blockedAt != Sending::s_notBlocked;
        // Planes held after the last START say that the page did not print
        // also where the counter before it says nothing any more.
        if (counter >= 0 || blocked || planesHeld) {
            // Each number is written when it, or one after it, says something.
            const QList<qint64> numbers{qMax(-1, counter), qMax(0, adds), qMax(0, emptyBuffers),
                                        qBound(0, tries, Sending::s_maxTries),
                                        blocked ? qMax(-1, blockedAt) : Sending::s_notBlocked,
                                        seenEmpty ? 1 : 0, planesHeld ? 1 : 0, qMax<qint64>(0, startedAt),
                                        seenEmpty && emptyRow ? 1 : 0};
            const QList<qint64> nothing{-1, 0, 0, 0, Sending::s_notBlocked, 0, 0, 0, 0};
            qsizetype last = 0;
            for (qsizetype i = 1; i < numbers.size(); ++i) {
                if (numbers.at(i) != nothing.at(i))
                    last = i;
            }
            QByteArray life = s_lifeKey;
            for (qsizetype i = 0; i <= last; ++i)
                life += (i ? " " : "") + QByteArray::number(numbers.at(i));
            content->rest += life + '\n';
        }
        return prints > 0;
    });
}

PreparedFileRecord::Change PreparedFileRecord::ClearSending(const QString &preparedPath)
{
    return rewrite(preparedPath, [](Content *content) {
        content->rest = withoutSending(content->rest);
        return true;
    });
}

PreparedFileRecord::Sending PreparedFileRecord::SendingOf(const QString &preparedPath)
{
    Sending sending;
    int counter = -1;
    int adds = 0;
    int emptyBuffers = -1;
    int tries = 0;
    int blockedAt = Sending::s_notBlocked;
    bool seenEmpty = false;
    bool planesHeld = false;
    qint64 startedAt = 0;
    bool emptyRow = false;
    const QList<QByteArray> lines = linesAfterCount(preparedPath);
    for (const QByteArray &line : lines) {
        if (line.startsWith(s_lifeKey)) {
            const QList<QByteArray> fields = line.mid(s_lifeKey.size()).split(' ');
            bool ok = false;
            const int value = fields.value(0).toInt(&ok);
            counter = ok && value >= 0 ? value : -1;
            const int added = fields.size() > 1 ? fields.value(1).toInt(&ok) : 0;
            adds = ok && added > 0 ? added : 0;
            const int empty = fields.size() > 2 ? fields.value(2).toInt(&ok) : -1;
            emptyBuffers = ok && empty > 0 ? empty : -1;
            const int went = fields.size() > 3 ? fields.value(3).toInt(&ok) : 0;
            // A figure no run writes is not known.
            tries = ok && went > 0 && went <= Sending::s_maxTries ? went : 0;
            const int blockedValue = fields.size() > 4 ? fields.value(4).toInt(&ok) : Sending::s_notBlocked;
            blockedAt = ok && blockedValue >= -1 ? blockedValue : Sending::s_notBlocked;
            const int seen = fields.size() > 5 ? fields.value(5).toInt(&ok) : 0;
            seenEmpty = ok && seen == 1;
            const int held = fields.size() > 6 ? fields.value(6).toInt(&ok) : 0;
            planesHeld = ok && held == 1;
            const qint64 started = fields.size() > 7 ? fields.value(7).toLongLong(&ok) : 0;
            startedAt = ok && started > 0 ? started : 0;
            const int row = fields.size() > 8 ? fields.value(8).toInt(&ok) : 0;
            emptyRow = ok && row == 1;
            continue;
        }
        if (!line.startsWith(s_sendingKey))
            continue;
        const QByteArray value = line.mid(s_sendingKey.size());
        const int space = value.indexOf(' ');
        bool ok = false;
        const int prints = (space < 0 ? value : value.left(space)).toInt(&ok);
        if (ok && prints > 0) {
            sending.prints = prints;
            sending.printerSerial =
                space < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(value.mid(space + 1)));
        }
    }
    if (sending.IsSet()) {
        const bool evidence = counter >= 0 || blockedAt >= -1 || planesHeld;
        sending.counter = counter;
        sending.adds = evidence ? adds : 0;
        sending.emptyBuffers = evidence ? emptyBuffers : -1;
        sending.tries = evidence ? tries : 0;
        sending.blockedAt = blockedAt;
        sending.seenEmpty = evidence && seenEmpty;
        sending.planesHeld = evidence && planesHeld;
        sending.emptyRow = sending.seenEmpty && emptyRow;
        sending.startedAt = evidence ? startedAt : 0;
    }
    return sending;
}

PreparedFileRecord::Change PreparedFileRecord::SetPairing(const QString &preparedPath, const Pairing &pairing)
{
    return rewrite(preparedPath, [&pairing](Content *content) {
        content->rest = without(content->rest, s_duplexKey);
        if (pairing.IsSet())
            content->rest += s_duplexKey + (pairing.front ? s_front : s_back) + ' '
                             + QFile::encodeName(pairing.partnerName).toPercentEncoding() + '\n';
        return true;
    });
}

PreparedFileRecord::Pairing PreparedFileRecord::PairingOf(const QString &preparedPath)
{
    Pairing pairing;
    const QList<QByteArray> lines = linesAfterCount(preparedPath);
    for (const QByteArray &line : lines) {
        if (!line.startsWith(s_duplexKey))
            continue;
        const QList<QByteArray> parts = line.mid(s_duplexKey.size()).split(' ');
        if (parts.size() != 2 || (parts[0] != s_front && parts[0] != s_back))
            continue;
        const QString name = QFile::decodeName(QByteArray::fromPercentEncoding(parts[1]));
        // A name, never a path elsewhere.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
            || name == QLatin1String(".."))
            continue;
        pairing.partnerName = name;
        pairing.front = parts[0] == s_front;
    }
    return pairing;
}

PreparedFileRecord::Change PreparedFileRecord::Remove(const QString &preparedPath)
{
    QMutexLocker locker(&s_mutex);
    const QString record = RecordPath(preparedPath);
    Change change;
    if (::unlink(QFile::encodeName(record).constData()) != 0) {
        if (errno == ENOENT)
            return noRecord();
        change.result = Change::NotWritten;
        change.error = QStringLiteral("remove %1: %2").arg(record, qt_error_string(errno));
        return change;
    }
    if (!DurableFile::SyncFolder(QFileInfo(record).absolutePath(), &change.error))
        change.result = Change::NotWritten;
    return change;
}

PreparedFileRecord::Source PreparedFileRecord::SourceOf(const QString &preparedPath)
{
    Source source;
    const QList<QByteArray> lines = linesAfterCount(preparedPath);
    for (const QByteArray &line : lines) {
        if (line.startsWith(s_sourceKey))
            source.path = QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(s_sourceKey.size())));
        else if (line.startsWith(s_identityKey))
            source.identity = FileIdentity::FromString(QString::fromLatin1(line.mid(s_identityKey.size())));
    }
    // A photo without a valid identity could not be told from a new one.
    if (!source.identity.IsValid())
        source = Source();
    return source;
}

bool PreparedFileRecord::Commit(const QString &temporaryPath, const QString &preparedPath, int printsOwed,
                                const Source &source, SourceFate *fate)
{
    if (fate)
        *fate = SourceNotTied;
    // The name is the caller's (reserved for this file): one already there
    // is replaced.
    if (printsOwed < 1)
        return DurableFile::CommitRename(temporaryPath, preparedPath, DurableFile::ReplaceExisting);
    {
        QMutexLocker locker(&s_mutex);
        if (!writeContent(RecordPath(preparedPath), printsOwed, sourceLines(source))) {
            QFile::remove(RecordPath(preparedPath));
            return false;
        }
    }
    if (!DurableFile::CommitRename(temporaryPath, preparedPath, DurableFile::ReplaceExisting)) {
        Remove(preparedPath);
        return false;
    }
    const SourceFate done = PhotoRelease::Release(source);
    if (fate)
        *fate = done;
    return true;
}

PreparedFileRecord::SourceFate PreparedFileRecord::ReleaseSource(const QString &preparedPath)
{
    return PhotoRelease::ReleaseOf(preparedPath);
}

void PreparedFileRecord::RestoreSource(const QString &preparedPath)
{
    PhotoRelease::Restore(SourceOf(preparedPath));
}
