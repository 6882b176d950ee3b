/*
 * Holds every station setting in a plain field, each exposed through a Q_PROPERTY so that code
 * walking the meta-object can read and write it by name. The in-class initializers only give the
 * fields defined values; the constructor then overwrites them through the four reset groups.
 * Getters return by value, and setters assign with no checks and no signals, so any range rules
 * belong to the callers. ResetIcm reads m_region, so a region must be stored before it for the
 * regional profiles to apply.
 */
#pragma once

#include "ColorRGBSetting.h"
#include "ZovEnums.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

// Every user setting of the station, one property each. The properties are
// written to the settings file as XML elements in declaration order, so the
// order below is the order of the file. Setters only store the value: saving
// is a separate request to the repository (LMRepository::SaveSettings).
class SettingsModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("XmlName", "Settings")
    Q_PROPERTY(int printsQuantity READ PrintsQuantity WRITE SetPrintsQuantity)
    Q_PROPERTY(ZovEnums::ZovOvercoat finishType READ Overcoat WRITE SetOvercoat)
    Q_PROPERTY(ZovEnums::ZovOvercoat partialMatteOvercoat READ PartialMatteOvercoat WRITE SetPartialMatteOvercoat)
    Q_PROPERTY(ZovEnums::ZovResolution resolution READ Resolution WRITE SetResolution)
    Q_PROPERTY(ZovEnums::ZovMetrics metrics READ Metrics WRITE SetMetrics)
    Q_PROPERTY(QString language READ Language WRITE SetLanguage)
    Q_PROPERTY(QString region READ Region WRITE SetRegion)
    Q_PROPERTY(bool startMinimized READ IsStartMinimized WRITE SetStartMinimized)
    Q_PROPERTY(bool archiveImages READ IsArchiveImages WRITE SetArchiveImages)
    Q_PROPERTY(bool highDensity READ IsHighDensity WRITE SetHighDensity)
    Q_PROPERTY(int minimumRemainingPrintsWarning READ MinRemainingPrintsWarning WRITE SetMinRemainingPrintsWarning)
    Q_PROPERTY(int minimumRemainingPrintsError READ MinRemainingPrintsError WRITE SetMinRemainingPrintsError)
    Q_PROPERTY(bool minimumRemainingPrintsErrorMessage READ MinRemainingPrintsErrorMessage WRITE SetMinRemainingPrintsErrorMessage)
    Q_PROPERTY(int multiCutSecsTimeout READ MultiCutSecsTimeout WRITE SetMultiCutSecsTimeout)
    Q_PROPERTY(int twoInchesCutOffset READ TwoInchesCutOffset WRITE SetTwoInchesCutOffset)
    Q_PROPERTY(bool decurl READ IsDecurl WRITE SetDecurl)
    Q_PROPERTY(QString lx7ColorProfile READ Lx7ColorProfile WRITE SetLx7ColorProfile)
    Q_PROPERTY(QString vt15ColorProfile READ Vt15ColorProfile WRITE SetVt15ColorProfile)
    Q_PROPERTY(QString vt25ColorProfile READ Vt25ColorProfile WRITE SetVt25ColorProfile)
    Q_PROPERTY(QString vt330ColorProfile READ Vt330ColorProfile WRITE SetVt330ColorProfile)
    Q_PROPERTY(QString vt450PpColorProfile READ Vt450PpColorProfile WRITE SetVt450PpColorProfile)
    Q_PROPERTY(QString vt450SdColorProfile READ Vt450SdColorProfile WRITE SetVt450SdColorProfile)
    Q_PROPERTY(QString pz270PdColorProfile READ Pz270PdColorProfile WRITE SetPz270PdColorProfile)
    Q_PROPERTY(QString pz270SdColorProfile READ Pz270SdColorProfile WRITE SetPz270SdColorProfile)
    Q_PROPERTY(QString vt330MmColorProfile READ Vt330MmColorProfile WRITE SetVt330MmColorProfile)
    Q_PROPERTY(QString vt450MmColorProfile READ Vt450MmColorProfile WRITE SetVt450MmColorProfile)
    Q_PROPERTY(QString additionalLmPath READ AdditionalLMPath WRITE SetAdditionalLMPath)
    Q_PROPERTY(bool useIcm READ IsUseIcm WRITE SetUseIcm)
    Q_PROPERTY(bool useAutoCorrection READ IsUseAutoCorrection WRITE SetUseAutoCorrection)
    Q_PROPERTY(bool syncChannels READ IsSyncChannels WRITE SetSyncChannels)
    Q_PROPERTY(ColorRGBSetting gamma READ Gamma WRITE SetGamma)
    Q_PROPERTY(ColorRGBSetting brightness READ Brightness WRITE SetBrightness)
    Q_PROPERTY(ColorRGBSetting contrast READ Contrast WRITE SetContrast)
    Q_PROPERTY(ColorRGBSetting rgb READ RGB WRITE SetRGB)
    Q_PROPERTY(int saturation READ Saturation WRITE SetSaturation)
    Q_PROPERTY(int sharpness READ Sharpness WRITE SetSharpness)
    Q_PROPERTY(QString smtpHost READ SmtpHost WRITE SetSmtpHost)
    Q_PROPERTY(int smtpPort READ SmtpPort WRITE SetSmtpPort)
    Q_PROPERTY(QString smtpUser READ SmtpUser WRITE SetSmtpUser)
    Q_PROPERTY(QString smtpPassword READ SmtpPassword WRITE SetSmtpPassword)
    Q_PROPERTY(bool scheduledSendEnabled READ IsScheduleSendEnabled WRITE SetScheduledSendEnabled)
    Q_PROPERTY(QTime scheduledSendTime READ ScheduledSendTime WRITE SetScheduledSendTime)
    Q_PROPERTY(int scheduledSendRetryTime READ ScheduledSendRetryTime WRITE SetScheduledSendRetryTime)
    Q_PROPERTY(QString scheduledSendSmtpSender READ ScheduledSendSmtpSender WRITE SetScheduledSendSmtpSender)
    Q_PROPERTY(QStringList scheduledSendSmtpRecipients READ ScheduledSendSmtpRecipients WRITE SetScheduledSendSmtpRecipients)
    Q_PROPERTY(bool alertSendEnabled READ IsAlertSendEnabled WRITE SetAlertSendEnabled)
    Q_PROPERTY(bool alertSendPaperError READ IsAlertSendPaperError WRITE SetAlertSendPaperError)
    Q_PROPERTY(int AlertSendPaperWarning READ AlertSendPaperWarning WRITE SetAlertSendPaperWarning)
    Q_PROPERTY(QString alertSendSmtpSender READ AlertSendSmtpSender WRITE SetAlertSendSmtpSender)
    Q_PROPERTY(QStringList alertSendSmtpRecipients READ AlertSendSmtpRecipients WRITE SetAlertSendSmtpRecipients)

public:
    // Runs Reset, ResetIcm, ResetColors and ResetEmailAlert in that order, so a fresh model
    // already holds the defaults rather than the zeroed initializers.
    explicit SettingsModel(QObject *parent = nullptr);
    // Only writes a debug line.
    ~SettingsModel() override;

    // Print options, language, region, thresholds and the additional folder.
    void Reset();
    // The ten ICC profile names; three of them follow the current region.
    void ResetIcm();
    // Colour corrections and the use of ICC profiles.
    void ResetColors();
    // SMTP and e-mail options; the two recipient lists are kept.
    void ResetEmailAlert();

    // Reset sets 1. The setter stores any int, 0 or negative included, as do the other int
    // setters.
    int PrintsQuantity() const { return m_printsQuantity; }
    void SetPrintsQuantity(const int &value) { m_printsQuantity = value; }
    // Backs the finishType property; Reset sets OVERCOAT_FINISH_GLOSSY.
    ZovEnums::ZovOvercoat Overcoat() const { return m_finishType; }
    void SetOvercoat(const ZovEnums::ZovOvercoat &value) { m_finishType = value; }
    // A separate overcoat value from finishType; Reset sets OVERCOAT_FINISH_PMATTE11.
    ZovEnums::ZovOvercoat PartialMatteOvercoat() const { return m_partialMatteOvercoat; }
    void SetPartialMatteOvercoat(const ZovEnums::ZovOvercoat &value) { m_partialMatteOvercoat = value; }
    // Reset sets RES_300DPI.
    ZovEnums::ZovResolution Resolution() const { return m_resolution; }
    void SetResolution(const ZovEnums::ZovResolution &value) { m_resolution = value; }
    // Reset sets Inches.
    ZovEnums::ZovMetrics Metrics() const { return m_metrics; }
    void SetMetrics(const ZovEnums::ZovMetrics &value) { m_metrics = value; }
    // Holds "unset" after Reset until a language is chosen; any string is stored.
    QString Language() const { return m_language; }
    void SetLanguage(const QString &value) { m_language = value; }
    // Storing a region does not change the profile names. Only a later ResetIcm picks the regional
    // ones, comparing exactly against "Asia" and "US". Reset also puts the region back to "unset".
    QString Region() const { return m_region; }
    void SetRegion(const QString &value) { m_region = value; }
    // Reset sets false here, while archiveImages and highDensity below get true.
    bool IsStartMinimized() const { return m_startMinimized; }
    void SetStartMinimized(const bool &value) { m_startMinimized = value; }
    bool IsArchiveImages() const { return m_archiveImages; }
    void SetArchiveImages(const bool &value) { m_archiveImages = value; }
    bool IsHighDensity() const { return m_highDensity; }
    void SetHighDensity(const bool &value) { m_highDensity = value; }
    // The warning threshold is 21 after Reset and the error threshold is 1. The two are stored
    // separately, and nothing here keeps one above the other.
    int MinRemainingPrintsWarning() const { return m_minimumRemainingPrintsWarning; }
    void SetMinRemainingPrintsWarning(const int &value) { m_minimumRemainingPrintsWarning = value; }
    int MinRemainingPrintsError() const { return m_minimumRemainingPrintsError; }
    void SetMinRemainingPrintsError(const int &value) { m_minimumRemainingPrintsError = value; }
    bool MinRemainingPrintsErrorMessage() const { return m_minimumRemainingPrintsErrorMessage; }
    void SetMinRemainingPrintsErrorMessage(const bool &value) { m_minimumRemainingPrintsErrorMessage = value; }
    // 10 after Reset, while TwoInchesCutOffset gets 0.
    int MultiCutSecsTimeout() const { return m_multiCutSecsTimeout; }
    void SetMultiCutSecsTimeout(const int &value) { m_multiCutSecsTimeout = value; }
    int TwoInchesCutOffset() const { return m_twoInchesCutOffset; }
    void SetTwoInchesCutOffset(const int &value) { m_twoInchesCutOffset = value; }
    bool IsDecurl() const { return m_decurl; }
    void SetDecurl(const bool &value) { m_decurl = value; }
    // ResetIcm stores bare file names such as "LX7.icm". This class never resolves them to a file
    // or checks that one exists, and the same holds for the nine profile names below.
    QString Lx7ColorProfile() const { return m_lx7ColorProfile; }
    void SetLx7ColorProfile(const QString &value) { m_lx7ColorProfile = value; }
    // Depends on the region: the cAM profile for "Asia" and "US", the NEL-2017 one otherwise.
    QString Vt15ColorProfile() const { return m_vt15ColorProfile; }
    void SetVt15ColorProfile(const QString &value) { m_vt15ColorProfile = value; }
    // cAM only for "US"; "Asia" keeps VT25_0101 like every other region.
    QString Vt25ColorProfile() const { return m_vt25ColorProfile; }
    void SetVt25ColorProfile(const QString &value) { m_vt25ColorProfile = value; }
    // cAM only for "US", cEU otherwise.
    QString Vt330ColorProfile() const { return m_vt330ColorProfile; }
    void SetVt330ColorProfile(const QString &value) { m_vt330ColorProfile = value; }
    // The remaining six profile names are the same for every region.
    QString Vt450PpColorProfile() const { return m_vt450PpColorProfile; }
    void SetVt450PpColorProfile(const QString &value) { m_vt450PpColorProfile = value; }
    QString Vt450SdColorProfile() const { return m_vt450SdColorProfile; }
    void SetVt450SdColorProfile(const QString &value) { m_vt450SdColorProfile = value; }
    QString Pz270PdColorProfile() const { return m_pz270PdColorProfile; }
    void SetPz270PdColorProfile(const QString &value) { m_pz270PdColorProfile = value; }
    QString Pz270SdColorProfile() const { return m_pz270SdColorProfile; }
    void SetPz270SdColorProfile(const QString &value) { m_pz270SdColorProfile = value; }
    QString Vt330MmColorProfile() const { return m_vt330MmColorProfile; }
    void SetVt330MmColorProfile(const QString &value) { m_vt330MmColorProfile = value; }
    QString Vt450MmColorProfile() const { return m_vt450MmColorProfile; }
    void SetVt450MmColorProfile(const QString &value) { m_vt450MmColorProfile = value; }
    // Emptied by Reset and by no other reset group.
    QString AdditionalLMPath() const { return m_additionalLmPath; }
    void SetAdditionalLMPath(const QString &value) { m_additionalLmPath = value; }
    // ResetColors turns ICM use on and turns auto-correction and channel sync off.
    bool IsUseIcm() const { return m_useIcm; }
    void SetUseIcm(const bool &value) { m_useIcm = value; }
    bool IsUseAutoCorrection() const { return m_useAutoCorrection; }
    void SetUseAutoCorrection(const bool &value) { m_useAutoCorrection = value; }
    bool IsSyncChannels() const { return m_syncChannels; }
    void SetSyncChannels(const bool &value) { m_syncChannels = value; }
    // ResetColors sets gamma to 1 on each channel, while brightness, contrast and RGB get 0.
    ColorRGBSetting Gamma() const { return m_gamma; }
    void SetGamma(const ColorRGBSetting &value) { m_gamma = value; }
    ColorRGBSetting Brightness() const { return m_brightness; }
    void SetBrightness(const ColorRGBSetting &value) { m_brightness = value; }
    ColorRGBSetting Contrast() const { return m_contrast; }
    void SetContrast(const ColorRGBSetting &value) { m_contrast = value; }
    // Returns a ColorRGBSetting by value, so changing the result alters the model only once it is
    // passed back to SetRGB. The same goes for the other three colour settings.
    ColorRGBSetting RGB() const { return m_rgb; }
    void SetRGB(const ColorRGBSetting &value) { m_rgb = value; }
    // 100 after ResetColors, while Sharpness gets 0.
    int Saturation() const { return m_saturation; }
    void SetSaturation(const int &value) { m_saturation = value; }
    int Sharpness() const { return m_sharpness; }
    void SetSharpness(const int &value) { m_sharpness = value; }
    // Empty after ResetEmailAlert, with the port set to 465.
    QString SmtpHost() const { return m_smtpHost; }
    void SetSmtpHost(const QString &value) { m_smtpHost = value; }
    int SmtpPort() const { return m_smtpPort; }
    void SetSmtpPort(const int &value) { m_smtpPort = value; }
    // User and password are emptied by ResetEmailAlert. Otherwise they are stored as given, with
    // no change made in this class.
    QString SmtpUser() const { return m_smtpUser; }
    void SetSmtpUser(const QString &value) { m_smtpUser = value; }
    QString SmtpPassword() const { return m_smtpPassword; }
    void SetSmtpPassword(const QString &value) { m_smtpPassword = value; }
    // Off after ResetEmailAlert, like alert sending.
    bool IsScheduleSendEnabled() const { return m_scheduledSendEnabled; }
    void SetScheduledSendEnabled(const bool &value) { m_scheduledSendEnabled = value; }
    // Midnight after ResetEmailAlert; before any reset, the field is a null QTime.
    QTime ScheduledSendTime() const { return m_scheduledSendTime; }
    void SetScheduledSendTime(const QTime &value) { m_scheduledSendTime = value; }
    // 15 after ResetEmailAlert; any int is stored.
    int ScheduledSendRetryTime() const { return m_scheduledSendRetryTime; }
    void SetScheduledSendRetryTime(const int &value) { m_scheduledSendRetryTime = value; }
    QString ScheduledSendSmtpSender() const { return m_scheduledSendSmtpSender; }
    void SetScheduledSendSmtpSender(const QString &value) { m_scheduledSendSmtpSender = value; }
    // No reset group touches either recipient list, so each holds what was last set and is empty
    // only from construction.
    QStringList ScheduledSendSmtpRecipients() const { return m_scheduledSendSmtpRecipients; }
    void SetScheduledSendSmtpRecipients(const QStringList &value) { m_scheduledSendSmtpRecipients = value; }
    // Alert sending and the paper-error alert are both off after ResetEmailAlert.
    bool IsAlertSendEnabled() const { return m_alertSendEnabled; }
    void SetAlertSendEnabled(const bool &value) { m_alertSendEnabled = value; }
    bool IsAlertSendPaperError() const { return m_alertSendPaperError; }
    void SetAlertSendPaperError(const bool &value) { m_alertSendPaperError = value; }
    // 21 after ResetEmailAlert, the same number Reset gives MinRemainingPrintsWarning, but the two
    // are stored and changed separately.
    int AlertSendPaperWarning() const { return m_alertSendPaperWarning; }
    void SetAlertSendPaperWarning(const int &value) { m_alertSendPaperWarning = value; }
    // Emptied by ResetEmailAlert, separately from the scheduled sender.
    QString AlertSendSmtpSender() const { return m_alertSendSmtpSender; }
    void SetAlertSendSmtpSender(const QString &value) { m_alertSendSmtpSender = value; }
    QStringList AlertSendSmtpRecipients() const { return m_alertSendSmtpRecipients; }
    void SetAlertSendSmtpRecipients(const QStringList &value) { m_alertSendSmtpRecipients = value; }

private:
    // These initializers only give each field a defined value until the constructor's reset calls
    // overwrite it.
    int m_printsQuantity = 0;
    ZovEnums::ZovOvercoat m_finishType = ZovEnums::ZovOvercoat(0);
    ZovEnums::ZovOvercoat m_partialMatteOvercoat = ZovEnums::ZovOvercoat(0);
    ZovEnums::ZovResolution m_resolution = ZovEnums::ZovResolution(0);
    ZovEnums::ZovMetrics m_metrics = ZovEnums::ZovMetrics(0);
    QString m_language;
    // Empty until Reset puts "unset" here.
    QString m_region;
    bool m_startMinimized = false;
    bool m_archiveImages = false;
    bool m_highDensity = false;
    int m_minimumRemainingPrintsWarning = 0;
    int m_minimumRemainingPrintsError = 0;
    bool m_minimumRemainingPrintsErrorMessage = false;
    int m_multiCutSecsTimeout = 0;
    int m_twoInchesCutOffset = 0;
    bool m_decurl = false;
    // Ten profile names, filled by ResetIcm and empty before it runs.
    QString m_lx7ColorProfile;
    QString m_vt15ColorProfile;
    QString m_vt25ColorProfile;
    QString m_vt330ColorProfile;
    QString m_vt450PpColorProfile;
    QString m_vt450SdColorProfile;
    QString m_pz270PdColorProfile;
    QString m_pz270SdColorProfile;
    QString m_vt330MmColorProfile;
    QString m_vt450MmColorProfile;
    QString m_additionalLmPath;
    bool m_useIcm = false;
    bool m_useAutoCorrection = false;
    bool m_syncChannels = false;
    // Default-constructed until ResetColors assigns them.
    ColorRGBSetting m_gamma;
    ColorRGBSetting m_brightness;
    ColorRGBSetting m_contrast;
    ColorRGBSetting m_rgb;
    int m_saturation = 0;
    int m_sharpness = 0;
    QString m_smtpHost;
    // 0 here; it becomes 465 once ResetEmailAlert runs.
    int m_smtpPort = 0;
    QString m_smtpUser;
    QString m_smtpPassword;
    bool m_scheduledSendEnabled = false;
    // A default QTime is null, not midnight.
    QTime m_scheduledSendTime;
    int m_scheduledSendRetryTime = 0;
    QString m_scheduledSendSmtpSender;
    QStringList m_scheduledSendSmtpRecipients;
    bool m_alertSendEnabled = false;
    bool m_alertSendPaperError = false;
    int m_alertSendPaperWarning = 0;
    QString m_alertSendSmtpSender;
    QStringList m_alertSendSmtpRecipients;
};
