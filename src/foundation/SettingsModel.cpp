/*
 * Fills a SettingsModel with the station's defaults, split into four groups that can each be
 * restored alone: print and general options, ICC profile names, colour corrections, and e-mail
 * alerts. The constructor runs all four, with Reset before ResetIcm. Because of that order, the
 * profiles are chosen while the region is "unset" and take the non-regional names.
 */
#include "SettingsModel.h"

#include <QtDebug>

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent)
{
    // Registered under this name so that the ColorRGBSetting properties can be carried by QVariant
    // and looked up by type name.
    qRegisterMetaType<ColorRGBSetting>("ColorRGBSetting");
    Reset();
    ResetIcm();
    ResetColors();
    ResetEmailAlert();
}

SettingsModel::~SettingsModel()
{
    qDebug() << "SettingsModel::~SettingsModel";
}

void SettingsModel::Reset()
{
    m_printsQuantity = 1;
    m_finishType = ZovEnums::OVERCOAT_FINISH_GLOSSY;
    m_partialMatteOvercoat = ZovEnums::OVERCOAT_FINISH_PMATTE11;
    m_resolution = ZovEnums::RES_300DPI;
    m_metrics = ZovEnums::Inches;
    m_language = QStringLiteral("unset");
    // The "unset" value matches neither "Asia" nor "US" in ResetIcm.
    m_region = QStringLiteral("unset");
    m_startMinimized = false;
    m_archiveImages = true;
    m_highDensity = true;
    m_minimumRemainingPrintsWarning = 21;
    m_minimumRemainingPrintsError = 1;
    m_minimumRemainingPrintsErrorMessage = false;
    m_multiCutSecsTimeout = 10;
    m_twoInchesCutOffset = 0;
    m_decurl = true;
    m_additionalLmPath = QString();
}

void SettingsModel::ResetIcm()
{
    // These are exact, case-sensitive matches. For example, "US" gives VT15_cAM, VT25_cAM and
    // VT330_cAM, "Asia" gives only VT15_cAM, and any other value gives the three non-regional
    // names.
    const bool asia = m_region == QLatin1String("Asia");
    const bool us = m_region == QLatin1String("US");

    m_lx7ColorProfile = QStringLiteral("LX7.icm");
    m_vt15ColorProfile = (asia || us) ? QStringLiteral("VT15_cAM.icm") : QStringLiteral("VT15_NEL-2017.icc");
    m_vt25ColorProfile = us ? QStringLiteral("VT25_cAM.icm") : QStringLiteral("VT25_0101.icm");
    m_vt330ColorProfile = us ? QStringLiteral("VT330_cAM.icc") : QStringLiteral("VT330_cEU.icc");
    m_vt450PpColorProfile = QStringLiteral("VT450_tPP.icc");
    m_vt450SdColorProfile = QStringLiteral("VT450_tSD.icc");
    m_pz270PdColorProfile = QStringLiteral("PD_PZ270-GLBv1.icc");
    m_pz270SdColorProfile = QStringLiteral("SD_PZ270-GLBv1.icc");
    m_vt330MmColorProfile = QStringLiteral("VT330(Metallic)_Ultra.icm");
    m_vt450MmColorProfile = QStringLiteral("VT450(Metallic)_Ultra.icm");
}

void SettingsModel::ResetColors()
{
    m_useIcm = true;
    m_useAutoCorrection = false;
    m_syncChannels = false;
    m_gamma = ColorRGBSetting(1, 1, 1);
    m_brightness = ColorRGBSetting(0, 0, 0);
    m_contrast = ColorRGBSetting(0, 0, 0);
    m_rgb = ColorRGBSetting(0, 0, 0);
    m_saturation = 100;
    m_sharpness = 0;
}

void SettingsModel::ResetEmailAlert()
{
    // The two recipient lists are left untouched here; they are empty only from construction.
    m_smtpHost = QString();
    m_smtpPort = 465;
    m_smtpUser = QString();
    m_smtpPassword = QString();
    m_scheduledSendEnabled = false;
    // A valid midnight time, unlike the null QTime the field holds before this runs.
    m_scheduledSendTime = QTime(0, 0, 0, 0);
    m_scheduledSendRetryTime = 15;
    m_scheduledSendSmtpSender = QString();
    m_alertSendEnabled = false;
    m_alertSendPaperError = false;
    m_alertSendPaperWarning = 21;
    m_alertSendSmtpSender = QString();
}
