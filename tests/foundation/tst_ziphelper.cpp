/*
 * Tests ZipHelper's packing, listing and unpacking through the system zip and unzip tools. It
 * covers the archives ZipHelper must refuse: entries that climb out of the target, symbolic links,
 * oversized archives and broken files. It also covers the time-outs and output bounds of
 * CommandLineTools and ChildProgram. Hostile archives are built byte by byte by writeStoredZip, or
 * by a python script through runPython, because the zip tool never writes them. The shared folder
 * m_dir carries state between slots: roundTrip creates work/, which zipReportsTheToolsFailure
 * packs later, relying on QTest running slots in declaration order.
 */
#include "ChildProgram.h"
#include "CommandLineTools.h"
#include "ZipHelper.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Bitwise CRC-32 as ZIP stores it: start from all ones, shift right one bit at a time, and invert
// at the end.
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

// One archive member: its raw name bytes, its contents, and the Unix mode recorded for it.
struct Entry
{
    QByteArray name;
    QByteArray data;
    // Stored shifted into the high 16 bits of the external attributes of the entry's central
    // header.
    quint32 unixMode = 0100644; // regular file
};

// Writes a ZIP archive of stored (uncompressed) entries with the names exactly
// as given, so tests can build archives that the zip tool would never write.
bool writeStoredZip(const QString &path, const QList<Entry> &entries)
{
    // out collects each local header followed by its name and data. central collects the matching
    // central directory records, which are appended after all entries.
    QByteArray out;
    QByteArray central;
    QDataStream o(&out, QIODevice::WriteOnly);
    o.setByteOrder(QDataStream::LittleEndian);
    QDataStream c(&central, QIODevice::WriteOnly);
    c.setByteOrder(QDataStream::LittleEndian);
    for (const Entry &e : entries) {
        // The local header's position is kept so that the central record can point back at it.
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 crc = crc32(e.data);
        // Stored entries are not compressed, so the same size goes in both the compressed and the
        // uncompressed field.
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
    // The central directory starts where the last entry ended. The end record gives this offset,
    // the directory's size, and the entry count twice as 16-bit values.
    const quint32 centralOffset = static_cast<quint32>(out.size());
    out.append(central);
    // A third stream in append mode writes the end record after the central directory, which was
    // appended to the bytes directly.
    QDataStream end(&out, QIODevice::Append);
    end.setByteOrder(QDataStream::LittleEndian);
    end << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
        << quint32(central.size()) << centralOffset << quint16(0);
    QFile f(path);
    // Succeeds only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates missing parent folders first, so tests can write deep paths into a fresh directory.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file reads as <missing>, so a failed QCOMPARE shows the absence instead of an
    // empty value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}


// Runs a python script (Debian's python3 and its zipfile module) with the
// arguments; true when it ended with exit code 0.
bool runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    // The interpreter and the hang limit come from build-time macros. The script runs with -c, and
    // its arguments follow as sys.argv[1] onward.
    python.start(QStringLiteral(ZOV_TEST_PYTHON), QStringList{QStringLiteral("-c"), script} + arguments);
    // A hang, a crash or a nonzero exit all count as failure, and the script's error output is
    // logged to explain it.
    if (!python.waitForFinished(ZOV_TEST_HANG_MS) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return false;
    }
    return true;
}

// An archive with one plain file and one entry made on "OpenVMS" (host 2)
// whose mode bits say "symbolic link": zipinfo shows it as RWED,RWED,RWED,
// unzip creates the link all the same.
bool writeVmsLinkZip(const QString &archive, const QString &linkTarget)
{
    // sys.argv[1] is the archive path. sys.argv[2] is the link target, written as the link entry's
    // contents.
    return runPython(QStringLiteral("import zipfile,sys\n"
                                    "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                                    "z.writestr('settings/settings.xml','x')\n"
                                    "i=zipfile.ZipInfo('borders/entry')\n"
                                    "i.create_system=2\n"
                                    "i.external_attr=0o120777<<16\n"
                                    "z.writestr(i,sys.argv[2])\n"
                                    "z.close()\n"),
                     {archive, linkTarget});
}

// A deflated archive of `count` files of `size` zero bytes each; with
// `declared` above zero every entry claims to unpack to that many bytes.
bool writeBombZip(const QString &archive, int count, qint64 size, qint64 declared = 0)
{
    // Zero bytes deflate to almost nothing, so a small archive can unpack to a lot. Given a fake
    // size, the script walks every local header and every central record and overwrites the 4-byte
    // field holding the real size, first asserting that the field does hold it.
    return runPython(QStringLiteral("import zipfile,sys,struct\n"
                                    "n,size,fake=int(sys.argv[2]),int(sys.argv[3]),int(sys.argv[4])\n"
                                    "z=zipfile.ZipFile(sys.argv[1],'w',compression=zipfile.ZIP_DEFLATED)\n"
                                    "for k in range(n): z.writestr('settings/f%d.bin'%k,bytes(size))\n"
                                    "z.close()\n"
                                    "if fake:\n"
                                    "  d=bytearray(open(sys.argv[1],'rb').read())\n"
                                    "  real,lie=struct.pack('<I',size),struct.pack('<I',fake)\n"
                                    "  for sig,off in ((b'PK\\x03\\x04',22),(b'PK\\x01\\x02',24)):\n"
                                    "    i=d.find(sig)\n"
                                    "    while i>=0:\n"
                                    "      assert d[i+off:i+off+4]==real\n"
                                    "      d[i+off:i+off+4]=lie\n"
                                    "      i=d.find(sig,i+4)\n"
                                    "  open(sys.argv[1],'wb').write(d)\n"),
                     {archive, QString::number(count), QString::number(size), QString::number(declared)});
}
} // namespace

class TestZipHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Every slot that uses the shared folder names its files relative to m_dir through this.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // ZipHelper runs these tools, so without them every later slot would fail for the wrong
        // reason.
        if (QStandardPaths::findExecutable("zip").isEmpty() || QStandardPaths::findExecutable("unzip").isEmpty())
            QFAIL("zip and unzip must be installed");
    }

    void emptyFolderListStartsNothing()
    {
        // An empty folder list fails at once and leaves no archive file behind.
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
        // Only the listed folders are packed, with paths relative to work, hidden files and names
        // with spaces included.
        QVERIFY(ZipHelper::ZipFolders(archive, path("work"), {"settings", "borders"}));

        bool listed = false;
        // listed reports whether the listing itself succeeded, apart from what it returned.
        const QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        QVERIFY(entries.contains("settings/settings.xml"));
        QVERIFY(entries.contains("borders/4x6/Frame one/h.png"));
        QVERIFY(!entries.contains("unrelated.txt"));

        // The restored tree must match the packed files byte for byte, and unrelated.txt, which
        // lies outside the listed folders, must not appear.
        QVERIFY(ZipHelper::Unzip(archive, path("restored"), false));
        QCOMPARE(readFile(path("restored/settings/settings.xml")), QByteArray("<settings/>\n"));
        QCOMPARE(readFile(path("restored/settings/.hidden")), QByteArray("h"));
        QCOMPARE(readFile(path("restored/borders/4x6/Frame one/h.png")), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QVERIFY(!QFileInfo::exists(path("restored/unrelated.txt")));
    }

    // Names that are not ASCII, in an archive made by zip on Linux (UTF-8,
    // no flag, no Unicode path field): listed and unpacked under the same
    // names, whatever locale the station runs in.
    void namesThatAreNotAsciiAsZipOnLinuxWritesThem_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("UTF-8 locale") << QByteArray("C.UTF-8");
        QTest::newRow("C locale") << QByteArray("C");
    }
    void namesThatAreNotAsciiAsZipOnLinuxWritesThem()
    {
        QFETCH(QByteArray, locale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList names{QStringLiteral("borders/4x6/Rahmen \u00e4\u00f6\u00fc/h.png"),
                                QStringLiteral("borders/4x6/\u0420\u0430\u043c\u043a\u0430 \u2014 \u6846/h.png")};
        for (const QString &name : names)
            writeFile(dir.filePath(QStringLiteral("work/") + name), "png");
        const QString archive = dir.filePath(QStringLiteral("export.zip"));
        QProcess zip;
        // zip runs in work/ under a UTF-8 locale, so it stores the names as their UTF-8 bytes.
        zip.setWorkingDirectory(dir.filePath(QStringLiteral("work")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        zip.setProcessEnvironment(env);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), archive, QStringLiteral("borders")});
        QVERIFY(zip.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(zip.exitCode(), 0);

        // This process's LC_ALL is switched to the row's locale, so ZipHelper and any tool it
        // starts with the inherited environment read the archive under it.
        const QByteArray before = qgetenv("LC_ALL");
        const bool had = qEnvironmentVariableIsSet("LC_ALL");
        qputenv("LC_ALL", locale);
        // The guard restores or removes LC_ALL whenever the slot returns, including when a QVERIFY
        // fails part-way through.
        auto restore = qScopeGuard([&] {
            if (had)
                qputenv("LC_ALL", before);
            else
                qunsetenv("LC_ALL");
        });
        bool listed = false;
        const QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        for (const QString &name : names)
            QVERIFY2(entries.contains(name), qPrintable(entries.join(QLatin1Char('|'))));
        QString why;
        // The reason filled in by Unzip becomes the failure message.
        QVERIFY2(ZipHelper::Unzip(archive, dir.filePath(QStringLiteral("restored")), false, ZipHelper::DefaultLimits(),
                                  &why),
                 qPrintable(why));
        for (const QString &name : names)
            QCOMPARE(readFile(dir.filePath(QStringLiteral("restored/") + name)), QByteArray("png"));
    }

    // These cases pack the work folder that roundTrip filled earlier.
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
        // A stored archive with one file, whose contents differ from the local copy written next.
        QVERIFY(writeStoredZip(archive, {{"data/file.txt", "from archive"}}));
        writeFile(path("over/data/file.txt"), "local");

        QVERIFY(ZipHelper::Unzip(archive, path("over"), false)); // keeps, never asks
        QCOMPARE(readFile(path("over/data/file.txt")), QByteArray("local"));

        // With overwrite set, the archive's copy replaces the local one.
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
        // The good entry comes first, so finding nothing written shows that every name is checked
        // before extraction starts.
        QVERIFY(writeStoredZip(archive, {{"good.txt", "good"}, {badName, "bad"}}));
        // The target sits two levels deep, so an escape of one or two levels lands in a folder
        // that is checked below.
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
        // The entry's contents, a path to a file outside, would become the link target.
        QVERIFY(writeStoredZip(archive, {{"link", dir.filePath("outside").toUtf8(), 0120777}}));
        QVERIFY(!ZipHelper::Unzip(archive, dir.filePath("target"), true));
        QVERIFY(!QFileInfo(dir.filePath("target/link")).isSymLink());
    }

    // Links made by an entry of another host system are refused as well,
    // and the refusal leaves nothing of the archive behind.
    void linksOfAnotherHostAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("VMS link to a file") << "file";
        QTest::newRow("VMS link to a FIFO") << "fifo";
        QTest::newRow("VMS link to a folder") << "folder";
    }
    void linksOfAnotherHostAreRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        writeFile(dir.filePath("outside/secret.txt"), "secret");
        writeFile(dir.filePath("outside/folder/inner.txt"), "inner");
        // A FIFO target shows that the refusal does not depend on what kind of object the link
        // would point at.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("outside/fifo")).constData(), 0600), 0);
        // The row picks which existing object the link entry points at.
        const QString target = kind == QLatin1String("file")   ? dir.filePath("outside/secret.txt")
                               : kind == QLatin1String("fifo") ? dir.filePath("outside/fifo")
                                                               : dir.filePath("outside/folder");
        const QString archive = dir.filePath("vms.zip");
        QVERIFY(writeVmsLinkZip(archive, target));

        QString reason;
        // The form with limits and a reason must fail and name the offending entry.
        QVERIFY(!ZipHelper::Unzip(archive, dir.filePath("target"), false, ZipHelper::DefaultLimits(), &reason));
        QVERIFY2(reason.contains(QLatin1String("borders/entry")), qPrintable(reason));
        QVERIFY(!QFileInfo(dir.filePath("target/borders/entry")).isSymLink());
        // settings/settings.xml comes before the link entry in the archive, so its absence shows
        // that a refusal leaves nothing of the archive behind.
        QVERIFY(!QFileInfo::exists(dir.filePath("target/settings")));
        // The plain form refuses it too.
        QVERIFY(!ZipHelper::Unzip(archive, dir.filePath("target2"), true));
        QVERIFY(!QFileInfo(dir.filePath("target2/borders/entry")).isSymLink());
        // The outside file keeps its contents either way.
        QCOMPARE(readFile(dir.filePath("outside/secret.txt")), QByteArray("secret"));
    }

    // Zip bombs: too many entries or too many bytes, declared or hidden
    // behind a false size, are refused; what was unpacked is removed.
    void boundsOfAnArchive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("unpacks");
        // 20 files of 1000 bytes make 20,000 bytes and 20 entries, within both bounds. 60 entries
        // exceed 50. 3 x 1,500,000 = 4,500,000 declared bytes exceed 4,000,000.
        QTest::newRow("within the bounds") << 20 << qint64(1000) << qint64(0) << true;
        QTest::newRow("too many entries") << 60 << qint64(10) << qint64(0) << false;
        QTest::newRow("too many bytes declared") << 3 << qint64(1500000) << qint64(0) << false;
        // Each entry claims 100 bytes, 300 in all, which passes a declared-size check. Each really
        // unpacks 30,000,000 bytes, so the bound has to be caught during extraction.
        QTest::newRow("sizes that lie") << 3 << qint64(30000000) << qint64(100) << false;
    }
    void boundsOfAnArchive()
    {
        QFETCH(int, count);
        QFETCH(qint64, size);
        QFETCH(qint64, declared);
        QFETCH(bool, unpacks);
        QTemporaryDir dir;
        const QString archive = dir.filePath("bomb.zip");
        QVERIFY(writeBombZip(archive, count, size, declared));
        // Tight bounds of 50 entries and 4,000,000 bytes, against which the rows above are sized.
        ZipHelper::Limits limits;
        limits.maxEntries = 50;
        limits.maxBytes = 4000000;
        QString reason;
        const bool ok = ZipHelper::Unzip(archive, dir.filePath("target"), false, limits, &reason);
        QCOMPARE(ok, unpacks);
        if (unpacks) {
            // On success, every entry is unpacked as a file under settings.
            QCOMPARE(QDir(dir.filePath("target/settings")).entryList(QDir::Files).size(), count);
            return;
        }
        QVERIFY(!reason.isEmpty());
        // Whatever came out before the bound was reached is gone again.
        QVERIFY(!QFileInfo::exists(dir.filePath("target/settings")));
    }

    void brokenArchives()
    {
        // Neither text that is not an archive nor a missing path unpacks.
        writeFile(path("not-a.zip"), "this is not an archive");
        QVERIFY(!ZipHelper::Unzip(path("not-a.zip"), path("broken"), true));
        QVERIFY(!ZipHelper::Unzip(path("missing.zip"), path("broken"), true));
    }

    void safeEntryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "a/b.txt" << true;
        // Dots inside a name are fine. A component that is exactly .., whether at the start or the
        // end, is refused.
        QTest::newRow("dots in a name") << "a/..b/c..txt" << true;
        QTest::newRow("folder entry") << "a/" << true;
        QTest::newRow("parent") << "../a" << false;
        QTest::newRow("parent at end") << "a/.." << false;
        QTest::newRow("absolute") << "/a" << false;
        // A drive-letter prefix is refused as absolute, as are a leading slash and an empty name.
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
        // The report must name the running kernel type, matched without regard to case.
        QVERIFY(report.contains(QSysInfo::kernelType(), Qt::CaseInsensitive));
        // A tool that cannot be started gives empty text.
        QVERIFY(CommandLineTools::RunTool("zovlumo-no-such-tool", {}).isEmpty());
    }

    void systemReportToolThatHangsGivesEmptyText()
    {
        // Left to run, it would answer "partial" after five seconds.
        CommandLineTools::SetTimeouts(1000, 200);
        // Output printed before the time-out is thrown away: a tool that overruns gives empty
        // text, not partial text.
        const QString out = CommandLineTools::RunTool("sh", {"-c", "echo partial; sleep 5"});
        // Reset before the check, so a failing QCOMPARE cannot leave the short time-outs in place
        // for later slots.
        CommandLineTools::ResetTimeouts();
        QCOMPARE(out, QString());
    }

    void zipToolThatHangsIsKilled()
    {
        // unzip reading a never-ending archive from a named pipe stands in for a hanging tool.
        if (QStandardPaths::findExecutable("mkfifo").isEmpty())
            QSKIP("mkfifo missing");
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.zip");
        // A named pipe with no writer makes unzip block when it opens it.
        QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
        // Left to run, unzip would wait for a writer for good.
        ZipHelper::SetTimeouts(1000, 300);
        // ZipHelper has to end the tool after the shortened time-out and report failure.
        const bool ok = ZipHelper::Unzip(fifo, dir.filePath("out"), true);
        ZipHelper::ResetTimeouts();
        QVERIFY(!ok);
    }

    // A child asked for a short answer: no more than the bound is read from
    // either output, and one that writes on (itself or a program it
    // started) is ended at once; an answer within the bound is whole, with
    // the exit code.
    void boundedAnswer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("cut");
        // yes writes without end: to stdout, to stderr after one line, or from a background child
        // the shell waits for. The last row stays within the bound and exits with 3.
        QTest::newRow("endless output") << "exec yes gdebi.desktop" << true;
        QTest::newRow("endless errors") << "echo gdebi.desktop; exec yes error >&2" << true;
        QTest::newRow("endless output of a program it started") << "yes & wait" << true;
        QTest::newRow("a line and an exit code") << "echo gdebi.desktop; echo warned >&2; exit 3" << false;
    }
    void boundedAnswer()
    {
        QFETCH(QString, script);
        QFETCH(bool, cut);
        ChildProgram::Options options;
        // At most 4096 bytes are kept from each of stdout and stderr.
        options.outputLimit = 4096;
        // Ended by the bound (outputCut), not by the time-out.
        options.finishTimeoutMs = 20000;
        const ChildProgram::Result run = ChildProgram::Run("sh", {"-c", script}, options);
        QVERIFY(run.started);
        // Whether cut or not, neither captured output exceeds the bound.
        QVERIFY(run.standardOutput.size() <= 4096 && run.standardError.size() <= 4096);
        QCOMPARE(run.outputCut, cut);
        // No row succeeds: the cut runs are ended early, and the last one exits with code 3.
        QVERIFY(!run.Succeeded());
        // ChildProgram reports no run still in progress once Run has returned.
        QCOMPARE(ChildProgram::RunningCount(), 0);
        if (!cut) {
            QVERIFY(run.finished);
            QCOMPARE(run.exitCode, 3);
            QCOMPARE(run.standardOutput, QByteArray("gdebi.desktop\n"));
            QCOMPARE(run.standardError, QByteArray("warned\n"));
        }
    }
};

// QTEST_GUILESS_MAIN provides a QCoreApplication, which is enough for QProcess and needs no
// display.
QTEST_GUILESS_MAIN(TestZipHelper)
#include "tst_ziphelper.moc"
