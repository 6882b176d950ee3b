#pragma once

#include "ZovEnums.h"

#include <QString>

// Plain value copy of everything the station knows about one printer. The
// printer query fills these on its worker thread; the printer manager turns
// them into (or copies them onto) ZovPrinter objects on the GUI thread.
struct ZovPrinterRecord
{
    int id = 0;
    ZovEnums::ZovDeviceIDs model = ZovEnums::MERIDA;
    QString serialNumber;
    QString firmware;
    QString iccVersion;
    ZovEnums::ZovMediaSize installedMedia = ZovEnums::Null;
    ZovEnums::ZovMediaClass mediaClass = ZovEnums::LX;
    ZovEnums::ZovPrinterState state = ZovEnums::IDLE;
    int hDpi = 0;
    int vDpi = 0;
    int remainingPrints = 0;
    int remainingQuantity = 0;
    int counterLife = 0;
    int counterA = 0;
    int counterB = 0;
    int counterP = 0;
    int counterM = 0;
    int counterDuplex = 0;
    int counterMatte = 0;
    int freeBuffers = 0;
    int humidity = 0;
    int headTemperature = 0;
    bool duplex = false;
    bool isAmerican = false;
    ZovEnums::ZovDuplexState duplexState = static_cast<ZovEnums::ZovDuplexState>(0);
    QString duplexFirmwareVersion;
    bool iSerialEnabled = false;
    QString cvd;
    QString mediaLot;

    // A state of 1000 or above (DISCONNECTED included).
    bool IsInError() const { return static_cast<int>(state) >= 1000; }
};
