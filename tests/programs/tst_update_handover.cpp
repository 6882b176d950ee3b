// The station's software update with the real package: the Debian package
// made here by cpack (at a version newer than the running station), put in
// an update archive as "update.deb", signed with a test key and announced on
// a local update server, is fetched, verified and handed to the package
// installer whole; the same archive altered after signing is refused.

#include "QMessageBoxHelper.h"
#include "SoftwareUpdateFlow.h"
#include "UpdateSettings.h"
#include "UpdateTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

using namespace UpdateTest;

namespace {

const QString s_version = QStringLiteral("1.2.23");
const QString s_archive = QStringLiteral("zovlumo_1.2.23.zip");
const QString s_updates = QStringLiteral("/files/ZOVLM/Updates");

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
    QList<QByteArray> m_handed;
    QList<QUrl> m_installed;
    int m_quits = 0;

    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

    // Signs and announces the archive for the update folder as the release
    // does.
    void publish(const QString &archive)
    {
        QString output;
#ifdef ZOV_PUBLISH_SCRIPT
        QVERIFY2(Run(QStringLiteral("bash"),
                     {QStringLiteral(ZOV_PUBLISH_SCRIPT), QStringLiteral("--key"), m_key, QStringLiteral("--archive"),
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

    bool settled(SoftwareUpdateFlow *flow)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            if (flow->CurrentStage() == SoftwareUpdateFlow::Idle || flow->CurrentStage() == SoftwareUpdateFlow::Ready)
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
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.22"));

        // The real package, one version up, from the build tree.
        QString output;
        QVERIFY2(Run(QStringLiteral("cpack"),
                     {QStringLiteral("-D"), QStringLiteral("CPACK_PACKAGE_VERSION=") + s_version,
                      QStringLiteral("--config"), QStringLiteral(ZOV_CPACK_CONFIG), QStringLiteral("-B"),
                      scratch(QStringLiteral("package"))},
                     QString(), &output),
                 qPrintable(output));
        const QStringList debs =
            QDir(scratch(QStringLiteral("package"))).entryList({QStringLiteral("zovlumo_1.2.23_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_package = scratch(QStringLiteral("package/")) + debs.first();

        QMessageBoxHelper::SetResponder([this](const QMessageBoxHelper::Request &r) {
            m_messages.append(r);
            return int(r.kind == QMessageBoxHelper::Kind::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
        });
        SoftwareUpdateFlow::SetInstaller([this](const QUrl &url) {
            m_installed.append(url);
            m_handed.append(ReadFile(url.toLocalFile()));
            return true;
        });
        SoftwareUpdateFlow::SetQuitHandler([this]() { ++m_quits; });
    }

    void init()
    {
        m_messages.clear();
        m_installed.clear();
        m_handed.clear();
        m_quits = 0;
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        SoftwareUpdateFlow::SetInstaller(nullptr);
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

        SoftwareUpdateFlow flow;
        QVERIFY(flow.Check());
        QVERIFY(settled(&flow));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("Download completed. Would you like to update the software now?"));
        QCOMPARE(m_installed.size(), 1);
        QCOMPARE(m_quits, 1);

        // The installer got the package itself, a file named *.deb that
        // dpkg reads as the station's newer version.
        const QString handed = m_installed.first().toLocalFile();
        QCOMPARE(QFileInfo(handed).fileName(), QStringLiteral("update.deb"));
        QVERIFY(m_handed.first() == package);
        QString fields;
        QVERIFY(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), handed, QStringLiteral("Package"),
                                                 QStringLiteral("Version")},
                    QString(), &fields));
        QCOMPARE(fields, QStringLiteral("Package: zovlumo\nVersion: 1.2.23\n"));
        QString contents;
        QVERIFY(Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), handed}, QString(), &contents));
        QVERIFY(contents.contains(QStringLiteral("./opt/zovlumo/zovlumo\n")));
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

        SoftwareUpdateFlow flow;
        QVERIFY(flow.Check());
        QVERIFY(settled(&flow));
        QCOMPARE(flow.CurrentStage(), SoftwareUpdateFlow::Idle);
        QVERIFY(m_installed.isEmpty());
        QCOMPARE(m_quits, 0);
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
