#include "BorderModel.h"
#include "ImageMagickHelper.h"
#include "LMRepository.h"
#include "PhotoTestMain.h"
#include "PhotoTestSupport.h"
#include "SettingsModel.h"
#include "ZovImageCropper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace PhotoTest;

class TestImageCropper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    LMRepository *repository() const { return LMApplication::getLMApplication()->GetRepository(); }

    QString photo(const QString &name, const QSize &size = QSize(300, 150))
    {
        const QString file = path(name);
        if (!QFileInfo::exists(file))
            writeJpeg(file, quadrants(size.width(), size.height()));
        return file;
    }

    static bool timerActive(const ZovImageCropper &cropper)
    {
        const QTimer *timer = cropper.findChild<QTimer *>();
        return timer && timer->isActive();
    }

    // Crops whose print file goes to a folder "slow" take at least a second
    // longer (the tool sees the temporary name beside the print file): a stand-in convert beside the program waits, then runs the
    // real one. The colours are made non-neutral so that the tool runs.
    // Crops whose output path holds "slow" wait until the gate file exists
    // (at most the hang ceiling), so that a loaded machine cannot end them
    // early.
    void installSlowConvert(const QString &gate)
    {
        repository()->GetSettings()->SetSaturation(101);
        const QString bin = Repository::GetAppDirectory() + "/imagemagick/bin";
        QVERIFY(QDir().mkpath(bin));
        const QByteArray wait = "i=0; while [ ! -e '" + QFile::encodeName(gate) + "' ] && [ $i -lt "
                                + QByteArray::number(ZOV_TEST_HANG_MS / 50) + " ]; do sleep 0.05; i=$((i+1)); done";
        const QByteArray script = "#!/bin/sh\ncase \"$*\" in *slow*) " + wait + ";; esac\nexec '"
            + imTool("convert").toUtf8() + "' \"$@\"\n";
        QVERIFY(writeFile(bin + "/convert", script));
        QVERIFY(QFile::setPermissions(bin + "/convert", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (imTool("convert").isEmpty())
            QSKIP("ImageMagick 6 is not installed");
        SettingsModel *settings = repository()->GetSettings();
        settings->ResetColors();
        settings->SetUseAutoCorrection(false);
    }

    void cleanup()
    {
        QDir(Repository::GetAppDirectory() + "/imagemagick").removeRecursively();
        repository()->GetSettings()->SetSaturation(100);
    }

    void resultsOfGoodAndFailedCrops()
    {
        ZovImageCropper cropper(repository());
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        const QString good = photo("good.jpg");
        QVERIFY(writeFile(path("text.jpg"), "no image here"));
        QVERIFY(cropper.AddImage(good, path("good_4x2.jpg"), ZovEnums::CSP_4x2, m_dir.path()));
        QVERIFY(cropper.AddImage(path("text.jpg"), path("text_4x2.jpg"), ZovEnums::CSP_4x2, m_dir.path()));
        QVERIFY(cropper.IsTargetPending(path("good_4x2.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, ZOV_TEST_HANG_MS);

        QMap<QString, ZovCropResult> results;
        for (const QList<QVariant> &args : finished)
            results.insert(args.at(0).value<ZovCropResult>().SourceFilePath, args.at(0).value<ZovCropResult>());
        const ZovCropResult ok = results.value(good);
        QVERIFY(ok.Success);
        QCOMPARE(ok.CroppedFilePath, path("good_4x2.jpg"));
        QCOMPARE(ok.Media, ZovEnums::CSP_4x2);
        QCOMPARE(ok.Size, ZovEnums::ZovMediaSizeToQSize(ZovEnums::CSP_4x2));
        QCOMPARE(QImage(ok.CroppedFilePath).size(), ok.Size);
        QString why;
        QVERIFY2(isUprightQuadrants(QImage(ok.CroppedFilePath), &why), qPrintable(why));

        const ZovCropResult failed = results.value(path("text.jpg"));
        QVERIFY(!failed.Success);
        QCOMPARE(failed.SourceFilePath, path("text.jpg"));
        QCOMPARE(failed.CroppedFilePath, path("text_4x2.jpg"));
        QCOMPARE(failed.Media, ZovEnums::CSP_4x2);
        QVERIFY(!QFileInfo::exists(path("text_4x2.jpg")));
        // Sources are never removed by the queue.
        QVERIFY(QFileInfo::exists(good));
        QVERIFY(QFileInfo::exists(path("text.jpg")));

        QVERIFY(cropper.IsIdle());
        QVERIFY(!timerActive(cropper));
        QVERIFY(cropper.GetPendingTargets().isEmpty());
    }

    // Each photo gets the colour corrections of the settings as they are
    // when its crop starts, not when it was queued; without a repository
    // no settings are read (the default corrections apply).
    void coloursOfTheSettingsWhenTheCropStarts()
    {
        SettingsModel *settings = repository()->GetSettings();
        QImage gray(60, 40, QImage::Format_RGB32);
        gray.fill(QColor(128, 128, 128));
        QVERIFY(gray.save(path("gray.png")));

        ZovImageCropper cropper(repository());
        cropper.SetMaxParallelCrops(0);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        settings->SetBrightness(ColorRGBSetting(0, 50, 0));
        QVERIFY(cropper.AddImage(path("gray.png"), path("gray_a.png"), ZovEnums::CSP_4x2, m_dir.path()));
        settings->SetBrightness(ColorRGBSetting(50, 0, 0));
        cropper.SetMaxParallelCrops(1);
        settings->SetBrightness(ColorRGBSetting(0, 0, -50));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZOV_TEST_HANG_MS);
        settings->ResetColors();
        QVERIFY(finished.first().first().value<ZovCropResult>().Success);
        const QColor mean = meanColor(QImage(path("gray_a.png")));
        QVERIFY2(mean.red() > 150 && std::abs(mean.green() - 128) <= 3 && std::abs(mean.blue() - 128) <= 3,
                 qPrintable(mean.name()));

        ZovImageCropper plain(nullptr);
        QSignalSpy plainFinished(&plain, &ZovImageCropper::cropFinished);
        settings->SetBrightness(ColorRGBSetting(50, 0, 0));
        QVERIFY(plain.AddImage(path("gray.png"), path("gray_b.png"), ZovEnums::CSP_4x2, m_dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(plainFinished.count(), 1, ZOV_TEST_HANG_MS);
        settings->ResetColors();
        QVERIFY(plainFinished.first().first().value<ZovCropResult>().Success);
        const QColor plainMean = meanColor(QImage(path("gray_b.png")));
        QVERIFY2(std::abs(plainMean.red() - plainMean.blue()) <= 3, qPrintable(plainMean.name()));
    }

    // A crop starts as soon as a worker is free, without waiting for a tick;
    // the results are reported in the order the files were added.
    void cropsStartWhenWorkersAreFree()
    {
        const QString gate = path("slow-gate");
        installSlowConvert(gate);
        ZovImageCropper cropper(repository());
        QCOMPARE(cropper.MaxParallelCrops(), qMax(1, QThread::idealThreadCount()));
        QCOMPARE(cropper.TickInterval(), 500);
        cropper.SetMaxParallelCrops(2);
        cropper.SetTickInterval(60000);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        QVERIFY(QDir().mkpath(path("slow")));
        QVERIFY(cropper.AddImage(photo("a.jpg"), path("slow/slow_a.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper.AddImage(photo("b.jpg"), path("free_b.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper.AddImage(photo("c.jpg"), path("free_c.jpg"), ZovEnums::CSP_4x2));
        // The same path again while it waits: refused.
        QVERIFY(!cropper.AddImage(photo("a.jpg"), path("again_a.jpg"), ZovEnums::CSP_4x2));
        QCOMPARE(cropper.RunningCount(), 2);
        QCOMPARE(cropper.WaitingCount(), 1);
        QVERIFY(timerActive(cropper));

        // b ends long before a: c starts at once, well before any tick.
        QTRY_COMPARE_WITH_TIMEOUT(cropper.WaitingCount(), 0, ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("free_c.jpg")), ZOV_TEST_HANG_MS);
        QCOMPARE(finished.count(), 0); // a, the first, is still cropping
        QVERIFY(writeFile(gate, "go"));

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, ZOV_TEST_HANG_MS);
        QStringList order;
        for (const QList<QVariant> &args : finished)
            order << QFileInfo(args.at(0).value<ZovCropResult>().CroppedFilePath).fileName();
        QCOMPARE(order, (QStringList{ "slow_a.jpg", "free_b.jpg", "free_c.jpg" }));
        QVERIFY(!timerActive(cropper));
        QVERIFY(!QFileInfo::exists(path("again_a.jpg")));
        // Idle again: the same paths are taken once more.
        QVERIFY(!cropper.IsSourceAccepted(photo("a.jpg")));
        QVERIFY(cropper.AddImage(photo("a.jpg"), path("free_a2.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 4, ZOV_TEST_HANG_MS);
    }

    void pathRefusedUntilTheQueueIsIdle()
    {
        const QString gate = path("slow-gate-idle");
        installSlowConvert(gate);
        ZovImageCropper cropper(repository());
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        const QString a = photo("fast.jpg");
        const QString b = photo("other.jpg");
        QVERIFY(cropper.AddImage(a, path("fast_4x2.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(QDir().mkpath(path("slow")));
        QVERIFY(cropper.AddImage(b, path("slow/slow_4x2.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZOV_TEST_HANG_MS);
        QCOMPARE(finished.at(0).at(0).value<ZovCropResult>().SourceFilePath, a);
        // a has reported, b still crops: a is still refused.
        QCOMPARE(cropper.RunningCount(), 1);
        QVERIFY(!cropper.AddImage(a, path("fast_again.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper.IsTargetPending(path("slow/slow_4x2.jpg")));
        QVERIFY(writeFile(gate, "go"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, ZOV_TEST_HANG_MS);
        QVERIFY(finished.at(1).at(0).value<ZovCropResult>().Success);
        // Now idle: accepted again.
        QVERIFY(cropper.AddImage(a, path("fast_again.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, ZOV_TEST_HANG_MS);
        QVERIFY(QFileInfo::exists(path("fast_again.jpg")));
    }

    void bordersAndPatternsOfTheSize()
    {
        LMRepository *repo = repository();
        const ZovEnums::ZovMediaSize size = ZovEnums::CSP_4x2;
        auto *border = new BorderModel("Station", repo);
        border->SetEnabled(true);
        border->SetHorizontalImagePath("FrameH.png");
        border->SetHorizontalImageWidth(160);
        border->SetHorizontalImageHeight(80);
        border->SetHorizontalImageHole(QRect(10, 10, 140, 60));
        border->SetVerticalImagePath("FrameV.png");
        border->SetVerticalImageHole(QRect(10, 10, 60, 140));
        const QString folder = repo->GetBorderCompletePath(size, border->Name());
        QVERIFY(QDir().mkpath(folder));
        QImage frame(160, 80, QImage::Format_ARGB32);
        frame.fill(Qt::black);
        QPainter p(&frame);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(10, 10, 140, 60), Qt::transparent);
        p.end();
        QVERIFY(frame.save(folder + "/FrameH.png"));
        auto *pattern = new BorderModel("Matte", repo);
        pattern->SetEnabled(true);
        pattern->SetIsPartialMattePattern(true);
        pattern->SetHorizontalImageWidth(120);
        pattern->SetHorizontalImageHeight(60);
        QList<BorderModel *> &list = (*repo->GetBorders())[size];
        list << border << pattern;

        ZovImageCropper cropper(repository());
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        QVERIFY(cropper.AddImage(photo("framed.jpg"), path("framed_4x2.jpg"), size));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZOV_TEST_HANG_MS);
        ZovCropResult result = finished.at(0).at(0).value<ZovCropResult>();
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(160, 80));
        const QImage out(path("framed_4x2.jpg"));
        QVERIFY(near(out.pixelColor(3, 3), Qt::black, 20));
        QVERIFY(isUprightQuadrants(out.copy(10, 10, 140, 60)));

        // Without the border: the pattern's size.
        border->SetEnabled(false);
        QVERIFY(cropper.AddImage(photo("matte.jpg"), path("matte_4x2.jpg"), size));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, ZOV_TEST_HANG_MS);
        result = finished.at(1).at(0).value<ZovCropResult>();
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(120, 60));

        list.removeAll(border);
        list.removeAll(pattern);
        delete border;
        delete pattern;
    }

    void queueGoneBeforeItsCrops()
    {
        auto *cropper = new ZovImageCropper(repository());
        cropper->SetTickInterval(20);
        QVERIFY(cropper->AddImage(photo("early.jpg"), path("early_4x2.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper->AddImage(photo("late.jpg"), path("late_4x2.jpg"), ZovEnums::CSP_4x2));
        QTRY_VERIFY_WITH_TIMEOUT(cropper->RunningCount() >= 1, ZOV_TEST_HANG_MS);
        delete cropper;
        // The running crop ends on its own; nothing reports to the dead queue.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("early_4x2.jpg")), ZOV_TEST_HANG_MS);
        QTest::qWait(100);
    }
};

PHOTO_TEST_MAIN(TestImageCropper)
#include "tst_app_imagecropper.moc"
