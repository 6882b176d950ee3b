#include "PrintersColorProfile.h"

const QString PrintersColorProfile::LX7 = QStringLiteral("LX7");
const QString PrintersColorProfile::VT15 = QStringLiteral("VT15");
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
