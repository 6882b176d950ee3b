// The folder watcher: what it reports, when, and what it leaves alone.

#include "DurableFile.h"
#include "FileSystemWatcher.h"
#include "LinksSaid.h"
#include "StationLock.h"
#include "UndecodableNames.h"

#include <QCryptographicHash>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    return file.write(bytes) == bytes.size();
}

bool writeByteName(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return written;
}

QByteArray readByteName(const QString &folder, const QByteArray &name)
{
    QByteArray bytes(4096, Qt::Uninitialized);
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_RDONLY);
    if (fd < 0)
        return QByteArray();
    const ssize_t read = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    return bytes.left(qMax<ssize_t>(read, 0));
}

QString hashMark(const QByteArray &name)
{
    return QLatin1Char('-') + QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(8));
}

// This process's start time as /proc gives it (field 22 of its stat).
QString ownStartTime()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

} // namespace

class TestWatcher : public QObject
{
    Q_OBJECT

private:
    static constexpr int s_poll = 40;

private slots:
    // The station's lock tells the operator what stops it: another station
    // holding the folder, or a lock file that cannot be used, with the
    // system's reason (never a "process 0" that holds nothing).
    void aStationLockSaysWhyItIsNotHeld()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("station.lock"));
        StationLock first(path);
        QVERIFY(first.Acquire(0));
        QVERIFY(first.Refusal(dir.path()).isEmpty());
        StationLock second(path);
        QVERIFY(!second.Acquire(0));
        QCOMPARE(second.Error(), 0);
        const QString held = second.Refusal(dir.path());
        QVERIFY2(held.startsWith(QStringLiteral("Another station (process %1) is already running on the folder %2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDir::toNativeSeparators(dir.path()))),
                 qPrintable(held));

        // A folder where the lock file should be: it cannot be opened.
        QTemporaryDir other;
        const QString blocked = other.filePath(QStringLiteral("station.lock"));
        QVERIFY(QDir().mkdir(blocked));
        StationLock third(blocked);
        QVERIFY(!third.Acquire(0));
        QCOMPARE(third.Error(), EISDIR);
        const QString refused = third.Refusal(other.path());
        QVERIFY2(!refused.contains(QStringLiteral("Another station")), qPrintable(refused));
        QVERIFY2(refused.contains(QDir::toNativeSeparators(blocked)) && refused.contains(qt_error_string(EISDIR)),
                 qPrintable(refused));
    }

    // A station killed with kill -9 lets go of its lock only once the
    // system has wholly ended it, and a child it made between its fork and
    // its program's start holds the lock a moment longer: a start then finds
    // the lock held, naming a process that is no more. It waits for the lock
    // instead of refusing, whatever the file says unless it names a live
    // station. The killed holder here leaves a child with the lock, let go
    // of once the start waits.
    void aKilledStationsLockNeverRefusesAStart_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("starts");
        const QString self = QString::number(QCoreApplication::applicationPid());
        QTest::newRow("the killed station's number") << QStringLiteral("killed") << true;
        QTest::newRow("its number, given again to a live process") << self + QStringLiteral(" 1\n") << true;
        QTest::newRow("a half-written line") << self << true;
        QTest::newRow("an empty file") << QString() << true;
        QTest::newRow("a live station") << self + QLatin1Char(' ') + ownStartTime() + QLatin1Char('\n') << false;
    }

    void aKilledStationsLockNeverRefusesAStart()
    {
        QFETCH(QString, line);
        QFETCH(bool, starts);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("station.lock")));
        int locked[2];
        int release[2];
        QVERIFY(::pipe(locked) == 0 && ::pipe(release) == 0);
        const pid_t holder = ::fork();
        QVERIFY(holder >= 0);
        if (holder == 0) {
            // The station: it takes the lock, starts a child that keeps the
            // file open until told, and is killed.
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                ::_exit(1);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(release[1]);
                char byte;
                while (::read(release[0], &byte, 1) < 0 && errno == EINTR) {
                }
                ::_exit(0);
            }
            (void)!::write(locked[1], "k", 1);
            ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        ::close(locked[1]);
        ::close(release[0]);
        auto letGo = qScopeGuard([&] { ::close(release[1]); });
        char byte = 0;
        QCOMPARE(::read(locked[0], &byte, 1), ssize_t(1));
        ::close(locked[0]);
        int status = 0;
        QCOMPARE(::waitpid(holder, &status, 0), holder);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // The killed station is no more; its child holds the lock.
        if (line == QStringLiteral("killed"))
            line = QString::number(holder) + QLatin1Char('\n');
        QVERIFY(writeFile(QFile::decodeName(path), line.toUtf8()));

        StationLock lock(QFile::decodeName(path));
        if (!starts) {
            QVERIFY(!lock.Acquire(0));
            QCOMPARE(lock.HolderPid(), QCoreApplication::applicationPid());
            return;
        }
        // The child lets go while the start waits (a start that refused
        // would have returned before).
        std::thread child([&] {
            QThread::msleep(300);
            letGo.dismiss();
            ::close(release[1]);
        });
        const bool held = lock.Acquire(0);
        child.join();
        QVERIFY2(held, qPrintable(lock.Refusal(dir.path())));
        QCOMPARE(lock.HolderPid(), QCoreApplication::applicationPid());
        QVERIFY(lock.IsHolderLive());
    }

    // A watch folder holding 15,000 links is read while the window's
    // thread goes on: each look runs on the watcher's own thread, and while
    // one waits there, a call posted to the window's thread runs. What the
    // looks saw reaches the window's thread all the same: a photo dropped
    // among the links is reported, settled.
    void aFolderOfManyLinksIsReadOffTheWindowsThread()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 15000; ++i)
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing.jpg")),
                                folder + QStringLiteral("/link-%1.jpg").arg(i)));
        QThread *const window = QThread::currentThread();
        std::atomic<bool> stopping{false};
        std::atomic<int> looksOnTheWindow{0};
        std::atomic<int> windowWentOn{0};
        std::atomic<int> windowHeld{0};
        FileSystemWatcher::s_lookSeam = [&](const QString &path) {
            if (stopping || QFileInfo(path).fileName() != QStringLiteral("4x6"))
                return;
            if (QThread::currentThread() == window) {
                ++looksOnTheWindow;
                return;
            }
            // The look holds here until the window's thread has run a call
            // posted to it now.
            auto ran = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
            QDeadlineTimer ceiling(ZOV_TEST_HANG_MS);
            while (!*ran && !stopping && !ceiling.hasExpired())
                QThread::msleep(1);
            ++(*ran ? windowWentOn : windowHeld);
        };
        auto unhook = qScopeGuard([] { FileSystemWatcher::s_lookSeam = nullptr; });
        {
            FileSystemWatcher watcher(dir.path(), QString());
            watcher.SetPollInterval(s_poll);
            watcher.SetSettlePeriod(200);
            watcher.AddToWatchDirectory(QStringLiteral("4x6"));
            QSignalSpy reported(&watcher, &FileSystemWatcher::directoryChanged);
            const QString photo = folder + QStringLiteral("/photo.jpg");
            QVERIFY(writeFile(photo, QByteArray(2000, 'p')));
            QTRY_VERIFY_WITH_TIMEOUT(!reported.isEmpty() && watcher.IsFileSettled(photo), ZOV_TEST_HANG_MS);
            QCOMPARE(reported.first().first().toString(), QDir::cleanPath(folder));
            // (A look still under way ends at once.)
            stopping = true;
        }
        QCOMPARE(looksOnTheWindow.load(), 0);
        QVERIFY(windowWentOn.load() >= 2);
        QCOMPARE(windowHeld.load(), 0);
    }

    void addingCreatesTheFolderAndReportsNothingAlreadyThere()
    {
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(s_poll);
        QSignalSpy spy(&watcher, &FileSystemWatcher::directoryChanged);
        QVERIFY(QDir().mkpath(dir.filePath("5x7")));
        QVERIFY(writeFile(dir.filePath("5x7/old.jpg"), "old"));
        // Older than its watching by more than the file clock can blur.
        QTest::qWait(4 * FileSystemWatcher::s_fileClockSlack);

        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        watcher.AddToWatchDirectory(QStringLiteral("5x7"));
        QVERIFY(QFileInfo(dir.filePath("4x6")).isDir());
        QVERIFY(watcher.IsWatched(dir.filePath("4x6")));
        QCOMPARE(watcher.WatchedDirectories().size(), 2);
        // Watching the same name again adds nothing.
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        QCOMPARE(watcher.WatchedDirectories().size(), 2);

        QTest::qWait(s_poll * 6);
        QCOMPARE(spy.count(), 0);
        // Seen unchanged at two looks: settled, though never reported.
        QVERIFY(watcher.IsFileSettled(dir.filePath("5x7/old.jpg")));
    }

    // Names whose bytes are not valid UTF-8: shown to the operator with each
    // stray byte as \\xNN, and given a valid name read from their bytes
    // (stray bytes as Windows-1252), within the bytes a name may take.
    void undecodableNamesAreShownAndRenamedReadably_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("derived");
        QTest::newRow("latin-1") << QByteArray("caf\xe9.jpg") << 1 << 255 << QStringLiteral("caf\\xE9.jpg")
                                 << QStringLiteral("caf\u00e9.jpg");
        QTest::newRow("windows-1252") << QByteArray("\x93quote\x94 \x80.jpg") << 1 << 255
                                      << QStringLiteral("\\x93quote\\x94 \\x80.jpg")
                                      << QStringLiteral("\u201cquote\u201d \u20ac.jpg");
        QTest::newRow("not in windows-1252") << QByteArray("a\x81" "b.jpg") << 1 << 255 << QStringLiteral("a\\x81b.jpg")
                                             << QStringLiteral("a_b.jpg");
        QTest::newRow("valid characters beside stray bytes")
            << QByteArray("\xc3\xa9t\xe9.jpg") << 1 << 255 << QStringLiteral("\u00e9t\\xE9.jpg") << QStringLiteral("\u00e9t\u00e9.jpg");
        QTest::newRow("cut sequence") << QByteArray("\xe2\x82.jpg") << 1 << 255 << QStringLiteral("\\xE2\\x82.jpg")
                                      << QStringLiteral("\u00e2\u201a.jpg");
        QTest::newRow("overlong") << QByteArray("\xc0\xaf.jpg") << 1 << 255 << QStringLiteral("\\xC0\\xAF.jpg")
                                  << QStringLiteral("\u00c0\u00af.jpg");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80.jpg") << 1 << 255
                                   << QStringLiteral("\\xED\\xA0\\x80.jpg") << QStringLiteral("\u00ed\u00a0\u20ac.jpg");
        QTest::newRow("second choice") << QByteArray("caf\xe9.jpg") << 2 << 255 << QStringLiteral("caf\\xE9.jpg")
                                       << QStringLiteral("caf\u00e9-2.jpg");
        QTest::newRow("no extension") << QByteArray("caf\xe9") << 3 << 255 << QStringLiteral("caf\\xE9")
                                      << QStringLiteral("caf\u00e9-3");
        // One byte more than the name may take: cut, with the hash.
        const QByteArray full = QByteArray(250, 'a') + "\xe9.jpg";
        QTest::newRow("too long") << full << 1 << 255 << QString(250, QLatin1Char('a')) + QStringLiteral("\\xE9.jpg")
                                  << QString(242, QLatin1Char('a')) + hashMark(full) + QStringLiteral(".jpg");
        // Two bytes each: cut between characters, never inside one.
        const QByteArray wide = QByteArray(200, '\xe9');
        QTest::newRow("cut between characters") << wide << 1 << 100 << QStringLiteral("\\xE9").repeated(200)
                                                << QString(45, QChar(0xe9)) + hashMark(wide);
    }

    void undecodableNamesAreShownAndRenamedReadably()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, choice);
        QFETCH(int, maxBytes);
        QFETCH(QString, shown);
        QFETCH(QString, derived);
        QVERIFY(!UndecodableNames::IsValid(name));
        QCOMPARE(UndecodableNames::Readable(name), shown);
        const QString made = UndecodableNames::Derived(name, choice, maxBytes);
        QCOMPARE(made, derived);
        QVERIFY(made.toUtf8().size() <= maxBytes);
        QVERIFY(UndecodableNames::IsValid(made.toUtf8()));
    }

    // The listing finds exactly the names that are not valid UTF-8, and the
    // rename gives one a new name without ever replacing a file.
    void undecodableNamesAreListedAndRenamedWithoutReplacing()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        QVERIFY(writeByteName(folder, "caf\xe9.jpg", "odd"));
        QVERIFY(writeByteName(folder, "caf\xc3\xa9.jpg", "valid"));
        QVERIFY(writeByteName(folder, ".hidden\xe9", "hidden"));
        QVERIFY(::mkdir((QFile::encodeName(folder) + "/folder\xe9").constData(), 0755) == 0);
        // Links, to a photo and to nowhere: looked at themselves, never
        // followed.
        QVERIFY(::symlink("caf\xc3\xa9.jpg", (QFile::encodeName(folder) + "/link\xe9.jpg").constData()) == 0);
        QVERIFY(::symlink("missing.jpg", (QFile::encodeName(folder) + "/loose\xe9.jpg").constData()) == 0);
        QList<UndecodableNames::Entry> entries = UndecodableNames::List(folder);
        std::sort(entries.begin(), entries.end(),
                  [](const UndecodableNames::Entry &a, const UndecodableNames::Entry &b) { return a.name < b.name; });
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].name, QByteArray("caf\xe9.jpg"));
        QVERIFY(entries[0].regularFile);
        QVERIFY(!entries[0].symbolicLink);
        QVERIFY(qAbs(entries[0].changedMs - QDateTime::currentMSecsSinceEpoch()) < 60000);
        QVERIFY(!entries[0].identity.isEmpty());
        QCOMPARE(entries[1].name, QByteArray("folder\xe9"));
        QVERIFY(!entries[1].regularFile);
        QVERIFY(!entries[1].symbolicLink);
        for (const int link : {2, 3}) {
            QCOMPARE(entries[link].name, link == 2 ? QByteArray("link\xe9.jpg") : QByteArray("loose\xe9.jpg"));
            QVERIFY(!entries[link].regularFile);
            QVERIFY(entries[link].symbolicLink);
            QVERIFY(!entries[link].identity.isEmpty());
        }
        for (const char *link : {"/link\xe9.jpg", "/loose\xe9.jpg"})
            QVERIFY(::unlink((QFile::encodeName(folder) + link).constData()) == 0);

        // Taken: nothing moves.
        QCOMPARE(UndecodableNames::RenameNoReplace(folder, "caf\xe9.jpg", QStringLiteral("caf\u00e9.jpg")), EEXIST);
        QCOMPARE(readByteName(folder, "caf\xe9.jpg"), QByteArray("odd"));
        QCOMPARE(readByteName(folder, "caf\xc3\xa9.jpg"), QByteArray("valid"));
        // Free: the same file under the new name, the old name gone.
        QCOMPARE(UndecodableNames::RenameNoReplace(folder, "caf\xe9.jpg", QStringLiteral("caf\u00e9-2.jpg")), 0);
        QCOMPARE(readByteName(folder, "caf\xc3\xa9-2.jpg"), QByteArray("odd"));
        QCOMPARE(readByteName(folder, "caf\xe9.jpg"), QByteArray());
        QCOMPARE(UndecodableNames::List(folder).size(), 1);
        QCOMPARE(UndecodableNames::RenameNoReplace(folder, "gone\xe9", QStringLiteral("gone")), ENOENT);
    }

    void aNewFileIsReportedOnceItHasSettled()
    {
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(s_poll);
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        const QString folder = dir.filePath("4x6");
        const QString file = folder + "/photo.jpg";

        QStringList reported;
        bool settledAtReport = false;
        connect(&watcher, &FileSystemWatcher::directoryChanged, this, [&](const QString &path) {
            reported << path;
            settledAtReport = watcher.IsFileSettled(file);
        });
        QVERIFY(writeFile(file, QByteArray(1000, 'a')));
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, ZOV_TEST_HANG_MS);
        QCOMPARE(QDir(reported.first()).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(settledAtReport);
        QTest::qWait(s_poll * 5);
        QCOMPARE(reported.size(), 1);

        // Changing the file after the report makes it unsettled, then
        // reported again once it is quiet.
        QVERIFY(writeFile(file, QByteArray(10, 'b'), QIODevice::Append));
        QVERIFY(!watcher.IsFileSettled(file));
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, ZOV_TEST_HANG_MS);
        QVERIFY(settledAtReport);
    }

    void aSettledFileIsReportedWhenItsPeriodEnds_data()
    {
        QTest::addColumn<bool>("timeSetBack");
        QTest::newRow("a new file") << false;
        // Copies that keep the original's time set it back after writing;
        // the status-change time still tells when the file last changed.
        QTest::newRow("modification time set back") << true;
    }

    // The settle period counts from the file's last change, not from the
    // look that first saw it, and the report comes when it ends, not at the
    // next poll.
    void aSettledFileIsReportedWhenItsPeriodEnds()
    {
        QFETCH(bool, timeSetBack);
        // The polls are put out of reach: the test makes the first look
        // itself, so that only the look at the end of the settle period can
        // report the file.
        constexpr int never = 60 * 60 * 1000;
        constexpr int settle = 1500;
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(never);
        watcher.SetSettlePeriod(settle);
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        const QString file = dir.filePath("4x6/photo.jpg");

        QElapsedTimer sinceWritten;
        qint64 reportedAfter = -1;
        connect(&watcher, &FileSystemWatcher::directoryChanged, this, [&](const QString &) {
            if (reportedAfter < 0 && watcher.IsFileSettled(file))
                reportedAfter = sinceWritten.elapsed();
        });
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(QByteArray(2000, 'a')), qint64(2000));
            QVERIFY(out.flush());
            if (timeSetBack)
                QVERIFY(out.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                        QFileDevice::FileModificationTime));
        }
        sinceWritten.start();
        // The first look comes half a period after the write. The look at
        // the period's end is then due half a period later (counted from
        // the change), not a whole period (counted from this look); on a
        // machine so busy that the period is over by now, this first look
        // reports the file itself.
        QTest::qWait(settle / 2);
        const int looks = watcher.LooksDone();
        QVERIFY(QMetaObject::invokeMethod(&watcher, "timeout"));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.LooksDone() > looks, ZOV_TEST_HANG_MS);
        if (reportedAfter < 0) {
            const int next = watcher.NextSettleLookIn();
            QVERIFY(next >= 0);
            // (The file's own time is taken with the watcher's slack for
            // coarse file clocks.)
            QVERIFY2(next <= settle - settle / 2 + FileSystemWatcher::s_fileClockSlack + 1,
                     qPrintable(QString::number(next)));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(reportedAfter >= 0, "the settled file was never reported", ZOV_TEST_HANG_MS);
        QVERIFY2(reportedAfter >= settle, qPrintable(QString::number(reportedAfter)));
    }

    void aFileStillGrowingIsNotReported()
    {
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(100);
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        const QString file = dir.filePath("4x6/big.jpg");
        QSignalSpy spy(&watcher, &FileSystemWatcher::directoryChanged);

        // A copy that writes a block every 20 ms for more than ten looks.
        const int blocks = 60;
        for (int i = 0; i < blocks; ++i) {
            QVERIFY(writeFile(file, QByteArray(4096, char('a' + i % 26)), QIODevice::Append));
            QVERIFY(!watcher.IsFileSettled(file));
            QTest::qWait(20);
            QCOMPARE(spy.count(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, ZOV_TEST_HANG_MS);
        QVERIFY(watcher.IsFileSettled(file));
        QCOMPARE(QFileInfo(file).size(), qint64(blocks * 4096));
    }

    void aVanishedFolderIsReportedOnceAndDropped()
    {
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(s_poll);
        watcher.AddToWatchDirectory(QStringLiteral("5x7"));
        QSignalSpy spy(&watcher, &FileSystemWatcher::directoryChanged);
        QVERIFY(QDir(dir.filePath("5x7")).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, ZOV_TEST_HANG_MS);
        QVERIFY(!watcher.IsWatched(dir.filePath("5x7")));
        // Made again by hand: not watched until added again.
        QVERIFY(QDir().mkpath(dir.filePath("5x7")));
        QVERIFY(writeFile(dir.filePath("5x7/a.jpg"), "a"));
        QTest::qWait(s_poll * 5);
        QCOMPARE(spy.count(), 1);
    }

    void theAdditionalFolderReportsWhatItAlreadyHolds()
    {
        QTemporaryDir base;
        QTemporaryDir extra;
        QVERIFY(QDir().mkpath(extra.filePath("4x6")));
        QVERIFY(writeFile(extra.filePath("4x6/waiting.jpg"), "waiting"));
        QVERIFY(QDir().mkpath(extra.filePath("5x7")));
        QVERIFY(writeFile(extra.filePath("5x7/test.txt"), "mine"));

        FileSystemWatcher watcher(base.path(), extra.path());
        watcher.SetPollInterval(s_poll);
        QStringList reported;
        connect(&watcher, &FileSystemWatcher::directoryChanged, this,
                [&](const QString &path) { reported << QDir(path).absolutePath(); });
        // The folder's time stamp as it was before the probe: a file system
        // whose stamps are coarser than the probe's write and removal shows
        // the folder unchanged afterwards, which is set here by hand.
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(extra.filePath("4x6")).constData(), &before) == 0);
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        watcher.AddToWatchDirectory(QStringLiteral("5x7"));
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(extra.filePath("4x6")).constData(), times, 0) == 0);

        // The probe is gone, the operator's own test.txt is untouched.
        QVERIFY(!QFile::exists(extra.filePath("4x6/test.txt")));
        QFile own(extra.filePath("5x7/test.txt"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("mine"));

        QTRY_VERIFY_WITH_TIMEOUT(reported.contains(QDir(extra.filePath("4x6")).absolutePath()), ZOV_TEST_HANG_MS);
        QVERIFY(watcher.IsFileSettled(extra.filePath("4x6/waiting.jpg")));
        QTest::qWait(s_poll * 5);
        // The base folders got no probe and hold nothing: never reported.
        QVERIFY(!reported.contains(QDir(base.filePath("4x6")).absolutePath()));
        QVERIFY(!reported.contains(QDir(base.filePath("5x7")).absolutePath()));
        QVERIFY(QFileInfo(base.filePath("5x7")).isDir());
    }

    void removedNamesAreNoLongerReported()
    {
        QTemporaryDir base;
        QTemporaryDir extra;
        FileSystemWatcher watcher(base.path(), extra.path());
        watcher.SetPollInterval(s_poll);
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        QTest::qWait(s_poll * 4); // the probe's report
        QSignalSpy spy(&watcher, &FileSystemWatcher::directoryChanged);
        watcher.RemoveToWatchDirectory(QStringLiteral("4x6"));
        QVERIFY(watcher.WatchedDirectories().isEmpty());
        QVERIFY(writeFile(base.filePath("4x6/a.jpg"), "a"));
        QVERIFY(writeFile(extra.filePath("4x6/b.jpg"), "b"));
        QTest::qWait(s_poll * 5);
        QCOMPARE(spy.count(), 0);
        // Nothing on disk was touched.
        QVERIFY(QFile::exists(base.filePath("4x6/a.jpg")));
        QVERIFY(QFile::exists(extra.filePath("4x6/b.jpg")));
    }

    // ---- The links said ----------------------------------------------------

    // Said once as it is; again only once it is made anew; a link that is
    // gone, or a file now, is forgotten as its folder is looked at.
    void aLinkIsSaidOnceAndForgottenWhenGone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        LinksSaid said(dir.filePath(QStringLiteral("linksSaid.txt")));
        QVERIFY(said.Load());
        const QByteArray a = LinksSaid::Key(folder, "a.jpg");
        const QByteArray b = LinksSaid::Key(folder, "b.jpg");
        QCOMPARE(::symlink("x.jpg", a.constData()), 0);
        QCOMPARE(::symlink("y.jpg", b.constData()), 0);
        QVERIFY(said.Note(a, LinksSaid::Identity(a)));
        QVERIFY(said.Note(b, LinksSaid::Identity(b)));
        QVERIFY(!said.Note(a, LinksSaid::Identity(a)));
        QCOMPARE(said.Count(), 2);

        QCOMPARE(::unlink(b.constData()), 0);
        QVERIFY(writeFile(QFile::decodeName(b), "now a file"));
        QCOMPARE(::unlink(a.constData()), 0);
        QCOMPARE(::symlink("z.jpg", a.constData()), 0);
        QVERIFY(said.Note(a, LinksSaid::Identity(a)));
        said.KeepOnly(folder, {a});
        QCOMPARE(said.Count(), 1);
        QVERIFY(said.Contains(a));
        QCOMPARE(::unlink(a.constData()), 0);
        said.KeepOnly(folder, {});
        QCOMPARE(said.Count(), 0);
        // Links of another folder stay.
        const QString other = dir.filePath(QStringLiteral("5x7"));
        QVERIFY(QDir().mkpath(other));
        const QByteArray c = LinksSaid::Key(other, "c.jpg");
        QCOMPARE(::symlink("x.jpg", c.constData()), 0);
        QVERIFY(said.Note(c, LinksSaid::Identity(c)));
        said.KeepOnly(folder, {});
        QVERIFY(said.Contains(c));
    }

    // A name that is not UTF-8 is kept by its bytes: the record read by the
    // next start knows it, so it is not said again.
    void aLinkWhoseNameIsNotUtf8IsKnownAfterARestart()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        const QByteArray odd = LinksSaid::Key(dir.path(), "caf\xe9\n\t%.jpg");
        QCOMPARE(::symlink("x.jpg", odd.constData()), 0);
        {
            LinksSaid said(record);
            QVERIFY(said.Load());
            QVERIFY(said.Note(odd, LinksSaid::Identity(odd)));
            said.Save();
            QVERIFY(said.Flush(ZOV_TEST_HANG_MS));
        }
        LinksSaid again(record);
        QVERIFY(again.Load());
        QCOMPARE(again.Count(), 1);
        QVERIFY(again.Contains(odd));
        QVERIFY(!again.Note(odd, LinksSaid::Identity(odd)));
    }

    // The record is written on its writer's thread, once for each save
    // however many links were noted, and not at all when nothing changed.
    void theRecordIsWrittenOnceForEachSaveOnAWriter()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        std::atomic<int> writes{0};
        std::atomic<bool> onCallersThread{false};
        QThread *const caller = QThread::currentThread();
        DurableFile::s_writeSeam = [&](const QString &path) {
            if (path != record)
                return;
            ++writes;
            if (QThread::currentThread() == caller)
                onCallersThread = true;
        };
        auto unhook = qScopeGuard([] { DurableFile::s_writeSeam = nullptr; });
        LinksSaid said(record);
        QVERIFY(said.Load());
        for (int i = 0; i < 300; ++i) {
            const QByteArray link = LinksSaid::Key(dir.path(), "l" + QByteArray::number(i) + ".jpg");
            QCOMPARE(::symlink("x.jpg", link.constData()), 0);
            QVERIFY(said.Note(link, LinksSaid::Identity(link)));
        }
        QCOMPARE(writes.load(), 0);
        said.Save();
        QVERIFY(said.Flush(ZOV_TEST_HANG_MS));
        QCOMPARE(writes.load(), 1);
        said.Save();
        QVERIFY(said.Flush(ZOV_TEST_HANG_MS));
        QCOMPARE(writes.load(), 1);
        QVERIFY(!onCallersThread.load());
        LinksSaid again(record);
        QVERIFY(again.Load());
        QCOMPARE(again.Count(), 300);
    }

    // At most so many links are kept, and at most so much of the record is
    // read: a larger one is read up to the bound.
    void theLinksKeptAndTheRecordReadAreBounded()
    {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        const auto linkLine = [&dir](const QByteArray &name) {
            const QByteArray link = LinksSaid::Key(dir.path(), name);
            if (::symlink("x.jpg", link.constData()) != 0)
                return QByteArray();
            return link.toPercentEncoding() + '\t' + LinksSaid::Identity(link) + '\n';
        };
        // A link, lines of links long gone up to the bound, a link past it.
        QByteArray text = linkLine("first.jpg");
        const QByteArray gone = QByteArray("/gone/") + QByteArray(200, 'g') + "\t1:2:3.4\n";
        while (text.size() + gone.size() <= LinksSaid::s_maxFileBytes)
            text += gone;
        text += linkLine("past.jpg");
        QVERIFY(writeFile(record, text));
        LinksSaid said(record);
        QVERIFY(said.Load());
        QCOMPARE(said.Count(), 1);
        QVERIFY(said.Contains(LinksSaid::Key(dir.path(), "first.jpg")));
        QVERIFY(!said.Contains(LinksSaid::Key(dir.path(), "past.jpg")));

        // Those past the bound are not said one by one: together, once.
        LinksSaid full(dir.filePath(QStringLiteral("other.txt")));
        QVERIFY(full.Load());
        for (int i = 0; i < LinksSaid::s_maxLinks + 5; ++i)
            QCOMPARE(full.Note("/l/" + QByteArray::number(i), "1:2:3.4"), i < LinksSaid::s_maxLinks);
        QCOMPARE(full.Count(), LinksSaid::s_maxLinks);
        QVERIFY(full.TakeBeyond());
        QVERIFY(!full.TakeBeyond());
    }

    // The links that find no room are said once, together, and not again:
    // not at the next look, not after a restart; a link made after that
    // is said (together again when there is no room for it, on its own
    // once there is).
    void linksBeyondTheKeptAreSaidOnceTogether()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        QList<QByteArray> links;
        for (int i = 0; i < LinksSaid::s_maxLinks + 50; ++i) {
            links.append(LinksSaid::Key(folder, "l" + QByteArray::number(i) + ".jpg"));
            QCOMPARE(::symlink("x.jpg", links.last().constData()), 0);
        }
        // One look: what each says, and whether those beyond are said.
        const auto look = [&links](LinksSaid &said) {
            int alone = 0;
            for (const QByteArray &link : std::as_const(links))
                alone += said.Note(link, LinksSaid::Identity(link)) ? 1 : 0;
            return qMakePair(alone, said.TakeBeyond());
        };
        {
            LinksSaid said(record);
            QVERIFY(said.Load());
            QCOMPARE(look(said), qMakePair(LinksSaid::s_maxLinks, true));
            QCOMPARE(look(said), qMakePair(0, false));
            said.Save();
            QVERIFY(said.Flush(ZOV_TEST_HANG_MS));
        }
        LinksSaid again(record);
        QVERIFY(again.Load());
        QCOMPARE(again.Count(), LinksSaid::s_maxLinks);
        QCOMPARE(look(again), qMakePair(0, false));
        // Made after: a later status change than any said.
        const auto later = [](const QByteArray &identity, qint64 seconds) {
            const int colon = identity.lastIndexOf(':');
            const int dot = identity.lastIndexOf('.');
            return identity.left(colon + 1)
                   + QByteArray::number(identity.mid(colon + 1, dot - colon - 1).toLongLong() + seconds)
                   + identity.mid(dot);
        };
        const QByteArray remade = later(LinksSaid::Identity(links.last()), 1);
        QVERIFY(!again.Note(links.last(), remade));
        QVERIFY(again.TakeBeyond());
        QVERIFY(!again.Note(links.last(), remade));
        QVERIFY(!again.TakeBeyond());
        // With room, one said together before is kept without a word; one
        // made after is said.
        again.KeepOnly(folder, {});
        QVERIFY(!again.Note(links.first(), LinksSaid::Identity(links.first())));
        QVERIFY(again.Note(links[1], later(LinksSaid::Identity(links[1]), 100)));
        QVERIFY(!again.TakeBeyond());
    }

    // A "#said-up-to" stands for links made up to when the record was
    // written, never past now: one planted in the future (or unreadable) is
    // not taken, and a link the record does not name is said; one up to
    // now still stands for the links made before it.
    void aSaidUpToPastNowSilencesNoLink_data()
    {
        QTest::addColumn<QByteArray>("saidUpTo");
        QTest::addColumn<bool>("said");
        // Whether the record written next holds the time again.
        QTest::addColumn<bool>("kept");
        const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
        QTest::newRow("a year ahead") << QByteArray::number(nowNs + 365LL * 24 * 3600 * 1000000000) << true << false;
        QTest::newRow("an hour ahead") << QByteArray::number(nowNs + 3600LL * 1000000000) << true << false;
        QTest::newRow("the largest number") << QByteArray::number(std::numeric_limits<qint64>::max()) << true
                                            << false;
        QTest::newRow("not a number") << QByteArray("9999x") << true << false;
        QTest::newRow("negative") << QByteArray("-5") << true << false;
        QTest::newRow("an hour ago, before the link") << QByteArray::number(nowNs - 3600LL * 1000000000) << true
                                                      << true;
        QTest::newRow("now, after the link") << QByteArray("now") << false << true;
    }
    void aSaidUpToPastNowSilencesNoLink()
    {
        QFETCH(QByteArray, saidUpTo);
        QFETCH(bool, said);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        const QByteArray link = LinksSaid::Key(dir.path(), "new.jpg");
        QCOMPARE(::symlink("x.jpg", link.constData()), 0);
        if (saidUpTo == "now") {
            // After the link's last status change, and not past the clock.
            QTest::qWait(20);
            saidUpTo = QByteArray::number(QDateTime::currentMSecsSinceEpoch() * 1000000);
        }
        QVERIFY(writeFile(record, "#said-up-to\t" + saidUpTo + '\n'));
        LinksSaid loaded(record);
        QVERIFY(loaded.Load());
        QCOMPARE(loaded.Note(link, LinksSaid::Identity(link)), said);
        // A time not taken is not written back either.
        loaded.Save();
        QVERIFY(loaded.Flush(ZOV_TEST_HANG_MS));
        QFile written(record);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().contains("#said-up-to\t" + saidUpTo + '\n'), kept);
    }

    // The record is read only as a plain file of this user's: a FIFO there
    // neither holds the start nor is read, nor is a link followed.
    void aRecordThatIsNoPlainFileIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("symbolic link") << false;
    }
    void aRecordThatIsNoPlainFileIsRefusedWithoutWaiting()
    {
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("linksSaid.txt"));
        const QByteArray link = LinksSaid::Key(dir.path(), "l.jpg");
        QCOMPARE(::symlink("x.jpg", link.constData()), 0);
        const QString real = dir.filePath(QStringLiteral("real.txt"));
        QVERIFY(writeFile(real, link.toPercentEncoding() + '\t' + LinksSaid::Identity(link) + '\n'));
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(record).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(real, record));
        LinksSaid said(record);
        std::atomic<bool> loaded{false};
        bool read = true;
        QString why;
        QThread *loader = QThread::create([&] {
            read = said.Load(&why);
            loaded = true;
        });
        loader->start();
        const bool ended = QTest::qWaitFor([&loaded] { return loaded.load(); }, ZOV_TEST_HANG_MS);
        if (!ended && fifo) {
            // Lets a loader stuck on the FIFO go.
            const int fd = ::open(QFile::encodeName(record).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        loader->wait();
        delete loader;
        QVERIFY2(ended, "reading the record waited on it");
        QVERIFY(!read);
        QVERIFY(!why.isEmpty());
        QCOMPARE(said.Count(), 0);
    }

    void aFolderThatCannotBeMadeIsNotWatched()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("blocker"), "a file where a folder should be"));
        FileSystemWatcher watcher(dir.filePath("blocker"), QString());
        watcher.AddToWatchDirectory(QStringLiteral("4x6"));
        QVERIFY(watcher.WatchedDirectories().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWatcher)
#include "tst_app_watcher.moc"
