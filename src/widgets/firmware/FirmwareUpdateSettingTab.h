#pragma once

#include "FirmwareUpdateFlow.h"
#include "ISettingTab.h"

#include <QList>
#include <QPointer>

class FirmwareUpdatePrinterWidget;
class IZovManager;
class LMApplication;

// Options tab with one row per connected printer and its firmware update.
// The update itself is the application's FirmwareUpdateFlow, which goes on
// when the options dialog closes; the tab starts it and shows its progress
// in the printer's row (also when the dialog is opened again meanwhile).
class FirmwareUpdateSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    // flow: the application's firmware update; manager: the printers (one
    // row each); dateFormat: how the last update's date is shown. Null
    // collaborators give a tab without rows.
    explicit FirmwareUpdateSettingTab(FirmwareUpdateFlow *flow = nullptr, IZovManager *manager = nullptr,
                                      const QString &dateFormat = QString(), QWidget *parent = nullptr);

    // The date format of the settings' language.
    static QString DateFormatOf(const LMApplication *app);
    ~FirmwareUpdateSettingTab() override;

    QString GetTabName() override;

    QList<FirmwareUpdatePrinterWidget *> Rows() const { return m_rows; }

private slots:
    void onCheckForUpdateClicked(FirmwareUpdatePrinterWidget *row);
    void onStageChanged(QString serialNumber, FirmwareUpdateFlow::Stage stage);
    void onDownloadProgress(QString serialNumber, qint64 bytesReceived, qint64 bytesTotal);
    void onCloseButtonClicked(bool checked);

private:
    FirmwareUpdatePrinterWidget *rowOf(const QString &serialNumber) const;

    QPointer<FirmwareUpdateFlow> m_flow;
    QList<FirmwareUpdatePrinterWidget *> m_rows;
};
