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

    // Crops of sources whose target holds "slow" take at least a second
    // longer: a stand-in convert beside the program waits, then runs the
    // real one.
    void installSlowConvert()
    {
        const QString bin = Repository::GetAppDirectory() + "/imagemagick/bin";
        QVERIFY(QDir().mkpath(bin));
        const QByteArray script = "#!/bin/sh\ncase \"$*\" in *slow*) sleep 1.5;; esac\nexec '"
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
    }

    void resultsOfGoodAndFailedCrops()
    {
        ZovImageCropper cropper;
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        const QString good = photo("good.jpg");
        QVERIFY(writeFile(path("text.jpg"), "no image here"));
        QVERIFY(cropper.AddImage(good, path("good_4x2.jpg"), ZovEnums::CSP_4x2, m_dir.path()));
        QVERIFY(cropper.AddImage(path("text.jpg"), path("text_4x2.jpg"), ZovEnums::CSP_4x2, m_dir.path()));
        QVERIFY(cropper.IsTargetPending(path("good_4x2.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);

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

    void oneCropPerTick()
    {
        ZovImageCropper cropper;
        cropper.SetTickInterval(300);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        QElapsedTimer clock;
        clock.start();
        for (const QString &name : { "a.jpg", "b.jpg", "c.jpg" })
            QVERIFY(cropper.AddImage(photo(name), path("tick_" + name), ZovEnums::CSP_4x2));
        // The same path again before its crop started: refused.
        QVERIFY(!cropper.AddImage(photo("a.jpg"), path("tick_again.jpg"), ZovEnums::CSP_4x2));
        QCOMPARE(cropper.WaitingCount(), 3);
        QVERIFY(timerActive(cropper));

        // Each tick takes one.
        QList<qint64> starts;
        int waiting = 3;
        while (waiting > 0 && clock.elapsed() < 10000) {
            QTest::qWait(10);
            if (cropper.WaitingCount() < waiting) {
                waiting = cropper.WaitingCount();
                starts << clock.elapsed();
            }
        }
        QCOMPARE(starts.size(), 3);
        QVERIFY2(starts[0] >= 250, qPrintable(QString::number(starts[0])));
        QVERIFY(starts[1] - starts[0] >= 200);
        QVERIFY(starts[2] - starts[1] >= 200);

        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 20000);
        QVERIFY(!timerActive(cropper));
        QVERIFY(!QFileInfo::exists(path("tick_again.jpg")));
        // Idle again: the same paths are taken once more.
        QVERIFY(!cropper.IsSourceAccepted(photo("a.jpg")));
        QVERIFY(cropper.AddImage(photo("a.jpg"), path("tick_a2.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 4, 20000);
    }

    void pathRefusedUntilTheQueueIsIdle()
    {
        installSlowConvert();
        ZovImageCropper cropper;
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        const QString a = photo("fast.jpg");
        const QString b = photo("other.jpg");
        QVERIFY(cropper.AddImage(a, path("fast_4x2.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper.AddImage(b, path("slow_4x2.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(finished.at(0).at(0).value<ZovCropResult>().SourceFilePath, a);
        // a has reported, b still crops: a is still refused.
        QCOMPARE(cropper.RunningCount(), 1);
        QVERIFY(!cropper.AddImage(a, path("fast_again.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper.IsTargetPending(path("slow_4x2.jpg")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        QVERIFY(finished.at(1).at(0).value<ZovCropResult>().Success);
        // Now idle: accepted again.
        QVERIFY(cropper.AddImage(a, path("fast_again.jpg"), ZovEnums::CSP_4x2));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 20000);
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

        ZovImageCropper cropper;
        cropper.SetTickInterval(50);
        QSignalSpy finished(&cropper, &ZovImageCropper::cropFinished);
        QVERIFY(cropper.AddImage(photo("framed.jpg"), path("framed_4x2.jpg"), size));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        ZovCropResult result = finished.at(0).at(0).value<ZovCropResult>();
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(160, 80));
        const QImage out(path("framed_4x2.jpg"));
        QVERIFY(near(out.pixelColor(3, 3), Qt::black, 20));
        QVERIFY(isUprightQuadrants(out.copy(10, 10, 140, 60)));

        // Without the border: the pattern's size.
        border->SetEnabled(false);
        QVERIFY(cropper.AddImage(photo("matte.jpg"), path("matte_4x2.jpg"), size));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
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
        auto *cropper = new ZovImageCropper;
        cropper->SetTickInterval(20);
        QVERIFY(cropper->AddImage(photo("early.jpg"), path("early_4x2.jpg"), ZovEnums::CSP_4x2));
        QVERIFY(cropper->AddImage(photo("late.jpg"), path("late_4x2.jpg"), ZovEnums::CSP_4x2));
        QTRY_VERIFY_WITH_TIMEOUT(cropper->RunningCount() >= 1, 5000);
        delete cropper;
        // The running crop ends on its own; nothing reports to the dead queue.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("early_4x2.jpg")), 20000);
        QTest::qWait(100);
    }
};

PHOTO_TEST_MAIN(TestImageCropper)
#include "tst_app_imagecropper.moc"
