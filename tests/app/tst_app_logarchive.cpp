// The logs export: the most recent days within the bounds, with the real zip.
#include "LogArchive.h"
#include "LogManager.h"
#include "ZipHelper.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

class TestLogArchive : public QObject
{
    Q_OBJECT

private:
    // Day folders from `first` on, each with main_<hh>.log and
    // core_<hh>.log of `bytes` bytes for the hours 00 to hours-1.
    static void makeDays(const QString &root, const QDate &first, int days, int hours, int bytes)
    {
        const QByteArray line(bytes, 'l');
        for (int d = 0; d < days; ++d) {
            const QString folder = root + QLatin1Char('/') + first.addDays(d).toString(QStringLiteral("yyyy_MM_dd"));
            QVERIFY(QDir().mkpath(folder));
            for (int h = 0; h < hours; ++h) {
                for (const QString &kind : {QStringLiteral("main"), QStringLiteral("core")}) {
                    QFile f(folder + QStringLiteral("/%1_%2.log").arg(kind).arg(h, 2, 10, QLatin1Char('0')));
                    QVERIFY(f.open(QIODevice::WriteOnly));
                    QCOMPARE(f.write(line), qint64(bytes));
                }
            }
        }
    }

    static QSet<QString> days(const QStringList &entries)
    {
        QSet<QString> names;
        for (const QString &entry : entries)
            names.insert(entry.section(QLatin1Char('/'), 1, 1));
        return names;
    }

private slots:
    void exportsTheMostRecentDaysThatFit_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("maxFiles");
        QTest::addColumn<int>("daysExported");
        QTest::addColumn<int>("filesExported");
        // The bytes of 2026_01_29/main_01.log (0: like the others).
        QTest::addColumn<int>("largeHour");
        // 30 days of 4 hours, 100 bytes a file: 800 bytes and 8 files a day.
        QTest::newRow("everything fits") << qint64(1 << 20) << 1000 << 30 << 240 << 0;
        QTest::newRow("bytes for 10 days and a half") << qint64(8400) << 1000 << 11 << 84 << 0;
        QTest::newRow("files for 5 days") << qint64(1 << 20) << 40 << 5 << 40 << 0;
        // Today alone is too large: its latest hours go.
        QTest::newRow("less than a day") << qint64(300) << 1000 << 1 << 3 << 0;
        // An hour of yesterday too large for what is left: the export ends
        // there, with no older (smaller) file beyond the gap it would leave.
        QTest::newRow("a large hour ends it") << qint64(8400) << 1000 << 2 << 12 << 8000;
    }
    void exportsTheMostRecentDaysThatFit()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(int, maxFiles);
        QFETCH(int, daysExported);
        QFETCH(int, filesExported);
        QFETCH(int, largeHour);

        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("Logs"));
        const QDate first(2026, 1, 1);
        makeDays(root, first, 30, 4, 100);
        if (largeHour > 0) {
            QFile large(root + QStringLiteral("/2026_01_29/main_01.log"));
            QVERIFY(large.open(QIODevice::WriteOnly));
            QCOMPARE(large.write(QByteArray(largeHour, 'l')), qint64(largeHour));
        }
        // Not logs: a link, and a folder that is no day.
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), root + QStringLiteral("/2026_01_30/main_22.log")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/other")));
        QVERIFY(QFile(root + QStringLiteral("/other/x.log")).open(QIODevice::WriteOnly));

        const QString archive = dir.filePath(QStringLiteral("out/logs.zip"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
        const LogArchive::Result result = LogArchive::Export(root + QLatin1Char('/'), archive, {maxBytes, maxFiles});
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(result.days, daysExported);
        QCOMPARE(result.files, filesExported);
        QCOMPARE(result.whole, daysExported == 30);
        if (!result.whole)
            QVERIFY2(result.reason.contains(QStringLiteral("The most recent %1 days were exported").arg(daysExported)),
                     qPrintable(result.reason));

        bool listed = false;
        const QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        QCOMPARE(entries.size(), filesExported);
        for (const QString &entry : entries)
            QVERIFY2(entry.startsWith(QStringLiteral("Logs/2026_")), qPrintable(entry));
        QSet<QString> expected;
        for (int d = 0; d < daysExported; ++d)
            expected.insert(first.addDays(29 - d).toString(QStringLiteral("yyyy_MM_dd")));
        QCOMPARE(days(entries), expected);
        QVERIFY(entries.contains(QStringLiteral("Logs/2026_01_30/main_03.log")));
        // No gap: every log of an hour newer than the oldest exported one
        // went too.
        const auto hourOf = [](const QString &entry) {
            return entry.section(QLatin1Char('/'), 1, 1) + entry.section(QLatin1Char('_'), -1).left(2);
        };
        QString oldest = hourOf(entries.value(0));
        for (const QString &entry : entries)
            oldest = qMin(oldest, hourOf(entry));
        for (int d = 0; d < 30; ++d) {
            for (int h = 0; h < 4; ++h) {
                for (const char *kind : {"main", "core"}) {
                    const QString entry = QStringLiteral("Logs/%1/%2_%3.log")
                                              .arg(first.addDays(d).toString(QStringLiteral("yyyy_MM_dd")),
                                                   QLatin1String(kind))
                                              .arg(h, 2, 10, QLatin1Char('0'));
                    if (hourOf(entry) > oldest)
                        QVERIFY2(entries.contains(entry), qPrintable(entry + QStringLiteral(" left out")));
                }
            }
        }
        QCOMPARE(QFile::permissions(archive) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // Nothing left beside it.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("logs.zip")});
    }

    // A log cut within its hour ("main_10.log", "main_10-2.log", ...,
    // "main_10-10.log") is newest in its latest part: an export that holds
    // only some of them takes the latest parts, never an older one over a
    // newer.
    void theLatestPartsOfACutHourGoFirst()
    {
        QTemporaryDir dir;
        const QString day = dir.filePath(QStringLiteral("Logs/2026_01_01"));
        QVERIFY(QDir().mkpath(day));
        for (const QString &name : {QStringLiteral("main_09.log"), QStringLiteral("main_10.log"),
                                    QStringLiteral("main_10-2.log"), QStringLiteral("main_10-10.log")}) {
            QFile file(day + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(name.toUtf8()) > 0);
        }
        LogArchive::Limits limits;
        limits.maxBytes = 1024 * 1024;
        limits.maxFiles = 2;
        const QString archive = dir.filePath(QStringLiteral("logs.zip"));
        const LogArchive::Result result = LogArchive::Export(dir.filePath(QStringLiteral("Logs")), archive, limits);
        QVERIFY2(result.ok, qPrintable(result.reason));
        bool listed = false;
        QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        entries.sort();
        QCOMPARE(entries, (QStringList{QStringLiteral("Logs/2026_01_01/main_10-10.log"),
                                       QStringLiteral("Logs/2026_01_01/main_10-2.log")}));
    }

    // zip reads the names it packs one a line: a log name with a line feed
    // must not name a file beside the log root (nor anywhere else), and a
    // folder whose name ends with a line feed is no day folder.
    void namesWithControlCharactersStayOut()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("Logs"));
        makeDays(root, QDate(2026, 1, 1), 2, 1, 10);
        QFile secret(dir.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        QVERIFY(secret.write("not a log") > 0);
        secret.close();
        for (const QString &odd : {QStringLiteral("2026_01_02/y_12.log\nsecret.txt"),
                                   QStringLiteral("2026_01_02/z_13.log\tsecret.txt")}) {
            QFile file(root + QLatin1Char('/') + odd);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("odd") > 0);
        }
        // A name that is not valid UTF-8 cannot be named to zip either: it
        // stays out, counted with them.
        const QByteArray undecodable = QFile::encodeName(root) + "/2026_01_02/x_11\xff\xfe.log";
        const int fd = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "odd", 3), ssize_t(3));
        ::close(fd);
        // Read as "Logs/2026_01_03" and "/secret.txt" were its name taken
        // for a day.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/2026_01_03\n")));
        QVERIFY(QFile(root + QStringLiteral("/2026_01_03\n/secret.txt")).open(QIODevice::WriteOnly));

        const QString archive = dir.filePath(QStringLiteral("logs.zip"));
        const LogArchive::Result result = LogArchive::Export(root, archive);
        QVERIFY2(result.ok, qPrintable(result.reason));
        bool listed = false;
        QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        entries.sort();
        QCOMPARE(entries, (QStringList{QStringLiteral("Logs/2026_01_01/core_00.log"),
                                       QStringLiteral("Logs/2026_01_01/main_00.log"),
                                       QStringLiteral("Logs/2026_01_02/core_00.log"),
                                       QStringLiteral("Logs/2026_01_02/main_00.log")}));
        QCOMPARE(LogManager::DayFolders(root).size(), 2);
        QCOMPARE(result.oddNamesLeftOut, 3);
        QVERIFY2(result.reason.contains(QStringLiteral("3 files whose names hold control characters or are not valid "
                                                       "UTF-8 were left out")),
                 qPrintable(result.reason));
    }

    // An export stopped at any moment (here: killed while zip writes)
    // leaves nothing in the chosen folder; what it made is in the run's
    // private folder, which the next start removes.
    void aStoppedExportLeavesNothingInTheChosenFolder()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("Logs"));
        makeDays(root, QDate(2026, 1, 1), 2, 2, 100);
        const QString chosen = dir.filePath(QStringLiteral("chosen"));
        const QString temp = dir.filePath(QStringLiteral("temp"));
        const QString bin = dir.filePath(QStringLiteral("bin"));
        for (const QString &folder : {chosen, temp, bin})
            QVERIFY(QDir().mkpath(folder));
        // A zip that writes part of its archive, then the export is killed.
        QFile zip(bin + QStringLiteral("/zip"));
        QVERIFY(zip.open(QIODevice::WriteOnly));
        zip.write("#!/bin/sh\nfor last; do :; done\nprintf 'PK partial' > \"$last\"\nkill -9 $PPID\nsleep 5\n");
        zip.close();
        QVERIFY(zip.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("TMPDIR"), temp);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("export-child"), root, chosen + QStringLiteral("/logs.zip")});
        QVERIFY(child.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // killed while zip ran
        QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        // The part it made is in its private folder.
        QDirIterator parts(temp, {QStringLiteral("logs.zip")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        QVERIFY(parts.hasNext());
    }

    // The chosen folder on another file system than the private one (a
    // stick): the archive is copied there whole, also over an older one,
    // owner-only, with nothing beside it.
    void exportsIntoAnotherFileSystem()
    {
        struct stat privateInfo;
        struct stat otherInfo;
        QVERIFY(::stat(QFile::encodeName(QDir::tempPath()).constData(), &privateInfo) == 0);
        if (::stat("/dev/shm", &otherInfo) != 0 || otherInfo.st_dev == privateInfo.st_dev)
            QSKIP("no second file system to write to");
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("Logs"));
        makeDays(root, QDate(2026, 1, 1), 2, 2, 100);
        QTemporaryDir chosen(QStringLiteral("/dev/shm/tst_app_logarchive-XXXXXX"));
        QVERIFY(chosen.isValid());
        const QString archive = chosen.filePath(QStringLiteral("logs.zip"));
        for (int round = 0; round < 2; ++round) {
            const LogArchive::Result result = LogArchive::Export(root, archive);
            QVERIFY2(result.ok, qPrintable(result.reason));
            bool listed = false;
            QCOMPARE(ZipHelper::ListEntries(archive, &listed).size(), 8);
            QVERIFY(listed);
            QCOMPARE(QFile::permissions(archive) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                     QFileDevice::Permissions());
            QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("logs.zip")});
        }
    }

    void noLogsNoArchive()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("logs.zip"));
        LogArchive::Result result = LogArchive::Export(dir.filePath(QStringLiteral("Logs")), archive);
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Logs/2026_01_01"))));
        result = LogArchive::Export(dir.filePath(QStringLiteral("Logs")), archive);
        QVERIFY(!result.ok);
        QVERIFY(!QFileInfo::exists(archive));
    }
};

// "export-child <log root> <archive>": exports the logs in a process of its
// own, for the test that stops an export.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "export-child") == 0)
        return LogArchive::Export(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])).ok ? 0 : 1;
    TestLogArchive test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_logarchive.moc"
