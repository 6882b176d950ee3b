#pragma once

// Shared by the end-to-end widget tests that run the whole station on the
// printer emulator (linked in place of libusb): the program folder, one
// emulated printer, short intervals, waiting for the road to fall quiet and
// reading the pages the printer received.

#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "Mapper.h"
#include "Repository.h"
#include "ZovImageCropper.h"
#include "ZovInterface.h"
#include "ZovPrintQueue.h"

#include "zovemu.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtTest>

namespace StationTest {

// The repository in `program`, with the colour profiles the printer models
// ask for (copies of the system's sRGB profile).
inline bool prepareProgramFolder(const QString &program)
{
    Repository::Create(program);
    Mapper::Initialize();
    const QString icc = QDir(program).filePath(QStringLiteral("icc_root"));
    if (!QDir().mkpath(icc))
        return false;
    for (const char *name : {"input.icm", "VT15.icm", "VT25.icm", "VTLX7.icc", "VT330.icc"}) {
        if (!QFile::copy(QStringLiteral("/usr/share/color/icc/sRGB.icc"), icc + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// A fresh emulator with one printer of that model and serial number,
// loaded with `media`; the printer's emulator number, -1 when that failed.
inline int emulateOnePrinter(const char *model, const char *serial, const char *media)
{
    zovemu_reset();
    const int printer = zovemu_add_model(model, serial);
    if (printer <= 0 || zovemu_set(printer, "media", media) != 0)
        return -1;
    return printer;
}

// Short polling and pacing intervals, so that a photo is printed within
// seconds.
inline void quickenStation(LMApplication *app)
{
    app->GetFileSystemWatcher()->SetPollInterval(60);
    app->GetImageCropper()->SetTickInterval(40);
    app->GetPrintQueue()->SetSendInterval(100);
    app->GetZovInterface()->SetPageSpacing(0);
    app->GetZovManager()->SetRefreshInterval(250);
}

// Waits until cropper and print queue have had nothing to do for a while;
// false when they were still busy after timeoutMs (a hang).
inline bool waitRoadQuiet(LMApplication *app, qint64 timeoutMs = ZOV_TEST_HANG_MS)
{
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (clock.elapsed() < timeoutMs) {
        QTest::qWait(50);
        const bool idle = app->GetImageCropper()->IsIdle() && app->GetPrintQueue()->Jobs().isEmpty()
                          && !app->GetPrintQueue()->IsPrintRunning();
        quiet = idle ? quiet + 1 : 0;
        if (quiet >= 6)
            return true;
    }
    return false;
}

// Page `index` the printer received, written to ppmPath and read back; a
// null image when there is no such page.
inline QImage readPage(int printer, int index, const QString &ppmPath)
{
    if (zovemu_page_write_ppm(printer, index, QFile::encodeName(ppmPath).constData()) != 0)
        return QImage();
    return QImage(ppmPath);
}

// The bounding box of the pixels that are not (near) white, looking at
// every step-th pixel; empty for a blank page.
inline QRect printedArea(const QImage &page, int step)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); y += step) {
        for (int x = 0; x < page.width(); x += step) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The largest difference of the three channels.
inline int colourDistance(const QColor &a, const QColor &b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// Saves a JPEG beside the target and renames it, so a watching station
// never sees half a file.
inline bool writeJpegWhole(const QString &path, const QImage &image, int quality)
{
    const QString partial = QFileInfo(path).dir().filePath(QStringLiteral(".partial-") + QFileInfo(path).fileName());
    return image.save(partial, "JPEG", quality) && QFile::rename(partial, path);
}

} // namespace StationTest
