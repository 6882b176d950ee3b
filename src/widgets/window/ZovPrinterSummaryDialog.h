#pragma once

#include "ZovEnums.h"

#include <QDialog>

class SettingsModel;
class ZovPrinter;

// The details of one printer as a two-column table of light boxes: identity,
// state, media, counters, sensors, its ICC profile, the duplex unit and the
// print sizes it can print. A snapshot taken when the dialog is built.
class ZovPrinterSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    ZovPrinterSummaryDialog(ZovPrinter *printer, QWidget *parent = nullptr);
    ~ZovPrinterSummaryDialog() override;

    // The ICC profile file name the settings hold for a model and its media
    // (PP, PD, metallic); empty for a model without a profile setting.
    static QString getColorProfileNameFromPrinterModel(const SettingsModel *settings, ZovEnums::ZovDeviceIDs model,
                                                       bool isPP, bool isPD, bool isMM);

private slots:
    void onCloseButtonClicked(bool checked);
};
