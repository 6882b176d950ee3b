#pragma once

#include "ZovEnums.h"

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

class AdjustBorderScene;
class BorderModel;
class LMRepository;
class QGraphicsView;
class QLineEdit;
class QPushButton;
class QResizeEvent;

// Creates or edits one border or partial-matte pattern of one print size:
// a name and one image per orientation (one square image for a square
// size). Each imported image is checked against the print size; a border's
// hole is found from its transparency and can be moved and resized by hand.
// Confirm checks the input, puts the images into the record's folder, saves
// the size's list and accepts the dialog; until then nothing of the record
// or the disk changes. Anything that fails is reported and the dialog stays
// open with the record and the disk as they were.
class EditBorderDialog : public QDialog
{
    Q_OBJECT

public:
    EditBorderDialog(BorderModel *border, ZovEnums::ZovMediaSize size, LMRepository *repository,
                     QWidget *parent = nullptr);
    ~EditBorderDialog() override;

    AdjustBorderScene *HorizontalScene() const { return m_horizontalScene; }
    AdjustBorderScene *VerticalScene() const { return m_verticalScene; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onImportHorizontalBorderClicked(bool checked);
    void onImportVerticalBorderClicked(bool checked);
    void onImportSquareBorderClicked(bool checked);
    void onCloseButtonClicked(bool checked);
    void onConfirmButtonClicked(bool checked);

private:
    enum class Orientation { Horizontal, Vertical, Square };

    // Asks for a file and takes it when it fits.
    void importImage(Orientation orientation);
    // The reason the file cannot be used, or an empty string.
    QString checkImage(Orientation orientation, const QString &path, QSize *size, QRect *hole) const;
    // The name's problem, or an empty string.
    QString checkName(const QString &name, const QList<BorderModel *> &list) const;
    bool isPattern() const;

    BorderModel *m_border = nullptr;
    int m_mediaSize = -1;
    LMRepository *m_repository = nullptr;
    bool m_isSquare = false;
    QLineEdit *m_nameEdit = nullptr;
    QGraphicsView *m_horizontalView = nullptr;
    AdjustBorderScene *m_horizontalScene = nullptr;
    QGraphicsView *m_verticalView = nullptr;
    AdjustBorderScene *m_verticalScene = nullptr;
    QString m_horizontalImageFileName;
    QSize m_horizontalImageSize;
    QRect m_horizontalImageHole;
    QString m_verticalImageFileName;
    QSize m_verticalImageSize;
    QRect m_verticalImageHole;
    QString m_horizontalImagePath;
    QString m_verticalImagePath;
    QString m_storedHorizontalImagePath;
    QString m_storedVerticalImagePath;
};
