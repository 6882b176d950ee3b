#pragma once

#include "ZovEnums.h"
#include "ZovMediaSizePrintRule.h"
#include "ZovPrinterRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class SettingsModel;

// The station's picture of one printer as the last printer query reported
// it. The serial number is the printer's identity. The printer manager keeps
// one object per serial number for the whole run and copies every new report
// into it with Update(), which emits updated().
//
// Besides the reported values the class knows what each model can do with
// the media installed in it: the print sizes it can print, the finishes, the
// print rules (how many images of a size share one print) and the priority
// keys of the printer choice. The static forms of those answers take plain
// values, so code off the GUI thread can ask them without a printer object.
class ZovPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ZovPrinter(QObject *parent = nullptr);
    // Test printer: the given values, firmware "VT_TEST 09.00", life counter
    // 100, counter M 20, 300 dpi both ways, not American, media class LX.
    ZovPrinter(int id, const ZovEnums::ZovDeviceIDs &model, const ZovEnums::ZovMediaSize &installedMedia,
               const QString &serialNumber, int remainingPrints, QObject *parent = nullptr);
    // A printer made from a query record (every field, the media batch included).
    explicit ZovPrinter(const ZovPrinterRecord &record, QObject *parent = nullptr);

    int Id() const { return m_id; }
    void SetId(int value) { m_id = value; }
    ZovEnums::ZovDeviceIDs Model() const { return m_model; }
    void SetModel(const ZovEnums::ZovDeviceIDs &value) { m_model = value; }
    QString SerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(const QString &value) { m_serialNumber = value; }
    QString Firmware() const { return m_firmware; }
    // Stores the text and parses FirmwareVersion() from it.
    void SetFirmware(const QString &value);
    double FirmwareVersion() const { return m_firmwareVersion; }
    QString IccVersion() const { return m_iccVersion; }
    void SetIccVersion(const QString &value) { m_iccVersion = value; }
    ZovEnums::ZovMediaSize InstalledMedia() const { return m_installedMedia; }
    void SetInstalledMedia(const ZovEnums::ZovMediaSize &value) { m_installedMedia = value; }
    ZovEnums::ZovPrinterState State() const { return m_state; }
    void SetState(const ZovEnums::ZovPrinterState &value) { m_state = value; }
    // What the operator must do for the station's sake, a sentence shown
    // under the printer's row (empty: nothing); a change is announced with
    // updated().
    QString Note() const { return m_note; }
    void SetNote(const QString &value)
    {
        if (value == m_note)
            return;
        m_note = value;
        emit updated();
    }
    int HDpi() const { return m_hDpi; }
    void SetHDpi(int value) { m_hDpi = value; }
    int VDpi() const { return m_vDpi; }
    void SetVDpi(int value) { m_vDpi = value; }
    int RemainingPrints() const { return m_remainingPrints; }
    void SetRemainingPrints(int value) { m_remainingPrints = value; }
    int RemainingQuantity() const { return m_remainingQuantity; }
    void SetRemainingQuantity(int value) { m_remainingQuantity = value; }
    int CounterLife() const { return m_counterLife; }
    void SsetCounterLife(int value) { m_counterLife = value; }
    int CounterA() const { return m_counterA; }
    void SetCounterA(int value) { m_counterA = value; }
    int CounterB() const { return m_counterB; }
    void SetCounterB(int value) { m_counterB = value; }
    int CounterP() const { return m_counterP; }
    void SetCounterP(int value) { m_counterP = value; }
    int CounterM() const { return m_counterM; }
    void SetCounterM(int value) { m_counterM = value; }
    int CounterDuplex() const { return m_counterDuplex; }
    void SetCounterDuplex(int value) { m_counterDuplex = value; }
    int CounterMatte() const { return m_counterMatte; }
    void SetCounterMatte(int value) { m_counterMatte = value; }
    int FreeBuffers() const { return m_freeBuffers; }
    void SetFreeBuffers(int value) { m_freeBuffers = value; }
    int Humidity() const { return m_humidity; }
    void SetHumidity(int value) { m_humidity = value; }
    int HeadTemperature() const { return m_headTemperature; }
    void SetHeadTemperature(int value) { m_headTemperature = value; }
    // The stored flag is kept for copies only; IsDuplex() answers by model.
    void SetIsDuplex(bool value) { m_duplex = value; }
    bool IsDuplex() const { return m_model == ZovEnums::VT25DUP_DEF; }
    bool IsAmerican() const { return m_isAmerican; }
    void SetIsAmerican(bool value) { m_isAmerican = value; }
    ZovEnums::ZovDuplexState DuplexState() const { return m_duplexState; }
    void SetDuplexState(const ZovEnums::ZovDuplexState &value) { m_duplexState = value; }
    QString DuplexFirmwareVersion() const { return m_duplexFirmwareVersion; }
    void SetDuplexFirmwareVersion(const QString &value) { m_duplexFirmwareVersion = value; }
    bool IsISerialEnabled() const { return m_iSerialEnabled; }
    void SetISerialEnabled(const bool &value) { m_iSerialEnabled = value; }
    QString CVD() const { return m_cvd; }
    void SetCVD(const QString &value) { m_cvd = value; }
    ZovEnums::ZovMediaClass MediaClass() const { return m_mediaClass; }
    void SetMediaClass(const ZovEnums::ZovMediaClass &value) { m_mediaClass = value; }
    QString MediaLot() const { return m_mediaLot; }
    void SetMediaLot(const QString &value) { m_mediaLot = value; }

    // Copies every reported value of other (not the media batch), then
    // emits updated() once. other may be this object.
    void Update(const ZovPrinter *other);
    // The same from a query record.
    void Update(const ZovPrinterRecord &record);
    // Every field as a value record.
    ZovPrinterRecord ToRecord() const;

    bool IsKAOrKB() const { return m_model == ZovEnums::KA || m_model == ZovEnums::KB; }
    bool IsLX7() const { return m_model == ZovEnums::KD; }
    bool IsVT15() const { return m_model == ZovEnums::KC; }
    bool IsVT330() const { return IsVT330Model(m_model); }
    bool IsVT450() const { return m_model == ZovEnums::VT450; }
    bool IsPZ270() const { return m_model == ZovEnums::PZ270; }
    bool IsPP() const { return m_mediaClass == ZovEnums::ZTR; }
    bool IsPD() const { return m_mediaClass == ZovEnums::QXL; }
    bool IsMM() const { return m_mediaClass == ZovEnums::MM; }
    // The remaining quantity is odd (a negative quantity never counts).
    bool HalfUsedCondition() const { return m_remainingQuantity % 2 == 1; }
    bool IsInError() const { return static_cast<int>(m_state) >= 1000; }
    ZovEnums::ZovPrinterType GetPrinterType() const;

    QString GetReadableDeviceName() const;
    // Installed media name in the unit of the metrics setting plus the
    // media suffix of the model (" MM", " PP", " SD", " PD"); "?" when unknown.
    QString GetReadableInstalledMediaSize() const;
    // "<device name> (<installed media>) / <serial number>"
    QString GetLogReadableDeviceName() const;
    // Alert codes (ZovPrinterAlertType): 2 paper error, 1 paper warning, by
    // the alert settings handed in with SetSettings (none without them).
    QList<int> GetCurrentAlerts() const;
    // The settings the alerts are read from; the printer manager hands in
    // its own to every printer it makes.
    void SetSettings(SettingsModel *settings);

    QList<ZovEnums::ZovMediaSize> GetSupportedMediaSizes() const;
    bool SupportsMediaSize(ZovEnums::ZovMediaSize size) const;
    bool SupportsOvercoat(ZovEnums::ZovOvercoat overcoat) const;
    bool SupportsPartialMatte() const;
    QList<ZovMediaSizePrintRule> GetMeidaSizePrintRules(bool cutPaper) const;
    int GetPriorityInstalledMediaSizeKey() const;
    int GetPriorityKey(ZovEnums::ZovMediaSize size) const;
    // The print size a job of the given size is sent as on this printer:
    // a duplex size becomes its single-sided size, then the model's remaps
    // apply (6x8 turned for the wide models, the PZ270 sizes of its media).
    ZovEnums::ZovMediaSize GetJobMedia(ZovEnums::ZovMediaSize size) const;

    // Value forms of the answers above.
    static double parseFirmwareVersion(const QString &firmware);
    static bool IsVT330Model(ZovEnums::ZovDeviceIDs model)
    {
        return model == ZovEnums::VT330_DEF || model == ZovEnums::VT331_DEF;
    }
    static QString ReadableDeviceName(ZovEnums::ZovDeviceIDs model, double firmwareVersion, bool isAmerican);
    static QString ReadableInstalledMediaSize(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaClass mediaClass,
                                              ZovEnums::ZovMediaSize installedMedia, ZovEnums::ZovMetrics metrics);
    static QList<ZovEnums::ZovMediaSize> SupportedMediaSizes(ZovEnums::ZovDeviceIDs model,
                                                             ZovEnums::ZovMediaSize installedMedia,
                                                             double firmwareVersion);
    static bool SupportsOvercoat(ZovEnums::ZovDeviceIDs model, double firmwareVersion,
                                 ZovEnums::ZovOvercoat overcoat);
    static QList<ZovMediaSizePrintRule> MediaSizePrintRules(ZovEnums::ZovDeviceIDs model, bool halfUsed,
                                                            bool cutPaper);
    static ZovEnums::ZovMediaSize JobMedia(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize installedMedia,
                                           ZovEnums::ZovMediaSize size);
    static QList<int> CurrentAlerts(int remainingPrints, bool paperErrorAlerts, int paperWarningLevel);

    static const QList<ZovEnums::ZovMediaSize> s_mediaSizesForPriority;
    static const QList<ZovEnums::ZovDeviceIDs> s_deviceIdsForPriority;
    // LX7 printers from this firmware on are the HS variant.
    static constexpr double s_KDHSMinFirmwareVersion = 2.04;

signals:
    void updated();

private:
    void apply(const ZovPrinterRecord &record);

    int m_id = 0;
    ZovEnums::ZovDeviceIDs m_model = ZovEnums::MERIDA;
    QString m_serialNumber;
    QString m_note;
    QString m_firmware;
    double m_firmwareVersion = 0.0;
    QString m_iccVersion;
    ZovEnums::ZovMediaSize m_installedMedia = ZovEnums::Null;
    ZovEnums::ZovPrinterState m_state = ZovEnums::IDLE;
    int m_hDpi = 0;
    int m_vDpi = 0;
    int m_remainingPrints = 0;
    int m_remainingQuantity = 0;
    int m_counterLife = 0;
    int m_counterA = 0;
    int m_counterB = 0;
    int m_counterP = 0;
    int m_counterM = 0;
    int m_counterDuplex = 0;
    int m_counterMatte = 0;
    int m_freeBuffers = 0;
    int m_humidity = 0;
    int m_headTemperature = 0;
    bool m_duplex = false;
    bool m_isAmerican = false;
    ZovEnums::ZovDuplexState m_duplexState = static_cast<ZovEnums::ZovDuplexState>(0);
    QString m_duplexFirmwareVersion;
    bool m_iSerialEnabled = false;
    QString m_cvd;
    ZovEnums::ZovMediaClass m_mediaClass = ZovEnums::LX;
    QString m_mediaLot;
    QPointer<SettingsModel> m_settings;
};
