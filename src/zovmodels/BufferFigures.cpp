#include "BufferFigures.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>


namespace {
// The most the file may hold, written and read alike: a line takes at most
// some 400 bytes (a serial number of up to 128 characters, percent-encoded,
// a model name and a number), so this is some 2,500 printers.
constexpr qint64 s_maxBytes = 1024 * 1024;
// More free buffers than any printer has: a line that says so is no figure.
constexpr int s_mostBuffers = 64;
} // namespace

void BufferFigures::Read(const QList<Reading> &readings, qint64 nowMs, const PageFate::Timing &timing)
{
    QList<std::pair<Outcome, Unit>> news;
    QStringList serials;
    bool changed = false;
    bool dirty = false;
    {
        QMutexLocker locker(&m_mutex);
        QSet<QString> present;
        for (const Reading &reading : readings) {
            if (reading.serial.isEmpty())
                continue;
            present.insert(reading.serial);
            Unit &unit = m_units[reading.serial];
            const Outcome outcome = read(unit, reading, nowMs, timing);
            if (outcome == NoNews)
                continue;
            changed = changed || outcome == Proved || outcome == BackToModel || outcome == SeenEmpty;
            news.append({outcome, unit});
            serials.append(reading.serial);
        }
        // Away: a row of readings never spans an absence, and it comes
        // back as a printer that may have been switched off and on.
        for (auto it = m_units.begin(); it != m_units.end(); ++it) {
            if (present.contains(it.key()) || !it->present)
                continue;
            it->present = false;
            it->rowValue = -1;
            it->rowFrom = -1;
            it->rowCount = 0;
            it->outsideFrom = -1;
        }
        dirty = m_unwrittenSaid;
        for (const Unit &unit : std::as_const(m_units))
            dirty = dirty || unit.provedUnsaid;
    }
    // A figure proved is said once it lasts (its event says it holds
    // after a restart): a write that failed is tried again every run, and
    // a stop before it holds proves it again then.
    if ((changed || dirty) && write()) {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_units.begin(); it != m_units.end(); ++it) {
            if (!it->provedUnsaid)
                continue;
            it->provedUnsaid = false;
            if (it->own > 0) {
                news.append({Proved, *it});
                serials.append(it.key());
            }
        }
    }
    for (qsizetype i = 0; i < news.size(); ++i) {
        const Unit &unit = news[i].second;
        const QString &serial = serials[i];
        switch (news[i].first) {
        case Proved:
            if (unit.provedUnsaid)
                break;
            event(tr("The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), "
                     "where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a "
                     "restart, and prints on it: nothing needs doing")
                      .arg(serial)
                      .arg(unit.own)
                      .arg(unit.model)
                      .arg(unit.modelFigure));
            break;
        case Outside:
            event(tr("The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has "
                     "%4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page "
                     "that did not print. Switch printer %1 off and on: should they read %2 again while it is "
                     "idle, the station takes %2 as this printer's own figure and prints on it")
                      .arg(serial)
                      .arg(unit.outsideValue)
                      .arg(unit.model)
                      .arg(unit.modelFigure));
            break;
        case SeenEmpty:
            qDebug().noquote() << "BufferFigures: printer" << serial << "reads" << unit.Figure()
                               << "free buffers when it holds nothing, its figure: fewer are planes";
            break;
        case BackToModel:
            qDebug().noquote() << "BufferFigures: printer" << serial << "reads" << unit.modelFigure
                               << "free buffers when it holds nothing again, as its model has";
            break;
        case NoNews:
            break;
        }
    }
}

BufferFigures::Outcome BufferFigures::read(Unit &unit, const Reading &reading, qint64 nowMs,
                                           const PageFate::Timing &timing)
{
    if (!unit.model.isEmpty() && unit.model != reading.model) {
        // Another model under that serial number: what this one showed is
        // not that one's.
        unit = Unit();
    }
    unit.model = reading.model;
    unit.modelFigure = reading.modelFigure;
    unit.seen = true;
    unit.present = true;
    // Readings in a row are close together (runs go every few seconds
    // while a page waits): a gap longer than a START may take to show
    // could hide readings of another value, so a row starts anew.
    if (unit.lastReadAt >= 0 && nowMs - unit.lastReadAt > timing.showMs) {
        unit.rowValue = -1;
        unit.rowFrom = -1;
        unit.rowCount = 0;
        unit.outsideFrom = -1;
    }
    unit.lastReadAt = nowMs;
    const int figure = unit.Figure();
    if (figure <= 0)
        return NoNews;
    const int value = reading.readable ? reading.freeBuffers : -1;
    // Idle, nothing sent to it for as long as a START may take to show, no
    // page open: what it reads is what it holds.
    const bool quiet = reading.readable && reading.idle && !reading.pageOpen && value >= 0
                       && (reading.lastStartMs < 0 || nowMs - reading.lastStartMs >= timing.SettleMs());
    if (quiet && value > 0) {
        if (unit.rowCount > 0 && unit.rowValue == value && reading.lastStartMs < unit.rowFrom) {
            ++unit.rowCount;
        } else {
            unit.rowValue = value;
            unit.rowFrom = nowMs;
            unit.rowCount = 1;
        }
    } else {
        unit.rowValue = -1;
        unit.rowFrom = -1;
        unit.rowCount = 0;
    }
    const bool rowLongEnough = unit.rowCount >= s_proofReadings && nowMs - unit.rowFrom >= s_proofShows * timing.showMs;
    // A unit that may have taken a page, in this run of the station or an
    // earlier one (MayTakePages, kept before a page goes), holds a page's
    // planes when it reads fewer: never a figure of its own. A reading of
    // its figure proves nothing so (a misread).
    Outcome outcome = NoNews;
    if (!unit.seenEmpty && (reading.pageOpen || reading.lastStartMs >= 0)) {
        unit.seenEmpty = true;
        outcome = SeenEmpty;
    }
    const bool mayHaveFewer = !unit.seenEmpty && m_fewerProvable;
    // Above its figure it cannot be planes; below, only on a unit that
    // never had a page of the station's nor showed its figure: no planes
    // of a page of the station's can be in it.
    if (rowLongEnough && (unit.rowValue > figure || (unit.rowValue < figure && mayHaveFewer))) {
        const int proved = unit.rowValue;
        unit.own = proved == unit.modelFigure ? 0 : proved;
        unit.seenEmpty = true;
        unit.rowValue = -1;
        unit.rowFrom = -1;
        unit.rowCount = 0;
        unit.outsideFrom = -1;
        unit.outsideNow = false;
        unit.told = false;
        unit.provedUnsaid = unit.own > 0;
        return unit.own > 0 ? Proved : BackToModel;
    }
    // Outside its figure: above it in any reading, below it while nothing
    // is on its way to it and it may have fewer. Once readings in a row
    // have stood so for as long as a START may take to show (a START shown
    // late, a misread, end the row), its row says so, and above it one
    // event.
    if (reading.readable && value >= 0 && (value > figure || (quiet && value < figure && mayHaveFewer))) {
        if (unit.outsideFrom < 0)
            unit.outsideFrom = nowMs;
        unit.outsideValue = value;
        if (nowMs - unit.outsideFrom >= timing.showMs) {
            unit.outsideNow = true;
            // Said once: fewer only on a unit that may have fewer (else
            // they are planes, said by the block for planes found).
            if (!unit.told) {
                unit.told = true;
                return Outside;
            }
        }
        return outcome;
    }
    unit.outsideFrom = -1;
    // A reading of its figure: what its row said no longer holds.
    if (value == figure)
        unit.outsideNow = false;
    return outcome;
}

void BufferFigures::MayTakePages(const QString &serial)
{
    {
        QMutexLocker locker(&m_mutex);
        // Read in this run before (its model known, so it is kept).
        Unit &unit = m_units[serial];
        if (unit.seenEmpty)
            return;
        unit.seenEmpty = true;
    }
    write();
}

bool BufferFigures::MayHaveFewer(const QString &serial) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_units.constFind(serial);
    return m_fewerProvable && (it == m_units.cend() || !it->seenEmpty);
}

int BufferFigures::OwnFigure(const QString &serial) const
{
    QMutexLocker locker(&m_mutex);
    return m_units.value(serial).own;
}

QString BufferFigures::NoteOf(const QString &serial) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_units.constFind(serial);
    if (it == m_units.cend())
        return QString();
    if (it->outsideNow)
        return tr("Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again "
                  "while it is idle")
            .arg(it->outsideValue)
            .arg(it->modelFigure);
    if (it->own > 0)
        return tr("Prints with its own buffer figure, %1 (its model has %2)").arg(it->own).arg(it->modelFigure);
    return QString();
}

bool BufferFigures::write()
{
    QMutexLocker writing(&m_writeMutex);
    QString path;
    QByteArray bytes;
    {
        QMutexLocker locker(&m_mutex);
        path = m_path;
        QStringList serials = m_units.keys();
        serials.sort();
        for (const QString &serial : std::as_const(serials)) {
            const Unit &unit = m_units[serial];
            // Its own figure, else its model's for a unit that showed it
            // or took a page.
            if (unit.own > 0 || (unit.seenEmpty && unit.modelFigure > 0))
                bytes += QUrl::toPercentEncoding(serial) + '\t' + QUrl::toPercentEncoding(unit.model) + '\t'
                         + QByteArray::number(unit.Figure()) + '\n';
        }
    }
    if (path.isEmpty())
        return true;
    QString error;
    // A list the next start would refuse is not written.
    const bool fits = bytes.size() <= s_maxBytes;
    if (!fits)
        error = QStringLiteral("%1 bytes, more than the %2 a start reads").arg(bytes.size()).arg(s_maxBytes);
    const bool written =
        fits && QDir().mkpath(QFileInfo(path).absolutePath()) && DurableFile::WriteAtomically(path, bytes, &error);
    bool tell = false;
    {
        QMutexLocker locker(&m_mutex);
        // Said once until a write holds again.
        tell = !written && !m_unwrittenSaid;
        m_unwrittenSaid = !written;
    }
    if (!written)
        qWarning().noquote() << "BufferFigures: the printers' own buffer figures could not be written to" << path
                             << error << "- they hold in this run, and the file is written again until it holds";
    if (tell)
        event(tr("The printers' own buffer figures could not be written to %1 (%2). They hold while the station "
                 "runs, and the list is written again until it holds")
                  .arg(QDir::toNativeSeparators(path), error));
    return written;
}

void BufferFigures::KeepIn(const QString &path)
{
    // The station's own file only: never read through a link, from a FIFO,
    // nor from a file of another user; never more than a list it writes.
    QList<QByteArray> lines;
    QString error;
    const bool ok = FileSystemHelper::ReadOwnListNoFollow(path, s_maxBytes, &lines, &error);
    bool kept = false;
    if (!ok) {
        qWarning().noquote() << "BufferFigures: the printers' own buffer figures could not be read from" << path
                             << error;
        const QFileInfo file(path);
        QString asideError;
        const QString aside = DurableFile::RenameAside(path, file.absolutePath(),
                                                       file.completeBaseName() + QStringLiteral("-unread"),
                                                       QStringLiteral(".") + file.suffix(), &asideError);
        kept = aside.isEmpty();
        if (kept)
            event(tr("The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the "
                     "file stays as it is and nothing is written in it until the next start. A printer whose buffers "
                     "differ from its model's proves its figure again")
                      .arg(QDir::toNativeSeparators(path), error));
        else
            event(tr("The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer "
                     "whose buffers differ from its model's proves its figure again")
                      .arg(QDir::toNativeSeparators(path), error, QDir::toNativeSeparators(aside)));
    }
    QMutexLocker locker(&m_mutex);
    m_path = kept ? QString() : path;
    // What units showed before is not known: none proves fewer buffers.
    m_fewerProvable = ok;
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        bool figureRead = false;
        const QString serial = fields.size() == 3 ? QUrl::fromPercentEncoding(fields[0].trimmed()) : QString();
        const QString model = fields.size() == 3 ? QUrl::fromPercentEncoding(fields[1].trimmed()) : QString();
        const int figure = fields.size() == 3 ? fields[2].trimmed().toInt(&figureRead) : 0;
        if (serial.isEmpty() || model.isEmpty() || !figureRead || figure <= 0 || figure > s_mostBuffers) {
            qDebug().noquote() << "BufferFigures: a line of" << path << "that is no printer's figure is skipped:"
                               << line;
            continue;
        }
        Unit &unit = m_units[serial];
        // One proved in this run stands; one equal to its model's is none,
        // but the unit showed it.
        if (unit.own > 0)
            continue;
        unit.model = model;
        unit.modelFigure = PageFate::EmptyBuffersOf(model);
        unit.seenEmpty = true;
        if (figure == unit.modelFigure)
            continue;
        unit.own = figure;
        qDebug().noquote() << "BufferFigures: printer" << serial << "has" << figure
                           << "free buffers when it holds nothing, as it proved";
    }
}

void BufferFigures::event(const QString &text) const
{
    if (report)
        report(text);
    else
        qWarning().noquote() << "EVTREG_" << text;
}
