#pragma once

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

// The vocabulary of printers and prints: print sizes, overcoat finishes,
// printer models, media classes, cutter modes, resolutions, print speeds,
// printer and duplex-unit states and the unit of print-size names. The
// enumerations are registered with the meta-object system so their key names
// serve as text; the print-size tables give every named print size its inch
// and centimetre name and its pixel size.
class ZovEnums : public QObject
{
    Q_OBJECT

public:
    // Every enumeration has int as its fixed underlying type: a printer may
    // report a code that no key names, and such a value must stay well-defined.
    enum ZovCutter : int {
        CUTTER_MODE_STANDARD = 0,
        CUTTER_MODE_NONSCRAP = 1,
        CUTTER_MODE_SINGLECUT = 2,
        CUTTER_MODE_2INCHCUT = 120,
        CUTTER_MODE_L2IMAGEPRINT = 130,
        CUTTER_MODE_PANORAMA = 1000,
    };
    Q_ENUM(ZovCutter)

    enum ZovDeviceIDs : int {
        MERIDA = 0,
        KA = 1,
        KB = 2,
        KC = 3,
        KCB = 4,
        KD = 5,
        KB02 = 6,
        VT25DUP_DEF = 8,
        RACK_CONTROLER = 10,
        VT330_DEF = 20,
        VT331_DEF = 21,
        VT450 = 30,
        PZ270 = 35,
    };
    Q_ENUM(ZovDeviceIDs)

    enum ZovMediaClass : int {
        Unknown = 0,
        LX = 1,
        QXL = 2,
        ZTR = 3,
        MM = 4,
    };
    Q_ENUM(ZovMediaClass)

    enum ZovMediaSize : int {
        Null = -1,
        CSP_6x2 = 1,
        CSP_4x2 = 2,
        CSP_4P5x2 = 3,
        CSP_5x3 = 4,
        CSP_4x4 = 5,
        CSP_4x4_2IN = 6,
        CSP_6x4 = 7,
        CSP_6x4_2IN = 8,
        CSP_4P5x4P5 = 9,
        CSP_6x4P5 = 10,
        CSP_6x4P5_2IN = 11,
        CSP_8x4 = 12,
        CSP_8x4x2 = 13,
        CSP_8x4x3 = 14,
        CSP_5x5 = 15,
        CSP_5x7 = 16,
        CSP_8x5 = 17,
        CSP_A4x5 = 18,
        CSP_A5 = 19,
        CSP_6x6 = 20,
        CSP_6x8 = 21,
        CSP_6x8_2IN = 22,
        CSP_8x6 = 23,
        CSP_A4x6 = 24,
        CSP_6x9 = 25,
        CSP_6x4x2 = 26,
        CSP_8x7 = 27,
        CSP_8x8 = 28,
        CSP_A4x8 = 29,
        CSP_8x9 = 30,
        CSP_8x10 = 31,
        CSP_A4_LENGTH = 32,
        CSP_8x12 = 33,
        CSP_A4x10 = 34,
        CSP_A4 = 35,
        CSP_8x4D = 41,
        CSP_8x4Dx2 = 42,
        CSP_8x4Dx3 = 43,
        CSP_8x5D = 44,
        CSP_8x6D = 45,
        CSP_6x8D = 46,
        CSP_8x8D = 47,
        CSP_8x10D = 48,
        CSP_8x12D = 49,
        CSP_4x6_ON_4P5x6 = 53,
        CSP_4x4_REAL = 54,
        CSP_4x6 = 55,
        CSP_4x8 = 56,
        CSP_4P5x6 = 58,
        CSP_4P5x8 = 59,
        CSP_4P5x8_2IN = 60,
        CSP_6x4P5x2 = 61,
        CSP_6x4P5_REWIND = 62,
        CSP_Lx2 = 63,
        CSP_PC_REWIND = 64,
        CSP_L_REWIND = 65,
        CSP_8x5x2 = 67,
        CSP_8x6x2 = 68,
        CSP_8x5_8x4 = 69,
        CSP_8x6_8x4 = 70,
        CSP_8x6_8x5 = 71,
        CSP_8x8_8x4 = 72,
        CSP_8x4_REWIND = 74,
        CSP_8x5_REWIND = 75,
        CSP_8x6_REWIND = 76,
        CSP_8x10_50 = 77,
        CSP_8x10_75 = 78,
        CSP_8x4x3Cut = 79,
        CSP_A4x5x2 = 97,
        CSP_A4x5_REWIND = 98,
        CSP_A5x2 = 99,
        CSP_A5_REWIND = 100,
        MRWGAT_CSP_4x4_ON_8x4 = 9000,
        MRWGAT_CSP_6x4_ON_8x4 = 9001,
        CSP_8x10_CutPaper = 131,
        CSP_8x12_CutPaper = 132,
        CSP_8x4_CutPaper = 133,
        CSP_8x5_CutPaper = 134,
        CSP_8x6_CutPaper = 135,
        CSP_8x8_CutPaper = 136,
        CSP_8x4x2_CutPaper = 137,
        CSP_8x5x2_CutPaper = 138,
        CSP_8x6x2_CutPaper = 139,
        CSP_8x4x3_CutPaper = 153,
        CSP_8x10_DuplexCutPaper_F = 231,
        CSP_8x12_DuplexCutPaper_F = 232,
        CSP_8x4_DuplexCutPaper_F = 233,
        CSP_8x5_DuplexCutPaper_F = 234,
        CSP_8x6_DuplexCutPaper_F = 235,
        CSP_8x8_DuplexCutPaper_F = 236,
        CSP_8x4x2_DuplexCutPaper_F = 237,
        CSP_8x5x2_DuplexCutPaper_F = 238,
        CSP_8x6x2_DuplexCutPaper_F = 239,
        CSP_8x4x3_DuplexCutPaper_F = 253,
        CSP_8x10_DuplexCutPaper_R = 331,
        CSP_8x12_DuplexCutPaper_R = 332,
        CSP_8x4_DuplexCutPaper_R = 333,
        CSP_8x5_DuplexCutPaper_R = 334,
        CSP_8x6_DuplexCutPaper_R = 335,
        CSP_8x8_DuplexCutPaper_R = 336,
        CSP_8x4x2_DuplexCutPaper_R = 337,
        CSP_8x5x2_DuplexCutPaper_R = 338,
        CSP_8x6x2_DuplexCutPaper_R = 339,
        CSP_8x4x3_DuplexCutPaper_R = 353,
    };
    Q_ENUM(ZovMediaSize)

    enum ZovOvercoat : int {
        OVERCOAT_FINISH_GLOSSY = 0,
        OVERCOAT_FINISH_MATTE1 = 1,
        OVERCOAT_FINISH_FINEMATTE = 21,
        OVERCOAT_FINISH_LUSTER = 22,
        OVERCOAT_FINISH_PMATTE11 = 101,
        OVERCOAT_FINISH_PMATTE12 = 121,
        OVERCOAT_FINISH_PMATTE13 = 122,
    };
    Q_ENUM(ZovOvercoat)

    enum ZovPrinterType : int {
        All = 0,
        SingleSide = 1,
        Duplex = 2,
    };
    Q_ENUM(ZovPrinterType)

    enum ZovPrintSpeed : int {
        Normal = 0,
        HighDensity = 3,
    };
    Q_ENUM(ZovPrintSpeed)

    enum ZovResolution : int {
        RES_300DPI = 0,
        RES_300_X_600DPI = 1,
    };
    Q_ENUM(ZovResolution)

    enum ZovMetrics : int {
        Inches = 0,
        Cm = 1,
    };
    Q_ENUM(ZovMetrics)

    enum ZovPrinterState : int {
        IDLE = 0,
        PRINTING = 1,
        HEAD_COOLING_DOWN = 500,
        PAPER_WINDING_MOTOR_COOLING = 510,
        STANDBY = 900,
        COVER_OPEN = 1000,
        NO_SCRAP_BOX = 1010,
        PAPER_END = 1100,
        RIBBON_END = 1200,
        PAPER_JAM = 1300,
        RIBBON_ERROR = 1400,
        PAPER_DEFINITION_ERROR = 1500,
        DATA_ERROR = 1600,
        HEAD_VOLTAGE_ERROR = 2000,
        HEAD_POSITION_ERROR = 2100,
        POWER_SUPPLY_FAN_STOPPED = 2200,
        CUTTER_ERROR = 2300,
        PINCH_ROLLER_POSITION_ERROR = 2400,
        ABNORMAL_HEAD_TEMPERATURE = 2500,
        ABNORMAL_MEDIA_TEMPERATURE = 2600,
        ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE = 2610,
        RIBBON_TENSION_ERROR = 2700,
        RF_ID_MODULE_ERROR = 2800,
        SYSTEM_ERROR = 3000,
        DISCONNECTED = 9999,
    };
    Q_ENUM(ZovPrinterState)

    enum ZovDuplexState : int {
        UCS_NON_ERROR = 5000,
        UCS_JAMMING_SUPPLY_SENS_ON = 5017,
        UCS_JAMMING_SUPPLY_SENS_OFF = 5018,
        UCS_JAMMING_SLOT_SENS_ON = 5019,
        UCS_JAMMING_SLOT_SENS_OFF = 5020,
        UCS_JAMMING_PASS_SENS_ON = 5020,
        UCS_JAMMING_PASS_SENS_OFF = 5021,
        UCS_JAMMING_SHELL_SENS1_ON = 5023,
        UCS_JAMMING_SHELL_SENS1_OFF = 5024,
        UCS_JAMMING_SHELL_SENS2_ON = 5025,
        UCS_JAMMING_SHELL_SENS2_OFF = 5026,
        UCS_JAMMING_EJECT_SENS_ON = 5027,
        UCS_JAMMING_EJECT_SENS_OFF = 5028,
        UCS_JAMMING_SLOT_FG_SENS = 5029,
        UCS_JAMMING_SHELL_FG_SENS = 5030,
        UCS_REMAIN_SUPPLY_SENS = 5033,
        UCS_REMAIN_SLOT_SENS = 5034,
        UCS_REMAIN_PASS_SENS = 5035,
        UCS_REMAIN_SHELL_SENS1 = 5036,
        UCS_REMAIN_SHELL_SENS2 = 5037,
        UCS_REMAIN_EJECT_SENS = 5038,
        UCS_CAPSTAN_TRAPZ_ERROR = 5049,
        UCS_SHELL_ROLLER_ERROR = 5065,
        UCS_PINCH_OPEN_ERROR = 5081,
        UCS_PINCH_CLOSE_ERROR = 5082,
        UCS_PINCH_INIT_ERROR = 5083,
        UCS_PINCH_POS_UNKNOWN = 5084,
        UCS_PASS_GUIDE_SUPPLY_ERROR = 5097,
        UCS_PASS_GUIDE_SHELL_ERROR = 5098,
        UCS_PASS_GUIDE_EJECT_ERROR = 5099,
        UCS_PASS_GUIDE_INIT_ERROR = 5100,
        UCS_PASS_GUIDE_POS_UNKNOWN = 5101,
        UCS_SIDE_GUIDE_HOME_ERROR = 5133,
        UCS_SIDE_GUIDE_POS_ERROR = 5114,
        UCS_SIDE_GUIDE_INIT_ERROR = 5115,
        UCS_ACT_GUIDE_HOME_ERROR = 5129,
        UCS_SHELL_ROTATE_HOME_ERROR = 5145,
        UCS_SHELL_ROTATE_REV_ERROR = 5146,
        UCS_LEVER_DOWN_ERROR = 5161,
        UCS_LEVER_LOCK_ERROR = 5162,
        UCS_LEVER_UP_ERROR = 5163,
        UCS_CUTTER_HOME_ERROR = 5177,
        UCS_CUTTER_AWAY_ERROR = 5178,
        UCS_CUTTER_INIT_ERROR = 5179,
        UCS_CUTTER_POS_UNKNOWN = 5180,
        UCS_TRAY_OUT = 5193,
        UCS_TOP_COVER_OPEN = 5209,
        UCS_SYSTEM_ERROR = 5241,
        UCS_NONCONNECT = 5500,
    };
    Q_ENUM(ZovDuplexState)

    explicit ZovEnums(QObject *parent = nullptr);

    // Key names ("" for a value without a key; the first key of a shared value).
    static QString ZovCutterToString(const ZovCutter &value);
    static QString ZovDeviceIDsToString(const ZovDeviceIDs &value);
    static QString ZovMediaClassToString(const ZovMediaClass &value);
    static QString ZovOvercoatoString(const ZovOvercoat &value);
    static QString ZovPrinterTypeToString(const ZovPrinterType &value);
    static QString ZovPrintSpeedToString(const ZovPrintSpeed &value);
    static QString ZovResolutionToString(const ZovResolution &value);
    static QString ZovMetricsToString(const ZovMetrics &value);
    static QString ZovDuplexStateToString(const ZovDuplexState &value);
    // Translated name of a printer state ("" for a code that is no state).
    static QString ZovPrinterStateToString(const ZovPrinterState &value);
    // Translated, readable name of a duplex unit state, for the operator (the
    // key name stays in logs and files). A code that no key names reads as
    // an unknown state with its number.
    static QString ZovDuplexStateName(const ZovDuplexState &value);

    // Name of a print size in the given unit (Cm: centimetre names, any other
    // value: inch names); "" for a print size without a name.
    static QString ZovMediaSizeToString(const ZovMediaSize &size, const ZovMetrics &metrics);
    // Name of a print size in the unit of the metrics setting.
    static QString ZovMediaSizeToString(const ZovMediaSize &size);
    // Print size of a name in the unit of the metrics setting (exact match);
    // 0, which is no print size, for an unknown name.
    static ZovMediaSize StringToZovMediaSize(const QString &name);
    // The same in the given unit (Cm: centimetre names, any other value:
    // inch names).
    static ZovMediaSize StringToZovMediaSize(const QString &name, const ZovMetrics &metrics);
    // Size in printer pixels of one image of the print size; 0 x 0 when unknown.
    static QSize ZovMediaSizeToQSize(const ZovMediaSize &size);

    static bool SupportsMulticut(ZovMediaSize size);
    static bool IsSquare(ZovMediaSize size);
    static bool IsDuplex(ZovMediaSize size);

    // Where the one-argument name functions read the metrics setting. The
    // application installs a reader of its settings model at start-up; until
    // then (and after SetMetricsSource(nullptr)) inch names are used.
    using MetricsSource = std::function<ZovMetrics()>;
    static void SetMetricsSource(MetricsSource source);
    static ZovMetrics CurrentMetrics();

    static const QMap<ZovMediaSize, QSize> m_sizesMap;
    static const QMap<ZovMediaSize, QString> m_mediaSizeToInchStr;
    static const QMap<ZovMediaSize, QString> m_mediaSizeToCmStr;
    static const QMap<QString, ZovMediaSize> m_inchStrToMediaSize;
    static const QMap<QString, ZovMediaSize> m_cmStrToMediaSize;

private:
    static MetricsSource s_metricsSource;
};
