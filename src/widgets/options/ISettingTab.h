#pragma once

#include <QString>
#include <QWidget>

class QPaintEvent;

// Base of every tab of the options dialog: the tabs' common look, their
// title, and the signal by which a tab asks the dialog to close.
class ISettingTab : public QWidget
{
    Q_OBJECT

public:
    explicit ISettingTab(QWidget *parent = nullptr);
    ~ISettingTab() override;

    // The tab's title, a translated key; the base has none.
    virtual QString GetTabName();

    // The style sheet every tab carries.
    static QString TabStyleSheet();

signals:
    void closeOptionsPopup();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    // Empty here: a tab that must react declares its own slots of these names
    // (the options dialog connects them by name).
    void onSettingsChanged();
    void onBordersChanged();
};
