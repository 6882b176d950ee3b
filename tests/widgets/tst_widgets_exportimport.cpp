// The import of settings archives made to harm the station, and an import
// or export that outlives its tab: a station folder of its own, the real
// zip and unzip tools (unzip slowed down by a wrapper on the search path
// where the test needs time), archives altered with python's zipfile.

#include "ExportImportSettingTab.h"
#include "FolderSwap.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "SettingsModel.h"
#include "SettingsTransfer.h"
#include "SimpleCrypt.h"
#include "TabTestSupport.h"
#include "ZipHelper.h"
#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif

#include <QCheckBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QDeadlineTimer>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace TabTest;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below the folder (links as links) with the bytes of the files.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            entries.insert(name, "<link>");
        else if (info.isDir())
            entries.insert(name, "<folder>");
        else
            entries.insert(name, readFile(path));
    }
    return entries;
}

// Runs a python script with Debian's python3; true on exit code 0.
bool python(const QString &script, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZOV_TEST_PYTHON), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForFinished(ZOV_TEST_HANG_MS) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

class TestExportImport : public QObject
{
    Q_OBJECT

public:
    explicit TestExportImport(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    QString m_exported; // a complete, sound export of this station
    QString m_originalPath;

    // Runs the tab's import of the archive and waits until the work is done.
    void import(ExportImportSettingTab &tab, const QString &archive)
    {
        FileDialogs dialogs({archive});
        tab.findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tab.IsBusy(), ZOV_TEST_HANG_MS);
    }

    // A copy of the sound export with entries added by python's zipfile.
    QString altered(const QString &name, const QString &script, const QStringList &arguments = {})
    {
        const QString archive = m_scratch.filePath(name);
        QFile::remove(archive);
        if (!QFile::copy(m_exported, archive))
            return QString();
        const QString prologue = QStringLiteral("import zipfile,sys,struct\nz=zipfile.ZipFile(sys.argv[1],'a')\n");
        if (!python(prologue + script + QStringLiteral("z.close()\n"), QStringList{archive} + arguments))
            return QString();
        return archive;
    }

    // A folder on the search path whose `tool` waits `seconds` when its
    // arguments hold `when` (unzip: only to unpack, listings run at once),
    // then runs the real tool.
    // `tool` held back: a wrapper first on the search path that, when
    // called with `when` among its arguments, marks "<tool>.asked" in
    // `folder` and waits until the test lets it go (letGo(); at most an
    // hour), then runs the real tool.
    void slowTool(QTemporaryDir &folder, const QString &tool, const QString &when)
    {
        const QString real = QStandardPaths::findExecutable(tool);
        QVERIFY(!real.isEmpty());
        const QString script = folder.filePath(tool);
        QVERIFY(writeFile(script, QStringLiteral("#!/bin/sh\n"
                                                 "for a in \"$@\"; do\n"
                                                 "  if [ \"$a\" = '%1' ]; then\n"
                                                 "    : > '%2.asked'\n"
                                                 "    n=0\n"
                                                 "    while [ ! -e '%2.go' ] && [ $n -lt 36000 ]; do sleep 0.1; n=$((n + 1)); done\n"
                                                 "  fi\n"
                                                 "done\n"
                                                 "exec '%3' \"$@\"\n")
                                      .arg(when, script, real)
                                      .toUtf8()));
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(folder.path()) + ':' + QByteArray(m_originalPath.toLocal8Bit()));
    }
    void slowUnzip(QTemporaryDir &folder) { slowTool(folder, QStringLiteral("unzip"), QStringLiteral("-d")); }
    static bool asked(const QTemporaryDir &folder, const QString &tool)
    {
        return QFileInfo::exists(folder.filePath(tool + QStringLiteral(".asked")));
    }
    static void letGo(const QTemporaryDir &folder, const QString &tool)
    {
        QFile go(folder.filePath(tool + QStringLiteral(".go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
    }

    void restorePath() { qputenv("PATH", m_originalPath.toLocal8Bit()); }

    QMap<QString, QByteArray> repositorySnapshot() { return snapshot(repository()->GetRepositoryPath()); }

    // An archive made by zip from a folder of the three parts: the settings
    // file given (scrambled bytes), a profile and a file in the borders
    // folder, with the modes given (zip stores them, unzip puts them back),
    // and a borders file of 4x6 padded with `bordersFile` when given.
    QString archiveOf(const QString &name, const QByteArray &settingsFile, const QByteArray &profile, int fileMode,
                      int settingsMode, const QByteArray &bordersFile = QByteArray())
    {
        const QString folder = m_scratch.filePath(name + QStringLiteral(".parts"));
        QDir(folder).removeRecursively();
        const QString settingsPath = QDir(folder).filePath(QStringLiteral("settings/settings.xml"));
        const QString profilePath = QDir(folder).filePath(QStringLiteral("icc/VT15/p.icc"));
        const QString bordersPath = QDir(folder).filePath(QStringLiteral("borders/marker.txt"));
        if (!writeFile(settingsPath, settingsFile) || !writeFile(profilePath, profile)
            || !writeFile(bordersPath, "imported borders"))
            return QString();
        if (!bordersFile.isNull()
            && !writeFile(QDir(folder).filePath(QStringLiteral("borders/4x6/borders.xml")),
                          "<?xml version=\"1.0\"?>\n<Borders>\n<!--" + bordersFile + "-->\n</Borders>\n"))
            return QString();
        ::chmod(QFile::encodeName(settingsPath).constData(), mode_t(settingsMode));
        ::chmod(QFile::encodeName(profilePath).constData(), mode_t(fileMode));
        ::chmod(QFile::encodeName(bordersPath).constData(), mode_t(fileMode));
        const QString archive = m_scratch.filePath(name);
        QFile::remove(archive);
        if (!ZipHelper::ZipFolders(archive, folder,
                                   {QStringLiteral("settings"), QStringLiteral("icc"), QStringLiteral("borders")}))
            return QString();
        return archive;
    }

    // The settings XML scrambled as the station writes it.
    static QByteArray scrambled(const QByteArray &xml)
    {
        SimpleCrypt crypt(LMRepository::s_encryptionKey);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        return crypt.encryptToByteArray(xml).toBase64();
    }

    // The tab imports `archive`: the archive is refused whole with a reason
    // that holds each of `reasons`; the repository and the language are
    // untouched.
    void refusedWhole(const QString &archive, const QStringList &reasons)
    {
        const QMap<QString, QByteArray> before = repositorySnapshot();
        const QString language = settings()->Language();
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        import(tab, archive);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings not imported")});
        const QString reason = messages.log().constFirst().informativeText;
        QVERIFY2(std::all_of(reasons.cbegin(), reasons.cend(),
                             [&reason](const QString &part) { return reason.contains(part); }),
                 qPrintable(reason));
        QCOMPARE(repositorySnapshot(), before);
        QCOMPARE(settings()->Language(), language);
    }

    // An archive holding the largest settings file the station takes (in
    // `language`), made to cost the most: a megabyte of text that barely
    // compresses (random letters in a comment).
    QString largestSettingsArchive(const QString &language)
    {
        QRandomGenerator random(33);
        QByteArray letters(LMRepository::s_maxSettingsTextBytes - 256, 'a');
        for (char &letter : letters)
            letter = char('a' + random.bounded(26));
        QByteArray xml = "<?xml version=\"1.0\"?>\n<Settings>\n <language>" + language.toUtf8() + "</language>\n<!--";
        xml.append(letters);
        xml.append("-->\n</Settings>\n");
        if (xml.size() > LMRepository::s_maxSettingsTextBytes || xml.size() <= LMRepository::s_maxSettingsTextBytes - 1024)
            return QString();
        const QByteArray settingsFile = scrambled(xml);
        if (settingsFile.size() > LMRepository::s_maxSettingsFileBytes
            || settingsFile.size() <= LMRepository::s_maxSettingsFileBytes / 2) // it barely compresses
            return QString();
        return archiveOf(QStringLiteral("largest.zip"), settingsFile, "large profile", 0644, 0600);
    }

    // The tab imports `archive` by its button while the test turns the
    // event loop, counting the turns and timing each on its own (the
    // longest is the longest the window could not draw).
    struct LargestImport
    {
        int turns = 0;
        qint64 longestTurnNs = 0;
    };
    LargestImport importTurning(ExportImportSettingTab &tab, const QString &archive)
    {
        LargestImport run;
        FileDialogs dialogs({archive});
        tab.findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        QElapsedTimer turn;
        QDeadlineTimer deadline(ZOV_TEST_HANG_MS);
        while (tab.IsBusy() && !deadline.hasExpired()) {
            turn.start();
            QCoreApplication::processEvents();
            run.longestTurnNs = qMax(run.longestTurnNs, turn.nsecsElapsed());
            ++run.turns;
            QThread::usleep(200);
        }
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid() && m_scratch.isValid());
        m_originalPath = qEnvironmentVariable("PATH");
        QVERIFY(startStation(m_app, m_program));
        settings()->SetLanguage(QStringLiteral("it_IT"));
        QVERIFY(repository()->SaveSettings(settings()));
        QVERIFY(writeFile(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc")),
                          "profile"));
        QVERIFY(writeFile(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt")),
                          "borders"));

        m_exported = m_scratch.filePath(QStringLiteral("exported.zip"));
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        FileDialogs dialogs({m_exported});
        tab.findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!tab.IsBusy(), ZOV_TEST_HANG_MS);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings exported successfully")});
    }

    void cleanup() { restorePath(); }

    // An entry made on "OpenVMS" whose mode bits say "link": unzip makes a
    // link all the same. The whole archive is refused with the reason, the
    // repository stays as it was, and neither a FIFO nor a large folder at
    // the other end is ever opened.
    void linksOfAnotherHostAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "file";
        QTest::newRow("link to a FIFO") << "fifo";
        QTest::newRow("link to a folder") << "folder";
    }
    void linksOfAnotherHostAreRefused()
    {
        QFETCH(QString, kind);
        QVERIFY(writeFile(m_scratch.filePath(QStringLiteral("outside/secret.txt")), "secret"));
        QVERIFY(writeFile(m_scratch.filePath(QStringLiteral("outside/folder/inner.txt")), "inner"));
        const QString fifo = m_scratch.filePath(QStringLiteral("outside/fifo"));
        if (!QFileInfo::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString target = kind == QLatin1String("file")   ? m_scratch.filePath(QStringLiteral("outside/secret.txt"))
                               : kind == QLatin1String("fifo") ? fifo
                                                               : m_scratch.filePath(QStringLiteral("outside/folder"));
        const QString archive = altered(QStringLiteral("vms-%1.zip").arg(kind),
                                        QStringLiteral("i=zipfile.ZipInfo('borders/4x6/frame.png')\n"
                                                       "i.create_system=2\n"
                                                       "i.external_attr=0o120777<<16\n"
                                                       "z.writestr(i,sys.argv[2])\n"),
                                        {target});
        QVERIFY(!archive.isEmpty());

        const QMap<QString, QByteArray> before = repositorySnapshot();
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
        QSignalSpy settingsChanged(repository(), &LMRepository::settingsChanged);
        import(tab, archive);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings not imported")});
        QVERIFY2(messages.log().first().informativeText.contains(QLatin1String("borders/4x6/frame.png")),
                 qPrintable(messages.log().first().informativeText));
        QCOMPARE(close.count(), 0);
        QCOMPARE(settingsChanged.count(), 0);
        QCOMPARE(repositorySnapshot(), before);
        QCOMPARE(settings()->Language(), QStringLiteral("it_IT"));
    }

    // Zip bombs: more entries than allowed, or more bytes declared than
    // allowed, are refused from the listing, before unzip writes anything.
    void zipBombsAreRefused_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("why");
        QTest::newRow("10,001 entries") << QStringLiteral("for k in range(10001): z.writestr('borders/b/%d' % k, 'x')\n")
                                        << QStringLiteral("entries");
        // Two entries that claim 600 MB each (their real bytes are few): the
        // sizes are written into the local and central headers.
        QTest::newRow("1.2 GB declared")
            << QStringLiteral("for k in range(2): z.writestr('borders/big%d.bin' % k, b'0123456789')\n"
                              "z.close()\n"
                              "d=bytearray(open(sys.argv[1],'rb').read())\n"
                              "for name in (b'borders/big0.bin', b'borders/big1.bin'):\n"
                              "  for sig,off,nameat in ((b'PK\\x03\\x04',22,30),(b'PK\\x01\\x02',24,46)):\n"
                              "    i=d.find(sig)\n"
                              "    while i>=0:\n"
                              "      if d[i+nameat:i+nameat+len(name)]==name: d[i+off:i+off+4]=struct.pack('<I',600000000)\n"
                              "      i=d.find(sig,i+4)\n"
                              "open(sys.argv[1],'wb').write(d)\n"
                              "z=zipfile.ZipFile(sys.argv[1],'r')\n")
            << QStringLiteral("bytes");
    }
    void zipBombsAreRefused()
    {
        QFETCH(QString, script);
        QFETCH(QString, why);
        const QString archive = altered(QStringLiteral("bomb.zip"), script);
        QVERIFY(!archive.isEmpty());
        // Any unpacking at all would show as a call of the held-back unzip.
        QTemporaryDir wrapper;
        slowUnzip(wrapper);

        const QMap<QString, QByteArray> before = repositorySnapshot();
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        import(tab, archive);
        QVERIFY2(!asked(wrapper, QStringLiteral("unzip")), "unzip was asked to unpack");
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings not imported")});
        QVERIFY2(messages.log().first().informativeText.contains(why), qPrintable(messages.log().first().informativeText));
        QCOMPARE(repositorySnapshot(), before);
    }

    // Closing the tab while unzip is slow returns at once; the import goes
    // on in the background and arrives whole; a tab opened meanwhile shows
    // it as busy.
    void closingTheTabDuringASlowImport()
    {
        // What is imported differs from what the station has now.
        settings()->SetLanguage(QStringLiteral("de_DE"));
        QVERIFY(repository()->SaveSettings(settings()));
        QVERIFY(writeFile(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt")), "now"));
        QTemporaryDir wrapper;
        slowUnzip(wrapper);

        Messages messages;
        auto tab = std::make_unique<ExportImportSettingTab>(repository(), m_app);
        tab->show();
        {
            FileDialogs dialogs({m_exported});
            tab->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        }
        QVERIFY(tab->IsBusy());
        QVERIFY(tab->findChild<QProgressBar *>(QStringLiteral("busyBar"))->isVisible());
        QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("importButton"))->isEnabled());
        // unzip is held back until the tab is gone: closing it does not
        // wait for the import.
        tab.reset();

        ExportImportSettingTab again(repository(), m_app);
        QVERIFY(again.IsBusy());
        QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled());
        letGo(wrapper, QStringLiteral("unzip"));
        QTRY_VERIFY_WITH_TIMEOUT(!again.IsBusy(), ZOV_TEST_HANG_MS);
        QVERIFY(again.findChild<QPushButton *>(QStringLiteral("exportButton"))->isEnabled());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings and borders imported correctly")});
        QCOMPARE(settings()->Language(), QStringLiteral("it_IT"));
        QCOMPARE(readFile(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt"))),
                 QByteArray("borders"));
        QCOMPARE(readFile(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc"))),
                 QByteArray("profile"));
        // Nothing staged or put aside is left beside the folders.
        QCOMPARE(QDir(repository()->GetRepositoryPath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("borders"), QStringLiteral("icc"), QStringLiteral("settings")}));
    }

    // An export whose tab is closed while zip is slow: the tab goes at
    // once, the archive arrives whole and the operator is told.
    void closingTheTabDuringASlowExport()
    {
        QTemporaryDir wrapper;
        slowTool(wrapper, QStringLiteral("zip"), QStringLiteral("-r"));
        const QString archive = m_scratch.filePath(QStringLiteral("late.zip"));
        Messages messages;
        auto tab = std::make_unique<ExportImportSettingTab>(repository(), m_app);
        {
            FileDialogs dialogs({archive});
            tab->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
        }
        QVERIFY(tab->IsBusy());
        // zip is held back until the tab is gone: closing it does not wait
        // for the export.
        tab.reset();
        QVERIFY(!QFileInfo::exists(archive));
        letGo(wrapper, QStringLiteral("zip"));
        SettingsTransfer *transfer = SettingsTransfer::For(m_app);
        QTRY_VERIFY_WITH_TIMEOUT(!transfer->IsBusy(), ZOV_TEST_HANG_MS);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings exported successfully")});
        restorePath();
        bool listed = false;
        QVERIFY(ZipHelper::ListEntries(archive, &listed).contains(QStringLiteral("settings/settings.xml")));
        QVERIFY(listed);
    }

    // A link or a FIFO in the repository (put there by hand or by another
    // program) is not followed into the archive: the export is refused
    // with the entry named, and no archive is left.
    void anExportRefusesWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to an outside file") << "link";
        QTest::newRow("FIFO") << "fifo";
    }
    void anExportRefusesWhatIsNotAPlainFile()
    {
        QFETCH(QString, kind);
        const QString secret = m_scratch.filePath(QStringLiteral("outside-secret.txt"));
        QVERIFY(writeFile(secret, "not for the archive"));
        const QString entry = QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("odd-entry"));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(secret, entry));
        else
            QCOMPARE(mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        const QString archive = m_scratch.filePath(QStringLiteral("refused-%1.zip").arg(kind));

        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        {
            FileDialogs dialogs({archive});
            tab.findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!tab.IsBusy(), ZOV_TEST_HANG_MS);
        QFile::remove(entry);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings not exported")});
        const QString reason = messages.log().constFirst().informativeText;
        QVERIFY2(reason.contains(QStringLiteral("odd-entry")), qPrintable(reason));
        QVERIFY(!QFileInfo::exists(archive));
        const QStringList beside = QDir(m_scratch.path()).entryList({QStringLiteral(".zovlumo-export-*")},
                                                                   QDir::AllEntries | QDir::Hidden);
        QVERIFY2(beside.isEmpty(), qPrintable(beside.join(QLatin1Char(' '))));
    }

    // A settings file of a few hundred kilobytes that unpacks to 128 MiB of
    // well-formed XML, or a borders file larger than the most borders one
    // print size may have: the archive is refused whole with the reason,
    // at once, the repository untouched and the window never held up.
    void anArchiveWithAFarTooLargeFileIsRefused_data()
    {
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<QString>("why");
        QTest::newRow("settings file unpacking to 128 MiB") << true << QStringLiteral("1024 KiB");
        QTest::newRow("borders file over the bound") << false << QStringLiteral("borders/4x6/borders.xml");
    }
    void anArchiveWithAFarTooLargeFileIsRefused()
    {
        QFETCH(bool, settingsFile);
        QFETCH(QString, why);
        QByteArray xml = "<?xml version=\"1.0\"?>\n<Settings>\n <language>fr_FR</language>\n<!--";
        xml.append(QByteArray(settingsFile ? 128 * 1024 * 1024 : 10, ' '));
        xml.append("-->\n</Settings>\n");
        const QByteArray scrambledSettings = scrambled(xml);
        xml.clear();
        QVERIFY(scrambledSettings.size() < 1024 * 1024);
        const QString archive = archiveOf(QStringLiteral("too-large.zip"), scrambledSettings, "new profile", 0644,
                                          0600,
                                          settingsFile ? QByteArray()
                                                       : QByteArray(LMRepository::s_maxBordersFileBytes + 1024, ' '));
        QVERIFY(!archive.isEmpty());
        refusedWhole(archive, {QStringLiteral("too large"), why});
    }

    // XML of a shape the station never writes, within the size bounds: a
    // settings file nested a megabyte deep (it once overflowed the stack of
    // the import's worker and ended the station), one of a few kilobytes
    // nested 37,000 deep (it once took seconds and was imported), one of
    // 200,000 elements side by side, a borders file nested deep. The
    // archive is refused whole at once with the reason, the repository
    // untouched.
    void anArchiveWithXmlOfAnotherShapeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("settingsXml");
        QTest::addColumn<QByteArray>("bordersFile");
        QTest::addColumn<QString>("why");
        const QByteArray head = "<?xml version=\"1.0\"?>\n<Settings>\n <language>fr_FR</language>\n";
        const QByteArray tail = "</Settings>\n";
        QTest::newRow("settings nested a megabyte deep")
            << head + QByteArray("<a>").repeated(149000) + QByteArray("</a>").repeated(149000) + tail << QByteArray()
            << QStringLiteral("not a settings file");
        QTest::newRow("settings of a few KB nested 37,000 deep")
            << head + QByteArray("<a>").repeated(37449) + QByteArray("</a>").repeated(37449) + tail << QByteArray()
            << QStringLiteral("not a settings file");
        QTest::newRow("settings 200,000 elements wide")
            << head + QByteArray("<a/>").repeated(200000) + tail << QByteArray() << QStringLiteral("not a settings file");
        QTest::newRow("borders nested 5,000 deep (35 KB)")
            << head + tail
            << "--><Border><name>x</name>" + QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000)
                   + "</Border><!--"
            << QStringLiteral("cannot be read: borders/4x6/borders.xml");
        QTest::newRow("borders padded with an element the writer never makes")
            << head + tail << QByteArray("--><Border><name>x</name><padding>y</padding></Border><!--")
            << QStringLiteral("\"padding\"");
    }

    // Borders of every print size, each size within its own bound, but more
    // than all sizes together may hold (a start would spend seconds reading
    // them): the archive is refused whole with the reason.
    void anArchiveWithMoreBordersThanAllSizesHoldIsRefused()
    {
        const QString folder = m_scratch.filePath(QStringLiteral("allsizes.parts"));
        QDir(folder).removeRecursively();
        QByteArray full = "<?xml version=\"1.0\"?>\n<Borders>\n";
        for (int i = 0; i < LMRepository::s_maxBordersPerSize; ++i)
            full += "<Border><name>Frame " + QByteArray::number(i) + "</name></Border>\n";
        full += "</Borders>\n";
        for (const ZovEnums::ZovMediaSize size : LMRepository::BorderMediaSizes()) {
            QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("borders/%1/borders.xml")
                                                        .arg(ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches))),
                              full));
        }
        const QString archive = m_scratch.filePath(QStringLiteral("allsizes.zip"));
        QFile::remove(archive);
        QVERIFY(ZipHelper::ZipFolders(archive, folder, {QStringLiteral("borders")}));
        refusedWhole(archive, {QString::number(LMRepository::s_maxBordersInAll), QStringLiteral("together")});
    }
    void anArchiveWithXmlOfAnotherShapeIsRefused()
    {
        QFETCH(QByteArray, settingsXml);
        QFETCH(QByteArray, bordersFile);
        QFETCH(QString, why);
        QVERIFY(settingsXml.size() <= LMRepository::s_maxSettingsTextBytes);
        const QString archive = archiveOf(QStringLiteral("shape.zip"), scrambled(settingsXml), "new profile", 0644,
                                          0600, bordersFile.isEmpty() ? QByteArray() : bordersFile);
        QVERIFY(!archive.isEmpty());
        refusedWhole(archive, {why});
    }

    // The largest settings file the station takes, made to cost the most:
    // a megabyte of text that barely compresses (random letters in a
    // comment). It is imported whole while the window's event loop turns
    // (the file is unscrambled and read on the worker, the window only puts
    // the values in force; how long the window's thread spends on it,
    // against a frame, is measured by benchLargestSettingsFileStall).
    void theLargestSettingsFileIsImported()
    {
        const QString archive = largestSettingsArchive(QStringLiteral("fr_FR"));
        QVERIFY(!archive.isEmpty());
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        const LargestImport run = importTurning(tab, archive);
        QVERIFY2(!tab.IsBusy(), "the import never ended");
        QVERIFY2(run.turns > 0, "the window's event loop did not turn during the import");
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings and borders imported correctly")});
        QCOMPARE(settings()->Language(), QStringLiteral("fr_FR"));
    }

#ifdef ZOV_BENCH
    // Benchmark: the longest turn of the window's event loop while the
    // largest settings file is imported (the fastest of three imports),
    // against a frame (16 ms).
    void benchLargestSettingsFileStall()
    {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (const QString &language : {QStringLiteral("es_ES"), QStringLiteral("pl_PL"), QStringLiteral("fr_FR")}) {
            const QString archive = largestSettingsArchive(language);
            QVERIFY(!archive.isEmpty());
            Messages messages;
            ExportImportSettingTab tab(repository(), m_app);
            const LargestImport run = importTurning(tab, archive);
            QVERIFY(!tab.IsBusy());
            QCOMPARE(settings()->Language(), language);
            fastest = qMin(fastest, run.longestTurnNs);
        }
        printBenchFigure("longest window stall while the largest settings file is imported", double(fastest) / 1e6, 16);
    }
#endif

    // The imported files take the modes the station gives its own: the
    // settings file (it holds the mail password) readable by its owner
    // only, whatever the archive said; the rest as the umask makes them,
    // never executable.
    void importedFilesGetTheStationsModes()
    {
        const mode_t savedMask = ::umask(022);
        const QString archive =
            archiveOf(QStringLiteral("modes.zip"),
                      scrambled("<?xml version=\"1.0\"?>\n<Settings>\n <language>pl_PL</language>\n</Settings>\n"),
                      "mode profile", 0777, 0644);
        QVERIFY(!archive.isEmpty());
        Messages messages;
        ExportImportSettingTab tab(repository(), m_app);
        import(tab, archive);
        ::umask(savedMask);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings and borders imported correctly")});
        QCOMPARE(settings()->Language(), QStringLiteral("pl_PL"));
        const auto modeOf = [](const QString &path) {
            struct stat info;
            return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
        };
        QCOMPARE(modeOf(repository()->GetSettingsFilePath()), 0600);
        QCOMPARE(modeOf(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc"))),
                 0644);
        QCOMPARE(modeOf(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt"))), 0644);
        QCOMPARE(modeOf(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15"))), 0755);
        QCOMPARE(modeOf(repository()->GetSettingsFolderPath()), 0755);
    }

    // The runner's owner goes (the program ends) while unzip is still
    // slow: the import is dropped whole, nothing of it reaches the
    // repository and nothing is left beside it.
    void anImportCutShortLeavesTheRepositoryAsItWas()
    {
        settings()->SetLanguage(QStringLiteral("de_DE"));
        QVERIFY(repository()->SaveSettings(settings()));
        QTemporaryDir wrapper;
        slowUnzip(wrapper);
        const QMap<QString, QByteArray> before = repositorySnapshot();

        Messages messages;
        auto owner = std::make_unique<QObject>();
        SettingsTransfer *transfer = SettingsTransfer::For(owner.get());
        QVERIFY(transfer->StartImport(repository(), m_app, m_exported));
        QVERIFY(transfer->IsBusy());
        owner.reset();
        QCOMPARE(repositorySnapshot(), before);
        // Also once unzip is let go and the abandoned worker is done.
        letGo(wrapper, QStringLiteral("unzip"));
        QVERIFY2(QThreadPool::globalInstance()->waitForDone(ZOV_TEST_HANG_MS), "the abandoned import never ended");
        QCOMPARE(repositorySnapshot(), before);
        QCOMPARE(settings()->Language(), QStringLiteral("de_DE"));
        QVERIFY(messages.texts().isEmpty());
    }

    // The program ends (the runner's owner goes) while an import is slow,
    // in unzip or in a large staging copy: it ends at once, nothing of the
    // import reaches the repository, and what the abandoned import staged
    // is removed by the next start.
    void aQuitDuringASlowImportEndsPromptly_data()
    {
        QTest::addColumn<bool>("inUnzip");
        QTest::newRow("slow unzip") << true;
        QTest::newRow("large staging copy") << false;
    }
    void aQuitDuringASlowImportEndsPromptly()
    {
        QFETCH(bool, inUnzip);
        settings()->SetLanguage(QStringLiteral("de_DE"));
        QVERIFY(repository()->SaveSettings(settings()));
        QString archive = m_exported;
        QTemporaryDir wrapper;
        // A profile of four pieces of a copy: the seam below holds the copy
        // after its first piece for as long as the test needs, so its size
        // need not make the copy slow (on a busy disk a large one would
        // reach the ceiling by itself).
        const qint64 largeBytes = 4 * FolderSwap::s_copyChunkBytes;
        if (inUnzip) {
            // Held back for an hour unless the import is stopped.
            slowUnzip(wrapper);
        } else {
            archive = altered(QStringLiteral("large.zip"),
                              QStringLiteral("z.writestr('icc/VT15/large.icc', bytes(int(sys.argv[2])), "
                                             "compress_type=zipfile.ZIP_DEFLATED)\n"),
                              {QString::number(largeBytes)});
            QVERIFY(!archive.isEmpty());
        }
        const QMap<QString, QByteArray> before = repositorySnapshot();
        const QDir repositoryFolder(repository()->GetRepositoryPath());

        Messages messages;
        // The copy of the large profile is held in the middle until the
        // program has ended, however busy the machine.
        QSemaphore copying;
        QSemaphore gate;
        FolderSwap::s_chunkSeam = [&copying, &gate](const QString &relative) {
            if (relative.endsWith(QLatin1String("large.icc"))) {
                copying.release();
                gate.acquire();
            }
        };
        const auto unhook = qScopeGuard([&gate] {
            FolderSwap::s_chunkSeam = nullptr;
            gate.release(1000000);
        });
        auto owner = std::make_unique<QObject>();
        SettingsTransfer *transfer = SettingsTransfer::For(owner.get());
        QVERIFY(transfer->StartImport(repository(), m_app, archive));
        if (inUnzip) {
            QTRY_VERIFY2_WITH_TIMEOUT(asked(wrapper, QStringLiteral("unzip")), "unzip was never called", ZOV_TEST_HANG_MS);
        } else {
            // Past its first piece, so that a copy stopped short shows.
            QVERIFY2(copying.tryAcquire(1, ZOV_TEST_HANG_MS), "the large profile was never copied");
            gate.release();
            QVERIFY2(copying.tryAcquire(1, ZOV_TEST_HANG_MS), "the copy of the large profile stopped by itself");
        }
        QVERIFY(transfer->IsBusy());
        owner.reset();
        gate.release(1000000);
        // The abandoned worker stops: its tool is stopped (left alone,
        // unzip would wait for an hour), its copy stops within a piece of
        // where it was held (what it staged, left for the next start, is
        // short of the whole profile).
        QVERIFY2(QThreadPool::globalInstance()->waitForDone(ZOV_TEST_HANG_MS), "the abandoned import never ended");
        if (!inUnzip) {
            QDirIterator staged(repositoryFolder.path(), {QStringLiteral("large.icc")}, QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
            QStringList copies;
            while (staged.hasNext()) {
                const QString copy = staged.next();
                copies.append(copy);
                QVERIFY2(QFileInfo(copy).size() <= 2 * FolderSwap::s_copyChunkBytes,
                         qPrintable(QStringLiteral("the copy went on after the quit: %1 bytes of %2 staged")
                                        .arg(QFileInfo(copy).size())
                                        .arg(largeBytes)));
            }
            QCOMPARE(copies.size(), 1);
        }
        QCOMPARE(settings()->Language(), QStringLiteral("de_DE"));
        QVERIFY(messages.texts().isEmpty());
        // The next start finds the repository as it was.
        LMRepository::RecoverLeftovers(QFileInfo(repository()->GetRepositoryPath()).absolutePath());
        QCOMPARE(repositorySnapshot(), before);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    LMApplication app(argc, argv);
    TestExportImport test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_exportimport.moc"
