// The free buffers a printer has when it holds nothing, where a unit is
// not what its model says: readings in a row, one table row per sequence,
// and the figures kept across a stop.

#include "BufferFigures.h"
#include "PageFate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString s_serial = QStringLiteral("330777");
const QString s_model = QStringLiteral("VT330");

// The run's times with the station's values.
PageFate::Timing timing()
{
    return PageFate::Timing();
}

// Feeds `sequence` to `figures`: steps "<ms>:<reading>" apart by spaces
// ("<from>-<to>/<every>:<reading>": that reading from one time to the
// other), a reading being "-" (away), "u" (a reply that could not be
// read), or a letter and the free buffers read: i idle, p printing, o idle
// with a page open on it, s idle right after a START that went at that
// time, t idle and let take a page right then.
void feed(BufferFigures &figures, const QString &sequence, const QString &serial = s_serial)
{
    QList<std::pair<qint64, QString>> steps;
    for (const QString &step : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString when = step.section(QLatin1Char(':'), 0, 0);
        const QString what = step.section(QLatin1Char(':'), 1);
        if (!when.contains(QLatin1Char('-'))) {
            steps.append({when.toLongLong(), what});
            continue;
        }
        const qint64 from = when.section(QLatin1Char('-'), 0, 0).toLongLong();
        const qint64 to = when.section(QLatin1Char('-'), 1).section(QLatin1Char('/'), 0, 0).toLongLong();
        const qint64 every = when.section(QLatin1Char('/'), 1).toLongLong();
        QVERIFY(every > 0);
        for (qint64 at = from; at <= to; at += every)
            steps.append({at, what});
    }
    qint64 lastStart = -1;
    const int modelFigure = PageFate::EmptyBuffersOf(s_model);
    for (const auto &[at, what] : std::as_const(steps)) {
        if (what == QLatin1String("-")) {
            figures.Read({}, at, timing());
            continue;
        }
        BufferFigures::Reading reading;
        reading.serial = serial;
        reading.model = s_model;
        reading.modelFigure = modelFigure;
        reading.readable = what != QLatin1String("u");
        const QChar kind = what.at(0);

        reading.idle = kind != QLatin1Char('p');
        reading.pageOpen = kind == QLatin1Char('o');
        if (kind == QLatin1Char('s'))
            lastStart = at;
        reading.lastStartMs = lastStart;
        reading.freeBuffers = reading.readable ? what.mid(1).toInt() : -1;
        figures.Read({reading}, at, timing());
        if (kind == QLatin1Char('t'))
            figures.MayTakePages(serial);
    }
}

} // namespace

class TestBufferFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The rows take a VT330 for a model of 2 buffers, 5 s for a START
        // to show and 5 s to settle.
        QCOMPARE(PageFate::EmptyBuffersOf(s_model), 2);
        QCOMPARE(timing().showMs, 5000);
        QCOMPARE(timing().SettleMs(), 5000);
    }

    void readingsInARow_data()
    {
        QTest::addColumn<QString>("sequence");
        // The figure the unit proved (0: its model's holds), and the
        // events: proved, and readings outside its figure not proved.
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("proved");
        QTest::addColumn<int>("outside");
        QTest::addColumn<QString>("note");

        QTest::newRow("its model's figure: nothing") << "0-12000/3000:i2" << 0 << 0 << 0 << "";
        // More: said once they stood so for as long as a START may take to
        // show; proved by readings in a row, close together, over a minute.
        QTest::newRow("more, in a row for a minute: said, then proved")
            << "0-60000/3000:i3" << 3 << 1 << 1 << "own buffer figure, 3 ";
        QTest::newRow("more, not long enough") << "0-57000/3000:i3" << 0 << 0 << 1 << "Free buffers read 3,";
        QTest::newRow("more, a gap longer than a START may take to show starts the row again")
            << "0-30000/3000:i3 36000-84000/3000:i3" << 0 << 0 << 1 << "Free buffers read 3,";
        QTest::newRow("more, one reading: a misread") << "0:i3 3000-12000/3000:i2" << 0 << 0 << 0 << "";
        QTest::newRow("more, two readings within a START's time: not said")
            << "0:i3 3000:i3 6000-12000/3000:i2" << 0 << 0 << 0 << "";
        QTest::newRow("more, an absence breaks the row")
            << "0-30000/3000:i3 33000:- 36000-90000/3000:i3" << 0 << 0 << 1 << "Free buffers read 3,";
        QTest::newRow("more, a reply not read breaks the row")
            << "0-30000/3000:i3 33000:u 36000-93000/3000:i3" << 0 << 0 << 1 << "Free buffers read 3,";
        QTest::newRow("more, another value starts a new row")
            << "0-30000/3000:i3 33000-90000/3000:i4" << 0 << 0 << 1 << "Free buffers read 4,";
        QTest::newRow("more, while it prints: said, not proved") << "0-60000/3000:p3" << 0 << 0 << 1
                                                                 << "Free buffers read 3,";
        QTest::newRow("more, a page open on it: said, not proved") << "0-60000/3000:o3" << 0 << 0 << 1
                                                                   << "Free buffers read 3,";
        QTest::newRow("more, a START in the row starts it again")
            << "0-27000/3000:i3 30000:s3 33000-87000/3000:i3" << 0 << 0 << 1 << "Free buffers read 3,";
        QTest::newRow("more, then proved after a START long past")
            << "0-27000/3000:i3 30000:s3 33000-96000/3000:i3" << 3 << 1 << 1 << "own buffer figure, 3 ";
        // Fewer: a page's planes on a unit that took a page (in any run),
        // else said, and proved by readings in a row over a minute.
        QTest::newRow("fewer, never let take a page, in a row for a minute: said, then proved")
            << "0-60000/3000:i1" << 1 << 1 << 1 << "own buffer figure, 1 ";
        QTest::newRow("fewer, not long enough") << "0-57000/3000:i1" << 0 << 0 << 1 << "Free buffers read 1,";
        QTest::newRow("fewer, a reading of its figure proves nothing (a misread)")
            << "0:i2 3000-63000/3000:i1" << 1 << 1 << 1 << "own buffer figure, 1 ";
        QTest::newRow("fewer, after a START: a page's planes") << "0:s1 3000-66000/3000:i1" << 0 << 0 << 0 << "";
        QTest::newRow("fewer, a page open on it: a page's planes") << "0:o1 3000-66000/3000:i1" << 0 << 0 << 0 << "";
        QTest::newRow("fewer, let take a page: a page's planes, never a figure")
            << "0:t2 3000-66000/3000:i1" << 0 << 0 << 0 << "";
        QTest::newRow("none free is no figure") << "0-66000/3000:i0" << 0 << 0 << 1 << "Free buffers read 0,";
        QTest::newRow("proved 3, then 2: planes, its figure stands")
            << "0-60000/3000:i3 63000-130000/3000:i2" << 3 << 1 << 1 << "own buffer figure, 3 ";
    }
    void readingsInARow()
    {
        QFETCH(QString, sequence);
        QFETCH(int, own);
        QFETCH(int, proved);
        QFETCH(int, outside);
        QFETCH(QString, note);
        BufferFigures figures;
        QStringList events;
        figures.report = [&events](const QString &text) { events.append(text); };
        feed(figures, sequence);
        QCOMPARE(figures.OwnFigure(s_serial), own);
        QCOMPARE(int(events.filter(QStringLiteral("own figure from now on")).size()), proved);
        QCOMPARE(int(events.filter(QStringLiteral("Switch printer %1 off and on").arg(s_serial)).size()), outside);
        QCOMPARE(int(events.size()), proved + outside);
        // Every event says what the printer reads and what its model has.
        for (const QString &event : std::as_const(events)) {
            QVERIFY2(event.contains(QStringLiteral("The free print buffers of printer %1 read ").arg(s_serial)),
                     qPrintable(event));
            QVERIFY2(event.contains(QStringLiteral("where a VT330 has 2")), qPrintable(event));
        }
        const QString said = figures.NoteOf(s_serial);
        if (note.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said));
        else
            QVERIFY2(said.contains(note), qPrintable(said));
    }

    // The decisions take the unit's own figure: a reading of it is a
    // printer that holds nothing, one below it planes.
    void decisionsTakeTheOwnFigure()
    {
        const PageFate::Timing t = timing();
        // Reads 3, a VT330 by its model: not read; with its own 3: empty.
        const PageFate::Snapshot byModel = PageFate::Reading(s_model, true, true, 100, 3);
        QCOMPARE(byModel.freeBuffers, -1);
        QCOMPARE(PageFate::MayTakePage(false, false, byModel, byModel.emptyBuffers, -1, t, -1), PageFate::BuffersUnread);
        const PageFate::Snapshot own3 = PageFate::Reading(s_model, true, true, 100, 3, 3);
        QCOMPARE(own3.emptyBuffers, 3);
        QCOMPARE(PageFate::MayTakePage(false, false, own3, own3.emptyBuffers, -1, t, -1), PageFate::Admit);
        const PageFate::Snapshot planes3 = PageFate::Reading(s_model, true, true, 100, 2, 3);
        QVERIFY(PageFate::HoldsPlanes(planes3, planes3.emptyBuffers));
        // Reads 1: planes by its model; with its own 1 it holds nothing,
        // and a block for planes found is released by it.
        const PageFate::Snapshot own1 = PageFate::Reading(s_model, true, true, 100, 1, 1);
        QVERIFY(PageFate::HoldsNothing(own1, own1.emptyBuffers));
        const PageFate::Blocked blocked{100, 2, {}};
        QCOMPARE(PageFate::Review(blocked, PageFate::Reading(s_model, true, true, 100, 1)), PageFate::StaysBlocked);
        QCOMPARE(PageFate::Review(blocked, own1), PageFate::Released);
        QCOMPARE(PageFate::Review(blocked, PageFate::Reading(s_model, true, true, 100, 0, 1)), PageFate::StaysBlocked);
    }

    // A figure proved holds at the next start; the file is read bounded,
    // never through a link, a line that cannot be read skipped.
    void keptAcrossAStop()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("txt/") + BufferFigures::s_fileName);
        QStringList events;
        {
            BufferFigures figures;
            figures.report = [&events](const QString &text) { events.append(text); };
            figures.KeepIn(path);
            feed(figures, QStringLiteral("0-60000/3000:i3"));
            QCOMPARE(figures.OwnFigure(s_serial), 3);
            // Another unit shows its model's figure: nothing is kept of it;
            // one let take a page is kept with its model's figure.
            feed(figures, QStringLiteral("0:i2 2500:i2 5000:i2"), QStringLiteral("X8"));
            feed(figures, QStringLiteral("0:i2 3000:t2"), QStringLiteral("X9"));
            QVERIFY(figures.MayHaveFewer(QStringLiteral("X8")));
            QVERIFY(!figures.MayHaveFewer(QStringLiteral("X9")));
        }
        QCOMPARE(events.size(), 2);
        QVERIFY(QFile::exists(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), s_serial.toUtf8() + "\tVT330\t3\nX9\tVT330\t2\n");
        written.close();
        {
            BufferFigures start;
            start.report = [&events](const QString &text) { events.append(text); };
            start.KeepIn(path);
            QCOMPARE(start.OwnFigure(s_serial), 3);
            // A unit that took a page in an earlier run proves no fewer.
            QCOMPARE(start.OwnFigure(QStringLiteral("X9")), 0);
            QVERIFY(!start.MayHaveFewer(QStringLiteral("X9")));
            QVERIFY(start.MayHaveFewer(QStringLiteral("X8")));
            QVERIFY(start.NoteOf(s_serial).contains(QStringLiteral("own buffer figure, 3 ")));
            // The unit reads its own figure: nothing more to say.
            feed(start, QStringLiteral("0:i3 5000:i3 10000:i3"));
            QCOMPARE(events.size(), 2);
        }

        // Lines that are no figure are skipped, the others stand.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("no tabs here\n\tVT330\t3\nX1\tVT330\tthree\nX2\tVT330\t0\nX3\t\t3\nX4\tVT330\t1\n");
        file.close();
        {
            BufferFigures start;
            start.report = [&events](const QString &text) { events.append(text); };
            start.KeepIn(path);
            QCOMPARE(start.OwnFigure(s_serial), 3);
            QCOMPARE(start.OwnFigure(QStringLiteral("X1")), 0);
            QCOMPARE(start.OwnFigure(QStringLiteral("X2")), 0);
            QCOMPARE(start.OwnFigure(QStringLiteral("X3")), 0);
            QCOMPARE(start.OwnFigure(QStringLiteral("X4")), 1);
        }
        QCOMPARE(events.size(), 2);

        // A link in its place is not followed: put aside, said once, and
        // the figures it points to are not taken.
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
        QVERIFY(QFile::rename(path, elsewhere));
        QVERIFY(QFile::link(elsewhere, path));
        {
            BufferFigures start;
            start.report = [&events](const QString &text) { events.append(text); };
            start.KeepIn(path);
            QCOMPARE(start.OwnFigure(s_serial), 0);
            // What units took is not known: none proves fewer.
            QVERIFY(!start.MayHaveFewer(QStringLiteral("X8")));
        }
        QCOMPARE(events.size(), 3);
        QVERIFY2(events.last().contains(QStringLiteral("could not be read")), qPrintable(events.last()));
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(QFile::exists(elsewhere));

        // Larger than any the station writes: not read either.
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = s_serial.toUtf8() + "\tVT330\t3\n";
        for (qint64 written = 0; written <= 1024 * 1024; written += line.size())
            file.write(line);
        file.close();
        {
            BufferFigures start;
            start.report = [&events](const QString &text) { events.append(text); };
            start.KeepIn(path);
            QCOMPARE(start.OwnFigure(s_serial), 0);
        }
        QCOMPARE(events.size(), 4);
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestBufferFigures)
#include "tst_bufferfigures.moc"
