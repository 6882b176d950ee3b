/*
 * Renders the borders tab, the partial-matte tab and the border editor into styled pictures,
 * against a station of its own rather than the application's. A temporary program folder becomes
 * the repository's folder, and three 6x4 borders are added there, one of them a pattern. The tabs
 * get the repository and a fixed two-printer manager through one services value. Each widget lives
 * in its own block, so it is destroyed before the next one is built.
 */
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
#include <QDir>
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
    // Left empty so that no device is asked, and the list stays the two printers added in the
    // constructor.
    void initQueryPrinters() override {}
};

// Members are built in order, so the repository exists before Repository::Create runs in the body,
// and the folder is removed last, after the repository and printers are gone.
struct Station
{
    QTemporaryDir program;
    LMRepository repository;
    RenderPrinters printers;

    Station()
    {
        // Create must come before Initialize so the repository works in the temporary folder;
        // render::RenderLanguage points Repository back at the station's folder after the render.
        Repository::Create(program.path());
        repository.Initialize();
    }
};

} // namespace

// The borders and partial-matte tabs with a print size chosen, and the
// border editor on an existing border and on an existing pattern.
ZOV_RENDER("borders")
{
    Station station;
    render::AddBorder(station.repository, QStringLiteral("Gold"), false, true, QColor(200, 160, 40));
    render::AddBorder(station.repository, QStringLiteral("Ocean"), false, false, QColor(40, 110, 190));
    BorderModel *pattern = render::AddBorder(station.repository, QStringLiteral("Stripes"), true, true, QColor(60, 60, 60));
    const BorderServices services{&station.repository, &station.printers};

    {
        BordersSettingTab tab(services);
        tab.resize(800, 370);
        render::ChooseBorderSize(&tab);
        render::SaveStyled(&tab, QStringLiteral("borders-tab"));
    }
    {
        PartialMatteSettingsTab tab(services);
        tab.resize(800, 370);
        render::ChooseBorderSize(&tab);
        render::SaveStyled(&tab, QStringLiteral("borders-pattern-tab"));
    }
    {
        // first() needs a non-empty 6x4 list, which the three AddBorder calls above provide, since
        // each one appends to that list.
        EditBorderDialog dialog(station.repository.GetBorders()->value(ZovEnums::CSP_6x4).first(), ZovEnums::CSP_6x4,
                                &station.repository);
        render::SaveStyled(&dialog, QStringLiteral("borders-editor"));
    }
    {
        EditBorderDialog dialog(pattern, ZovEnums::CSP_6x4, &station.repository);
        render::SaveStyled(&dialog, QStringLiteral("borders-editor-pattern"));
    }
    {
        // Declared before the dialog, so this new, unsaved border outlives it.
        BorderModel fresh;
        EditBorderDialog dialog(&fresh, ZovEnums::CSP_4x4, &station.repository);
        render::SaveStyled(&dialog, QStringLiteral("borders-editor-new-square"));
    }
}
