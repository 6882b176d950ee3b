/*
 * Holds lookup tables between enum values and the strings or indices used by the printer core, as
 * static maps that Initialize builds once from literal tables. Each forward map is filled from its
 * table and its inverse is derived from it. Every Get function is a single lookup that returns a
 * fixed fallback for a missing key.
 */
#include "Mapper.h"

QMap<ZovEnums::ZovMediaSize, QString> Mapper::MediaEnumToStringMap;
QMap<QString, ZovEnums::ZovMediaSize> Mapper::MediaStringToEnumMap;
QMap<ZovEnums::ZovDeviceIDs, QString> Mapper::PrinterModelEnumToStringMap;
QMap<QString, ZovEnums::ZovDeviceIDs> Mapper::PrinterModelStringToEnumMap;
QMap<ZovEnums::ZovOvercoat, int> Mapper::OvercoatEnumToIntMap;
QMap<int, ZovEnums::ZovOvercoat> Mapper::OvercoatIntToEnumMap;
QMap<ZovEnums::ZovMediaSize, ZovEnums::ZovMediaSize> Mapper::DuplexFormatToSimplexFormatMap;
QMap<ZovEnums::ZovMediaSize, ZovEnums::ZovMediaSize> Mapper::SimplexFormatToDuplexFormatMap;

namespace {
// Each forward value becomes an inverse key. Because insert replaces and the forward map iterates
// in ascending key order, two keys sharing a value would leave the larger key in the inverse.
template <typename K, typename V>
void fillInverse(const QMap<K, V> &forward, QMap<V, K> &inverse)
{
    for (auto it = forward.constBegin(); it != forward.constEnd(); ++it)
        inverse.insert(it.value(), it.key());
}

// Uses constFind, not operator[], so a missed key adds no entry and the maps stay as Initialize
// left them.
template <typename K, typename V>
V lookup(const QMap<K, V> &map, const K &key, const V &fallback)
{
    const auto it = map.constFind(key);
    return it == map.constEnd() ? fallback : it.value();
}
} // namespace

void Mapper::Initialize()
{
    using E = ZovEnums;

    // Print-size strings of the printer core's layout tables.
    const std::pair<E::ZovMediaSize, const char *> media[] = {
        {E::CSP_6x2, "6x2"}, {E::CSP_4x2, "4x2"}, {E::CSP_4P5x2, "4.5x2"},
        {E::CSP_5x3, "5x3.5"}, {E::CSP_4x4, "4x4"}, {E::CSP_6x4, "6x4"},
        {E::CSP_6x4_2IN, "6x4_2IN"}, {E::CSP_4P5x4P5, "4.5x4.5"}, {E::CSP_6x4P5, "6x4.5"},
        {E::CSP_8x4, "8x4"}, {E::CSP_5x5, "5x5"}, {E::CSP_5x7, "5x7"},
        {E::CSP_8x5, "8x5"}, {E::CSP_A4x5, "A4x5"}, {E::CSP_A5, "A5"},
        {E::CSP_6x6, "6x6"}, {E::CSP_6x8, "6x8"}, {E::CSP_6x8_2IN, "6x8_2IN"},
        {E::CSP_8x6, "8x6"}, {E::CSP_A4x6, "A4x6"}, {E::CSP_6x9, "6x9"},
        {E::CSP_8x7, "8x7"}, {E::CSP_8x8, "8x8"}, {E::CSP_A4x8, "A4x8"},
        {E::CSP_8x9, "8x9"}, {E::CSP_8x10, "8x10"}, {E::CSP_A4_LENGTH, "8xA4"},
        {E::CSP_8x12, "8x12"}, {E::CSP_A4x10, "A4x10"}, {E::CSP_A4, "A4"},
        {E::CSP_4x6_ON_4P5x6, "4x6_ON_4.5x6"}, {E::CSP_4x4_REAL, "4x4_R"}, {E::CSP_4x6, "4x6"},
        {E::CSP_4x8, "4x8"}, {E::CSP_4P5x6, "4.5x6"}, {E::CSP_4P5x8, "4.5x8"},
    };
    // QMap::insert replaces an existing key, so running Initialize again leaves the same contents
    // rather than duplicates.
    for (const auto &m : media)
        MediaEnumToStringMap.insert(m.first, QString::fromLatin1(m.second));
    fillInverse(MediaEnumToStringMap, MediaStringToEnumMap);

    // Model strings that device discovery reports.
    const std::pair<E::ZovDeviceIDs, const char *> models[] = {
        {E::KC, "VT15"}, {E::KCB, "VT25"}, {E::KD, "VTLX7"}, {E::VT25DUP_DEF, "VT25D"},
        {E::VT330_DEF, "VT330"}, {E::VT450, "VT450"}, {E::PZ270, "PZ270"},
    };
    for (const auto &m : models)
        PrinterModelEnumToStringMap.insert(m.first, QString::fromLatin1(m.second));
    fillInverse(PrinterModelEnumToStringMap, PrinterModelStringToEnumMap);

    // Overcoat indices 1..7 of the printer core.
    const E::ZovOvercoat overcoats[] = {
        E::OVERCOAT_FINISH_GLOSSY, E::OVERCOAT_FINISH_MATTE1, E::OVERCOAT_FINISH_FINEMATTE,
        E::OVERCOAT_FINISH_LUSTER, E::OVERCOAT_FINISH_PMATTE11, E::OVERCOAT_FINISH_PMATTE12,
        E::OVERCOAT_FINISH_PMATTE13,
    };
    // Counting from 1 gives OVERCOAT_FINISH_GLOSSY index 1 through OVERCOAT_FINISH_PMATTE13 index
    // 7.
    int index = 1;
    for (E::ZovOvercoat o : overcoats)
        OvercoatEnumToIntMap.insert(o, index++);
    fillInverse(OvercoatEnumToIntMap, OvercoatIntToEnumMap);

    // Duplex sizes and the single-sided size each is printed as.
    const std::pair<E::ZovMediaSize, E::ZovMediaSize> duplex[] = {
        {E::CSP_8x4D, E::CSP_8x4}, {E::CSP_8x4Dx2, E::CSP_8x4x2}, {E::CSP_8x4Dx3, E::CSP_8x4x3},
        {E::CSP_8x5D, E::CSP_8x5}, {E::CSP_8x6D, E::CSP_8x6}, {E::CSP_6x8D, E::CSP_6x8},
        {E::CSP_8x8D, E::CSP_8x8}, {E::CSP_8x10D, E::CSP_8x10}, {E::CSP_8x12D, E::CSP_8x12},
    };
    for (const auto &d : duplex)
        DuplexFormatToSimplexFormatMap.insert(d.first, d.second);
    fillInverse(DuplexFormatToSimplexFormatMap, SimplexFormatToDuplexFormatMap);
}

ZovEnums::ZovMediaSize Mapper::GetMediaEnumFromString(QString value)
{
    // An exact, case-sensitive match on the stored strings: "A4" gives CSP_A4, while "a4" gives
    // Null.
    return lookup(MediaStringToEnumMap, value, ZovEnums::Null);
}

QString Mapper::GetMediaStringFromEnum(ZovEnums::ZovMediaSize value)
{
    return lookup(MediaEnumToStringMap, value, QString());
}

ZovEnums::ZovDeviceIDs Mapper::GetPrinterModelEnumFromString(QString value)
{
    // An unlisted model string falls back to MERIDA, which has no entry in the forward table, so
    // mapping it back yields an empty string.
    return lookup(PrinterModelStringToEnumMap, value, ZovEnums::MERIDA);
}

QString Mapper::GetPrinterModelStringFromEnum(ZovEnums::ZovDeviceIDs value)
{
    return lookup(PrinterModelEnumToStringMap, value, QString());
}

int Mapper::GetOvercoatIntFromEnum(ZovEnums::ZovOvercoat value)
{
    // The fallback 1 is GLOSSY's own index, and GetOvercoatEnumFromInt sends any index outside
    // 1..7, such as 0, to GLOSSY. Unknown values on either side therefore meet at glossy.
    return lookup(OvercoatEnumToIntMap, value, 1);
}

ZovEnums::ZovOvercoat Mapper::GetOvercoatEnumFromInt(int value)
{
    return lookup(OvercoatIntToEnumMap, value, ZovEnums::OVERCOAT_FINISH_GLOSSY);
}

ZovEnums::ZovMediaSize Mapper::GetSimplexFormatFromDuplexFormat(ZovEnums::ZovMediaSize value)
{
    // For example, CSP_8x6D gives CSP_8x6, and through the inverse CSP_8x6 gives CSP_8x6D. A size
    // with no duplex pair, such as CSP_A4, gives Null.
    return lookup(DuplexFormatToSimplexFormatMap, value, ZovEnums::Null);
}

ZovEnums::ZovMediaSize Mapper::GetDuplexFormatFromSimplexFormat(ZovEnums::ZovMediaSize value)
{
    return lookup(SimplexFormatToDuplexFormatMap, value, ZovEnums::Null);
}
