// The program itself: the emulated build is copied with its libraries and
// staged files into a temporary program folder and started as a child
// process, with one emulated printer from a scenario file.

#include "DisplayCheck.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "ProgramFolderSupport.h"
#include "Repository.h"
#include "SettingsModel.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

namespace {

const QString s_bin = QStringLiteral(ZOV_TEST_BIN_DIR);

QString readAll(const QString &folder, const QString &pattern)
{
    QString text;
    QDirIterator it(folder, QStringList{pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    QTemporaryDir m_dir;

    QString program() const { return m_dir.filePath(QStringLiteral("program")); }

    // A program folder with the emulated build, its libraries and the files
    // staged beside it.
    bool stageProgram()
    {
        if (!QDir(program()).removeRecursively() || !QDir().mkpath(program()))
            return false;
        using ProgramFolderSupport::CopyTree;
        return ProgramFolderSupport::StageEmulatedProgram(s_bin, program())
               && CopyTree(s_bin + QStringLiteral("/icc_root"), program() + QStringLiteral("/icc_root"))
               && CopyTree(s_bin + QStringLiteral("/icc_packages/Europe"),
                           program() + QStringLiteral("/icc_packages/Europe"))
               && CopyTree(s_bin + QStringLiteral("/translations/lmapp_en_US.qm"),
                           program() + QStringLiteral("/translations/lmapp_en_US.qm"));
    }

    void start(QProcess &process, const QString &scenario = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("xdg")));
        env.remove(QStringLiteral("ZOVEMU_SCENARIO"));
        env.remove(QStringLiteral("ZOVEMU_OUTPUT_DIR"));
        if (!scenario.isEmpty()) {
            env.insert(QStringLiteral("ZOVEMU_SCENARIO"), scenario);
            env.insert(QStringLiteral("ZOVEMU_OUTPUT_DIR"), m_dir.filePath(QStringLiteral("pages")));
        }
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        process.start(program() + QStringLiteral("/zovlumo-emulated"), QStringList());
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(ZOV_TEST_HANG_MS)) {
            process.kill();
            process.waitForFinished(ZOV_TEST_HANG_MS);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("pages"))));
    }

    void aSettingsFileThatCannotBeReadEndsTheStart()
    {
        QVERIFY(stageProgram());
        QVERIFY(QDir().mkpath(program() + QStringLiteral("/repository/settings")));
        QFile settings(program() + QStringLiteral("/repository/settings/settings.xml"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("not a settings file");
        settings.close();
        QProcess process;
        start(process);
        QVERIFY(process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QByteArray errors = process.readAllStandardError();
        QVERIFY(errors.contains("Application initialization failed"));
        // The reason names the file, on the terminal and in the debug log.
        QVERIFY2(errors.contains("Station cannot start: The settings file " + program().toUtf8() + "/repository/settings/settings.xml is damaged"), errors.constData());
        QVERIFY(readAll(m_dir.filePath(QStringLiteral("xdg")), QStringLiteral("main_*.log")).contains(QStringLiteral("settings.xml is damaged")));
        QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/prints")));
    }

    void theFirstStartWaitsForTheChooser()
    {
        QVERIFY(stageProgram());
        QProcess process;
        start(process);
        QVERIFY(process.waitForStarted(ZOV_TEST_HANG_MS));
        // The repository is made, then the chooser holds the start: no
        // service runs, so no watch-folder base exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(program() + QStringLiteral("/repository/settings/settings.xml")), ZOV_TEST_HANG_MS);
        QTest::qWait(1500);
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/prints")));
        stop(process);
    }

    // Settings as an accepted chooser leaves them, written by the same code
    // as the program's (the repository is handed to `more` before it is
    // closed), and a scenario with one VT15 with 4x6 paper. The scenario's
    // path, empty on failure.
    QString stageAcceptedStart(const std::function<bool(LMRepository &)> &more = {})
    {
        if (!stageProgram())
            return QString();
        Repository::Create(program());
        Mapper::Initialize();
        {
            LMRepository repository;
            if (!repository.Initialize())
                return QString();
            SettingsModel *settings = repository.GetSettings();
            settings->SetLanguage(QStringLiteral("en_US"));
            settings->SetRegion(QStringLiteral("Europe"));
            settings->SetMultiCutSecsTimeout(0);
            if (!repository.LoadColorProfiles(program() + QStringLiteral("/icc_packages/Europe")))
                return QString();
            settings->ResetIcm();
            if (!repository.SaveSettings(settings) || (more && !more(repository)))
                return QString();
        }
        const QString scenario = m_dir.filePath(QStringLiteral("scenario.txt"));
        QFile file(scenario);
        if (!file.open(QIODevice::WriteOnly) || file.write("[printer]\nmodel = VT15\nserial = 151001\nmedia = MT00301\n") < 0)
            return QString();
        return scenario;
    }

    void theStationPrintsADroppedPhoto()
    {
        // The folder of one printer key is missing.
        const QString scenario = stageAcceptedStart([](LMRepository &repository) {
            return QDir(repository.GetColorProfilesFolderPath() + QStringLiteral("/PZ270SD")).removeRecursively();
        });
        QVERIFY(!scenario.isEmpty());

        QProcess process;
        start(process, scenario);
        QVERIFY(process.waitForStarted(ZOV_TEST_HANG_MS));
        const QString folder = program() + QStringLiteral("/prints/4x6");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder).isDir(), ZOV_TEST_HANG_MS);
        QImage photo(1200, 800, QImage::Format_RGB32);
        photo.fill(QColor(30, 90, 200));
        QVERIFY(photo.save(folder + QStringLiteral("/.partial.jpg"), "JPEG"));
        QVERIFY(QFile::rename(folder + QStringLiteral("/.partial.jpg"), folder + QStringLiteral("/photo.jpg")));
        const QString page = m_dir.filePath(QStringLiteral("pages/151001-1.ppm"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(page), ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder + QStringLiteral("/photo.jpg")), ZOV_TEST_HANG_MS);
        // The page shows the photo's colour in its middle.
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(page).isNull(), ZOV_TEST_HANG_MS);
        const QImage image(page);
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qAbs(middle.blue() - 200) < 40 && qAbs(middle.red() - 30) < 40, qPrintable(middle.name()));
        stop(process);

        // Before the message handler: the standard error stream only.
        const QString standardError = QString::fromUtf8(process.readAllStandardError());
        QVERIFY(standardError.contains(QStringLiteral("Missing PZ270 SD ICC profiles")));
        QVERIFY(standardError.contains(QStringLiteral("Copy PZ270 SD ICC profiles result:  true")));
        QVERIFY(!standardError.contains(QStringLiteral("Missing VT450 MM ICC profiles")));
        QVERIFY(standardError.contains(QStringLiteral("Translations file loaded:  true")));
        QVERIFY(QFileInfo::exists(program() + QStringLiteral("/repository/icc/PZ270SD")));
        // After it: the hourly debug log as well.
        const QString log = readAll(m_dir.filePath(QStringLiteral("xdg")), QStringLiteral("main_*.log"));
        QVERIFY(log.contains(QStringLiteral("LMP VERSION:  \"1.2.22\"")));
        QVERIFY(log.contains(QStringLiteral("SYSTEM INFO")));
        QVERIFY(log.contains(QStringLiteral("LMApplication::onCropFinished File Cropped:")));
        QVERIFY(!log.contains(QStringLiteral("Missing PZ270 SD ICC profiles")));
        // The printer core writes its log beside it.
        QVERIFY(!readAll(m_dir.filePath(QStringLiteral("xdg")), QStringLiteral("core_*.log")).isEmpty());
        // The printed file went to the archive.
        QVERIFY(!readAll(program() + QStringLiteral("/prints/archive/")
                             + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("/4x6"),
                         QStringLiteral("*photo_4x6.jpg"))
                     .isEmpty());
    }

    // A service stop, a logout, Ctrl-C or a closed terminal end the station
    // as the operator's closing of the window does; a station started to
    // ignore the closed terminal (nohup) goes on.
    void aStopSignalQuitsAsTheWindowDoes_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGHUP under nohup") << int(SIGHUP) << true;
    }

    void aStopSignalQuitsAsTheWindowDoes()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, ignored);
        const QString scenario = stageAcceptedStart();
        QVERIFY(!scenario.isEmpty());
        QDir(m_dir.filePath(QStringLiteral("xdg"))).removeRecursively();

        // An ignored signal stays ignored in the child.
        struct sigaction before;
        if (ignored)
            QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
        if (ignored)
            ::signal(signalNumber, SIG_IGN);
        QProcess process;
        start(process, scenario);
        const bool started = process.waitForStarted(ZOV_TEST_HANG_MS);
        if (ignored)
            ::sigaction(signalNumber, &before, nullptr);
        QVERIFY(started);
        // Running with its services: the printer's watch folder is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(program() + QStringLiteral("/prints/4x6")).isDir(), ZOV_TEST_HANG_MS);

        ::kill(pid_t(process.processId()), signalNumber);
        if (ignored) {
            QVERIFY(!process.waitForFinished(2000));
            QCOMPARE(process.state(), QProcess::Running);
            stop(process);
            return;
        }
        QVERIFY(process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString log = readAll(m_dir.filePath(QStringLiteral("xdg")), QStringLiteral("main_*.log"));
        QVERIFY2(log.contains(QStringLiteral("received: the station quits")), qPrintable(log.right(2000)));
        // The window's closing handler ran: the empty queue folder is gone.
        QVERIFY(log.contains(QStringLiteral("MainWindow::onClosing")));
        QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/prints/queue")));
    }

    // Without a display the program ends with exit code 1 and one line that
    // says so and how to run the station instead, before it makes anything
    // in its folder; the toolkit's abort never comes. A station run from its
    // source's build points to the run command's demo; an installed one
    // (the package's marker beside the program) to the desktop, since its
    // user has no source folder.
    void withoutADisplayTheProgramSaysSoAndEnds_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: not set
        QTest::addColumn<QString>("display");  // DISPLAY; empty: not set
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<bool>("installed");
        QTest::newRow("nothing set") << QString() << QString()
                                     << QStringLiteral("no display (DISPLAY and WAYLAND_DISPLAY are not set)") << true
                                     << false;
        QTest::newRow("nothing set, installed")
            << QString() << QString() << QStringLiteral("no display (DISPLAY and WAYLAND_DISPLAY are not set)") << true
            << true;
        QTest::newRow("xcb asked for") << QStringLiteral("xcb") << QString()
                                       << QStringLiteral("no display (QT_QPA_PLATFORM is xcb: xcb needs DISPLAY, "
                                                         "which is not set)")
                                       << true << false;
        // Named, but no X server answers there: the toolkit's own lines say
        // why, then the program's line ends it.
        QTest::newRow("a display nobody serves")
            << QString() << QStringLiteral(":64999")
            << QStringLiteral("no display (the display cannot be opened: DISPLAY=:64999)") << false << false;
        QTest::newRow("a display nobody serves, installed")
            << QString() << QStringLiteral(":64999")
            << QStringLiteral("no display (the display cannot be opened: DISPLAY=:64999)") << false << true;
    }

    void withoutADisplayTheProgramSaysSoAndEnds()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, reason);
        QFETCH(bool, oneLine);
        QFETCH(bool, installed);
        if (display == QLatin1String(":64999") && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X64999")))
            QSKIP("an X server runs on :64999 here");
        QVERIFY(stageProgram());
        if (installed) {
            QFile marker(program() + QLatin1Char('/') + Repository::s_installMarkerFileName);
            QVERIFY(marker.open(QIODevice::WriteOnly));
            marker.close();
        }
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("xdg")));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        process.start(program() + QStringLiteral("/zovlumo-emulated"), QStringList());
        QVERIFY(process.waitForFinished(ZOV_TEST_HANG_MS));
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 1, errors.constData());

        const QStringList lines = QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        if (oneLine)
            QCOMPARE(lines.size(), 1);
        const QString line = lines.last();
        QVERIFY2(line.startsWith(QStringLiteral("zovlumo-emulated: ") + reason), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("desktop session")), qPrintable(line));
        if (installed) {
            QVERIFY2(!line.contains(QStringLiteral("bootstrap.sh")) && !line.contains(QStringLiteral("source folder")),
                     qPrintable(line));
            QVERIFY2(line.contains(QStringLiteral("\"ZOV Lumo\" in the desktop's menu")), qPrintable(line));
        } else {
            QVERIFY2(line.contains(QStringLiteral("tools/bootstrap.sh run")), qPrintable(line));
        }
        QVERIFY(!errors.contains("Reinstalling the application"));
        QVERIFY(!QFileInfo::exists(program() + QStringLiteral("/repository")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("home/ZovLumo"))));
    }

    // Which platform needs which display: the program's check follows the
    // toolkit's choice, so a platform without a display (offscreen, as the
    // tests run) or a display that is named is never refused.
    void theDisplayCheckFollowsThePlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("refused");
        const QStringList none{QStringLiteral("zovlumo")};
        QTest::newRow("nothing") << none << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("X display") << none << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray() << false;
        QTest::newRow("Wayland display") << none << QByteArray() << QByteArray() << QByteArray("wayland-1")
                                         << QByteArray() << false;
        QTest::newRow("offscreen") << none << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray()
                                   << false;
        QTest::newRow("offscreen with options") << none << QByteArray("offscreen:fontengine=freetype") << QByteArray()
                                                << QByteArray() << QByteArray() << false;
        QTest::newRow("minimal") << none << QByteArray("minimal") << QByteArray() << QByteArray() << QByteArray()
                                 << false;
        QTest::newRow("-platform offscreen")
            << QStringList{QStringLiteral("zovlumo"), QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("-platform xcb without DISPLAY")
            << QStringList{QStringLiteral("zovlumo"), QStringLiteral("-platform"), QStringLiteral("xcb")}
            << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("-display named")
            << QStringList{QStringLiteral("zovlumo"), QStringLiteral("-display"), QStringLiteral(":1")}
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("xcb without DISPLAY") << none << QByteArray("xcb") << QByteArray() << QByteArray()
                                             << QByteArray() << true;
        QTest::newRow("wayland without a compositor") << none << QByteArray("wayland") << QByteArray(":0")
                                                      << QByteArray() << QByteArray() << true;
        QTest::newRow("wayland, then xcb with DISPLAY") << none << QByteArray("wayland;xcb") << QByteArray(":0")
                                                        << QByteArray() << QByteArray() << false;
        QTest::newRow("Wayland session without its socket")
            << none << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland") << true;
    }

    void theDisplayCheckFollowsThePlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(bool, refused);
        DisplayCheck::Environment environment;
        environment.platform = platform;
        environment.display = display;
        environment.waylandDisplay = wayland;
        environment.sessionType = session;
        environment.runtimeDir = m_dir.filePath(QStringLiteral("no-runtime")).toLocal8Bit();
        const QString reason = DisplayCheck::MissingDisplay(arguments, environment);
        QCOMPARE(!reason.isEmpty(), refused);
    }

    void aWaylandSessionConnectsToItsDefaultSocket()
    {
        const QString runtime = m_dir.filePath(QStringLiteral("wayland-runtime"));
        QVERIFY(QDir().mkpath(runtime));
        DisplayCheck::Environment environment;
        environment.sessionType = "wayland";
        environment.runtimeDir = runtime.toLocal8Bit();
        const QStringList arguments{QStringLiteral("zovlumo")};
        QVERIFY(!DisplayCheck::MissingDisplay(arguments, environment).isEmpty());
        QFile socket(runtime + QStringLiteral("/wayland-0"));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
        QVERIFY(DisplayCheck::MissingDisplay(arguments, environment).isEmpty());
    }
};

int main(int argc, char *argv[])
{
    LMApplication app(argc, argv);
    TestStartup test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_startup.moc"
