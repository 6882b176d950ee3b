#include "RenderRegistry.h"

#include "BorderModel.h"
#include "BordersSettingTab.h"
#include "EditBorderDialog.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "PartialMatteSettingsTab.h"
#include "Repository.h"
#include "ZovPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

// Two printers known by value; nothing is queried.
class RenderPrinters : public IZovManager
{
public:
    RenderPrinters()
    {
        m_printers.append(new ZovPrinter(1, ZovEnums::VT330_DEF, ZovEnums::CSP_6x8, QStringLiteral("330001"), 80, this));
        m_printers.append(new ZovPrinter(2, ZovEnums::VT25DUP_DEF, ZovEnums::CSP_8x10, QStringLiteral("250001"), 80, this));
    }

protected:
    void initQueryPrinters() override {}
};

QImage frameImage(const QSize &size, const QColor &colour, bool window)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    if (window) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() * 8 / 10),
                         Qt::transparent);
    } else {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 6));
        for (int x = -size.height(); x < size.width(); x += 40)
            painter.drawLine(x, 0, x + size.height(), size.height());
    }
    return image;
}

BorderModel *addRecord(LMRepository &repository, const QString &name, bool pattern, bool enabled, const QColor &colour)
{
    const ZovEnums::ZovMediaSize size = ZovEnums::CSP_6x4;
    const QString folder = repository.GetBorderCompletePath(size, name);
    QDir().mkpath(folder);
    const QSize landscape(461, 304);
    const QSize portrait(304, 461);
    const char *format = pattern ? "JPG" : "PNG";
    const QString h = pattern ? QStringLiteral("h.jpg") : QStringLiteral("h.png");
    const QString v = pattern ? QStringLiteral("v.jpg") : QStringLiteral("v.png");
    frameImage(landscape, colour, !pattern).save(QDir(folder).filePath(h), format);
    frameImage(portrait, colour, !pattern).save(QDir(folder).filePath(v), format);
    auto *record = new BorderModel(name);
    record->SetIsPartialMattePattern(pattern);
    record->SetEnabled(enabled);
    record->SetHorizontalImagePath(h);
    record->SetHorizontalImageWidth(landscape.width());
    record->SetHorizontalImageHeight(landscape.height());
    record->SetHorizontalImageHole(QRect(46, 30, 368, 243));
    record->SetVerticalImagePath(v);
    record->SetVerticalImageWidth(portrait.width());
    record->SetVerticalImageHeight(portrait.height());
    record->SetVerticalImageHole(QRect(30, 46, 243, 368));
    QList<BorderModel *> list = repository.GetBorders()->value(size);
    list.append(record);
    repository.GetBorders()->insert(size, list);
    repository.SaveBorders(list, size);
    return record;
}

struct Station
{
    QTemporaryDir program;
    LMRepository repository;
    RenderPrinters printers;

    Station()
    {
        Repository::Create(program.path());
        repository.Initialize();
    }
};

void chooseSize(QWidget *tab, const QString &name)
{
    auto *combo = tab->findChild<QComboBox *>(QStringLiteral("printSizeCombo"));
    combo->setCurrentIndex(combo->findText(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The borders and partial-matte tabs with a print size chosen, and the
// border editor on an existing border and on an existing pattern.
ZOV_RENDER("borders")
{
    Station station;
    addRecord(station.repository, QStringLiteral("Gold"), false, true, QColor(200, 160, 40));
    addRecord(station.repository, QStringLiteral("Ocean"), false, false, QColor(40, 110, 190));
    BorderModel *pattern = addRecord(station.repository, QStringLiteral("Stripes"), true, true, QColor(60, 60, 60));
    const BorderServices services{&station.repository, &station.printers};

    {
        BordersSettingTab tab(services);
        tab.resize(800, 370);
        chooseSize(&tab, QStringLiteral("4x6"));
        render::SaveWidget(&tab, QStringLiteral("borders-tab"));
    }
    {
        PartialMatteSettingsTab tab(services);
        tab.resize(800, 370);
        chooseSize(&tab, QStringLiteral("4x6"));
        render::SaveWidget(&tab, QStringLiteral("borders-pattern-tab"));
    }
    {
        EditBorderDialog dialog(station.repository.GetBorders()->value(ZovEnums::CSP_6x4).first(), ZovEnums::CSP_6x4,
                                &station.repository);
        render::SaveWidget(&dialog, QStringLiteral("borders-editor"));
    }
    {
        EditBorderDialog dialog(pattern, ZovEnums::CSP_6x4, &station.repository);
        render::SaveWidget(&dialog, QStringLiteral("borders-editor-pattern"));
    }
    {
        BorderModel fresh;
        EditBorderDialog dialog(&fresh, ZovEnums::CSP_4x4, &station.repository);
        render::SaveWidget(&dialog, QStringLiteral("borders-editor-new-square"));
    }
}
