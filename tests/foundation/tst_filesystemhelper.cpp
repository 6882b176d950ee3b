#include "FileSystemHelper.h"
#include "Repository.h"

#include <QtTest>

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
