// The printer object: firmware parsing, names, alerts, copies, supported
// sizes and finishes, print rules, priority keys and job media.

#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "PrinterTestSupport.h"
#include "SettingsModel.h"
#include "ZovPrinter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using E = ZovEnums;
using Sizes = QList<E::ZovMediaSize>;

Q_DECLARE_METATYPE(E::ZovDeviceIDs)
Q_DECLARE_METATYPE(E::ZovMediaSize)
Q_DECLARE_METATYPE(E::ZovMediaClass)
Q_DECLARE_METATYPE(E::ZovOvercoat)

class TestZovPrinter : public QObject
{
    Q_OBJECT

private:
    // Returns the one SettingsModel held by the application's repository, so any change a test
    // makes here is still in force for the tests that run after it.
    SettingsModel *settings() { return LMApplication::getLMApplication()->GetRepository()->GetSettings(); }

    // The image count of the last rule for (installed media, image size),
    // as the printer choice reads it; 0 when there is none.
    static int lastRuleImages(const QList<ZovMediaSizePrintRule> &rules, E::ZovMediaSize installed,
                              E::ZovMediaSize image, E::ZovMediaSize *print = nullptr)
    {
        // Starts at 0, so a pair with no matching rule returns 0 and leaves *print untouched; the
        // loop does not stop at the first match, so a later matching rule overwrites an earlier
        // one and the last rule wins.
        int images = 0;
        for (const ZovMediaSizePrintRule &r : rules) {
            if (r.InstalledMedia == installed && r.ImageMedia == image) {
                images = r.NoOfImages;
                if (print)
                    *print = r.PrintMedia;
            }
        }
        return images;
    }

private slots:
    // The version is read from the second space-separated word: "V1.30a" gives 1.3 and "09.00"
    // gives 9.0; a missing word, a word with no digits, or an empty word caused by two spaces all
    // give 0.
    void firmwareVersion_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<double>("version");
        QTest::newRow("model and version") << "VT450 1.07" << 1.07;
        QTest::newRow("leading zero") << "VT_TEST 09.00" << 9.0;
        QTest::newRow("letters dropped") << "VT330 V1.30a" << 1.3;
        QTest::newRow("one word") << "VT450" << 0.0;
        QTest::newRow("no digits") << "VT450 abc" << 0.0;
        QTest::newRow("empty second word") << "VT450  1.2" << 0.0;
    }
    void firmwareVersion()
    {
        QFETCH(QString, firmware);
        QFETCH(double, version);
        ZovPrinter printer;
        printer.SetFirmware(firmware);
        // The firmware string is kept exactly as it was set, whatever FirmwareVersion makes of it.
        QCOMPARE(printer.Firmware(), firmware);
        QCOMPARE(printer.FirmwareVersion(), version);
    }

    // KD is named "VT-LX7 HS" from firmware 2.04 up and "VT-LX7" below it; VT331 gets the A suffix
    // even without the american flag, while VT330 and VT450 get it only with the flag; a model
    // with no name of its own falls back to its enum key.
    void readableDeviceName_data()
    {
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("name");
        QTest::newRow("LX7 HS from 2.04") << E::KD << "LX7 2.04" << false << "VT-LX7 HS";
        QTest::newRow("LX7 below 2.04") << E::KD << "LX7 2.03" << false << "VT-LX7";
        QTest::newRow("VT331 always A") << E::VT331_DEF << "VT330 1.0" << false << "VT330A";
        QTest::newRow("VT330 A") << E::VT330_DEF << "VT330 1.0" << true << "VT330A";
        QTest::newRow("VT330") << E::VT330_DEF << "VT330 1.0" << false << "VT330";
        QTest::newRow("VT450 A") << E::VT450 << "VT450 1.0" << true << "VT450A";
        QTest::newRow("duplex") << E::VT25DUP_DEF << "" << false << "VP-VT25D";
        QTest::newRow("other by key") << E::KA << "" << false << "KA";
    }
    void readableDeviceName()
    {
        QFETCH(E::ZovDeviceIDs, model);
        QFETCH(QString, firmware);
        QFETCH(bool, american);
        QFETCH(QString, name);
        ZovPrinter printer;
        printer.SetModel(model);
        printer.SetFirmware(firmware);
        printer.SetIsAmerican(american);
        QCOMPARE(printer.GetReadableDeviceName(), name);
    }

    void readableInstalledMedia_data()
    {
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<E::ZovMediaClass>("mediaClass");
        QTest::addColumn<E::ZovMediaSize>("media");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("centimetres");
        // The suffix follows the media class: Unknown gives SD, ZTR gives PP, QXL gives PD and MM
        // gives MM, while LX on KC gives none; a size the model does not list reads "?" in both
        // units.
        QTest::newRow("VT450 unknown class") << E::VT450 << E::Unknown << E::CSP_8x12 << "8x12 SD" << "20x30 SD";
        QTest::newRow("VT450 PP") << E::VT450 << E::ZTR << E::CSP_8x10 << "8x10 PP" << "20x25 PP";
        QTest::newRow("PZ270 PD") << E::PZ270 << E::QXL << E::CSP_4P5x8 << "4.5x8 PD" << "11x20 PD";
        QTest::newRow("VT330 MM") << E::VT330_DEF << E::MM << E::CSP_6x8 << "6x8 MM" << "15x20 MM";
        QTest::newRow("no suffix") << E::KC << E::LX << E::CSP_6x4 << "4x6" << "10x15";
        QTest::newRow("unknown media") << E::VT450 << E::MM << E::CSP_6x2 << "?" << "?";
    }
    void readableInstalledMedia()
    {
        QFETCH(E::ZovDeviceIDs, model);
        QFETCH(E::ZovMediaClass, mediaClass);
        QFETCH(E::ZovMediaSize, media);
        QFETCH(QString, inches);
        QFETCH(QString, centimetres);
        // Arguments are id, model, installed media, serial number and remaining prints, as
        // testConstructor and the record round trip show.
        ZovPrinter printer(1, model, media, QStringLiteral("S1"), 10);
        printer.SetMediaClass(mediaClass);
        // The unit is a shared setting, so it is set to inches before the first check and put back
        // to inches at the end, leaving later tests as they found it.
        settings()->SetMetrics(E::Inches);
        QCOMPARE(printer.GetReadableInstalledMediaSize(), inches);
        // The log name is "<readable name> (<installed size>) / <serial>", with the size taken in
        // the current unit.
        QCOMPARE(printer.GetLogReadableDeviceName(),
                 QStringLiteral("%1 (%2) / S1").arg(printer.GetReadableDeviceName(), inches));
        settings()->SetMetrics(E::Cm);
        QCOMPARE(printer.GetReadableInstalledMediaSize(), centimetres);
        settings()->SetMetrics(E::Inches);
    }

    void testConstructor()
    {
        // Firmware is never set here, yet the version reads 9.0; the counters, dpi and LX class
        // are the values a new printer starts with.
        ZovPrinter printer(7, E::VT450, E::CSP_8x10, QStringLiteral("X"), 33);
        QCOMPARE(printer.Id(), 7);
        QCOMPARE(printer.FirmwareVersion(), 9.0);
        QCOMPARE(printer.CounterLife(), 100);
        QCOMPARE(printer.CounterM(), 20);
        QCOMPARE(printer.HDpi(), 300);
        QCOMPARE(printer.MediaClass(), E::LX);
        QCOMPARE(printer.RemainingPrints(), 33);
        // A default-constructed printer also starts with the LX class and the IDLE state.
        QCOMPARE(ZovPrinter().MediaClass(), E::LX);
        QCOMPARE(ZovPrinter().State(), E::IDLE);
    }

    void updateCopiesAndSignals()
    {
        ZovPrinter target(1, E::VT330_DEF, E::CSP_6x8, QStringLiteral("A"), 10);
        target.SetMediaLot(QStringLiteral("LOT-A"));
        ZovPrinter source(2, E::VT450, E::CSP_8x12, QStringLiteral("A"), 99);
        source.SetMediaLot(QStringLiteral("LOT-B"));
        source.SetState(E::PAPER_END);
        source.SetFirmware(QStringLiteral("VT450 1.07"));
        source.SetCVD(QStringLiteral("cvd"));
        source.SetHumidity(40);

        // The spy counts each emission of updated, so the count shows how many times Update
        // signalled.
        QSignalSpy spy(&target, &ZovPrinter::updated);
        // Update takes model, media, remaining prints, state, firmware, CVD and humidity from the
        // source.
        target.Update(&source);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(target.Model(), E::VT450);
        QCOMPARE(target.InstalledMedia(), E::CSP_8x12);
        QCOMPARE(target.RemainingPrints(), 99);
        QCOMPARE(target.State(), E::PAPER_END);
        QCOMPARE(target.FirmwareVersion(), 1.07);
        QCOMPARE(target.CVD(), QStringLiteral("cvd"));
        QCOMPARE(target.Humidity(), 40);
        QCOMPARE(target.MediaLot(), QStringLiteral("LOT-A")); // the batch code is not copied

        // Updating with itself keeps every value and still signals.
        const ZovPrinterRecord before = target.ToRecord();
        // Passing the printer to itself must keep every value and must still emit updated once
        // more.
        target.Update(&target);
        QCOMPARE(spy.count(), 2);
        const ZovPrinterRecord after = target.ToRecord();
        QCOMPARE(after.state, before.state);
        QCOMPARE(after.firmware, before.firmware);
        QCOMPARE(after.remainingPrints, before.remainingPrints);

        // A printer made from a record keeps the batch code too.
        ZovPrinterRecord record = source.ToRecord();
        // Unlike Update, building from a record keeps the batch code along with the serial number.
        ZovPrinter fromRecord(record);
        QCOMPARE(fromRecord.MediaLot(), QStringLiteral("LOT-B"));
        QCOMPARE(fromRecord.SerialNumber(), QStringLiteral("A"));
    }

    void states()
    {
        ZovPrinter printer;
        printer.SetState(E::STANDBY);
        QVERIFY(!printer.IsInError());
        // COVER_OPEN and DISCONNECTED count as errors; STANDBY does not.
        printer.SetState(E::COVER_OPEN);
        QVERIFY(printer.IsInError());
        printer.SetState(E::DISCONNECTED);
        QVERIFY(printer.IsInError());
        // Of 7, 6, 0 and -7, only a remaining quantity of 7 meets the half-used condition.
        for (int q : {7, 6, 0, -7}) {
            printer.SetRemainingQuantity(q);
            QCOMPARE(printer.HalfUsedCondition(), q == 7);
        }
        // The duplex checks depend only on the model, so they pass with the state and quantity
        // left over from above.
        printer.SetModel(E::VT25DUP_DEF);
        QVERIFY(printer.IsDuplex());
        QCOMPARE(printer.GetPrinterType(), E::Duplex);
    }

    void alerts_data()
    {
        QTest::addColumn<bool>("paperError");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QList<int>>("alerts");
        // An alert is raised when remaining prints are at or below the warning level; with paper
        // errors on and 0 remaining, code 2 comes before code 1, but a negative count gives only
        // code 1.
        QTest::newRow("at warning level") << false << 21 << 21 << QList<int>{1};
        QTest::newRow("above warning level") << false << 21 << 22 << QList<int>{};
        QTest::newRow("empty, errors off") << false << 21 << 0 << QList<int>{1};
        QTest::newRow("empty, errors on") << true << 0 << 0 << QList<int>{2, 1};
        QTest::newRow("negative") << true << 5 << -3 << QList<int>{1};
    }
    void alerts()
    {
        QFETCH(bool, paperError);
        QFETCH(int, warning);
        QFETCH(int, remaining);
        QFETCH(QList<int>, alerts);
        // Both settings are written for each row because the model is shared and would otherwise
        // carry the previous row's values.
        settings()->SetAlertSendPaperError(paperError);
        settings()->SetAlertSendPaperWarning(warning);
        ZovPrinter printer(1, E::VT330_DEF, E::CSP_6x8, QStringLiteral("S"), remaining);
        // Before SetSettings the printer has no settings to compare against, so it reports no
        // alerts even when the paper is empty.
        QVERIFY(printer.GetCurrentAlerts().isEmpty()); // no settings handed in
        printer.SetSettings(settings());
        QCOMPARE(printer.GetCurrentAlerts(), alerts);
    }

    void supportedSizes_data()
    {
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<E::ZovMediaSize>("media");
        QTest::addColumn<Sizes>("sizes");
        // QCOMPARE on QList checks order as well as content, so each expected list must follow the
        // order GetSupportedMediaSizes returns.
        QTest::newRow("VT330 6x9")
            << E::VT330_DEF << "X 1.0" << E::CSP_6x9
            << Sizes{E::CSP_5x3, E::CSP_5x5, E::CSP_5x7, E::CSP_6x4_2IN, E::CSP_6x4, E::CSP_6x4P5,
                     E::CSP_6x6, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x9, E::CSP_6x2};
        QTest::newRow("VT331 6x9") << E::VT331_DEF << "X 1.0" << E::CSP_6x9
                                   << Sizes{E::CSP_6x4, E::CSP_6x4P5, E::CSP_6x6, E::CSP_6x8, E::CSP_6x9};
        const Sizes lx7 = {E::CSP_5x3, E::CSP_4x4, E::CSP_6x4, E::CSP_5x7, E::CSP_6x8_2IN, E::CSP_6x8, E::CSP_6x2};
        QTest::newRow("LX7 6x8 fw 1.1") << E::KD << "X 1.1" << E::CSP_6x8 << lx7;
        QTest::newRow("LX7 6x8 fw 1.2") << E::KD << "X 1.2" << E::CSP_6x8 << lx7;
        // From firmware 2.06, 5x5 and 6x6 are added after the sizes of the 1.1 list.
        QTest::newRow("LX7 6x8 fw 2.06") << E::KD << "X 2.06" << E::CSP_6x8
                                         << (Sizes(lx7) << E::CSP_5x5 << E::CSP_6x6);
        QTest::newRow("LX7 5x7 fw 2.06") << E::KD << "X 2.06" << E::CSP_5x7
                                         << Sizes{E::CSP_5x3, E::CSP_5x7, E::CSP_5x5};
        // The core prints neither 5x3 nor 5x7 on 6x9 media of the LX7.
        QTest::newRow("LX7 6x9 fw 1.1") << E::KD << "X 1.1" << E::CSP_6x9
                                        << Sizes{E::CSP_6x4, E::CSP_6x8, E::CSP_6x9};
        // With 6x9 media the LX7 offers three sizes at firmware 1.1 but none at 1.2.
        QTest::newRow("LX7 6x9 fw 1.2") << E::KD << "X 1.2" << E::CSP_6x9 << Sizes{};
        QTest::newRow("VT15 6x9") << E::KC << "X 1.0" << E::CSP_6x9
                                  << Sizes{E::CSP_5x3, E::CSP_6x4, E::CSP_5x7, E::CSP_6x8, E::CSP_6x9};
        QTest::newRow("VT15 has no wide media") << E::KC << "X 1.0" << E::CSP_8x10 << Sizes{};
        QTest::newRow("VT25 has no small media") << E::KCB << "X 1.0" << E::CSP_6x8 << Sizes{};
        QTest::newRow("VT25 8x10") << E::KCB << "X 1.0" << E::CSP_8x10
                                   << Sizes{E::CSP_8x4, E::CSP_8x4x2, E::CSP_8x5, E::CSP_6x8, E::CSP_8x8, E::CSP_8x10};
        QTest::newRow("VT450 A4") << E::VT450 << "X 1.0" << E::CSP_A4
                                  << Sizes{E::CSP_A5, E::CSP_A4, E::CSP_A4x5, E::CSP_A4x6, E::CSP_A4x8, E::CSP_A4x10};
        // 6x4 would be sent as 6x4, which the core cannot print on 4x8 media.
        QTest::newRow("PZ270 4x8") << E::PZ270 << "X 1.0" << E::CSP_4x8 << Sizes{E::CSP_4x4, E::CSP_8x4};
        // No installed media, or a model with no core, both give an empty list.
        QTest::newRow("no media") << E::VT330_DEF << "X 1.0" << E::Null << Sizes{};
        QTest::newRow("model without core") << E::MERIDA << "X 1.0" << E::CSP_6x8 << Sizes{};
    }
    void supportedSizes()
    {
        QFETCH(E::ZovDeviceIDs, model);
        QFETCH(QString, firmware);
        QFETCH(E::ZovMediaSize, media);
        QFETCH(Sizes, sizes);
        ZovPrinter printer(1, model, media, QStringLiteral("S"), 10);
        printer.SetFirmware(firmware);
        QCOMPARE(printer.GetSupportedMediaSizes(), sizes);
        for (E::ZovMediaSize size : sizes)
            QVERIFY(printer.SupportsMediaSize(size));
        // No row installs 8x12, so this asserts that every model here rejects 8x12.
        QVERIFY(!printer.SupportsMediaSize(E::CSP_8x12) || media == E::CSP_8x12);
    }

    void finishes_data()
    {
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<E::ZovOvercoat>("finish");
        QTest::addColumn<bool>("supported");
        // Glossy and matte pass even with firmware "X 0"; luster on VT330 switches on between 1.29
        // and 1.3; PZ270 takes PMATTE11 but not PMATTE12, and KC is refused fine matte even at
        // version 9.
        QTest::newRow("glossy anywhere") << E::KC << "X 0" << E::OVERCOAT_FINISH_GLOSSY << true;
        QTest::newRow("matte anywhere") << E::PZ270 << "X 0" << E::OVERCOAT_FINISH_MATTE1 << true;
        QTest::newRow("luster VT330 1.29") << E::VT330_DEF << "X 1.29" << E::OVERCOAT_FINISH_LUSTER << false;
        QTest::newRow("luster VT330 1.3") << E::VT330_DEF << "X 1.3" << E::OVERCOAT_FINISH_LUSTER << true;
        QTest::newRow("fine matte VT331 1.2") << E::VT331_DEF << "X 1.20" << E::OVERCOAT_FINISH_FINEMATTE << true;
        QTest::newRow("pmatte11 PZ270") << E::PZ270 << "X 0" << E::OVERCOAT_FINISH_PMATTE11 << true;
        QTest::newRow("pmatte12 PZ270") << E::PZ270 << "X 0" << E::OVERCOAT_FINISH_PMATTE12 << false;
        QTest::newRow("pmatte13 VT450") << E::VT450 << "X 0" << E::OVERCOAT_FINISH_PMATTE13 << true;
        QTest::newRow("fine matte VT15") << E::KC << "X 9" << E::OVERCOAT_FINISH_FINEMATTE << false;
    }
    void finishes()
    {
        QFETCH(E::ZovDeviceIDs, model);
        QFETCH(QString, firmware);
        QFETCH(E::ZovOvercoat, finish);
        QFETCH(bool, supported);
        ZovPrinter printer(1, model, E::CSP_6x8, QStringLiteral("S"), 10);
        printer.SetFirmware(firmware);
        QCOMPARE(printer.SupportsOvercoat(finish), supported);
    }

    // The rule list depends on remaining quantity: VT330 has 31 rules at 7 and 42 at 8, and VT450
    // drops from 40 to 34 at 3.
    void printRules()
    {
        ZovPrinter vt330(1, E::VT330_DEF, E::CSP_6x8, QStringLiteral("S"), 10);
        vt330.SetRemainingQuantity(7);
        // The false argument gives the ordinary rules; cutPaperRules asks for the true set.
        QList<ZovMediaSizePrintRule> rules = vt330.GetMeidaSizePrintRules(false);
        QCOMPARE(rules.size(), 31);
        // With 5x7 installed and a 5x3 image, the last matching rule prints one image.
        QCOMPARE(lastRuleImages(rules, E::CSP_5x7, E::CSP_5x3), 1); // no two-image 5x3 row
        E::ZovMediaSize print = E::Null;
        // At a quantity of 7, two 6x2 images on 6x8 go out as CSP_PC_REWIND; at 8, the last rule
        // prints four as CSP_6x4x2.
        QCOMPARE(lastRuleImages(rules, E::CSP_6x8, E::CSP_6x2, &print), 2);
        QCOMPARE(print, E::CSP_PC_REWIND);
        vt330.SetRemainingQuantity(8);
        rules = vt330.GetMeidaSizePrintRules(false);
        QCOMPARE(rules.size(), 42);
        QCOMPARE(lastRuleImages(rules, E::CSP_6x8, E::CSP_6x2, &print), 4);
        QCOMPARE(print, E::CSP_6x4x2);

        ZovPrinter vt450(1, E::VT450, E::CSP_8x12, QStringLiteral("S"), 10);
        QCOMPARE(vt450.GetMeidaSizePrintRules(false).size(), 40);
        QCOMPARE(lastRuleImages(vt450.GetMeidaSizePrintRules(false), E::CSP_8x12, E::CSP_8x4, &print), 3);
        QCOMPARE(print, E::CSP_8x4x3);
        vt450.SetRemainingQuantity(3);
        QCOMPARE(vt450.GetMeidaSizePrintRules(false).size(), 34);

        QCOMPARE(ZovPrinter(1, E::PZ270, E::CSP_4x6, "S", 1).GetMeidaSizePrintRules(false).size(), 13);
        QCOMPARE(ZovPrinter(1, E::KA, E::CSP_6x8, "S", 1).GetMeidaSizePrintRules(false).size(), 4);
        QCOMPARE(ZovPrinter(1, E::KC, E::CSP_6x8, "S", 1).GetMeidaSizePrintRules(false).size(), 60);

        // The constructor takes the image size before the count.
        const ZovMediaSizePrintRule rule(E::CSP_6x8, E::CSP_6x4, 2, E::CSP_6x4x2);
        QCOMPARE(rule.InstalledMedia, E::CSP_6x8);
        // The count is the third argument even though the field order reads differently.
        QCOMPARE(rule.NoOfImages, 2);
        QCOMPARE(rule.ImageMedia, E::CSP_6x4);
        QCOMPARE(rule.PrintMedia, E::CSP_6x4x2);
    }

    void cutPaperRules()
    {
        // QCOMPARE and QList::contains compare whole rules, which requires ZovMediaSizePrintRule
        // to have operator==.
        const QList<ZovMediaSizePrintRule> rules = ZovPrinter(1, E::KC, E::CSP_6x8, "S", 1).GetMeidaSizePrintRules(true);
        // KC's cut-paper list holds 52 rules, starting with one 8x4 image on 8x10 and ending with
        // two 8x12 images on 8x12.
        QCOMPARE(rules.size(), 52);
        QCOMPARE(rules.first(), ZovMediaSizePrintRule(E::CSP_8x10, E::CSP_8x4, 1, E::CSP_8x4_CutPaper));
        QVERIFY(rules.contains(ZovMediaSizePrintRule(E::CSP_8x10, E::CSP_8x4, 3, E::CSP_8x4x2)));
        QVERIFY(rules.contains(ZovMediaSizePrintRule(E::CSP_8x10, E::CSP_6x8, 1, E::CSP_8x6_CutPaper)));
        QVERIFY(rules.contains(ZovMediaSizePrintRule(E::CSP_8x12, E::MRWGAT_CSP_4x4_ON_8x4, 5, E::CSP_8x4x3)));
        QVERIFY(rules.contains(ZovMediaSizePrintRule(E::CSP_8x12, E::CSP_8x12, 2, E::CSP_8x12)));
        QCOMPARE(rules.last(), ZovMediaSizePrintRule(E::CSP_8x12, E::CSP_8x12, 2, E::CSP_8x12));
    }

    void priorityKeys()
    {
        // KC places 5x3 at 0 and A4 at 11, and gives -1 for 8x5; KB02 likewise gives -1 for 6x8.
        QCOMPARE(ZovPrinter(1, E::KC, E::CSP_5x3, "S", 1).GetPriorityInstalledMediaSizeKey(), 0);
        QCOMPARE(ZovPrinter(1, E::KC, E::CSP_A4, "S", 1).GetPriorityInstalledMediaSizeKey(), 11);
        QCOMPARE(ZovPrinter(1, E::KC, E::CSP_8x5, "S", 1).GetPriorityInstalledMediaSizeKey(), -1);
        QCOMPARE(ZovPrinter(1, E::KA, E::CSP_6x8, "S", 1).GetPriorityKey(E::CSP_6x8), 0);
        QCOMPARE(ZovPrinter(1, E::VT25DUP_DEF, E::CSP_8x10, "S", 1).GetPriorityKey(E::CSP_8x4D), 9);
        QCOMPARE(ZovPrinter(1, E::KB02, E::CSP_6x8, "S", 1).GetPriorityKey(E::CSP_6x8), -1);
        ZovPrinter vt330(1, E::VT330_DEF, E::CSP_6x8, "S", 1);
        // The capture is made after the lookups above, and the check below expects exactly two
        // GetPriorityKey lines, one from each VT330 call.
        PrinterTest::LogCapture log;
        QCOMPARE(vt330.GetPriorityKey(E::CSP_6x8), 4);
        QCOMPARE(vt330.GetPriorityKey(E::CSP_6x4), 0);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("ZovPrinter::GetPriorityKey")), 2);
    }

    void jobMedia_data()
    {
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<E::ZovMediaSize>("installed");
        QTest::addColumn<E::ZovMediaSize>("size");
        QTest::addColumn<E::ZovMediaSize>("sent");
        // The size sent depends on model and installed media: 6x8 becomes 8x6 on VT450 but is
        // unchanged on VT330, and duplex sizes map to their single-sided forms.
        QTest::newRow("6x8 on VT450") << E::VT450 << E::CSP_8x10 << E::CSP_6x8 << E::CSP_8x6;
        QTest::newRow("6x8 on VT330") << E::VT330_DEF << E::CSP_6x8 << E::CSP_6x8 << E::CSP_6x8;
        QTest::newRow("duplex 6x8") << E::VT25DUP_DEF << E::CSP_8x10 << E::CSP_6x8D << E::CSP_8x6;
        QTest::newRow("duplex 8x4x2") << E::VT25DUP_DEF << E::CSP_8x10 << E::CSP_8x4Dx2 << E::CSP_8x4x2;
        QTest::newRow("PZ270 4x4") << E::PZ270 << E::CSP_4x6 << E::CSP_4x4 << E::CSP_4x4_REAL;
        // On PZ270 a 6x4 job is sent as 4x6, 4x6_ON_4P5x6 or unchanged 6x4, depending on whether
        // 4x6, 4.5x8 or 4x8 media is installed.
        QTest::newRow("PZ270 6x4 on 4x6") << E::PZ270 << E::CSP_4x6 << E::CSP_6x4 << E::CSP_4x6;
        QTest::newRow("PZ270 6x4 on 4.5x8") << E::PZ270 << E::CSP_4P5x8 << E::CSP_6x4 << E::CSP_4x6_ON_4P5x6;
        QTest::newRow("PZ270 6x4 on 4x8") << E::PZ270 << E::CSP_4x8 << E::CSP_6x4 << E::CSP_6x4;
        QTest::newRow("PZ270 6x4.5") << E::PZ270 << E::CSP_4P5x6 << E::CSP_6x4P5 << E::CSP_4P5x6;
        QTest::newRow("PZ270 8x4") << E::PZ270 << E::CSP_4x8 << E::CSP_8x4 << E::CSP_4x8;
    }
    void jobMedia()
    {
        QFETCH(E::ZovDeviceIDs, model);
        QFETCH(E::ZovMediaSize, installed);
        QFETCH(E::ZovMediaSize, size);
        QFETCH(E::ZovMediaSize, sent);
        QCOMPARE(ZovPrinter(1, model, installed, "S", 1).GetJobMedia(size), sent);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the program folder is set up and initialised,
    // because the settings() helper reaches the repository through it.
    LMApplication app(argc, argv);
    QTemporaryDir dir;
    // Initialize is reached only after the temporary folder is valid and has been set up; any
    // failure returns 1 before a test runs, and the folder is removed when main returns.
    if (!dir.isValid() || !PrinterTest::SetUpProgramFolder(dir.path()) || !app.Initialize())
        return 1;
    TestZovPrinter test;
    // qExec runs the private slots in the order they are declared, feeding each test the rows of
    // its _data function.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zovprinter.moc"
