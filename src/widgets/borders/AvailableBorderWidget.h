#pragma once

#include "ZovEnums.h"

#include <QWidget>

class BorderModel;
class LMRepository;
class QAbstractButton;
class QButtonGroup;
class QPaintEvent;
class QToolButton;

// One row of the borders or partial-matte tab: the Enabled box, the name,
// small previews of both images and the edit and remove buttons. The box
// writes its state into the record; the page saves.
class AvailableBorderWidget : public QWidget
{
    Q_OBJECT

public:
    AvailableBorderWidget(BorderModel *border, ZovEnums::ZovMediaSize size, LMRepository *repository,
                          QWidget *parent = nullptr);
    ~AvailableBorderWidget() override;

    // The Enabled box joins the group (automatic id).
    void addToButtonGroup(QButtonGroup *group);
    // Unchecks the box and disables the record, without signalling.
    void uncheckBorder();
    // Shows the record's enabled state in the box, without signalling.
    void showRecordState();

    BorderModel *Border() const { return m_border; }
    QAbstractButton *EnabledBox() const { return m_enabledCheckBox; }

signals:
    void borderEnabledChange(QAbstractButton *button, bool checked);
    void editButtonClicked(BorderModel *border);
    void removeButtonClicked(BorderModel *border);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onBorderEnabledChanged(int state);
    void onEditButtonClicked(bool checked);
    void onRemoveButtonClicked(bool checked);

private:
    void setupBorderPreview(QToolButton *button, const QString &path);

    QAbstractButton *m_enabledCheckBox = nullptr;
    BorderModel *m_border = nullptr;
    int m_mediaSize = -1;
};
