#pragma once

#include "BorderServices.h"
#include "ISettingTab.h"

#include <QList>

class AvailableBorderWidget;
class BorderModel;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QVBoxLayout;

// The page both border tabs are made of: a print-size chooser, one row per
// record of the page's kind for that size, Add, and Back. At most one record
// of the kind is enabled per size. Every change is saved at once; a save
// that fails is reported and the records are put back as they were.
class BorderListSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    ~BorderListSettingTab() override;

    // The print size chosen (a ZovEnums::ZovMediaSize value), -1 for none.
    int MediaSize() const { return m_mediaSize; }
    QList<AvailableBorderWidget *> Rows() const { return m_rows; }

protected:
    // partialMatte: the page lists the partial-matte patterns (and offers no
    // duplex size) instead of the standard borders.
    BorderListSettingTab(const BorderServices &services, bool partialMatte, QWidget *parent);

private slots:
    void onPrintSizeComboChanged(int index);
    void onBorderButtonToggled(QAbstractButton *button, bool checked);
    void onEditButtonClicked(BorderModel *border);
    void onRemoveButtonClicked(BorderModel *border);
    void onCloseButtonClicked(bool checked);
    void onAddBorderButtonClicked(bool checked);

private:
    void populateFormats();
    void loadRows();
    void reloadRows();
    void clearRows();
    bool isPageKind(const BorderModel *border) const;
    QString removalQuestion() const;

    QComboBox *m_printSizeCombo = nullptr;
    QVBoxLayout *m_bordersLayout = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QPushButton *m_addButton = nullptr;
    int m_mediaSize = -1;
    BorderServices m_services;
    bool m_partialMatte = false;
    QList<AvailableBorderWidget *> m_rows;
};
