// Times the work of one photo on the watch-folder road: the photo item as
// the crop queue makes it (EXIF read) and its crop task (read, turn, crop,
// colour correction, print file written).
//
//   photo_road_timer <source> <output> <width>x<height> [velk] [runs]
//
// Prints one line per run: "<milliseconds> ms <width>x<height>".
#include "PhotoItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: photo_road_timer <source> <output> <width>x<height> [velk] [runs]\n";
        return 2;
    }
    const QStringList wh = args.at(3).split(QLatin1Char('x'));
    const QSize product(wh.value(0).toInt(), wh.value(1).toInt());
    ColorCorrections colours;
    colours.UseAutoCorrection = args.contains(QStringLiteral("velk"));
    int runs = 1;
    if (args.size() > 4 && args.last().toInt() > 0)
        runs = args.last().toInt();

    for (int run = 0; run < runs; ++run) {
        QFile::remove(args.at(2));
        QElapsedTimer timer;
        timer.start();
        PhotoItem item(args.at(1), false);
        item.SetProduct(Product(product));
        item.SetColorCorrections(colours);
        bool success = false;
        QSize size;
        QEventLoop loop;
        QObject::connect(&item, &PhotoItem::imageCropped, &loop, [&](bool ok, const QString &, QSize s) {
            success = ok;
            size = s;
            loop.quit();
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        item.CropImage(args.at(2), QString());
        loop.exec();
        const qint64 ms = timer.elapsed();
        if (!success) {
            err << "crop failed\n";
            return 1;
        }
        out << ms << " ms " << size.width() << "x" << size.height() << "\n";
        out.flush();
    }
    return 0;
}
