// The general settings tab: what Save writes and sets off, the controls
// bound to the connected printers, and what Back and a failed save leave.

#include "IZovManager.h"
#include "SettingsSettingTab.h"
#include "TabTestSupport.h"
#include "ZovPrinterRecord.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace TabTest;

namespace {

// A printer manager whose printer list is handed in by the test.
class GivenPrinters : public IZovManager
{
public:
    // The records given by the test are passed to merge at construction. Because initQueryPrinters
    // is overridden to do nothing, the test's records are the printer list the tab sees.
    explicit GivenPrinters(const QList<ZovPrinterRecord> &records) { merge(records); }

protected:
    void initQueryPrinters() override {}
};

// Only serial, model and installed media vary between fixtures; the firmware string is the same
// for every record.
ZovPrinterRecord printer(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize media, const QString &serial)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = model;
    r.installedMedia = media;
    r.firmware = QStringLiteral("VT 1.30");
    return r;
}

} // namespace

class TestSettingsTab : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Ordered log of action callbacks and message boxes. Tests compare it whole against an
    // expected list, so both order and count matter.
    QStringList m_calls;

    // Each action only appends its name, so a test sees which follow-up steps Save ran and where
    // they fall relative to the message boxes.
    SettingsSettingTab::Actions recordingActions()
    {
        SettingsSettingTab::Actions actions;
        actions.reinitializeWatchFolders = [this] { m_calls << QStringLiteral("watch folders"); };
        actions.initializeAdditionalFolder = [this] { m_calls << QStringLiteral("additional folder"); };
        actions.restart = [this] { m_calls << QStringLiteral("restart"); };
        return actions;
    }
    // Every tab shares the station repository and the recording actions. With the default nullptr
    // the tab is built with no printer manager.
    std::unique_ptr<SettingsSettingTab> openTab(IZovManager *printers = nullptr)
    {
        return std::make_unique<SettingsSettingTab>(repository(), printers, recordingActions());
    }
    // Message boxes answered with `answer`, recorded in the order of the
    // actions.
    void answerBoxes(QMessageBox::StandardButton answer)
    {
        // Each box is logged as "box: " plus its text. Simple alerts always get Ok, and any other
        // kind gets the answer given, which decides whether restart runs.
        QMessageBoxHelper::SetResponder([this, answer](const QMessageBoxHelper::Request &request) {
            m_calls << QStringLiteral("box: ") + request.text;
            return request.kind == QMessageBoxHelper::Kind::SimpleAlert ? int(QMessageBox::Ok) : int(answer);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startStation(LMApplication::getLMApplication(), m_folder));
    }

    // Each test starts from reset settings, English, and a saved additional folder of /srv/extra.
    // The tests below read the stored print quantity as 1 after this.
    void init()
    {
        m_calls.clear();
        settings()->Reset();
        settings()->SetLanguage(QStringLiteral("en_US"));
        settings()->SetAdditionalLMPath(QStringLiteral("/srv/extra"));
        QVERIFY(repository()->SaveSettings(settings()));
    }

    void cleanup() { QMessageBoxHelper::SetResponder(nullptr); }

    // Values are set on the in-memory model without saving, before the tab opens, so what is
    // checked is what the tab reads from the model.
    void controlsShowTheStoredValues()
    {
        settings()->SetOvercoat(ZovEnums::ZovOvercoat(22));
        settings()->SetPartialMatteOvercoat(ZovEnums::ZovOvercoat(121));
        settings()->SetResolution(ZovEnums::ZovResolution(1));
        settings()->SetMetrics(ZovEnums::ZovMetrics(1));
        settings()->SetLanguage(QStringLiteral("it_IT"));
        settings()->SetMinRemainingPrintsErrorMessage(true);
        settings()->SetMultiCutSecsTimeout(25);
        auto tab = openTab();
        QCOMPARE(child<QComboBox>(tab.get(), "overcoatComboBox")->currentText(), QStringLiteral("Luster"));
        QCOMPARE(child<QComboBox>(tab.get(), "partialMatteOvercoatComboBox")->currentText(), QStringLiteral("Fine matte"));
        QCOMPARE(child<QComboBox>(tab.get(), "resolutionComboBox")->currentText(), QStringLiteral("600"));
        QCOMPARE(child<QComboBox>(tab.get(), "metricsComboBox")->currentText(), QStringLiteral("Cm"));
        QCOMPARE(child<QComboBox>(tab.get(), "languageComboBox")->currentData().toString(), QStringLiteral("it_IT"));
        QCOMPARE(child<QComboBox>(tab.get(), "errorMessageComboBox")->currentText(), QStringLiteral("Yes"));
        QCOMPARE(child<QSpinBox>(tab.get(), "multicutTimeoutSpinBox")->value(), 25);
        QCOMPARE(child<QLineEdit>(tab.get(), "additionalFolderLineEdit")->text(), QStringLiteral("/srv/extra"));
    }

    // Worked rows: stored 0 is shown as the minimum 1 yet saved back as 0 when nothing is typed;
    // typing 0 is clamped up to 1; typing 150 is clamped down to 99.
    void printsRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("saved");
        // -1: nothing typed.
        QTest::newRow("stored 0 shown as 1, kept") << 0 << 1 << -1 << 0;
        QTest::newRow("stored 0, 1 chosen") << 0 << 1 << 2 << 2;
        QTest::newRow("0 cannot be chosen") << 5 << 5 << 0 << 1;
        QTest::newRow("above 99") << 5 << 5 << 150 << 99;
        QTest::newRow("99") << 5 << 5 << 99 << 99;
    }

    void printsRange()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, typed);
        QFETCH(int, saved);
        settings()->SetPrintsQuantity(stored);
        auto tab = openTab();
        QSpinBox *prints = child<QSpinBox>(tab.get(), "printsSpinBox");
        QCOMPARE(prints->minimum(), 1);
        QCOMPARE(prints->maximum(), 99);
        QCOMPARE(prints->value(), shown);
        // Values outside the spin box range are clamped by setValue, which is how 0 and 150 turn
        // into 1 and 99.
        if (typed >= 0)
            prints->setValue(typed);
        answerBoxes(QMessageBox::No);
        QVERIFY(click(tab.get(), QStringLiteral("saveButton")));
        QCOMPARE(settings()->PrintsQuantity(), saved);
    }

    // Each row lists which edits are made, the answer to any question box, and the exact ordered
    // log Save must produce. The language rows expect the restart question instead of "Settings
    // saved", and restart is logged only on Yes.
    void saveSetsOff_data()
    {
        QTest::addColumn<bool>("metrics");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        const QString saved = QStringLiteral("box: Settings saved");
        const QString question = QStringLiteral("box: The changes you have made require a software restart");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("prints only") << false << "" << "" << no << QStringList{saved};
        QTest::newRow("metrics") << true << "" << "" << no << QStringList{"watch folders", saved};
        QTest::newRow("language, Yes") << false << "it_IT" << "" << yes << QStringList{question, "restart"};
        QTest::newRow("language, No") << false << "it_IT" << "" << no << QStringList{question};
        QTest::newRow("metrics and language")
            << true << "it_IT" << "" << yes << QStringList{"watch folders", question, "restart"};
        QTest::newRow("same folder chosen") << false << "" << "/srv/extra" << no << QStringList{saved};
        QTest::newRow("folder chosen") << false << "" << "/srv/other" << no << QStringList{"additional folder", saved};
        // "-" marks clearing the folder with the reset button rather than choosing one. Clearing
        // still runs the additional folder action.
        QTest::newRow("folder cleared") << false << "" << "-" << no << QStringList{"additional folder", saved};
    }

    void saveSetsOff()
    {
        QFETCH(bool, metrics);
        QFETCH(QString, language);
        QFETCH(QString, folder);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);

        auto tab = openTab();
        // Every row changes the quantity to 7, and the reload below checks that 7 reached the
        // file.
        child<QSpinBox>(tab.get(), "printsSpinBox")->setValue(7);
        if (metrics)
            child<QComboBox>(tab.get(), "metricsComboBox")->setCurrentIndex(1);
        if (!language.isEmpty()) {
            QComboBox *languages = child<QComboBox>(tab.get(), "languageComboBox");
            QVERIFY(languages->findData(language) >= 0);
            languages->setCurrentIndex(languages->findData(language));
        }
        if (folder == QLatin1String("-")) {
            QVERIFY(click(tab.get(), QStringLiteral("resetFolderButton")));
        } else if (!folder.isEmpty()) {
            // The folder picker is answered with folder. It must have been opened once, for an
            // existing folder, starting at the home directory.
            FileDialogs dialogs({folder});
            tab->findChild<QAction *>(QStringLiteral("changeFolderAction"))->trigger();
            QCOMPARE(dialogs.log().size(), 1);
            QCOMPARE(dialogs.log().first().kind, FileDialogHelper::Kind::ExistingFolder);
            QCOMPARE(dialogs.log().first().directory, QDir::homePath());
        }
        // Nothing is written before Save.
        QCOMPARE(settings()->PrintsQuantity(), 1);

        answerBoxes(QMessageBox::StandardButton(answer));
        QVERIFY(click(tab.get(), QStringLiteral("saveButton")));
        QCOMPARE(m_calls, calls);

        // Reloading from storage shows the values reached the settings file, not only the
        // in-memory model.
        QVERIFY(repository()->ReloadSettings());
        QCOMPARE(settings()->PrintsQuantity(), 7);
        QCOMPARE(int(settings()->Metrics()), metrics ? 1 : 0);
        QCOMPARE(settings()->Language(), language.isEmpty() ? QStringLiteral("en_US") : language);
        // "-" expects an empty path, no folder keeps /srv/extra, and otherwise the chosen folder.
        const QString expectedFolder = folder == QLatin1String("-") ? QString()
                                       : folder.isEmpty()          ? QStringLiteral("/srv/extra")
                                                                   : folder;
        QCOMPARE(settings()->AdditionalLMPath(), expectedFolder);
    }

    // Expected enabled states: the cut offset is enabled in the rows with a VT330 or PZ270
    // printer, decurl only in the PZ270 row, and neither with no printer.
    void printerBoundControls_data()
    {
        QTest::addColumn<QList<ZovPrinterRecord>>("printers");
        QTest::addColumn<bool>("offset");
        QTest::addColumn<bool>("decurl");
        QTest::newRow("no printer") << QList<ZovPrinterRecord>() << false << false;
        QTest::newRow("VT15 without 6x2")
            << QList<ZovPrinterRecord>{printer(ZovEnums::KC, ZovEnums::CSP_5x7, "A")} << false << false;
        QTest::newRow("VT330 with 6x2")
            << QList<ZovPrinterRecord>{printer(ZovEnums::VT330_DEF, ZovEnums::CSP_6x8, "B")} << true << false;
        QTest::newRow("PZ270") << QList<ZovPrinterRecord>{printer(ZovEnums::KC, ZovEnums::CSP_5x7, "A"),
                                                          printer(ZovEnums::PZ270, ZovEnums::CSP_6x8, "C")}
                               << true << true;
    }

    void printerBoundControls()
    {
        QFETCH(QList<ZovPrinterRecord>, printers);
        QFETCH(bool, offset);
        QFETCH(bool, decurl);
        GivenPrinters manager(printers);
        // Checks that the fixtures match their row names before the tab's behaviour is judged.
        for (ZovPrinter *p : manager.GetPrinters()) {
            // The fixtures stand for what their row names.
            if (p->IsVT15())
                QVERIFY(!p->SupportsMediaSize(ZovEnums::CSP_6x2));
            if (p->IsVT330())
                QVERIFY(p->SupportsMediaSize(ZovEnums::CSP_6x2));
        }
        // A stored offset of -7 and decurl off are easy to tell apart from fresh controls, so a
        // disabled control that lost or rewrote them would show.
        settings()->SetTwoInchesCutOffset(-7);
        settings()->SetDecurl(false);
        auto tab = openTab(&manager);
        QSpinBox *offsetSpin = child<QSpinBox>(tab.get(), "twoInchesCutOffsetSpinBox");
        QCheckBox *decurlBox = child<QCheckBox>(tab.get(), "decurlCheckBox");
        QCOMPARE(offsetSpin->isEnabled(), offset);
        QCOMPARE(decurlBox->isEnabled(), decurl);
        // Disabled or not, they show and write back the stored values.
        QCOMPARE(offsetSpin->value(), -7);
        QVERIFY(!decurlBox->isChecked());
        answerBoxes(QMessageBox::No);
        QVERIFY(click(tab.get(), QStringLiteral("saveButton")));
        QCOMPARE(settings()->TwoInchesCutOffset(), -7);
        QVERIFY(!settings()->IsDecurl());
    }

    void backWritesNothing()
    {
        const QByteArray before = settingsFileBytes();
        auto tab = openTab();
        child<QSpinBox>(tab.get(), "printsSpinBox")->setValue(9);
        child<QComboBox>(tab.get(), "metricsComboBox")->setCurrentIndex(1);
        Messages messages;
        // Back must emit closeOptionsPopup once, show no message, and leave the settings file
        // bytes, the in-memory quantity and the action log unchanged.
        QSignalSpy close(tab.get(), &ISettingTab::closeOptionsPopup);
        QVERIFY(click(tab.get(), QStringLiteral("backButton")));
        QCOMPARE(close.count(), 1);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(settingsFileBytes(), before);
        QCOMPARE(settings()->PrintsQuantity(), 1);
        QCOMPARE(m_calls, QStringList());
    }

    void aFailedSaveChangesNothingAndSaysSo()
    {
        auto tab = openTab();
        child<QSpinBox>(tab.get(), "printsSpinBox")->setValue(4);
        child<QComboBox>(tab.get(), "metricsComboBox")->setCurrentIndex(1);
        {
            // While blocked is alive the save cannot be written. Only the failure box is logged,
            // and the watch folders action does not run even though metrics changed.
            UnwritableSettings blocked;
            QVERIFY(blocked.ok());
            answerBoxes(QMessageBox::No);
            QVERIFY(click(tab.get(), QStringLiteral("saveButton")));
            QCOMPARE(m_calls, QStringList{QStringLiteral("box: The settings could not be saved")});
            // The running station keeps the stored values.
            QCOMPARE(settings()->PrintsQuantity(), 1);
            QCOMPARE(int(settings()->Metrics()), 0);
        }
        // The edits are still in the tab: the next Save writes them.
        m_calls.clear();
        // Once blocked is gone storage is writable again. The responder installed inside the block
        // is still active until cleanup, so the second Save writes the pending edits and logs the
        // watch folders action followed by "Settings saved".
        QVERIFY(click(tab.get(), QStringLiteral("saveButton")));
        QCOMPARE(m_calls, QStringList({QStringLiteral("watch folders"), QStringLiteral("box: Settings saved")}));
        QCOMPARE(settings()->PrintsQuantity(), 4);
    }
};

int main(int argc, char **argv)
{
    // The offscreen platform is set before LMApplication is constructed, so the widgets can be
    // created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    TestSettingsTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_settings.moc"
