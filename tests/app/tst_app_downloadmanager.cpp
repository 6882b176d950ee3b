// The download manager against python's http.server on 127.0.0.1.
#include "DownloadManager.h"
#include "TestServerProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

// Each private slot is one QTest case, run in declaration order with init() before each;
// initTestCase() runs once, fills a web root with a 300 KiB random update.zip and a small text
// file, and starts the helper server that url() addresses. Every case downloads into its own fresh
// target folder, so checks that the folder is empty see only that case's output.
class TestDownloadManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileNameForUrl_data();
    void fileNameForUrl();
    void savesTheFile();
    void existingFilesAreKept();
    void directoryUrlIsSavedAsDownload();
    void redirectIsFollowed();
    void failures_data();
    void failures();
    void missingFolderFailsAndManagerStaysUsable();
    void unreachableServerFails();
    void stalledDownloadFails();
    void slowButSteadyDownloadSucceeds();
    void timeLimits_data();
    void timeLimits();
    void secondRequestWhileBusyIsRefused();
    void sizeBound_data();
    void sizeBound();
    void bodyStreamsToAHiddenPartFile();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void aDownloadThatCannotBeMadeLastingFails_data();
    void aDownloadThatCannotBeMadeLastingFails();
    void theBodyIsNamedOnAWorker();
    void aBodyThatCannotBeMadeLastingIsRemovedOnAWorker();

private:
    // The path is pasted straight after the port, so it must start with a slash.
    QUrl url(const QString& path) const;
    // Runs one download and waits for its end; true when it completed.
    bool download(DownloadManager& manager, const QUrl& url, QString* result, int timeoutMs = ZOV_TEST_HANG_MS);
    // Gives an empty array when the file cannot be opened, so a missing file never compares equal
    // to the non-empty payload.
    static QByteArray readFile(const QString& path);

    // Owns every folder the cases use; it is removed together with the test object.
    QTemporaryDir m_tmp;
    QString m_root;
    // Changed for one attempt by missingFolderFailsAndManagerStaysUsable and then restored.
    QString m_target;
    // Pre-incremented in init(), so the first case gets target-1, the next target-2, and names
    // never repeat.
    int m_targetCount = 0;
    // The bytes every downloaded update.zip is compared with, byte for byte.
    QByteArray m_payload;
    // Started in initTestCase(); its port feeds url().
    TestServerProcess m_server;
};

void TestDownloadManager::initTestCase()
{
    // Every later path lies under this folder, so nothing can go on without it.
    QVERIFY(m_tmp.isValid());
    m_root = QDir(m_tmp.path()).filePath(QStringLiteral("www"));
    QVERIFY(QDir().mkpath(m_root));
    // 300 * 1024 = 307200 bytes, the size that sizeBound_data repeats as its limit.
    m_payload.resize(300 * 1024);
    // The fixed seed 7 gives the same payload on every run, so a failing comparison can be
    // reproduced.
    QRandomGenerator rng(7);
    for (qsizetype i = 0; i < m_payload.size(); ++i)
        m_payload[i] = char(rng.bounded(256));
    QFile f(QDir(m_root).filePath(QStringLiteral("update.zip")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(m_payload), m_payload.size());
    f.close();
    // The blank in this name reaches the manager as %20 and exercises decoding in savesTheFile.
    QFile info(QDir(m_root).filePath(QStringLiteral("latest info.txt")));
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write("1.2.23;update.zip");
    info.close();

    // The cases below rely on the script to answer the prefixed paths, such as /redirect/,
    // /stall/, /slow/ and /endless/, as their names say; errorText() is printed when the start
    // fails.
    QVERIFY2(m_server.start(QStringLiteral("http_test_server.py"), {QStringLiteral("--root"), m_root}),
             qPrintable(m_server.errorText()));
}

void TestDownloadManager::init()
{
    // Folders of earlier cases stay inside m_tmp but are not looked at again.
    m_target = QDir(m_tmp.path()).filePath(QStringLiteral("target-%1").arg(++m_targetCount));
    QVERIFY(QDir().mkpath(m_target));
}

QUrl TestDownloadManager::url(const QString& path) const
{
    // The port replaces %1 first, then the path replaces %2 and is not parsed again, so an encoded
    // path such as /files/latest%20info.txt reaches QUrl unchanged.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(path));
}

QByteArray TestDownloadManager::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TestDownloadManager::download(DownloadManager& manager, const QUrl& url, QString* result, int timeoutMs)
{
    bool completed = false;
    bool done = false;
    // A local context object: both connections end when it goes out of scope, so the lambdas,
    // which hold references to this frame, cannot fire during a later download on the same
    // manager.
    QObject guard;
    QObject::connect(&manager, &DownloadManager::downloadCompleted, &guard, [&](const QString& path) {
        completed = true;
        done = true;
        *result = path;
    });
    QObject::connect(&manager, &DownloadManager::downloadFailed, &guard, [&](const QString& error) {
        done = true;
        *result = error;
    });
    manager.DoDownload(url, m_target);
    // qWaitFor keeps the event loop running, which is what lets the manager's network and timer
    // events be handled while the test waits.
    if (!QTest::qWaitFor([&done]() { return done; }, timeoutMs)) {
        *result = QStringLiteral("no outcome within %1 ms").arg(timeoutMs);
        return false;
    }
    // A failure sets done but not completed, so it returns false with the error text in *result.
    return completed;
}

void TestDownloadManager::fileNameForUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    // An empty expected name marks a refused name: a parent or current directory, a separator or
    // control byte that appears only after percent-decoding, or ".." anywhere in the name, as
    // "b..c" shows. "download" is the expected fallback when the URL has no last segment.
    QTest::newRow("plain") << "http://h/files/ZOVLM/Updates/update.zip" << "update.zip";
    QTest::newRow("query ignored") << "http://h/a/fw.zip?x=1" << "fw.zip";
    QTest::newRow("encoded blank") << "http://h/a/latest%20info.txt" << "latest info.txt";
    QTest::newRow("non-ASCII") << "http://h/a/%C3%A9t%C3%A9.zip" << "été.zip";
    QTest::newRow("trailing slash") << "http://h/a/" << "download";
    QTest::newRow("no path") << "http://h" << "download";
    QTest::newRow("dot dot") << "http://h/a/.." << "";
    QTest::newRow("encoded dot dot") << "http://h/a/%2E%2E" << "";
    QTest::newRow("encoded slash") << "http://h/a/..%2F..%2Fetc%2Fpasswd" << "";
    QTest::newRow("encoded slash, no dots") << "http://h/a/b%2Fc" << "";
    QTest::newRow("encoded backslash") << "http://h/a/..%5Cevil" << "";
    QTest::newRow("backslash alone") << "http://h/a/b%5Cc" << "";
    QTest::newRow("dot dot inside") << "http://h/a/b..c" << "";
    QTest::newRow("single dot") << "http://h/a/." << "";
    QTest::newRow("encoded NUL") << "http://h/a/b%00c" << "";
    QTest::newRow("encoded line break") << "http://h/a/b%0Ac" << "";
}

void TestDownloadManager::fileNameForUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    // A static call, so no manager instance or server is needed.
    QCOMPARE(DownloadManager::FileNameForUrl(QUrl(url)), name);
}

void TestDownloadManager::savesTheFile()
{
    DownloadManager manager;
    // Records every progress signal, so the final one can be checked after the download.
    QSignalSpy progress(&manager, &DownloadManager::downloadProgress);
    QString result;
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(result, m_target + QStringLiteral("/update.zip"));
    QCOMPARE(readFile(result), m_payload);
    // Checked after the completion signal was seen: the manager is already free by then.
    QVERIFY(!manager.IsBusy());
    QVERIFY(!progress.isEmpty());
    // Both arguments of the last progress signal must equal 307200, so the final update covers the
    // whole body.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_payload.size()));
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(m_payload.size()));

    // An encoded name is saved decoded.
    QVERIFY2(download(manager, url(QStringLiteral("/files/latest%20info.txt")), &result), qPrintable(result));
    QCOMPARE(result, m_target + QStringLiteral("/latest info.txt"));
    QCOMPARE(readFile(result), QByteArray("1.2.23;update.zip"));
}

void TestDownloadManager::existingFilesAreKept()
{
    // A file with the name the download would take is written first; the test expects it
    // untouched, with the two downloads saved under the suffixes .0 and then .1.
    const QString first = m_target + QStringLiteral("/update.zip");
    QFile f(first);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();

    DownloadManager manager;
    QString result;
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(result, first + QStringLiteral(".0"));
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(result, first + QStringLiteral(".1"));
    QCOMPARE(readFile(first), QByteArray("keep me"));
    QCOMPARE(readFile(first + QStringLiteral(".0")), m_payload);
    QCOMPARE(readFile(first + QStringLiteral(".1")), m_payload);
}

void TestDownloadManager::directoryUrlIsSavedAsDownload()
{
    DownloadManager manager;
    QString result;
    // "/files/" has no last segment, so the file is expected under the fallback name "download",
    // holding the body the server answers for the directory.
    QVERIFY2(download(manager, url(QStringLiteral("/files/")), &result), qPrintable(result));
    QCOMPARE(result, m_target + QStringLiteral("/download"));
    QCOMPARE(readFile(result), QByteArray("index"));
}

void TestDownloadManager::redirectIsFollowed()
{
    DownloadManager manager;
    QString result;
    QVERIFY2(download(manager, url(QStringLiteral("/redirect/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(result, m_target + QStringLiteral("/update.zip"));
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::failures_data()
{
    QTest::addColumn<QString>("path");
    // A 404 and a body cut off before its end: both must fail and leave the target folder empty,
    // so no partial body is kept.
    QTest::newRow("missing file (404)") << "/files/missing.zip";
    QTest::newRow("server closes mid-body") << "/truncated/update.zip";
}

void TestDownloadManager::failures()
{
    QFETCH(QString, path);
    DownloadManager manager;
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QString result;
    QVERIFY(!download(manager, url(path), &result));
    QVERIFY(!result.isEmpty());
    QVERIFY(completed.isEmpty());
    QVERIFY(!manager.IsBusy());
    // QDir::isEmpty with its default filters does not count hidden entries; the cases that must
    // also see hidden part files pass QDir::Hidden explicitly.
    QVERIFY(QDir(m_target).isEmpty());
}

void TestDownloadManager::missingFolderFailsAndManagerStaysUsable()
{
    DownloadManager manager;
    const QString realTarget = m_target;
    // A folder that does not exist: the test expects opening the file to fail and no folders to be
    // created, and then a second download into the real folder works, so the failed attempt leaves
    // the manager usable.
    m_target = QDir(m_tmp.path()).filePath(QStringLiteral("no/such/folder"));
    QString result;
    QVERIFY(!download(manager, url(QStringLiteral("/files/update.zip")), &result));
    QVERIFY2(result.contains(QStringLiteral("Could not open")), qPrintable(result));
    QVERIFY(!QDir(m_target).exists());
    QVERIFY(!manager.IsBusy());

    m_target = realTarget;
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::unreachableServerFails()
{
    QTcpServer probe;
    // The system picks a free port; once the probe is closed nothing listens there, so the
    // connection is expected to fail.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    DownloadManager manager;
    QString result;
    QVERIFY(!download(manager, QUrl(QStringLiteral("http://127.0.0.1:%1/files/update.zip").arg(port)), &result));
    QVERIFY(!result.isEmpty());
    QVERIFY(QDir(m_target).isEmpty());
    QVERIFY(!manager.IsBusy());
}

void TestDownloadManager::stalledDownloadFails()
{
    DownloadManager manager;
    // A 500 ms stall time-out against the /stall/ path; the error text must say "stalled".
    manager.SetStallTimeout(500);
    QElapsedTimer timer;
    timer.start();
    QString result;
    QVERIFY(!download(manager, url(QStringLiteral("/stall/update.zip")), &result));
    QVERIFY2(result.contains(QStringLiteral("stalled")), qPrintable(result));
    // Given up by the stall time-out, never before it.
    QVERIFY2(timer.elapsed() >= 450, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(QDir(m_target).isEmpty());
    QVERIFY(!manager.IsBusy());

    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::slowButSteadyDownloadSucceeds()
{
    // The pieces come every 150 ms for well over the stall time-out in all:
    // only a pause counts, not the whole time.
    DownloadManager manager;
    manager.SetStallTimeout(1000);
    QElapsedTimer timer;
    timer.start();
    QString result;
    QVERIFY2(download(manager, url(QStringLiteral("/slow/update.zip")), &result), qPrintable(result));
    // More than 1500 ms in total against a 1000 ms time-out, yet the download completes: a gap
    // between pieces counts, not the total time.
    QVERIFY(timer.elapsed() > 1500);
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::timeLimits_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rateWindowMs");
    QTest::addColumn<qint64>("minimumBytesPerSecond");
    QTest::addColumn<int>("deadlineMs");
    // Empty: the download completes.
    QTest::addColumn<QString>("reason");
    // Kept as an int and compared with int(LastFailure()), so the table needs no registered type
    // for the enum.
    QTest::addColumn<int>("failure");
    // One byte a second, each well within the 5 s stall time-out: only the
    // rate ends it, at the end of the first window.
    QTest::newRow("one byte each time just within the stall time-out")
        << "/trickle/update.zip?every=1" << 2500 << qint64(1024) << 0
        << "The download was too slow: " << int(DownloadManager::TooSlow);
    QTest::newRow("a small file trickling")
        << "/trickle/latest%20info.txt?every=1" << 2500 << qint64(1024) << 0 << "too slow"
        << int(DownloadManager::TooSlow);
    // 80 KiB a second, far above the rate, but without end.
    QTest::newRow("steady without end") << "/steady/update.zip" << 1000 << qint64(1024) << 3000
                                        << "The download did not end within 3 s" << int(DownloadManager::TooLong);
    // About 125 KiB a second for well over a window: fast enough.
    QTest::newRow("slow but fast enough") << "/slow/update.zip" << 500 << qint64(16 * 1024) << 60000 << ""
                                          << int(DownloadManager::NoFailure);
}

void TestDownloadManager::timeLimits()
{
    QFETCH(QString, path);
    QFETCH(int, rateWindowMs);
    QFETCH(qint64, minimumBytesPerSecond);
    QFETCH(int, deadlineMs);
    QFETCH(QString, reason);
    QFETCH(int, failure);

    DownloadManager manager;
    DownloadManager::TimeLimits limits;
    // 5000 ms is well above the one-second gap between trickled bytes, so the stall time-out never
    // decides any of these rows.
    limits.stallMs = 5000;
    limits.rateWindowMs = rateWindowMs;
    limits.minimumBytesPerSecond = minimumBytesPerSecond;
    limits.deadlineMs = deadlineMs;
    manager.SetTimeLimits(limits);
    QElapsedTimer timer;
    timer.start();
    QString result;
    const bool completed = download(manager, url(path), &result);
    if (reason.isEmpty()) {
        QVERIFY2(completed, qPrintable(result));
        QCOMPARE(readFile(result), m_payload);
        return;
    }
    QVERIFY2(!completed, qPrintable(result));
    QVERIFY2(result.contains(reason), qPrintable(result));
    QCOMPARE(int(manager.LastFailure()), failure);
    // Not before its bound.
    const int bound = failure == DownloadManager::TooLong ? deadlineMs : rateWindowMs;
    // A limit never ends a download early.
    QVERIFY2(timer.elapsed() >= bound, qPrintable(QString::number(timer.elapsed())));
    // A download ended by a limit must leave nothing in the target folder.
    QVERIFY(QDir(m_target).isEmpty());
    QVERIFY(!manager.IsBusy());

    // The manager is free for the next download at once.
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::secondRequestWhileBusyIsRefused()
{
    DownloadManager manager;
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QSignalSpy failed(&manager, &DownloadManager::downloadFailed);

    // /slow/ keeps the first download running long enough for the second call to find the manager
    // busy.
    manager.DoDownload(url(QStringLiteral("/slow/update.zip")), m_target);
    QVERIFY(manager.IsBusy());
    // The second call must fail without touching the first download or writing its own file.
    manager.DoDownload(url(QStringLiteral("/files/latest%20info.txt")), m_target);
    // The refusal is reported from the event loop, not inside the call.
    QCOMPARE(failed.size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, ZOV_TEST_HANG_MS);
    // Exactly one refusal and one completion: the refusal did not cancel or restart the running
    // download.
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(completed.first().first().toString(), m_target + QStringLiteral("/update.zip"));
    QCOMPARE(readFile(m_target + QStringLiteral("/update.zip")), m_payload);
    QVERIFY(!QFile::exists(m_target + QStringLiteral("/latest info.txt")));
    QVERIFY(!manager.IsBusy());
}

void TestDownloadManager::sizeBound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<bool>("completes");
    const qint64 size = 300 * 1024;
    // A limit equal to the body's size must still pass, so the bound is inclusive.
    QTest::newRow("exactly the maximum") << "/files/update.zip" << size << true;
    // 307199 is one byte short of the body's size, so this row fails on the announced size.
    QTest::newRow("announced over the maximum") << "/files/update.zip" << size - 1 << false;
    // A body without end must hit the bound whether the bound is 4 KiB or 8 MiB.
    QTest::newRow("endless body") << "/endless/latestInfo.txt" << qint64(4096) << false;
    QTest::newRow("endless body, large bound") << "/endless/latestInfo.txt" << qint64(8 * 1024 * 1024) << false;
}

void TestDownloadManager::sizeBound()
{
    QFETCH(QString, path);
    QFETCH(qint64, maximum);
    QFETCH(bool, completes);
    DownloadManager manager;
    manager.SetMaximumSize(maximum);
    QString result;
    QCOMPARE(download(manager, url(path), &result), completes);
    QVERIFY(!manager.IsBusy());
    if (completes) {
        QCOMPARE(readFile(result), m_payload);
        QCOMPARE(manager.LastFailure(), DownloadManager::NoFailure);
        return;
    }
    QCOMPARE(manager.LastFailure(), DownloadManager::TooLarge);
    // The error text must name the limit, for example "307199".
    QVERIFY2(result.contains(QString::number(maximum)), qPrintable(result));
    // Nothing is left of the cut-off body, not even the hidden part.
    QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The next download is taken.
    manager.SetMaximumSize(0);
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(readFile(result), m_payload);
}

void TestDownloadManager::bodyStreamsToAHiddenPartFile()
{
    // While the body comes it grows in a hidden file of the target folder;
    // it gets its name only once it is whole.
    DownloadManager manager;
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QList<qint64> partSizes;
    QStringList visibleWhileRunning;
    // On each progress signal, records the sizes of hidden files matching ".*.part" and any
    // visible file names; the leading dot keeps a file hidden for QDir on Unix.
    connect(&manager, &DownloadManager::downloadProgress, this, [&](qint64, qint64) {
        const QFileInfoList parts =
            QDir(m_target).entryInfoList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo& part : parts)
            partSizes << part.size();
        visibleWhileRunning += QDir(m_target).entryList(QDir::Files);
    });
    manager.DoDownload(url(QStringLiteral("/slow/update.zip")), m_target);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, ZOV_TEST_HANG_MS);
    // Part of the body was on disk before the rest had come.
    QVERIFY(std::any_of(partSizes.cbegin(), partSizes.cend(),
                        [this](qint64 size) { return size > 0 && size < m_payload.size(); }));
    // No visible file existed during the download, so nothing carried the final name early.
    QVERIFY(visibleWhileRunning.isEmpty());
    // Afterwards only the final file remains: the part file was renamed or removed.
    QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("update.zip")});
    QCOMPARE(readFile(completed.first().first().toString()), m_payload);
}

void TestDownloadManager::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    // Each last segment decodes to a parent path, "..", or a name holding a backslash; the
    // download must be refused before anything is written.
    QTest::newRow("encoded parent") << "/files/..%2Fupdate.zip";
    QTest::newRow("encoded dot dot") << "/files/%2E%2E";
    QTest::newRow("encoded backslash") << "/files/a%5Cupdate.zip";
}

void TestDownloadManager::unsafeNamesAreRefused()
{
    QFETCH(QString, path);
    DownloadManager manager;
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QString result;
    QVERIFY(!download(manager, url(path), &result));
    QVERIFY(!result.isEmpty());
    QVERIFY(completed.isEmpty());
    QVERIFY(!manager.IsBusy());
    QVERIFY(QDir(m_target).isEmpty());
    // The target's parent is m_tmp itself, so a name escaping the target with ".." would show up
    // here as a file.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::Files), QStringList());
}

// A disk that fails to flush the downloaded file, or the folder once the
// file has its name (a preloaded library fails the flush): the download
// fails with the system's reason and leaves nothing, neither the file nor
// its part file, so that no package a power cut could empty is ever called
// downloaded. The manager then downloads again.
void TestDownloadManager::aDownloadThatCannotBeMadeLastingFails_data()
{
    QTest::addColumn<QByteArray>("failing");
    // The variable is set only around one download and unset before the retry; its value is the
    // target folder in the file system's encoding.
    QTest::newRow("the file's flush fails") << QByteArray("ZOV_FAIL_SYNC_IN");
    QTest::newRow("the folder's flush fails") << QByteArray("ZOV_FAIL_SYNC_FOLDER");
}

void TestDownloadManager::aDownloadThatCannotBeMadeLastingFails()
{
    QFETCH(QByteArray, failing);
    DownloadManager manager;
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QString result;
    qputenv(failing.constData(), QFile::encodeName(m_target));
    const bool downloaded = download(manager, url(QStringLiteral("/files/update.zip")), &result);
    qunsetenv(failing.constData());
    QVERIFY2(!downloaded, qPrintable(result));
    // The expected text is the system's own message for EIO, so the check holds whatever wording
    // the platform uses.
    QVERIFY2(result.contains(qt_error_string(EIO)), qPrintable(result));
    QVERIFY(completed.isEmpty());
    QVERIFY(!manager.IsBusy());
    // Hidden entries are listed too, so the part file must be gone as well.
    QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The retry runs without the variable set and must succeed.
    QVERIFY2(download(manager, url(QStringLiteral("/files/update.zip")), &result), qPrintable(result));
    QCOMPARE(readFile(result), m_payload);
}

// A complete body is flushed and named on a worker while the manager's
// thread goes on: until the worker is done the manager is busy and nothing
// is reported; then the file is there under its name.
void TestDownloadManager::theBodyIsNamedOnAWorker()
{
    DownloadManager manager;
    QSemaphore entered;
    QSemaphore proceed;
    QThread* namingThread = nullptr;
    QString partSeen;
    // A static hook called with the part file's path: it records the calling thread, signals
    // entered, then blocks on proceed, for at most ZOV_TEST_HANG_MS so a failed case cannot block
    // the worker forever.
    DownloadManager::s_namingSeam = [&](const QString& part) {
        namingThread = QThread::currentThread();
        partSeen = part;
        entered.release();
        proceed.tryAcquire(1, ZOV_TEST_HANG_MS);
    };
    // Releases the worker and clears the static hook even when a QVERIFY returns early, so later
    // cases never call a lambda that refers to this frame's locals.
    auto unhook = qScopeGuard([&proceed]() {
        proceed.release();
        DownloadManager::s_namingSeam = nullptr;
    });
    QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
    QSignalSpy failed(&manager, &DownloadManager::downloadFailed);
    manager.DoDownload(url(QStringLiteral("/files/update.zip")), m_target);
    // Waiting with qWaitFor keeps the event loop running while the worker sits in the hook.
    QVERIFY(QTest::qWaitFor([&entered]() { return entered.tryAcquire(); }, ZOV_TEST_HANG_MS));
    QVERIFY(namingThread != nullptr);
    QVERIFY(namingThread != QThread::currentThread());
    // The manager's thread runs meanwhile: events are handled, a second
    // request is refused, nothing is called downloaded yet.
    QVERIFY(manager.IsBusy());
    // A second request made while the worker is held: its refusal arrives, which shows the
    // manager's thread is still handling events.
    manager.DoDownload(url(QStringLiteral("/files/update.zip")), m_target);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ZOV_TEST_HANG_MS);
    QVERIFY(completed.isEmpty());
    // The part file still exists and the final name does not: naming waits on the held worker.
    QVERIFY(QFileInfo(partSeen).isFile());
    QVERIFY(!QFileInfo::exists(m_target + QStringLiteral("/update.zip")));

    // Letting the worker go lets naming finish, and the completion follows.
    proceed.release();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, ZOV_TEST_HANG_MS);
    QCOMPARE(completed.first().first().toString(), m_target + QStringLiteral("/update.zip"));
    QCOMPARE(readFile(m_target + QStringLiteral("/update.zip")), m_payload);
    QVERIFY(!QFileInfo::exists(partSeen));
    QVERIFY(!manager.IsBusy());
    // Still exactly one failure, the refused request; the completed download added none.
    QCOMPARE(failed.size(), 1);
}

// A body whose flush fails is removed by the worker, and the failure comes
// back to the manager's thread.
void TestDownloadManager::aBodyThatCannotBeMadeLastingIsRemovedOnAWorker()
{
    DownloadManager manager;
    QThread* namingThread = nullptr;
    // Only records which thread does the naming; it does not block.
    DownloadManager::s_namingSeam = [&namingThread](const QString&) { namingThread = QThread::currentThread(); };
    auto unhook = qScopeGuard([]() { DownloadManager::s_namingSeam = nullptr; });
    QThread* reportedOn = nullptr;
    // Connected with the manager as context on the test's thread, so the lambda runs on the thread
    // that delivers the signal to the manager.
    QObject::connect(&manager, &DownloadManager::downloadFailed, &manager,
                     [&reportedOn]() { reportedOn = QThread::currentThread(); });
    QString result;
    qputenv("ZOV_FAIL_SYNC_IN", QFile::encodeName(m_target));
    const bool downloaded = download(manager, url(QStringLiteral("/files/update.zip")), &result);
    qunsetenv("ZOV_FAIL_SYNC_IN");
    QVERIFY2(!downloaded, qPrintable(result));
    QVERIFY(namingThread != nullptr);
    QVERIFY(namingThread != QThread::currentThread());
    // The failure was found on the worker but reported on the manager's thread.
    QCOMPARE(reportedOn, QThread::currentThread());
    // A failed flush is expected to be classed as a write failure.
    QCOMPARE(manager.LastFailure(), DownloadManager::WriteFailure);
    QCOMPARE(QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The flushes above are failed by a preloaded library: the test runs
// itself again with it when it was started without.
int main(int argc, char* argv[])
{
    // The shim's path comes from a build-time macro; an exact entry in the colon-separated
    // LD_PRELOAD list means this run already has it.
    const QByteArray shim(ZOV_TEST_FAULT_SHIM);
    const QByteArray preloaded = qgetenv("LD_PRELOAD");
    if (!preloaded.split(':').contains(shim)) {
        // The shim goes in front of any preloads already set, which are kept.
        qputenv("LD_PRELOAD", preloaded.isEmpty() ? shim : shim + ':' + preloaded);
        ::execv("/proc/self/exe", argv);
        // execv returns only on failure, so reaching this line means the restart did not happen.
        std::perror("execv");
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestDownloadManager test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_downloadmanager.moc"
