// Stops of the station while it prepares photos. The station runs as its
// own process on emulated printers, from a program folder of its own, and is
// stopped while one crop is under way (its colour correction held by the
// image tool) and the crops of later photos have ended, with their print
// files in "prints/queue": by kill -9, by SIGTERM, and by the operator
// closing the window (this test program runs the station itself for that,
// as the program's own start does, and closes its window). The station is
// then started again with printers that print, and the pages at the
// printers are counted: each photo exactly once. The same holds for a photo
// the operator prints by hand from the prints tab.

#include "FileIdentity.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "MainWindow.h"
#include "Mapper.h"
#include "MessageHandler.h"
#include "PreparedFileRecord.h"
#include "PrintsTestSupport.h"
#include "ProgramFolderSupport.h"
#include "OptionsContainerDialog.h"
#include "OwnMounts.h"
#include "QMessageBoxHelper.h"
#include "QuitOnSignals.h"
#include "SettingTabFactory.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovInterface.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <unistd.h>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

const QString s_bin = QStringLiteral(ZOV_TEST_BIN_DIR);
const QString s_stationArgument = QStringLiteral("--station");
// The station as above, killed (as by kill -9) right after its first page
// has reached a printer, before the station has written down that it did.
const QString s_killAfterPageArgument = QStringLiteral("--station-killed-after-page");
// The same, with a photo printed by hand: the station prints the photo
// beside its program folder from the prints tab as soon as a printer for the
// size is there.
const QString s_byHandKilledAfterPageArgument = QStringLiteral("--station-by-hand-killed-after-page");
const QString s_byHandPhotoName = QStringLiteral("by-hand.jpg");
const ZovEnums::ZovMediaSize s_byHandSize = ZovEnums::CSP_6x4;
// The same with two photos printed by hand as one duplex print, front and
// back in this order (the front's name sorts after the back's).
const QString s_duplexByHandKilledAfterPageArgument = QStringLiteral("--station-duplex-by-hand-killed-after-page");
const QStringList s_duplexPhotoNames{QStringLiteral("z-front.jpg"), QStringLiteral("a-back.jpg")};
const ZovEnums::ZovMediaSize s_duplexSize = ZovEnums::CSP_8x4D;
// The station with its stop signals taken as the program takes them; the
// operator prints the photo beside the program folder by hand from the
// options dialog, and its crop is held by the image tool.
const QString s_byHandInOptionsArgument = QStringLiteral("--station-by-hand-in-options");

// Laid down in the program folder when the window is to be closed.
const QString s_closeFileName = QStringLiteral("close-window");

struct Photo
{
    const char *name;
    QColor colour;
};

// Far apart from each other, so that every page tells whose photo it is.
const Photo s_early[] = {
    {"a1", QColor(0, 0, 0)},
    {"a2", QColor(255, 0, 0)},
};
const Photo s_held{"m-held", QColor(0, 0, 255)};
const Photo s_late[] = {
    {"z1", QColor(255, 255, 0)},
    {"z2", QColor(0, 255, 255)},
    {"z3", QColor(255, 0, 255)},
};

QList<Photo> allPhotos()
{
    QList<Photo> photos(std::begin(s_early), std::end(s_early));
    photos.append(s_held);
    photos.append(QList<Photo>(std::begin(s_late), std::end(s_late)));
    return photos;
}

int distance(const QColor &a, const QColor &b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The operator prints the photos beside the program folder by hand: the
// prints tab opened once a printer for the size is there, the size chosen
// once the photos have loaded, then Print.
void printByHand(const QString &folder, const QStringList &photoNames, ZovEnums::ZovMediaSize printSize,
                 QObject *context)
{
    auto tab = std::make_shared<std::unique_ptr<PrintsSettingTab>>();
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [folder, photoNames, printSize, tab, poll] {
        LMApplication *app = LMApplication::getLMApplication();
        if (!*tab) {
            if (!app->GetCandidatePrinter(printSize, ZovEnums::OVERCOAT_FINISH_GLOSSY))
                return;
            QStringList photos;
            for (const QString &name : photoNames)
                photos << QFileInfo(folder).absolutePath() + QLatin1Char('/') + name;
            *tab = std::make_unique<PrintsSettingTab>(photos);
            (*tab)->show();
            return;
        }
        QRadioButton *size = prints_test::sizeButton(tab->get(), printSize);
        const QList<PhotoItem *> items = (*tab)->PhotoItems();
        if (!size || items.size() < photoNames.size())
            return;
        for (const PhotoItem *item : items) {
            if (!item->IsLoaded())
                return;
        }
        poll->stop();
        size->click();
        qDebug() << "the operator prints by hand";
        (*tab)->triggerPrintButtonClick();
    });
    poll->start(50);
}

// The operator opens the options dialog from the main window with the photo
// beside the program folder, as a drop on the window does, once a printer
// for the size is there; chooses the size once the photo has loaded, and
// prints. The image tool's next call, the crop's, is held: the token for
// it is laid down right before the print.
void printByHandInOptions(const QString &folder, MainWindow *window)
{
    auto *poll = new QTimer(window);
    auto opened = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, window, [folder, window, poll, opened] {
        LMApplication *app = LMApplication::getLMApplication();
        if (!*opened) {
            if (!app->GetCandidatePrinter(s_byHandSize, ZovEnums::OVERCOAT_FINISH_GLOSSY))
                return;
            *opened = true;
            const QString photo = QFileInfo(folder).absolutePath() + QLatin1Char('/') + s_byHandPhotoName;
            // The dialog runs its own event loop, as the operator's does.
            QTimer::singleShot(0, window, [window, photo] { window->OpenOptions({photo}); });
            return;
        }
        auto *dialog = window->findChild<OptionsContainerDialog *>();
        auto *tab = dialog ? qobject_cast<PrintsSettingTab *>(dialog->Tab(SettingTabFactory::Prints)) : nullptr;
        QRadioButton *size = tab ? prints_test::sizeButton(tab, s_byHandSize) : nullptr;
        if (!size || tab->PhotoItems().size() != 1 || !tab->PhotoItems().first()->IsLoaded())
            return;
        poll->stop();
        size->click();
        writeFile(folder + QStringLiteral("/imagemagick/bin/token"), QByteArray());
        qDebug() << "the operator prints by hand";
        tab->triggerPrintButtonClick();
    });
    poll->start(50);
}

// The station as the program's own start runs it, with the window that the
// operator closes: the program folder, the services, the main window tied to
// the quit, the event loop; then the window and the application object end
// as they do when the program returns from main.
int runStation(int &argc, char **argv, const QString &folder, const QString &mode)
{
    LMApplication app(argc, argv);
    new QuitOnSignals(&app);
    Repository::Create(folder);
    Mapper::Initialize();
    if (!app.Initialize())
        return 1;
    qInstallMessageHandler(myMessageHandler);
    if (!app.StartBaseServices())
        return 1;
    MainWindow window;
    window.setWindowTitle(QStringLiteral("ZOV Lumo"));
    window.show();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &MainWindow::onClosing);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!QFile::exists(folder + QLatin1Char('/') + s_closeFileName))
            return;
        poll.stop();
        qDebug() << "the operator closes the window";
        window.close();
    });
    poll.start(20);
    QList<QMessageBoxHelper::Request> alerts;
    QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&alerts));
    if (mode == s_byHandKilledAfterPageArgument)
        printByHand(folder, {s_byHandPhotoName}, s_byHandSize, &window);
    else if (mode == s_duplexByHandKilledAfterPageArgument)
        printByHand(folder, s_duplexPhotoNames, s_duplexSize, &window);
    else if (mode == s_byHandInOptionsArgument)
        printByHandInOptions(folder, &window);
    return app.exec();
}

} // namespace

class TestStops : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Photos made once, older than the watch folders' settle period, and
    // moved into a watch folder to drop them.
    QString m_photos;
    QDateTime m_photoTime = QDateTime::currentDateTime().addSecs(-600);

    struct Station
    {
        QString root;
        QString program;
        QString pages;
        QProcess process;
        // Added to the station's environment (the preloaded library that
        // fails steps, for one).
        QMap<QString, QString> environment;
        // How the station's standard error is taken (a test that reads it
        // separates it).
        QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel;

        QString prints(const QString &name) const { return program + QStringLiteral("/prints/") + name; }
        QString tools() const { return program + QStringLiteral("/imagemagick/bin"); }
        QStringList pageFiles() const
        {
            return QDir(pages).entryList({QStringLiteral("*.ppm")}, QDir::Files, QDir::Name);
        }
        // Print files under their final names in the queue.
        QStringList printFiles() const
        {
            return QDir(prints(QStringLiteral("queue"))).entryList({QStringLiteral("*.jpg")}, QDir::Files);
        }
        QStringList waitingPhotos() const
        {
            return QDir(prints(QStringLiteral("4x6"))).entryList(QDir::Files)
                   + QDir(prints(QStringLiteral("4x4"))).entryList(QDir::Files);
        }
        // The event registry as it stands on the disk (empty when unreadable).
        QString events() const
        {
            QFile file(program + QStringLiteral("/txt/eventRegistry.txt"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        }
    };

    // The station's debug log so far.
    static QString stationLog(const Station &station)
    {
        QString log;
        QDirIterator it(station.root + QStringLiteral("/xdg"), {QStringLiteral("main_*.log")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                log += QString::fromUtf8(file.readAll());
        }
        return log;
    }

    // A program folder with the emulated build, its libraries, the staged
    // files and settings as an accepted first start leaves them; colour
    // values that are not neutral, so that every crop runs the colour
    // correction tool. The tool is the system's, behind a stand-in that
    // holds the one call made after the test laid a token down.
    bool stage(Station &station, const QString &name)
    {
        station.root = m_dir.filePath(name);
        station.program = station.root + QStringLiteral("/program");
        station.pages = station.root + QStringLiteral("/pages");
        if (!QDir().mkpath(station.program) || !QDir().mkpath(station.pages))
            return false;
        using ProgramFolderSupport::CopyTree;
        if (!ProgramFolderSupport::StageEmulatedProgram(s_bin, station.program)
            || !CopyTree(s_bin + QStringLiteral("/icc_root"), station.program + QStringLiteral("/icc_root"))
            || !CopyTree(s_bin + QStringLiteral("/icc_packages/Europe"),
                         station.program + QStringLiteral("/icc_packages/Europe")))
            return false;

        const bool set = changeSettings(station, [&station](LMRepository &repository, SettingsModel *settings) {
            settings->SetLanguage(QStringLiteral("en_US"));
            settings->SetRegion(QStringLiteral("Europe"));
            settings->SetMultiCutSecsTimeout(0);
            settings->SetPrintsQuantity(1);
            settings->SetArchiveImages(true);
            settings->SetSaturation(101);
            if (!repository.LoadColorProfiles(station.program + QStringLiteral("/icc_packages/Europe")))
                return false;
            settings->ResetIcm();
            return true;
        });
        if (!set)
            return false;

        QString convert;
        for (const char *tool : {"convert-im6.q16", "convert-im6", "convert"}) {
            if (convert.isEmpty())
                convert = QStandardPaths::findExecutable(QLatin1String(tool));
        }
        if (convert.isEmpty() || !QDir().mkpath(station.tools()))
            return false;
        // One process from start to end (the station ends it with its
        // children, or it ends with the station); the held call goes on
        // when the test lays "release" down.
        const QString holder = station.tools() + QStringLiteral("/convert");
        const QByteArray script = "#!/usr/bin/python3\n"
                                  "import os, sys, time\n"
                                  "here = os.path.dirname(os.path.abspath(__file__))\n"
                                  "try:\n"
                                  "    os.rename(os.path.join(here, 'token'), os.path.join(here, 'taken'))\n"
                                  "    end = time.time() + 120\n"
                                  "    while time.time() < end and not os.path.exists(os.path.join(here, 'release')):\n"
                                  "        time.sleep(0.05)\n"
                                  "except FileNotFoundError:\n"
                                  "    pass\n"
                                  "os.execv('"
                                  + QFile::encodeName(convert) + "', ['convert'] + sys.argv[1:])\n";
        return writeFile(holder, script)
               && QFile::setPermissions(holder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A station staged as above, with the image tool as it is, printers
    // that print, and the archiving and copies given.
    bool stagePrinting(Station &station, const QString &name, bool archiving, int copies)
    {
        return stage(station, name) && QDir(station.tools()).removeRecursively() && writeScenario(station, true)
               && changeSettings(station, [archiving, copies](LMRepository &, SettingsModel *settings) {
                      settings->SetArchiveImages(archiving);
                      settings->SetPrintsQuantity(copies);
                      return true;
                  });
    }

    // The station's settings as `change` sets them, saved.
    template <typename Change>
    static bool changeSettings(const Station &station, Change change)
    {
        Repository::Create(station.program);
        LMRepository repository;
        if (!repository.Initialize())
            return false;
        SettingsModel *settings = repository.GetSettings();
        return change(repository, settings) && repository.SaveSettings(settings);
    }

    bool writeScenario(const Station &station, bool printing)
    {
        QByteArray text;
        // Four printers share the pages of the restart (a printer takes a
        // page every 2 s).
        for (const char *serial : {"151001", "151002", "151003", "151004"}) {
            text += QByteArray("[printer]\nmodel = VT15\nmedia = MT00301\nserial = ") + serial + '\n';
            // Held: every page waits for a free buffer.
            text += printing ? "print_ms = 0\n" : "free_buffers = 0\n";
        }
        return writeFile(station.root + QStringLiteral("/scenario.txt"), text);
    }

    void start(Station &station, bool ownWindow, const QString &mode = s_stationArgument)
    {
        QProcessEnvironment environment = ProgramFolderSupport::StationEnvironment(
            station.root + QStringLiteral("/xdg"), station.root + QStringLiteral("/scenario.txt"), station.pages);
        for (auto it = station.environment.constBegin(); it != station.environment.constEnd(); ++it)
            environment.insert(it.key(), it.value());
        station.process.setProcessEnvironment(environment);
        station.process.setWorkingDirectory(station.root);
        station.process.setProcessChannelMode(station.channels);
        if (ownWindow)
            station.process.start(QCoreApplication::applicationFilePath(), {mode, station.program});
        else
            station.process.start(station.program + QStringLiteral("/zovlumo-emulated"), QStringList());
        QVERIFY(station.process.waitForStarted(ZOV_TEST_HANG_MS));
    }

    // Moves prepared photos into the watch folder (a photo's picture may be
    // taken from another).
    bool drop(const Station &station, const QList<Photo> &photos, const char *pictureOf = nullptr,
              const QString &size = QStringLiteral("4x6"))
    {
        for (const Photo &photo : photos) {
            const QString name = QLatin1String(photo.name) + QStringLiteral(".jpg");
            const QString staged = station.prints(QStringLiteral(".") + name);
            const QString picture = pictureOf ? QLatin1String(pictureOf) + QStringLiteral(".jpg") : name;
            if (!QFile::copy(QDir(m_photos).filePath(picture), staged))
                return false;
            QFile file(staged);
            if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(m_photoTime, QFileDevice::FileModificationTime))
                return false;
            file.close();
            if (!QFile::rename(staged, station.prints(size + QLatin1Char('/')) + name))
                return false;
        }
        return true;
    }

    static bool hasPrintFiles(const Station &station, const QList<Photo> &photos)
    {
        const QStringList files = station.printFiles();
        for (const Photo &photo : photos) {
            if (!files.contains(QLatin1String(photo.name) + QStringLiteral("_4x6.jpg")))
                return false;
        }
        return true;
    }

    // Each page shows one photo: its colour in the middle. Empty when every
    // photo printed `times` times, else what went wrong.
    static QString printedOnceEach(const Station &station, const QList<Photo> &photos, int expected = 1)
    {
        QMap<QString, int> printed;
        QStringList wrong;
        for (const QString &file : station.pageFiles()) {
            const QImage page(QDir(station.pages).filePath(file));
            const QColor middle = page.isNull() ? QColor(Qt::white) : page.pixelColor(page.width() / 2, page.height() / 2);
            const Photo *nearest = nullptr;
            for (const Photo &photo : photos) {
                if (!nearest || distance(middle, photo.colour) < distance(middle, nearest->colour))
                    nearest = &photo;
            }
            if (page.isNull() || distance(middle, nearest->colour) > 60)
                wrong << QStringLiteral("page %1 shows no photo (%2)").arg(file, middle.name());
            else
                ++printed[QLatin1String(nearest->name)];
        }
        for (const Photo &photo : photos) {
            const int times = printed.value(QLatin1String(photo.name));
            if (times != expected)
                wrong << QStringLiteral("%1 printed %2 times").arg(QLatin1String(photo.name)).arg(times);
        }
        return wrong.join(QStringLiteral(", "));
    }

    static bool writePicture(const QString &path, const QColor &colour, const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path, "JPEG", 95);
    }

    // In the queue of a station staged for printing: the 4x6 print file of
    // `photo` as its crop left it, owed `prints` copies. Its path.
    static QString queuePrintFile(const Station &station, const Photo &photo, int prints)
    {
        const QString queue = station.prints(QStringLiteral("queue/"));
        const QString partial = queue + QStringLiteral(".partial-") + QLatin1String(photo.name);
        const QString file = queue + QLatin1String(photo.name) + QStringLiteral("_4x6.jpg");
        [&] {
            QVERIFY(QDir().mkpath(queue));
            QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
            QVERIFY(writePicture(partial, photo.colour, QSize(1844, 1216)));
            QVERIFY(PreparedFileRecord::Commit(partial, file, prints, {}));
        }();
        return file;
    }

    // Once the queue is empty and a page printed, and whatever else might
    // print has had the time to, the station is stopped: each of `photos`
    // printed once.
    static void stopOncePrinted(Station &station, const QList<Photo> &photos)
    {
        QTRY_VERIFY_WITH_TIMEOUT(station.printFiles().isEmpty() && !station.pageFiles().isEmpty(), ZOV_TEST_HANG_MS);
        QTest::qWait(3000);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, photos);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_photos = m_dir.filePath(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(m_photos));
        // Small photos, one colour each. Each is dropped with a time well
        // before the drop, so that it counts as settled as soon as it
        // arrives.
        for (const Photo &photo : allPhotos())
            QVERIFY(writePicture(QDir(m_photos).filePath(QLatin1String(photo.name) + QStringLiteral(".jpg")),
                                 photo.colour, QSize(600, 400)));
        Mapper::Initialize();
    }

    void eachPhotoPrintsOnceAfterAStop_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("kill -9") << QStringLiteral("kill");
        QTest::newRow("SIGTERM") << QStringLiteral("term");
        QTest::newRow("window close") << QStringLiteral("close");
    }

    void eachPhotoPrintsOnceAfterAStop()
    {
        QFETCH(QString, stop);
        // One crop is held while the later ones run beside it.
        if (QThread::idealThreadCount() < 2)
            QSKIP("the station crops one photo at a time on one core");
        Station station;
        QVERIFY(stage(station, stop));
        QVERIFY(writeScenario(station, false));
        start(station, stop == QLatin1String("close"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(station.prints(QStringLiteral("4x6"))).isDir(), ZOV_TEST_HANG_MS);

        // Three photos prepared and queued for printers that hold them.
        QVERIFY(drop(station, QList<Photo>(std::begin(s_early), std::end(s_early))));
        QTRY_VERIFY_WITH_TIMEOUT(station.waitingPhotos().isEmpty()
                                     && hasPrintFiles(station, QList<Photo>(std::begin(s_early), std::end(s_early))), ZOV_TEST_HANG_MS);
        // A crop held in its colour correction ...
        QVERIFY(writeFile(station.tools() + QStringLiteral("/token"), QByteArray()));
        QVERIFY(drop(station, {s_held}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(station.tools() + QStringLiteral("/taken")), ZOV_TEST_HANG_MS);
        // ... and later photos whose crops end while it runs.
        QVERIFY(drop(station, QList<Photo>(std::begin(s_late), std::end(s_late))));
        QTRY_VERIFY_WITH_TIMEOUT(hasPrintFiles(station, QList<Photo>(std::begin(s_late), std::end(s_late))), ZOV_TEST_HANG_MS);
        QCOMPARE(station.process.state(), QProcess::Running);
        QVERIFY(station.pageFiles().isEmpty());

        if (stop == QLatin1String("kill"))
            ::kill(pid_t(station.process.processId()), SIGKILL);
        else if (stop == QLatin1String("term"))
            ::kill(pid_t(station.process.processId()), SIGTERM);
        else
            QVERIFY(writeFile(station.program + QLatin1Char('/') + s_closeFileName, QByteArray()));
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QProcess::ExitStatus exitStatus = station.process.exitStatus();
        const int exitCode = station.process.exitCode();

        // What the stop left: no print file without its record.
        QStringList unrecorded;
        for (const QString &file : station.printFiles()) {
            if (!QFile::exists(station.prints(QStringLiteral("queue/.")) + file + QStringLiteral(".left")))
                unrecorded << file;
        }

        // Started again, with printers that print and the image tool as it
        // is.
        QFile::remove(station.program + QLatin1Char('/') + s_closeFileName);
        QVERIFY(QDir(station.program + QStringLiteral("/imagemagick")).removeRecursively());
        QVERIFY(writeScenario(station, true));
        start(station, false);
        const QList<Photo> photos = allPhotos();
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= photos.size() && station.printFiles().isEmpty()
                                     && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS) || (station.process.kill(), station.process.waitForFinished(ZOV_TEST_HANG_MS)));

        const QString wrong = printedOnceEach(station, photos);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), photos.size());

        QVERIFY2(unrecorded.isEmpty(), qPrintable(QStringLiteral("print files without record after the stop: ")
                                                  + unrecorded.join(QStringLiteral(", "))));
        // A stop by signal or by the window is a clean quit.
        if (stop == QLatin1String("kill")) {
            QCOMPARE(exitStatus, QProcess::CrashExit);
        } else {
            QCOMPARE(exitStatus, QProcess::NormalExit);
            QCOMPARE(exitCode, 0);
        }
    }

    // A crop deletes its photo before the crop queue reports it, so a photo
    // dropped again under the name can find the queue still busy with the
    // first: it is taken once the queue is idle, not left waiting.
    void aPhotoDroppedAgainWhileTheQueueIsBusyPrints()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("the station crops one photo at a time on one core");
        Station station;
        QVERIFY(stage(station, QStringLiteral("again")));
        QVERIFY(writeScenario(station, true));
        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(station.prints(QStringLiteral("4x6"))).isDir(), ZOV_TEST_HANG_MS);
        // The held crop is of another size, so that its end changes no
        // folder the later photos are in.
        QVERIFY(writeFile(station.tools() + QStringLiteral("/token"), QByteArray()));
        QVERIFY(drop(station, {s_held}, nullptr, QStringLiteral("4x4")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(station.tools() + QStringLiteral("/taken")), ZOV_TEST_HANG_MS);
        const Photo first = s_late[0];
        QVERIFY(drop(station, {first}));
        QTRY_VERIFY_WITH_TIMEOUT(hasPrintFiles(station, {first})
                                     && QDir(station.prints(QStringLiteral("4x6"))).isEmpty(QDir::Files), ZOV_TEST_HANG_MS);

        // Another picture under the same name, looked at while the queue
        // still waits for the held crop.
        const auto lookedAt = [&station] {
            QString log;
            QDirIterator it(station.root + QStringLiteral("/xdg"), {QStringLiteral("main_*.log")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly))
                    log += QString::fromUtf8(file.readAll());
            }
            return log.count(QStringLiteral("onDirectoryChanged file:  \"z1.jpg\""));
        };
        const int before = lookedAt();
        QVERIFY(drop(station, {Photo{first.name, s_late[1].colour}}, s_late[1].name));
        QTRY_VERIFY_WITH_TIMEOUT(lookedAt() > before, ZOV_TEST_HANG_MS);
        QVERIFY(writeFile(station.tools() + QStringLiteral("/release"), QByteArray()));

        const QList<Photo> photos{s_held, first, Photo{"z1 again", s_late[1].colour}};
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= photos.size() && station.printFiles().isEmpty()
                                     && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, photos);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), photos.size());
    }

    // What a stop of this or an older version left in the queue, beside the
    // photos still in their watch folder: each photo prints once.
    // A stop while a page is on its way: the page may have printed, so the
    // next start does not print it again, keeps the file where printed
    // files go, and tells the operator which file and printer to check.
    // The printer's life counter tells that the page printed: nothing to
    // tell the operator. When it cannot tell (its counter went back, as for
    // another printer under the serial number), the page may have printed.
    void aPageOnItsWayWhenTheStationStopsPrintsOnce_data()
    {
        QTest::addColumn<bool>("archiving");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("counterKnown");
        QTest::newRow("archived") << true << 1 << true;
        QTest::newRow("not archived") << false << 1 << true;
        QTest::newRow("copies still owed") << true << 2 << true;
        QTest::newRow("archived, counter went back") << true << 1 << false;
        QTest::newRow("not archived, counter went back") << false << 1 << false;
        QTest::newRow("copies still owed, counter went back") << true << 2 << false;
    }

    void aPageOnItsWayWhenTheStationStopsPrintsOnce()
    {
        QFETCH(bool, archiving);
        QFETCH(int, copies);
        QFETCH(bool, counterKnown);
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("sent-%1-%2-%3").arg(archiving).arg(copies).arg(counterKnown), archiving, copies));
        const Photo photo = s_early[1];
        QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
        QVERIFY(drop(station, {photo}));

        start(station, true, s_killAfterPageArgument);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(station.pageFiles().size(), 1);
        const QString printFile = QLatin1String(photo.name) + QStringLiteral("_4x6.jpg");
        QCOMPARE(station.printFiles(), QStringList{printFile});
        if (!counterKnown) {
            for (const char *serial : {"151001", "151002", "151003", "151004"})
                QVERIFY(writeFile(station.pages + QLatin1Char('/') + QLatin1String(serial) + QStringLiteral(".counter"),
                                  "5\n"));
        }

        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.printFiles().isEmpty() && station.pageFiles().size() >= copies, ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {photo}, copies);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        if (counterKnown) {
            QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            const QString said = events.open(QIODevice::ReadOnly) ? QString::fromUtf8(events.readAll()) : QString();
            QVERIFY2(!said.contains(printFile), qPrintable(said));
            QVERIFY(!QFileInfo::exists(station.prints(QStringLiteral("queue/printed"))));
            return;
        }

        // The file stays at hand, to be printed again if the page is missing.
        const QString keptIn = archiving ? station.prints(QStringLiteral("archive"))
                                         : station.prints(QStringLiteral("queue/printed"));
        QStringList kept;
        for (QDirIterator it(keptIn, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            kept << it.next();
        QCOMPARE(kept.size(), 1);
        QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
        QVERIFY(events.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(events.readAll());
        const QString expected = QStringLiteral("The print file %1 was on its way to printer 15100").arg(printFile);
        QVERIFY2(said.contains(expected), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(keptIn)), qPrintable(said));
        // Settled once, with one event: the file is not taken for damaged.
        QVERIFY2(!said.contains(QStringLiteral("damaged or incomplete")), qPrintable(said));
        QVERIFY(!QFileInfo::exists(station.prints(QStringLiteral("queue/damaged"))));
    }

    // The same for a photo printed by hand, with one copy and with three:
    // the page on its way counts as printed, the other copies print after
    // the start, and the operator's photo stays where it is.
    void aPageOfAPrintByHandOnItsWayWhenTheStationStopsPrintsOnce_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("three copies") << 3;
    }

    void aPageOfAPrintByHandOnItsWayWhenTheStationStopsPrintsOnce()
    {
        QFETCH(int, copies);
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("by-hand-%1").arg(copies), true, copies));
        const Photo photo = s_late[2];
        const QString photoPath = station.root + QLatin1Char('/') + s_byHandPhotoName;
        QVERIFY(QFile::copy(QDir(m_photos).filePath(QLatin1String(photo.name) + QStringLiteral(".jpg")), photoPath));
        const FileIdentity photoBefore = FileIdentity::Of(photoPath);

        start(station, true, s_byHandKilledAfterPageArgument);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(station.pageFiles().size(), 1);
        QCOMPARE(station.printFiles().size(), 1);

        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {photo}, copies);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), copies);
        QCOMPARE(FileIdentity::Of(photoPath), photoBefore);
        // Printed: no record stays behind.
        QCOMPARE(QDir(station.prints(QStringLiteral("queue"))).entryList({QStringLiteral(".*.left")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A duplex print by hand of four copies, stopped right after START of
    // its first page (fronts only), before its count was written: the
    // printer's counter decides that page as any other. Printed, it counts:
    // the start prints fronts and backs in their pairs, as many pairs as
    // both sides still owe, never in the order of their names; the backs
    // left over are reported and kept as a copy, not printed alone. Not
    // printed (the printer's counter did not move, its page is not there),
    // every pair prints after the start and nothing is left over. A duplex
    // print file whose record names an other side that is gone is reported
    // and stays, not printed.
    void aDuplexPrintByHandStoppedHalfWayPrintsInPairs_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("its first page printed") << true;
        QTest::newRow("its first page did not print") << false;
    }

    void aDuplexPrintByHandStoppedHalfWayPrintsInPairs()
    {
        QFETCH(bool, printed);
        const int copies = 4;
        Station station;
        QVERIFY(stagePrinting(station, printed ? QStringLiteral("duplex-printed") : QStringLiteral("duplex-not-printed"),
                              true, copies));
        QVERIFY(writeFile(station.root + QStringLiteral("/scenario.txt"),
                          "[printer]\nmodel = VT25D\nmedia = MT00510\nserial = 251001\nprint_ms = 0\n"));
        const Photo front{"front", QColor(255, 0, 0)};
        const Photo back{"back", QColor(0, 0, 255)};
        const Photo older{"older", QColor(0, 255, 0)};
        for (int i = 0; i < 2; ++i)
            QVERIFY(writePicture(station.root + QLatin1Char('/') + s_duplexPhotoNames[i], (i == 0 ? front : back).colour,
                                 QSize(800, 400)));
        // The prints of each page in page order, by photo: a page holds one
        // print, or two, one above the other.
        const auto pagePrints = [&station, front, back, older] {
            QStringList pages = station.pageFiles();
            // "<serial>-<n>.ppm"
            const auto number = [](const QString &name) {
                return name.section(QLatin1Char('-'), 1, 1).section(QLatin1Char('.'), 0, 0).toInt();
            };
            std::sort(pages.begin(), pages.end(),
                      [&number](const QString &a, const QString &b) { return number(a) < number(b); });
            QList<QStringList> shown;
            for (const QString &file : pages) {
                const QImage page(QDir(station.pages).filePath(file));
                // 4x8 strips across the page, one above the other.
                const int strips = page.isNull() ? 1 : qMax(1, qRound(page.height() * 2448.0 / (page.width() * 1236.0)));
                QStringList prints;
                for (int slot = 0; slot < strips; ++slot) {
                    const int y = (2 * slot + 1) * page.height() / (2 * strips);
                    const QColor colour = page.isNull() ? QColor(Qt::white) : page.pixelColor(page.width() / 2, y);
                    QString name = colour.name();
                    for (const Photo &photo : {front, back, older}) {
                        if (distance(colour, photo.colour) <= 60)
                            name = QLatin1String(photo.name);
                    }
                    prints << name;
                }
                shown << prints;
            }
            return shown;
        };

        start(station, true, s_duplexByHandKilledAfterPageArgument);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.process.exitStatus(), QProcess::CrashExit);
        const QList<QStringList> before = pagePrints();
        QCOMPARE(before.size(), 1);
        const int frontsBefore = int(before.first().size());
        QCOMPARE(before.first(), QStringList(frontsBefore, QStringLiteral("front")));
        QVERIFY(frontsBefore < copies);
        const int frontsOwed = printed ? copies - frontsBefore : copies;
        const QString sizeName = ZovEnums::ZovMediaSizeToString(s_duplexSize);
        const QString frontFile = QStringLiteral("z-front_%1.jpg").arg(sizeName);
        const QString backFile = QStringLiteral("a-back_%1.jpg").arg(sizeName);
        QStringList files = station.printFiles();
        QCOMPARE(QSet<QString>(files.begin(), files.end()), (QSet<QString>{frontFile, backFile}));
        if (!printed) {
            // The START never arrived: no page, the life counter where the
            // mark found it.
            const PreparedFileRecord::Sending sending =
                PreparedFileRecord::SendingOf(station.prints(QStringLiteral("queue/")) + frontFile);
            QVERIFY(sending.PrinterDecides());
            QVERIFY(writeFile(QDir(station.pages).filePath(QStringLiteral("251001.counter")),
                              QByteArray::number(sending.counter) + '\n'));
            QVERIFY(QFile::remove(QDir(station.pages).filePath(station.pageFiles().constFirst())));
        }
        // A duplex print file of an earlier run whose other side is gone.
        const QString olderFile = QStringLiteral("older_%1.jpg").arg(sizeName);
        const QString olderPath = station.prints(QStringLiteral("queue/")) + olderFile;
        QVERIFY(writePicture(olderPath, older.colour, QSize(2448, 1236)));
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(olderPath), "1\n"));
        QVERIFY(PreparedFileRecord::SetPairing(olderPath, {QStringLiteral("gone_%1.jpg").arg(sizeName), true}));

        start(station, false);
        // The pair printed: both sides released.
        QTRY_VERIFY_WITH_TIMEOUT(station.printFiles() == QStringList{olderFile}, ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));

        // After the start: pages of fronts and of backs in turn, front
        // first, as many backs as fronts, the fronts the stop left owed.
        const QList<QStringList> after = pagePrints().mid(printed ? 1 : 0);
        QVERIFY(!after.isEmpty());
        int fronts = 0;
        int backs = 0;
        for (int i = 0; i < after.size(); ++i) {
            const QString side = i % 2 == 0 ? QStringLiteral("front") : QStringLiteral("back");
            QVERIFY2(after[i] == QStringList(after[i].size(), side),
                     qPrintable(QStringLiteral("page %1 after the start: %2").arg(i).arg(after[i].join(' '))));
            (i % 2 == 0 ? fronts : backs) += int(after[i].size());
        }
        QCOMPARE(fronts, frontsOwed);
        QCOMPARE(backs, fronts);

        // The older file waits for the operator in the queue, the backs
        // left over as a copy where printed files are kept.
        QCOMPARE(station.printFiles(), QStringList{olderFile});
        QCOMPARE(PreparedFileRecord::PrintsLeft(olderPath), 1);
        const QString keptIn = station.prints(QStringLiteral("queue/printed"));
        QCOMPARE(QDir(keptIn).entryList({QStringLiteral("*.jpg")}, QDir::Files),
                 printed ? QStringList{backFile} : QStringList());
        const QString said = station.events();
        const QString leftOver = QStringLiteral("%1 that an earlier run left in the queue owes").arg(backFile);
        if (printed) {
            QVERIFY2(said.contains(QStringLiteral("%1 %2 prints more").arg(leftOver).arg(frontsBefore))
                         && said.contains(QDir::toNativeSeparators(keptIn)),
                     qPrintable(said));
        } else {
            QVERIFY2(!said.contains(leftOver), qPrintable(said));
        }
        // Its counter told: the page is not written off.
        QVERIFY2(!said.contains(QStringLiteral("may have printed")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("duplex print file %1 that an earlier run left in the queue is not printed")
                                   .arg(olderFile)),
                 qPrintable(said));
    }

    // A stop signal while a print by hand prepares its photo: the options
    // dialog refuses its close until the run has ended, and the stop is not
    // lost meanwhile; the station ends cleanly once the run is over, and
    // the photo prints once, at the latest after the next start.
    void aStopSignalDuringAPrintByHandEndsTheStationAfterTheRun_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void aStopSignalDuringAPrintByHandEndsTheStationAfterTheRun()
    {
        QFETCH(int, signalNumber);
        Station station;
        QVERIFY(stage(station, QStringLiteral("signal-by-hand-%1").arg(signalNumber)));
        QVERIFY(writeScenario(station, true));
        const Photo photo = s_late[1];
        const QString photoPath = station.root + QLatin1Char('/') + s_byHandPhotoName;
        QVERIFY(QFile::copy(QDir(m_photos).filePath(QLatin1String(photo.name) + QStringLiteral(".jpg")), photoPath));
        const FileIdentity photoBefore = FileIdentity::Of(photoPath);

        start(station, true, s_byHandInOptionsArgument);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(station.tools() + QStringLiteral("/taken")), ZOV_TEST_HANG_MS);
        ::kill(pid_t(station.process.processId()), signalNumber);
        // The dialog said no to the stop while the crop was held ...
        QTRY_VERIFY_WITH_TIMEOUT(stationLog(station).contains(QStringLiteral("printsTabAllowsClose false")), ZOV_TEST_HANG_MS);
        QCOMPARE(station.process.state(), QProcess::Running);
        // ... and the station ends once the run is over.
        QVERIFY(writeFile(station.tools() + QStringLiteral("/release"), QByteArray()));
        QVERIFY2(station.process.waitForFinished(ZOV_TEST_HANG_MS), "the station went on after the run");
        QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.process.exitCode(), 0);
        QVERIFY(stationLog(station).contains(QStringLiteral("Images sent to print queue")));

        // What the run queued prints after a start, once.
        QVERIFY(QDir(station.program + QStringLiteral("/imagemagick")).removeRecursively());
        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= 1 && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {photo});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), 1);
        QCOMPARE(FileIdentity::Of(photoPath), photoBefore);
    }

    // A stop while a page's planes are still on their way to the printer,
    // before the command that makes it print: the printer has printed
    // nothing, and the page prints after the start. With many photos on
    // four printers, and with the second of three copies of one photo.
    void aStopDuringAPageTransferPrintsThePageAgain_data()
    {
        QTest::addColumn<int>("photoCount");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("printers");
        QTest::addColumn<int>("heldPage");
        QTest::newRow("20 photos") << 20 << 1 << 4 << 2;
        QTest::newRow("3 copies") << 1 << 3 << 1 << 2;
    }

    void aStopDuringAPageTransferPrintsThePageAgain()
    {
        QFETCH(int, photoCount);
        QFETCH(int, copies);
        QFETCH(int, printers);
        QFETCH(int, heldPage);
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("transfer-%1").arg(photoCount), true, copies));
        // Colours far apart from each other, one per photo.
        static QList<QByteArray> names;
        QList<Photo> photos;
        for (int i = 0; i < photoCount; ++i) {
            names.append(QByteArray("t") + QByteArray::number(100 + photoCount * 100 + i));
            const QColor colour((i % 3) * 127, (i / 3 % 3) * 127, (i / 9 % 3) * 127);
            photos.append({names.last().constData(), colour});
            QVERIFY(writePicture(QDir(m_photos).filePath(QLatin1String(names.last()) + QStringLiteral(".jpg")), colour,
                                 QSize(600, 400)));
        }
        const auto scenario = [&](bool hold) {
            QByteArray text;
            for (int n = 1; n <= printers; ++n) {
                text += "[printer]\nmodel = VT15\nmedia = MT00301\nprint_ms = 0\nserial = 15100" + QByteArray::number(n)
                        + '\n';
                if (hold && n == printers)
                    text += "hold_page = " + QByteArray::number(heldPage) + '\n';
            }
            return writeFile(station.root + QStringLiteral("/scenario.txt"), text);
        };
        QVERIFY(scenario(true));
        QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
        QVERIFY(drop(station, photos));

        start(station, false);
        // The page stops in its transfer; the station is killed there.
        const QString commands = station.pages + QStringLiteral("/commands.log");
        const auto held = [&commands] {
            QFile file(commands);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("held in its transfer");
        };
        QTRY_VERIFY_WITH_TIMEOUT(held(), ZOV_TEST_HANG_MS);
        const int before = int(station.pageFiles().size());
        ::kill(pid_t(station.process.processId()), SIGKILL);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QVERIFY(before < photoCount * copies);

        QVERIFY(scenario(false));
        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= photoCount * copies && station.printFiles().isEmpty()
                                     && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, photos, copies);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), photoCount * copies);
        // Nothing was written off.
        QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
        if (events.open(QIODevice::ReadOnly)) {
            const QString said = QString::fromUtf8(events.readAll());
            QVERIFY2(!said.contains(QStringLiteral("may have printed")), qPrintable(said));
        }
    }

    // The disk of the queue is full when a page is to be marked: the page
    // is not sent, the operator learns it once, and once there is space
    // again each copy prints once. The small disk is a file system of this
    // test's own (a mount namespace: the test runs again in one).
    void aFullDiskAtTheMarkSendsNothing()
    {
        if (!s_ownMounts) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(s_ownMountsVariable), QStringLiteral("1"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aFullDiskAtTheMarkSendsNothing")});
            QVERIFY(child.waitForStarted(ZOV_TEST_HANG_MS));
            QVERIFY(child.waitForFinished(4 * ZOV_TEST_HANG_MS));
            const QByteArray said = child.readAllStandardError();
            std::fputs(said.constData(), stderr);
            if (said.contains("no mount namespace"))
                QSKIP("this system gives a process no mount namespace of its own");
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        const int copies = 3;
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("full"), true, copies));
        QVERIFY(writeScenario(station, false));
        const QString queue = station.prints(QStringLiteral("queue"));
        QVERIFY(QDir().mkpath(queue));
        QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
        QCOMPARE(::mount("tmpfs", QFile::encodeName(queue).constData(), "tmpfs", 0, "size=2m"), 0);
        const Photo photo = s_late[1];
        QVERIFY(drop(station, {photo}));
        start(station, false);
        const QString printFile = QLatin1String(photo.name) + QStringLiteral("_4x6.jpg");
        QTRY_VERIFY_WITH_TIMEOUT(station.printFiles() == QStringList{printFile} && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        QCOMPARE(PreparedFileRecord::PrintsLeft(queue + QLatin1Char('/') + printFile), copies);
        station.process.kill();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));

        // The disk is full; the printers print.
        const QString filler = queue + QStringLiteral("/.filler");
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size()) {
            }
        }
        {
            QFile probe(queue + QStringLiteral("/.probe"));
            QVERIFY(probe.open(QIODevice::WriteOnly));
            QVERIFY(probe.write(QByteArray(4096, 'x')) != 4096 || !probe.flush());
            probe.remove();
        }
        QVERIFY(writeScenario(station, true));
        start(station, false);
        const QString registry = station.program + QStringLiteral("/txt/eventRegistry.txt");
        const QString event = QStringLiteral("The print file %1 is not printed for now").arg(printFile);
        const auto said = [&registry] {
            QFile file(registry);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(event), ZOV_TEST_HANG_MS);
        // Several runs try the page meanwhile (the station's log says why
        // each waited).
        const auto waits = [&station] {
            int count = 0;
            for (QDirIterator it(station.root + QStringLiteral("/xdg"), QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();) {
                QFile log(it.next());
                if (log.open(QIODevice::ReadOnly))
                    count += int(log.readAll().count("WAIT: RECORD NOT WRITABLE"));
            }
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(waits() >= 3, ZOV_TEST_HANG_MS);
        QCOMPARE(station.pageFiles(), QStringList());
        QCOMPARE(said().count(event), 1);

        // Space again: each copy prints once.
        QVERIFY(QFile::remove(filler));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= copies && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {photo}, copies);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), copies);
        ::umount2(QFile::encodeName(queue).constData(), MNT_DETACH);
    }

    // Every photo is found again at a start. A disk that fails the removal
    // of a released photo, its putting back and its removal once printed
    // leaves it hidden: the operator reads its hidden name, and the next
    // start removes it. A print file the archive refused waits in
    // "printed" until a start archives it. A hidden photo whose record is
    // gone (the queue cleared by hand) goes back under its name and
    // prints. A photo whose folder was mounted again (another device
    // number) is still the photo its print file was made from, and prints
    // once.
    void aStartFindsEveryPhotoAgain()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("found"), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        const QString queue = station.prints(QStringLiteral("queue"));
        const QString archive = station.prints(QStringLiteral("archive"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(queue));
        QVERIFY(QDir().mkpath(archive));
        // The archive cannot make today's folder.
        const QStringList days{QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")),
                               QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy.MM.dd"))};
        for (const QString &day : days)
            QVERIFY(writeFile(archive + QLatin1Char('/') + day, "in the way"));
        const Photo failed{"p3", QColor(0, 0, 0)};
        const Photo orphan{"orphan", QColor(255, 0, 0)};
        const Photo mounted{"mounted", QColor(255, 255, 0)};

        // 1: moved aside; 2: removed; 3: put back; 4: removed once printed.
        station.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        station.environment.insert(QStringLiteral("ZOV_STOP_UNDER"), folder);
        station.environment.insert(QStringLiteral("ZOV_FAIL_AT"), QStringLiteral("2,3,4"));
        start(station, false);
        QVERIFY(drop(station, {failed}, "a1"));
        const QString printed = queue + QStringLiteral("/printed/p3_4x6.jpg");
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1 && QFile::exists(printed), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QStringList hidden = QDir(folder).entryList({QStringLiteral(".release-*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(hidden.size(), 1);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/p3.jpg")));
        QString said;
        {
            QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            QVERIFY(events.open(QIODevice::ReadOnly));
            said = QString::fromUtf8(events.readAll());
        }
        // Named as it is: the photo is no longer under its own name.
        QVERIFY2(said.contains(QStringLiteral("as the hidden file %1").arg(hidden.first())), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("The file p3.jpg cannot be deleted")), qPrintable(said));

        // While the station is stopped: the archive works again; a photo
        // hidden by a release whose record went with the queue; a print file
        // whose record names its photo with the device number of an earlier
        // mount.
        for (const QString &day : days)
            QVERIFY(QFile::remove(archive + QLatin1Char('/') + day));
        const QString orphanHidden =
            folder + QStringLiteral("/.release-3d0c2b6a-9e4f-5a71-8c2d-7b6e5f4a3c21-orphan.jpg");
        QVERIFY(QFile::copy(QDir(m_photos).filePath(QStringLiteral("a2.jpg")), orphanHidden));
        const QString mountedPhoto = folder + QStringLiteral("/mounted.jpg");
        const QString mountedPrint = queue + QStringLiteral("/mounted_4x6.jpg");
        QVERIFY(QFile::copy(QDir(m_photos).filePath(QStringLiteral("z1.jpg")), mountedPhoto));
        QVERIFY(writePicture(mountedPrint, mounted.colour, QSize(1844, 1216)));
        FileIdentity read = FileIdentity::Of(mountedPhoto);
        read.device += 1;
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(mountedPrint),
                          "1\nsource " + QFile::encodeName(mountedPhoto).toPercentEncoding() + "\nidentity "
                              + read.ToString().toLatin1() + '\n'));

        station.environment.clear();
        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= 3 && station.printFiles().isEmpty()
                                     && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        // Whatever else might print has had the time to.
        QTest::qWait(3000);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {failed, orphan, mounted});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), 3);
        // Nothing hidden is left, nothing waits in "printed".
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        QCOMPARE(QDir(queue + QStringLiteral("/printed")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QStringList archived;
        QDirIterator it(archive, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            archived << QFileInfo(it.next()).fileName().section(QLatin1Char('_'), 1, -1);
        archived.sort();
        QCOMPARE(archived, (QStringList{QStringLiteral("mounted_4x6.jpg"), QStringLiteral("orphan_4x6.jpg"),
                                        QStringLiteral("p3_4x6.jpg")}));
        {
            QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            QVERIFY(events.open(QIODevice::ReadOnly));
            said = QString::fromUtf8(events.readAll());
        }
        QVERIFY2(said.contains(QStringLiteral("%1 in the watch folder").arg(QFileInfo(orphanHidden).fileName()))
                     && said.contains(QStringLiteral("it was put back as orphan.jpg")),
                 qPrintable(said));
    }

    // A printed photo that can be neither moved aside nor removed stays in
    // its folder, kept; the first write of the list of kept photos fails
    // too. The list is written again in the same run until it holds, so
    // that after a kill the next start does not print the photo again.
    void aKeptPhotoWhoseListFailsOnceIsNotPrintedAgain()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("keptlist"), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        const QString list = station.program + QStringLiteral("/txt/keptSources.txt");
        const Photo kept{"kept", s_early[0].colour};
        const Photo later{"later", s_late[0].colour};
        const auto listed = [&list] {
            QFile file(list);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("/kept.jpg\t");
        };

        // 1: the photo moved aside; then the list's temporary renamed over it.
        station.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        station.environment.insert(QStringLiteral("ZOV_STOP_UNDER"), folder);
        station.environment.insert(QStringLiteral("ZOV_FAIL_AT"), QStringLiteral("1"));
        station.environment.insert(QStringLiteral("ZOV_FAIL_RENAME_TO"), list);
        start(station, false);
        QVERIFY(drop(station, {kept}, s_early[0].name));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1 && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(QFile::exists(folder + QStringLiteral("/kept.jpg")));
        QTRY_VERIFY2_WITH_TIMEOUT(listed(), "the list of kept photos was not written in the run", ZOV_TEST_HANG_MS);
        // Its event follows the write.
        QTRY_VERIFY2_WITH_TIMEOUT(station.events().contains(QStringLiteral("could be written now")), qPrintable(station.events()), ZOV_TEST_HANG_MS);
        ::kill(pid_t(station.process.processId()), SIGKILL);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        {
            const QString said = station.events();
            QVERIFY(!said.isEmpty());
            QCOMPARE(said.count(QStringLiteral("The file kept.jpg cannot be deleted")), 1);
            // The operator learns what to do should the list never be
            // written, and then that it was.
            QVERIFY2(said.contains(QStringLiteral("remove the file from the watch folder first, or it prints again")),
                     qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("could be written now")), qPrintable(said));
        }

        // Started again: the kept photo waits where it is; a photo dropped
        // after it prints.
        station.environment.clear();
        start(station, false);
        QVERIFY(drop(station, {later}, s_late[0].name));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder + QStringLiteral("/later.jpg")) && station.pageFiles().size() >= 2
                                     && station.printFiles().isEmpty(),
                                 ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, {kept, later});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), 2);
        QVERIFY(QFile::exists(folder + QStringLiteral("/kept.jpg")));
    }

    // The list of kept photos is never written while the station runs, and
    // the station is stopped as usual. The stop tries once more, says what
    // it could not write, and the photo kept is not printed again after the
    // start.
    void aKeptPhotoWhoseListNeverHoldsIsNotPrintedAgainAfterAStop()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("keptstop"), true, 2));
        const QString folder = station.prints(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        const QString list = station.program + QStringLiteral("/txt/keptSources.txt");
        const Photo kept{"kept", s_early[0].colour};
        const Photo later{"later", s_late[0].colour};

        // 1: the photo moved aside; every write of the list.
        station.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        station.environment.insert(QStringLiteral("ZOV_STOP_UNDER"), folder);
        station.environment.insert(QStringLiteral("ZOV_FAIL_AT"), QStringLiteral("1"));
        station.environment.insert(QStringLiteral("ZOV_FAIL_RENAME_TO"), list);
        station.environment.insert(QStringLiteral("ZOV_FAIL_RENAME_TO_COUNT"), QStringLiteral("1000000"));
        start(station, false);
        QVERIFY(drop(station, {kept}, s_early[0].name));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 2 && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(station.events().contains(QStringLiteral("The file kept.jpg cannot be deleted")),
                                 ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFile::exists(list));
        {
            // The operator learns at the stop what became of the photo.
            const QString said = station.events();
            QVERIFY2(said.contains(QStringLiteral("could not be written before the stop")) && said.count(
                         QStringLiteral("kept.jpg")) >= 2,
                     qPrintable(said));
        }

        // Started again: a photo dropped after it prints, the kept one not.
        station.environment.clear();
        start(station, false);
        QVERIFY(drop(station, {later}, s_late[0].name));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder + QStringLiteral("/later.jpg")) && station.pageFiles().size() >= 4
                                     && station.printFiles().isEmpty(),
                                 ZOV_TEST_HANG_MS);
        // Whatever else might print has had the time to.
        QTest::qWait(3000);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.pageFiles().size(), 4);
    }

    // A printed file the archive refuses is set aside in "printed", and the
    // first write of its mark to be archived fails too. The mark is written
    // again in the same run, so that after a kill the next start archives
    // the file (it is not printed again).
    void aPrintedFileWhoseArchiveMarkFailsOnceIsArchivedAtTheNextStart()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("archivemark"), true, 1));
        const QString queue = station.prints(QStringLiteral("queue"));
        const QString archive = station.prints(QStringLiteral("archive"));
        QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
        QVERIFY(QDir().mkpath(queue));
        QVERIFY(QDir().mkpath(archive));
        // The archive cannot make today's folder.
        const QStringList days{QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")),
                               QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy.MM.dd"))};
        for (const QString &day : days)
            QVERIFY(writeFile(archive + QLatin1Char('/') + day, "in the way"));
        const Photo photo{"setaside", s_early[1].colour};
        const QString printed = queue + QStringLiteral("/printed/setaside_4x6.jpg");
        const QString mark = queue + QStringLiteral("/printed/.setaside_4x6.jpg.archive");
        station.environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        station.environment.insert(QStringLiteral("ZOV_FAIL_RENAME_TO"), mark);
        start(station, false);
        QVERIFY(drop(station, {photo}, s_early[1].name));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1 && QFile::exists(printed), ZOV_TEST_HANG_MS);
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(mark), "the archive mark was not written in the run", ZOV_TEST_HANG_MS);
        // Its event follows the write.
        QTRY_VERIFY2_WITH_TIMEOUT(station.events().contains(QStringLiteral("could be marked now")), qPrintable(station.events()), ZOV_TEST_HANG_MS);
        ::kill(pid_t(station.process.processId()), SIGKILL);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        {
            const QString said = station.events();
            QVERIFY(!said.isEmpty());
            QVERIFY2(said.contains(QStringLiteral("archive the file from there by hand")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("setaside_4x6.jpg in %1 could be marked now")
                                       .arg(queue + QStringLiteral("/printed"))),
                     qPrintable(said));
        }

        // The archive works again: the start archives the file.
        for (const QString &day : days)
            QVERIFY(QFile::remove(archive + QLatin1Char('/') + day));
        station.environment.clear();
        start(station, false);
        const auto archived = [&archive] {
            QDirIterator it(archive, {QStringLiteral("*setaside_4x6.jpg")}, QDir::Files, QDirIterator::Subdirectories);
            return it.hasNext();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(archived() && !QFile::exists(printed) && !QFile::exists(mark),
                                  "the start did not archive the file set aside", ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.pageFiles().size(), 1);
    }

    // A symbolic link in a watch folder is said once: not again at the next
    // start while it is the same link, whatever its name (one that is not
    // UTF-8 too); a link made anew under its name is.
    void aLinkIsSaidOnceAcrossRestarts()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("links"), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        const QString link = folder + QStringLiteral("/linked.jpg");
        QVERIFY(QFile::link(QDir(m_photos).filePath(QStringLiteral("a1.jpg")), link));
        const QByteArray odd = QFile::encodeName(folder) + "/odd\xe9.jpg";
        QCOMPARE(::symlink(QFile::encodeName(QDir(m_photos).filePath(QStringLiteral("a1.jpg"))).constData(),
                           odd.constData()),
                 0);
        const QString event = QStringLiteral("linked.jpg in %1 is not printed: it is a symbolic link").arg(folder);
        // The name's odd byte is shown as \xE9; the registry doubles its
        // backslash, as every backslash of an event.
        const QString oddEvent =
            QStringLiteral("odd\\\\xE9.jpg in %1 is not printed: it is a symbolic link whose name").arg(folder);
        const auto saidOf = [&station](const QString &text) {
            QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            return events.open(QIODevice::ReadOnly) ? int(QString::fromUtf8(events.readAll()).count(text)) : 0;
        };
        const auto said = [&saidOf, &event] { return saidOf(event); };
        // Each run ends once a photo dropped after the start has printed
        // (the folder has been looked at by then).
        const QList<Photo> photos{s_late[0], s_late[1], s_late[2]};
        for (int run = 0; run < 3; ++run) {
            if (run == 2) {
                // Made anew under the same name.
                QVERIFY(QFile::remove(link));
                QVERIFY(QFile::link(QDir(m_photos).filePath(QStringLiteral("a2.jpg")), link));
            }
            start(station, false);
            QVERIFY(drop(station, {photos[run]}));
            QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == run + 1 && station.printFiles().isEmpty()
                                         && !QFile::exists(folder + QLatin1Char('/') + QLatin1String(photos[run].name)
                                                           + QStringLiteral(".jpg")),
                                     ZOV_TEST_HANG_MS);
            QTRY_COMPARE_WITH_TIMEOUT(said(), run < 2 ? 1 : 2, ZOV_TEST_HANG_MS);
            // Said in the look that took the photo, if at all.
            QCOMPARE(saidOf(oddEvent), 1);
            station.process.terminate();
            QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
            QCOMPARE(said(), run < 2 ? 1 : 2);
            QCOMPARE(saidOf(oddEvent), 1);
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(::unlink(odd.constData()), 0);
    }

    // The event that says a link is not printed cannot be written (a folder
    // stands where the registry's file is), and the station is killed
    // while it waits. The list of links said never names a link whose
    // event is not on the disk: the next start says it.
    void aLinkWhoseEventWaitsIsSaidAfterAKill()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("linkwaits"), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        const QString txt = station.program + QStringLiteral("/txt");
        const QString registry = txt + QStringLiteral("/eventRegistry.txt");
        const QString list = txt + QStringLiteral("/linksSaid.txt");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(registry));
        QVERIFY(QFile::link(QDir(m_photos).filePath(QStringLiteral("a1.jpg")), folder + QStringLiteral("/waiting.jpg")));
        const auto listed = [&list] {
            QFile file(list);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("waiting.jpg");
        };
        start(station, false);
        // Written, or held back for its event.
        QTRY_VERIFY_WITH_TIMEOUT(listed() || stationLog(station).contains(QStringLiteral("LinksSaid: cannot write")),
                                 ZOV_TEST_HANG_MS);
        ::kill(pid_t(station.process.processId()), SIGKILL);
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QVERIFY2(!listed(), "the list of links names a link whose event was never written");

        QVERIFY(QDir(registry).removeRecursively());
        start(station, false);
        QVERIFY(drop(station, {s_late[0]}));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1 && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        const QString event = QStringLiteral("waiting.jpg in %1 is not printed: it is a symbolic link").arg(folder);
        QTRY_VERIFY2_WITH_TIMEOUT(station.events().contains(event), qPrintable(station.events()), ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(listed(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.events().count(event), 1);
    }

    // Every thread of the station has ended when it returns from main after
    // a stop signal: the pool's workers that crops, printer queries and
    // runs used, and the event registry's retries while a folder stands
    // where its file is (a full disk alike).
    void everyThreadEndsBeforeMainReturnsAtAStopSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("registryWritable");
        QTest::newRow("SIGTERM") << int(SIGTERM) << true;
        QTest::newRow("SIGINT, the registry not writable") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, the registry not writable") << int(SIGTERM) << false;
    }

    void everyThreadEndsBeforeMainReturnsAtAStopSignal()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, registryWritable);
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("threads-%1-%2").arg(signalNumber).arg(registryWritable), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        const QString registry = station.program + QStringLiteral("/txt/eventRegistry.txt");
        QVERIFY(QDir().mkpath(folder));
        if (!registryWritable)
            QVERIFY(QDir().mkpath(registry));
        // An event at the first look.
        QVERIFY(QFile::link(QDir(m_photos).filePath(QStringLiteral("a1.jpg")), folder + QStringLiteral("/linked.jpg")));
        station.channels = QProcess::SeparateChannels;
        start(station, false);
        QVERIFY(drop(station, {s_late[0]}));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1 && station.printFiles().isEmpty(), ZOV_TEST_HANG_MS);
        const QString event = QStringLiteral("linked.jpg in %1 is not printed: it is a symbolic link").arg(folder);
        if (registryWritable) {
            QTRY_VERIFY_WITH_TIMEOUT(station.events().contains(event), ZOV_TEST_HANG_MS);
        } else {
            // Its retries have begun.
            QTRY_VERIFY_WITH_TIMEOUT(stationLog(station).contains(QStringLiteral("EventRegistry: the event registry")),
                                     ZOV_TEST_HANG_MS);
        }
        ::kill(pid_t(station.process.processId()), signalNumber);
        QVERIFY2(station.process.waitForFinished(ZOV_TEST_HANG_MS), "the station went on after the stop signal");
        const QString said = QString::fromLocal8Bit(station.process.readAllStandardError());
        std::fputs(qPrintable(said.right(4000)), stderr);
        QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.process.exitCode(), 0);
        QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("still runs? at the exit"))), qPrintable(said.right(2000)));
        // The registry's retries ended at the close: what waited went to the
        // standard error stream.
        if (!registryWritable)
            QVERIFY2(said.contains(QStringLiteral("events that waited for it follow")),
                     qPrintable(said.right(2000)));
    }

    // A FIFO where the list of links said is kept holds no start: the list
    // is opened without waiting and refused, and the station prints.
    void aFifoInPlaceOfTheLinksSaidHoldsNoStart()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("linksfifo"), true, 1));
        const QString txt = station.program + QStringLiteral("/txt");
        QVERIFY(QDir().mkpath(txt));
        const QByteArray fifo = QFile::encodeName(txt + QStringLiteral("/linksSaid.txt"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        start(station, false);
        QVERIFY(QDir().mkpath(station.prints(QStringLiteral("4x6"))));
        QVERIFY(drop(station, {s_late[0]}));
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == 1, ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(stationLog(station).contains(QStringLiteral("is not read")), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        QCOMPARE(station.process.exitStatus(), QProcess::NormalExit);
    }

    // A folder where the list of links said is kept is moved aside at the
    // next start, with one event that stands for the links there are: the
    // links are not named again, at that start or any later one, and the
    // list is kept again.
    void aFolderInPlaceOfTheLinksSaidIsMovedAsideOnce()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("linksfolder"), true, 1));
        const QString folder = station.prints(QStringLiteral("4x6"));
        QVERIFY(QDir().mkpath(folder));
        QStringList links;
        for (int i = 0; i < 3; ++i) {
            links << folder + QStringLiteral("/linked-%1.jpg").arg(i);
            QVERIFY(QFile::link(QDir(m_photos).filePath(QStringLiteral("a1.jpg")), links.last()));
        }
        const QString txt = station.program + QStringLiteral("/txt");
        const QString list = txt + QStringLiteral("/linksSaid.txt");
        const auto events = [&station] {
            QFile file(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const auto namedLinks = [&events] {
            return int(events().count(QStringLiteral("is not printed: it is a symbolic link")));
        };
        const QString unreadable = QStringLiteral("The list of symbolic links already named, %1, cannot be read")
                                       .arg(list);
        const QList<Photo> photos{s_late[0], s_late[1], s_late[2]};
        for (int run = 0; run < 3; ++run) {
            if (run == 1) {
                // Planted between two runs.
                QVERIFY(QFile::remove(list));
                QVERIFY(QDir().mkpath(list + QStringLiteral("/planted")));
            }
            start(station, false);
            QVERIFY(drop(station, {photos[run]}));
            QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() == run + 1 && station.printFiles().isEmpty()
                                         && !QFile::exists(folder + QLatin1Char('/') + QLatin1String(photos[run].name)
                                                           + QStringLiteral(".jpg")),
                                     ZOV_TEST_HANG_MS);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(list).isFile(), ZOV_TEST_HANG_MS);
            station.process.terminate();
            QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
            // Named once, in the first run; the planted folder said once.
            QCOMPARE(namedLinks(), 3);
            QCOMPARE(int(events().count(unreadable)), run == 0 ? 0 : 1);
        }
        const QStringList aside = QDir(txt).entryList({QStringLiteral("linksSaid.unreadable-*.txt")}, QDir::Dirs);
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo::exists(txt + QLatin1Char('/') + aside.first() + QStringLiteral("/planted")));
        QVERIFY2(events().contains(QStringLiteral("it was kept as %1/%2").arg(txt, aside.first())), qPrintable(events()));
    }

    // A print file whose page was marked with its printer's life counter
    // when a stop came before the page's START: the counter has not moved,
    // so the page did not print; it prints once after the start.
    void aStopBetweenTheMarkAndTheStartPrintsThePageOnce()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("marked"), true, 1));
        const Photo photo{"marked", QColor(0, 0, 255)};
        const QString file = queuePrintFile(station, photo, 1);
        if (QTest::currentTestFailed())
            return;
        // The record as the mark right before the START left it.
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(file), "1\nsending 1 151001\nlife 1200\n"));
        QVERIFY(writeFile(station.pages + QStringLiteral("/151001.counter"), "1200\n"));

        start(station, false);
        stopOncePrinted(station, {photo});
        if (QTest::currentTestFailed())
            return;
        QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
        const QString said = events.open(QIODevice::ReadOnly) ? QString::fromUtf8(events.readAll()) : QString();
        QVERIFY2(!said.contains(QStringLiteral("marked_4x6.jpg")), qPrintable(said));
    }

    // At the start, the count of a page that was on its way cannot be
    // written: the operator is told once, and the count is written in the
    // same run once the queue's folder can be written again; the copy still
    // owed prints then.
    void aCountThatCannotBeWrittenAtTheStartIsWrittenInTheSameRun()
    {
        Station station;
        QVERIFY(stagePrinting(station, QStringLiteral("count"), true, 1));
        const QString queue = station.prints(QStringLiteral("queue"));
        const Photo photo{"owed", QColor(255, 0, 0)};
        const QString file = queuePrintFile(station, photo, 2);
        if (QTest::currentTestFailed())
            return;
        // Of an older version: marked without the printer's counter.
        QVERIFY(writeFile(PreparedFileRecord::RecordPath(file), "2\nsending 1 151001\n"));
        const auto readOnly = [&queue](bool on) {
            return QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), queue})
                   == 0;
        };
        if (::geteuid() != 0 || !readOnly(true))
            QSKIP("this file system cannot keep a folder's entries");
        auto restore = qScopeGuard([&] { readOnly(false); });

        start(station, false);
        const auto said = [&station] {
            QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
            return events.open(QIODevice::ReadOnly) ? QString::fromUtf8(events.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(QStringLiteral("owed_4x6.jpg waits")), ZOV_TEST_HANG_MS);
        QTest::qWait(3000);
        QVERIFY(station.pageFiles().isEmpty());
        QVERIFY(readOnly(false));
        stopOncePrinted(station, {photo});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(said().count(QStringLiteral("owed_4x6.jpg waits")), 1);
    }

    void aStartSettlesEachPrintFileWithItsPhoto()
    {
        Station station;
        QVERIFY(stage(station, QStringLiteral("start")));
        QVERIFY(QDir(station.tools()).removeRecursively());
        QVERIFY(writeScenario(station, true));
        const QString folder = station.prints(QStringLiteral("4x6/"));
        const QString queue = station.prints(QStringLiteral("queue/"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(queue));
        const QSize print(1844, 1216);
        const QSize photo(600, 400);
        const QList<Photo> photos{
            {"older", QColor(0, 0, 0)},   {"later print", QColor(255, 0, 0)},  {"later photo", QColor(0, 255, 0)},
            {"tied", QColor(0, 0, 255)},  {"changed print", QColor(255, 255, 0)}, {"changed photo", QColor(0, 255, 255)},
            {"IMG-2", QColor(255, 0, 255)}, {"IMG", QColor(127, 127, 127)},
        };

        // An older version's print file without record, made from a photo
        // still in its folder (a stop before the crop was reported) ...
        QVERIFY(writePicture(folder + QStringLiteral("older.jpg"), photos[0].colour, photo));
        QTest::qWait(50);
        QVERIFY(writePicture(queue + QStringLiteral("older_4x6.jpg"), photos[0].colour, print));
        // ... and one whose photo has gone, with another photo dropped
        // under the name since.
        QVERIFY(writePicture(queue + QStringLiteral("later_4x6.jpg"), photos[1].colour, print));
        QTest::qWait(50);
        QVERIFY(writePicture(folder + QStringLiteral("later.jpg"), photos[2].colour, photo));
        // Print files with their records, stopped before their photos went:
        // one photo as it was read, one changed since.
        for (const char *name : {"tied", "changed"}) {
            const QString source = folder + QLatin1String(name) + QStringLiteral(".jpg");
            const QString aside = station.prints(QLatin1String(name) + QStringLiteral(".jpg"));
            const QString partial = queue + QStringLiteral(".partial-") + QLatin1String(name);
            QVERIFY(writePicture(source, photos[3].colour, photo));
            const FileIdentity read = FileIdentity::Of(source);
            QVERIFY(writePicture(partial, (name == QLatin1String("tied") ? photos[3] : photos[4]).colour, print));
            // The photo out of the way, so that the commit keeps it.
            QVERIFY(QFile::rename(source, aside));
            QVERIFY(PreparedFileRecord::Commit(partial, queue + QLatin1String(name) + QStringLiteral("_4x6.jpg"), 1,
                                               {source, read}));
            QVERIFY(QFile::rename(aside, source));
        }
        QVERIFY(QFile::remove(folder + QStringLiteral("changed.jpg")));
        QVERIFY(writePicture(folder + QStringLiteral("changed.jpg"), photos[5].colour, photo));
        // An older version's print file that either of two waiting photos
        // may have made (the second choice of "IMG", or "IMG-2"): it is
        // held, and both photos print from the watch folder. Were it
        // printed, one photo would print twice.
        QVERIFY(writePicture(folder + QStringLiteral("IMG-2.jpg"), photos[6].colour, photo));
        QVERIFY(writePicture(folder + QStringLiteral("IMG.jpg"), photos[7].colour, photo));
        QTest::qWait(50);
        const QString ambiguous = QStringLiteral("IMG-2_4x6.jpg");
        QVERIFY(writePicture(queue + ambiguous, photos[6].colour, print));
        // A rewrite of a file among the records that a stop cut short.
        const QString temporary = station.program + QStringLiteral("/txt/.tmp-6f1c1a5e-3f0b-4a55-9a8e-2d8c4b7a9e01");
        QVERIFY(QDir().mkpath(station.program + QStringLiteral("/txt")));
        QVERIFY(writeFile(temporary, "cut short"));

        start(station, false);
        QTRY_VERIFY_WITH_TIMEOUT(station.pageFiles().size() >= photos.size() && station.printFiles() == QStringList{ambiguous}
                                     && station.waitingPhotos().isEmpty(), ZOV_TEST_HANG_MS);
        station.process.terminate();
        QVERIFY(station.process.waitForFinished(ZOV_TEST_HANG_MS));
        const QString wrong = printedOnceEach(station, photos);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(station.pageFiles().size(), photos.size());
        QVERIFY(!QFile::exists(temporary));
        // The operator learns why a print file went.
        QFile events(station.program + QStringLiteral("/txt/eventRegistry.txt"));
        QVERIFY(events.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(events.readAll());
        QVERIFY2(said.contains(QStringLiteral("older_4x6.jpg that an earlier run left in the queue was removed")),
                 qPrintable(said));
        QVERIFY(!said.contains(QStringLiteral("later_4x6.jpg")));
        QVERIFY2(said.contains(QStringLiteral("%1 that an earlier run left in the queue is not printed: it may have been "
                                              "made from any of the photos")
                                   .arg(ambiguous)),
                 qPrintable(said));
    }
};

int main(int argc, char *argv[])
{
    // As the program's main: the logs close when main returns.
    const LogsClosedAtReturn closeLogs;
    const QString mode = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == s_killAfterPageArgument || mode == s_byHandKilledAfterPageArgument
        || mode == s_duplexByHandKilledAfterPageArgument)
        ZovInterface::s_pageSentHook = [] { ::raise(SIGKILL); };
    if (qEnvironmentVariableIsSet(s_ownMountsVariable)) {
        s_ownMounts = enterOwnMounts();
        if (!s_ownMounts)
            std::fputs("no mount namespace\n", stderr);
    }
    if (mode == s_stationArgument || mode == s_byHandInOptionsArgument || ZovInterface::s_pageSentHook) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        int stationArgc = 1;
        return runStation(stationArgc, argv, folder, mode);
    }
    LMApplication app(argc, argv);
    TestStops test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_stops.moc"
