#include "ISettingTab.h"
#include "SettingTabFactory.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestTabFactory : public QObject
{
    Q_OBJECT

private slots:
    void everyIndexGivesATabWithItsTitle()
    {
        const char *keys[] = {"prints_tab_name",          "colors_tab_name",       "borders_tab_name",
                              "pm_tab_name",              "settings_tab_name",     "icm_tab_name",
                              "firmware_update_tab_name", "email_alert_tab_name",  "export_import_tab_name",
                              "about_tab_name"};
        for (int i = 0; i < SettingTabFactory::TabCount; ++i) {
            QCOMPARE(QString::fromLatin1(SettingTabFactory::TitleKey(i)), QString::fromLatin1(keys[i]));
            std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(i, {}));
            QVERIFY(tab);
            QVERIFY(!tab->GetTabName().isEmpty());
        }
        QVERIFY(SettingTabFactory::Create(-1, {}) == nullptr);
        QVERIFY(SettingTabFactory::Create(SettingTabFactory::TabCount, {}) == nullptr);
    }

    void baseTabHasNoTitleAndTheTabLook()
    {
        ISettingTab tab;
        QCOMPARE(tab.GetTabName(), QString());
        QVERIFY(tab.styleSheet().contains(QStringLiteral("ISettingTab { background-color: #707070; }")));
        QSignalSpy spy(&tab, &ISettingTab::closeOptionsPopup);
        emit tab.closeOptionsPopup();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestTabFactory)
#include "tst_widgets_tabfactory.moc"
