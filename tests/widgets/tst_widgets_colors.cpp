// The colour corrections tab: the slider table, the working copies and the
// changed flag, the preview rendered with the real ImageMagick tools.

#include "ColorSettingTab.h"
#include "ColoredSlider.h"
#include "OptionsContainerDialog.h"
#include "PrinterMutex.h"
#include "ReadingTestSupport.h"
#include "SettingTabFactory.h"
#include "TabTestSupport.h"
#include "TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace TabTest;
using Type = ColorSettingTab::CorrectionType;

Q_DECLARE_METATYPE(ColorSettingTab::CorrectionType)

namespace {

double meanChannel(const QImage &image, int channel)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            sum += channel == 0 ? qRed(line[x]) : channel == 1 ? qGreen(line[x]) : qBlue(line[x]);
    }
    return sum / (double(rgb.width()) * rgb.height());
}

bool sameTriple(const ColorRGBSetting &a, const ColorRGBSetting &b)
{
    return qFuzzyCompare(a.r + 1000, b.r + 1000) && qFuzzyCompare(a.g + 1000, b.g + 1000)
        && qFuzzyCompare(a.b + 1000, b.b + 1000);
}

} // namespace

class TestColorTab : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    std::unique_ptr<ColorSettingTab> makeTab()
    {
        return std::make_unique<ColorSettingTab>(repository(), PrinterMutex::Get());
    }
    static ColoredSlider *slider(ColorSettingTab *tab, const char *name)
    {
        return tab->findChild<ColoredSlider *>(QString::fromLatin1(name));
    }
    static void showType(ColorSettingTab *tab, Type type)
    {
        auto *combo = tab->findChild<QComboBox *>(QStringLiteral("correctionTypeComboBox"));
        combo->setCurrentIndex(combo->findData(int(type)));
    }
    static bool waitPreview(ColorSettingTab *tab, int timeoutMs = ZOV_TEST_HANG_MS)
    {
        QElapsedTimer clock;
        clock.start();
        while (tab->IsPreviewRunning() && clock.elapsed() < timeoutMs)
            QTest::qWait(20);
        return !tab->IsPreviewRunning();
    }
    // Settings back to the defaults, written, before each test.
    void resetStored()
    {
        settings()->ResetColors();
        QVERIFY(repository()->SaveSettings(settings()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startStation(LMApplication::getLMApplication(), m_folder));
    }

    void init() { resetStored(); }

    void slidersStandInOneColumn_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = ReadingTest::shippedLanguages();
        QVERIFY2(languages.size() == 12, qPrintable(languages.join(QLatin1Char(','))));
        for (const QString &code : languages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // In the options dialog, in every language, the red, green and blue
    // grooves start at one left edge and have one length, whatever their
    // titles and values, so that equal values stand one under the other;
    // every title stays whole.
    void slidersStandInOneColumn()
    {
        QFETCH(QString, language);
        const ReadingTest::InstalledLanguage installed(language);
        QVERIFY(installed.loaded);
        OptionsContainerDialog dialog({});
        auto *tab = qobject_cast<ColorSettingTab *>(dialog.Tab(SettingTabFactory::Colors));
        QVERIFY(tab);
        dialog.TabWidget()->setCurrentWidget(tab);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const Type type : {ColorSettingTab::Gamma, ColorSettingTab::RGB}) {
            showType(tab, type);
            const int low = ColorSettingTab::SliderMinimum(type);
            const int high = ColorSettingTab::SliderMaximum(type);
            slider(tab, "redSlider")->SetValue(low);
            slider(tab, "greenSlider")->SetValue((low + high) / 2 + 1);
            slider(tab, "blueSlider")->SetValue(high);
            QTest::qWait(20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QSlider *red = slider(tab, "redSlider")->Slider();
            const QRect redGroove(red->mapTo(&dialog, QPoint(0, 0)), red->size());
            for (const char *name : {"redSlider", "greenSlider", "blueSlider"}) {
                ColoredSlider *channel = slider(tab, name);
                const QRect groove(channel->Slider()->mapTo(&dialog, QPoint(0, 0)), channel->Slider()->size());
                QVERIFY2(groove.left() == redGroove.left() && groove.width() == redGroove.width(),
                         qPrintable(QStringLiteral("%1 (%2) spans %3..%4, red %5..%6")
                                        .arg(QLatin1String(name), channel->Title())
                                        .arg(groove.left())
                                        .arg(groove.right())
                                        .arg(redGroove.left())
                                        .arg(redGroove.right())));
                for (const QLabel *label : channel->findChildren<QLabel *>()) {
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                            .arg(label->text())
                                            .arg(label->sizeHint().width())
                                            .arg(label->width())));
                }
            }
        }
    }

    void coloredSliderLabelFollowsTheDivideFactor()
    {
        ColoredSlider s(QStringLiteral("#c73528"), QStringLiteral("Red"));
        QCOMPARE(s.Title(), QStringLiteral("Red"));
        QCOMPARE(s.Value(), 0);
        QCOMPARE(s.ValueText(), QStringLiteral("0"));
        s.Reset(50, 250, 155, 100);
        QCOMPARE(s.ValueText(), QStringLiteral("1.55"));
        s.Reset(-100, 100, -25, 1);
        QCOMPARE(s.ValueText(), QStringLiteral("-25"));
        QSignalSpy released(&s, &ColoredSlider::sliderReleased);
        dragAndRelease(s.Slider(), 40);
        QCOMPARE(released.count(), 1);
        QCOMPARE(s.ValueText(), QStringLiteral("40"));
    }

    void everyGammaPositionComesBackUnchanged()
    {
        for (int position = 50; position <= 250; ++position) {
            const double stored = ColorSettingTab::ValueOfSlider(ColorSettingTab::Gamma, position);
            QCOMPARE(ColorSettingTab::SliderValue(ColorSettingTab::Gamma, stored), position);
        }
    }

    void storedValueOnTheSliders_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("gamma 0.5") << ColorSettingTab::Gamma << 0.5 << 50 << "0.5" << 50 << 250;
        QTest::newRow("gamma 1.0") << ColorSettingTab::Gamma << 1.0 << 100 << "1" << 50 << 250;
        QTest::newRow("gamma 1.15") << ColorSettingTab::Gamma << 1.15 << 115 << "1.15" << 50 << 250;
        QTest::newRow("gamma 2.5") << ColorSettingTab::Gamma << 2.5 << 250 << "2.5" << 50 << 250;
        QTest::newRow("brightness -25") << ColorSettingTab::Brightness << -25.0 << -25 << "-25" << -100 << 100;
        QTest::newRow("contrast 100") << ColorSettingTab::Contrast << 100.0 << 100 << "100" << -100 << 100;
        QTest::newRow("offset 7.9") << ColorSettingTab::RGB << 7.9 << 7 << "7" << -100 << 100;
    }

    void storedValueOnTheSliders()
    {
        QFETCH(Type, type);
        QFETCH(double, stored);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(int, minimum);
        QFETCH(int, maximum);

        const ColorRGBSetting triple(stored, stored, stored);
        SettingsModel *s = settings();
        switch (type) {
        case ColorSettingTab::Gamma: s->SetGamma(triple); break;
        case ColorSettingTab::Brightness: s->SetBrightness(triple); break;
        case ColorSettingTab::Contrast: s->SetContrast(triple); break;
        case ColorSettingTab::RGB: s->SetRGB(triple); break;
        }
        auto tab = makeTab();
        // After loading the tab shows the offsets, whatever was shown before.
        QCOMPARE(tab->findChild<QComboBox *>(QStringLiteral("correctionTypeComboBox"))->currentData().toInt(),
                 int(ColorSettingTab::RGB));
        showType(tab.get(), type);
        for (const char *name : {"redSlider", "greenSlider", "blueSlider"}) {
            ColoredSlider *channel = slider(tab.get(), name);
            QCOMPARE(channel->Value(), position);
            QCOMPARE(channel->ValueText(), label);
            QCOMPARE(channel->Slider()->minimum(), minimum);
            QCOMPARE(channel->Slider()->maximum(), maximum);
        }

        // Releasing the red handle where it stands changes no channel.
        dragAndRelease(slider(tab.get(), "redSlider")->Slider(), position);
        QVERIFY(sameTriple(tab->WorkingValues(type), triple));
        QVERIFY(tab->IsChanged());

        // Moving it one step changes red alone.
        const int moved = position == maximum ? position - 1 : position + 1;
        dragAndRelease(slider(tab.get(), "redSlider")->Slider(), moved);
        const ColorRGBSetting after = tab->WorkingValues(type);
        QCOMPARE(after.r, ColorSettingTab::ValueOfSlider(type, moved));
        QCOMPARE(after.g, stored);
        QCOMPARE(after.b, stored);
        QVERIFY(waitPreview(tab.get()));
    }

    void syncedChannelsFollowTheReleasedOne()
    {
        settings()->SetSyncChannels(true);
        settings()->SetGamma(ColorRGBSetting(1.2, 1.1, 0.9));
        auto tab = makeTab();
        showType(tab.get(), ColorSettingTab::Brightness);
        dragAndRelease(slider(tab.get(), "greenSlider")->Slider(), 30);
        QCOMPARE(slider(tab.get(), "redSlider")->Value(), 30);
        QCOMPARE(slider(tab.get(), "blueSlider")->Value(), 30);
        QVERIFY(sameTriple(tab->WorkingValues(ColorSettingTab::Brightness), ColorRGBSetting(30, 30, 30)));
        QVERIFY(sameTriple(tab->WorkingValues(ColorSettingTab::Gamma), ColorRGBSetting(1.2, 1.1, 0.9)));
        QVERIFY(sameTriple(tab->WorkingValues(ColorSettingTab::RGB), ColorRGBSetting(0, 0, 0)));
        // Gamma edits survive a look at another kind and are saved by Confirm.
        showType(tab.get(), ColorSettingTab::Gamma);
        dragAndRelease(slider(tab.get(), "blueSlider")->Slider(), 140);
        showType(tab.get(), ColorSettingTab::Contrast);
        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("confirmButton")));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings saved")});
        QVERIFY(sameTriple(settings()->Gamma(), ColorRGBSetting(1.4, 1.4, 1.4)));
        QVERIFY(sameTriple(settings()->Brightness(), ColorRGBSetting(30, 30, 30)));
        QVERIFY(waitPreview(tab.get()));
    }

    void leavingTheTab_data()
    {
        // edit: what the user does first; answer: to the question on Back.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("fileChanged");
        QTest::addColumn<bool>("changedAfter");
        const int none = QMessageBox::NoButton;
        QTest::newRow("nothing") << "" << none << false << true << false << false;
        QTest::newRow("type shown only") << "type" << none << false << true << false << false;
        QTest::newRow("slider, Discard") << "slider" << int(QMessageBox::Discard) << true << true << false << true;
        QTest::newRow("check box, Discard") << "icm" << int(QMessageBox::Discard) << true << true << false << true;
        QTest::newRow("slider, Cancel") << "slider" << int(QMessageBox::Cancel) << true << false << false << true;
        QTest::newRow("slider, Save") << "slider" << int(QMessageBox::Save) << true << true << true << true;
        QTest::newRow("Reset") << "reset" << none << false << true << true << false;
        QTest::newRow("Confirm") << "confirm" << none << false << true << true << false;
    }

    void leavingTheTab()
    {
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(bool, fileChanged);
        QFETCH(bool, changedAfter);

        settings()->SetSaturation(80);
        settings()->SetUseIcm(false);
        QVERIFY(repository()->SaveSettings(settings()));
        const QByteArray before = settingsFileBytes();

        auto tab = makeTab();
        QVERIFY(!tab->IsChanged());
        QSignalSpy close(tab.get(), &ISettingTab::closeOptionsPopup);
        {
            Messages setup;
            if (edit == QLatin1String("type"))
                showType(tab.get(), ColorSettingTab::Gamma);
            else if (edit == QLatin1String("slider"))
                dragAndRelease(slider(tab.get(), "saturationSlider")->Slider(), 55);
            else if (edit == QLatin1String("icm"))
                tab->findChild<QCheckBox *>(QStringLiteral("useIcmCheckBox"))->setChecked(true);
            else if (edit == QLatin1String("reset"))
                QVERIFY(click(tab.get(), QStringLiteral("resetButton")));
            else if (edit == QLatin1String("confirm")) {
                dragAndRelease(slider(tab.get(), "sharpnessSlider")->Slider(), 20);
                QVERIFY(click(tab.get(), QStringLiteral("confirmButton")));
            }
            // Reset asks nothing; Confirm says the settings were saved.
            QCOMPARE(setup.texts(), edit == QLatin1String("confirm") ? QStringList{QStringLiteral("Settings saved")}
                                                                     : QStringList());
        }

        Messages messages{QMessageBox::StandardButton(answer)};
        QVERIFY(click(tab.get(), QStringLiteral("backButton")));
        QCOMPARE(messages.log().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(messages.log().first().kind, QMessageBoxHelper::Kind::SaveDiscard);
            QCOMPARE(messages.log().first().text, QStringLiteral("Some color settings have been changed"));
            QCOMPARE(messages.log().first().informativeText, QStringLiteral("Would you like to keep it?"));
        }
        QCOMPARE(close.count(), closed ? 1 : 0);
        QCOMPARE(settingsFileBytes() != before, fileChanged);
        QCOMPARE(tab->IsChanged(), changedAfter);
        if (edit == QLatin1String("slider") && answer == QMessageBox::Save)
            QCOMPARE(settings()->Saturation(), 55);
        if (edit == QLatin1String("reset")) {
            QCOMPARE(settings()->Saturation(), 100);
            QVERIFY(settings()->IsUseIcm());
        }
        if (!fileChanged) {
            QCOMPARE(settings()->Saturation(), 80);
            QVERIFY(!settings()->IsUseIcm());
        }
        QVERIFY(waitPreview(tab.get()));
    }

    void aSaveThatFailsIsReported()
    {
        auto tab = makeTab();
        dragAndRelease(slider(tab.get(), "sharpnessSlider")->Slider(), 30);
        {
            UnwritableSettings blocked;
            QVERIFY(blocked.ok());
            Messages messages(QMessageBox::Save);
            QSignalSpy close(tab.get(), &ISettingTab::closeOptionsPopup);
            QVERIFY(click(tab.get(), QStringLiteral("confirmButton")));
            QVERIFY(click(tab.get(), QStringLiteral("backButton")));
            QCOMPARE(messages.texts(),
                     QStringList({QStringLiteral("The settings could not be saved"),
                                  QStringLiteral("Some color settings have been changed"),
                                  QStringLiteral("The settings could not be saved")}));
            // The tab stays open with its edits.
            QCOMPARE(close.count(), 0);
            QVERIFY(tab->IsChanged());
        }
        Messages messages;
        QVERIFY(click(tab.get(), QStringLiteral("confirmButton")));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings saved")});
        QCOMPARE(settings()->Sharpness(), 30);
        QVERIFY(waitPreview(tab.get()));
    }

    void previewIsRenderedOffTheGuiThread()
    {
        auto tab = makeTab();
        QVERIFY(waitPreview(tab.get()));
        const QImage first = tab->PreviewImage();
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(), QImage(ColorSettingTab::SamplePath()).size());
        const double redBefore = meanChannel(first, 0);

        // A print run holds the printer: the release returns at once and
        // the old preview stays until the run lets go.
        QSignalSpy finished(tab.get(), &ColorSettingTab::previewFinished);
        PrinterMutex::Get()->lock();
        // (Waiting here for the printer, held by this thread, would never end.)
        dragAndRelease(slider(tab.get(), "redSlider")->Slider(), 80);
        QTest::qWait(600); // nothing comes while the run holds the printer
        QVERIFY(tab->IsPreviewRunning());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(tab->PreviewImage(), first);
        PrinterMutex::Get()->unlock();

        QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(finished.first().first().toBool(), true);
        const QImage redder = tab->PreviewImage();
        QVERIFY2(meanChannel(redder, 0) > redBefore + 20,
                 qPrintable(QStringLiteral("%1 -> %2").arg(redBefore).arg(meanChannel(redder, 0))));
        QVERIFY(qAbs(meanChannel(redder, 2) - meanChannel(first, 2)) < 10);

        // Nothing is left in the private temporary folder.
        QVERIFY(waitPreview(tab.get()));
        QCOMPARE(QDir(TempFolder::Path()).entryList(QDir::Files), QStringList());
    }

    void closingTheTabDuringAPreviewIsSafe()
    {
        PrinterMutex::Get()->lock();
        {
            auto tab = makeTab();
            QVERIFY(tab->IsPreviewRunning());
        }
        PrinterMutex::Get()->unlock();
        // The abandoned job stops waiting and leaves nothing behind.
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, ZOV_TEST_HANG_MS);
        QCOMPARE(QDir(TempFolder::Path()).entryList(QDir::Files), QStringList());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    TestColorTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_colors.moc"
