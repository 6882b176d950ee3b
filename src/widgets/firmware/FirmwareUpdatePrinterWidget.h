#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
#include "ZovPrinter.h"

// One printer's row of the firmware update tab: name and serial number,
// firmware (followed every second), date of the last update made from this
// station, and one column holding the check button, which gives way to the
// download progress (and what follows it: verifying, asking) or to the busy
// bar while the printer is being flashed.
class FirmwareUpdatePrinterWidget : public QWidget
{
    Q_OBJECT

public:
    // dateFormat: how the last update's date is shown (by the language).
    FirmwareUpdatePrinterWidget(ZovPrinter *printer, QDate lastUpdate, const QString &dateFormat,
                                QWidget *parent = nullptr);
    ~FirmwareUpdatePrinterWidget() override;

    ZovPrinter *GetPrinter() const { return m_printer; }
    QString SerialNumber() const { return m_serialNumber; }

    void SetDownloadProgressBarVisible(bool visible);
    void SetDownloadProgressBarValue(int percent);
    // No announced length: a busy bar instead of a percentage.
    void SetDownloadProgressBarBusy();
    // The work after the download: a busy bar and what is being done.
    void SetVerifying();
    void SetAsking();
    void SetUpdateFwProgressBarVisible(bool visible);

    static constexpr int s_refreshInterval = 1000;
    // The share of the row's width each of its four columns takes (name,
    // firmware, last update, action); the tab's headings take the same.
    // The firmware's column, with the shortest texts, gives way to the
    // others: long date headings and check buttons in some languages.
    static constexpr int s_columnStretch[4] = {3, 2, 3, 3};

signals:
    void checkForUpdateClicked(FirmwareUpdatePrinterWidget *widget);

private slots:
    void onCheckForUpdateClicked(bool checked);
    void onTimerTimeout();

private:
    // Shows the download bar, the update bar or, with neither, the check
    // button.
    void showStage(bool downloading, bool updating);
    void showBusy(const QString &text);

    QPointer<ZovPrinter> m_printer;
    QString m_serialNumber;
    QLabel *m_firmwareLabel = nullptr;
    QPushButton *m_checkButton = nullptr;
    QProgressBar *m_downloadBar = nullptr;
    QLabel *m_downloadLabel = nullptr;
    QProgressBar *m_updateBar = nullptr;
    QLabel *m_updateLabel = nullptr;
    QTimer *m_timer = nullptr;
};
