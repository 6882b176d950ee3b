#include "CommandLineTools.h"
#include "ZipHelper.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct Entry
{
    QByteArray name;
    QByteArray data;
    quint32 unixMode = 0100644; // regular file
};

// Writes a ZIP archive of stored (uncompressed) entries with the names exactly
// as given, so tests can build archives that the zip tool would never write.
bool writeStoredZip(const QString &path, const QList<Entry> &entries)
{
    QByteArray out;
    QByteArray central;
    QDataStream o(&out, QIODevice::WriteOnly);
    o.setByteOrder(QDataStream::LittleEndian);
    QDataStream c(&central, QIODevice::WriteOnly);
    c.setByteOrder(QDataStream::LittleEndian);
    for (const Entry &e : entries) {
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 crc = crc32(e.data);
        const quint32 size = static_cast<quint32>(e.data.size());
        o << quint32(0x04034b50) << quint16(10) << quint16(0) << quint16(0) << quint16(0) << quint16(0x21)
          << crc << size << size << quint16(e.name.size()) << quint16(0);
        o.writeRawData(e.name.constData(), e.name.size());
        o.writeRawData(e.data.constData(), e.data.size());
        c << quint32(0x02014b50) << quint16(0x031e) << quint16(10) << quint16(0) << quint16(0) << quint16(0)
          << quint16(0x21) << crc << size << size << quint16(e.name.size()) << quint16(0) << quint16(0)
          << quint16(0) << quint16(0) << quint32(e.unixMode << 16) << offset;
        c.writeRawData(e.name.constData(), e.name.size());
    }
    const quint32 centralOffset = static_cast<quint32>(out.size());
    out.append(central);
    QDataStream end(&out, QIODevice::Append);
    end.setByteOrder(QDataStream::LittleEndian);
    end << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
        << quint32(central.size()) << centralOffset << quint16(0);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestZipHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable("zip").isEmpty() || QStandardPaths::findExecutable("unzip").isEmpty())
            QFAIL("zip and unzip must be installed");
    }

    void emptyFolderListStartsNothing()
    {
        QVERIFY(!ZipHelper::ZipFolders(path("empty.zip"), m_dir.path(), {}));
        QVERIFY(!QFileInfo::exists(path("empty.zip")));
    }

    void roundTrip()
    {
        writeFile(path("work/settings/settings.xml"), "<settings/>\n");
        writeFile(path("work/settings/.hidden"), "h");
        writeFile(path("work/borders/4x6/Frame one/h.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        writeFile(path("work/unrelated.txt"), "not packed");

        const QString archive = path("out/export.zip");
        QVERIFY(QDir().mkpath(path("out")));
        QVERIFY(ZipHelper::ZipFolders(archive, path("work"), {"settings", "borders"}));

        bool listed = false;
        const QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        QVERIFY(entries.contains("settings/settings.xml"));
        QVERIFY(entries.contains("borders/4x6/Frame one/h.png"));
        QVERIFY(!entries.contains("unrelated.txt"));

        QVERIFY(ZipHelper::Unzip(archive, path("restored"), false));
        QCOMPARE(readFile(path("restored/settings/settings.xml")), QByteArray("<settings/>\n"));
        QCOMPARE(readFile(path("restored/settings/.hidden")), QByteArray("h"));
        QCOMPARE(readFile(path("restored/borders/4x6/Frame one/h.png")), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QVERIFY(!QFileInfo::exists(path("restored/unrelated.txt")));
    }

    void zipReportsTheToolsFailure()
    {
        // Nothing to pack: zip ends with an error code.
        QVERIFY(!ZipHelper::ZipFolders(path("none.zip"), path("work"), {"does-not-exist"}));
        // A missing working folder: the tool cannot even start there.
        QVERIFY(!ZipHelper::ZipFolders(path("none2.zip"), path("no-such-dir"), {"settings"}));
        // One missing folder among existing ones is only a warning of zip.
        QVERIFY(ZipHelper::ZipFolders(path("mixed.zip"), path("work"), {"settings", "does-not-exist"}));
    }

    void overwriteFlag()
    {
        const QString archive = path("over.zip");
        QVERIFY(writeStoredZip(archive, {{"data/file.txt", "from archive"}}));
        writeFile(path("over/data/file.txt"), "local");

        QElapsedTimer timer;
        timer.start();
        QVERIFY(ZipHelper::Unzip(archive, path("over"), false)); // keeps, never asks
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(readFile(path("over/data/file.txt")), QByteArray("local"));

        QVERIFY(ZipHelper::Unzip(archive, path("over"), true));
        QCOMPARE(readFile(path("over/data/file.txt")), QByteArray("from archive"));
    }

    void entriesOutsideTheTargetAreRefused_data()
    {
        QTest::addColumn<QByteArray>("badName");
        QTest::newRow("climbs out") << QByteArray("../escaped.txt");
        QTest::newRow("climbs out deeper") << QByteArray("sub/../../escaped.txt");
        QTest::newRow("backslash climb") << QByteArray("sub\\..\\..\\escaped.txt");
        QTest::newRow("absolute") << QByteArray("/tmp/zovlumo-absolute-escaped.txt");
    }
    void entriesOutsideTheTargetAreRefused()
    {
        QFETCH(QByteArray, badName);
        QTemporaryDir dir;
        const QString archive = dir.filePath("evil.zip");
        QVERIFY(writeStoredZip(archive, {{"good.txt", "good"}, {badName, "bad"}}));
        QVERIFY(QDir().mkpath(dir.filePath("target/inner")));

        QVERIFY(!ZipHelper::Unzip(archive, dir.filePath("target/inner"), true));
        QVERIFY(!QFileInfo::exists(dir.filePath("target/escaped.txt")));
        QVERIFY(!QFileInfo::exists(dir.filePath("escaped.txt")));
        QVERIFY(!QFileInfo::exists("/tmp/zovlumo-absolute-escaped.txt"));
        QVERIFY(!QFileInfo::exists(dir.filePath("target/inner/good.txt"))); // refused before anything is written
    }

    void symbolicLinksAreRefused()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("link.zip");
        QVERIFY(writeStoredZip(archive, {{"link", dir.filePath("outside").toUtf8(), 0120777}}));
        QVERIFY(!ZipHelper::Unzip(archive, dir.filePath("target"), true));
        QVERIFY(!QFileInfo(dir.filePath("target/link")).isSymLink());
    }

    void brokenArchives()
    {
        writeFile(path("not-a.zip"), "this is not an archive");
        QVERIFY(!ZipHelper::Unzip(path("not-a.zip"), path("broken"), true));
        QVERIFY(!ZipHelper::Unzip(path("missing.zip"), path("broken"), true));
    }

    void safeEntryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a/b.txt" << true;
        QTest::newRow("dots in a name") << "a/..b/c..txt" << true;
        QTest::newRow("folder entry") << "a/" << true;
        QTest::newRow("parent") << "../a" << false;
        QTest::newRow("parent at end") << "a/.." << false;
        QTest::newRow("absolute") << "/a" << false;
        QTest::newRow("drive") << "C:/a" << false;
        QTest::newRow("empty") << "" << false;
    }
    void safeEntryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(ZipHelper::IsSafeEntryName(name), safe);
    }

    void systemReport()
    {
        const QString report = CommandLineTools::GetSystemInfoString();
        QVERIFY(!report.isEmpty());
        QVERIFY(report.contains(QSysInfo::kernelType(), Qt::CaseInsensitive));
        QVERIFY(CommandLineTools::RunTool("zovlumo-no-such-tool", {}).isEmpty());
    }

    void systemReportToolThatHangsGivesEmptyText()
    {
        CommandLineTools::SetTimeouts(1000, 200);
        QElapsedTimer timer;
        timer.start();
        const QString out = CommandLineTools::RunTool("sh", {"-c", "echo partial; sleep 5"});
        CommandLineTools::ResetTimeouts();
        QCOMPARE(out, QString());
        QVERIFY(timer.elapsed() < 3000);
    }

    void zipToolThatHangsIsKilled()
    {
        // unzip reading a never-ending archive from a named pipe stands in for a hanging tool.
        if (QStandardPaths::findExecutable("mkfifo").isEmpty())
            QSKIP("mkfifo missing");
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.zip");
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        ZipHelper::SetTimeouts(1000, 300);
        QElapsedTimer timer;
        timer.start();
        const bool ok = ZipHelper::Unzip(fifo, dir.filePath("out"), true);
        ZipHelper::ResetTimeouts();
        QVERIFY(!ok);
        QVERIFY(timer.elapsed() < 5000);
    }
};

QTEST_GUILESS_MAIN(TestZipHelper)
#include "tst_ziphelper.moc"
