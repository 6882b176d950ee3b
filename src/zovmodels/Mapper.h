#pragma once

#include "ZovEnums.h"

#include <QMap>
#include <QString>

// Maps between the program's enumerations and the strings and indices of the
// printer protocol core, and between each duplex print size and the
// single-sided size it is printed as. Empty until Initialize() runs once at
// start-up; read-only afterwards (lookups never add entries).
class Mapper
{
public:
    Mapper() = default;

    static void Initialize();

    static ZovEnums::ZovMediaSize GetMediaEnumFromString(QString value);
    static QString GetMediaStringFromEnum(ZovEnums::ZovMediaSize value);
    static ZovEnums::ZovDeviceIDs GetPrinterModelEnumFromString(QString value);
    static QString GetPrinterModelStringFromEnum(ZovEnums::ZovDeviceIDs value);
    static int GetOvercoatIntFromEnum(ZovEnums::ZovOvercoat value);
    static ZovEnums::ZovOvercoat GetOvercoatEnumFromInt(int value);
    static ZovEnums::ZovMediaSize GetSimplexFormatFromDuplexFormat(ZovEnums::ZovMediaSize value);
    static ZovEnums::ZovMediaSize GetDuplexFormatFromSimplexFormat(ZovEnums::ZovMediaSize value);

    static QMap<ZovEnums::ZovMediaSize, QString> MediaEnumToStringMap;
    static QMap<QString, ZovEnums::ZovMediaSize> MediaStringToEnumMap;
    static QMap<ZovEnums::ZovDeviceIDs, QString> PrinterModelEnumToStringMap;
    static QMap<QString, ZovEnums::ZovDeviceIDs> PrinterModelStringToEnumMap;
    static QMap<ZovEnums::ZovOvercoat, int> OvercoatEnumToIntMap;
    static QMap<int, ZovEnums::ZovOvercoat> OvercoatIntToEnumMap;
    static QMap<ZovEnums::ZovMediaSize, ZovEnums::ZovMediaSize> DuplexFormatToSimplexFormatMap;
    static QMap<ZovEnums::ZovMediaSize, ZovEnums::ZovMediaSize> SimplexFormatToDuplexFormatMap;
};
