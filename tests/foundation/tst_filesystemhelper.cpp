#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "Repository.h"
#include "TempFolder.h"

#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestFileSystemHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    static QByteArray readBytes(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeBytes(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The temporary location holds the station's folders only where no one
    // else can rename them or put others in their place: a folder (and
    // every folder above it) of the user's or root's, writable by no one
    // else unless sticky. Elsewhere /tmp is taken, or none.
    void aTemporaryLocationOthersCanRewriteIsNotUsed_data()
    {
        QTest::addColumn<QString>("layout"); // modes from the scratch folder down, "/"-separated; "u" other owner
        QTest::addColumn<bool>("taken");
        QTest::newRow("private") << QStringLiteral("700") << true;
        QTest::newRow("sticky, writable by all") << QStringLiteral("1777") << true;
        QTest::newRow("writable by all, not sticky") << QStringLiteral("777") << false;
        QTest::newRow("writable by the group, not sticky") << QStringLiteral("770") << false;
        QTest::newRow("private, in a folder writable by all") << QStringLiteral("777/700") << false;
        QTest::newRow("another user's") << QStringLiteral("755u") << false;
    }
    void aTemporaryLocationOthersCanRewriteIsNotUsed()
    {
        QFETCH(QString, layout);
        QFETCH(bool, taken);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QString folder = scratch.path();
        int depth = 0;
        for (QString mode : layout.split(QLatin1Char('/'))) {
            folder += QStringLiteral("/f%1").arg(++depth);
            QVERIFY(QDir().mkpath(folder));
            const bool other = mode.endsWith(QLatin1Char('u'));
            mode.remove(QLatin1Char('u'));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode.toUInt(nullptr, 8)), 0);
            if (other)
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        if (layout.endsWith(QLatin1Char('u')) && ::geteuid() == 65534)
            QSKIP("the test runs as the user it lends the folder to");
        QString why;
        QCOMPARE(TempFolder::IsPrivateLocation(folder, &why), taken);
        QCOMPARE(why.isEmpty(), taken);
        // As TMPDIR: used where it holds, else /tmp (which holds here).
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        const QString location = TempFolder::Location();
        saved.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", saved);
        if (TempFolder::IsPrivateLocation(QStringLiteral("/tmp")))
            QCOMPARE(location, taken ? QDir::cleanPath(folder) : QStringLiteral("/tmp"));
    }

    void relativeOrMissingTemporaryLocations()
    {
        QVERIFY(!TempFolder::IsPrivateLocation(QStringLiteral("relative/tmp")));
        QVERIFY(!TempFolder::IsPrivateLocation(QString()));
        QVERIFY(!TempFolder::IsPrivateLocation(m_dir.filePath(QStringLiteral("missing"))));
    }

    // TMPDIR as a relative path is refused, even where it names a private
    // folder from the working folder, and a TMPDIR that names nothing is
    // said with its name and why: /tmp is taken instead.
    void aRelativeOrMissingTmpdirIsRefusedAndNamed_data()
    {
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("why");
        QTest::newRow("relative, a private folder from here") << "private-tmp" << "is no absolute path";
        QTest::newRow("relative with a dot") << "./private-tmp" << "is no absolute path";
        QTest::newRow("missing") << "@/missing-tmp" << "does not exist";
        QTest::newRow("a file") << "@/file-tmp" << "is no folder";
    }
    void aRelativeOrMissingTmpdirIsRefusedAndNamed()
    {
        QFETCH(QString, tmpdir);
        QFETCH(QString, why);
        if (!TempFolder::IsPrivateLocation(QStringLiteral("/tmp")))
            QSKIP("/tmp is not a private location here");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("private-tmp")));
        QCOMPARE(::chmod(QFile::encodeName(scratch.filePath(QStringLiteral("private-tmp"))).constData(), 0700), 0);
        writeBytes(scratch.filePath(QStringLiteral("file-tmp")), "x");
        tmpdir.replace(QLatin1Char('@'), scratch.path());
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch.path()));
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmpdir));
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg)
                    warnings.append(text);
            });
        const QString location = TempFolder::Location();
        qInstallMessageHandler(previous);
        saved.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", saved);
        QDir::setCurrent(working);
        QCOMPARE(location, QStringLiteral("/tmp"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(tmpdir) && warnings.first().contains(why), qPrintable(warnings.first()));
    }

    void pathCombine_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two parts") << QStringList{"/a", "b"} << "/a/b";
        QTest::newRow("doubled separators") << QStringList{"/a/", "/b"} << "/a/b";
        QTest::newRow("empty second") << QStringList{"/a", ""} << "/a";
        QTest::newRow("empty first gives root path") << QStringList{"", "b"} << "/b";
        QTest::newRow("empty middle part skipped") << QStringList{"/a", "b", "", "d"} << "/a/b/d";
        QTest::newRow("dot-dot removes a component") << QStringList{"/a", "b", "..", "c"} << "/a/c";
        QTest::newRow("dot dropped, trailing separator removed") << QStringList{"/a", ".", "c/"} << "/a/c";
        QTest::newRow("eight parts") << QStringList{"/1", "2", "3", "4", "5", "6", "7", "8"} << "/1/2/3/4/5/6/7/8";
    }
    void pathCombine()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, expected);
        while (parts.size() < 8)
            parts << QString();
        QCOMPARE(FileSystemHelper::PathCombine(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5],
                                               parts[6], parts[7]),
                 expected);
    }

    void createDirectoryAndExists()
    {
        const QString deep = path("x/y/z");
        QVERIFY(!FileSystemHelper::FileExists(deep));
        QVERIFY(FileSystemHelper::CreateDirectory(deep));
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(FileSystemHelper::CreateDirectory(deep)); // already there
        QVERIFY(FileSystemHelper::FileExists(deep));      // folders count
        writeBytes(path("x/file"), "1");
        QVERIFY(FileSystemHelper::FileExists(path("x/file")));
        // A file in the way of a folder.
        QVERIFY(!FileSystemHelper::CreateDirectory(path("x/file/sub")));
    }

    void textFiles()
    {
        const QString file = path("text.txt");
        const QString text = QStringLiteral("Zeile eins\r\nligne deux \u00e9\n\u4e09");
        QVERIFY(FileSystemHelper::WriteTextFile(file, text));
        QCOMPARE(readBytes(file), text.toUtf8()); // UTF-8, no byte-order mark, line ends kept
        QCOMPARE(FileSystemHelper::ReadTextFile(file), text);

        // A shorter text truncates the file.
        QVERIFY(FileSystemHelper::WriteTextFile(file, QStringLiteral("short")));
        QCOMPARE(readBytes(file), QByteArray("short"));

        QVERIFY(!FileSystemHelper::WriteTextFile(path("missing-folder/t.txt"), "x"));
        QCOMPARE(FileSystemHelper::ReadTextFile(path("missing.txt")), QString());
    }

    void failedWriteIsReported()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        QVERIFY(!FileSystemHelper::WriteTextFile("/dev/full", QStringLiteral("data that cannot be stored")));
    }

    void deleteAndMove()
    {
        const QString a = path("move-a.txt");
        const QString b = path("move-b.txt");
        writeBytes(a, "A");
        writeBytes(b, "B");
        QVERIFY(!FileSystemHelper::MoveFile(a, b)); // never replaces
        QCOMPARE(readBytes(a), QByteArray("A"));
        QCOMPARE(readBytes(b), QByteArray("B"));
        QVERIFY(FileSystemHelper::DeleteFile(b));
        QVERIFY(!FileSystemHelper::DeleteFile(b));
        QVERIFY(FileSystemHelper::MoveFile(a, b));
        QVERIFY(!QFileInfo::exists(a));
        QCOMPARE(readBytes(b), QByteArray("A"));
        QVERIFY(!FileSystemHelper::MoveFile(path("nothing"), path("nothing2")));

        // Folders move too.
        QVERIFY(FileSystemHelper::CreateDirectory(path("move-dir/sub")));
        QVERIFY(FileSystemHelper::MoveFile(path("move-dir"), path("moved-dir")));
        QVERIFY(QFileInfo(path("moved-dir/sub")).isDir());
        QVERIFY(!QFileInfo::exists(path("move-dir")));
    }

    // Where the file system cannot rename without replacing, a file written
    // under the target name just before the move is never replaced: the
    // move fails and both files stay as they are. A free name is taken.
    void renameNoReplaceWithoutItsRename()
    {
        const QString from = path("no-replace-part");
        const QString to = path("no-replace.jpg");
        writeBytes(from, "prepared");
        DurableFile::s_noReplaceSeams.withoutRenameNoReplace = true;
        DurableFile::s_noReplaceSeams.beforeNewName = [](const QByteArray &target) {
            writeBytes(QFile::decodeName(target), "dropped meanwhile");
        };
        const int raced = DurableFile::RenameNoReplace(QFile::encodeName(from), QFile::encodeName(to));
        DurableFile::s_noReplaceSeams.beforeNewName = nullptr;
        QCOMPARE(raced, EEXIST);
        QCOMPARE(readBytes(to), QByteArray("dropped meanwhile"));
        QCOMPARE(readBytes(from), QByteArray("prepared"));

        const QString free = path("no-replace-2.jpg");
        const int moved = DurableFile::RenameNoReplace(QFile::encodeName(from), QFile::encodeName(free));
        DurableFile::s_noReplaceSeams.withoutRenameNoReplace = false;
        QCOMPARE(moved, 0);
        QCOMPARE(readBytes(free), QByteArray("prepared"));
        QVERIFY(!QFileInfo::exists(from));
        QCOMPARE(QFileInfo(free).size(), qint64(8));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(free).constData(), &st), 0);
        QCOMPARE(st.st_nlink, nlink_t(1));
        QCOMPARE(DurableFile::RenameNoReplace(QFile::encodeName(path("gone")), QFile::encodeName(path("gone-2"))),
                 ENOENT);
    }

    // A move aside claims only free names: a name a file has is passed over
    // before its claim, one whose claim is another's is passed over with
    // that claim untouched, and a claim is undone only for a name the move
    // lost, and only the claim that was made for it.
    void renameAsideClaimsOnlyFreeNames()
    {
        QVERIFY(FileSystemHelper::CreateDirectory(path("aside")));
        writeBytes(path("aside/x.jpg"), "first");
        writeBytes(path("aside/x-2.jpg.claim"), "another's claim");
        writeBytes(path("aside-from"), "later");
        QStringList claimed;
        const auto claim = [&claimed](const QString &target, QString *error) {
            claimed << QFileInfo(target).fileName();
            const int code = DurableFile::WriteNew(target + QStringLiteral(".claim"), "mine", error);
            return code == 0 ? DurableFile::Claim::Claimed
                             : code == EEXIST ? DurableFile::Claim::Taken : DurableFile::Claim::Failed;
        };
        const auto unclaim = [](const QString &target) { QFile::remove(target + QStringLiteral(".claim")); };
        // A file made under the third name between its claim and the move.
        DurableFile::s_noReplaceSeams.withoutRenameNoReplace = true;
        DurableFile::s_noReplaceSeams.beforeNewName = [](const QByteArray &target) {
            if (target.endsWith("/x-3.jpg"))
                writeBytes(QFile::decodeName(target), "raced");
        };
        auto restore = qScopeGuard([] { DurableFile::s_noReplaceSeams = {}; });
        QString error;
        const QString moved =
            DurableFile::RenameAside(path("aside-from"), path("aside"), QStringLiteral("x"), QStringLiteral(".jpg"),
                                     &error, claim, unclaim);
        QCOMPARE(moved, path("aside/x-4.jpg"));
        QCOMPARE(claimed, (QStringList{QStringLiteral("x-2.jpg"), QStringLiteral("x-3.jpg"), QStringLiteral("x-4.jpg")}));
        QCOMPARE(readBytes(path("aside/x.jpg")), QByteArray("first"));
        QCOMPARE(readBytes(path("aside/x-2.jpg.claim")), QByteArray("another's claim"));
        QCOMPARE(readBytes(path("aside/x-3.jpg")), QByteArray("raced"));
        QVERIFY(!QFileInfo::exists(path("aside/x-3.jpg.claim")));
        QCOMPARE(readBytes(path("aside/x-4.jpg.claim")), QByteArray("mine"));
        QCOMPARE(readBytes(moved), QByteArray("later"));
        // WriteNew never writes over a file.
        QCOMPARE(DurableFile::WriteNew(path("aside/x.jpg"), "over"), EEXIST);
        QCOMPARE(readBytes(path("aside/x.jpg")), QByteArray("first"));
        QCOMPARE(QDir(path("aside")).entryList(QDir::Files | QDir::Hidden).size(), 5);
    }

    void deleteFolder()
    {
        QVERIFY(FileSystemHelper::CreateDirectory(path("del/sub/.hidden")));
        writeBytes(path("del/sub/f"), "f");
        QVERIFY(FileSystemHelper::DeleteFolder(path("del")));
        QVERIFY(!QFileInfo::exists(path("del")));
        QVERIFY(FileSystemHelper::DeleteFolder(path("never-existed")));
    }

    void copyFolder()
    {
        QVERIFY(FileSystemHelper::CreateDirectory(path("src/sub/empty")));
        writeBytes(path("src/top.txt"), "top");
        writeBytes(path("src/.hidden"), "hidden");
        writeBytes(path("src/sub/inner.bin"), QByteArray("\x00\x01\x02", 3));

        QVERIFY(FileSystemHelper::CopyFolder(path("src"), path("dst")));
        QCOMPARE(readBytes(path("dst/top.txt")), QByteArray("top"));
        QCOMPARE(readBytes(path("dst/.hidden")), QByteArray("hidden"));
        QCOMPARE(readBytes(path("dst/sub/inner.bin")), QByteArray("\x00\x01\x02", 3));
        QVERIFY(QFileInfo(path("dst/sub/empty")).isDir());

        // An existing target folder: nothing is copied.
        QVERIFY(FileSystemHelper::CreateDirectory(path("existing")));
        QVERIFY(!FileSystemHelper::CopyFolder(path("src"), path("existing")));
        QVERIFY(QDir(path("existing")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

        // Exactly one new level: a missing parent fails; so does a trailing separator.
        QVERIFY(!FileSystemHelper::CopyFolder(path("src"), path("no-parent/dst")));
        QVERIFY(!FileSystemHelper::CopyFolder(path("src"), path("dst2/")));

        // A single file never replaces an existing one; a missing source fails.
        QVERIFY(!FileSystemHelper::CopyFolder(path("src/top.txt"), path("dst/sub/inner.bin")));
        QCOMPARE(readBytes(path("dst/sub/inner.bin")), QByteArray("\x00\x01\x02", 3));
        QVERIFY(FileSystemHelper::CopyFolder(path("src/top.txt"), path("copied.txt")));
        QCOMPARE(readBytes(path("copied.txt")), QByteArray("top"));
        QVERIFY(!FileSystemHelper::CopyFolder(path("nothing"), path("nothing-copy")));
    }

    // Links, FIFOs and sockets are never copied or followed: a tree holding
    // one is refused (the target keeps only what was copied before), a link
    // given as the source is refused, and a target that is a link is never
    // written through.
    void copyFolderRefusesLinks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "file";
        QTest::newRow("link to a folder") << "folder";
        QTest::newRow("link to a FIFO") << "fifo";
        QTest::newRow("FIFO itself") << "plain fifo";
        QTest::newRow("dangling link") << "dangling";
    }
    void copyFolderRefusesLinks()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const auto at = [&dir](const QString &relative) { return dir.filePath(relative); };
        QVERIFY(FileSystemHelper::CreateDirectory(at("outside/folder")));
        writeBytes(at("outside/secret.txt"), "secret");
        writeBytes(at("outside/folder/inner.txt"), "inner");
        QCOMPARE(::mkfifo(QFile::encodeName(at("outside/fifo")).constData(), 0600), 0);
        QVERIFY(FileSystemHelper::CreateDirectory(at("src/sub")));
        writeBytes(at("src/sub/plain.txt"), "plain");
        const QString entry = at("src/sub/entry");
        if (kind == QLatin1String("file"))
            QVERIFY(QFile::link(at("outside/secret.txt"), entry));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QFile::link(at("outside/folder"), entry));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(QFile::link(at("outside/fifo"), entry));
        else if (kind == QLatin1String("plain fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(at("outside/none"), entry));

        // A FIFO is never opened for reading (with no writer, that would
        // wait for good).
        QVERIFY(!FileSystemHelper::CopyFolder(at("src"), at("dst")));
        QVERIFY(!QFileInfo::exists(at("dst/sub/entry")) && !QFileInfo(at("dst/sub/entry")).isSymLink());
        QVERIFY(!QFileInfo::exists(at("dst/sub/entry/inner.txt")));

        // The link itself as the source, of a folder or of a file.
        QVERIFY(!FileSystemHelper::CopyFolder(entry, at("dst-direct")));
        QVERIFY(!QFileInfo::exists(at("dst-direct")) && !QFileInfo(at("dst-direct")).isSymLink());
    }

    void copyFileNeverWritesThroughALink()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("victim.txt"), "victim");
        writeBytes(dir.filePath("source.txt"), "source");
        QVERIFY(QFile::link(dir.filePath("victim.txt"), dir.filePath("target.txt")));
        QVERIFY(QFile::link(dir.filePath("missing.txt"), dir.filePath("dangling.txt")));
        QVERIFY(!FileSystemHelper::CopyFolder(dir.filePath("source.txt"), dir.filePath("target.txt")));
        QVERIFY(!FileSystemHelper::CopyFolder(dir.filePath("source.txt"), dir.filePath("dangling.txt")));
        QCOMPARE(readBytes(dir.filePath("victim.txt")), QByteArray("victim"));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing.txt")));
    }

    // The walk of an unpacked tree: only plain files and folders, within
    // the bounds of entries and bytes.
    void inspectTree()
    {
        QTemporaryDir dir;
        QVERIFY(FileSystemHelper::CreateDirectory(dir.filePath("t/a/b")));
        writeBytes(dir.filePath("t/a/one.bin"), QByteArray(1000, 'x'));
        writeBytes(dir.filePath("t/a/b/two.bin"), QByteArray(500, 'y'));
        writeBytes(dir.filePath("t/.hidden"), "h");

        FileSystemHelper::TreeLimits roomy;
        roomy.maxEntries = 100;
        roomy.maxBytes = 10000;
        const FileSystemHelper::TreeReport fine = FileSystemHelper::InspectTree(dir.filePath("t"), roomy);
        QVERIFY2(fine.ok, qPrintable(fine.problem));
        QCOMPARE(fine.entries, 5); // a, a/b, a/one.bin, a/b/two.bin, .hidden
        QCOMPARE(fine.bytes, qint64(1501));

        FileSystemHelper::TreeLimits fewEntries = roomy;
        fewEntries.maxEntries = 4;
        QVERIFY(!FileSystemHelper::InspectTree(dir.filePath("t"), fewEntries).ok);
        FileSystemHelper::TreeLimits fewBytes = roomy;
        fewBytes.maxBytes = 1500;
        const FileSystemHelper::TreeReport big = FileSystemHelper::InspectTree(dir.filePath("t"), fewBytes);
        QVERIFY(!big.ok);
        QVERIFY(!big.problem.isEmpty());

        QVERIFY(QFile::link(dir.filePath("t/a/one.bin"), dir.filePath("t/a/b/link")));
        const FileSystemHelper::TreeReport linked = FileSystemHelper::InspectTree(dir.filePath("t"), roomy);
        QVERIFY(!linked.ok);
        QVERIFY2(linked.problem.contains(QLatin1String("a/b/link")), qPrintable(linked.problem));
        QVERIFY(QFile::remove(dir.filePath("t/a/b/link")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("t/pipe")).constData(), 0600), 0);
        QVERIFY(!FileSystemHelper::InspectTree(dir.filePath("t"), roomy).ok);
        // The folder itself may not be a link either.
        QVERIFY(QFile::remove(dir.filePath("t/pipe")));
        QVERIFY(QFile::link(dir.filePath("t"), dir.filePath("t-link")));
        QVERIFY(!FileSystemHelper::InspectTree(dir.filePath("t-link"), roomy).ok);
    }

    // What came from outside is opened without following a link, never
    // waits on a FIFO and is read only up to a bound.
    void readFileNoFollow()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("plain.txt"), "plain text");
        QVERIFY(QFile::link(dir.filePath("plain.txt"), dir.filePath("link.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
        bool ok = false;
        QCOMPARE(FileSystemHelper::ReadFileNoFollow(dir.filePath("plain.txt"), 1000, &ok), QByteArray("plain text"));
        QVERIFY(ok);
        QCOMPARE(FileSystemHelper::ReadFileNoFollow(dir.filePath("link.txt"), 1000, &ok), QByteArray());
        QVERIFY(!ok);
        // Never opened (with no writer, that would wait for good).
        QCOMPARE(FileSystemHelper::ReadFileNoFollow(dir.filePath("fifo"), 1000, &ok), QByteArray());
        QVERIFY(!ok);
        QCOMPARE(FileSystemHelper::ReadFileNoFollow(dir.filePath("plain.txt"), 5, &ok), QByteArray());
        QVERIFY(!ok);
        QCOMPARE(FileSystemHelper::ReadFileNoFollow(dir.filePath("missing"), 1000, &ok), QByteArray());
        QVERIFY(!ok);
    }

    // A record of the station's own is streamed line by line up to a bound,
    // as a plain file only: never through a link, never waiting on a FIFO.
    void readOwnLinesNoFollow()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("lines.txt"), "one\ntwo\n\nlast without end");
        QVERIFY(QFile::link(dir.filePath("lines.txt"), dir.filePath("link.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
        QList<QByteArray> lines;
        const auto collect = [&lines](const QByteArray &line) {
            lines.append(line);
            return true;
        };
        QVERIFY(FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("lines.txt"), 1000, collect));
        QCOMPARE(lines, (QList<QByteArray>{"one", "two", "", "last without end"}));
        // The bound cuts the read: the line it cuts is not given.
        lines.clear();
        QVERIFY(FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("lines.txt"), 6, collect));
        QCOMPARE(lines, (QList<QByteArray>{"one"}));
        // The reader stops the read.
        lines.clear();
        QVERIFY(FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("lines.txt"), 1000, [&lines](const QByteArray &line) {
            lines.append(line);
            return false;
        }));
        QCOMPARE(lines, (QList<QByteArray>{"one"}));
        lines.clear();
        QString why;
        QVERIFY(!FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("link.txt"), 1000, collect, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("fifo"), 1000, collect, &why));
        QVERIFY(!FileSystemHelper::ReadOwnLinesNoFollow(dir.filePath("missing"), 1000, collect, &why));
        QVERIFY(lines.isEmpty());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("withoutExtension");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fileNameWithoutExtension");
        QTest::newRow("double extension") << "archive.tar.gz" << "archive.tar" << "archive.tar.gz" << "archive.tar";
        QTest::newRow("hidden file") << ".hidden" << "" << ".hidden" << "";
        QTest::newRow("no extension") << "README" << "README" << "README" << "README";
        QTest::newRow("dot in folder") << "/a.b/photo.final.jpg" << "/a.b/photo.final" << "photo.final.jpg" << "photo.final";
        QTest::newRow("dot only in folder") << "/a.b/photo" << "/a" << "photo" << "photo";
        QTest::newRow("trailing separator") << "/a/b/" << "/a/b/" << "" << "";
    }
    void fileNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, withoutExtension);
        QFETCH(QString, fileName);
        QFETCH(QString, fileNameWithoutExtension);
        QCOMPARE(FileSystemHelper::GetFileNameWithoutExtension(input), withoutExtension);
        QCOMPARE(FileSystemHelper::GetFileNameFromPath(input), fileName);
        QCOMPARE(FileSystemHelper::GetFileNameWithoutExtensionFromPath(input), fileNameWithoutExtension);
    }

    void programDirectory()
    {
        QCOMPARE(Repository::GetAppDirectory(), QString()); // before Create
        Repository::Create();
        QCOMPARE(Repository::GetAppDirectory(), QCoreApplication::applicationDirPath());
        QVERIFY(!Repository::GetAppDirectory().endsWith('/'));
        Repository::Create(m_dir.path() + "/x/");
        QCOMPARE(Repository::GetAppDirectory(), QDir::cleanPath(m_dir.path() + "/x"));
        QCOMPARE(Repository::GetDataDirectory(), QDir::cleanPath(m_dir.path() + "/x"));
    }

    void stationFolderOfAnInstalledProgram()
    {
        // A build tree (writable, no marker) keeps its work beside the program.
        const QString program = m_dir.path() + "/opt/zovlumo";
        const QString home = m_dir.path() + "/home/operator";
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(home));
        QCOMPARE(Repository::ChooseDataDirectory(program + "/", home), program);
        Repository::Create();
        QCOMPARE(Repository::GetDataDirectory(), QCoreApplication::applicationDirPath());

        // The package's marker sends it to the user's folder, whoever runs it.
        QFile marker(program + "/" + Repository::s_installMarkerFileName);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(Repository::ChooseDataDirectory(program, home), home + "/ZovLumo");
        Repository::Create(program, Repository::ChooseDataDirectory(program, home));
        QCOMPARE(Repository::GetAppDirectory(), program);
        QCOMPARE(Repository::GetDataDirectory(), home + "/ZovLumo");
        QVERIFY(marker.remove());

        // So does a folder the user may not write (root may write anywhere:
        // there the marker alone decides).
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        const bool writable = QFileInfo(program).isWritable();
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (writable)
            QSKIP("Running as root: a folder without write permission is still writable");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        const QString chosen = Repository::ChooseDataDirectory(program, home);
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(chosen, home + "/ZovLumo");
    }
};

QTEST_GUILESS_MAIN(TestFileSystemHelper)
#include "tst_filesystemhelper.moc"
