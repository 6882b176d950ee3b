#include "EventRegistry.h"
#include "LogManager.h"
#include "MessageHandler.h"
#include "Repository.h"

#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Sends the standard error stream to a file while it lives.
class StderrCapture
{
public:
    explicit StderrCapture(const QString &path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        FILE *f = std::fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
        m_path = path;
    }
    ~StderrCapture() { restore(); }
    QString finish()
    {
        restore();
        return readAll(m_path);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    QString m_path;
};

// Everything one hour's main log holds, all its parts in order.
QString hourText(const QString &folder, int hour)
{
    QString text;
    for (int part = 1; part < 1000; ++part) {
        const QString path = folder + QLatin1Char('/') + LogManager::PartName(QStringLiteral("main"), hour, part);
        if (!QFileInfo::exists(path))
            break;
        text += readAll(path);
    }
    return text;
}

const QRegularExpression kLineStamp(QStringLiteral("^\\[\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d\\] "));

} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_logRoot;

    // Everything the program's debug log wrote so far (a test may cross an hour).
    QString debugLogText() const
    {
        QString text;
        QDirIterator it(m_logRoot, {"main_*.log"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            text += readAll(it.next());
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_logRoot = m_dir.filePath("logs/zovlumo/Logs");
        debugLogManager().SetBaseDirectory(m_logRoot);
        Repository::Create(m_dir.filePath("app"));
        QVERIFY(QDir().mkpath(m_dir.filePath("app")));
    }

    void defaultRootFollowsXdgDataHome()
    {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/srv/data");
        QCOMPARE(LogManager::DefaultBaseDirectory(), QString("/srv/data/zovlumo/Logs"));
        qputenv("XDG_DATA_HOME", "relative/ignored");
        QCOMPARE(LogManager::DefaultBaseDirectory(), QDir::homePath() + "/.local/share/zovlumo/Logs");
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(LogManager::DefaultBaseDirectory(), QDir::homePath() + "/.local/share/zovlumo/Logs");
        if (!saved.isNull())
            qputenv("XDG_DATA_HOME", saved);
    }

    void hourlyFilesAndDayFolders()
    {
        QTemporaryDir root;
        LogManager log(root.path() + "/deep/Logs");
        log.SetStandardErrorEnabled(false);

        const QDate day(2024, 3, 7);
        QVERIFY(log.GetCurrentFolder(QDateTime(day, QTime(9, 5))).endsWith("/Logs/2024_03_07"));

        log.Log("first", QDateTime(day, QTime(9, 5, 3, 42)));
        log.Log("before the hour", QDateTime(day, QTime(14, 59, 59, 999)));
        log.Log("on the hour", QDateTime(day, QTime(15, 0, 0, 0)));
        log.Log("same hour", QDateTime(day, QTime(15, 30, 0, 0)));
        log.Log("before midnight", QDateTime(day, QTime(23, 59, 0, 0)));
        log.Log("after midnight", QDateTime(day.addDays(1), QTime(0, 0, 0, 0)));

        const QString folder = root.path() + "/deep/Logs/2024_03_07";
        QCOMPARE(readAll(folder + "/main_09.log"), QString("[07/03/24 09:05:03.042] first\n"));
        QCOMPARE(readAll(folder + "/main_14.log"), QString("[07/03/24 14:59:59.999] before the hour\n"));
        QCOMPARE(readAll(folder + "/main_15.log"),
                 QString("[07/03/24 15:00:00.000] on the hour\n[07/03/24 15:30:00.000] same hour\n"));
        QCOMPARE(readAll(folder + "/main_23.log"), QString("[07/03/24 23:59:00.000] before midnight\n"));
        QCOMPARE(readAll(root.path() + "/deep/Logs/2024_03_08/main_00.log"),
                 QString("[08/03/24 00:00:00.000] after midnight\n"));
    }

    // The history of a log root: day folders of the days before today, each
    // with an hourly main and core log of the given sizes (sparse files: the
    // sizes are what counts, not what the disk holds).
    static void makeHistory(const QString &root, const QDate &today, int days, qint64 bytesPerDay)
    {
        for (int back = days; back >= 1; --back) {
            const QString folder = root + QLatin1Char('/') + today.addDays(-back).toString(QStringLiteral("yyyy_MM_dd"));
            QVERIFY(QDir().mkpath(folder));
            for (const char *name : {"/main_10.log", "/core_10.log"}) {
                QFile file(folder + QLatin1String(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                QVERIFY(file.resize(bytesPerDay / 2));
            }
        }
    }

    // `log` keeps its history within `limits` and writes nothing to the
    // standard error; `line` is written at `when`. True once the history is
    // pruned after it.
    static bool prunedAfter(LogManager &log, const LogManager::HistoryLimits &limits, const QString &line,
                            const QDateTime &when)
    {
        log.SetStandardErrorEnabled(false);
        log.SetHistoryLimits(limits);
        log.Log(line, when);
        return log.WaitForHistoryPruned(ZOV_TEST_HANG_MS);
    }

    // The bytes of all day folders below the log root.
    static qint64 historyBytes(const QString &root)
    {
        qint64 bytes = 0;
        for (const LogManager::DayFolder &day : LogManager::DayFolders(root))
            bytes += day.bytes;
        return bytes;
    }

    void historyIsBounded_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<qint64>("bytesPerDay");
        QTest::addColumn<int>("maxAgeDays");
        QTest::addColumn<qint64>("maxBytes");
        // How many of the days before today stay.
        QTest::addColumn<int>("kept");
        QTest::newRow("older than the age limit") << 400 << qint64(1000) << 30 << qint64(0) << 30;
        // 9 days and today's line fit in 95,000 bytes, 10 days do not.
        QTest::newRow("more than the size limit") << 400 << qint64(10000) << 0 << qint64(95000) << 9;
        QTest::newRow("both limits, age first") << 50 << qint64(10000) << 20 << qint64(1000000) << 20;
        QTest::newRow("both limits, size first") << 50 << qint64(10000) << 20 << qint64(95000) << 9;
        QTest::newRow("within the limits") << 10 << qint64(10000) << 20 << qint64(1000000) << 10;
    }

    void historyIsBounded()
    {
        QFETCH(int, days);
        QFETCH(qint64, bytesPerDay);
        QFETCH(int, maxAgeDays);
        QFETCH(qint64, maxBytes);
        QFETCH(int, kept);

        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        makeHistory(root, today, days, bytesPerDay);
        // Not day folders: another folder, and a link named as an old day
        // that points outside the root; neither is touched.
        QVERIFY(QDir().mkpath(root + "/notes"));
        QVERIFY(QDir().mkpath(dir.path() + "/elsewhere"));
        QVERIFY(QFile(dir.path() + "/elsewhere/keep.txt").open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(dir.path() + "/elsewhere", root + "/2020_01_01"));

        LogManager log(root);
        QVERIFY(prunedAfter(log, {maxAgeDays, maxBytes}, "first line of the day", QDateTime(today, QTime(10, 0))));

        const QList<LogManager::DayFolder> left = LogManager::DayFolders(root);
        QCOMPARE(left.size(), kept + 1);
        QCOMPARE(left.first().date, today.addDays(-kept));
        QCOMPARE(left.last().date, today);
        // The days kept fit the size limit (today's folder has grown since
        // by the notes of what was removed).
        qint64 total = 0;
        for (const LogManager::DayFolder &day : left)
            total += day.date < today ? day.bytes : 0;
        if (maxBytes > 0)
            QVERIFY2(total <= maxBytes, qPrintable(QString::number(total)));
        QVERIFY(QFileInfo::exists(root + "/notes"));
        QVERIFY(QFileInfo(root + "/2020_01_01").isSymLink());
        QVERIFY(QFileInfo::exists(dir.path() + "/elsewhere/keep.txt"));

        // Each removal is noted in the log of the day.
        // (A log bounded in size is cut within its hour: the notes may
        // fill several parts of it.)
        const QString todays = hourText(root + "/2026_03_07", 10);
        QCOMPARE(todays.count("LogManager: removed the log folder"), days - kept);
        if (kept < days)
            QVERIFY2(todays.contains("removed the log folder " + today.addDays(-days).toString("yyyy_MM_dd")),
                     qPrintable(todays));

        // More lines that hour prune nothing; the next day prunes again.
        log.Log("second line", QDateTime(today, QTime(10, 30)));
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        QCOMPARE(LogManager::DayFolders(root).size(), kept + 1);
        log.Log("next day", QDateTime(today.addDays(1), QTime(0, 0, 1)));
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        if (maxAgeDays > 0 && kept == maxAgeDays) {
            QCOMPARE(LogManager::DayFolders(root).first().date, today.addDays(1 - kept));
            QVERIFY(hourText(root + "/2026_03_08", 0).contains("removed the log folder"));
        }
    }

    // With the station's limits an idle station's logs (59 MiB a day) stay
    // bounded, and support still gets weeks of them.
    void defaultHistoryKeepsWeeksOfAnIdleStation()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        const qint64 idleDay = qint64(59) * 1024 * 1024;
        makeHistory(root, today, 80, idleDay);
        LogManager log(root);
        const LogManager::HistoryLimits limits = LogManager::DefaultHistoryLimits();
        QVERIFY(prunedAfter(log, limits, "first line of the day", QDateTime(today, QTime(10, 0))));
        const QList<LogManager::DayFolder> left = LogManager::DayFolders(root);
        const qint64 total = historyBytes(root);
        QVERIFY2(total <= limits.maxBytes, qPrintable(QString::number(total)));
        QVERIFY2(left.size() > 6 * 7, qPrintable(QString::number(left.size())));
        QVERIFY2(left.size() < 80, qPrintable(QString::number(left.size())));
    }

    // A printer in an error loop writes all day: today's folder is bounded
    // too, its oldest hours going (each with a note), never the hour being
    // written; and it is pruned again as the hours pass, not only the next
    // day.
    void todaysFolderIsBounded()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        makeHistory(root, today, 3, 20000);
        const QString todays = root + "/2026_03_07";
        QVERIFY(QDir().mkpath(todays));
        const auto grow = [&todays](const QString &name, qint64 bytes) {
            QFile file(todays + QLatin1Char('/') + name);
            return file.open(QIODevice::ReadWrite) && file.resize(bytes);
        };
        for (int hour = 0; hour < 10; ++hour) {
            for (const char *kind : {"main", "core"})
                QVERIFY(grow(QStringLiteral("%1_%2.log").arg(QLatin1String(kind)).arg(hour, 2, 10, QLatin1Char('0')),
                             10000));
        }
        QVERIFY(grow("core_10.log", 10000));

        LogManager log(root);
        const qint64 maxBytes = 65000;
        QVERIFY(prunedAfter(log, {0, maxBytes}, "first line of the hour", QDateTime(today, QTime(10, 0))));
        QList<LogManager::DayFolder> left = LogManager::DayFolders(root);
        QCOMPARE(left.size(), 1);
        QVERIFY2(historyBytes(root) <= maxBytes, qPrintable(QString::number(historyBytes(root))));
        // The latest hours stay, the oldest went first.
        QVERIFY(left.first().files.contains("core_10.log"));
        QVERIFY(left.first().files.contains("main_10.log"));
        QVERIFY(left.first().files.contains("main_09.log"));
        QVERIFY(!left.first().files.contains("main_00.log"));
        const QString notes = readAll(todays + "/main_10.log");
        QVERIFY2(notes.contains("LogManager: removed the log file 2026_03_07/main_00.log"), qPrintable(notes));

        // An hour later the loop has gone on: pruned again that day, up to
        // the hour being written.
        QVERIFY(grow("core_10.log", 100000));
        log.Log("next hour", QDateTime(today, QTime(11, 0)));
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        QVERIFY2(historyBytes(root) <= maxBytes, qPrintable(QString::number(historyBytes(root))));
        left = LogManager::DayFolders(root);
        QVERIFY(left.first().files.contains("main_11.log"));
        QVERIFY(!left.first().files.contains("core_10.log"));
        QVERIFY(!left.first().files.contains("main_09.log"));
    }

    // A log that runs away within one hour passes the bound on its own:
    // the hour being written is cut into parts ("main_10.log",
    // "main_10-2.log", ...), the older parts of that hour go as any older
    // hour would (each noted), only the part being written stays whole, and
    // the bound holds. The parts are logs of their hour for every reader
    // of the folder.
    void aLogThatPassesTheBoundWithinItsHourIsCut()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        LogManager log(root);
        log.SetStandardErrorEnabled(false);
        const qint64 maxBytes = 4 * 1024 * 1024;
        log.SetHistoryLimits({0, maxBytes});
        const QString line = QString(1000, QLatin1Char('x'));
        qint64 written = 0;
        QDateTime last;
        for (int i = 0; written < 2 * maxBytes; ++i) {
            last = QDateTime(today, QTime(10, 0).addMSecs(i));
            log.Log(line, last);
            written += line.size() + 27;
        }
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        // The pruning the writer starts comes after every sixteenth of the
        // bound: one more looks at the folder as the next one would.
        const QStringList notes = LogManager::PruneHistory(root, {0, maxBytes}, QDateTime(today, QTime(10, 59)));
        QVERIFY2(historyBytes(root) <= maxBytes, qPrintable(QString::number(historyBytes(root))));
        const QList<LogManager::DayFolder> left = LogManager::DayFolders(root);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().files.size() > 1, qPrintable(left.first().files.join(',')));
        QVERIFY(!left.first().files.contains("main_10.log"));
        // The newest lines are still there, and the removals are noted.
        QString newest;
        QString all;
        for (const QString &file : left.first().files) {
            const QString text = readAll(root + "/2026_03_07/" + file);
            all += text;
            // The pruner's notes may follow it.
            if (text.contains(LogManager::FormatLine(line, last) + "\n"))
                newest = file;
        }
        QVERIFY2(!newest.isEmpty(), qPrintable(left.first().files.join(',')));
        QVERIFY2((all + notes.join('\n')).contains("LogManager: removed the log file 2026_03_07/main_10.log"),
                 qPrintable(notes.join('\n')));
        // The next line of the hour goes on in the newest part, or in a new
        // one after it.
        log.Log("one more", QDateTime(today, QTime(10, 59, 30)));
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        const QStringList now = LogManager::DayFolders(root).first().files;
        QString holder;
        for (const QString &file : now) {
            if (readAll(root + "/2026_03_07/" + file).contains("] one more\n"))
                holder = file;
        }
        QVERIFY(!holder.isEmpty());
        QVERIFY2(holder == newest || !left.first().files.contains(holder), qPrintable(holder + " " + newest));
    }

    // A part planted with the last number a part can take (empty, so that
    // the writer goes on in it) does not let the hour's log grow past its
    // bound: once that part is full, the hour's lines go to the standard
    // error stream only, which says so once.
    void aPlantedLastPartDoesNotLiftTheBound()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        QVERIFY(QDir().mkpath(root + "/2026_03_07"));
        {
            QFile planted(root + "/2026_03_07/main_10-999999.log");
            QVERIFY(planted.open(QIODevice::WriteOnly));
        }
        LogManager log(root);
        log.SetStandardErrorEnabled(false);
        const qint64 maxBytes = 16 * 1024;
        log.SetHistoryLimits({0, maxBytes});
        StderrCapture capture(dir.path() + "/stderr.txt");
        const QString line = QString(100, QLatin1Char('x'));
        for (int i = 0; i < 800; ++i)
            log.Log(line, QDateTime(today, QTime(10, 0).addMSecs(i)));
        QVERIFY(log.WaitForHistoryPruned(ZOV_TEST_HANG_MS));
        const QString said = capture.finish();
        QVERIFY2(historyBytes(root) <= maxBytes, qPrintable(QString::number(historyBytes(root))));
        QCOMPARE(said.count("the log of hour 10 has no part left within its bound"), 1);
        // The next hour has its parts again.
        log.Log("next hour", QDateTime(today, QTime(11, 0)));
        QCOMPARE(readAll(root + "/2026_03_07/main_11.log"), QString("[07/03/26 11:00:00.000] next hour\n"));
    }

    // A closed writer (the program's, once main has returned) touches no
    // file or folder: its lines, and the registry's events, go to the
    // standard error stream only; what the registry had waiting gets its
    // last try first.
    void closedWritersUseTheStandardErrorOnly()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        LogManager log(root);
        log.SetStandardErrorEnabled(true);
        log.SetHistoryLimits({1, 1024 * 1024});
        const QDateTime now(QDate(2026, 3, 7), QTime(10, 0));
        StderrCapture capture(dir.path() + "/stderr.txt");
        log.Log("before the close", now);
        QVERIFY(log.Close(ZOV_TEST_HANG_MS));
        QVERIFY(log.IsClosed());
        log.LogToFileOnly("a debug line after the close");
        log.Log("a line of another day after the close", now.addDays(1));

        EventRegistry registry;
        Repository::Create(dir.path() + "/app");
        const auto restore = qScopeGuard([this] { Repository::Create(m_dir.filePath("app")); });
        QVERIFY(QDir().mkpath(dir.path() + "/app/txt"));
        registry.Log(QStringLiteral("EVTREG_ an event before the close"));
        QVERIFY(registry.Close(ZOV_TEST_HANG_MS));
        registry.Log(QStringLiteral("EVTREG_ an event after the close"));
        const QString said = capture.finish();

        QCOMPARE(readAll(root + "/2026_03_07/main_10.log"), QString("[07/03/26 10:00:00.000] before the close\n"));
        QVERIFY(!QFileInfo::exists(root + "/2026_03_08"));
        QVERIFY(said.contains("] a debug line after the close\n"));
        QVERIFY(said.contains("] a line of another day after the close\n"));
        const QString registryText = readAll(EventRegistry::GetFilePath());
        QVERIFY2(registryText.endsWith("] an event before the close\n"), qPrintable(registryText));
        QVERIFY(!registryText.contains("after the close"));
        QVERIFY2(said.contains("] an event after the close\n"), qPrintable(said));
    }

    // A day folder dated after today (a clock set wrong, a copied folder) is
    // judged by its files' ages: old files go first, instead of every older
    // day going while it alone stays above the bound.
    void futureFolderIsJudgedByItsFiles()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Logs";
        const QDate today(2026, 3, 7);
        makeHistory(root, today, 10, 10000);
        const QString future = root + "/2026_04_06";
        QVERIFY(QDir().mkpath(future));
        const QDateTime written(today.addDays(-60), QTime(12, 0));
        for (const char *name : {"/main_12.log", "/core_12.log"}) {
            QFile file(future + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(60000));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }

        LogManager log(root);
        QVERIFY(prunedAfter(log, {0, 95000}, "first line of the day", QDateTime(today, QTime(10, 0))));

        const QList<LogManager::DayFolder> left = LogManager::DayFolders(root);
        QVERIFY(!QFileInfo::exists(future));
        // The oldest day went too (the days and today's line are just over
        // the bound), the nine after it stay.
        QCOMPARE(left.size(), 10);
        QCOMPARE(left.first().date, today.addDays(-9));
        QVERIFY(readAll(root + "/2026_03_07/main_10.log").contains("removed the log folder 2026_04_06"));
    }

    // Something else at the name of the hour's part (a FIFO, a link to a
    // file elsewhere) blocks no line and receives none: the line goes to
    // the next part, a plain file of the log. A part planted with the
    // highest number the names take leads no part past that number.
    void aPartThatIsNoPlainFileIsPassedOver_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a link") << QStringLiteral("link");
    }
    void aPartThatIsNoPlainFileIsPassedOver()
    {
        QFETCH(QString, what);
        QTemporaryDir root;
        LogManager log(root.filePath("Logs"));
        log.SetStandardErrorEnabled(false);
        const QDate day(2024, 3, 7);
        const QString folder = root.filePath("Logs/2024_03_07");
        QVERIFY(QDir().mkpath(folder));
        const QString outside = root.filePath("outside.txt");
        QVERIFY(QFile(outside).open(QIODevice::WriteOnly));
        const QString planted = folder + "/main_09.log";
        if (what == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(planted).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(outside, planted));
        log.Log("a line", QDateTime(day, QTime(9, 5, 3, 42)));
        QCOMPARE(readAll(folder + "/main_09-2.log"), QString("[07/03/24 09:05:03.042] a line\n"));
        QCOMPARE(readAll(outside), QString());

        const QString highest = folder + "/main_10-999999.log";
        QVERIFY(QFile(highest).open(QIODevice::WriteOnly));
        log.Log("the highest part", QDateTime(day, QTime(10, 0)));
        QCOMPARE(readAll(highest), QString("[07/03/24 10:00:00.000] the highest part\n"));
        QCOMPARE(QDir(folder).entryList({"main_10*"}, QDir::Files | QDir::System), QStringList{"main_10-999999.log"});
    }

    void unwritableRootLosesOnlyTheFileCopy()
    {
        QTemporaryDir root;
        QFile blocker(root.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogManager log(root.filePath("file/Logs")); // a file stands where a folder should be
        StderrCapture capture(root.filePath("stderr.txt"));
        log.Log("still on stderr", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)));
        QCOMPARE(capture.finish(), QString("[02/01/24 03:04:05.006] still on stderr\n"));
    }

    void textDateMatchesTheToolkit()
    {
        const QDateTime samples[] = {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)),
                                     QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
                                     QDateTime(QDate(2030, 1, 13), QTime(0, 0))};
        for (const QDateTime &when : samples)
            QCOMPARE(EventRegistry::FormatTextDate(when), when.toString(Qt::TextDate));
    }

    void handlerRoutesEventsToTheRegistry()
    {
        const QString registry = m_dir.filePath("app/txt/eventRegistry.txt");
        QCOMPARE(EventRegistry::GetFilePath(), registry);

        qInstallMessageHandler(myMessageHandler);
        StderrCapture capture(m_dir.filePath("stderr-routing.txt"));

        qWarning() << "EVTREG_" << QString("lost: no txt folder yet");
        QVERIFY(!QFileInfo::exists(registry));
        QVERIFY(QDir().mkpath(m_dir.filePath("app/txt")));

        qWarning() << "EVTREG_" << QString("Alert e-mail could not be sent");
        qWarning("EVTREG_x");                               // the character after the prefix is always dropped
        qDebug() << "EVTREG_" << "debug with the prefix";    // not a warning: debug log
        qCritical() << "EVTREG_ critical with the prefix";   // not a warning: debug log
        qWarning() << "plain warning";
        qWarning() << "evtreg_ lower case is no event";
        const QString stderrText = capture.finish();
        qInstallMessageHandler(nullptr);

        const QStringList events = readAll(registry).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(events.size(), 2);
        const QRegularExpression eventLine(QStringLiteral("^\\[(.+)\\] (.*)$"));
        QRegularExpressionMatch m = eventLine.match(events[0]);
        QVERIFY(m.hasMatch());
        QVERIFY(QDateTime::fromString(m.captured(1), Qt::TextDate).isValid());
        QCOMPARE(m.captured(2), QString("\"Alert e-mail could not be sent\""));
        m = eventLine.match(events[1]);
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(2), QString());

        const QString debugLog = debugLogText();
        QVERIFY(!debugLog.contains("Alert e-mail"));
        QVERIFY(!debugLog.contains("lost: no txt folder"));
        QVERIFY(debugLog.contains("] EVTREG_ debug with the prefix\n"));
        QVERIFY(debugLog.contains("] EVTREG_ critical with the prefix\n"));
        QVERIFY(debugLog.contains("] plain warning\n"));
        QVERIFY(debugLog.contains("] evtreg_ lower case is no event\n"));
        QVERIFY(!stderrText.contains("Alert e-mail"));
        QVERIFY(stderrText.contains("] plain warning\n"));
        // The terminal shows warnings and errors, not debug lines.
        QVERIFY(stderrText.contains("] EVTREG_ critical with the prefix\n"));
        QVERIFY(!stderrText.contains("debug with the prefix"));
    }

    void logLineFromInsideTheWriterDoesNotDeadlock()
    {
        qInstallMessageHandler(myMessageHandler);
        std::atomic<int> hookCalls{0};
        debugLogManager().SetLineHook([&hookCalls](const QString &line) {
            ++hookCalls;
            if (!line.endsWith("nested"))
                qDebug("nested");
        });
        StderrCapture capture(m_dir.filePath("stderr-nested.txt"));
        auto done = std::async(std::launch::async, [] { qDebug("outer"); });
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::fprintf(stdout, "FAIL: the message handler deadlocked on a nested message\n");
            std::fflush(stdout);
            std::_Exit(1);
        }
        const QString stderrText = capture.finish();
        debugLogManager().SetLineHook(nullptr);
        qInstallMessageHandler(nullptr);

        QCOMPARE(hookCalls.load(), 1);
        // A debug line goes to the log only; the nested one, which cannot
        // reach the log, still shows up on the terminal.
        QVERIFY(!stderrText.contains("] outer\n"));
        QVERIFY(stderrText.contains("nested"));
        const QString debugLog = debugLogText();
        QVERIFY(debugLog.contains("] outer\n"));
    }

    void concurrentWritersGiveWholeLines()
    {
        QTemporaryDir root;
        LogManager log(root.path());
        log.SetStandardErrorEnabled(false);
        const QDateTime when(QDate(2024, 5, 1), QTime(10, 0));
        const QString payload(200, QLatin1Char('x'));
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([&log, &when, &payload, t] {
                for (int i = 0; i < 150; ++i)
                    log.Log(QStringLiteral("t%1 i%2 %3").arg(t).arg(i).arg(payload), when);
            });
        }
        for (auto &th : threads)
            th.join();
        const QStringList lines = readAll(log.GetCurrentFile(when)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6 * 150);
        const QRegularExpression whole(QStringLiteral("^\\[01/05/24 10:00:00\\.000\\] t\\d i\\d+ x{200}$"));
        for (const QString &line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
    }

    void writersOutliveLoggingThreadsAtExit()
    {
        // A child copy of this program starts threads that log without pause
        // through every writer and every path that reads the log folder (a new
        // hour's part, a new day, the pruning of the history, events waiting
        // for an unwritable registry), and returns from main while they run.
        // Nothing they use may be destroyed under them: each child ends
        // normally, with exit code 0.
        const int children = 40;
        int running = 0;
        const auto finishOne = [&](QProcess *child) {
            QVERIFY(child->waitForFinished(ZOV_TEST_HANG_MS));
            if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0)
                qInfo().noquote() << child->readAllStandardError().right(2000);
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        };
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int run = 0; run < children; ++run) {
            auto child = std::make_unique<QProcess>();
            child->start(QCoreApplication::applicationFilePath(),
                         {"--log-at-exit", m_dir.filePath(QStringLiteral("exit-logs-%1").arg(run))});
            QVERIFY(child->waitForStarted(ZOV_TEST_HANG_MS));
            processes.push_back(std::move(child));
            // A few at a time, so that their exits meet busy threads.
            if (++running == 4) {
                for (auto &p : processes)
                    finishOne(p.get());
                processes.clear();
                running = 0;
            }
        }
        for (auto &p : processes)
            finishOne(p.get());
        // The threads did write, into the files while the program ran.
        QVERIFY(QDir(m_dir.filePath("exit-logs-0/logs")).exists());
        QVERIFY(QFileInfo(m_dir.filePath("exit-logs-0/txt/eventRegistry.before.txt")).size() > 0);
    }
};

static int logAtExit(const char *rootArgument)
{
    const QString root = QString::fromLocal8Bit(rootArgument);
    QDir().mkpath(root + "/txt");
    debugLogManager().SetBaseDirectory(root + "/logs");
    debugLogManager().SetStandardErrorEnabled(false);
    // A small bound: the history is pruned (the day folders listed) every
    // few kilobytes and at every new hour.
    LogManager::HistoryLimits limits;
    limits.maxAgeDays = 2;
    limits.maxBytes = 64 * 1024;
    debugLogManager().SetHistoryLimits(limits);
    Repository::Create(root);
    qInstallMessageHandler(myMessageHandler);
    std::atomic<int> started{0};
    const auto spawn = [&started](std::function<void(int)> line) {
        std::thread([&started, line] {
            ++started;
            for (int i = 0;; ++i)
                line(i);
        }).detach();
    };
    for (int t = 0; t < 2; ++t) {
        spawn([t](int i) { qDebug() << "exit race" << t << i; });
        spawn([](int) { qWarning() << "EVTREG_" << "exit race event"; });
    }
    spawn([](int i) { qWarning() << "exit race warning" << i; });
    // Every line in another hour, and every few lines in another day: the
    // writer looks for the hour's newest part and prunes each time.
    const QDateTime base = QDateTime::currentDateTime();
    spawn([base](int i) { debugLogManager().Log(QStringLiteral("hour %1").arg(i), base.addSecs(3600 * (i % 50))); });
    // A registry that cannot be written (a folder at its name, after the
    // first events): events wait, and are tried again by a thread of the
    // registry's own.
    static std::atomic<bool> blocked{false};
    spawn([root](int i) {
        if (i == 200) {
            QFile::rename(root + "/txt/eventRegistry.txt", root + "/txt/eventRegistry.before.txt");
            QDir().mkpath(root + "/txt/eventRegistry.txt");
            blocked = true;
        }
        qWarning() << "EVTREG_" << "waiting event" << i;
    });
    while (started.load() < 7 || !blocked.load())
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}

// Registered before anything else, so it runs after every object that the
// exit destroys: the process lingers as a slow disk makes it linger, while
// the threads go on logging.
static void lingerAtExit()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--log-at-exit") == 0)
        std::atexit(lingerAtExit);
    // As the program's main: the logs close when main returns.
    const LogsClosedAtReturn closeLogs;
    if (argc == 3 && qstrcmp(argv[1], "--log-at-exit") == 0)
        return logAtExit(argv[2]);
    QCoreApplication app(argc, argv);
    TestDebugLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_debuglog.moc"
