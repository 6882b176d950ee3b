// The station's software update with the real package: the Debian package
// made here by cpack from the build tree (of the project's version, newer
// than the station the test plays), put in an update archive as
// "update.deb", signed with a test key and announced on a local update
// server, is fetched, verified, kept in the station's folder "updates" and
// handed whole to the opener, a real program run as xdg-open would be; its
// program reports the version it was offered as, which then is not offered
// again. An opener that takes nothing leaves the station running with the
// package kept and the command that installs it; the same archive altered
// after signing is refused.

#include "LMApplication.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SoftwareUpdateFlow.h"
#include "TempFolder.h"
#include "UpdateSettings.h"
#include "UpdateTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

using namespace UpdateTest;

namespace {

// The version CMake's project() names: the package and its program carry it.
const QString s_version = QStringLiteral(ZOV_PROJECT_VERSION);
const QString s_archive = QStringLiteral("zovlumo_%1.zip").arg(s_version);
const QString s_updates = QStringLiteral("/files/ZOVLM/Updates");
// The station the test plays is older than any release.
const QString s_olderVersion = QStringLiteral("0.9");

} // namespace

class TestUpdateHandover : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_scratch;
    Server m_server;
    QString m_key;
    QString m_package;
    QList<QMessageBoxHelper::Request> m_messages;
    int m_quits = 0;

    QString scratch(const QString &name) const { return m_scratch.filePath(name); }
    // A copy of the kept package made for the installer: its name, in a
    // hand-over folder in the temporary location.
    bool isHandOverCopy(const QString &path) const
    {
        const QFileInfo copy(path);
        return copy.fileName() == QFileInfo(keptPackage()).fileName()
            && copy.absoluteDir().dirName().startsWith(LMApplication::s_updateHandOverPrefix)
            && copy.absoluteDir().absolutePath().section(QLatin1Char('/'), 0, -2)
            == QDir(QDir::tempPath()).absolutePath();
    }
    QString keptPackage() const
    {
        return scratch(QStringLiteral("station/updates/zovlumo_%1.deb").arg(s_version));
    }

    // A shell script in the scratch folder, made executable.
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = scratch(name);
        if (!WriteFile(path, "#!/bin/sh\n" + body))
            return QString();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    // The opener that takes the package: it copies what it was given into
    // the folder named by its first argument, notes the path, ends with 0.
    void useTakingOpener()
    {
        const QString taker = script(QStringLiteral("taker.sh"),
                                     "cp \"$2\" \"$1/handed.deb\" && printf '%s' \"$2\" >\"$1/handed.txt\"\n");
        QVERIFY(!taker.isEmpty());
        QDir(scratch(QStringLiteral("taken"))).removeRecursively();
        QVERIFY(QDir().mkpath(scratch(QStringLiteral("taken"))));
        SoftwareUpdateFlow::SetOpener(taker, {scratch(QStringLiteral("taken"))});
        // It answers: the flow waits for that answer, however busy the
        // machine (an earlier case may have left a short time-out).
        SoftwareUpdateFlow::SetOpenerTimeout(ZOV_TEST_HANG_MS);
    }

    // Signs and announces the archive for the update folder as the release
    // does (as a test server's: the build's package is a development build
    // unless the build is the release).
    void publish(const QString &archive)
    {
        QString output;
#ifdef ZOV_PUBLISH_SCRIPT
        QVERIFY2(Run(QStringLiteral("bash"),
                     {QStringLiteral(ZOV_PUBLISH_SCRIPT), QStringLiteral("--no-package-check"), QStringLiteral("--key"),
                      m_key, QStringLiteral("--archive"),
                      archive, QStringLiteral("--folder"), QStringLiteral("Updates"), QStringLiteral("--version"),
                      s_version, QStringLiteral("--out"), m_server.LocalPath(QString())},
                     QString(), &output),
                 qPrintable(output));
#else
        // The detached Ed25519 signature of the archive beside it.
        const QString served = m_server.LocalPath(s_updates + QLatin1Char('/') + s_archive);
        QVERIFY(m_server.Put(s_updates + QLatin1Char('/') + s_archive, ReadFile(archive)));
        QVERIFY2(Run(QStringLiteral(ZOV_TEST_OPENSSL),
                     {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                      QStringLiteral("-inkey"), m_key, QStringLiteral("-in"), served, QStringLiteral("-out"),
                      served + QStringLiteral(".sig")},
                     QString(), &output),
                 qPrintable(output));
        QVERIFY(m_server.Put(s_updates + QStringLiteral("/latestInfo.txt"), (s_version + ';' + s_archive).toUtf8()));
#endif
    }

    // The flow rests: idle, ready, or handed over (the station quitting).
    bool settled(SoftwareUpdateFlow *flow)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ZOV_TEST_HANG_MS) {
            const auto stage = flow->CurrentStage();
            if (stage == SoftwareUpdateFlow::Idle || stage == SoftwareUpdateFlow::Ready
                || stage == SoftwareUpdateFlow::HandedOver)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorText()));
        m_key = scratch(QStringLiteral("test-signing.pem"));
        const QString der = scratch(QStringLiteral("test-public.der"));
        QVERIFY(Run(QStringLiteral(ZOV_TEST_OPENSSL), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                       QStringLiteral("ed25519"), QStringLiteral("-out"), m_key}));
        QVERIFY(Run(QStringLiteral(ZOV_TEST_OPENSSL),
                    {QStringLiteral("pkey"), QStringLiteral("-in"), m_key, QStringLiteral("-pubout"),
                     QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der}));
        UpdateSettings::SetSoftwareServer(m_server.Address());
        UpdateSettings::SetSoftwarePublicKey(QString::fromLatin1(ReadFile(der).toBase64()));
        QCoreApplication::setApplicationVersion(s_olderVersion);
        // The station's folder, where it keeps the verified package.
        QVERIFY(QDir().mkpath(scratch(QStringLiteral("station"))));
        Repository::Create(scratch(QStringLiteral("station")));

        // The real package, as the build makes it.
        QString output;
        QVERIFY2(Run(QStringLiteral("cpack"),
                     {QStringLiteral("--config"), QStringLiteral(ZOV_CPACK_CONFIG), QStringLiteral("-B"),
                      scratch(QStringLiteral("package"))},
                     QString(), &output),
                 qPrintable(output));
        const QStringList debs = QDir(scratch(QStringLiteral("package")))
                                     .entryList({QStringLiteral("zovlumo_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_package = scratch(QStringLiteral("package/")) + debs.first();

        QMessageBoxHelper::SetResponder([this](const QMessageBoxHelper::Request &r) {
            m_messages.append(r);
            return int(r.kind == QMessageBoxHelper::Kind::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
        });
        SoftwareUpdateFlow::SetQuitHandler([this]() { ++m_quits; });
        // The desktop's default application for Debian packages: gdebi.
        const QString query = script(QStringLiteral("default-installer.sh"), "echo gdebi.desktop\n");
        QVERIFY(!query.isEmpty());
        SoftwareUpdateFlow::SetDefaultQuery(query);
    }

    void init()
    {
        m_messages.clear();
        m_quits = 0;
        QCoreApplication::setApplicationVersion(s_olderVersion);
        SoftwareUpdateFlow::SetOpenerTimeout(0);
        QDir(scratch(QStringLiteral("station/updates"))).removeRecursively();
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        SoftwareUpdateFlow::SetOpener(QString());
        SoftwareUpdateFlow::SetOpenerTimeout(0);
        SoftwareUpdateFlow::SetDefaultQuery(QString());
        SoftwareUpdateFlow::SetQuitHandler(nullptr);
        UpdateSettings::Reset();
    }

    void realPackageIsHandedToTheInstaller()
    {
        const QByteArray package = ReadFile(m_package);
        QVERIFY(package.size() > 100000);
        const QString archive = scratch(s_archive);
        QVERIFY(MakeZip(archive, {{QStringLiteral("update.deb"), package}}));
        publish(archive);
        useTakingOpener();

        {
            SoftwareUpdateFlow flow;
            QVERIFY(flow.Check());
            QVERIFY(settled(&flow));
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages.first().text,
                     QStringLiteral("Download completed. Would you like to update the software now?"));
            QCOMPARE(m_quits, 1);
        }

        // The opener got a copy of the kept package, a file of the same name
        // in a hand-over folder of the run, that dpkg reads as the
        // station's version.
        const QString handed = QString::fromUtf8(ReadFile(scratch(QStringLiteral("taken/handed.txt"))));
        QVERIFY2(isHandOverCopy(handed), qPrintable(handed));
        QVERIFY(ReadFile(scratch(QStringLiteral("taken/handed.deb"))) == package);
        QVERIFY(ReadFile(keptPackage()) == package);
        QString fields;
        QVERIFY(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), handed, QStringLiteral("Package"),
                                                 QStringLiteral("Version")},
                    QString(), &fields));
        // (The package's version is the build's: the program's number, with
        // the commit where the build is no release: "~git" before the
        // release's tag, "+git" after it.)
        const QString packageVersion = QString::fromUtf8(ReadFile(QStringLiteral(ZOV_PACKAGE_VERSION_FILE))).trimmed();
        QVERIFY2(packageVersion == s_version || packageVersion.startsWith(s_version + QLatin1String("~git"))
                     || packageVersion.startsWith(s_version + QLatin1String("+git")),
                 qPrintable(packageVersion));
        QCOMPARE(fields, QStringLiteral("Package: zovlumo\nVersion: %1\n").arg(packageVersion));
        QString contents;
        QVERIFY(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), handed}, QString(), &contents));
        QVERIFY(contents.contains(QStringLiteral("./opt/zovlumo/zovlumo\n")));

        // Installed, its program reports the version the package carries ...
        const QString root = scratch(QStringLiteral("installed"));
        QVERIFY(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), handed, root}));
        QString reported;
        QVERIFY2(Run(root + QStringLiteral("/opt/zovlumo/zovlumo"), {QStringLiteral("--version")}, QString(),
                     &reported),
                 qPrintable(reported));
        QCOMPARE(reported, QStringLiteral("zovlumo %1\n").arg(s_version));

        // ... and a station of that version is not offered it again; its
        // start removes the kept package, which is installed now.
        QCoreApplication::setApplicationVersion(reported.section(QLatin1Char(' '), 1).trimmed());
        SoftwareUpdateFlow::RemoveSettledPackages();
        QVERIFY(!QFileInfo::exists(keptPackage()));
        m_messages.clear();
        SoftwareUpdateFlow flow;
        QVERIFY(flow.Check());
        QVERIFY(settled(&flow));
        QCOMPARE(flow.CurrentStage(), SoftwareUpdateFlow::Idle);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("The software is already up to date"));
        QCOMPARE(m_quits, 1);
    }

    void installerThatTakesNothing_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("told");
        const QString notHanded = QStringLiteral("The update could not be handed to the package installer");
        // xdg-open finds no handler for the .deb and ends with 3.
        QTest::newRow("no handler") << QByteArray("echo 'xdg-open: no method available' >&2; exit 3\n") << 0
                                    << notHanded;
        QTest::newRow("opener crashes") << QByteArray("kill -SEGV $$\n") << 0 << notHanded;
        QTest::newRow("opener missing") << QByteArray() << 0 << notHanded;
        // Still running when its time is up: no answer is no hand-over, and
        // the operator learns that the installer may still come up.
        QTest::newRow("no answer") << QByteArray("exec sleep 600\n") << 300
                                   << QStringLiteral("The package installer has not answered yet");
    }
    void installerThatTakesNothing()
    {
        QFETCH(QByteArray, opener);
        QFETCH(int, timeoutMs);
        QFETCH(QString, told);
        const QByteArray package = ReadFile(m_package);
        const QString archive = scratch(s_archive);
        QVERIFY(MakeZip(archive, {{QStringLiteral("update.deb"), package}}));
        publish(archive);
        const QString program = opener.isEmpty() ? scratch(QStringLiteral("no-such-opener"))
                                                 : script(QStringLiteral("opener.sh"), opener);
        QVERIFY(!program.isEmpty());
        SoftwareUpdateFlow::SetOpener(program);
        SoftwareUpdateFlow::SetOpenerTimeout(timeoutMs);

        auto flow = std::make_unique<SoftwareUpdateFlow>();
        QVERIFY(flow->Check());
        QVERIFY(settled(flow.get()));
        // The station runs on, the package still ready to install.
        QCOMPARE(m_quits, 0);
        QCOMPARE(flow->CurrentStage(), SoftwareUpdateFlow::Ready);
        QCOMPARE(flow->PackagePath(), keptPackage());
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages.at(1).text, told);
        // The operator is told where the verified package is and how to
        // install it.
        const QString how = m_messages.at(1).informativeText;
        QVERIFY2(how.contains(QStringLiteral("apt-get install ") + keptPackage()), qPrintable(how));
        QVERIFY2(how.contains(QStringLiteral("as root or with sudo")), qPrintable(how));

        // Kept where the operator reaches it, in the station's folder and not
        // in its temporary folder (which goes with the process), also once
        // the flow is gone.
        flow.reset();
        QVERIFY(ReadFile(keptPackage()) == package);
        QVERIFY(!keptPackage().startsWith(TempFolder::Path() + QLatin1Char('/')));
        QCOMPARE(QDir(scratch(QStringLiteral("station/updates")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(keptPackage()).fileName()});

        // A later try with an installer that takes it quits the station.
        useTakingOpener();
        flow = std::make_unique<SoftwareUpdateFlow>();
        m_messages.clear();
        QVERIFY(flow->Check());
        QVERIFY(settled(flow.get()));
        QCOMPARE(m_quits, 1);
        QVERIFY(isHandOverCopy(QString::fromUtf8(ReadFile(scratch(QStringLiteral("taken/handed.txt"))))));
        QVERIFY(ReadFile(keptPackage()) == package);
    }

    void alteredPackageIsRefused()
    {
        // Signed as built, then one byte of the package changed on the way.
        QByteArray package = ReadFile(m_package);
        const QString archive = scratch(s_archive);
        QVERIFY(MakeZip(archive, {{QStringLiteral("update.deb"), package}}));
        publish(archive);
        package[package.size() / 2] = char(package.at(package.size() / 2) ^ 0x01);
        QVERIFY(MakeZip(scratch(QStringLiteral("altered.zip")), {{QStringLiteral("update.deb"), package}}));
        QVERIFY(m_server.Put(s_updates + QLatin1Char('/') + s_archive, ReadFile(scratch(QStringLiteral("altered.zip")))));

        useTakingOpener();
        SoftwareUpdateFlow flow;
        QVERIFY(flow.Check());
        QVERIFY(settled(&flow));
        QCOMPARE(flow.CurrentStage(), SoftwareUpdateFlow::Idle);
        QVERIFY(!QFileInfo::exists(scratch(QStringLiteral("taken/handed.txt"))));
        QCOMPARE(m_quits, 0);
        QVERIFY(!QFileInfo::exists(keptPackage()));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("The update package was refused; nothing was installed"));
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QApplication app(argc, argv);
    TestUpdateHandover test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_update_handover.moc"
