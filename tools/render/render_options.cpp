#include "RenderRegistry.h"

#include "ISettingTab.h"
#include "SettingTabFactory.h"

#include <memory>

// Each tab of the options dialog on its own, at the dialog's size.
ZOV_RENDER("tabs")
{
    render::StationPrinters();
    for (int i = 0; i < SettingTabFactory::TabCount; ++i) {
        std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(i, {}));
        tab->resize(800, 370);
        render::ChooseBorderSize(tab.get());
        render::SaveStyled(tab.get(), QStringLiteral("tab-%1-%2").arg(i).arg(QString::fromLatin1(SettingTabFactory::TitleKey(i))));
    }
}
