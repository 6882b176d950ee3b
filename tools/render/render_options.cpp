#include "RenderRegistry.h"

#include "ISettingTab.h"
#include "SettingTabFactory.h"
#include "StationStyle.h"

#include <QVBoxLayout>


// Each tab of the options dialog on its own, at the dialog's size.
ZOV_RENDER("tabs")
{
    render::StationPrinters();
    for (int i = 0; i < SettingTabFactory::TabCount; ++i) {
        // Under the main window's sheet, as inside the options dialog.
        QWidget host;
        host.setStyleSheet(StationStyle::MainStyleSheet());
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        ISettingTab *tab = SettingTabFactory::Create(i, {});
        layout->addWidget(tab);
        render::ChooseBorderSize(tab);
        host.resize(800, 370);
        render::SaveWidget(&host, QStringLiteral("tab-%1-%2").arg(i).arg(QString::fromLatin1(SettingTabFactory::TitleKey(i))));
    }
}
