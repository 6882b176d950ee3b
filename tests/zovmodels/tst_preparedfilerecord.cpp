// The record of a prepared print file (prints owed, the photo it was made
// from) and the commit that puts a print file in place: record first, then
// the print file's name, then the photo's deletion.

#include "DurableFile.h"
#include "FileIdentity.h"
#include "PhotoRelease.h"
#include "PreparedFileRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Files larger than `bytes` cannot be written by this process while it
// lives (EFBIG, as on a full disk), then the limit is lifted again.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = m_before;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_before;
    void (*m_handler)(int);
};

const char *const s_releaseChild = "--commit-and-release";

// The child run: puts a print file in place for the photo and releases it
// ("replaced": another photo takes the photo's name once it has been
// checked), in a process that the preloaded library kills at one step
// ("printed": then prints it and leaves the release to the record; the
// photo's fate is the exit code).
int commitAndRelease(const QString &photo, const QString &prepared, const QString &mode)
{
    if (mode == QLatin1String("replaced")) {
        PhotoRelease::s_checkedHook = [](const QString &path) {
            const QString staged = QFileInfo(path).absolutePath() + QStringLiteral("/.incoming");
            if (writeFile(staged, "a new photo"))
                ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData());
        };
    }
    const QString partial = QFileInfo(prepared).absolutePath() + QStringLiteral("/.partial-child");
    if (!writeFile(partial, "print"))
        return 2;
    PreparedFileRecord::SourceFate fate = PreparedFileRecord::SourceNotTied;
    if (!PreparedFileRecord::Commit(partial, prepared, 1, {photo, FileIdentity::Of(photo)}, &fate))
        return 10;
    if (mode != QLatin1String("printed"))
        return 0;
    // "printed": the page printed and the file was archived; the release
    // is taken up again as the print queue does then.
    if (!PreparedFileRecord::SetPrintsLeft(prepared, 0) || !QFile::remove(prepared) || PhotoRelease::Retire(prepared))
        return 11;
    return int(fate);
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

    // A write that cannot be made lasting fails with its reason and leaves
    // nothing behind: the old content stays, no temporary file stays.
    void aFailedWriteLeavesTheOldContentAndNoTemporary()
    {
        QVERIFY(QDir().mkpath(m_queue));
        const QString printFile = m_queue + QStringLiteral("/IMG_4x6.jpg");
        QVERIFY(writeFile(printFile, "print"));
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(printFile), "3\n"));
        const QStringList before = QDir(m_queue).entryList(QDir::Files | QDir::Hidden);
        QString error;
        bool written = true;
        PreparedFileRecord::Change mark;
        {
            const FileSizeLimit limit(4096);
            written = DurableFile::WriteAtomically(m_queue + QStringLiteral("/other"), QByteArray(64 * 1024, 'x'), &error);
            // A mark too long for the limit.
            mark = PreparedFileRecord::MarkSending(printFile, 1, QString(5000, QLatin1Char('s')));
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(mark.result, PreparedFileRecord::Change::NotWritten);
        QVERIFY(!mark.error.isEmpty());
        QVERIFY(!mark);
        QCOMPARE(readFile(PreparedFileRecord::RecordPath(printFile)), QByteArray("3\n"));
        QCOMPARE(QDir(m_queue).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(!PreparedFileRecord::SendingOf(printFile).IsSet());
        // A file without record: nothing to write, nothing failed.
        const PreparedFileRecord::Change none = PreparedFileRecord::MarkSending(m_queue + QStringLiteral("/none_4x6.jpg"), 1, QStringLiteral("1"));
        QCOMPARE(none.result, PreparedFileRecord::Change::NoRecord);
        QVERIFY(!none.Failed());
    }

    // Temporaries a stop left behind are removed, and nothing else.
    void temporariesAStopLeftAreRemoved()
    {
        QVERIFY(QDir().mkpath(m_queue));
        const QStringList names{QStringLiteral(".tmp-0b6e3a52-52a4-4f4e-9d1c-3c0a4b8e2f10"),
                                QStringLiteral(".tmp-not-a-uuid"), QStringLiteral("keep.txt")};
        for (const QString &name : names)
            QVERIFY(writeFile(m_queue + QLatin1Char('/') + name, "x"));
        QCOMPARE(DurableFile::RemoveTemporaries(m_queue), 1);
        QCOMPARE(QDir(m_queue).entryList(QDir::Files | QDir::Hidden, QDir::Name), names.mid(1));
    }

    // A photo that another program puts under the photo's name while it is
    // being released (a new file written aside and renamed over the name)
    // is not deleted: only the file that was read goes.
    void aPhotoPutUnderTheNameDuringTheReleaseIsKept()
    {
        QVERIFY(QDir().mkpath(m_queue));
        QVERIFY(QDir().mkpath(m_watch));
        const QString photo = m_watch + QStringLiteral("/IMG.jpg");
        QVERIFY(writeFile(photo, "read"));
        const PreparedFileRecord::Source source{photo, FileIdentity::Of(photo)};
        const QString partial = m_queue + QStringLiteral("/.partial-1");
        QVERIFY(writeFile(partial, "print"));
        PhotoRelease::s_checkedHook = [](const QString &path) {
            const QString staged = QFileInfo(path).absolutePath() + QStringLiteral("/.incoming");
            QVERIFY(writeFile(staged, "a new photo"));
            QVERIFY(::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()) == 0);
        };
        PreparedFileRecord::SourceFate fate = PreparedFileRecord::SourceDeleted;
        const bool committed =
            PreparedFileRecord::Commit(partial, m_queue + QStringLiteral("/IMG_4x6.jpg"), 1, source, &fate);
        PhotoRelease::s_checkedHook = nullptr;
        QVERIFY(committed);
        QCOMPARE(fate, PreparedFileRecord::SourceChanged);
        QCOMPARE(readFile(photo), QByteArray("a new photo"));
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("IMG.jpg")});
        // Without such a change, the photo that was read goes.
        QVERIFY(writeFile(partial, "print"));
        const PreparedFileRecord::Source again{photo, FileIdentity::Of(photo)};
        QVERIFY(PreparedFileRecord::Commit(partial, m_queue + QStringLiteral("/IMG-2_4x6.jpg"), 1, again, &fate));
        QCOMPARE(fate, PreparedFileRecord::SourceDeleted);
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The life of a record, step by step: put in place with the prints
    // owed, a page in transfer marked right before it prints, counted once
    // it reached the printer (or unmarked when it did not), released at the
    // end; for a duplex side with its pairing. Every step is written to
    // stay, and a stop between any two steps leaves a record from which a
    // start prints exactly what is owed: the prints that reached a printer
    // are counted, the one marked in transfer counts as printed (it may
    // have), and nothing else is written off.
    void eachStepOfARecordSurvivesAStop_data()
    {
        QTest::addColumn<bool>("fromPhoto");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("three copies of a photo")
            << true
            << QStringList{"commit 3", "mark 1", "count 1", "mark 1", "not sent", "mark 1",
                           "count 1", "mark 1", "count 1", "release"};
        QTest::newRow("two prints on one page")
            << true << QStringList{"commit 2", "mark 2", "count 2", "release"};
        QTest::newRow("a duplex front by hand")
            << false
            << QStringList{"commit 2", "pair front", "mark 1", "count 1", "trim 1", "mark 1", "count 1", "release"};
    }

    void eachStepOfARecordSurvivesAStop()
    {
        QFETCH(bool, fromPhoto);
        QFETCH(QStringList, steps);
        QVERIFY(QDir().mkpath(m_queue));
        QVERIFY(QDir().mkpath(m_watch));
        const QString photo = m_watch + QStringLiteral("/IMG.jpg");
        const QString prepared = m_queue + QStringLiteral("/IMG_8x4D.jpg");
        const QString partner = QStringLiteral("back_8x4D.jpg");
        QVERIFY(writeFile(photo, "photo"));
        const QString partial = m_queue + QStringLiteral("/.partial-1");
        QVERIFY(writeFile(partial, "print"));

        // What the printer has had of the file, as the steps say.
        int owed = 0;
        int counted = 0;
        int inTransfer = 0;
        bool paired = false;
        for (const QString &step : std::as_const(steps)) {
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            const int n = step.section(QLatin1Char(' '), 1, 1).toInt();
            PreparedFileRecord::Change change;
            if (what == QLatin1String("commit")) {
                owed = n;
                const PreparedFileRecord::Source source =
                    fromPhoto ? PreparedFileRecord::Source{photo, FileIdentity::Of(photo)} : PreparedFileRecord::Source();
                PreparedFileRecord::SourceFate fate = PreparedFileRecord::SourceKept;
                QVERIFY(PreparedFileRecord::Commit(partial, prepared, n, source, &fate));
                QCOMPARE(fate, fromPhoto ? PreparedFileRecord::SourceDeleted : PreparedFileRecord::SourceNotTied);
            } else if (what == QLatin1String("pair")) {
                change = PreparedFileRecord::SetPairing(prepared, {partner, true});
                paired = true;
            } else if (what == QLatin1String("mark")) {
                change = PreparedFileRecord::MarkSending(prepared, n, QStringLiteral("151001"));
                inTransfer = n;
            } else if (what == QLatin1String("count")) {
                change = PreparedFileRecord::CountPrinted(prepared, n);
                counted += n;
                inTransfer = 0;
            } else if (what == QLatin1String("not")) {
                change = PreparedFileRecord::ClearSending(prepared);
                inTransfer = 0;
            } else if (what == QLatin1String("trim")) {
                // The other side owes fewer: the file owes the pairs alone.
                change = PreparedFileRecord::SetPrintsLeft(prepared, n);
                owed = counted + n;
            } else if (what == QLatin1String("release")) {
                change = PreparedFileRecord::Remove(prepared);
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
            QVERIFY2(bool(change), qPrintable(step + QStringLiteral(": ") + change.error));

            // A stop here: what the next start reads.
            const QString at = QStringLiteral("after \"%1\"").arg(step);
            if (what == QLatin1String("release")) {
                QVERIFY2(!QFile::exists(PreparedFileRecord::RecordPath(prepared)), qPrintable(at));
                QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), -1);
                continue;
            }
            const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(prepared);
            QVERIFY2(sending.prints == inTransfer, qPrintable(at));
            QVERIFY2(!sending.IsSet() || sending.printerSerial == QLatin1String("151001"), qPrintable(at));
            // Printed again after the start: what is owed, less what may
            // have printed.
            const int again = PreparedFileRecord::PrintsLeft(prepared) - sending.prints;
            QVERIFY2(again == owed - counted - inTransfer,
                     qPrintable(at + QStringLiteral(": %1 printed again, %2 owed").arg(again).arg(owed - counted - inTransfer)));
            QVERIFY2(PreparedFileRecord::PairingOf(prepared).partnerName == (paired ? partner : QString()), qPrintable(at));
            // The photo is gone once the print file is in place, and a start
            // finds nothing more to release.
            QVERIFY2(!QFile::exists(photo) || !fromPhoto, qPrintable(at));
            QCOMPARE(PreparedFileRecord::ReleaseSource(prepared),
                     fromPhoto ? PreparedFileRecord::SourceDeleted : PreparedFileRecord::SourceNotTied);
            // No temporary stays behind.
            const QStringList temporaries = QDir(m_queue).entryList({QStringLiteral(".tmp-*")}, QDir::Files | QDir::Hidden);
            QVERIFY2(temporaries.isEmpty(), qPrintable(at));
        }
    }

    // Killed while the photo is being released, after its print file took
    // its name: a start removes the photo that was read, or puts back a
    // photo that took its name meanwhile (a new one, printed once from the
    // watch folder), and leaves nothing hidden behind.
    void aReleaseCutShortIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("fate");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<bool>("damaged");
        // The steps in the watch folder: the photo moved aside, then removed.
        QTest::newRow("the photo that was read") << QString() << 2 << int(PreparedFileRecord::SourceDeleted)
                                                 << QByteArray() << false;
        // A new photo renamed over the name, moved aside, then put back.
        QTest::newRow("a photo put under its name") << QStringLiteral("replaced") << 3
                                                    << int(PreparedFileRecord::SourceChanged)
                                                    << QByteArray("a new photo") << false;
        // The print file is found damaged at the start: it will not print,
        // so whatever was moved aside goes back to be prepared again.
        QTest::newRow("the photo that was read, its print file damaged")
            << QString() << 2 << -1 << QByteArray("read") << true;
        QTest::newRow("a photo put under its name, the print file damaged")
            << QStringLiteral("replaced") << 3 << -1 << QByteArray("a new photo") << true;
    }
    void aReleaseCutShortIsFinishedAtTheNextStart()
    {
        QFETCH(QString, mode);
        QFETCH(int, stopAt);
        QFETCH(int, fate);
        QFETCH(QByteArray, left);
        QFETCH(bool, damaged);
        const QString photo = m_watch + QStringLiteral("/IMG.jpg");
        const QString prepared = m_queue + QStringLiteral("/IMG_4x6.jpg");
        QVERIFY(writeFile(photo, "read"));
        const FileIdentity read = FileIdentity::Of(photo);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        env.insert(QStringLiteral("ZOV_STOP_UNDER"), m_watch);
        env.insert(QStringLiteral("ZOV_STOP_AT"), QString::number(stopAt));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(s_releaseChild), photo, prepared, mode});
        QVERIFY(child.waitForStarted(ZOV_TEST_HANG_MS));
        QVERIFY(child.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // What the stop left: the print file and its record in place, the
        // photo's name empty, a hidden file beside it.
        QCOMPARE(readFile(prepared), QByteArray("print"));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);
        QVERIFY(!QFile::exists(photo));
        QCOMPARE(QDir(m_watch).entryList({QStringLiteral(".release-*")}, QDir::Files | QDir::Hidden).size(), 1);

        if (damaged) {
            // The next start, with a print file that will not print: the
            // photo goes back as it is, and a second start changes nothing.
            for (int start = 0; start < 2; ++start) {
                PreparedFileRecord::RestoreSource(prepared);
                QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("IMG.jpg")});
                QCOMPARE(readFile(photo), left);
            }
            return;
        }
        // The next start.
        QCOMPARE(int(PreparedFileRecord::ReleaseSource(prepared)), fate);
        const QStringList names = QDir(m_watch).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names, left.isEmpty() ? QStringList() : QStringList{QStringLiteral("IMG.jpg")});
        if (!left.isEmpty()) {
            QCOMPARE(readFile(photo), left);
            QVERIFY(FileIdentity::Of(photo) != read);
        }
        // The print file still owes its print, and a second start changes
        // nothing.
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);
        QCOMPARE(int(PreparedFileRecord::ReleaseSource(prepared)), fate);
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), names);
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

    // A watch folder on a disk or a share mounted again after a reboot:
    // the device number differs (and on vfat, exfat or shares the inode
    // number too). The photo that was read is still known and released;
    // another file under its name is not.
    void aRecordedPhotoIsKnownAgainAfterARemount_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<int>("fate");
        QTest::newRow("another device, the same inode (an older record)")
            << QStringLiteral("inode") << int(PreparedFileRecord::SourceDeleted);
        QTest::newRow("another device and inode, the content's digest")
            << QStringLiteral("digest") << int(PreparedFileRecord::SourceDeleted);
        QTest::newRow("another device and inode, another content's digest")
            << QStringLiteral("other digest") << int(PreparedFileRecord::SourceChanged);
        QTest::newRow("another device and inode, no digest")
            << QStringLiteral("no digest") << int(PreparedFileRecord::SourceChanged);
    }
    void aRecordedPhotoIsKnownAgainAfterARemount()
    {
        QFETCH(QString, recorded);
        QFETCH(int, fate);
        const QString source = m_watch + QStringLiteral("/mounted.jpg");
        const QString prepared = m_queue + QStringLiteral("/mounted_4x6.jpg");
        QVERIFY(writeFile(source, "photo"));
        QVERIFY(writeFile(prepared, "print"));
        FileIdentity identity = FileIdentity::Of(source);
        identity.device += 1;
        if (recorded != QLatin1String("inode"))
            identity.inode += 1000;
        if (recorded == QLatin1String("digest"))
            identity.digest = FileIdentity::DigestOf("photo");
        else if (recorded == QLatin1String("other digest"))
            identity.digest = FileIdentity::DigestOf("other");
        // Written as the record holds it, and read back.
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(prepared),
                          "1\nsource " + QFile::encodeName(source).toPercentEncoding() + "\nidentity "
                              + identity.ToString().toLatin1() + '\n'));
        QCOMPARE(PreparedFileRecord::SourceOf(prepared).identity.digest, identity.digest);
        QCOMPARE(int(PreparedFileRecord::ReleaseSource(prepared)), fate);
        QCOMPARE(QFile::exists(source), fate != int(PreparedFileRecord::SourceDeleted));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);
        QVERIFY(QDir(m_watch).entryList({QStringLiteral(".release-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // Hidden files of releases whose records are gone go back under the
    // photo's name (or a free one beside it); one a record claims stays
    // for its release to finish.
    // A put-back that a stop cut short between the second link and the
    // removal of the hidden name (where renames cannot refuse to replace)
    // left one file under two names: the next start drops the hidden name
    // and does not put the photo back a second time beside itself.
    void aPutBackCutShortAfterItsLinkIsFinished()
    {
        const QString hidden = m_watch + QStringLiteral("/.release-1a2b3c4d-5e6f-5a7b-8c9d-0e1f2a3b4c5d-linked.jpg");
        QVERIFY(writeFile(hidden, "photo"));
        QVERIFY(::link(QFile::encodeName(hidden).constData(),
                       QFile::encodeName(m_watch + QStringLiteral("/linked.jpg")).constData())
                == 0);
        const QList<PhotoRelease::Orphan> orphans = PhotoRelease::PutBackOrphans(m_watch, {});
        QCOMPARE(orphans.size(), 1);
        QCOMPARE(QFileInfo(orphans.constFirst().restored).fileName(), QStringLiteral("linked.jpg"));
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("linked.jpg")});
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(m_watch + QStringLiteral("/linked.jpg")).constData(), &st), 0);
        QCOMPARE(int(st.st_nlink), 1);
        QVERIFY(QFile::remove(m_watch + QStringLiteral("/linked.jpg")));
    }

    void unclaimedReleasesGoBack()
    {
        const QString claimedPhoto = m_watch + QStringLiteral("/claimed.jpg");
        const QString prepared = m_queue + QStringLiteral("/claimed_4x6.jpg");
        QVERIFY(writeFile(claimedPhoto, "claimed"));
        QVERIFY(writeFile(prepared, "print"));
        const PreparedFileRecord::Source claimed{claimedPhoto, FileIdentity::Of(claimedPhoto)};
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(prepared),
                          "1\nsource " + QFile::encodeName(claimedPhoto).toPercentEncoding() + "\nidentity "
                              + claimed.identity.ToString().toLatin1() + '\n'));
        const QString claimedAside = QFile::decodeName(PhotoRelease::AsideNames(claimed).constFirst());
        QVERIFY(QFile::rename(claimedPhoto, claimedAside));

        // Its name rides along; another photo took the name since.
        const QString named = m_watch + QStringLiteral("/.release-0f6f3a3e-7f4c-5d0a-9b1e-3c2d1a0b9e8f-IMG 1.jpg");
        QVERIFY(writeFile(named, "first"));
        QVERIFY(writeFile(m_watch + QStringLiteral("/IMG 1.jpg"), "newer"));
        // An older version's hidden name: a name is made, with the suffix
        // of its content.
        const QString bare = m_watch + QStringLiteral("/.release-5b8e3a1c-2d4f-5e6a-8b7c-9d0e1f2a3b4c");
        QVERIFY(writeFile(bare, QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20)));

        const QList<PhotoRelease::Orphan> orphans =
            PhotoRelease::PutBackOrphans(m_watch, PhotoRelease::ClaimedNames(m_queue));
        QCOMPARE(orphans.size(), 2);
        QStringList restored;
        for (const PhotoRelease::Orphan &orphan : orphans) {
            QVERIFY(!QFile::exists(orphan.hidden));
            restored << QFileInfo(orphan.restored).fileName();
        }
        restored.sort();
        QCOMPARE(restored, (QStringList{QStringLiteral("IMG 1-2.jpg"), QStringLiteral("released-5b8e3a1c.jpg")}));
        QCOMPARE(readFile(m_watch + QStringLiteral("/IMG 1.jpg")), QByteArray("newer"));
        QCOMPARE(readFile(m_watch + QStringLiteral("/IMG 1-2.jpg")), QByteArray("first"));
        QVERIFY(QFile::exists(claimedAside));
        // The claimed one is finished by its release: the photo that was read goes.
        QCOMPARE(PreparedFileRecord::ReleaseSource(prepared), PreparedFileRecord::SourceDeleted);
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("IMG 1-2.jpg"), QStringLiteral("IMG 1.jpg"),
                              QStringLiteral("released-5b8e3a1c.jpg")}));
    }

    // The disk fails the removal of the photo moved aside and its putting
    // back, and still fails when its print file has printed: the hidden
    // file is named as it is, the record stays to claim it, and the next
    // start finishes the release.
    void aReleaseThatFailedTwiceIsFinishedAtTheNextStart()
    {
        const QString photo = m_watch + QStringLiteral("/p3.jpg");
        const QString prepared = m_queue + QStringLiteral("/p3_4x6.jpg");
        QVERIFY(writeFile(photo, "read"));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        env.insert(QStringLiteral("ZOV_STOP_UNDER"), m_watch);
        // 1: moved aside; 2: removed; 3: put back; 4: removed once printed.
        env.insert(QStringLiteral("ZOV_FAIL_AT"), QStringLiteral("2,3,4"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(s_releaseChild), photo, prepared, QStringLiteral("printed")});
        QVERIFY(child.waitForStarted(ZOV_TEST_HANG_MS));
        QVERIFY(child.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), int(PreparedFileRecord::SourceHidden));

        // The print file has gone (printed, archived); the photo is hidden,
        // and its record stays, owing nothing, to claim it.
        QVERIFY(!QFile::exists(prepared));
        QVERIFY(!QFile::exists(photo));
        const QStringList hidden = QDir(m_watch).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(hidden.size(), 1);
        QVERIFY(hidden.first().startsWith(QLatin1String(".release-")));
        QVERIFY(hidden.first().endsWith(QLatin1String("-p3.jpg")));
        const PreparedFileRecord::Source source = PreparedFileRecord::SourceOf(prepared);
        QCOMPARE(QFileInfo(PhotoRelease::HiddenFileOf(source)).fileName(), hidden.first());
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 0);
        QVERIFY(PhotoRelease::ClaimedNames(m_queue).contains(QFile::encodeName(hidden.first())));
        QVERIFY(PhotoRelease::PutBackOrphans(m_watch, PhotoRelease::ClaimedNames(m_queue)).isEmpty());

        // The next start, the disk sound again.
        QVERIFY(PhotoRelease::Retire(prepared));
        QCOMPARE(QDir(m_watch).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), -1);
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

    // A record larger than any the station writes (a planted 200 MiB one)
    // is not read, not even in part: it counts as none, and the next change
    // writes a record of the station's in its place. A large record of the
    // station's (a long path) is read whole; a link to a record is not
    // followed.
    void aRecordLargerThanAnyWrittenIsNotRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("left");
        QTest::newRow("16 KiB, a long path's") << qint64(16 * 1024) << false << 2;
        QTest::newRow("1 MiB") << qint64(1024 * 1024) << false << -1;
        QTest::newRow("200 MiB, sparse") << qint64(200) * 1024 * 1024 << false << -1;
        QTest::newRow("a link to a record") << qint64(64) << true << -1;
    }
    void aRecordLargerThanAnyWrittenIsNotRead()
    {
        QFETCH(qint64, size);
        QFETCH(bool, link);
        QFETCH(int, left);
        const QString prepared = m_queue + QStringLiteral("/large_4x6.jpg");
        QVERIFY(writeFile(prepared, "print"));
        const QString record = PreparedFileRecord::RecordPath(prepared);
        const QString target = link ? m_dir.filePath(QStringLiteral("elsewhere.left")) : record;
        // "2", the photo's lines, then lines of a later version's key up to
        // the size (the last one a hole of the file system).
        QByteArray text = "2\nsource " + QByteArray(4096 * 3, '%') + "\nidentity x\n";
        while (text.size() + 1024 < qMin<qint64>(size, 1024 * 1024))
            text += "later " + QByteArray(1017, 'y') + '\n';
        QVERIFY(writeFile(target, text));
        QVERIFY(::truncate(QFile::encodeName(target).constData(), off_t(size)) == 0);
        QCOMPARE(QFileInfo(target).size(), size);
        if (link)
            QVERIFY(QFile::link(target, record));

        // What the process reads from files, before and after.
        const auto bytesRead = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            const QByteArray text = io.readAll();
            const int at = text.indexOf("rchar: ");
            return at < 0 ? qint64(-1) : text.mid(at + 7, text.indexOf('\n', at) - at - 7).toLongLong();
        };
        const qint64 before = bytesRead();
        const int leftRead = PreparedFileRecord::PrintsLeft(prepared);
        const bool sending = PreparedFileRecord::SendingOf(prepared).IsSet();
        const bool source = PreparedFileRecord::SourceOf(prepared).IsSet();
        const qint64 after = bytesRead();
        QVERIFY(before >= 0 && after >= 0);
        // Three reads of the record, at most its size each, and the look at
        // /proc itself; never the 200 MiB.
        QVERIFY2(after - before < 3 * qMin<qint64>(size, 64 * 1024) + 64 * 1024,
                 qPrintable(QStringLiteral("%1 bytes read").arg(after - before)));
        QCOMPARE(leftRead, left);
        QVERIFY(!sending);
        QVERIFY(!source);

        // A change writes the station's record in place of one not read;
        // one read keeps its lines.
        QVERIFY(PreparedFileRecord::SetPrintsLeft(prepared, 1));
        QCOMPARE(PreparedFileRecord::PrintsLeft(prepared), 1);
        QVERIFY(!QFileInfo(record).isSymLink());
        QCOMPARE(readFile(record).startsWith("1\nsource "), left >= 0);
        QVERIFY(QFileInfo(record).size() <= (left >= 0 ? size : 64));
        if (link)
            QCOMPARE(QFileInfo(target).size(), size);
        QVERIFY(PreparedFileRecord::Remove(prepared));
        QFile::remove(prepared);
        QFile::remove(target);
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

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], s_releaseChild) == 0)
        return commitAndRelease(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    QCoreApplication app(argc, argv);
    TestPreparedFileRecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preparedfilerecord.moc"
