// Runs the whole station on emulated printers (linked in place of libusb) in
// a temporary program folder, with the program's own intervals, drops photos
// into its watch folder and measures what the operator sees:
//
//   station_bench <scenario> <photo-folder> <size-folder> burst
//   station_bench <scenario> <photo-folder> <size-folder> stream <every-ms> <for-s>
//   station_bench <scenario> <photo-folder> <size-folder> one
//
// burst drops every photo of the folder at once; stream drops one photo
// every <every-ms> for <for-s> seconds (the folder's photos in turn, each
// under a new name); one drops the first photo alone. It prints one line of
// key=value figures (tools/bench_station.sh reads them):
//   photos, seconds (first drop to last page printed), prepared_s (first
//   drop to the last print file queued), first_page_s (first drop to the
//   first page at a printer), photos_per_min, busy_pct (printer busy time
//   over the print phase, all printers), busy_each (per printer), pages
//   (per printer), archived (printed files archived), left (files left in
//   the watch and queue folders), peak_rss_mb.

#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "MessageHandler.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovImageCropper.h"
#include "ZovInterface.h"
#include "ZovPrintQueue.h"
#include "zovemu.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop, calling `look` every `everyMs`, until it says done
// or `limitMs` of `clock` have passed. Between two looks the thread waits
// for events: the benchmark's own sampling takes no core from the station.
void lookUntil(const QElapsedTimer &clock, qint64 limitMs, int everyMs, const std::function<bool()> &look)
{
    if (look())
        return;
    QEventLoop loop;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, &loop, [&] {
        if (look() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    sampler.start(everyMs);
    loop.exec();
}

int countFiles(const QString &folder)
{
    int n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// Copies the photo under a hidden name beside the target, then renames it:
// the station sees the whole file at once, as from a camera card copy.
bool drop(const QString &photo, const QString &folder, const QString &name)
{
    const QString staged = folder + QStringLiteral("/.") + name + QStringLiteral(".part");
    return QFile::copy(photo, staged) && QFile::rename(staged, folder + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program's main: the logs close when main returns.
    const LogsClosedAtReturn closeLogs;
    if (argc < 5) {
        std::fprintf(stderr, "usage: station_bench <scenario> <photo-folder> <size-folder> burst|one|stream "
                             "[every-ms for-s]\n");
        return 2;
    }
    LMApplication app(argc, argv);
    const QString scenario = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir photoDir(QString::fromLocal8Bit(argv[2]));
    const QString sizeName = QString::fromLocal8Bit(argv[3]);
    const QString mode = QString::fromLocal8Bit(argv[4]);
    const int everyMs = argc > 5 ? QString::fromLocal8Bit(argv[5]).toInt() : 0;
    const int forS = argc > 6 ? QString::fromLocal8Bit(argv[6]).toInt() : 0;
    QStringList photos;
    for (const QString &name : photoDir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        photos << photoDir.filePath(name);
    if (photos.isEmpty() || (mode == QLatin1String("stream") && (everyMs <= 0 || forS <= 0))) {
        std::fprintf(stderr, "station_bench: no photos, or no stream timing\n");
        return 2;
    }

    QTemporaryDir program;
    Repository::Create(program.path());
    Mapper::Initialize();
    const QString icc = program.filePath(QStringLiteral("icc_root"));
    QDir().mkpath(icc);
    for (const char *name : {"input.icm", "VT15.icm", "VT25.icm", "VTLX7.icc", "VT330.icc"})
        QFile::copy(QStringLiteral("/usr/share/color/icc/sRGB.icc"), icc + QLatin1Char('/') + name);

    zovemu_reset();
    if (zovemu_load_scenario(scenario.toLocal8Bit().constData()) <= 0) {
        std::fprintf(stderr, "station_bench: %s\n", zovemu_scenario_error());
        return 2;
    }
    int ids[64];
    const int printers = zovemu_printer_ids(ids, 64);

    if (!app.Initialize())
        return 1;
    SettingsModel *settings = app.GetRepository()->GetSettings();
    settings->SetLanguage(QStringLiteral("en_US"));
    settings->SetRegion(QStringLiteral("Europe"));
    // Every printed file is archived: the archive tells what printed.
    settings->SetArchiveImages(true);
    app.GetRepository()->SaveSettings(settings);
    // The station's own debug log, as the program writes it.
    qInstallMessageHandler(myMessageHandler);
    if (!app.StartBaseServices())
        return 1;

    const QString folder = QDir(app.DefaultLMDirectory()).filePath(sizeName);
    QElapsedTimer clock;
    clock.start();
    lookUntil(clock, 30000, 50, [&folder] { return QFileInfo(folder).isDir(); });
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "station_bench: no watch folder %s\n", qPrintable(sizeName));
        return 1;
    }

    int dropped = 0;
    int prepared = 0;
    qint64 preparedAt = -1;
    QObject::connect(app.GetImageCropper(), &ZovImageCropper::cropFinished, &app,
                     [&](const ZovCropResult &) {
                         ++prepared;
                         preparedAt = clock.elapsed();
                     });

    const int total = mode == QLatin1String("stream") ? forS * 1000 / everyMs
                      : mode == QLatin1String("one")  ? 1
                                                      : int(photos.size());
    clock.restart();
    QTimer dropper;
    const auto dropNext = [&] {
        if (dropped >= total) {
            dropper.stop();
            return;
        }
        const QString photo = photos.at(dropped % photos.size());
        drop(photo, folder, QStringLiteral("p%1_%2").arg(dropped, 4, 10, QLatin1Char('0')).arg(QFileInfo(photo).fileName()));
        ++dropped;
    };
    if (mode == QLatin1String("stream")) {
        QObject::connect(&dropper, &QTimer::timeout, &app, dropNext);
        dropNext();
        dropper.start(everyMs);
    } else {
        while (dropped < total)
            dropNext();
    }
    const qint64 lastDropPlanned = mode == QLatin1String("stream") ? qint64(total - 1) * everyMs : 0;

    // Samples every printer's state until every dropped photo has printed.
    QVector<qint64> busy(printers, 0);
    qint64 firstPage = -1;
    qint64 phaseEnd = -1;
    qint64 last = clock.elapsed();
    int pagesSeen = 0;
    const qint64 limit = lastDropPlanned + 15 * 60 * 1000;
    lookUntil(clock, limit, 5, [&] {
        const qint64 now = clock.elapsed();
        bool anyPrinting = false;
        int pages = 0;
        for (int i = 0; i < printers; ++i) {
            const bool printing = zovemu_is_printing(ids[i]) == 1;
            if (printing)
                busy[i] += now - last;
            anyPrinting = anyPrinting || printing;
            pages += zovemu_page_count(ids[i]);
        }
        last = now;
        if (pages > 0 && firstPage < 0)
            firstPage = now;
        if (pages != pagesSeen) {
            pagesSeen = pages;
            phaseEnd = -1;
        }
        if (dropped == total && pages >= total && app.GetPrintQueue()->Jobs().isEmpty() && !anyPrinting) {
            phaseEnd = now;
            return true;
        }
        return false;
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double seconds = phaseEnd >= 0 ? phaseEnd / 1000.0 : -1.0;
    const qint64 phase = phaseEnd >= 0 && firstPage >= 0 ? phaseEnd - firstPage : 0;
    qint64 busyAll = 0;
    QStringList busyEach;
    QStringList pagesEach;
    for (int i = 0; i < printers; ++i) {
        busyAll += busy[i];
        busyEach << QString::number(phase > 0 ? 100.0 * busy[i] / phase : 0.0, 'f', 0);
        pagesEach << QString::number(zovemu_page_count(ids[i]));
    }
    const QString archive = QDir(app.DefaultLMDirectory()).filePath(LMApplication::s_archiveFolderName);
    const int left = countFiles(folder) + countFiles(LMApplication::GetQueueFolderPath());
    std::printf("photos=%d seconds=%.1f prepared_s=%.1f first_page_s=%.2f photos_per_min=%.1f busy_pct=%.0f "
                "busy_each=%s pages=%s archived=%d left=%d peak_rss_mb=%ld\n",
                total, seconds, preparedAt / 1000.0, firstPage / 1000.0,
                seconds > 0 ? total * 60.0 / seconds : 0.0,
                phase > 0 ? 100.0 * busyAll / (double(phase) * printers) : 0.0, qPrintable(busyEach.join(',')),
                qPrintable(pagesEach.join(',')), countFiles(archive), left, usage.ru_maxrss / 1024);
    std::fflush(stdout);
    qInstallMessageHandler(nullptr);
    app.GetPrintQueue()->PausePrinting();
    app.GetPrintQueue()->WaitForRun(60000);
    return phaseEnd >= 0 ? 0 : 1;
}
