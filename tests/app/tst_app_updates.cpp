// Software and firmware updates against a real HTTP server on 127.0.0.1
// (update_test_server.py) with archives made by zip and signed with keys
// made by openssl, an installer double, and emulated printers for the
// firmware; plus the pieces on their own: info file, versions, model
// folders, the last-update cache, "data.xml" and the signature check.

#include "DurableFile.h"
#include "FirmwarePackage.h"
#include "FirmwareUpdateCache.h"
#include "FirmwareUpdateFlow.h"
#include "FolderSwap.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "PackageSignature.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SoftwareUpdateFlow.h"
#include "TempFolder.h"
#include "TestCertificates.h"
#include "UpdateInfo.h"
#include "UpdateSettings.h"
#include "UpdateTestSupport.h"
#include "VerifiedUnpack.h"
#include "ZovInterface.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include "utilx.h"
#include "zovemu.h"
#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif

#include <QCryptographicHash>
#include <memory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtEndian>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace UpdateTest;

namespace {

// Installed as the emulator library's sleep hook in initTestCase and removed again in
// cleanupTestCase; it returns at once and does nothing with the time it is handed.
void skipSleep(unsigned milliseconds)
{
    Q_UNUSED(milliseconds);
}

// Server paths the flows read from: the software's info file and archives sit directly under
// s_updates, and firmware sits in one folder per model under s_firmwares (the tests use "/VT450").
// Tests build full paths by appending "/latestInfo.txt", an archive name or a model folder.
const QString s_updates = QStringLiteral("/files/ZOVLM/Updates");
const QString s_firmwares = QStringLiteral("/files/ZOVLM/Firmwares");

// Keeps only the main text of each recorded message-box request, in the order the boxes were asked
// for. One QCOMPARE against a list then checks both which boxes appeared and how many; the
// informative text is checked separately through m_messages.
QStringList texts(const QList<QMessageBoxHelper::Request> &log)
{
    QStringList result;
    for (const auto &r : log)
        result << r.text;
    return result;
}

// What software updates left: unpack folders in the temporary location,
// and unpack folders or packages in the station's folder of kept packages.
// The files this process holds open inside `folder` (also removed ones).
QStringList filesHeldIn(const QString &folder)
{
    // Each entry in /proc/self/fd is a symbolic link to whatever that descriptor refers to.
    // Reading the link yields the file's path, and Linux appends " (deleted)" to it for removed
    // files, so removed files still match the folder prefix below.
    QStringList held;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // readlink writes no terminating zero. One byte less than the buffer is requested, and
        // only the returned length is used to build the QByteArray, so the buffer is never read as
        // a C string.
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(name)).constData(), target, sizeof target - 1);
        // An entry whose link cannot be read returns -1 and is skipped, for example a descriptor
        // that was closed between the listing and the read.
        if (length <= 0)
            continue;
        const QString path = QFile::decodeName(QByteArray(target, int(length)));
        // The slash is appended so that a sibling folder sharing the name as a prefix, such as
        // "/tmp/a2" when the folder is "/tmp/a", is not counted as inside it.
        if (path.startsWith(folder + QLatin1Char('/')))
            held.append(path);
    }
    return held;
}

// Counts the update folders in the temporary location plus every entry in the folder of kept
// packages, hidden ".unpack-" folders included. softwareRefused compares this count before and
// after a check, so any file or folder left behind in either place raises it.
int updateFolders()
{
    return QDir::temp().entryList({QStringLiteral("zovlumo-update-*")}, QDir::Dirs).size()
        + QDir(SoftwareUpdateFlow::PackageFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size();
}

} // namespace

// Qt Test object that main runs against a single application. initTestCase builds the station
// once, with an emulated VT450 printer whose serial is "FW1". init then resets the update settings
// and the recording state before every test function. The local server, the two signers and the
// message and installer recorders are shared by all tests, so each test restores whatever it
// changes, mostly through qScopeGuard.
class TestUpdates : public QObject
{
    Q_OBJECT

public:
    // Stores the application without owning it. main creates both the application and the test
    // object on its stack, and the application outlives qExec.
    explicit TestUpdates(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    // Given to Repository::Create as the program folder. By default the folder of kept packages is
    // "updates" inside it, which keptPackagesAtStart checks.
    QTemporaryDir m_program;
    // Holds the signers' keys, the generated certificates, the firmware cache file and the
    // throwaway folders of individual tests; all of it goes when the test object is destroyed.
    QTemporaryDir m_scratch;
    // Started in initTestCase. init sets its address as both the software server and the firmware
    // server before every test and clears its per-path rules.
    Server m_server;
    // The same over https with a certificate of a CA the station does not
    // know.
    Server m_untrusted;
    // init hands m_signer's public key to both flows. m_stranger signs with a key the station is
    // never given, so whatever it signs must be refused.
    Signer m_signer;
    Signer m_stranger;
    // Every message-box request in the order it was made, appended by the responder set in
    // initTestCase and cleared by init and by tests that want to look at one phase only.
    QList<QMessageBoxHelper::Request> m_messages;
    // The answer the responder gives to Yes/No boxes; every other box gets Ok. init resets it to
    // Yes, so an offered install goes ahead unless the test sets No, which keeps the package ready
    // instead.
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    // The URL of every package given to the test installer. When it is empty, nothing was handed
    // over.
    QList<QUrl> m_installed;
    // What the test installer returns. false makes a hand-over fail while the URL is still
    // recorded.
    bool m_installerTakes = true;
    // Counts calls of the quit handler. A hand-over that succeeds ends the station once, so the
    // tests expect either 0 or 1.
    int m_quits = 0;
    // The emulator's id for the "FW1" printer, returned by zovemu_add_model. It is used with
    // zovemu_set and for the flash count and log.
    int m_printer = 0;

    // Several tests delete the flow returned here and rely on the next call giving them a new one,
    // as their comments say. The pointer is therefore fetched on every call and never stored.
    SoftwareUpdateFlow *software() { return SoftwareUpdateFlow::ForApplication(m_app); }
    FirmwareUpdateFlow *firmware() { return FirmwareUpdateFlow::ForApplication(m_app); }

    // Waits until the software flow rests (idle or ready).
    bool softwareSettled()
    {
        // Polls every 20 ms through qWait, which keeps the event loop running so that network
        // replies and the signals from worker threads are delivered. Once ZOV_TEST_HANG_MS has
        // passed it gives false, which callers QVERIFY, so a flow that never settles fails its
        // test instead of hanging the run. HandedOver counts as resting because that is where the
        // station has been asked to quit.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ZOV_TEST_HANG_MS) {
            const auto stage = software()->CurrentStage();
            if (stage == SoftwareUpdateFlow::Idle || stage == SoftwareUpdateFlow::Ready
                || stage == SoftwareUpdateFlow::HandedOver)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // Polls the same way as softwareSettled and stops as soon as the firmware flow reports that it
    // is no longer busy.
    bool firmwareSettled()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ZOV_TEST_HANG_MS) {
            if (!firmware()->IsBusy())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // The archive with the package inside, published by the signer as the
    // version the info text names (or as signedVersion), then announced
    // with the info text as it stands.
    void serveSoftware(const QString &info, const QString &archive, const Signer &signer,
                       const QMap<QString, QByteArray> &entries = {{QStringLiteral("update.deb"), "debian package"}},
                       QString signedVersion = QString(), const QString &signedFolder = QStringLiteral("Updates"))
    {
        // By default the signed version is read from the info text; for example
        // "1.3;update_1.3.zip" gives "1.3". A different signedVersion or signedFolder makes the
        // announcement and the signature disagree, which the "older" and "firmwarefolder" rows of
        // softwareRefused need.
        if (signedVersion.isEmpty())
            signedVersion = UpdateInfo::Parse(info).version;
        // A failing QVERIFY inside this void helper returns only from the helper, not from the
        // test. Callers that must not go on check QTest::currentTestFailed(), as the tests built
        // on softwareReady do.
        QVERIFY(m_server.PutSignedArchiveAs(s_updates + QLatin1Char('/') + archive, entries, signer, signedFolder,
                                            signedVersion));
        // The info file is put last, once the signed archive is already on the server under the
        // name it announces.
        QVERIFY(m_server.Put(s_updates + QStringLiteral("/latestInfo.txt"), info.toUtf8()));
    }

    // The update of `version` served, found and kept ready: the operator
    // said no to installing it now.
    void softwareReady(const QString &version)
    {
        // With version "1.8", for example, the archive is "update_1.8.zip" and the info text is
        // "1.8;update_1.8.zip".
        const QString archive = QStringLiteral("update_%1.zip").arg(version);
        serveSoftware(version + QLatin1Char(';') + archive, archive, m_signer);
        // Answering No to the offer to install now leaves the flow in the Ready stage with the
        // package kept, which is where the hand-over tests begin.
        m_answer = QMessageBox::No;
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
    }

    // The software flow and its package go.
    void dropSoftware()
    {
        // The package path is read from the flow and removed before the flow is deleted, so the
        // next test meets no kept package and a new flow.
        QFile::remove(software()->PackagePath());
        delete software();
    }

    // What the installer was given for the kept package: a read-only copy
    // of its verified bytes under the same name, in a hand-over folder of
    // the run in the temporary location (removed here once checked).
    void checkHandedCopy(const QString &handed, const QString &kept, const QByteArray &verified)
    {
        // Checks that the installer got a copy and not the kept file itself: the copy has the same
        // file name, sits in a hand-over folder placed directly in the temporary location, holds
        // exactly the verified bytes, and has no write bits and no group or other read bits. The
        // folder is then removed, so later counts of temporary folders do not see it.
        const QFileInfo copy(handed);
        QVERIFY2(handed != kept, qPrintable(handed));
        QCOMPARE(copy.fileName(), QFileInfo(kept).fileName());
        QVERIFY2(copy.absoluteDir().dirName().startsWith(LMApplication::s_updateHandOverPrefix),
                 qPrintable(copy.absolutePath()));
        // section(0, -2) drops the last path element; for example "/tmp/t/<prefix>1" becomes
        // "/tmp/t". The hand-over folder must therefore lie directly in the temporary location.
        QCOMPARE(copy.absoluteDir().absolutePath().section(QLatin1Char('/'), 0, -2),
                 QDir(QDir::tempPath()).absolutePath());
        QCOMPARE(ReadFile(handed), verified);
        // Masks every permission except the owner's read bits; the result must be empty. Mode 0400
        // passes, while 0440 or 0600 fail.
        QCOMPARE(copy.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther
                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        QVERIFY(QDir(copy.absolutePath()).removeRecursively());
    }

    // The installer of the tests: it records the package it is given and
    // takes it as m_installerTakes says.
    void recordInstalls()
    {
        // Tests that exercise the desktop's own programs set the installer to nullptr, then call
        // this again in their restore guards so that later tests record installs once more.
        SoftwareUpdateFlow::SetInstaller([this](const QUrl &url) {
            m_installed.append(url);
            return m_installerTakes;
        });
    }

    // The tests that fetch from the local update server need a build that
    // takes a plain http:// server on 127.0.0.1.
    static bool needsLocalServer(const QString &test)
    {
        return test.startsWith(QLatin1String("software")) || test == QLatin1String("firmwareUpdateFlashesAndResumes")
            || test == QLatin1String("firmwareNotFlashed") || test == QLatin1String("infoNotFetched");
    }

    ZovPrinter *printerObject(const QString &serial)
    {
        // Searches the manager's current printers by serial number. It returns nullptr until a
        // refresh has found the printer, which initTestCase waits for.
        for (ZovPrinter *p : m_app->GetZovManager()->GetPrinters()) {
            if (p->SerialNumber() == serial)
                return p;
        }
        return nullptr;
    }

private slots:
    // The emulated printer is added and given its media and firmware strings before the
    // application is initialised and its base services are started. The test then waits until a
    // refresh has produced the printer object "FW1", and only after that points the firmware flow
    // at a cache file in the scratch folder.
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        QVERIFY(m_scratch.isValid());
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorText()));
        QVERIFY(m_signer.Create(m_scratch.path()));
        QDir().mkpath(m_scratch.filePath(QStringLiteral("stranger")));
        QVERIFY(m_stranger.Create(m_scratch.filePath(QStringLiteral("stranger"))));

        // 1.2.22 is the installed version the update checks compare against: "1.2.22" and "1.2.9"
        // are up to date, "1.3" is newer, and keptPackagesAtStart treats zovlumo_1.2.22.deb as the
        // running version.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.22"));

        // Records each request and answers it without showing a box: a Yes/No box gets m_answer,
        // and every other kind gets Ok.
        QMessageBoxHelper::SetResponder([this](const QMessageBoxHelper::Request &r) {
            m_messages.append(r);
            return int(r.kind == QMessageBoxHelper::Kind::YesNo ? m_answer : QMessageBox::Ok);
        });
        recordInstalls();
        // Counts quits instead of ending the test process, so a successful hand-over can be
        // observed and the run goes on.
        SoftwareUpdateFlow::SetQuitHandler([this]() { ++m_quits; });

        // The station, on emulated printers.
        Repository::Create(m_program.path());
        Mapper::Initialize();
        utilx_set_sleep_hook(skipSleep);
        // Clears the emulator before this run's single printer is added, so the id and the flash
        // count start from a known state.
        zovemu_reset();
        m_printer = zovemu_add_model("VT450", "FW1");
        QVERIFY(m_printer > 0);
        QCOMPARE(zovemu_set(m_printer, "media", "MT00510"), 0);
        QCOMPARE(zovemu_set(m_printer, "firmware", "VT450 1.05"), 0);
        // "next_firmware" is what the printer reports after it has been flashed.
        // firmwareUpdateFlashesAndResumes waits for "VT450 1.20" after its flash, and a second
        // check then finds the firmware up to date.
        QCOMPARE(zovemu_set(m_printer, "next_firmware", "VT450 1.20"), 0);
        QVERIFY(m_app->Initialize());
        m_app->GetRepository()->GetSettings()->SetLanguage(QStringLiteral("en_US"));
        QVERIFY(m_app->StartBaseServices());
        // A refresh every 200 ms makes status changes set through zovemu_set appear within the
        // tests' waits.
        m_app->GetZovManager()->SetRefreshInterval(200);
        QTRY_VERIFY_WITH_TIMEOUT(printerObject(QStringLiteral("FW1")) != nullptr, ZOV_TEST_HANG_MS);
        // The last-update cache is written inside the scratch folder, so the test run writes no
        // cache outside its own temporary folders.
        firmware()->SetCachePath(m_scratch.filePath(QStringLiteral("lastFirmwareUpdateCache.txt")));
    }

    void init()
    {
        // Runs before any state is reset, so a skipped test changes nothing.
        if (!UpdateSettings::LocalTestServerAllowed() && needsLocalServer(QTest::currentTestFunction()))
            QSKIP("This build takes no http:// update server on 127.0.0.1 (configure with "
                  "-DZOVLUMO_UPDATE_TEST_SERVER=ON)");
        // Reset comes first, then both servers and both public keys are set again. Because of
        // this, a test that changed the maximum archive size, a server or a key still leaves the
        // next test with the usual setup.
        UpdateSettings::Reset();
        UpdateSettings::SetSoftwareServer(m_server.Address());
        UpdateSettings::SetFirmwareServer(m_server.Address());
        m_messages.clear();
        m_installed.clear();
        m_installerTakes = true;
        m_answer = QMessageBox::Yes;
        m_quits = 0;
        m_server.ClearRules();
        UpdateSettings::SetSoftwarePublicKey(m_signer.PublicKey());
        UpdateSettings::SetFirmwarePublicKey(m_signer.PublicKey());
    }

    void cleanupTestCase()
    {
        // Clears every hook that initTestCase set, so nothing left after the tests refers to this
        // object.
        QMessageBoxHelper::SetResponder(nullptr);
        SoftwareUpdateFlow::SetInstaller(nullptr);
        SoftwareUpdateFlow::SetQuitHandler(nullptr);
        utilx_set_sleep_hook(nullptr);
    }

#ifdef ZOV_BENCH
    // Benchmark: the longest the event loop stood still (a timer asks every
    // 5 ms) while an update of 200 MiB is fetched, checked and kept ready,
    // against a tenth of a second.
    void benchKeepingA200MiBUpdate()
    {
        // 200 MiB of random bytes from a fixed seed (37), so the data stays the same from run to
        // run and is random rather than repeated. fillRange is given the count of quint32 words,
        // size / 4.
        QByteArray package(200 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator random(37);
        random.fillRange(reinterpret_cast<quint32 *>(package.data()), package.size() / 4);
        // Raised to 256 MiB so that the 200 MiB package, together with the archive's own overhead,
        // stays within the allowed size.
        UpdateSettings::SetMaximumArchiveSize(qint64(256) * 1024 * 1024);
        serveSoftware(QStringLiteral("1.9;update_1.9.zip"), QStringLiteral("update_1.9.zip"), m_signer,
                      {{QStringLiteral("update.deb"), package}});
        package.clear();
        // Declared before the meter and the check, so the package and the flow go even when a
        // QVERIFY returns early.
        auto dropFlow = qScopeGuard([this]() { dropSoftware(); });
        m_answer = QMessageBox::No;
        // Created just before Check, so it measures the stalls of the fetch, verification and
        // keeping only.
        StallMeter stalls;
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());
        const double longestMs = stalls.LongestMs();
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
        QCOMPARE(QFileInfo(software()->PackagePath()).size(), qint64(200) * 1024 * 1024);
        // Prints the longest stall measured against a bound of 100 ms.
        printBenchFigure("longest window stall while a 200 MiB update is fetched, checked and kept", longestMs, 100);
        std::printf("BENCH (the whole keep took %.1f s)\n", stalls.ElapsedSeconds());
    }
#endif

    // ---- The pieces ---------------------------------------------------------

    void versionCompare_data()
    {
        // Each row gives two version texts and the expected sign. Parts are compared one by one as
        // numbers, the shorter version is filled with zeros, and a part that is not a number reads
        // 0. For example, "1.10" against "1.9" compares 1 with 1 and then 10 with 9, giving 1.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("lower last part") << "1.2.22" << "1.2.23" << -1;
        QTest::newRow("filled with zeros") << "1.2" << "1.2.0" << 0;
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << 1;
        QTest::newRow("shorter but higher") << "1.2.22" << "2" << -1;
        QTest::newRow("extra part") << "1.2.22" << "1.2.22.1" << -1;
        QTest::newRow("equal") << "1.2.22" << "1.2.22" << 0;
        QTest::newRow("not a number reads 0") << "1.x" << "1.0" << 0;
        QTest::newRow("empty is all zeros") << "1.2.22" << "" << 1;
    }
    void versionCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(UpdateInfo::VersionCompare(a, b), expected);
        // Swapping the arguments must negate the result, which makes every row also test the
        // reverse comparison.
        QCOMPARE(UpdateInfo::VersionCompare(b, a), -expected);
    }

    void infoFile_data()
    {
        // The text is split at ';'. The first part is the version and the last part is the archive
        // name, each trimmed; without a ';' the whole text is both. NumericVersion of a text that
        // is not a number is 0.0, and a name that holds a folder, or is empty, is not a valid
        // archive name.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("validName");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "1.3;update_1.3.zip" << "1.3" << "update_1.3.zip" << true << 1.3;
        QTest::newRow("line break trimmed") << "1.06;fw.zip\r\n" << "1.06" << "fw.zip" << true << 1.06;
        QTest::newRow("spaces trimmed") << "  1.3 ; a.zip " << "1.3" << "a.zip" << true << 1.3;
        QTest::newRow("no separator") << "1.3" << "1.3" << "1.3" << true << 1.3;
        QTest::newRow("last part is the name") << "1.3;x;b.zip" << "1.3" << "b.zip" << true << 1.3;
        QTest::newRow("folder in the name") << "1.3;../b.zip" << "1.3" << "../b.zip" << false << 1.3;
        QTest::newRow("empty name") << "1.3;" << "1.3" << "" << false << 1.3;
        QTest::newRow("not a number") << "abc;b.zip" << "abc" << "b.zip" << true << 0.0;
    }
    void infoFile()
    {
        QFETCH(QString, text);
        const UpdateInfo info = UpdateInfo::Parse(text);
        QTEST(info.version, "version");
        QTEST(info.archiveName, "archive");
        QTEST(info.HasValidArchiveName(), "validName");
        QTEST(info.NumericVersion(), "number");
    }

    void remoteFolder_data()
    {
        // Maps a model, its firmware text and the American flag to its folder on the server. KD
        // picks "LX7HS" for firmware "KD 2.10" but "LX7" for "KD 1.50", the flag adds "A" for
        // VT330 and VT450, VT331 is always "VT330A", and an unknown model (999) gets no folder.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmwareText");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("folder");
        QTest::newRow("KC") << int(ZovEnums::KC) << "KC 1.0" << false << "VT15";
        QTest::newRow("KCB") << int(ZovEnums::KCB) << "KCB 1.0" << false << "VT25";
        QTest::newRow("KD") << int(ZovEnums::KD) << "KD 1.50" << false << "LX7";
        QTest::newRow("KD HS") << int(ZovEnums::KD) << "KD 2.10" << false << "LX7HS";
        QTest::newRow("VT25 duplex") << int(ZovEnums::VT25DUP_DEF) << "X 1.0" << false << "VT25D";
        QTest::newRow("VT330") << int(ZovEnums::VT330_DEF) << "X 1.0" << false << "VT330";
        QTest::newRow("VT330 American") << int(ZovEnums::VT330_DEF) << "X 1.0" << true << "VT330A";
        QTest::newRow("VT331") << int(ZovEnums::VT331_DEF) << "X 1.0" << false << "VT330A";
        QTest::newRow("VT450") << int(ZovEnums::VT450) << "X 1.0" << false << "VT450";
        QTest::newRow("VT450 American") << int(ZovEnums::VT450) << "X 1.0" << true << "VT450A";
        QTest::newRow("PZ270") << int(ZovEnums::PZ270) << "X 1.0" << false << "PZ270";
        QTest::newRow("other") << 999 << "X 1.0" << false << "";
    }
    void remoteFolder()
    {
        QFETCH(int, model);
        QFETCH(QString, firmwareText);
        QFETCH(bool, american);
        // A printer built here from the model, firmware text and flag alone, outside the manager,
        // so only these three inputs decide the folder.
        ZovPrinter printer;
        printer.SetModel(static_cast<ZovEnums::ZovDeviceIDs>(model));
        printer.SetFirmware(firmwareText);
        printer.SetIsAmerican(american);
        QTEST(FirmwareUpdateFlow::RemoteFolderName(&printer), "folder");
    }

    void cacheBytes()
    {
        // Keys are inserted B2 first and then A1, but the expected bytes list A1 first, so the
        // serialised table must come out in key order.
        FirmwareUpdateCache::Table table;
        table.insert(QStringLiteral("B2"), QDate(2024, 3, 1));
        table.insert(QStringLiteral("A1"), QDate(2023, 12, 31));
        QByteArray expected;
        // The expected layout is built field by field, all big-endian: a u32 entry count, then for
        // each entry a u32 byte length of the key in UTF-16, the key's UTF-16 code units, and the
        // date as an i64 Julian day. For example, "A1" takes a length of 4 followed by 00 'A' 00
        // '1'.
        auto u32 = [&expected](quint32 v) {
            char b[4];
            qToBigEndian(v, b);
            expected.append(b, 4);
        };
        auto i64 = [&expected](qint64 v) {
            char b[8];
            qToBigEndian(v, b);
            expected.append(b, 8);
        };
        u32(2);
        for (const auto &entry : {qMakePair(QStringLiteral("A1"), QDate(2023, 12, 31)),
                                  qMakePair(QStringLiteral("B2"), QDate(2024, 3, 1))}) {
            u32(quint32(entry.first.size() * 2));
            // A zero byte followed by the character's low byte is the big-endian UTF-16 of
            // characters below 256, which is enough for these keys.
            for (const QChar c : entry.first) {
                expected.append('\0');
                expected.append(char(c.unicode()));
            }
            i64(entry.second.toJulianDay());
        }
        QCOMPARE(FirmwareUpdateCache::Serialize(table), expected);

        const QString path = m_scratch.filePath(QStringLiteral("cache.txt"));
        QVERIFY(FirmwareUpdateCache::Write(path, table));
        QCOMPARE(ReadFile(path), expected);
        FirmwareUpdateCache::Table read;
        QVERIFY(FirmwareUpdateCache::Read(path, &read));
        QCOMPARE(read, table);

        // Damaged: cut short, or with bytes after the table; and missing.
        for (const QByteArray &damaged : {expected.left(expected.size() - 3), expected + "x", QByteArray("\xff")}) {
            QVERIFY(WriteFile(path, damaged));
            read.insert(QStringLiteral("stale"), QDate(2020, 1, 1));
            QVERIFY(!FirmwareUpdateCache::Read(path, &read));
            QVERIFY(read.isEmpty());
        }
        // A file that does not exist fails in the same way and leaves the table empty.
        QVERIFY(!FirmwareUpdateCache::Read(m_scratch.filePath(QStringLiteral("none.txt")), &read));
        QVERIFY(read.isEmpty());
    }

    void firmwarePackage_data()
    {
        // data.xml names the main file in the File attribute of the first Firmware element at any
        // depth, and names each colour table in a File attribute on a child of that element. Rows
        // give the xml, the files present in the folder, whether the package is usable and the
        // expected number of tables.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("colours");
        const QStringList both{QStringLiteral("fw.bin"), QStringLiteral("t1.cwd")};
        QTest::newRow("main and one table")
            << QByteArray("<Package><Firmware File=\"fw.bin\"><Table File=\"t1.cwd\"/></Firmware></Package>") << both
            << true << 1;
        QTest::newRow("main only, nested deeper")
            << QByteArray("<a><b><Firmware File=\"fw.bin\"/></b></a>") << both << true << 0;
        QTest::newRow("no Firmware element") << QByteArray("<Package/>") << both << false << 0;
        QTest::newRow("not well-formed") << QByteArray("<Package><Firmware") << both << false << 0;
        QTest::newRow("main file missing")
            << QByteArray("<Firmware File=\"fw.bin\"/>") << QStringList{QStringLiteral("t1.cwd")} << false << 0;
        QTest::newRow("main file outside the folder")
            << QByteArray("<Firmware File=\"../fw.bin\"/>") << both << false << 0;
        QTest::newRow("absolute name") << QByteArray("<Firmware File=\"/etc/passwd\"/>") << both << false << 0;
        QTest::newRow("table without a name")
            << QByteArray("<Firmware File=\"fw.bin\"><Table/></Firmware>") << both << false << 0;
        // The child element's name does not matter here (a "T" element); the package is still
        // unusable because the table it names, t2.cwd, is not in the folder.
        QTest::newRow("table missing")
            << QByteArray("<Firmware File=\"fw.bin\"><T File=\"t2.cwd\"/></Firmware>") << both << false << 0;
    }
    void firmwarePackage()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, files);
        // The package folder sits inside m_scratch, and a real "fw.bin" is written in m_scratch
        // itself. "../fw.bin" therefore names an existing file, so refusing it must come from the
        // folder rule and not from a missing file.
        QTemporaryDir folder(m_scratch.filePath(QStringLiteral("pkg-XXXXXX")));
        QVERIFY(folder.isValid());
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("data.xml")), xml));
        for (const QString &f : files)
            QVERIFY(WriteFile(folder.filePath(f), "bytes"));
        QVERIFY(WriteFile(m_scratch.filePath(QStringLiteral("fw.bin")), "outside"));
        FirmwarePackage package;
        QString reason;
        QTEST(FirmwarePackage::Resolve(folder.path(), &package, &reason), "usable");
        // A failed resolve leaves the firmware path empty and must give a reason. A successful one
        // gives a canonical path inside the package folder.
        if (package.firmwarePath.isEmpty()) {
            QVERIFY(!reason.isEmpty());
        } else {
            QCOMPARE(QFileInfo(package.firmwarePath).fileName(), QStringLiteral("fw.bin"));
            QVERIFY(package.firmwarePath.startsWith(QFileInfo(folder.path()).canonicalFilePath()));
        }
        QTEST(int(package.colorDataPaths.size()), "colours");
    }

    void signature_data()
    {
        // Each row gives which key the check gets, how the published .sig file is altered
        // afterwards, and a fragment the reason must contain; an empty fragment means the
        // signature must be accepted.
        QTest::addColumn<QString>("keyKind");
        QTest::addColumn<QString>("signatureKind");
        QTest::addColumn<QString>("why");
        QTest::newRow("right key, right signature") << "right" << "right" << "";
        QTest::newRow("another key") << "stranger" << "right" << "does not match";
        QTest::newRow("no key configured") << "none" << "right" << "No public key";
        QTest::newRow("key that is no key") << "garbage" << "right" << "not valid";
        QTest::newRow("no signature file") << "right" << "missing" << "missing or malformed";
        QTest::newRow("signature of other bytes") << "right" << "other" << "contents do not match";
        QTest::newRow("archive changed after signing") << "right" << "changed" << "contents do not match";
        QTest::newRow("cut short") << "right" << "short" << "missing or malformed";
        QTest::newRow("folder rewritten") << "right" << "refolder" << "does not match";
        QTest::newRow("version rewritten") << "right" << "reversion" << "does not match";
        QTest::newRow("raw signature bytes alone") << "right" << "raw" << "missing or malformed";
        QTest::newRow("padded over the size bound") << "right" << "padded" << "missing or malformed";
    }
    void signature()
    {
        QFETCH(QString, keyKind);
        QFETCH(QString, signatureKind);
        QFETCH(QString, why);
        QTemporaryDir folder(m_scratch.filePath(QStringLiteral("sig-XXXXXX")));
        const QString source = folder.filePath(QStringLiteral("package.zip"));
        // 300000 bytes of 'p'. Publish places the archive, its .sig and a latestInfo.txt of
        // "1.20;package.zip" under www/files/ZOVLM/Firmwares/VT450/, which the two checks below
        // confirm.
        QVERIFY(WriteFile(source, QByteArray(300000, 'p')));
        const QString www = folder.filePath(QStringLiteral("www"));
        QString output;
        QVERIFY2(m_signer.Publish(source, QStringLiteral("Firmwares/VT450"), QStringLiteral("1.20"), www, &output),
                 qPrintable(output));
        const QString file = www + QStringLiteral("/files/ZOVLM/Firmwares/VT450/package.zip");
        const QString sig = file + QStringLiteral(".sig");
        QCOMPARE(ReadFile(file), ReadFile(source));
        QCOMPARE(ReadFile(file.left(file.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/latestInfo.txt")),
                 QByteArray("1.20;package.zip"));
        // The signature file's text is read before it is altered. The cases below depend on it
        // holding "folder=" and "version=" fields and a "signature=" field whose base64 runs to
        // one byte before the end of the file.
        const QByteArray text = ReadFile(sig);
        if (signatureKind == QLatin1String("missing")) {
            QFile::remove(sig);
        } else if (signatureKind == QLatin1String("other")) {
            const QString other = folder.filePath(QStringLiteral("other/package.zip"));
            QVERIFY(WriteFile(other, QByteArray(300000, 'q')));
            QVERIFY(m_signer.Publish(other, QStringLiteral("Firmwares/VT450"), QStringLiteral("1.20"),
                                     folder.filePath(QStringLiteral("other/www"))));
            QVERIFY(WriteFile(sig, ReadFile(folder.filePath(
                                       QStringLiteral("other/www/files/ZOVLM/Firmwares/VT450/package.zip.sig")))));
        } else if (signatureKind == QLatin1String("changed")) {
            QFile archive(file);
            QVERIFY(archive.open(QIODevice::ReadWrite));
            // Changes one byte in the middle of the archive, leaving its size alone, so only the
            // digest can reveal the change.
            QVERIFY(archive.seek(150000));
            QCOMPARE(archive.write("x", 1), qint64(1));
        } else if (signatureKind == QLatin1String("short")) {
            QVERIFY(WriteFile(sig, text.left(text.size() - 10)));
        } else if (signatureKind == QLatin1String("refolder")) {
            QVERIFY(WriteFile(sig, QByteArray(text).replace("folder=Firmwares/VT450", "folder=Firmwares/VT330")));
        } else if (signatureKind == QLatin1String("reversion")) {
            QVERIFY(WriteFile(sig, QByteArray(text).replace("version=1.20", "version=1.30")));
        } else if (signatureKind == QLatin1String("raw")) {
            // 10 is the length of "signature="; the slice stops one byte before the end of the
            // file. Only the decoded signature bytes are written, without the statement around
            // them.
            const int at = text.indexOf("signature=") + 10;
            QVERIFY(WriteFile(sig, QByteArray::fromBase64(text.mid(at, text.size() - at - 1))));
        } else if (signatureKind == QLatin1String("padded")) {
            // 2000 newlines push the file over the size the check accepts, which it reports as
            // missing or malformed.
            QVERIFY(WriteFile(sig, text + QByteArray(2000, '\n')));
        }
        // The "none" kind sets no key and leaves it empty.
        QString key;
        if (keyKind == QLatin1String("right"))
            key = m_signer.PublicKey();
        else if (keyKind == QLatin1String("stranger"))
            key = m_stranger.PublicKey();
        else if (keyKind == QLatin1String("garbage"))
            key = QStringLiteral("bm90IGEga2V5");
        QString reason;
        SignedStatement statement;
        const bool valid = PackageSignature::Verify(file, sig, key, &statement, &reason);
        // Three rules hold together: the result is true exactly when no reason is expected, the
        // reason is empty exactly when the result is true, and the reason contains the expected
        // fragment (an empty fragment matches any text).
        QCOMPARE(valid, why.isEmpty());
        QVERIFY2(reason.contains(why), qPrintable(reason));
        QCOMPARE(reason.isEmpty(), valid);
        if (valid) {
            QCOMPARE(statement.folder, QStringLiteral("Firmwares/VT450"));
            QCOMPARE(statement.version, QStringLiteral("1.20"));
            // The accepted statement carries the signed folder and version and the SHA-256 of the
            // original source bytes, so the archive on the server is proven to be exactly those
            // bytes.
            QCOMPARE(statement.sha256, QCryptographicHash::hash(ReadFile(source), QCryptographicHash::Sha256));
        }
    }

    void expectation_data()
    {
        // The expectation is fixed to folder "Firmwares/VT450", announced version 1.20 and
        // installed 1.05. Each row alters only the signed folder or version, and the reason must
        // name both the signed value and the expected one.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("why");
        QTest::newRow("as expected") << "Firmwares/VT450" << "1.20" << "";
        QTest::newRow("another model's folder") << "Firmwares/VT330" << "1.20"
                                                << "signed for the folder \"Firmwares/VT330\", not for "
                                                   "\"Firmwares/VT450\"";
        QTest::newRow("the software's folder") << "Updates" << "1.20" << "signed for the folder \"Updates\"";
        QTest::newRow("not the announced version") << "Firmwares/VT450" << "1.10"
                                                   << "signed as version 1.10, but the update server announced "
                                                      "version 1.20";
    }
    void expectation()
    {
        QFETCH(QString, folder);
        QFETCH(QString, version);
        QFETCH(QString, why);
        UpdateExpectation expectation;
        expectation.folder = QStringLiteral("Firmwares/VT450");
        expectation.announcedVersion = QStringLiteral("1.20");
        expectation.installedVersion = QStringLiteral("1.05");
        // Newer is decided here by comparing decimals: 1.20 > 1.05, so 1.20 passes this part of
        // the check.
        expectation.isNewer = [](const QString &v) { return v.toDouble() > 1.05; };
        SignedStatement statement{folder, version, QByteArray(32, 'd')};
        const QString reason = expectation.Check(statement);
        QCOMPARE(reason.isEmpty(), why.isEmpty());
        QVERIFY2(reason.contains(why), qPrintable(reason));

        // Announced and signed alike, but not newer than what is installed
        // (the printer was updated meanwhile).
        expectation.installedVersion = QStringLiteral("1.30");
        // With 1.30 installed, 1.20 > 1.30 is false, so a statement whose folder and version both
        // match the expectation is still refused as not newer.
        expectation.isNewer = [](const QString &v) { return v.toDouble() > 1.30; };
        const QString older = expectation.Check({QStringLiteral("Firmwares/VT450"), QStringLiteral("1.20"), {}});
        QCOMPARE(older, QStringLiteral("The package's version 1.20 is not newer than the installed version 1.30"));
    }

    void serverPolicy_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("accepted");
        const bool local = UpdateSettings::LocalTestServerAllowed();
        QTest::newRow("https") << "https://updates.example.com" << true;
        QTest::newRow("https with port and slash") << "https://updates.example.com:8443/" << true;
        QTest::newRow("http elsewhere") << "http://updates.example.com" << false;
        QTest::newRow("http on another address") << "http://192.0.2.1:8080" << false;
        QTest::newRow("http on another loopback address") << "http://127.0.0.2:8080" << false;
        // The host here is "127.0.0.1.example.com", which merely starts with the loopback address.
        QTest::newRow("http on a look-alike name") << "http://127.0.0.1.example.com" << false;
        QTest::newRow("http with user info") << "http://127.0.0.1@evil.example.com" << false;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080" << local;
        QTest::newRow("http on localhost") << "http://localhost:8080" << local;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("local file") << "file:///tmp/updates" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("a path") << "https://updates.example.com/other" << false;
        QTest::newRow("empty") << "" << false;
    }
    void serverPolicy()
    {
        QFETCH(QString, server);
        QString reason;
        QTEST(UpdateSettings::IsAcceptedServer(server, &reason), "accepted");
        QCOMPARE(reason.isEmpty(), UpdateSettings::IsAcceptedServer(server));
        if (!reason.isEmpty())
            QVERIFY2(reason.contains(QStringLiteral("https://")), qPrintable(reason));
    }

    void refusedServer_data()
    {
        QTest::addColumn<bool>("firmwareFlow");
        QTest::addColumn<QString>("server");
        QTest::newRow("software, another address") << false << "http://192.0.2.1:8080";
        QTest::newRow("software, another loopback address") << false << "http://127.0.0.2:%1";
        QTest::newRow("firmware, another address") << true << "http://192.0.2.1:8080";
        QTest::newRow("firmware, another loopback address") << true << "http://127.0.0.2:%1";
    }
    void refusedServer()
    {
        QFETCH(bool, firmwareFlow);
        QFETCH(QString, server);
        // The local test server's port on another address: a server that
        // would answer if it were asked.
        server.replace(QStringLiteral("%1"), QString::number(QUrl(m_server.Address()).port()));
        // The flash count is taken before and compared after, so no printer may have been flashed
        // by a refused start.
        const int flashesBefore = zovemu_flash_count(m_printer);
        if (firmwareFlow) {
            UpdateSettings::SetFirmwareServer(server);
            QVERIFY(!firmware()->Start(QStringLiteral("FW1")));
            QVERIFY(!firmware()->IsBusy());
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to retrieve latest firmware info")});
        } else {
            UpdateSettings::SetSoftwareServer(server);
            QVERIFY(!software()->Check());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to retrieve latest software info")});
        }
        QVERIFY2(m_messages.first().informativeText.contains(server)
                     && m_messages.first().informativeText.contains(QStringLiteral("https://")),
                 qPrintable(m_messages.first().informativeText));
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore);
        QVERIFY(m_installed.isEmpty());
    }

    // ---- Info file not fetched ---------------------------------------------------

    void infoNotFetched_data()
    {
        // setUp chooses what goes wrong: "build", "noserver", "nokey", "untrusted", "missing",
        // "refused" or a status rule; any other value is used as the server address. why is the
        // exact informative text the operator must see.
        QTest::addColumn<bool>("firmwareFlow");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("why");
        const QString notSetUp = QStringLiteral("Updates are not set up in this build");
        QTest::newRow("software, no server set up") << false << "noserver" << notSetUp;
        QTest::newRow("software, no key set up") << false << "nokey" << notSetUp;
        QTest::newRow("firmware, no server set up") << true << "noserver" << notSetUp;
        QTest::newRow("firmware, no key set up") << true << "nokey" << notSetUp;
        QTest::newRow("software, a build without update settings") << false << "build" << notSetUp;
        QTest::newRow("firmware, a build without update settings") << true << "build" << notSetUp;
        QTest::newRow("software, unknown host")
            << false << "https://updates.zovlumo.invalid" << "Host not found: updates.zovlumo.invalid";
        QTest::newRow("firmware, unknown host")
            << true << "https://updates.zovlumo.invalid" << "Host not found: updates.zovlumo.invalid";
        QTest::newRow("software, untrusted certificate")
            << false << "untrusted" << "The certificate of 127.0.0.1 is not trusted";
        QTest::newRow("firmware, untrusted certificate")
            << true << "untrusted" << "The certificate of 127.0.0.1 is not trusted";
        QTest::newRow("software, not on the server")
            << false << "missing" << "latestInfo.txt was not found on the update server";
        QTest::newRow("software, server error")
            << false << "status:500" << "The update server answered with HTTP status 500";
        QTest::newRow("software, nothing listens")
            << false << "refused" << "Check your internet connection";
        QTest::newRow("firmware, nothing listens")
            << true << "refused" << "Check your internet connection";
    }
    void infoNotFetched()
    {
        QFETCH(bool, firmwareFlow);
        QFETCH(QString, setUp);
        QFETCH(QString, why);
        // The path the flow reads its info file from: the printer's model folder for firmware,
        // Updates for software.
        const QString info = firmwareFlow ? s_firmwares + QStringLiteral("/VT450/latestInfo.txt")
                                          : s_updates + QStringLiteral("/latestInfo.txt");
        // Served where the station looks, unless the case says otherwise.
        QVERIFY(m_server.Put(info, "9.99;update_9.99.zip"));
        QString server = m_server.Address();
        if (setUp == QLatin1String("build")) {
            // The station as this build made it.
            UpdateSettings::Reset();
            // After Reset the settings are those the build itself made. The row makes sense only
            // for a build made without them, so it is skipped otherwise.
            if (UpdateSettings::BuildIsSetUp())
                QSKIP("This build was made with update settings");
        } else if (setUp == QLatin1String("noserver")) {
            server.clear();
        } else if (setUp == QLatin1String("nokey")) {
            UpdateSettings::SetSoftwarePublicKey(QString());
            UpdateSettings::SetFirmwarePublicKey(QString());
        } else if (setUp == QLatin1String("untrusted")) {
            if (m_untrusted.Address().endsWith(QLatin1String(":0"))) {
                TestCertificates certificates(m_scratch.path());
                QVERIFY2(certificates.makeCa(QStringLiteral("ca"))
                             && certificates.makeServer(QStringLiteral("server"), QStringLiteral("ca"),
                                                        QStringLiteral("127.0.0.1"), {QStringLiteral("IP:127.0.0.1")}),
                         qPrintable(certificates.errorText()));
                QVERIFY2(m_untrusted.Start(certificates.certPath(QStringLiteral("server")),
                                           certificates.keyPath(QStringLiteral("server"))),
                         qPrintable(m_untrusted.ErrorText()));
            }
            QVERIFY(m_untrusted.Put(info, "9.99;update_9.99.zip"));
            server = m_untrusted.Address();
        } else if (setUp == QLatin1String("missing") || setUp.startsWith(QLatin1String("status:"))) {
            // Both "missing" and "status:<code>" are server rules: the first makes the file not
            // found, the second makes the server answer with that status.
            m_server.SetRule(info, setUp);
        } else if (setUp == QLatin1String("refused")) {
            // A port that was just free: nothing listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            server = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        } else {
            server = setUp;
        }
        // The "build" rows keep the servers the build set up instead of overwriting them.
        if (setUp != QLatin1String("build")) {
            UpdateSettings::SetSoftwareServer(server);
            UpdateSettings::SetFirmwareServer(server);
        }

        const int flashesBefore = zovemu_flash_count(m_printer);
        if (firmwareFlow) {
            const bool started = firmware()->Start(QStringLiteral("FW1"));
            // Start and Check return false only when updates are not set up. Every other failure
            // happens after the start, so the flow is awaited and must end with the same box.
            QCOMPARE(started, !why.startsWith(QLatin1String("Updates are not set up")));
            QVERIFY(firmwareSettled());
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to retrieve latest firmware info")});
        } else {
            const bool started = software()->Check();
            QCOMPARE(started, !why.startsWith(QLatin1String("Updates are not set up")));
            QVERIFY(softwareSettled());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to retrieve latest software info")});
        }
        // The informative text is compared in full here, not by fragment.
        QCOMPARE(m_messages.first().informativeText, why);
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore);
        QVERIFY(m_installed.isEmpty());
    }

    // ---- Software update -----------------------------------------------------

    void softwareUpToDate_data()
    {
        // Same, older and empty info all count as up to date against 1.2.22.
        QTest::addColumn<QString>("info");
        QTest::newRow("same version") << "1.2.22;update.zip";
        QTest::newRow("older version") << "1.2.9;update.zip";
        QTest::newRow("empty info") << "";
    }
    void softwareUpToDate()
    {
        QFETCH(QString, info);
        QVERIFY(m_server.Put(s_updates + QStringLiteral("/latestInfo.txt"), info.toUtf8()));
        // With update.zip gone, a flow that went on to download would fail instead of reporting
        // that the software is up to date.
        m_server.Remove(s_updates + QStringLiteral("/update.zip"));
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("The software is already up to date")});
        QVERIFY(m_installed.isEmpty());
    }

    void softwareNewerIsHandedOver_data()
    {
        // The archive is served as is, without a Content-Length ("nolength"), or through a
        // redirect to another path; all three must end in the same hand-over.
        QTest::addColumn<QString>("archiveRule");
        QTest::newRow("announced length") << "";
        QTest::newRow("no announced length") << "nolength";
        QTest::newRow("redirected") << "redirect:/files/ZOVLM/Updates/moved/update_1.3.zip";
    }
    void softwareNewerIsHandedOver()
    {
        QFETCH(QString, archiveRule);
        // The info text ends with a newline, which the parsing must trim.
        serveSoftware(QStringLiteral("1.3;update_1.3.zip\n"), QStringLiteral("update_1.3.zip"), m_signer);
        if (archiveRule.startsWith(QLatin1String("redirect:"))) {
            // The moved copy holds the same bytes, so its signature still matches after the
            // redirect.
            QVERIFY(m_server.Put(s_updates + QStringLiteral("/moved/update_1.3.zip"),
                                 ReadFile(m_server.LocalPath(s_updates + QStringLiteral("/update_1.3.zip")))));
        }
        m_server.SetRule(s_updates + QStringLiteral("/update_1.3.zip"), archiveRule);
        // A package kept from an earlier offer, not installed: the newer one
        // replaces it.
        const QString earlier = QDir(m_program.path()).filePath(QStringLiteral("updates/zovlumo_1.2.90.deb"));
        const QString kept = QDir(m_program.path()).filePath(QStringLiteral("updates/zovlumo_1.3.deb"));
        // Whatever the checks find, the next test meets a new flow and no
        // kept package.
        auto dropFlow = qScopeGuard([this, earlier, kept]() {
            QFile::remove(earlier);
            QFile::remove(kept);
            delete software();
        });
        QVERIFY(WriteFile(earlier, "earlier package"));
        QList<qint64> totals;
        // Records the total from every progress signal: -1 when the length is unknown, a positive
        // number when it was announced.
        auto connection = connect(software(), &SoftwareUpdateFlow::downloadProgress, this,
                                  [&totals](qint64, qint64 total) { totals.append(total); });
        // Guards are destroyed in the reverse order of their declaration, so the progress
        // connection goes before the flow is deleted.
        auto disconnectProgress = qScopeGuard([connection]() { disconnect(connection); });
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());

        QCOMPARE(texts(m_messages),
                 QStringList{QStringLiteral("Download completed. Would you like to update the software now?")});
        QCOMPARE(m_installed.size(), 1);
        // Kept in the station's folder under the signed version, and handed
        // over as a copy of it.
        QCOMPARE(ReadFile(kept), QByteArray("debian package"));
        checkHandedCopy(m_installed.first().toLocalFile(), kept, QByteArray("debian package"));
        // A failure inside checkHandedCopy returns only from the helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!QFileInfo::exists(earlier));
        // A private folder: no one else may read or replace the package.
        QCOMPARE(QFile::permissions(QFileInfo(kept).absolutePath())
                     & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                        | QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
        QCOMPARE(m_quits, 1);
        QVERIFY(!totals.isEmpty());
        if (archiveRule == QLatin1String("nolength"))
            QVERIFY(totals.contains(-1));
        else
            QVERIFY(totals.last() > 0);
        // The hand-over succeeded: the package stays for the installer.
        QVERIFY(QFileInfo::exists(kept));
        // The downloaded archive goes (on a worker: it may be large).
        QTRY_VERIFY_WITH_TIMEOUT(QDir(TempFolder::Path())
                                     .entryList({QStringLiteral("software-*")}, QDir::Dirs | QDir::Hidden)
                                     .isEmpty(),
                                 ZOV_TEST_HANG_MS);
    }

    void softwareRefused_data()
    {
        // kind picks what goes wrong. Problems with the content end in "refused", problems with
        // the transfer in "Failed to download update", and problems with the info file in its own
        // message; why is a fragment of the informative text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");
        const QString refused = QStringLiteral("The update package was refused; nothing was installed");
        const QString failed = QStringLiteral("Failed to download update");
        const QString connection = QStringLiteral("Check your internet connection");
        QTest::newRow("wrong signature") << "stranger" << refused << "signature does not match";
        QTest::newRow("no package inside") << "nodeb" << refused << "holds no package";
        QTest::newRow("hostile archive") << "hostile" << refused << "could not be unpacked";
        QTest::newRow("older release served as new")
            << "older" << refused << "signed as version 1.2.9, but the update server announced version 1.4";
        QTest::newRow("signed for a printer's firmware folder")
            << "firmwarefolder" << refused << "signed for the folder \"Firmwares/VT450\", not for \"Updates\"";
        QTest::newRow("archive missing") << "missing" << failed << "update_1.4.zip was not found on the update server";
        QTest::newRow("signature missing")
            << "nosig" << failed << "update_1.4.zip.sig was not found on the update server";
        QTest::newRow("server stops mid-body") << "truncate" << failed << connection;
        QTest::newRow("archive over the maximum size") << "oversized" << failed << "bytes allowed";
        QTest::newRow("endless archive") << "endlessarchive" << failed << "bytes allowed";
        QTest::newRow("endless signature") << "endlesssig" << failed << "1024 bytes allowed";
        QTest::newRow("info missing")
            << "noinfo" << "Failed to retrieve latest software info" << "latestInfo.txt was not found on the update server";
        QTest::newRow("endless info file")
            << "endlessinfo" << "Failed to retrieve latest software info" << "4096 bytes allowed";
    }
    void softwareRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, why);
        const QString archive = s_updates + QStringLiteral("/update_1.4.zip");
        // A 20000-byte package; the oversized row sets the maximum one byte below the size of the
        // archive that contains it.
        QMap<QString, QByteArray> entries{{QStringLiteral("update.deb"), QByteArray(20000, 'd')}};
        if (kind == QLatin1String("nodeb"))
            entries = {{QStringLiteral("readme.txt"), "no package"}};
        serveSoftware(QStringLiteral("1.4;update_1.4.zip"), QStringLiteral("update_1.4.zip"),
                      kind == QLatin1String("stranger") ? m_stranger : m_signer, entries,
                      kind == QLatin1String("older") ? QStringLiteral("1.2.9") : QString(),
                      kind == QLatin1String("firmwarefolder") ? QStringLiteral("Firmwares/VT450")
                                                              : QStringLiteral("Updates"));
        // The served archive is rewritten with an entry "../escaped.deb" and signed again, so the
        // signature is valid and the refusal must come from unpacking.
        if (kind == QLatin1String("hostile")) {
            // An entry climbing out of the unpack folder, signed all the same.
            QVERIFY(Run(QStringLiteral(ZOV_TEST_PYTHON),
                        {QStringLiteral("-c"),
                         QStringLiteral("import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                                        "z.writestr('../escaped.deb','x'); z.writestr('update.deb','y'); z.close()"),
                         m_server.LocalPath(archive)}));
            QVERIFY(m_signer.Publish(m_server.LocalPath(archive), QStringLiteral("Updates"), QStringLiteral("1.4"),
                                     m_server.LocalPath(QString())));
        }
        if (kind == QLatin1String("missing"))
            m_server.SetRule(archive, QStringLiteral("missing"));
        if (kind == QLatin1String("nosig"))
            m_server.SetRule(archive + QStringLiteral(".sig"), QStringLiteral("missing"));
        if (kind == QLatin1String("truncate"))
            m_server.SetRule(archive, QStringLiteral("truncate"));
        if (kind == QLatin1String("oversized"))
            UpdateSettings::SetMaximumArchiveSize(QFileInfo(m_server.LocalPath(archive)).size() - 1);
        if (kind == QLatin1String("endlessarchive"))
            m_server.SetRule(archive, QStringLiteral("endless"));
        if (kind == QLatin1String("endlesssig"))
            m_server.SetRule(archive + QStringLiteral(".sig"), QStringLiteral("endless"));
        if (kind == QLatin1String("noinfo"))
            m_server.SetRule(s_updates + QStringLiteral("/latestInfo.txt"), QStringLiteral("missing"));
        if (kind == QLatin1String("endlessinfo"))
            m_server.SetRule(s_updates + QStringLiteral("/latestInfo.txt"), QStringLiteral("endless"));
        // The endless archive gets a 4 MiB maximum, so its body is cut once 4 MiB have arrived.
        if (kind == QLatin1String("endlessarchive"))
            UpdateSettings::SetMaximumArchiveSize(4 * 1024 * 1024);

        // A refused package is removed with its unpack folder, never on
        // the window's thread (it may be hundreds of megabytes).
        QMutex mutex;
        QList<QThread *> unpackRemovers;
        // Records the thread of every removal of a path named ".unpack-…". Workers call this, so
        // the list is guarded by the mutex.
        FolderSwap::s_removeSeam = [&mutex, &unpackRemovers](const QString &path) {
            if (QFileInfo(path).fileName().startsWith(QLatin1String(".unpack-"))) {
                QMutexLocker lock(&mutex);
                unpackRemovers.append(QThread::currentThread());
            }
        };
        // The hook is cleared however the test ends, so later tests run with no seam.
        auto unhook = qScopeGuard([]() { FolderSwap::s_removeSeam = nullptr; });
        // Counted before the check; the count is later awaited back to this value, so nothing the
        // refused update made stays behind.
        const int foldersBefore = updateFolders();
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
        QCOMPARE(texts(m_messages), QStringList{message});
        QVERIFY2(m_messages.first().informativeText.contains(why), qPrintable(m_messages.first().informativeText));
        QVERIFY(m_installed.isEmpty());
        QCOMPARE(m_quits, 0);
        QTRY_COMPARE_WITH_TIMEOUT(updateFolders(), foldersBefore, ZOV_TEST_HANG_MS);
        // Only refused packages were unpacked. For these, the unpack folder must have gone through
        // the seam, and never on the thread that runs this test.
        if (message.startsWith(QLatin1String("The update package was refused"))) {
            QMutexLocker lock(&mutex);
            QVERIFY2(!unpackRemovers.isEmpty(), "the unpack folder was not removed as a tree, without following links");
            for (QThread *remover : std::as_const(unpackRemovers))
                QVERIFY2(remover != QThread::currentThread(), "the unpacked package was removed on the window's thread");
        }
        // The "../" entry landed neither beside the unpack folder in the temporary location nor in
        // the folder of kept packages.
        QVERIFY(!QFileInfo::exists(QDir::temp().filePath(QStringLiteral("escaped.deb"))));
        QVERIFY(!QFileInfo::exists(QDir(SoftwareUpdateFlow::PackageFolder()).filePath(QStringLiteral("escaped.deb"))));
    }

    void keptPackagesAtStart()
    {
        // What an earlier run left in the folder of kept packages: an unpack
        // folder cut short, the package of the running version (installed),
        // an older one, and one still to install.
        const QDir folder(SoftwareUpdateFlow::PackageFolder());
        // The folder of kept packages is "updates" in the program folder and is emptied first, so
        // the listing afterwards shows only what RemoveSettledPackages kept.
        QCOMPARE(folder.path(), QDir(m_program.path()).filePath(QStringLiteral("updates")));
        QDir(folder).removeRecursively();
        QVERIFY(WriteFile(folder.filePath(QStringLiteral(".unpack-Ab12Cd/package/update.deb")), "partial"));
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("zovlumo_1.2.22.deb")), "installed"));
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("zovlumo_1.2.9.deb")), "older"));
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("zovlumo_1.2.23.deb")), "to install"));
        // Only a package newer than the running 1.2.22 is kept: the cut-short unpack folder, the
        // installed 1.2.22 and the older 1.2.9 all go.
        SoftwareUpdateFlow::RemoveSettledPackages();
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("zovlumo_1.2.23.deb")});
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("zovlumo_1.2.23.deb"))));
    }

    // The box that says the command shows it whole, on one line that the
    // box is wide enough for (a line broken inside the path is easily
    // retyped wrong), and lets it be selected and copied.
    void theInstallCommandIsShownWholeAndSelectable_data()
    {
        // Three package paths, plain, long and with a space and an apostrophe, each checked in
        // both messages: the one for an installer that did not answer and the one for a package
        // that was not handed over.
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("noAnswer");
        const QString plain = QStringLiteral("/home/operator/ZovLumo/updates/zovlumo_1.2.23.deb");
        const QString longer = QStringLiteral("/home/a.long-user-name.of-the-print-shop/ZovLumo/updates/zovlumo_1.2.23.deb");
        const QString quoted = QStringLiteral("/home/the shop's operator/ZovLumo/updates/zovlumo_1.2.23.deb");
        for (const bool noAnswer : {false, true}) {
            const char *which = noAnswer ? "no answer" : "not handed over";
            QTest::addRow("%s, plain", which) << plain << noAnswer;
            QTest::addRow("%s, long", which) << longer << noAnswer;
            QTest::addRow("%s, quoted", which) << quoted << noAnswer;
        }
    }

    void theInstallCommandIsShownWholeAndSelectable()
    {
        QFETCH(QString, package);
        QFETCH(bool, noAnswer);
        const SoftwareUpdateFlow::Message message = noAnswer ? SoftwareUpdateFlow::NoAnswerMessage(package)
                                                             : SoftwareUpdateFlow::NotHandedOverMessage(package);
        // The command as the operator must see it. A path with a space becomes one single-quoted
        // word in which each ' is written '\''; for example "the shop's" becomes 'the shop'\''s'.
        QString word = package;
        if (package.contains(QLatin1Char(' ')))
            word = QLatin1Char('\'') + QString(package).replace(QStringLiteral("'"), QStringLiteral("'\\''"))
                   + QLatin1Char('\'');
        const QString command = QStringLiteral("apt-get install ") + word;

        // A real box is built and shown here, without the responder, so its label is laid out at
        // its real width; waiting for exposure needs a display.
        std::unique_ptr<QMessageBox> box(QMessageBoxHelper::CreateBox(
            QMessageBoxHelper::MakeRequest(QMessageBoxHelper::Kind::SimpleAlert, message.text, message.informativeText)));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // The object name Qt gives the informative label of a QMessageBox.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

        // The label's text laid out as the label lays it out, line by line.
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QTextDocument document;
        document.setDefaultFont(label->font());
        // The label draws its text without a document margin, so none is used here, and the width
        // is that of the label's contents.
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        const int width = label->contentsRect().width();
        document.setTextWidth(width);
        QVERIFY(document.size().height() > 0); // laid out now
        QStringList lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // Each laid-out line as text, trimmed, so the command must appear as one whole
                // line and not broken inside the path.
                lines << block.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        }
        QVERIFY2(lines.contains(command), qPrintable(lines.join(QLatin1String(" | "))));
        // idealWidth is the width of the widest line. It must fit the label, which a line that was
        // wrapped only because it was too wide would not.
        QVERIFY2(qCeil(document.idealWidth()) <= width,
                 qPrintable(QStringLiteral("the text needs %1 pixels, the label has %2")
                                .arg(qCeil(document.idealWidth()))
                                .arg(width)));
        QVERIFY(box->geometry().width() <= box->screen()->availableGeometry().width());
    }

    void softwareLaterInstallAndFailedHandOver()
    {
        // A station's folder whose path a shell would split.
        const QString station = m_scratch.filePath(QStringLiteral("the station's folder"));
        QVERIFY(QDir().mkpath(station));
        Repository::Create(m_program.path(), station);
        // The station's folder and a new flow for the next test, also when
        // a check fails.
        auto restore = qScopeGuard([this, station]() {
            QDir(QDir(station).filePath(QStringLiteral("updates"))).removeRecursively();
            delete software();
            Repository::Create(m_program.path());
        });
        serveSoftware(QStringLiteral("1.5;update_1.5.zip"), QStringLiteral("update_1.5.zip"), m_signer);
        m_answer = QMessageBox::No;
        QVERIFY(software()->Check());
        QVERIFY(softwareSettled());
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
        QVERIFY(m_installed.isEmpty());
        // Ready stays ready: a second check starts nothing.
        QVERIFY(!software()->Check());

        // The installer does not take it: the station keeps running.
        m_installerTakes = false;
        // Install returns true because the hand-over started; the installer refusing shows up only
        // afterwards as a message, with the flow still Ready and no quit.
        QVERIFY(software()->Install());
        QTRY_COMPARE_WITH_TIMEOUT(m_installed.size(), 1, ZOV_TEST_HANG_MS);
        QCOMPARE(m_quits, 0);
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
        QCOMPARE(m_messages.last().text, QStringLiteral("The update could not be handed to the package installer"));
        const QString kept = software()->PackagePath();
        QCOMPARE(kept, station + QStringLiteral("/updates/zovlumo_1.5.deb"));
        // A copy was offered; nothing took it, so it went (on a worker),
        // and nothing of it is held open any more.
        QCOMPARE(QFileInfo(m_installed.first().toLocalFile()).fileName(), QFileInfo(kept).fileName());
        // The copy offered to the installer is removed on a worker. Then no descriptor of this
        // process may point into its folder, not even at a removed file.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(m_installed.first().toLocalFile()), ZOV_TEST_HANG_MS);
        const QString handOverFolder = QFileInfo(m_installed.first().toLocalFile()).absolutePath();
        QTRY_COMPARE_WITH_TIMEOUT(filesHeldIn(handOverFolder), QStringList(), ZOV_TEST_HANG_MS);
        // The command as the operator copies it, the path one quoted word,
        // on a line of its own.
        QCOMPARE(QTextDocumentFragment::fromHtml(m_messages.last().informativeText).toPlainText(),
                 QStringLiteral("The station keeps running. To install the update, run as root or with sudo:\n"
                                "apt-get install '%1'")
                     .arg(QString(kept).replace(QStringLiteral("'"), QStringLiteral("'\\''"))));
        QVERIFY(QFileInfo::exists(kept));

        // The same kept package is offered again. This time the installer takes it, so there are
        // two recorded installs and one quit.
        m_installerTakes = true;
        QVERIFY(software()->Install());
        QTRY_COMPARE_WITH_TIMEOUT(m_installed.size(), 2, ZOV_TEST_HANG_MS);
        QCOMPARE(m_quits, 1);
    }

    // The folder of kept packages is the station's own: a link named
    // "updates" is not followed (nothing is kept in or removed from its
    // target, whose mode stays), and what is handed over is checked right
    // before: the folder, and the kept package as a file of its own with
    // the digest it had when it was verified.
    void softwarePackageFolderIsTheStationsOwn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("updates is a link") << "linked folder";
        QTest::newRow("folder made a link once ready") << "folder swapped";
        QTest::newRow("package changed once ready") << "package changed";
        QTest::newRow("package made a link once ready") << "package linked";
    }
    void softwarePackageFolderIsTheStationsOwn()
    {
        QFETCH(QString, change);
        // updates is the real folder of kept packages and elsewhere a folder in the scratch
        // folder. The guard removes updates first as a file, in case it is a link, and then as a
        // folder.
        const QString updates = SoftwareUpdateFlow::PackageFolder();
        const QString elsewhere = m_scratch.filePath(QStringLiteral("elsewhere"));
        auto restore = qScopeGuard([this, updates, elsewhere]() {
            QFile::remove(updates);
            QDir(updates).removeRecursively();
            QDir(elsewhere).removeRecursively();
            delete software();
        });
        QDir(updates).removeRecursively();
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(elsewhere));
        // Owner rwx, group and others r-x. The end of the test checks that the station left this
        // mode as it was.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(elsewhere, open));
        // An older package there, which a followed link would remove.
        QVERIFY(WriteFile(QDir(elsewhere).filePath(QStringLiteral("zovlumo_1.2.9.deb")), "someone's file"));
        serveSoftware(QStringLiteral("1.7;update_1.7.zip"), QStringLiteral("update_1.7.zip"), m_signer);
        m_answer = QMessageBox::No;

        if (change == QLatin1String("linked folder")) {
            // updates is made a link before anything else, so both the clean-up of settled
            // packages and the check meet the link, and neither may touch the 1.2.9 package in its
            // target.
            QVERIFY(QFile::link(elsewhere, updates));
            SoftwareUpdateFlow::RemoveSettledPackages();
            QVERIFY(software()->Check());
            QVERIFY(softwareSettled());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to download update")});
            QVERIFY2(m_messages.first().informativeText.contains(QStringLiteral("is a link")),
                     qPrintable(m_messages.first().informativeText));
        } else {
            QVERIFY(software()->Check());
            QVERIFY(softwareSettled());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
            const QString kept = software()->PackagePath();
            QCOMPARE(ReadFile(kept), QByteArray("debian package"));
            // The copy holds the same bytes, so the refusal must come from finding the folder to
            // be a link, not from the digest.
            if (change == QLatin1String("folder swapped")) {
                // The same package, in a folder others may write.
                QVERIFY(QFile::copy(kept, QDir(elsewhere).filePath(QFileInfo(kept).fileName())));
                QVERIFY(QDir(updates).removeRecursively());
                QVERIFY(QFile::link(elsewhere, updates));
            } else if (change == QLatin1String("package changed")) {
                // One byte changed and the length kept, so only the digest check can notice it.
                QVERIFY(WriteFile(kept, "debian packagX"));
            } else {
                // The package is replaced by a link to an identical copy; it is refused as changed
                // since verification even though the bytes are the same.
                const QString copy = QDir(elsewhere).filePath(QStringLiteral("copy.deb"));
                QVERIFY(QFile::copy(kept, copy));
                QVERIFY(QFile::remove(kept));
                QVERIFY(QFile::link(copy, kept));
            }
            m_messages.clear();
            QVERIFY(software()->Install());
            // The hand-over runs asynchronously. Once it is no longer HandingOver, a refused
            // package must leave the flow Idle.
            QTRY_VERIFY_WITH_TIMEOUT(software()->CurrentStage() != SoftwareUpdateFlow::HandingOver, ZOV_TEST_HANG_MS);
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            QCOMPARE(texts(m_messages),
                     QStringList{QStringLiteral("The update package was refused; nothing was installed")});
            const QString why = change == QLatin1String("folder swapped") ? QStringLiteral("is a link")
                                                                           : QStringLiteral("was changed after it was verified");
            QVERIFY2(m_messages.first().informativeText.contains(why), qPrintable(m_messages.first().informativeText));
        }
        QVERIFY(m_installed.isEmpty());
        QCOMPARE(m_quits, 0);
        // Nothing of the station's went into the link's target, nothing
        // there was removed, and its mode is as it was.
        QStringList there = QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        there.removeAll(QStringLiteral("copy.deb"));
        there.removeAll(QStringLiteral("zovlumo_1.7.deb"));
        QCOMPARE(there, QStringList{QStringLiteral("zovlumo_1.2.9.deb")});
        QCOMPARE(QFile::permissions(elsewhere), open);
    }

    // A default query that answers without end is read up to a few KiB and
    // ended once it is too long (never by a time-out): the station's memory stays as it was, and the package
    // is not handed over.
    void softwareEndlessDefaultQuery()
    {
        auto dropFlow = qScopeGuard([this]() { dropSoftware(); });
        // Starts from a kept 1.8 package, answered No; if that set-up failed, the test stops.
        softwareReady(QStringLiteral("1.8"));
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        for (const QString &name : {QStringLiteral("xdg-mime"), QStringLiteral("xdg-open")}) {
            const QString path = bin.filePath(name);
            // It names an installer, then writes on and on.
            QVERIFY(WriteFile(path, "#!/bin/sh\necho $$ >\"$0.pid\"\nexec yes gdebi.desktop\n"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        // With no installer set, the real hand-over path runs and calls the programs found on the
        // PATH.
        SoftwareUpdateFlow::SetInstaller(nullptr);
        // The query's own time-out is put out of reach: the query can only
        // end because its answer grew too long.
        SoftwareUpdateFlow::SetDefaultQuery(bin.filePath(QStringLiteral("xdg-mime")),
                                            {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("application/vnd.debian.binary-package")},
                                            10 * 60 * 1000);
        auto restore = qScopeGuard([this, path]() {
            qputenv("PATH", path);
            SoftwareUpdateFlow::SetDefaultQuery(QString(), {}, 0);
            recordInstalls();
        });
        // Reads VmRSS, given in kB, from /proc/self/status and turns it into bytes; it gives -1 if
        // the value cannot be read.
        auto residentBytes = []() -> qint64 {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return -1;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
            }
            return -1;
        };
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        qint64 most = before;
        m_messages.clear();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(software()->Install());
        // Samples the peak resident size while the hand-over runs. The peak must stay within 32
        // MiB of the start, so the endless answer was not collected without bound.
        while (software()->CurrentStage() == SoftwareUpdateFlow::HandingOver && clock.elapsed() < ZOV_TEST_HANG_MS) {
            QTest::qWait(20);
            most = qMax(most, residentBytes());
        }
        QVERIFY2(software()->CurrentStage() != SoftwareUpdateFlow::HandingOver, "the endless answer was never ended");
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
        QVERIFY2(most - before < 32 * 1024 * 1024,
                 qPrintable(QStringLiteral("the station grew by %1 bytes").arg(most - before)));
        // The query was ended, the package not opened.
        bool pidOk = false;
        const qint64 pid = ReadFile(bin.filePath(QStringLiteral("xdg-mime.pid"))).trimmed().toLongLong(&pidOk);
        QVERIFY(pidOk && pid > 0);
        // kill with signal 0 only tests whether the process exists; it fails once the query's
        // process is gone.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, ZOV_TEST_HANG_MS);
        // xdg-open, which would also write a pid file, was never run.
        QVERIFY(!QFileInfo::exists(bin.filePath(QStringLiteral("xdg-open.pid"))));
        QCOMPARE(m_quits, 0);
        QCOMPARE(texts(m_messages),
                 QStringList{QStringLiteral("The update could not be handed to the package installer")});
    }

    // The hand-over with the desktop's own programs: xdg-mime names the
    // default application for Debian packages, xdg-open opens the package
    // with it (both stand-ins found on the PATH, as the station finds the
    // real ones). xdg-open ends with 0 whenever it started any program, so
    // only a package installer as the default may end the station; an
    // archive manager, a browser or no default at all leaves it running with
    // the command that installs the kept package.
    void softwareHandedOnlyToAnInstaller_data()
    {
        // query is the script body of xdg-mime (empty means no xdg-mime at all), opener the body
        // of xdg-open. outcome is "taken", "not handed" or "no answer".
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QString>("outcome");
        const QByteArray opens("exit 0\n");
        const QString taken = QStringLiteral("taken");
        const QString notHanded = QStringLiteral("not handed");
        QTest::newRow("gdebi") << QByteArray("echo gdebi.desktop\n") << opens << taken;
        QTest::newRow("GNOME Software") << QByteArray("echo gnome-software-local-file-packagekit.desktop\n") << opens
                                        << taken;
        // A default list whose first entry is an installer is taken, even though an archive
        // manager follows it.
        QTest::newRow("Discover before an archive manager")
            << QByteArray("echo 'org.kde.discover.desktop;org.gnome.FileRoller.desktop'\n") << opens << taken;
        QTest::newRow("QApt") << QByteArray("echo qapt-deb-installer.desktop\n") << opens << taken;
        QTest::newRow("file-roller") << QByteArray("echo org.gnome.FileRoller.desktop\n") << opens << notHanded;
        QTest::newRow("ark") << QByteArray("echo org.kde.ark.desktop\n") << opens << notHanded;
        QTest::newRow("engrampa") << QByteArray("echo engrampa.desktop\n") << opens << notHanded;
        QTest::newRow("xarchiver") << QByteArray("echo xarchiver.desktop\n") << opens << notHanded;
        QTest::newRow("browser") << QByteArray("echo firefox-esr.desktop\n") << opens << notHanded;
        QTest::newRow("no default") << QByteArray("exit 0\n") << opens << notHanded;
        // The installer's name is printed, but the query ends with status 4, so its answer is not
        // used.
        QTest::newRow("query fails") << QByteArray("echo gdebi.desktop; exit 4\n") << opens << notHanded;
        QTest::newRow("query missing") << QByteArray() << opens << notHanded;
        // The installer may still come up: the station runs on and says so.
        QTest::newRow("opener does not answer") << QByteArray("echo gdebi.desktop\n") << QByteArray("exec sleep 600\n")
                                                << QStringLiteral("no answer");
    }
    void softwareHandedOnlyToAnInstaller()
    {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, opener);
        QFETCH(QString, outcome);
        auto dropFlow = qScopeGuard([this]() { dropSoftware(); });
        softwareReady(QStringLiteral("1.6"));
        if (QTest::currentTestFailed())
            return;
        const QString kept = software()->PackagePath();

        // xdg-mime and xdg-open of the desktop, first on the PATH.
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        // Each program writes its arguments to "<name>.args" and then runs its body.
        auto program = [&bin](const QString &name, const QByteArray &body) {
            const QString path = bin.filePath(name);
            QVERIFY(WriteFile(path, "#!/bin/sh\nprintf '%s\\n' \"$*\" >\"$0.args\"\n" + body));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner));
        };
        if (!query.isEmpty())
            program(QStringLiteral("xdg-mime"), query);
        program(QStringLiteral("xdg-open"), opener);
        const QByteArray path = qgetenv("PATH");
        // With no xdg-mime of its own, the PATH holds nothing else.
        qputenv("PATH", query.isEmpty() ? QFile::encodeName(bin.path()) : QFile::encodeName(bin.path()) + ':' + path);
        SoftwareUpdateFlow::SetInstaller(nullptr);
        // 1 s for the row whose opener never answers, so that row ends quickly; 2 minutes for the
        // others.
        SoftwareUpdateFlow::SetOpenerTimeout(outcome == QLatin1String("no answer") ? 1000 : 120000);
        auto restore = qScopeGuard([this, path]() {
            qputenv("PATH", path);
            SoftwareUpdateFlow::SetOpenerTimeout(0);
            recordInstalls();
        });

        m_messages.clear();
        QVERIFY(software()->Install());
        QTRY_VERIFY_WITH_TIMEOUT(software()->CurrentStage() != SoftwareUpdateFlow::HandingOver, ZOV_TEST_HANG_MS);
        const QString opened = QString::fromLocal8Bit(ReadFile(bin.filePath(QStringLiteral("xdg-open.args")))).trimmed();
        if (!query.isEmpty()) {
            QCOMPARE(QString::fromLocal8Bit(ReadFile(bin.filePath(QStringLiteral("xdg-mime.args")))).trimmed(),
                     QStringLiteral("query default application/vnd.debian.binary-package"));
        }
        // Taken: the flow ends HandedOver with one quit and no message, and xdg-open was given a
        // read-only copy of the package, not the kept file.
        if (outcome == QLatin1String("taken")) {
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::HandedOver);
            QCOMPARE(m_quits, 1);
            QVERIFY(m_messages.isEmpty());
            checkHandedCopy(opened, kept, QByteArray("debian package"));
            return;
        }
        // The station runs on with the package ready and kept, and the
        // operator reads the command that installs it.
        QCOMPARE(m_quits, 0);
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Ready);
        QVERIFY(QFileInfo::exists(kept));
        QCOMPARE(m_messages.size(), 1);
        // This kept path has no space, so the command contains it unquoted.
        QVERIFY2(m_messages.first().informativeText.contains(QStringLiteral("apt-get install ") + kept),
                 qPrintable(m_messages.first().informativeText));
        if (outcome == QLatin1String("no answer")) {
            // Opened, but not confirmed: what happened and what to do.
            QCOMPARE(m_messages.first().text, QStringLiteral("The package installer has not answered yet"));
            QVERIFY2(m_messages.first().informativeText.contains(QStringLiteral("If the installer opens")),
                     qPrintable(m_messages.first().informativeText));
        } else {
            // Nothing was opened: no program that installs nothing.
            QVERIFY2(opened.isEmpty(), qPrintable(opened));
            QCOMPARE(m_messages.first().text,
                     QStringLiteral("The update could not be handed to the package installer"));
        }
    }

    // The kept package may be changed by the station's own user after its
    // digest was checked, while the desktop is asked for its installer or
    // while the opener starts: the installer gets the verified bytes (a
    // private copy, read-only, in a hand-over folder of this run), or
    // nothing at all.
    void softwareSwappedDuringTheHandOver_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("during the installer query") << "query";
        QTest::newRow("as the opener starts") << "opener";
    }
    void softwareSwappedDuringTheHandOver()
    {
        QFETCH(QString, when);
        auto dropFlow = qScopeGuard([this]() { dropSoftware(); });
        softwareReady(QStringLiteral("1.9"));
        if (QTest::currentTestFailed())
            return;
        const QString kept = software()->PackagePath();
        const QByteArray verified = ReadFile(kept);
        QCOMPARE(verified, QByteArray("debian package"));

        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        // The package is rewritten in place (the same file, the same
        // owner), then the program answers.
        const QByteArray swap = "printf 'debian packagX' >'" + QFile::encodeName(kept) + "'\n";
        auto program = [&bin](const QString &name, const QByteArray &body) {
            const QString path = bin.filePath(name);
            QVERIFY(WriteFile(path, "#!/bin/sh\n" + body));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner));
        };
        // With "query", the package changes while the desktop is asked for its installer, before
        // the copy is made; with "opener", it changes after the copy is handed over.
        program(QStringLiteral("xdg-mime"), (when == QLatin1String("query") ? swap : QByteArray())
                                                 + "echo gdebi.desktop\n");
        // The opener keeps what it was given, as the installer reads it.
        program(QStringLiteral("xdg-open"), (when == QLatin1String("opener") ? swap : QByteArray())
                                                 + "printf '%s' \"$1\" >\"$0.path\"\ncat \"$1\" >\"$0.got\"\n");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        SoftwareUpdateFlow::SetInstaller(nullptr);
        SoftwareUpdateFlow::SetOpenerTimeout(120000);
        auto restore = qScopeGuard([this, path]() {
            qputenv("PATH", path);
            SoftwareUpdateFlow::SetOpenerTimeout(0);
            recordInstalls();
        });

        m_messages.clear();
        QVERIFY(software()->Install());
        QTRY_VERIFY_WITH_TIMEOUT(software()->CurrentStage() != SoftwareUpdateFlow::HandingOver, ZOV_TEST_HANG_MS);
        const QString got = bin.filePath(QStringLiteral("xdg-open.got"));
        // Changed during the query: refused as changed since verification, and xdg-open never ran.
        if (when == QLatin1String("query")) {
            // Changed before it could be handed over: refused, not opened.
            QVERIFY2(!QFileInfo::exists(got), ReadFile(got).constData());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            QCOMPARE(m_quits, 0);
            QCOMPARE(texts(m_messages),
                     QStringList{QStringLiteral("The update package was refused; nothing was installed")});
            QVERIFY2(m_messages.first().informativeText.contains(QStringLiteral("was changed after it was verified")),
                     qPrintable(m_messages.first().informativeText));
            return;
        }
        // Handed over before the change: the installer reads the verified
        // bytes, from a read-only copy of its own in this run's hand-over
        // folder, which a later start removes.
        QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::HandedOver);
        QCOMPARE(m_quits, 1);
        QCOMPARE(ReadFile(got), verified);
        checkHandedCopy(QString::fromLocal8Bit(ReadFile(bin.filePath(QStringLiteral("xdg-open.path")))), kept, verified);
    }

    // ---- Firmware update -------------------------------------------------------

    void firmwareUpdateFlashesAndResumes()
    {
        const QByteArray image(4096, '\x5a');
        // Archive with data.xml naming fw.bin as the main file and tbl.cwd as its colour table,
        // signed as 1.20 and announced by "1.20;vt450_120.zip".
        QVERIFY(m_server.PutSignedArchive(s_firmwares + QStringLiteral("/VT450/vt450_120.zip"),
                                          {{QStringLiteral("data.xml"),
                                            "<Package><Firmware File=\"fw.bin\"><Cwd File=\"tbl.cwd\"/></Firmware></Package>"},
                                           {QStringLiteral("fw.bin"), image},
                                           {QStringLiteral("tbl.cwd"), "colour table"}},
                                          m_signer, QStringLiteral("1.20")));
        QVERIFY(m_server.Put(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), "1.20;vt450_120.zip\n"));
        // An entry for another printer, which must survive the write that records FW1.
        FirmwareUpdateCache::Table before;
        before.insert(QStringLiteral("OTHER"), QDate(2022, 5, 5));
        QVERIFY(FirmwareUpdateCache::Write(firmware()->CachePath(), before));

        // The record of the flash is written durably, off the window's thread.
        QMutex mutex;
        QList<QThread *> cacheWriters;
        const QString cachePath = firmware()->CachePath();
        // Records the thread of every durable write of the cache file. The write happens on a
        // worker, hence the mutex.
        DurableFile::s_writeSeam = [&mutex, &cacheWriters, cachePath](const QString &path) {
            if (path == cachePath) {
                QMutexLocker lock(&mutex);
                cacheWriters.append(QThread::currentThread());
            }
        };
        auto restoreSeam = qScopeGuard([]() { DurableFile::s_writeSeam = nullptr; });
        QList<FirmwareUpdateFlow::Stage> stages;
        bool pausedWhileFlashing = false;
        // Records each stage. On Flashing it notes whether both the printer manager and the print
        // queue were stopped.
        auto connection = connect(firmware(), &FirmwareUpdateFlow::stageChanged, this,
                                  [&](QString, FirmwareUpdateFlow::Stage stage) {
                                      stages.append(stage);
                                      if (stage == FirmwareUpdateFlow::Flashing)
                                          pausedWhileFlashing = !m_app->GetZovManager()->IsRunning()
                                              && !m_app->GetPrintQueue()->IsRunning();
                                  });
        const int flashesBefore = zovemu_flash_count(m_printer);
        QVERIFY(firmware()->Start(QStringLiteral("FW1")));
        // One flow at a time.
        QVERIFY(!firmware()->Start(QStringLiteral("FW1")));
        QCOMPARE(m_messages.last().text, QStringLiteral("A firmware update is already running"));
        QVERIFY(firmwareSettled());
        disconnect(connection);

        // Exactly one flash, and the printer now holds the image byte for byte.
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore + 1);
        const unsigned char *bytes = nullptr;
        size_t length = 0;
        QCOMPARE(zovemu_firmware_image(m_printer, &bytes, &length), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), int(length)), image);
        // The printer saw the whole flash sequence, then its colour table.
        char *logText = zovemu_log_format(m_printer, 0);
        const QString log = QString::fromUtf8(logText ? logText : "");
        zovemu_free(logText);
        QVERIFY(log.indexOf(QStringLiteral("FLASH_REWRITE")) >= 0);
        QVERIFY(log.indexOf(QStringLiteral("FLASH_REWRITE")) < log.indexOf(QStringLiteral("FLASH_PROGRAM")));
        QVERIFY(log.indexOf(QStringLiteral("FLASH_PROGRAM")) < log.indexOf(QStringLiteral("TBL_CL")));
        QVERIFY(log.contains(QStringLiteral("TBL_WT Version 7 tbl.cwd")));
        QVERIFY(pausedWhileFlashing);
        QVERIFY(stages.contains(FirmwareUpdateFlow::Flashing));
        QCOMPARE(m_messages.last().text, QStringLiteral("Firmware updated successfully"));
        QVERIFY(m_app->GetZovManager()->IsRunning());
        QVERIFY(m_app->GetPrintQueue()->IsRunning());
        // FW1 is dated today, and the OTHER entry keeps its date.
        const FirmwareUpdateCache::Table after = firmware()->LastUpdates();
        QCOMPARE(after.value(QStringLiteral("FW1")), QDate::currentDate());
        QCOMPARE(after.value(QStringLiteral("OTHER")), QDate(2022, 5, 5));
        {
            QMutexLocker lock(&mutex);
            QVERIFY2(!cacheWriters.isEmpty(), "the record of the flash was not written as a durable write");
            for (QThread *writer : std::as_const(cacheWriters))
                QVERIFY2(writer != QThread::currentThread(), "the record of the flash was written on the window's thread");
        }
        // The refresh runs again and reads the new firmware.
        QTRY_COMPARE_WITH_TIMEOUT(printerObject(QStringLiteral("FW1"))->Firmware(), QStringLiteral("VT450 1.20"), ZOV_TEST_HANG_MS);

        // Now up to date.
        m_messages.clear();
        // The announced 1.20 now equals the installed firmware, so nothing is flashed a second
        // time.
        QVERIFY(firmware()->Start(QStringLiteral("FW1")));
        QVERIFY(firmwareSettled());
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("The firmware is already up to date")});
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore + 1);
    }

    void firmwareNotFlashed_data()
    {
        // kind chooses what keeps the printer from being flashed. why is a fragment of the last
        // informative text; the empty fragment of "busy" matches any text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");
        const QString refused = QStringLiteral("The firmware package was refused; nothing was flashed");
        const QString connection = QStringLiteral("Check your internet connection");
        QTest::newRow("printer not idle") << "busy" << "The printer must be idling to perform the update" << "";
        QTest::newRow("answered no") << "no" << "Download completed. Would you like to update the firmware?"
                                     << "Please do not turn off the printer";
        QTest::newRow("wrong signature") << "stranger" << refused << "signature does not match";
        QTest::newRow("main file missing") << "nofile" << refused << "firmware file";
        QTest::newRow("another model's firmware")
            << "foreign" << refused << "signed for the folder \"Firmwares/VT330\", not for \"Firmwares/VT450\"";
        QTest::newRow("older firmware served as new")
            << "older" << refused << "signed as version 1.00, but the update server announced version 9.99";
        QTest::newRow("server stops mid-body") << "truncate" << "Failed to download firmware" << connection;
        QTest::newRow("archive over the maximum size") << "oversized" << "Failed to download firmware"
                                                       << "bytes allowed";
        QTest::newRow("info missing")
            << "noinfo" << "Failed to retrieve latest firmware info" << "latestInfo.txt was not found on the update server";
        QTest::newRow("endless info file")
            << "endlessinfo" << "Failed to retrieve latest firmware info" << "4096 bytes allowed";
    }
    void firmwareNotFlashed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, why);
        QMap<QString, QByteArray> entries{{QStringLiteral("data.xml"), "<Firmware File=\"fw.bin\"/>"},
                                          {QStringLiteral("fw.bin"), QByteArray(30000, 'f')}};
        if (kind == QLatin1String("nofile"))
            entries.remove(QStringLiteral("fw.bin"));
        const QString archive = s_firmwares + QStringLiteral("/VT450/vt450_999.zip");
        const Signer &signer = kind == QLatin1String("stranger") ? m_stranger : m_signer;
        // Signed for the VT330 folder but served from VT450's, so the folder in the signature does
        // not match.
        if (kind == QLatin1String("foreign"))
            QVERIFY(m_server.PutSignedArchiveAs(archive, entries, signer, QStringLiteral("Firmwares/VT330"),
                                                QStringLiteral("9.99")));
        else
            QVERIFY(m_server.PutSignedArchive(archive, entries, signer,
                                              kind == QLatin1String("older") ? QStringLiteral("1.00")
                                                                             : QStringLiteral("9.99")));
        QVERIFY(m_server.Put(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), "9.99;vt450_999.zip"));
        if (kind == QLatin1String("oversized"))
            UpdateSettings::SetMaximumArchiveSize(QFileInfo(m_server.LocalPath(archive)).size() - 1);
        if (kind == QLatin1String("endlessinfo"))
            m_server.SetRule(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), QStringLiteral("endless"));
        if (kind == QLatin1String("truncate"))
            m_server.SetRule(s_firmwares + QStringLiteral("/VT450/vt450_999.zip"), QStringLiteral("truncate"));
        if (kind == QLatin1String("noinfo"))
            m_server.SetRule(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), QStringLiteral("missing"));
        if (kind == QLatin1String("no"))
            m_answer = QMessageBox::No;
        // The printer idles again for the next test, also when a check fails.
        auto idleAgain = qScopeGuard([this]() {
            zovemu_set(m_printer, "status", "0");
            if (!QTest::qWaitFor([this]() { return printerObject(QStringLiteral("FW1"))->State() == ZovEnums::IDLE; },
                                 ZOV_TEST_HANG_MS))
                qWarning("the firmware printer did not idle again for the next test");
        });
        if (kind == QLatin1String("busy")) {
            // A status of "1000" takes the printer out of IDLE; the test waits until the printer
            // object shows it before starting.
            QCOMPARE(zovemu_set(m_printer, "status", "1000"), 0);
            QTRY_VERIFY_WITH_TIMEOUT(printerObject(QStringLiteral("FW1"))->State() != ZovEnums::IDLE, ZOV_TEST_HANG_MS);
        }
        const int flashesBefore = zovemu_flash_count(m_printer);
        // The temporary folder is listed before the start and compared afterwards, so the flow
        // leaves nothing in it.
        const QStringList tempBefore = QDir(m_app->DefaultTempPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        QVERIFY(firmware()->Start(QStringLiteral("FW1")));
        QVERIFY(firmwareSettled());
        QCOMPARE(m_messages.last().text, message);
        QVERIFY2(m_messages.last().informativeText.contains(why), qPrintable(m_messages.last().informativeText));
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore);
        QVERIFY(m_app->GetZovManager()->IsRunning());
        QVERIFY(m_app->GetPrintQueue()->IsRunning());
        // Nothing of the flow is left in the temporary folder.
        QCOMPARE(QDir(m_app->DefaultTempPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), tempBefore);
        // The printer is made idle here as well, so the test itself checks that it idles again.
        QCOMPARE(zovemu_set(m_printer, "status", "0"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(printerObject(QStringLiteral("FW1"))->State() == ZovEnums::IDLE, ZOV_TEST_HANG_MS);
    }

    // A server that sends one byte at a time, each within the stall
    // time-out, no longer keeps an update busy: the download is cut off
    // when a window brings too little, the operator reads why, and the flow
    // takes the next check. (Windows of seconds here; the station's own
    // are minutes.)
    void softwareAndFirmwareTricklingServerIsCut_data()
    {
        QTest::addColumn<bool>("firmwareFlow");
        QTest::newRow("software archive") << false;
        QTest::newRow("firmware info file") << true;
    }
    void softwareAndFirmwareTricklingServerIsCut()
    {
        QFETCH(bool, firmwareFlow);
        // At least 1024 bytes a second over windows of 2.5 s, and 5 s without a byte count as a
        // stall. The "trickle:1" rule sends bytes one at a time, far below the 2560 bytes a window
        // must bring, so the download is cut at the first window's end and not by the stall limit.
        DownloadManager::TimeLimits limits;
        limits.stallMs = 5000;
        limits.rateWindowMs = 2500;
        limits.minimumBytesPerSecond = 1024;
        // Each flow has its own fetcher. The limits are set on the one under test and set back to
        // the defaults by the guard.
        UpdateFetcher *fetcher = firmwareFlow ? firmware()->Fetcher() : software()->Fetcher();
        fetcher->SetTimeLimits(limits);
        // The station's own limits again, also when a check fails.
        auto restoreLimits = qScopeGuard([fetcher]() { fetcher->SetTimeLimits(DownloadManager::DefaultTimeLimits()); });
        QString message;
        const int flashesBefore = zovemu_flash_count(m_printer);
        QElapsedTimer clock;
        clock.start();
        if (firmwareFlow) {
            QVERIFY(m_server.Put(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), "9.99;vt450_999.zip"));
            m_server.SetRule(s_firmwares + QStringLiteral("/VT450/latestInfo.txt"), QStringLiteral("trickle:1"));
            QVERIFY(firmware()->Start(QStringLiteral("FW1")));
            QVERIFY(firmwareSettled());
            message = QStringLiteral("Failed to retrieve latest firmware info");
        } else {
            serveSoftware(QStringLiteral("1.4;update_1.4.zip"), QStringLiteral("update_1.4.zip"), m_signer);
            m_server.SetRule(s_updates + QStringLiteral("/update_1.4.zip"), QStringLiteral("trickle:1"));
            QVERIFY(software()->Check());
            QVERIFY(softwareSettled());
            QCOMPARE(software()->CurrentStage(), SoftwareUpdateFlow::Idle);
            message = QStringLiteral("Failed to download update");
        }
        // The cut cannot come before the first rate window has ended, so at least 2500 ms must
        // have passed.
        QVERIFY2(clock.elapsed() >= limits.rateWindowMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(texts(m_messages), QStringList{message});
        QVERIFY2(m_messages.first().informativeText.contains(QStringLiteral("The download was too slow")),
                 qPrintable(m_messages.first().informativeText));
        QVERIFY(m_installed.isEmpty());
        QCOMPARE(zovemu_flash_count(m_printer), flashesBefore);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    // The application's data goes into a temporary folder that is removed when main returns.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // A temporary location of the test's own: the folders the updates make
    // there are counted, and other tests running beside it make theirs too.
    QTemporaryDir temp;
    // Set before the application is constructed, so QDir::temp and the flows use this folder, and
    // the counts of update folders see only what this test made.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    LMApplication app(argc, argv);
    TestUpdates test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_updates.moc"
