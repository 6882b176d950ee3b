/*
 * Renders the prints tab inside the options dialog over a main window, and the crop dialog of one
 * photo. Six JPEG pictures of different shapes are drawn into a temporary folder and handed to the
 * dialog. The render then waits for the tab to list them and for every photo to load. After that,
 * each photo gets the same product and the third preview is deselected. The waits are bounded at 5
 * and 20 seconds, so a slow load gives a picture of an unfinished tab instead of a hang.
 */
#include "RenderRegistry.h"

#include "CropDialog.h"
#include "MainWindow.h"
#include "OptionsContainerDialog.h"
#include "PhotoItem.h"
#include "PhotoItemPreview.h"
#include "PrintsSettingTab.h"
#include "Product.h"
#include "SettingTabFactory.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// A picture with a sky, a sun and a hill, so crops are easy to see.
QString writePicture(const QString &folder, const QString &name, int width, int height, const QColor &sky)
{
    // The sun is centred at three quarters of the width and a quarter of the height, with a radius
    // of a tenth of the width. The hill is centred below the bottom edge, so only its top shows.
    // For 1200x800 the sun sits at (900,200) with radius 120, and the hill is centred at (400,960)
    // with radii 800 and 400, so its top is at 560.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, sky.lighter(140));
    gradient.setColorAt(1, sky);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(250, 210, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width * 3 / 4, height / 4), width / 10, width / 10);
    painter.setBrush(QColor(60, 140, 60));
    painter.drawEllipse(QPoint(width / 3, height + height / 5), width * 2 / 3, height / 2);
    painter.end();
    const QString path = QDir(folder).filePath(name);
    // The result of save is not checked; the path is returned either way.
    image.save(path, "JPEG", 90);
    return path;
}

// True once every item reports loaded, false after 20 s; an empty list is true at once. Each turn
// runs events for at most 50 ms.
bool waitLoaded(const QList<PhotoItem *> &items)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        bool all = true;
        for (const PhotoItem *item : items)
            all = all && item->IsLoaded();
        if (all)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

} // namespace

// The prints tab as the operator sees it, in the options dialog at its
// fixed size: six photos with camera names of every length, one of them
// deselected, all cut to 4x6.
ZOV_RENDER("prints")
{
    // The size list comes from the connected printers.
    render::StationPrinters();
    QTemporaryDir folder;
    const QStringList files{
        writePicture(folder.path(), QStringLiteral("IMG_20260314_142233.jpg"), 1200, 800, QColor(40, 110, 200)),
        writePicture(folder.path(), QStringLiteral("PXL_20260314_142233123.MP.jpg"), 800, 1200, QColor(200, 90, 60)),
        writePicture(folder.path(), QStringLiteral("square.jpg"), 900, 900, QColor(120, 60, 160)),
        writePicture(folder.path(), QStringLiteral("DSC_0042_Hochzeit_Gardasee_final_v2.jpg"), 1600, 900,
                     QColor(230, 120, 40)),
        writePicture(folder.path(), QStringLiteral("lake.jpg"), 1000, 750, QColor(30, 150, 150)),
        writePicture(folder.path(), QStringLiteral("WhatsApp Image 2026-03-14 at 14.22.33.jpg"), 900, 1200,
                     QColor(90, 160, 70)),
    };
    MainWindow window;
    window.show();
    OptionsContainerDialog dialog(files, &window);
    dialog.show();
    auto *tab = qobject_cast<PrintsSettingTab *>(dialog.Tab(SettingTabFactory::Prints));
    QDeadlineTimer deadline(5000);
    // The tab fills its list from queued events, so they are pumped until it holds one item per
    // file or 5 s have passed.
    while (tab->PhotoItems().size() < files.size() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    waitLoaded(tab->PhotoItems());
    for (PhotoItem *item : tab->PhotoItems())
        item->SetProduct(Product(QSize(1844, 1240)));
    const QList<PhotoItemPreview *> previews = tab->Previews();
    // Index 2 exists only when there are more than two previews.
    if (previews.size() > 2)
        previews.at(2)->SetSelected(false);
    // The dialog is already a window over the main window, so it is grabbed as it is, not moved
    // into a styled host.
    render::SaveWidget(&dialog, QStringLiteral("prints-tab"));

    // The crop dialog of the wide photo.
    if (tab->PhotoItems().size() > 3) {
        // The guard makes sure index 3, the fourth photo, exists before its crop dialog is built.
        CropDialog crop(tab->PhotoItems().at(3), nullptr);
        render::SaveStyled(&crop, QStringLiteral("prints-crop-dialog"));
    }
}
