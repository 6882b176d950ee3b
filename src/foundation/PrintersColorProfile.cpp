/*
 * Defines the ten printer keys and maps a printer model with its media class to a key and the
 * profile file name the settings hold for that key. ForPrinter picks by model first. Only the
 * VT330_DEF/VT331_DEF, VT450 and PZ270 cases also look at the media class. Each key constant's
 * text is what names the profile folder.
 */
#include "PrintersColorProfile.h"

#include "SettingsModel.h"

const QString PrintersColorProfile::LX7 = QStringLiteral("LX7");
const QString PrintersColorProfile::VT15 = QStringLiteral("VT15");
// The constant VT25 holds the text "VT25_DX", so folder lookups use that text, not the constant's
// name.
const QString PrintersColorProfile::VT25 = QStringLiteral("VT25_DX");
const QString PrintersColorProfile::VT330 = QStringLiteral("VT330");
const QString PrintersColorProfile::VT450_PP = QStringLiteral("VT450PP");
const QString PrintersColorProfile::VT450_SD = QStringLiteral("VT450SD");
const QString PrintersColorProfile::PZ270_PD = QStringLiteral("PZ270PD");
const QString PrintersColorProfile::PZ270_SD = QStringLiteral("PZ270SD");
const QString PrintersColorProfile::VT330_MM = QStringLiteral("VT330MM");
const QString PrintersColorProfile::VT450_MM = QStringLiteral("VT450MM");

QStringList PrintersColorProfile::AllKeys()
{
    return { LX7, VT15, VT25, VT330, VT450_PP, VT450_SD, PZ270_PD, PZ270_SD, VT330_MM, VT450_MM };
}

PrintersColorProfile::Choice PrintersColorProfile::ForPrinter(ZovEnums::ZovDeviceIDs model,
                                                              ZovEnums::ZovMediaClass mediaClass,
                                                              const SettingsModel &settings)
{
    // Tested before any other class in the VT330 and VT450 cases, so MM media picks the _MM key
    // there ahead of ZTR.
    const bool metallic = mediaClass == ZovEnums::MM;
    switch (model) {
    case ZovEnums::KC:
        return {VT15, settings.Vt15ColorProfile()};
    case ZovEnums::KCB:
    case ZovEnums::VT25DUP_DEF:
        return {VT25, settings.Vt25ColorProfile()};
    case ZovEnums::KD:
        return {LX7, settings.Lx7ColorProfile()};
    case ZovEnums::VT330_DEF:
    case ZovEnums::VT331_DEF:
        if (metallic)
            return {VT330_MM, settings.Vt330MmColorProfile()};
        return {VT330, settings.Vt330ColorProfile()};
    case ZovEnums::VT450:
        if (metallic)
            return {VT450_MM, settings.Vt450MmColorProfile()};
        // For VT450, any class other than MM and ZTR falls through to VT450_SD.
        if (mediaClass == ZovEnums::ZTR)
            return {VT450_PP, settings.Vt450PpColorProfile()};
        return {VT450_SD, settings.Vt450SdColorProfile()};
    case ZovEnums::PZ270:
        // PZ270 splits on QXL alone: every other class, MM included, gets PZ270_SD.
        if (mediaClass == ZovEnums::QXL)
            return {PZ270_PD, settings.Pz270PdColorProfile()};
        return {PZ270_SD, settings.Pz270SdColorProfile()};
    default:
        return {};
    }
}
