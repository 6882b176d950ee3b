// The folder watcher: what it reports, when, and what it leaves alone.

#include "FileSystemWatcher.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(path);
    if (!file.open(mode))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace

class TestWatcher : public QObject
{
    Q_OBJECT

private:
    static constexpr int s_poll = 40;

private slots:
    void addingCreatesTheFolderAndReportsNothingAlreadyThere()
    {
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(s_poll);
        QSignalSpy spy(&watcher, &FileSystemWatcher::directoryChanged);
        QVERIFY(QDir().mkpath(dir.filePath("5x7")));
        QVERIFY(writeFile(dir.filePath("5x7/old.jpg"), "old"));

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
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, 10000);
        QCOMPARE(QDir(reported.first()).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(settledAtReport);
        QTest::qWait(s_poll * 5);
        QCOMPARE(reported.size(), 1);

        // Changing the file after the report makes it unsettled, then
        // reported again once it is quiet.
        QVERIFY(writeFile(file, QByteArray(10, 'b'), QIODevice::Append));
        QVERIFY(!watcher.IsFileSettled(file));
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, 10000);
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
        constexpr int poll = 500;
        constexpr int settle = 600;
        // A report at a later poll comes 1000 ms or more after the write;
        // the margin leaves a busy machine all the room below that.
        constexpr int margin = 380;
        QTemporaryDir dir;
        FileSystemWatcher watcher(dir.path(), QString());
        watcher.SetPollInterval(poll);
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
        QTRY_VERIFY_WITH_TIMEOUT(reportedAfter >= 0, 5000);
        QVERIFY2(reportedAfter >= settle, qPrintable(QString::number(reportedAfter)));
        QVERIFY2(reportedAfter <= settle + margin, qPrintable(QString::number(reportedAfter)));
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
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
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
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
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

        QTRY_VERIFY_WITH_TIMEOUT(reported.contains(QDir(extra.filePath("4x6")).absolutePath()), 10000);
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
