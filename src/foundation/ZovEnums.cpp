/*
 * Turns the printer enums into text, and media sizes into names and dimensions. The name lookups
 * use maps built once from the kSizeNames table when the program loads: a forward map and a
 * reverse map for each of the inch and centimetre spellings. Dimensions come from a separate
 * table. Plain enum keys are read through the Qt meta-object, while printer and duplex states go
 * through the translator, and the one-argument size calls ask a settable callback for the spelling
 * on each call, falling back to inches when none is set.
 */
#include "ZovEnums.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaEnum>

#include <algorithm>
#include <initializer_list>

namespace {

// One table row: the same print size spelled in inches and in centimetres, both as Latin-1
// literals.
struct SizeName
{
    ZovEnums::ZovMediaSize size;
    const char *inch;
    const char *cm;
};

// Named print sizes. Two sizes share a name; the one listed later owns the
// name in the reverse maps.
const SizeName kSizeNames[] = {
    {ZovEnums::CSP_6x2, "2x6", "5x15"},
    {ZovEnums::CSP_4x2, "2x4", "5x10"},
    {ZovEnums::CSP_4P5x2, "2x4.5", "5x11"},
    {ZovEnums::CSP_5x3, "3.5x5", "9x13"},
    {ZovEnums::CSP_4x4, "4x4", "10x10"},
    {ZovEnums::CSP_4x4_2IN, "4x4_2IN", "10x10_2IN"},
    {ZovEnums::CSP_6x4, "4x6", "10x15"},
    {ZovEnums::CSP_6x4_2IN, "4x6_2IN", "10x15_2IN"},
    {ZovEnums::CSP_4P5x4P5, "4.5x4.5", "11x11"},
    {ZovEnums::CSP_6x4P5, "4.5x6", "11x15"},
    {ZovEnums::CSP_6x4P5_2IN, "4.5x6_2IN", "11x15_2IN"},
    {ZovEnums::CSP_8x4, "4x8", "10x20"},
    {ZovEnums::CSP_8x4x2, "(4x8)x2", "(10x20)x2"},
    {ZovEnums::CSP_8x4x3, "(4x8)x3", "(10x20)x3"},
    {ZovEnums::CSP_5x5, "5x5", "13x13"},
    {ZovEnums::CSP_5x7, "5x7", "13x18"},
    {ZovEnums::CSP_8x5, "5x8", "13x20"},
    {ZovEnums::CSP_A4x5, "5xA4", "13xA4"},
    {ZovEnums::CSP_A5, "A5", "A5"},
    {ZovEnums::CSP_6x6, "6x6", "15x15"},
    {ZovEnums::CSP_6x8, "6x8", "15x20"},
    {ZovEnums::CSP_6x8_2IN, "6x8_2IN", "15x20_2IN"},
    {ZovEnums::CSP_A4x6, "6xA4", "15xA4"},
    {ZovEnums::CSP_6x9, "6x9", "15x23"},
    {ZovEnums::CSP_8x7, "7x8", "18x20"},
    {ZovEnums::CSP_8x8, "8x8", "20x20"},
    {ZovEnums::CSP_A4_LENGTH, "8xA4", "20xA4"},
    {ZovEnums::CSP_A4x8, "8xA4", "20xA4"},
    {ZovEnums::CSP_8x9, "8x9", "20x23"},
    {ZovEnums::CSP_8x10, "8x10", "20x25"},
    {ZovEnums::CSP_8x12, "8x12", "20x30"},
    {ZovEnums::CSP_A4x10, "A4x10", "A4x25"},
    {ZovEnums::CSP_A4, "A4", "A4"},
    {ZovEnums::CSP_8x4D, "4x8D", "10x20D"},
    {ZovEnums::CSP_8x4Dx2, "(4x8D)x2", "(10x20D)x2"},
    {ZovEnums::CSP_8x4Dx3, "(4x8D)x3", "(10x20D)x3"},
    {ZovEnums::CSP_8x5D, "5x8D", "13x20D"},
    {ZovEnums::CSP_6x8D, "6x8D", "15x20D"},
    {ZovEnums::CSP_8x8D, "8x8D", "20x20D"},
    {ZovEnums::CSP_8x10D, "8x10D", "20x25D"},
    {ZovEnums::CSP_8x12D, "8x12D", "20x30D"},
    {ZovEnums::CSP_4P5x8, "4.5x8", "11x20"},
    {ZovEnums::CSP_4P5x8_2IN, "4.5x8_2IN", "11x20_2IN"},
};

// Width and height per size, as QSize(width, height). The set differs from kSizeNames: CSP_8x6 and
// CSP_8x6D have dimensions here but no name there. Several sizes share dimensions, e.g. CSP_8x4,
// CSP_8x4x2, CSP_8x4x3 and CSP_8x4D all give 2448x1236, so a QSize cannot be turned back into one
// size.
QMap<ZovEnums::ZovMediaSize, QSize> buildSizes()
{
    return {
        {ZovEnums::CSP_6x2, QSize(1844, 602)},
        {ZovEnums::CSP_4x2, QSize(1266, 599)},
        {ZovEnums::CSP_4P5x2, QSize(1408, 599)},
        {ZovEnums::CSP_5x3, QSize(1548, 1088)},
        {ZovEnums::CSP_4x4, QSize(1844, 1836)},
        {ZovEnums::CSP_4x4_2IN, QSize(1844, 1836)},
        {ZovEnums::CSP_6x4, QSize(1844, 1216)},
        {ZovEnums::CSP_6x4_2IN, QSize(1844, 1240)},
        {ZovEnums::CSP_4P5x4P5, QSize(1408, 1386)},
        {ZovEnums::CSP_6x4P5, QSize(1844, 1386)},
        {ZovEnums::CSP_6x4P5_2IN, QSize(1844, 1386)},
        {ZovEnums::CSP_8x4, QSize(2448, 1236)},
        {ZovEnums::CSP_8x4x2, QSize(2448, 1236)},
        {ZovEnums::CSP_8x4x3, QSize(2448, 1236)},
        {ZovEnums::CSP_5x5, QSize(1548, 1540)},
        {ZovEnums::CSP_5x7, QSize(1548, 2138)},
        {ZovEnums::CSP_8x5, QSize(2448, 1536)},
        {ZovEnums::CSP_A4x5, QSize(2528, 1536)},
        {ZovEnums::CSP_A5, QSize(2528, 1784)},
        {ZovEnums::CSP_6x6, QSize(1844, 1836)},
        {ZovEnums::CSP_6x8, QSize(1844, 2436)},
        {ZovEnums::CSP_6x8_2IN, QSize(1844, 2436)},
        {ZovEnums::CSP_8x6, QSize(2448, 1836)},
        {ZovEnums::CSP_A4x6, QSize(2528, 1836)},
        {ZovEnums::CSP_6x9, QSize(1844, 2740)},
        {ZovEnums::CSP_8x7, QSize(2448, 2136)},
        {ZovEnums::CSP_8x8, QSize(2448, 2436)},
        {ZovEnums::CSP_A4x8, QSize(2528, 2436)},
        {ZovEnums::CSP_8x9, QSize(2448, 2736)},
        {ZovEnums::CSP_8x10, QSize(2448, 3036)},
        {ZovEnums::CSP_A4_LENGTH, QSize(2448, 3544)},
        {ZovEnums::CSP_8x12, QSize(2448, 3636)},
        {ZovEnums::CSP_A4x10, QSize(2528, 3036)},
        {ZovEnums::CSP_A4, QSize(2528, 3544)},
        {ZovEnums::CSP_8x4D, QSize(2448, 1236)},
        {ZovEnums::CSP_8x4Dx2, QSize(2448, 1236)},
        {ZovEnums::CSP_8x4Dx3, QSize(2448, 1236)},
        {ZovEnums::CSP_8x5D, QSize(2448, 1536)},
        {ZovEnums::CSP_8x6D, QSize(2448, 1836)},
        {ZovEnums::CSP_6x8D, QSize(1836, 2448)},
        {ZovEnums::CSP_8x8D, QSize(2448, 2436)},
        {ZovEnums::CSP_8x10D, QSize(2448, 3036)},
        {ZovEnums::CSP_8x12D, QSize(2448, 3636)},
        {ZovEnums::CSP_4P5x8, QSize(1408, 2436)},
        {ZovEnums::CSP_4P5x8_2IN, QSize(1408, 2436)},
    };
}

// Builds the forward map for one spelling. Each size appears once in the table, so every listed
// size gets exactly its own name.
QMap<ZovEnums::ZovMediaSize, QString> buildNames(bool cm)
{
    QMap<ZovEnums::ZovMediaSize, QString> map;
    for (const SizeName &n : kSizeNames)
        map.insert(n.size, QString::fromLatin1(cm ? n.cm : n.inch));
    return map;
}

// Builds the reverse map. QMap::insert replaces an existing key, which is how the later row wins:
// "8xA4" is first stored for CSP_A4_LENGTH and then replaced by CSP_A4x8. So naming CSP_A4_LENGTH
// and reading the name back gives CSP_A4x8.
QMap<QString, ZovEnums::ZovMediaSize> buildReverse(bool cm)
{
    QMap<QString, ZovEnums::ZovMediaSize> map;
    for (const SizeName &n : kSizeNames)
        map.insert(QString::fromLatin1(cm ? n.cm : n.inch), n.size);
    return map;
}

// Finds the enumerator by its registered name in ZovEnums' meta-object and returns the key for the
// value as an int. An enum name that matches no registered enum, or a value with no key, gives an
// empty string.
template <typename E>
QString keyName(const char *enumName, E value)
{
    const QMetaObject &mo = ZovEnums::staticMetaObject;
    const int index = mo.indexOfEnumerator(enumName);
    if (index < 0)
        return QString();
    const char *key = mo.enumerator(index).valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString();
}

// A linear search over a short list. E is deduced from both arguments, so the value and the list
// must be of the same enum type.
template <typename E>
bool isOneOf(E value, std::initializer_list<E> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// These maps are built when the program loads. kSizeNames is a constant table defined earlier in
// this file, so it is already filled when they are built from it.
const QMap<ZovEnums::ZovMediaSize, QSize> ZovEnums::m_sizesMap = buildSizes();
const QMap<ZovEnums::ZovMediaSize, QString> ZovEnums::m_mediaSizeToInchStr = buildNames(false);
const QMap<ZovEnums::ZovMediaSize, QString> ZovEnums::m_mediaSizeToCmStr = buildNames(true);
const QMap<QString, ZovEnums::ZovMediaSize> ZovEnums::m_inchStrToMediaSize = buildReverse(false);
const QMap<QString, ZovEnums::ZovMediaSize> ZovEnums::m_cmStrToMediaSize = buildReverse(true);
// Starts empty, so CurrentMetrics answers inches until SetMetricsSource installs a source.
ZovEnums::MetricsSource ZovEnums::s_metricsSource;

// Only passes the parent on; every lookup in this class is static.
ZovEnums::ZovEnums(QObject *parent)
    : QObject(parent)
{
}

// Each wrapper passes the enum's name as a string, which must match its registered name exactly.
// The result is the untranslated key.
QString ZovEnums::ZovCutterToString(const ZovCutter &value) { return keyName("ZovCutter", value); }
QString ZovEnums::ZovDeviceIDsToString(const ZovDeviceIDs &value) { return keyName("ZovDeviceIDs", value); }
QString ZovEnums::ZovMediaClassToString(const ZovMediaClass &value) { return keyName("ZovMediaClass", value); }
QString ZovEnums::ZovOvercoatoString(const ZovOvercoat &value) { return keyName("ZovOvercoat", value); }
QString ZovEnums::ZovPrinterTypeToString(const ZovPrinterType &value) { return keyName("ZovPrinterType", value); }
QString ZovEnums::ZovPrintSpeedToString(const ZovPrintSpeed &value) { return keyName("ZovPrintSpeed", value); }
QString ZovEnums::ZovResolutionToString(const ZovResolution &value) { return keyName("ZovResolution", value); }
QString ZovEnums::ZovMetricsToString(const ZovMetrics &value) { return keyName("ZovMetrics", value); }
QString ZovEnums::ZovDuplexStateToString(const ZovDuplexState &value) { return keyName("ZovDuplexState", value); }

// QT_TRANSLATE_NOOP only marks each key for the translation tools and yields it unchanged;
// translate then looks the key up in the "ZovEnums" context at call time.
QString ZovEnums::ZovPrinterStateToString(const ZovPrinterState &value)
{
    switch (value) {
        case ZovEnums::IDLE: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "IDLE"));
        case ZovEnums::PRINTING: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PRINTING"));
        case ZovEnums::HEAD_COOLING_DOWN: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "HEAD_COOLING_DOWN"));
        case ZovEnums::PAPER_WINDING_MOTOR_COOLING: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PAPER_WINDING_MOTOR_COOLING"));
        case ZovEnums::STANDBY: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "STANDBY"));
        case ZovEnums::COVER_OPEN: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "COVER_OPEN"));
        case ZovEnums::NO_SCRAP_BOX: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "NO_SCRAP_BOX"));
        case ZovEnums::PAPER_END: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PAPER_END"));
        case ZovEnums::RIBBON_END: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "RIBBON_END"));
        case ZovEnums::PAPER_JAM: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PAPER_JAM"));
        case ZovEnums::RIBBON_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "RIBBON_ERROR"));
        case ZovEnums::PAPER_DEFINITION_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PAPER_DEFINITION_ERROR"));
        case ZovEnums::DATA_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "DATA_ERROR"));
        case ZovEnums::HEAD_VOLTAGE_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "HEAD_VOLTAGE_ERROR"));
        case ZovEnums::HEAD_POSITION_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "HEAD_POSITION_ERROR"));
        case ZovEnums::POWER_SUPPLY_FAN_STOPPED: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "POWER_SUPPLY_FAN_STOPPED"));
        case ZovEnums::CUTTER_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "CUTTER_ERROR"));
        case ZovEnums::PINCH_ROLLER_POSITION_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "PINCH_ROLLER_POSITION_ERROR"));
        case ZovEnums::ABNORMAL_HEAD_TEMPERATURE: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "ABNORMAL_HEAD_TEMPERATURE"));
        case ZovEnums::ABNORMAL_MEDIA_TEMPERATURE: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "ABNORMAL_MEDIA_TEMPERATURE"));
        case ZovEnums::ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE"));
        case ZovEnums::RIBBON_TENSION_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "RIBBON_TENSION_ERROR"));
        case ZovEnums::RF_ID_MODULE_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "RF_ID_MODULE_ERROR"));
        case ZovEnums::SYSTEM_ERROR: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "SYSTEM_ERROR"));
        case ZovEnums::DISCONNECTED: return QCoreApplication::translate("ZovEnums", QT_TRANSLATE_NOOP("ZovEnums", "DISCONNECTED"));
    }
    // Reached only for a value that matches no case, such as an int cast to the enum.
    return QString();
}

// Finds the state's key through keyName and translates it only when that key is one of the listed
// names. The list is searched by text, so its order need not follow the enum.
QString ZovEnums::ZovDuplexStateName(const ZovDuplexState &value)
{
    // The source text of each name is its state's key: the translation files
    // hold the words in every language, English included.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_NON_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SUPPLY_SENS_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SUPPLY_SENS_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SLOT_SENS_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SLOT_SENS_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_PASS_SENS_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_PASS_SENS_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SHELL_SENS1_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SHELL_SENS1_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SHELL_SENS2_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SHELL_SENS2_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_EJECT_SENS_ON"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_EJECT_SENS_OFF"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SLOT_FG_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_JAMMING_SHELL_FG_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_SUPPLY_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_SLOT_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_PASS_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_SHELL_SENS1"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_SHELL_SENS2"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_REMAIN_EJECT_SENS"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_CAPSTAN_TRAPZ_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SHELL_ROLLER_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PINCH_OPEN_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PINCH_CLOSE_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PINCH_INIT_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PINCH_POS_UNKNOWN"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PASS_GUIDE_SUPPLY_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PASS_GUIDE_SHELL_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PASS_GUIDE_EJECT_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PASS_GUIDE_INIT_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_PASS_GUIDE_POS_UNKNOWN"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SIDE_GUIDE_HOME_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SIDE_GUIDE_POS_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SIDE_GUIDE_INIT_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_ACT_GUIDE_HOME_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SHELL_ROTATE_HOME_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SHELL_ROTATE_REV_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_LEVER_DOWN_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_LEVER_LOCK_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_LEVER_UP_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_CUTTER_HOME_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_CUTTER_AWAY_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_CUTTER_INIT_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_CUTTER_POS_UNKNOWN"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_TRAY_OUT"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_TOP_COVER_OPEN"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_SYSTEM_ERROR"),
        QT_TRANSLATE_NOOP("ZovEnums", "UCS_NONCONNECT"),
    };
    // A shared value reads as its first key, as in the logs.
    const QByteArray key = keyName("ZovDuplexState", value).toLatin1();
    // A QByteArray compared with a C string compares the characters, not the pointers.
    for (const char *name : names) {
        if (key == name)
            return QCoreApplication::translate("ZovEnums", name);
    }
    // Reached for a value whose key is not listed or that has no key at all. The placeholder takes
    // the raw int value.
    return QCoreApplication::translate("ZovEnums", "Unknown state %1").arg(int(value));
}

// Only Cm selects centimetres; any other metrics value reads inches. A size with no name, such as
// CSP_8x6, gives an empty string.
QString ZovEnums::ZovMediaSizeToString(const ZovMediaSize &size, const ZovMetrics &metrics)
{
    const QMap<ZovMediaSize, QString> &map = metrics == Cm ? m_mediaSizeToCmStr : m_mediaSizeToInchStr;
    return map.value(size);
}

// The spelling follows the metrics source at the time of each call, so the same size can read
// differently after the source changes.
QString ZovEnums::ZovMediaSizeToString(const ZovMediaSize &size)
{
    return ZovMediaSizeToString(size, CurrentMetrics());
}

// Reads the name in the current spelling, so an inch name is not found while centimetres are
// current.
ZovEnums::ZovMediaSize ZovEnums::StringToZovMediaSize(const QString &name)
{
    return StringToZovMediaSize(name, CurrentMetrics());
}

// The lookup is exact and case-sensitive: "4X6" is not found, and an unknown name gives the enum
// value 0. "8xA4" gives CSP_A4x8, the later of the two rows sharing that name.
ZovEnums::ZovMediaSize ZovEnums::StringToZovMediaSize(const QString &name, const ZovMetrics &metrics)
{
    const QMap<QString, ZovMediaSize> &map = metrics == Cm ? m_cmStrToMediaSize : m_inchStrToMediaSize;
    const auto it = map.constFind(name);
    return it == map.constEnd() ? static_cast<ZovMediaSize>(0) : it.value();
}

// An unknown size gives QSize(0, 0), which is valid but empty. A default QSize() would be invalid
// instead.
QSize ZovEnums::ZovMediaSizeToQSize(const ZovMediaSize &size)
{
    const auto it = m_sizesMap.constFind(size);
    return it == m_sizesMap.constEnd() ? QSize(0, 0) : it.value();
}

// A fixed list. It includes CSP_8x6 and CSP_8x6D, which have dimensions but no name in kSizeNames.
bool ZovEnums::SupportsMulticut(ZovMediaSize size)
{
    return isOneOf(size, {ZovEnums::CSP_6x2, ZovEnums::CSP_5x3, ZovEnums::CSP_4x4, ZovEnums::CSP_6x4, ZovEnums::CSP_6x4_2IN, ZovEnums::CSP_6x4P5, ZovEnums::CSP_8x4, ZovEnums::CSP_8x5, ZovEnums::CSP_A4x5, ZovEnums::CSP_A5, ZovEnums::CSP_8x6, ZovEnums::CSP_8x4D, ZovEnums::CSP_8x5D, ZovEnums::CSP_8x6D, ZovEnums::CSP_6x8D});
}

// A fixed list without the _2IN variants: CSP_4x4_2IN reads false, although buildSizes gives it
// the same dimensions as CSP_4x4.
bool ZovEnums::IsSquare(ZovMediaSize size)
{
    return isOneOf(size, {ZovEnums::CSP_4x4, ZovEnums::CSP_4P5x4P5, ZovEnums::CSP_5x5, ZovEnums::CSP_6x6, ZovEnums::CSP_8x8, ZovEnums::CSP_8x8D});
}

// Relies on the enum's numeric order: every value from CSP_8x4D to CSP_8x12D counts, whatever
// names lie between them.
bool ZovEnums::IsDuplex(ZovMediaSize size)
{
    return size >= CSP_8x4D && size <= CSP_8x12D;
}

// Replaces the process-wide source; an empty source brings back the inches answer.
void ZovEnums::SetMetricsSource(MetricsSource source)
{
    s_metricsSource = std::move(source);
}

// The source is called on each use, and its answer is not cached.
ZovEnums::ZovMetrics ZovEnums::CurrentMetrics()
{
    return s_metricsSource ? s_metricsSource() : Inches;
}
