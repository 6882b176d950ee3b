#pragma once

#include "ZovEnums.h"

#include <QString>

// Value copy of one print job, taken on the GUI thread when a print run
// starts, so the run never reads the live job objects.
struct ZovPrintJobData
{
    QString id;
    QString printerSerialNumber;
    QString imagePath;
    QString patternImagePath;
    ZovEnums::ZovDeviceIDs printerModel = ZovEnums::MERIDA;
    ZovEnums::ZovMediaSize media = ZovEnums::Null;
    ZovEnums::ZovMediaSize originalMedia = ZovEnums::Null;
    bool duplex = false;
    ZovEnums::ZovOvercoat overcoat = ZovEnums::OVERCOAT_FINISH_GLOSSY;
    QString iccProfile;
    int layout = 1;
    bool front = true;
    bool highResolution = false;
    bool highDensity = false;
    bool decurl = false;
    bool demo = false;
};
