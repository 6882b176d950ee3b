#pragma once

#include "ISettingTab.h"
#include "ZovEnums.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

class FlowLayout;
class PhotoItem;
class PhotoItemPreview;
class QButtonGroup;
class QLabel;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The first tab of the options dialog, where the operator prints by hand:
// photos imported, dropped or handed in by the main window become tiles; a
// print size is chosen from the sizes the known printers support; Print
// crops every selected photo into the folder "queue" and sends the results
// to the print queue, the same way as the watch folders do.
class PrintsSettingTab : public ISettingTab
{
    Q_OBJECT

public:
    explicit PrintsSettingTab(QStringList files, QWidget *parent = nullptr);
    ~PrintsSettingTab() override;

    QString GetTabName() override;

    // True from Print until the last crop result of the run is handled.
    bool IsProcessing() const { return m_expectedCount > 0; }
    // Asked before the options dialog closes: while a run is processing the
    // dialog must stay open (its prepared files still wait for their jobs);
    // the operator is told why (a notice that goes when the run ends) and
    // false is returned.
    Q_INVOKABLE bool canCloseOptions();

    // Tiles and photos, in load order (tests and the renderer look at them).
    QList<PhotoItem *> PhotoItems() const { return m_photoItems; }
    QList<PhotoItemPreview *> Previews() const;
    ZovEnums::ZovMediaSize SelectedPrintSize() const { return m_selectedPrintSize; }

public slots:
    // Return or Enter in the options dialog: the same as the Print button.
    void triggerPrintButtonClick();
    // Connected by the options dialog to the repository's signals.
    void onSettingsChanged();
    void onBordersChanged();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onCloseButtonclicked(bool checked);
    void onImportImagesButtonClicked(bool checked);
    void onCropClicked(bool checked);
    void onPrintButtonClicked(bool checked);
    void onFormatSelected(bool checked);
    void loadImportedFiles(QStringList fileNames);
    void onPhotoItemPreviewClicked(PhotoItemPreview *preview);
    void onPhotoItemPreviewDoubleClicked(PhotoItemPreview *preview);
    void onCropFinished(bool success, QString originFilePath, QSize size);

private:
    // What became of one photo of a run.
    struct RunResult
    {
        QString target;
        QSize size;
        bool prepared = false;
    };

    void populateFormatsList();
    ZovEnums::ZovMediaSize getSelectedFormat() const;
    int calculateSpacingForFormatList(QString name) const;
    QString radioStyleSheet(const QString &name) const;
    void updateProcessingImagesLabel();
    void updateSelectedImagesLabel();
    // Reserves a free name for the prepared file of the source in "queue".
    QString getCroppedFilePath(QString source, ZovEnums::ZovMediaSize size);
    void applyPrintSize(PhotoItem *item, ZovEnums::ZovMediaSize size) const;
    int selectedCount() const { return int(m_photoItems.size() - m_deselectedItems.size()); }
    // Prepares and queues the jobs of the given prepared photos, copy by
    // copy in photo order, and sets each print file's record to the prints
    // queued (a file without job is dropped); returns the photos that got no
    // job at all or not all of their copies.
    int queueResults(const QList<PhotoItem *> &items);
    void dropPreparedFile(PhotoItem *item);
    void finishRun();

    QVBoxLayout *m_formatListLayout = nullptr;
    QWidget *m_formatListWidget = nullptr;
    FlowLayout *m_previewsLayout = nullptr;
    QScrollArea *m_previewsArea = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_cropButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QButtonGroup *m_formatGroup = nullptr;
    QStringList m_handedInFiles;
    ZovEnums::ZovMediaSize m_selectedPrintSize = ZovEnums::Null;
    PhotoItemPreview *m_currentPreview = nullptr;
    QList<PhotoItem *> m_photoItems;
    QList<PhotoItem *> m_deselectedItems;
    int m_processedCount = 0;
    int m_expectedCount = 0;

    // The run under way: its print size and copies (taken when Print was
    // pressed), its photos in order, and what became of each.
    ZovEnums::ZovMediaSize m_runSize = ZovEnums::Null;
    int m_runCopies = 1;
    QList<PhotoItem *> m_runItems;
    QHash<PhotoItem *, RunResult> m_runResults;
    int m_failedCount = 0;
    // The notice that the dialog waits for the run; closed when it ends.
    QPointer<QMessageBox> m_waitNotice;
};
