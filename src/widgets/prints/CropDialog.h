#pragma once

#include <QDialog>

class CropScene;
class PhotoItem;
class QGraphicsView;
class QPushButton;

// Lets the operator choose which part of one photo is printed: the photo
// fitted into the view with a red crop frame (CropScene). Save stores the
// frame, in source pixels, as the photo's crop rectangle chosen by the user.
class CropDialog : public QDialog
{
    Q_OBJECT

public:
    CropDialog(PhotoItem *item, QWidget *parent = nullptr);
    ~CropDialog() override;

    CropScene *Scene() const { return m_scene; }

    // The dialog's fixed size: within the main window it opens over.
    static const int s_dialogWidth = 880;
    static const int s_dialogHeight = 500;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onCancelButtonClicked(bool checked);
    void onResetButtonClicked(bool checked);
    void onSaveButtonClicked(bool checked);

private:
    void saveCrop();

    QGraphicsView *m_view = nullptr;
    PhotoItem *m_photoItem;
    CropScene *m_scene = nullptr;
};
