/*
 * Pins down the meta-enums of ZovEnums and the Mapper protocol tables so that any change to them
 * fails here. The tests cover registration and key counts, key names for valid and invalid values,
 * the print-size tables against each other, the classifications, unit-dependent naming through the
 * metrics source, and the Mapper lookups. Mapper::Initialize is called by the tests that need the
 * media maps. protocolMapsBeforeAndAfterInitialize clears the maps first and fills them again.
 */
#include "Mapper.h"
#include "ZovEnums.h"

#include <QMetaEnum>
#include <QtTest>

#include <set>

using E = ZovEnums;

class TestZovEnums : public QObject
{
    Q_OBJECT

private:
    // Lists every ZovMediaSize key value in declaration order through QMetaEnum, Null included.
    // Other tests sum classifications over this list.
    static QList<E::ZovMediaSize> allMediaSizes()
    {
        const QMetaEnum me = QMetaEnum::fromType<E::ZovMediaSize>();
        QList<E::ZovMediaSize> sizes;
        for (int i = 0; i < me.keyCount(); ++i)
            sizes << static_cast<E::ZovMediaSize>(me.value(i));
        return sizes;
    }
    // Gives the key name used in failure messages. A value that is no key yields a null pointer
    // and so an empty string.
    static QString key(E::ZovMediaSize size)
    {
        return QString::fromLatin1(QMetaEnum::fromType<E::ZovMediaSize>().valueToKey(size));
    }

private slots:
    void enumerationsAreRegistered()
    {
        // Enumerator order must match declaration order in ZovEnums, since the loop below compares
        // by index.
        const QStringList names{"ZovCutter", "ZovDeviceIDs", "ZovMediaClass", "ZovMediaSize", "ZovOvercoat",
                                "ZovPrinterType", "ZovPrintSpeed", "ZovResolution", "ZovMetrics",
                                "ZovPrinterState", "ZovDuplexState"};
        const QMetaObject &mo = E::staticMetaObject;
        QCOMPARE(QString(mo.className()), QString("ZovEnums"));
        QCOMPARE(mo.enumeratorCount(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(QString(mo.enumerator(i).name()), names[i]);
        // Fixed key counts make any added or removed key fail here until the tests are updated.
        QCOMPARE(QMetaEnum::fromType<E::ZovMediaSize>().keyCount(), 105);
        QCOMPARE(QMetaEnum::fromType<E::ZovPrinterState>().keyCount(), 25);
        QCOMPARE(QMetaEnum::fromType<E::ZovDuplexState>().keyCount(), 49);
        // Held as object properties by the settings model.
        QVERIFY(QMetaType::fromType<E::ZovOvercoat>().isValid());
        QVERIFY(QMetaType::fromType<E::ZovResolution>().isValid());
        QVERIFY(QMetaType::fromType<E::ZovMetrics>().isValid());
    }

    void keyNames()
    {
        // 5020 has a key and 5022 has none, so converting 5022 gives an empty string.
        QCOMPARE(E::ZovDuplexStateToString(E::ZovDuplexState(5020)), QString("UCS_JAMMING_SLOT_SENS_OFF"));
        QCOMPARE(E::ZovDuplexStateToString(E::ZovDuplexState(5022)), QString());
        QCOMPARE(E::ZovDuplexStateToString(E::UCS_SIDE_GUIDE_HOME_ERROR), QString("UCS_SIDE_GUIDE_HOME_ERROR"));
        QCOMPARE(int(E::UCS_SIDE_GUIDE_HOME_ERROR), 5133);
        QCOMPARE(E::ZovOvercoatoString(E::ZovOvercoat(121)), QString("OVERCOAT_FINISH_PMATTE12"));
        QCOMPARE(E::ZovDeviceIDsToString(E::ZovDeviceIDs(7)), QString());
        QCOMPARE(E::ZovDeviceIDsToString(E::PZ270), QString("PZ270"));
        QCOMPARE(E::ZovCutterToString(E::ZovCutter(120)), QString("CUTTER_MODE_2INCHCUT"));
        QCOMPARE(E::ZovPrintSpeedToString(E::ZovPrintSpeed(3)), QString("HighDensity"));
        QCOMPARE(E::ZovPrintSpeedToString(E::ZovPrintSpeed(1)), QString());
        QCOMPARE(E::ZovMetricsToString(E::Cm), QString("Cm"));
        QCOMPARE(E::ZovResolutionToString(E::RES_300_X_600DPI), QString("RES_300_X_600DPI"));
        QCOMPARE(E::ZovPrinterTypeToString(E::Duplex), QString("Duplex"));
        QCOMPARE(E::ZovMediaClassToString(E::MM), QString("MM"));
    }

    void printerStateNames()
    {
        const QMetaEnum me = QMetaEnum::fromType<E::ZovPrinterState>();
        // Every key must convert back to its own name through the hand-written converter.
        for (int i = 0; i < me.keyCount(); ++i)
            QCOMPARE(E::ZovPrinterStateToString(E::ZovPrinterState(me.value(i))), QString(me.key(i)));
        // 1100 and 9999 are keys with names; 1234 is not a key, so its name is empty.
        QCOMPARE(E::ZovPrinterStateToString(E::ZovPrinterState(1100)), QString("PAPER_END"));
        QCOMPARE(E::ZovPrinterStateToString(E::ZovPrinterState(9999)), QString("DISCONNECTED"));
        QCOMPARE(E::ZovPrinterStateToString(E::ZovPrinterState(1234)), QString());
    }

    // The print-size tables agree with each other: names in both units, pixel
    // sizes, reverse maps, classifications and protocol strings.
    void printSizeTablesAreConsistent()
    {
        // Sizes in unnamed have pixels but no folder names. Sizes in noProtocol are neither duplex
        // nor sent under a protocol string of their own.
        const std::set<E::ZovMediaSize> unnamed{E::CSP_8x6, E::CSP_8x6D};
        const std::set<E::ZovMediaSize> noProtocol{E::CSP_4x4_2IN, E::CSP_6x4P5_2IN, E::CSP_4P5x8_2IN,
                                                   E::CSP_8x4x2, E::CSP_8x4x3};
        Mapper::Initialize();

        int withPixels = 0;
        int named = 0;
        QSet<QString> inchNames, cmNames, protocolStrings;
        for (E::ZovMediaSize size : allMediaSizes()) {
            const QString k = key(size);
            const QSize pixels = E::ZovMediaSizeToQSize(size);
            const QString inch = E::ZovMediaSizeToString(size, E::Inches);
            const QString cm = E::ZovMediaSizeToString(size, E::Cm);
            const QString protocol = Mapper::GetMediaStringFromEnum(size);

            // Each protocol string belongs to exactly one size and maps back to that same size.
            if (protocol.size()) {
                QVERIFY2(!protocolStrings.contains(protocol), qPrintable(k));
                protocolStrings.insert(protocol);
                QCOMPARE(Mapper::GetMediaEnumFromString(protocol), size);
            }

            // A zero pixel size marks a size off the printing path: it has no names and no
            // classification.
            if (pixels == QSize(0, 0)) {
                // No pixel size: no names and nothing that the printing road uses.
                QVERIFY2(inch.isEmpty() && cm.isEmpty(), qPrintable(k));
                QVERIFY2(!E::SupportsMulticut(size) && !E::IsSquare(size) && !E::IsDuplex(size), qPrintable(k));
                continue;
            }
            ++withPixels;
            QVERIFY2(pixels.width() > 0 && pixels.height() > 0, qPrintable(k));
            if (E::IsSquare(size))
                QVERIFY2(qAbs(pixels.width() - pixels.height()) < 0.02 * pixels.width(), qPrintable(k));

            // A duplex size needs a simplex partner with pixels, and the duplex↔simplex maps must
            // round-trip through it.
            if (E::IsDuplex(size)) {
                QVERIFY2(protocol.isEmpty(), qPrintable(k)); // printed as its single-sided size
                const E::ZovMediaSize simplex = Mapper::GetSimplexFormatFromDuplexFormat(size);
                QVERIFY2(simplex != E::Null && !E::IsDuplex(simplex), qPrintable(k));
                QVERIFY2(E::ZovMediaSizeToQSize(simplex) != QSize(0, 0), qPrintable(k));
                QCOMPARE(Mapper::GetDuplexFormatFromSimplexFormat(simplex), size);
            } else if (noProtocol.count(size)) {
                QVERIFY2(protocol.isEmpty(), qPrintable(k));
            } else {
                QVERIFY2(!protocol.isEmpty(), qPrintable(k + " has no protocol string"));
            }

            if (unnamed.count(size)) {
                QVERIFY2(inch.isEmpty() && cm.isEmpty(), qPrintable(k));
                continue;
            }
            ++named;
            QVERIFY2(!inch.isEmpty() && !cm.isEmpty(), qPrintable(k + " lacks a name"));
            inchNames.insert(inch);
            cmNames.insert(cm);
            // CSP_A4_LENGTH shares its names with CSP_A4x8, so both reverse maps give CSP_A4x8 for
            // those names.
            const E::ZovMediaSize owner = size == E::CSP_A4_LENGTH ? E::CSP_A4x8 : size;
            QCOMPARE(E::m_inchStrToMediaSize.value(inch), owner);
            QCOMPARE(E::m_cmStrToMediaSize.value(cm), owner);
            // A size is duplex exactly when its inch name ends in D or contains "D)", as in
            // "4x8D".
            QVERIFY2(E::IsDuplex(size) == (inch.endsWith("D") || inch.contains("D)")), qPrintable(k));
        }
        // Of the 45 sizes with pixels, 2 are unnamed, leaving 43 named. The one shared name leaves
        // 42 distinct names in each unit.
        QCOMPARE(withPixels, 45);
        QCOMPARE(named, 43);
        QCOMPARE(inchNames.size(), 42);
        QCOMPARE(cmNames.size(), 42);
        QCOMPARE(E::m_inchStrToMediaSize.size(), 42);
        QCOMPARE(E::m_cmStrToMediaSize.size(), 42);
        QCOMPARE(protocolStrings.size(), 36);
        QCOMPARE(Mapper::MediaStringToEnumMap.size(), 36);
    }

    void printSizeNames()
    {
        // Inch names put the shorter side first: CSP_6x4 reads "4x6" in inches and "10x15" in
        // centimetres.
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4, E::Inches), QString("4x6"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4, E::Cm), QString("10x15"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_A5, E::Cm), QString("A5"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_A4, E::Inches), QString("A4"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_8x4x2, E::Inches), QString("(4x8)x2"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_8x4D, E::Inches), QString("4x8D"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_4x4_2IN, E::Inches), QString("4x4_2IN"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_A4_LENGTH, E::Cm), QString("20xA4"));
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_8x6, E::Inches), QString());
        // Any metrics value other than Cm falls back to inch names.
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4, E::ZovMetrics(7)), QString("4x6")); // other values: inches
        QCOMPARE(E::ZovMediaSizeToQSize(E::CSP_8x6D), QSize(2448, 1836));
        QCOMPARE(E::ZovMediaSizeToQSize(E::CSP_6x8D), QSize(1836, 2448));
        QCOMPARE(E::ZovMediaSizeToQSize(E::CSP_6x2), QSize(1844, 602));
        QCOMPARE(E::ZovMediaSizeToQSize(E::Null), QSize(0, 0));
        QCOMPARE(E::ZovMediaSizeToQSize(E::CSP_4x6), QSize(0, 0));
    }

    void classifications()
    {
        // Each bool adds 0 or 1 to its count.
        int multicut = 0, square = 0, duplex = 0;
        for (E::ZovMediaSize size : allMediaSizes()) {
            multicut += E::SupportsMulticut(size);
            square += E::IsSquare(size);
            duplex += E::IsDuplex(size);
        }
        QCOMPARE(multicut, 15);
        QCOMPARE(square, 6);
        QCOMPARE(duplex, 9);
        // Multicut can differ between a size and its duplex form: 6x8D supports it and 6x8 does
        // not.
        QVERIFY(E::SupportsMulticut(E::CSP_6x8D));
        QVERIFY(!E::SupportsMulticut(E::CSP_6x8));
        QVERIFY(!E::IsSquare(E::CSP_4x4_2IN));
        QVERIFY(!E::IsSquare(E::CSP_4x4_REAL));
        QVERIFY(!E::IsDuplex(E::CSP_8x10_DuplexCutPaper_F));
    }

    void namesFollowTheMetricsSetting()
    {
        E::ZovMetrics setting = E::Inches;
        E::SetMetricsSource([&setting] { return setting; });

        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4), QString("4x6"));
        // StringToZovMediaSize looks only in the map of the current unit, and an unknown name
        // gives 0.
        QCOMPARE(int(E::StringToZovMediaSize("10x15")), 0); // the inch map knows no centimetre names
        QCOMPARE(int(E::StringToZovMediaSize("4X6")), 0);   // case-sensitive
        QCOMPARE(E::StringToZovMediaSize("4x6"), E::CSP_6x4);
        QCOMPARE(E::StringToZovMediaSize("8xA4"), E::CSP_A4x8);

        setting = E::Cm; // the next call follows the new unit
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4), QString("10x15"));
        QCOMPARE(E::StringToZovMediaSize("10x15"), E::CSP_6x4);
        QCOMPARE(E::StringToZovMediaSize("20xA4"), E::CSP_A4x8);
        QCOMPARE(int(E::StringToZovMediaSize("4x6")), 0);

        E::SetMetricsSource(nullptr);
        QCOMPARE(E::ZovMediaSizeToString(E::CSP_6x4), QString("4x6"));
    }

    void protocolMapsBeforeAndAfterInitialize()
    {
        // With the maps cleared, model and overcoat lookups still answer, while the media map
        // stays empty until Initialize.
        Mapper::MediaStringToEnumMap.clear();
        Mapper::PrinterModelStringToEnumMap.clear();
        Mapper::OvercoatEnumToIntMap.clear();
        QCOMPARE(Mapper::GetPrinterModelEnumFromString("VT15"), E::MERIDA);
        QCOMPARE(Mapper::GetOvercoatIntFromEnum(E::OVERCOAT_FINISH_LUSTER), 1);
        QVERIFY(Mapper::MediaStringToEnumMap.isEmpty()); // lookups add nothing

        Mapper::Initialize();
        // Initialize may run again without duplicating entries; the size stays 36.
        Mapper::Initialize(); // a second run leaves the same content
        QCOMPARE(Mapper::MediaEnumToStringMap.size(), 36);
        QCOMPARE(Mapper::GetMediaEnumFromString("6x4"), E::CSP_6x4);
        QCOMPARE(Mapper::GetMediaEnumFromString("4x6"), E::CSP_4x6);
        QCOMPARE(Mapper::GetMediaEnumFromString("4x4_R"), E::CSP_4x4_REAL);
        // An unknown string and the empty string both give Null.
        QCOMPARE(Mapper::GetMediaEnumFromString("4x6_2IN"), E::Null);
        QCOMPARE(Mapper::GetMediaEnumFromString(""), E::Null);
        QCOMPARE(Mapper::GetMediaStringFromEnum(E::CSP_6x4_2IN), QString("6x4_2IN"));
        QCOMPARE(Mapper::GetMediaStringFromEnum(E::CSP_A4x8), QString("A4x8"));
        QCOMPARE(Mapper::GetMediaStringFromEnum(E::CSP_A4_LENGTH), QString("8xA4"));
        QCOMPARE(Mapper::GetMediaStringFromEnum(E::Null), QString());

        QCOMPARE(Mapper::GetPrinterModelEnumFromString("VT25D"), E::VT25DUP_DEF);
        QCOMPARE(Mapper::GetPrinterModelEnumFromString("VTLX7"), E::KD);
        // Model lookup by string ignores case. "VT15" reads as MERIDA, while KC is written as
        // "VT15".
        QCOMPARE(Mapper::GetPrinterModelEnumFromString("vt15"), E::MERIDA);
        QCOMPARE(Mapper::GetPrinterModelStringFromEnum(E::VT331_DEF), QString());
        QCOMPARE(Mapper::GetPrinterModelStringFromEnum(E::KC), QString("VT15"));
        QCOMPARE(Mapper::PrinterModelEnumToStringMap.size(), 7);

        const E::ZovOvercoat overcoats[] = {E::OVERCOAT_FINISH_GLOSSY, E::OVERCOAT_FINISH_MATTE1,
                                            E::OVERCOAT_FINISH_FINEMATTE, E::OVERCOAT_FINISH_LUSTER,
                                            E::OVERCOAT_FINISH_PMATTE11, E::OVERCOAT_FINISH_PMATTE12,
                                            E::OVERCOAT_FINISH_PMATTE13};
        // The seven finishes are numbered 1 to 7 in array order, and the mapping is checked in
        // both directions.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(Mapper::GetOvercoatIntFromEnum(overcoats[i]), i + 1);
            QCOMPARE(Mapper::GetOvercoatEnumFromInt(i + 1), overcoats[i]);
        }
        // An unknown finish gives 1, and the out-of-range numbers 0 and 8 give GLOSSY.
        QCOMPARE(Mapper::GetOvercoatIntFromEnum(E::ZovOvercoat(5)), 1);
        QCOMPARE(Mapper::GetOvercoatEnumFromInt(0), E::OVERCOAT_FINISH_GLOSSY);
        QCOMPARE(Mapper::GetOvercoatEnumFromInt(8), E::OVERCOAT_FINISH_GLOSSY);

        QCOMPARE(Mapper::GetSimplexFormatFromDuplexFormat(E::CSP_6x8D), E::CSP_6x8);
        QCOMPARE(Mapper::GetSimplexFormatFromDuplexFormat(E::CSP_8x6D), E::CSP_8x6);
        // Sizes with no duplex partner map to Null either way. The three-print 8x4 pairs with
        // CSP_8x4Dx3.
        QCOMPARE(Mapper::GetSimplexFormatFromDuplexFormat(E::CSP_6x4), E::Null);
        QCOMPARE(Mapper::GetDuplexFormatFromSimplexFormat(E::CSP_8x4x3), E::CSP_8x4Dx3);
        QCOMPARE(Mapper::GetDuplexFormatFromSimplexFormat(E::CSP_6x4), E::Null);
    }
};

QTEST_GUILESS_MAIN(TestZovEnums)
#include "tst_zovenums.moc"
