// The record of a prepared print file (prints owed, the photo it was made
// from) and the commit that puts a print file in place: record first, then
// the print file's name, then the photo's deletion.

#include "FileIdentity.h"
#include "PreparedFileRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a folder refuse the removal of its entries, also for root (false
// when the file system cannot).
bool setReadOnlyFolder(const QString &folder, bool readOnly)
{
    if (::geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), folder})
               == 0;
    return QFile::setPermissions(folder, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestPreparedFileRecord : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_queue;
    QString m_watch;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_queue = m_dir.filePath(QStringLiteral("queue"));
        m_watch = m_dir.filePath(QStringLiteral("4x6"));
        QDir(m_queue).removeRecursively();
        QDir(m_watch).removeRecursively();
        QVERIFY(QDir().mkpath(m_queue));
        QVERIFY(QDir().mkpath(m_watch));
    }

    void commitPutsTheRecordFirstAndTheSourceLast_data()
    {
        QTest::addColumn<int>("owed");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("fate");
        QTest::newRow("the photo as read") << 3 << QString() << int(PreparedFileRecord::SourceDeleted);
        QTest::newRow("the photo written to since") << 1 << QStringLiteral("append")
                                                    << int(PreparedFileRecord::SourceChanged);
        QTest::newRow("the photo replaced under its name") << 1 << QStringLiteral("replace")
                                                           << int(PreparedFileRecord::SourceChanged);
        QTest::newRow("the photo gone already") << 2 << QStringLiteral("remove")
                                                << int(PreparedFileRecord::SourceDeleted);
        QTest::newRow("the photo in a folder that keeps it") << 1 << QStringLiteral("read-only")
                                                             << int(PreparedFileRecord::SourceKept);
        QTest::newRow("printed by hand: nothing owed") << 0 << QString() << int(PreparedFileRecord::SourceNotTied);
    }

    void commitPutsTheRecordFirstAndTheSourceLast()
    {
        QFETCH(int, owed);
        QFETCH(QString, change);
        QFETCH(int, fate);
        // A name no line-based record would hold as it is.
        const QString source = m_watch + QStringLiteral("/new\nline \xc3\xa9t\xc3\xa9 %41.jpg");
        QVERIFY(writeFile(source, "photo"));
        const PreparedFileRecord::Source read{source, FileIdentity::Of(source)};
        const QString partial = m_queue + QStringLiteral("/.partial-1");
        const QString prepared = m_queue + QStringLiteral("/new_4x6.jpg");
        QVERIFY(writeFile(partial, "print"));

        if (change == QLatin1String("append")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.write("more") == 4);
        } else if (change == QLatin1String("replace")) {
            QVERIFY(writeFile(m_watch + QStringLiteral("/other"), "photo"));
            QVERIFY(QFile::remove(source));
            QVERIFY(QFile::rename(m_watch + QStringLiteral("/other"), source));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(source));
        } else if (change == QLatin1String("read-only") && !setReadOnlyFolder(m_watch, true)) {
            QSKIP("this file system cannot keep a folder's entries");
        }

        PreparedFileRecord::SourceFate got = PreparedFileRecord::SourceDeleted;
        const bool committed = PreparedFileRecord::Commit(partial, prepared, owed, read, &got);
        if (change == QLatin1String("read-only"))
            QVERIFY(setReadOnlyFolder(m_watch, false));
        QVERIFY(committed);
        QCOMPARE(int(got), fate);
        QCOMPARE(readFile(prepared), QByteArray("print"));
        QVERIFY(!QFile::exists(partial));
        QCOMPARE(QFile::exists(source), fate == PreparedFileRecord::SourceChanged
                                            || fate == PreparedFileRecord::SourceKept
                                            || fate == PreparedFileRecord::SourceNotTied);
        if (owed == 0) {
            QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), -1);
            QVERIFY(!PreparedFileRecord::SourceOf(prepared).IsSet());
            return;
        }
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), owed);
        // The photo stays named while pages are counted.
        QVERIFY(PreparedFileRecord::CountPrinted(prepared));
        QVERIFY(PreparedFileRecord::SetPrintsLeft(prepared, 5));
        QVERIFY(PreparedFileRecord::CountPrinted(prepared));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 4);
        const PreparedFileRecord::Source named = PreparedFileRecord::SourceOf(prepared);
        QCOMPARE(named.path, source);
        QCOMPARE(named.identity, read.identity);
    }

    void aFailedCommitLeavesNoRecordAndThePhoto()
    {
        const QString source = m_watch + QStringLiteral("/photo.jpg");
        QVERIFY(writeFile(source, "photo"));
        const QString prepared = m_queue + QStringLiteral("/photo_4x6.jpg");
        PreparedFileRecord::SourceFate fate = PreparedFileRecord::SourceDeleted;
        // No print file was written.
        QVERIFY(!PreparedFileRecord::Commit(m_queue + QStringLiteral("/.partial-missing"), prepared, 1,
                                            {source, FileIdentity::Of(source)}, &fate));
        QCOMPARE(fate, PreparedFileRecord::SourceNotTied);
        QVERIFY(!QFile::exists(prepared));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(prepared)));
        QVERIFY(QFile::exists(source));
    }

    void aStartFinishesWhatAStopLeft()
    {
        // Stopped after the print file took its name, before the photo went.
        const QString source = m_watch + QStringLiteral("/left.jpg");
        QVERIFY(writeFile(source, "photo"));
        const QString prepared = m_queue + QStringLiteral("/left_4x6.jpg");
        const QString record = PreparedFileRecord::RecordPath(prepared);
        QVERIFY(writeFile(prepared, "print"));
        QVERIFY(writeFile(record, "1\nsource " + QFile::encodeName(source).toPercentEncoding() + "\nidentity "
                                      + FileIdentity::Of(source).ToString().toLatin1() + '\n'));
        QCOMPARE(PreparedFileRecord::ReleaseSource(prepared), PreparedFileRecord::SourceDeleted);
        QVERIFY(!QFile::exists(source));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);

        // A photo dropped again under the name since is another one.
        QVERIFY(writeFile(source, "another photo"));
        QCOMPARE(PreparedFileRecord::ReleaseSource(prepared), PreparedFileRecord::SourceChanged);
        QVERIFY(QFile::exists(source));

        // A record of an older version holds the count alone.
        QVERIFY(writeFile(record, "2\n"));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 2);
        QVERIFY(!PreparedFileRecord::SourceOf(prepared).IsSet());
        QCOMPARE(PreparedFileRecord::ReleaseSource(prepared), PreparedFileRecord::SourceNotTied);
        QVERIFY(PreparedFileRecord::CountPrinted(prepared));
        QCOMPARE(readFile(record), QByteArray("1\n"));
        // One that is damaged counts as none.
        QVERIFY(writeFile(record, "x\nsource /a\n"));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), -1);
        QVERIFY(!PreparedFileRecord::SourceOf(prepared).IsSet());
    }

    // A page on its way: marked before it is sent, settled after it.
    void aPageOnItsWayIsWrittenDown()
    {
        const QString source = m_watch + QStringLiteral("/way.jpg");
        const QString prepared = m_queue + QStringLiteral("/way_4x6.jpg");
        const QString partial = m_queue + QStringLiteral("/.partial-way");
        QVERIFY(writeFile(source, "photo"));
        QVERIFY(writeFile(partial, "print"));
        const FileIdentity read = FileIdentity::Of(source);
        QVERIFY(PreparedFileRecord::Commit(partial, prepared, 3, {source, read}));

        // Sent: the count falls by the prints on the page, the mark goes.
        QVERIFY(PreparedFileRecord::MarkSending(prepared, 2, QStringLiteral("15 01")));
        PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(prepared);
        QCOMPARE(sending.prints, 2);
        QCOMPARE(sending.printerSerial, QStringLiteral("15 01"));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 3);
        QCOMPARE(PreparedFileRecord::SourceOf(prepared).path, source);
        QVERIFY(PreparedFileRecord::CountPrinted(prepared, 2));
        QVERIFY(!PreparedFileRecord::SendingOf(prepared).IsSet());
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);

        // Not sent: the mark goes, the count stays; a new mark replaces an
        // older one.
        QVERIFY(PreparedFileRecord::MarkSending(prepared, 1, QStringLiteral("A")));
        QVERIFY(PreparedFileRecord::MarkSending(prepared, 1, QStringLiteral("B")));
        QCOMPARE(PreparedFileRecord::SendingOf(prepared).printerSerial, QStringLiteral("B"));
        QVERIFY(PreparedFileRecord::ClearSending(prepared));
        QVERIFY(!PreparedFileRecord::SendingOf(prepared).IsSet());
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);
        QCOMPARE(PreparedFileRecord::SourceOf(prepared).identity, read);

        // A file without record gets none from a page on its way.
        const QString byHand = m_queue + QStringLiteral("/hand_4x6.jpg");
        QVERIFY(writeFile(byHand, "print"));
        QVERIFY(!PreparedFileRecord::MarkSending(byHand, 1, QStringLiteral("A")));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(byHand)));
        // An older record holds no mark.
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(byHand), "2\n"));
        QVERIFY(!PreparedFileRecord::SendingOf(byHand).IsSet());
    }

    // The sides of a duplex print by hand: each record names the other
    // side's file and its own side, through every later change of the
    // record; an older record, or one of a single-sided print, names none.
    void theSidesOfADuplexPrintStayWithTheRecord()
    {
        const QString front = m_queue + QStringLiteral("/front page_4x8D.jpg");
        const QString back = m_queue + QStringLiteral("/r\u00fcck%20seite_4x8D.jpg");
        for (const QString &file : {front, back}) {
            QVERIFY(writeFile(m_queue + QStringLiteral("/.partial"), "print"));
            QVERIFY(PreparedFileRecord::Commit(m_queue + QStringLiteral("/.partial"), file, 2, {}));
        }
        QVERIFY(!PreparedFileRecord::PairingOf(front).IsSet());
        QVERIFY(PreparedFileRecord::SetPairing(front, {QFileInfo(back).fileName(), true}));
        QVERIFY(PreparedFileRecord::SetPairing(back, {QFileInfo(front).fileName(), false}));

        QVERIFY(PreparedFileRecord::MarkSending(front, 1, QStringLiteral("D1")));
        QVERIFY(PreparedFileRecord::CountPrinted(front, 1));
        QVERIFY(PreparedFileRecord::SetPrintsLeft(back, 1));
        PreparedFileRecord::Pairing pairing = PreparedFileRecord::PairingOf(front);
        QCOMPARE(pairing.partnerName, QFileInfo(back).fileName());
        QVERIFY(pairing.front);
        pairing = PreparedFileRecord::PairingOf(back);
        QCOMPARE(pairing.partnerName, QFileInfo(front).fileName());
        QVERIFY(!pairing.front);
        QCOMPARE(PreparedFileRecord::PrintsLeft(front), 1);
        QCOMPARE(PreparedFileRecord::PrintsLeft(back), 1);
        // Written again, it replaces the earlier pairing; cleared, none.
        QVERIFY(PreparedFileRecord::SetPairing(back, {QStringLiteral("other_4x8D.jpg"), true}));
        QCOMPARE(PreparedFileRecord::PairingOf(back).partnerName, QStringLiteral("other_4x8D.jpg"));
        QVERIFY(PreparedFileRecord::PairingOf(back).front);
        QVERIFY(PreparedFileRecord::SetPairing(back, {}));
        QVERIFY(!PreparedFileRecord::PairingOf(back).IsSet());
        QCOMPARE(PreparedFileRecord::PrintsLeft(back), 1);

        // No record: nothing is written.
        const QString lone = m_queue + QStringLiteral("/lone_4x8D.jpg");
        QVERIFY(writeFile(lone, "print"));
        QVERIFY(!PreparedFileRecord::SetPairing(lone, {QStringLiteral("x_4x8D.jpg"), true}));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(lone)));
        // An older record reads as before, without sides; a record naming a
        // path instead of a file beside it names none.
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(lone), "2\n"));
        QCOMPARE(PreparedFileRecord::PrintsLeft(lone), 2);
        QVERIFY(!PreparedFileRecord::PairingOf(lone).IsSet());
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(lone), "2\nduplex front ..%2Fx_4x8D.jpg\n"));
        QVERIFY(!PreparedFileRecord::PairingOf(lone).IsSet());
        QCOMPARE(PreparedFileRecord::PrintsLeft(lone), 2);
    }
};

QTEST_GUILESS_MAIN(TestPreparedFileRecord)

#include "tst_preparedfilerecord.moc"
