#pragma once

#include "ZovEnums.h"

#include <QString>
#include <QStringList>

class SettingsModel;

// The printer keys: each names one folder of ICC profiles in the repository
// (and in every region folder of the shipped profile packages) and pairs
// with one ICC profile setting.
class PrintersColorProfile
{
public:
    static const QString LX7;
    static const QString VT15;
    static const QString VT25;
    static const QString VT330;
    static const QString VT450_PP;
    static const QString VT450_SD;
    static const QString PZ270_PD;
    static const QString PZ270_SD;
    static const QString VT330_MM;
    static const QString VT450_MM;

    // The ten keys in the order above.
    static QStringList AllKeys();

    // The ICC profile of a printer model with its media class: the printer
    // key (the profile folder) and the profile file the settings choose for
    // it. Both empty for a model that takes no profile. The job preparation,
    // the printer details and the software summary all ask here.
    struct Choice
    {
        QString key;
        QString fileName;
    };
    static Choice ForPrinter(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaClass mediaClass,
                             const SettingsModel &settings);
};
