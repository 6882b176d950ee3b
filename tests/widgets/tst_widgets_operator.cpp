// The windows tried as an operator uses them, offscreen: the mouse wheel
// over input widgets that do not have the focus, the import dialog's filter,
// Escape while a manual print runs, the reason of a failed test mail (real
// SMTP servers on 127.0.0.1), Qt's own texts in the chosen language, the
// selected state of a photo tile, the crop dialog's size and the log lines
// of closing dialogs.

#include "CropDialog.h"
#include "EmailAlertSettingTab.h"
#include "EventRegistryViewerDialog.h"
#include "MailTestSupport.h"
#include "NotificationManager.h"
#include "OptionsContainerDialog.h"
#include "PrintsTestSupport.h"
#include "Product.h"
#include "SettingTabFactory.h"
#include "SoftwareSummaryDialog.h"
#include "StationStyle.h"
#include "TabTestSupport.h"

#include <QComboBox>
#include <QImageReader>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

#include <memory>

using E = ZovEnums;
using namespace TabTest;

namespace {

bool logged(const QString &line)
{
    return LogCapture::Lines().contains(line);
}

// One turn of the wheel (down) over the middle of `widget`, sent to it.
void turnWheel(QWidget *widget, int angle = -120)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

// The message boxes on screen, by their text.
QStringList visibleBoxes()
{
    QStringList texts;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            texts << box->text();
    }
    return texts;
}

QMessageBox *visibleBox(const QString &text)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

const QString kWaitText = QStringLiteral("Please wait until the images are sent to the print queue");
const QString kSentText = QStringLiteral("Images sent to print queue");

} // namespace

class TestOperator : public QObject
{
    Q_OBJECT

public:
    explicit TestOperator(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    QTemporaryDir m_folder;
    QTemporaryDir m_pictures;
    prints_test::ScriptedPrinters m_printers;

    void storeAccount(quint16 port, const QStringList &recipients)
    {
        settings()->SetSmtpHost(QStringLiteral("127.0.0.1"));
        settings()->SetSmtpPort(port);
        settings()->SetSmtpUser(QString());
        settings()->SetSmtpPassword(QString());
        settings()->SetAlertSendSmtpSender(QStringLiteral("station@example.com"));
        settings()->SetAlertSendSmtpRecipients(recipients);
        QVERIFY(repository()->SaveSettings(settings()));
    }

private slots:
    void initTestCase()
    {
        LogCapture::Start();
        QVERIFY(m_pictures.isValid());
        QVERIFY(startStation(m_app, m_folder));
        settings()->SetLanguage(QStringLiteral("en_US"));
        settings()->SetRegion(QStringLiteral("Europe"));
        settings()->SetPrintsQuantity(1);
        // Nothing is printed: the jobs stay in the queue.
        QVERIFY(m_printers.Start(m_app));
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
        LogCapture::Stop();
    }

    // ---- The wheel ----------------------------------------------------------------

    void theWheelOverAnUnfocusedInputScrollsThePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("retry minutes") << "scheduledRetrySpinBox";
        QTest::newRow("paper warning") << "alertPaperWarningSpinBox";
        QTest::newRow("alerts on/off") << "alertEnabledComboBox";
        QTest::newRow("send time") << "scheduledTimeEdit";
    }

    void theWheelOverAnUnfocusedInputScrollsThePage()
    {
        QFETCH(QString, name);
        settings()->SetScheduledSendRetryTime(15);
        settings()->SetAlertSendPaperWarning(40);
        settings()->SetScheduledSendTime(QTime(7, 30));
        QVERIFY(repository()->SaveSettings(settings()));

        // The tab in the options dialog's page size.
        std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(SettingTabFactory::EmailAlert, {}));
        QVERIFY(tab);
        tab->resize(OptionsContainerDialog::s_dialogWidth, OptionsContainerDialog::s_dialogHeight - 30);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        auto *input = tab->findChild<QWidget *>(name);
        QVERIFY(input);
        auto *scroll = tab->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QScrollBar *bar = scroll->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the page is taller than the tab");
        bar->setValue(bar->maximum() / 2);
        const int scrolledTo = bar->value();

        const auto value = [input]() -> QVariant {
            if (auto *spin = qobject_cast<QSpinBox *>(input))
                return spin->value();
            if (auto *combo = qobject_cast<QComboBox *>(input))
                return combo->currentIndex();
            if (auto *time = qobject_cast<QTimeEdit *>(input))
                return time->time();
            return QVariant();
        };
        const QVariant before = value();
        QVERIFY(before.isValid());
        QVERIFY(!input->hasFocus());

        turnWheel(input, 120);
        QCOMPARE(value(), before);
        // The page moved instead.
        QVERIFY2(bar->value() < scrolledTo, qPrintable(QStringLiteral("%1 -> %2").arg(scrolledTo).arg(bar->value())));
        // A real wheel turned over it must not give it the focus either.
        QVERIFY(input->focusPolicy() != Qt::WheelFocus);

        // Once clicked into (focused), the wheel is the input's again.
        QApplication::setActiveWindow(tab.get());
        input->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(input->hasFocus(), ZOV_TEST_HANG_MS);
        turnWheel(input, -120);
        QVERIFY(value() != before);
    }

    // ---- The import dialog ------------------------------------------------------------

    void theImportFilterListsEveryPictureTheStationTakes()
    {
        FileDialogs dialogs({});
        PrintsSettingTab tab({});
        QVERIFY(click(&tab, QStringLiteral("importButton")));
        QCOMPARE(dialogs.log().size(), 1);
        const QString filter = dialogs.log().first().filter;
        const QStringList patterns = filter.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0)
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Whatever the photo road decodes, in both cases.
        for (const char *suffix : {"jpg", "jpeg", "png", "bmp", "tif", "tiff"}) {
            const QString lower = QStringLiteral("*.") + QString::fromLatin1(suffix);
            QVERIFY2(patterns.contains(lower), qPrintable(filter));
            QVERIFY2(patterns.contains(lower.toUpper()),
                     qPrintable(filter));
        }
        // Every format the image reader decodes, and nothing else.
        QStringList expected;
        for (const QByteArray &format : QImageReader::supportedImageFormats()) {
            const QString suffix = QString::fromLatin1(format).toLower();
            expected << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
        }
        expected.removeDuplicates();
        QStringList listed = patterns;
        listed.removeDuplicates();
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, expected);
        // A picture named in capitals, as cameras name them, is one the
        // station reads.
        const QString path = prints_test::writePicture(m_pictures.path(), QStringLiteral("IMG_0001.JPEG"),
                                                       prints_test::quadrants(60, 40));
        QVERIFY(!path.isEmpty());
        QImageReader reader(path);
        QVERIFY(patterns.contains(QStringLiteral("*.") + QFileInfo(path).suffix()));
        QVERIFY(reader.canRead());
    }

    // ---- Escape during a manual print -----------------------------------------------

    void escapeDuringAManualPrintLeavesNoWaitingBoxBehind()
    {
        QVERIFY(m_printers.Set({prints_test::record(QStringLiteral("OP01"), E::KC, E::CSP_6x8)}));
        const QStringList files{
            prints_test::writePicture(m_pictures.path(), QStringLiteral("esc-a.jpg"), prints_test::quadrants(600, 400)),
            prints_test::writePicture(m_pictures.path(), QStringLiteral("esc-b.jpg"), prints_test::quadrants(600, 400))};

        // Stands for the main window, with its look.
        QWidget mainWindow;
        mainWindow.setStyleSheet(StationStyle::MainStyleSheet());
        mainWindow.resize(960, 540);
        mainWindow.show();
        OptionsContainerDialog dialog(files, &mainWindow);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tab = qobject_cast<PrintsSettingTab *>(dialog.Tab(SettingTabFactory::Prints));
        QVERIFY(tab);
        QTRY_COMPARE_WITH_TIMEOUT(tab->PhotoItems().size(), 2, ZOV_TEST_HANG_MS);
        QVERIFY(prints_test::waitLoaded(tab->PhotoItems()));
        QRadioButton *size = prints_test::sizeButton(tab, E::CSP_6x8);
        QVERIFY(size);
        size->click();

        // Print, and Escape before any result is back (results arrive only
        // through the event loop).
        tab->triggerPrintButtonClick();
        QVERIFY(tab->IsProcessing());

        QStringList underTheLastBox;
        bool waitBoxSeen = false;
        bool staleWaitBox = false;
        QTimer watcher;
        watcher.setInterval(30);
        connect(&watcher, &QTimer::timeout, [&] {
            if (visibleBox(kWaitText))
                waitBoxSeen = true;
            if (QMessageBox *sent = visibleBox(kSentText)) {
                underTheLastBox = visibleBoxes();
                underTheLastBox.removeOne(kSentText);
                sent->button(QMessageBox::Ok)->click();
                return;
            }
            // The run is over and the dialog gone: a box still up is stale
            // (closed here, or an old build would wait in it for good).
            if (!tab->IsProcessing() && !dialog.isVisible()) {
                if (QMessageBox *stale = visibleBox(kWaitText)) {
                    staleWaitBox = true;
                    stale->button(QMessageBox::Ok)->click();
                }
            }
        });
        watcher.start();

        QTest::keyClick(&dialog, Qt::Key_Escape);
        // The dialog stayed while the run was under way.
        QTRY_VERIFY_WITH_TIMEOUT(!tab->IsProcessing(), ZOV_TEST_HANG_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), ZOV_TEST_HANG_MS);
        QTest::qWait(200);
        watcher.stop();

        // The operator was told why the dialog stayed.
        QVERIFY(waitBoxSeen);
        QVERIFY2(underTheLastBox.isEmpty(), qPrintable(underTheLastBox.join(QLatin1Char('|'))));
        QVERIFY(!staleWaitBox);
        QVERIFY(!visibleBox(kWaitText));
        QVERIFY(!visibleBox(kSentText));
    }

    // ---- The test mail --------------------------------------------------------------

    void aFailedTestMailSaysWhere_data()
    {
        QTest::addColumn<QStringList>("serverArgs");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QStringList>("reasonParts");
        // The most connections the test mail may open.
        QTest::addColumn<int>("connectionsAtMost");
        // The recipient is refused: the step and the server's own answer.
        QTest::newRow("refused recipient") << QStringList() << "refused@example.com"
                                           << QStringList{"RCPT TO", "550", "No such user"} << 3;
        // A server that takes the connection and never says a word is given
        // up after one step time (one connection), not after one per
        // connection type.
        QTest::newRow("silent server") << QStringList{"--stall", "greeting"} << "lab@example.com"
                                       << QStringList{"no answer within"} << 1;
    }

    void aFailedTestMailSaysWhere()
    {
        QFETCH(QStringList, serverArgs);
        QFETCH(QString, recipient);
        QFETCH(QStringList, reasonParts);
        QFETCH(int, connectionsAtMost);

        QTemporaryDir maildir;
        TestServerProcess server;
        QVERIFY(TabTest::startSmtpServer(server, maildir.path(), serverArgs));
        storeAccount(server.port(), {recipient});
        // The station's own step time-out, as it runs.
        NotificationManager notifications(repository(), m_app->GetZovManager());
        notifications.Initialize();
        QCOMPARE(notifications.SmtpStepTimeout(), int(SmtpClient::MaxStepTimeoutMs));

        EmailAlertSettingTab tab(repository(), &notifications);
        Messages messages;
        QSignalSpy finished(&tab, &EmailAlertSettingTab::testMailFinished);
        const auto connections = [] {
            const QStringList lines = LogCapture::Lines();
            return std::count_if(lines.cbegin(), lines.cend(), [](const QString &line) {
                return line.contains(QLatin1String("SmtpClient::connectToHost host:"));
            });
        };
        const auto connectionsBefore = connections();
        QVERIFY(click(&tab, QStringLiteral("testEmailButton")));
        QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(finished.first().first().toBool(), false);
        const auto opened = connections() - connectionsBefore;
        QVERIFY2(opened >= 1 && opened <= connectionsAtMost, qPrintable(QString::number(opened)));

        QCOMPARE(messages.texts().size(), 1);
        const QStringList lines = messages.texts().first().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Failed to sent test mail"));
        QVERIFY2(lines.size() == 2, qPrintable(messages.texts().first()));
        for (const QString &part : reasonParts)
            QVERIFY2(lines.at(1).contains(part), qPrintable(lines.at(1)));
    }

    // ---- Small ones -------------------------------------------------------------------

    void aTileReadsItsStateFromTheSelectionColour_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("extraRule");
        QTest::newRow("selected") << true << QString();
        QTest::newRow("selected, with a font rule") << true << "QLabel { font-size: 11px; }";
        QTest::newRow("not selected") << false << QString();
        QTest::newRow("not selected, with a font rule") << false << "QLabel { font-size: 11px; }";
    }

    void aTileReadsItsStateFromTheSelectionColour()
    {
        QFETCH(bool, selected);
        QFETCH(QString, extraRule);
        PhotoItem item(prints_test::writePicture(m_pictures.path(), QStringLiteral("tile.jpg"),
                                                 prints_test::quadrants(60, 40)),
                       nullptr);
        PhotoItemPreview preview(&item, nullptr);
        preview.SetSelected(selected);
        preview.setStyleSheet(preview.styleSheet() + extraRule);
        QCOMPARE(preview.IsSelected(), selected);
        prints_test::waitLoaded({&item});
    }

    void theCropDialogFitsTheMainWindowWithRoomAroundItsButtons()
    {
        PhotoItem item(prints_test::writePicture(m_pictures.path(), QStringLiteral("crop.jpg"),
                                                 prints_test::quadrants(600, 400)),
                       nullptr);
        QVERIFY(prints_test::waitLoaded({&item}));
        item.SetProduct(Product(E::ZovMediaSizeToQSize(E::CSP_6x8)));
        CropDialog dialog(&item);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The main window is at most 960 x 540.
        QVERIFY(dialog.width() <= 960 && dialog.height() <= 540);
        for (const char *name : {"backButton", "resetButton", "saveButton"}) {
            auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
            QVERIFY(button);
            const QRect box(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY2(dialog.height() - box.bottom() - 1 >= 10, name);
            QVERIFY2(box.left() >= 10 && dialog.width() - box.right() - 1 >= 10, name);
        }
    }

    void closingDialogsSayGoodbyeInTheLog()
    {
        QWidget parent;
        parent.resize(960, 540);
        for (const QString &name : {QStringLiteral("SoftwareSummaryDialog"), QStringLiteral("EventRegistryViewerDialog")}) {
            std::unique_ptr<QDialog> dialog;
            if (name == QLatin1String("SoftwareSummaryDialog"))
                dialog = std::make_unique<SoftwareSummaryDialog>(&parent);
            else
                dialog = std::make_unique<EventRegistryViewerDialog>(&parent);
            QTimer::singleShot(0, dialog.get(), [&dialog] {
                dialog->findChild<QPushButton *>(QStringLiteral("btnBack"))->click();
            });
            dialog->exec();
            dialog.reset();
            QVERIFY2(logged(name + QStringLiteral("::~") + name), qPrintable(name));
        }
    }

    // Last: it changes the application's translations. German comes with
    // Qt's own file; Qt has none for Portuguese (Portugal) and Romanian and
    // only an older Slovak one, which the station's files make up for.
    void qtsOwnButtonsSpeakTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words"); // Yes, No, Save, Discard, Cancel
        QTest::newRow("de_DE") << "de_DE" << QStringList{"Ja", "Nein", "Speichern", "Verwerfen", "Abbrechen"};
        QTest::newRow("pt_PT") << "pt_PT" << QStringList{"Sim", "Não", "Guardar", "Descartar", "Cancelar"};
        QTest::newRow("ro_RO") << "ro_RO" << QStringList{"Da", "Nu", "Salvează", "Renunță", "Anulează"};
        QTest::newRow("sk_SK") << "sk_SK" << QStringList{"Áno", "Nie", "Uložiť", "Zahodiť", "Zrušiť"};
    }
    void qtsOwnButtonsSpeakTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        // The station's translation of the language beside the program, as
        // installed.
        const QString file = QStringLiteral("translations/lmapp_%1.qm").arg(language);
        QVERIFY(QDir().mkpath(QDir(Repository::GetAppDirectory()).filePath(QStringLiteral("translations"))));
        QFile::remove(QDir(Repository::GetAppDirectory()).filePath(file));
        QVERIFY(QFile::copy(QDir(QStringLiteral(ZOV_TEST_BIN_DIR)).filePath(file),
                            QDir(Repository::GetAppDirectory()).filePath(file)));
        settings()->SetLanguage(language);
        QVERIFY(m_app->LoadTranslations());
        const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Save,
                                                       QMessageBox::Discard, QMessageBox::Cancel};
        QMessageBox box;
        for (QMessageBox::StandardButton button : buttons)
            box.addButton(button);
        QStringList shown;
        for (QMessageBox::StandardButton button : buttons)
            shown << box.button(button)->text().remove(QLatin1Char('&'));
        QCOMPARE(shown, words);
        settings()->SetLanguage(QStringLiteral("en_US"));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    TestOperator test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_operator.moc"
