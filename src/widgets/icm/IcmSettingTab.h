#pragma once

#include "ISettingTab.h"
#include "LMRepository.h"

#include <QFutureWatcher>
#include <QList>
#include <QMap>
#include <QString>

class IcmInfo;
class QComboBox;
class QLabel;
class QPushButton;
class SettingsModel;

// The ICC profile chosen for each printer key, with the profile's date and
// description; another profile of the key's folder can be chosen, or a new
// profile file added to it. Every change is saved at once. The profile
// information is read on a worker after the rows are shown.
class IcmSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    struct Row
    {
        const char *label;
        QString printerKey;
        // The settings property holding the chosen file name.
        const char *property;
        QComboBox *combo = nullptr;
        QLabel *dateLabel = nullptr;
        QLabel *descriptionLabel = nullptr;
        QPushButton *addButton = nullptr;
    };

    explicit IcmSettingTab(LMRepository *repository, QWidget *parent = nullptr);
    ~IcmSettingTab() override;

    QString GetTabName() override;

    // The rows in display order.
    const QList<Row> &Rows() const { return m_rows; }
    QString DateFormat() const { return m_dateFormat; }
    bool IsBusy() const;

signals:
    // The profile information of every row has been read and shown.
    void profileInfoLoaded();
    // An Add Profile request ended (`added`: the file is in the folder).
    void addProfileFinished(bool added);

private slots:
    void onProfileChanged(int row, int index);
    void onAddProfileClicked(int row);
    void onCloseButtonclicked(bool checked);
    void onProfileInfoFinished();
    void onAddCheckFinished();

private:
    using DetailsMap = QMap<QString, QList<LMRepository::ColorProfileDetails>>;
    struct AddCheck
    {
        bool readable = false;
        LMRepository::ColorProfileDetails details;
    };

    void populateRow(int row, const QString &storedFileName);
    void showRecord(int row, const IcmInfo *record);
    void applyDetails(int row, const LMRepository::ColorProfileDetails &details);
    bool saveSettings();
    void setAddButtonsEnabled(bool enabled);

    LMRepository *m_repository = nullptr;
    SettingsModel *m_settings = nullptr;
    QList<Row> m_rows;
    QString m_dateFormat;

    QFutureWatcher<DetailsMap> *m_infoWatcher = nullptr;
    QFutureWatcher<AddCheck> *m_addWatcher = nullptr;
    // From the start of each worker until its result has been handled.
    bool m_infoRunning = false;
    bool m_addRunning = false;
    int m_addRow = -1;
    QString m_addPath;
};
