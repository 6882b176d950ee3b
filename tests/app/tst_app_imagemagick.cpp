#include "ColorCorrections.h"
#include "ColorProfileInfo.h"
#include "ImageMagickHelper.h"
#include "PhotoTestMain.h"
#include "PhotoTestSupport.h"
#include "TempFolder.h"

#include <QDir>
#include <QTest>

#include <signal.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace PhotoTest;

namespace {

// Names that mean something to a shell or to ImageMagick.
const QStringList kUnsafeNames = {
    QStringLiteral("a$(touch PWNED).jpg"),
    QStringLiteral("b`touch PWNED`.jpg"),
    QStringLiteral("c'q\"d.jpg"),
    QStringLiteral("d;touch PWNED;.jpg"),
    QStringLiteral("e%d.jpg"),
    QStringLiteral("f%[fx:1].jpg"),
    QStringLiteral("g[0].jpg"),
    QStringLiteral("h:i.jpg"),
    QStringLiteral("jpg:k.jpg"),
    QStringLiteral("l[1x1+0+0]"),
    QStringLiteral("-m%%.jpg"),
    QStringLiteral("n*?.jpg"),
};

QImage solid(int w, int h, const QColor &c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

} // namespace

class TestImageMagickHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
    QString bundledBin() const { return Repository::GetAppDirectory() + QStringLiteral("/imagemagick/bin"); }

    void installStandIn(const QString &tool, const QByteArray &script, bool executable = true)
    {
        QVERIFY(QDir().mkpath(bundledBin()));
        const QString file = bundledBin() + QLatin1Char('/') + tool;
        QVERIFY(writeFile(file, "#!/bin/sh\n" + script));
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            perms |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(file, perms));
    }

    // A stand-in that notes its process id and then never ends by itself
    // (an hour): a call that returns has given it up.
    QByteArray hangingTool(const QString &tool) const
    {
        return "echo $$ > '" + QFile::encodeName(bundledBin() + QLatin1Char('/') + tool) + ".pid'\nexec sleep 3600\n";
    }
    // The stand-in given up was ended, not left running.
    void verifyEnded(const QString &tool)
    {
        bool read = false;
        QFile noted(bundledBin() + QLatin1Char('/') + tool + QStringLiteral(".pid"));
        const qint64 pid = noted.open(QIODevice::ReadOnly) ? noted.readAll().trimmed().toLongLong(&read) : -1;
        QVERIFY2(read && pid > 0, "the stand-in did not run");
        QTRY_VERIFY2_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, "the stand-in given up is still running", ZOV_TEST_HANG_MS);
    }

    // Nothing ran a command: no file made by "touch" anywhere we look.
    void verifyNothingRan()
    {
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("PWNED"))));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("PWNED"))));
    }

private slots:
    void initTestCase()
    {
        if (imTool(QStringLiteral("convert")).isEmpty() || imTool(QStringLiteral("identify")).isEmpty())
            QSKIP("ImageMagick 6 is not installed");
    }

    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QDir::setCurrent(m_dir->path());
        ImageMagickHelper::SetTimeouts(ImageMagickHelper::Timeouts());
    }

    void cleanup()
    {
        QDir(Repository::GetAppDirectory() + QStringLiteral("/imagemagick")).removeRecursively();
        ImageMagickHelper::SetTimeouts(ImageMagickHelper::Timeouts());
        QDir::setCurrent(QDir::tempPath());
        delete m_dir;
        m_dir = nullptr;
    }

    void colorCorrectionArguments_data()
    {
        QTest::addColumn<int>("sharpness");
        QTest::addColumn<double>("gammaRed");
        QTest::addColumn<int>("brightnessRed");
        QTest::addColumn<int>("offsetRed");
        QTest::addColumn<int>("contrastRed");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<QString>("sharpen");
        QTest::addColumn<QString>("gamma");
        QTest::addColumn<QString>("redBrightnessContrast");
        QTest::addColumn<QString>("modulate");

        QTest::newRow("defaults") << 0 << 1.0 << 0 << 0 << 0 << 100 << "0x0" << "1" << "0x0" << "100,100,100";
        QTest::newRow("sharpness 25") << 25 << 1.0 << 0 << 0 << 0 << 100 << "1x0.5" << "1" << "0x0" << "100,100,100";
        QTest::newRow("sharpness 100") << 100 << 1.0 << 0 << 0 << 0 << 100 << "4x2" << "1" << "0x0" << "100,100,100";
        QTest::newRow("gamma 0.8") << 0 << 0.8 << 0 << 0 << 0 << 100 << "0x0" << "0.8" << "0x0" << "100,100,100";
        QTest::newRow("gamma six digits") << 0 << 0.123456789 << 0 << 0 << 0 << 100 << "0x0" << "0.123457" << "0x0"
                                          << "100,100,100";
        QTest::newRow("offset lowers brightness") << 0 << 1.0 << 10 << -30 << 5 << 100 << "0x0" << "1" << "-20x5"
                                                  << "100,100,100";
        QTest::newRow("saturation 120") << 0 << 1.0 << 0 << 0 << 0 << 120 << "0x0" << "1" << "0x0" << "100,120,100";
    }

    void colorCorrectionArguments()
    {
        QFETCH(int, sharpness);
        QFETCH(double, gammaRed);
        QFETCH(int, brightnessRed);
        QFETCH(int, offsetRed);
        QFETCH(int, contrastRed);
        QFETCH(int, saturation);
        ColorCorrections c;
        c.Sharpness = sharpness;
        c.GammaRed = gammaRed;
        c.BrightnessRed = brightnessRed;
        c.RgbOffsetRed = offsetRed;
        c.ContrastRed = contrastRed;
        c.Saturation = saturation;
        const QStringList args = ImageMagickHelper::ColorCorrectionArguments("in.jpg", "out.jpg", c);
        QCOMPARE(args.size(), 30);
        QFETCH(QString, sharpen);
        QFETCH(QString, gamma);
        QFETCH(QString, redBrightnessContrast);
        QFETCH(QString, modulate);
        const QStringList expected{ "in.jpg",
                                    "-sharpen", sharpen,
                                    "-channel", "R", "-gamma", gamma,
                                    "-channel", "G", "-gamma", "1",
                                    "-channel", "B", "-gamma", "1",
                                    "-channel", "R", "-brightness-contrast", redBrightnessContrast,
                                    "-channel", "G", "-brightness-contrast", "0x0",
                                    "-channel", "B", "-brightness-contrast", "0x0",
                                    "-modulate", modulate,
                                    "out.jpg" };
        QCOMPARE(args, expected);
    }

    void exifOrientationOfRealFiles_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("no EXIF") << 0 << 0 << false;
        for (int o = 1; o <= 8; ++o)
            QTest::addRow("orientation %d", o) << o << o << true;
        QTest::newRow("9 is no orientation") << 9 << 0 << true;
    }

    void exifOrientationOfRealFiles()
    {
        QFETCH(int, tag);
        QFETCH(int, expected);
        QFETCH(bool, ok);
        const QString file = path("photo.jpg");
        QByteArray bytes = jpegBytes(solid(16, 8, Qt::gray), 0);
        if (tag)
            bytes.insert(2, exifApp1(tag));
        QVERIFY(writeFile(file, bytes));
        bool read = !ok;
        QCOMPARE(ImageMagickHelper::GetExifOrientation(file, read), expected);
        QCOMPARE(read, ok);
    }

    void exifOrientationFromToolOutput_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("six") << QByteArray("6") << 6 << true;
        QTest::newRow("blanks around") << QByteArray(" 3\n") << 3 << true;
        QTest::newRow("nothing") << QByteArray() << 0 << false;
        QTest::newRow("not a number") << QByteArray("TopLeft") << 0 << false;
        QTest::newRow("out of range") << QByteArray("0") << 0 << true;
    }

    void exifOrientationFromToolOutput()
    {
        QFETCH(QByteArray, output);
        installStandIn("identify", "printf '%s' '" + output + "'\n"
                                   "echo \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        bool ok = false;
        QFETCH(int, expected);
        QCOMPARE(ImageMagickHelper::GetExifOrientation("/x/y.jpg", ok), expected);
        QTEST(ok, "ok");
        QFile args(bundledBin() + "/args.txt");
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("-ping -format %[EXIF:Orientation] /x/y.jpg\n"));
    }

    void toolFailuresAreBounded()
    {
        // A tool that never ends is given up after the wait.
        installStandIn("identify", hangingTool("identify"));
        ImageMagickHelper::Timeouts t;
        t.exifMs = 300;
        ImageMagickHelper::SetTimeouts(t);
        bool ok = true;
        QCOMPARE(ImageMagickHelper::GetExifOrientation("/x/y.jpg", ok), 0);
        QVERIFY(!ok);
        verifyEnded("identify");

        // A tool that cannot start.
        installStandIn("identify", "echo 6\n", false);
        ok = true;
        QCOMPARE(ImageMagickHelper::GetExifOrientation("/x/y.jpg", ok), 0);
        QVERIFY(!ok);
        QCOMPARE(ImageMagickHelper::GetExifTag("Orientation", "/x/y.jpg", ok), QString());
        QVERIFY(!ok);
    }

    void colorCorrectionChangesPixels_data()
    {
        QTest::addColumn<bool>("fromMemory");
        QTest::newRow("file") << false;
        QTest::newRow("memory") << true;
    }

    void colorCorrectionChangesPixels()
    {
        QFETCH(bool, fromMemory);
        const QImage gray = solid(40, 30, QColor(128, 128, 128));
        const QImage colourful = solid(40, 30, QColor(200, 60, 60));
        QVERIFY(gray.save(path("gray.png")));
        QVERIFY(colourful.save(path("colourful.png")));

        const auto run = [&](const QString &input, const QImage &image, const ColorCorrections &c) {
            const QString out = path("out.png");
            QFile::remove(out);
            bool ok = false;
            if (fromMemory)
                ImageMagickHelper::ApplyColorCorrection(image, out, c, ok);
            else
                ImageMagickHelper::ApplyColorCorrection(path(input), out, c, ok);
            return ok ? meanColor(QImage(out)) : QColor();
        };

        const QColor unchanged = run("gray.png", gray, ColorCorrections());
        QVERIFY(near(unchanged, QColor(128, 128, 128), 3));

        ColorCorrections brighterRed;
        brighterRed.BrightnessRed = 40;
        const QColor red = run("gray.png", gray, brighterRed);
        QVERIFY2(red.red() > 150, qPrintable(red.name()));
        QVERIFY(near(QColor(red.green(), red.blue(), 128), QColor(128, 128, 128), 3));

        ColorCorrections offsetBack = brighterRed;
        offsetBack.RgbOffsetRed = -40;
        QVERIFY(near(run("gray.png", gray, offsetBack), QColor(128, 128, 128), 3));

        ColorCorrections gammaBlue;
        gammaBlue.GammaBlue = 2.0;
        const QColor blue = run("gray.png", gray, gammaBlue);
        QVERIFY2(blue.blue() > 160 && std::abs(blue.red() - 128) <= 3, qPrintable(blue.name()));

        ColorCorrections noSaturation;
        noSaturation.Saturation = 0;
        const QColor grey = run("colourful.png", colourful, noSaturation);
        QVERIFY2(std::abs(grey.red() - grey.green()) <= 3 && std::abs(grey.green() - grey.blue()) <= 3,
                 qPrintable(grey.name()));
    }

    void memoryRoadWritesQuality100Jpeg()
    {
        const QString out = path("print.jpg");
        bool ok = false;
        ImageMagickHelper::ApplyColorCorrection(quadrants(64, 48), out, ColorCorrections(), ok);
        QVERIFY(ok);
        QByteArray quality;
        QVERIFY(runIm("identify", { "-format", "%m %Q %wx%h", out }, &quality));
        QCOMPARE(quality, QByteArray("JPEG 100 64x48"));
        QVERIFY(isUprightQuadrants(QImage(out)));

        // Without a suffix the print file is still a JPEG.
        const QString bare = path("print");
        ImageMagickHelper::ApplyColorCorrection(quadrants(64, 48), bare, ColorCorrections(), ok);
        QVERIFY(ok);
        QVERIFY(runIm("identify", { "-format", "%m", bare }, &quality));
        QCOMPARE(quality, QByteArray("JPEG"));
    }

    // Neutral values: the tool is not run, and the file written is the one
    // the tool writes with those values (format, quality, size, pixels).
    void neutralCorrectionRunsNoTool()
    {
        QImage image(96, 64, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(40 + 2 * x, 30 + 3 * y, 200 - x - y));
        QVERIFY(image.save(path("source.png")));
        QVERIFY(ColorCorrections().IsNeutral());

        // The tool's file, with the arguments the colour correction gives it.
        QStringList arguments = ImageMagickHelper::ColorCorrectionArguments(path("source.png"), path("tool.jpg"),
                                                                            ColorCorrections());
        arguments.insert(arguments.size() - 1, QStringLiteral("-quality"));
        arguments.insert(arguments.size() - 1, QStringLiteral("100"));
        QByteArray output;
        QVERIFY(runIm("convert", arguments, &output));

        // A stand-in that would leave a mark: it must not run.
        installStandIn("convert", "touch '" + path("RAN").toUtf8() + "'\nexit 1\n");
        bool ok = false;
        ImageMagickHelper::ApplyColorCorrection(image, path("skipped.jpg"), ColorCorrections(), ok);
        QVERIFY(ok);
        QVERIFY(!QFileInfo::exists(path("RAN")));

        QByteArray toolFormat;
        QByteArray ownFormat;
        const QStringList format{ "-format", "%m %Q %wx%h %[colorspace] %[jpeg:sampling-factor]" };
        QVERIFY(runIm("identify", format + QStringList{ path("tool.jpg") }, &toolFormat));
        QVERIFY(runIm("identify", format + QStringList{ path("skipped.jpg") }, &ownFormat));
        QCOMPARE(ownFormat, toolFormat);
        const QImage tool(path("tool.jpg"));
        const QImage own(path("skipped.jpg"));
        QCOMPARE(own.size(), tool.size());
        int worst = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QRgb a = own.pixel(x, y);
                const QRgb b = tool.pixel(x, y);
                worst = qMax(worst, qMax(std::abs(qRed(a) - qRed(b)),
                                         qMax(std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)))));
            }
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));

        // One value off neutral: the tool runs.
        ColorCorrections sharper;
        sharper.Sharpness = 10;
        QVERIFY(!sharper.IsNeutral());
        ImageMagickHelper::ApplyColorCorrection(image, path("sharper.jpg"), sharper, ok);
        QVERIFY(!ok);
        QVERIFY(QFileInfo::exists(path("RAN")));
    }

    void failedCorrectionLeavesNoFile()
    {
        bool ok = true;
        ImageMagickHelper::ApplyColorCorrection(path("missing.png"), path("out.jpg"), ColorCorrections(), ok);
        QVERIFY(!ok);
        QVERIFY(!QFileInfo::exists(path("out.jpg")));

        // Not an image.
        QVERIFY(writeFile(path("text.jpg"), "hello\n"));
        ok = true;
        ImageMagickHelper::ApplyColorCorrection(path("text.jpg"), path("out.jpg"), ColorCorrections(), ok);
        QVERIFY(!ok);
        QVERIFY(!QFileInfo::exists(path("out.jpg")));

        // An output folder that does not exist.
        ok = true;
        ImageMagickHelper::ApplyColorCorrection(quadrants(8, 8), path("no/such/out.jpg"), ColorCorrections(), ok);
        QVERIFY(!ok);

        // A tool that ends with an error after writing part of its output
        // (values that are not neutral, so that the tool runs).
        ColorCorrections tinted;
        tinted.Saturation = 101;
        installStandIn("convert", "for last; do :; done\necho partial > \"$last\"\nexit 1\n");
        ok = true;
        ImageMagickHelper::ApplyColorCorrection(quadrants(8, 8), path("out.jpg"), tinted, ok);
        QVERIFY(!ok);
        QVERIFY(!QFileInfo::exists(path("out.jpg")));

        // A tool that hangs is given up after the wait.
        installStandIn("convert", hangingTool("convert"));
        ImageMagickHelper::Timeouts t;
        t.colorCorrectionMs = 300;
        ImageMagickHelper::SetTimeouts(t);
        ok = true;
        ImageMagickHelper::ApplyColorCorrection(quadrants(8, 8), path("out.jpg"), tinted, ok);
        QVERIFY(!ok);
        verifyEnded("convert");
    }

    void unsafeNamesAreTakenLiterally_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kUnsafeNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void unsafeNamesAreTakenLiterally()
    {
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(path("in")));
        QVERIFY(QDir().mkpath(path("out")));
        const QString source = path("in/") + name;
        QVERIFY(writeJpeg(source, quadrants(40, 20), 6));

        bool ok = false;
        QCOMPARE(ImageMagickHelper::GetExifOrientation(source, ok), 6);
        QVERIFY(ok);

        // File road: unsafe input and output.
        const QString output = path("out/") + name;
        ImageMagickHelper::ApplyColorCorrection(source, output, ColorCorrections(), ok);
        QVERIFY(ok);
        QCOMPARE(QImage(output).size(), QSize(40, 20));

        // Memory road into an unsafe name, replacing the file there.
        ImageMagickHelper::ApplyColorCorrection(quadrants(30, 10), output, ColorCorrections(), ok);
        QVERIFY(ok);
        QCOMPARE(QImage(output).size(), QSize(30, 10));

        QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{ name });
        QCOMPARE(QDir(path("in")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{ name });
        verifyNothingRan();
        // The links and staged files of the runs are gone.
        // Nothing but the run's own lock.
        QStringList left = QDir(TempFolder::Path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        left.removeAll(TempFolder::s_runLockName);
        QCOMPARE(left, QStringList());
    }

    void profileInfoOfAnUnsafeName()
    {
        const QString srgb = "/usr/share/color/icc/sRGB.icc";
        if (!QFile::exists(srgb))
            QSKIP("icc-profiles-free is not installed");
        const QString profile = path("p%d[0]:x.icc");
        QVERIFY(QFile::copy(srgb, profile));
        bool ok = false;
        const ColorProfileInfo info = ColorProfileInfo::Read(profile, ok);
        QVERIFY(ok);
        QCOMPARE(info.IccDescription, QString("sRGB"));
        QVERIFY(info.Modified.isValid());
    }

    void tempFolderIsPrivate()
    {
        const QString folder = TempFolder::Path();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(TempFolder::Path(), folder);
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QVERIFY(folder != QDir::tempPath());
        const QString a = TempFolder::NewFilePath(".jpg");
        const QString b = TempFolder::NewFilePath(".jpg");
        QVERIFY(a != b);
        QCOMPARE(QFileInfo(a).absolutePath(), folder);
        QCOMPARE(QFileInfo(a).fileName().size(), 36 + 4);
    }
};

PHOTO_TEST_MAIN(TestImageMagickHelper)
#include "tst_app_imagemagick.moc"
