#pragma once

#include "ZovEnums.h"
#include "ZovPrintJobData.h"

#include <QObject>
#include <QString>

// One print of one prepared image file on one named printer. Made by the job
// preparation, owned by the print queue once added, deleted by the queue
// when a print result names its id. A job is not changed once queued.
class ZovPrintJob : public QObject
{
    Q_OBJECT

public:
    explicit ZovPrintJob(QObject *parent = nullptr);
    ZovPrintJob(QString id, QObject *parent = nullptr);

    QString Id() const { return m_id; }
    void SetId(QString value) { m_id = value; }
    QString PrinterSerialNumber() const { return m_printerSerialNumber; }
    void SetPrinterSerialNumber(QString value) { m_printerSerialNumber = value; }
    QString ImagePath() const { return m_imagePath; }
    void SetImagePath(QString value) { m_imagePath = value; }
    QString PatternImagePath() const { return m_patternImagePath; }
    void SetPatternImagePath(QString value) { m_patternImagePath = value; }
    ZovEnums::ZovDeviceIDs PrinterModel() const { return m_printerModel; }
    void SetPrinterModel(ZovEnums::ZovDeviceIDs value) { m_printerModel = value; }
    ZovEnums::ZovMediaSize Media() const { return m_media; }
    void SetMedia(ZovEnums::ZovMediaSize value) { m_media = value; }
    ZovEnums::ZovMediaSize OriginalMedia() const { return m_originalMedia; }
    void SetOriginalMedia(ZovEnums::ZovMediaSize value) { m_originalMedia = value; }
    bool IsDuplex() const { return m_duplex; }
    void SetIsDuplex(bool value) { m_duplex = value; }
    ZovEnums::ZovOvercoat Overcoat() const { return m_overcoat; }
    void SetOvercoat(ZovEnums::ZovOvercoat value) { m_overcoat = value; }
    QString IccProfile() const { return m_iccProfile; }
    void SetIccProfile(QString value) { m_iccProfile = value; }
    int Layout() const { return m_layout; }
    void SetLayout(int value) { m_layout = value; }
    bool IsFront() const { return m_front; }
    void SetIsFront(bool value) { m_front = value; }
    bool IsHighResolution() const { return m_highResolution; }
    void SetIsHighResolution(bool value) { m_highResolution = value; }
    bool IsHighDensity() const { return m_highDensity; }
    void SetIsHighDensity(bool value) { m_highDensity = value; }
    bool IsDecurl() const { return m_decurl; }
    void SetIsDecurl(bool value) { m_decurl = value; }
    bool IsDemo() const { return m_demo; }
    void SetIsDemo(bool value) { m_demo = value; }

    // A new job with the same parent, a fresh id and every other field copied.
    ZovPrintJob *Duplicate() const;
    // Value copy of every field.
    ZovPrintJobData ToData() const;

    // A new random id: a UUID as text without braces (36 characters).
    static QString NewId();

private:
    QString m_id = QStringLiteral("EMPTY");
    QString m_printerSerialNumber;
    QString m_imagePath;
    QString m_patternImagePath;
    ZovEnums::ZovDeviceIDs m_printerModel = ZovEnums::MERIDA;
    ZovEnums::ZovMediaSize m_media = ZovEnums::Null;
    ZovEnums::ZovMediaSize m_originalMedia = ZovEnums::Null;
    bool m_duplex = false;
    ZovEnums::ZovOvercoat m_overcoat = ZovEnums::OVERCOAT_FINISH_GLOSSY;
    QString m_iccProfile;
    int m_layout = 1;
    bool m_front = true;
    bool m_highResolution = false;
    bool m_highDensity = false;
    bool m_decurl = false;
    bool m_demo = false;
};
