#pragma once

#include <QFrame>
#include <QPixmap>
#include <QRect>

class PhotoItem;
class QLabel;
class QTimer;
class QToolButton;

// The tile of one photo on the prints tab: the part of the thumbnail its crop
// rectangle covers, shaped like the print, above the file name. A single
// click (reported 250 ms later) selects or deselects; a double click opens
// the crop dialog.
class PhotoItemPreview : public QFrame
{
    Q_OBJECT

public:
    PhotoItemPreview(PhotoItem *item, QWidget *parent = nullptr);
    ~PhotoItemPreview() override;

    PhotoItem *GetPhotoItem() const { return m_photoItem; }
    void SetSelected(bool selected);
    bool IsSelected() const;

    // How long a first click waits for a second one.
    static const int s_doubleClickInterval = 250;

signals:
    void clicked(PhotoItemPreview *preview);
    void doubleClicked(PhotoItemPreview *preview);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void onPhotoItemLoaded();
    void onPhotoItemCropChanged(QRect cropRect);
    void onImageClicked(bool checked);
    void onDoubleClickTimeout();

private:
    void showPicture(const QRect &cropRect, bool wholeWhenNull);
    void recalcLabelSize();
    void manageClick();

    PhotoItem *m_photoItem;
    QToolButton *m_imageButton = nullptr;
    int m_clickCount = 0;
    QTimer *m_clickTimer = nullptr;
    // The picture at the size it was cut from the thumbnail; the button
    // shows it scaled to its box.
    QPixmap m_picture;
};
