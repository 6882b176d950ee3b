/*
 * Qt Test suite that drives the station's widgets: the main window, its printer rows, the options
 * container dialog, the summary and detail dialogs, the flow layout and small helpers. main forces
 * an offscreen platform when none is set, builds the application, repository and mapper, then runs
 * TestWindow. Before each test, init installs recording subclasses of the printer manager and
 * print queue, so the window's calls on them land in one shared string list that tests compare in
 * order. Helpers build printer records, act on the next modal dialog through a polling timer, and
 * read label/value rows from a grid found by object name. Many tests are table-driven, through Qt
 * Test _data functions or local step arrays checked in sequence.
 */
#include "EventRegistry.h"
#include "EventRegistryViewerDialog.h"
#include "FlowLayout.h"
#include "ISettingTab.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "MainWindow.h"
#include "Mapper.h"
#include "OptionsContainerDialog.h"
#include "PleaseWaitDialog.h"
#include "PrinterDashboardLineWidget.h"
#include "Repository.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "QMessageBoxHelper.h"
#include "SoftwareSummaryDialog.h"
#include "StartupReport.h"
#include "StationStyle.h"
#include "StretchedLabel.h"
#include "WidgetsHelper.h"
#include "ZovManagerValues.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"
#include "ZovPrinterSummaryDialog.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds a printer record from the given fields. Every record also gets CSP_6x8 media and firmware
// "X 1.30" whatever the arguments, so tests that vary only serial, model, state, remaining prints
// or media class share everything else. The detail tests read the serial back from the "Serial
// number:" row.
ZovPrinterRecord record(const QString &serial, ZovEnums::ZovDeviceIDs model = ZovEnums::VT330_DEF,
                        ZovEnums::ZovPrinterState state = ZovEnums::IDLE, int remaining = 100,
                        ZovEnums::ZovMediaClass mediaClass = ZovEnums::LX)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = model;
    r.installedMedia = ZovEnums::CSP_6x8;
    r.state = state;
    r.remainingPrints = remaining;
    r.mediaClass = mediaClass;
    r.firmware = QStringLiteral("X 1.30");
    return r;
}

// The services' log of the calls the window makes on them.
QStringList &calls()
{
    // A function-local static, so one list is shared by every test and by both recording classes.
    // init clears it before each test, and statusFollowsPrintersPauseAndPlay also clears it before
    // each step.
    static QStringList list;
    return list;
}

// Logs each Cancel before handing it to the base class, so the real cancel still runs and the
// window sees no change in behaviour.
class RecordingManager : public ZovManagerValues
{
public:
    void Cancel() override
    {
        // Whether the queue folder still exists at the moment of the cancel goes into the log
        // text. closingCleansTheQueueThenCancelsQueryThenRun creates that folder first and expects
        // the plain text, which only holds when the folder has already been removed before the
        // manager is cancelled.
        calls() << (QDir(LMApplication::GetQueueFolderPath()).exists() ? QStringLiteral("manager cancel, queue kept")
                                                                       : QStringLiteral("manager cancel"));
        ZovManagerValues::Cancel();
    }
};

// Print queue whose pause, resume and cancel are each logged by name, then forwarded to
// ZovPrintQueue so its own state still changes.
class RecordingQueue : public ZovPrintQueue
{
public:
    // Both ZovPrintQueue constructor arguments are passed as nullptr.
    RecordingQueue()
        : ZovPrintQueue(nullptr, nullptr)
    {
    }
    void PausePrinting() override
    {
        calls() << QStringLiteral("pause");
        ZovPrintQueue::PausePrinting();
    }
    void ResumePrinting() override
    {
        calls() << QStringLiteral("resume");
        ZovPrintQueue::ResumePrinting();
    }
    void Cancel() override
    {
        calls() << QStringLiteral("queue cancel");
        ZovPrintQueue::Cancel();
    }
};

// A stand-in for the prints tab: counts the Print presses it gets by name.
class PrintsTabDouble : public ISettingTab
{
    Q_OBJECT

public:
    // The one extra button is parented to the tab, so findChildren and focus reach it. Its clicks
    // are counted apart from prints, which lets tests show that Return prints instead of pressing
    // whichever button has the focus.
    PrintsTabDouble()
    {
        m_other = new QPushButton(QStringLiteral("Import"), this);
        connect(m_other, &QPushButton::clicked, this, [this] { ++otherClicks; });
    }
    QPushButton *m_other;
    // Number of triggerPrintButtonClick calls received.
    int prints = 0;
    int otherClicks = 0;
    // Sets what canCloseOptions answers: true here makes every close question get a refusal.
    bool processing = false;
    // Number of times canCloseOptions was asked, whatever it answered.
    int closeQuestions = 0;

    // The real tab also shows its message when it refuses.
    Q_INVOKABLE bool canCloseOptions()
    {
        // Q_INVOKABLE, like the slot below, puts this method in the meta-object, so a caller
        // holding only an ISettingTab pointer can reach it by name.
        ++closeQuestions;
        return !processing;
    }

public slots:
    void triggerPrintButtonClick() { ++prints; }
};

// Runs `check` on the modal dialog that opens next, then closes it.
void onNextModal(std::function<void(QWidget *)> check)
{
    // The timer has no parent and polls every 10 ms. A modal dialog blocks in its own event loop,
    // and the timer keeps firing inside that loop, so the check runs while the code that opened
    // the dialog is still waiting. Until some modal widget appears, the timer keeps firing.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        // activeModalWidget stays null until a dialog is shown modally, so ticks before that do
        // nothing.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped first so the same dialog is never handled twice. deleteLater lets the timer
            // finish this timeout before it is deleted.
            timer->stop();
            timer->deleteLater();
            // check sees the dialog while it is still open. The close after it ends the dialog's
            // loop and hands control back to the code that opened it.
            check(modal);
            modal->close();
        }
    });
    timer->start();
}

// Returns the column-0 texts of the grid named "gridRows", top to bottom. Rows with no column-0
// item are skipped, and a dialog without that grid gives an empty list. Each column-0 item is cast
// straight to QLabel.
QStringList labelColumn(QDialog &dialog)
{
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridRows"));
    QStringList names;
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        if (QLayoutItem *item = grid->itemAtPosition(row, 0))
            names << static_cast<QLabel *>(item->widget())->text();
    }
    return names;
}

// Returns the column-1 label text of the first row whose column-0 text equals label. "<no row>"
// marks a missing row, which keeps it apart from a row whose value is empty, as in the empty
// supported-sizes case.
QString valueOf(QDialog &dialog, const QString &label)
{
    auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridRows"));
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        QLayoutItem *name = grid->itemAtPosition(row, 0);
        if (name && static_cast<QLabel *>(name->widget())->text() == label)
            return static_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget())->text();
    }
    return QStringLiteral("<no row>");
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init before each one. A slot with
// a matching _data slot runs once per row added there.
class TestWindow : public QObject
{
    Q_OBJECT

private:
    // Shortcuts to the single application object and to the settings model it holds through its
    // repository.
    LMApplication *app() const { return LMApplication::getLMApplication(); }
    SettingsModel *settings() const { return app()->GetRepository()->GetSettings(); }

    // Services installed by init and handed to the application through its setters. The next init
    // deletes them through the application's getters, not through these members.
    RecordingManager *m_manager = nullptr;
    RecordingQueue *m_queue = nullptr;

private slots:
    void init()
    {
        // Fresh services for every test: no printer known yet.
        delete app()->GetZovManager();
        // Deleting the previous services and installing new ones gives each test a manager with no
        // printers and an empty log. On the first test this deletes whatever the application set
        // up during Initialize.
        delete app()->GetPrintQueue();
        m_manager = new RecordingManager;
        m_queue = new RecordingQueue;
        app()->SetZovManager(m_manager);
        app()->SetPrintQueue(m_queue);
        calls().clear();
        // Threshold 21 and ICM on are the baseline for every test. Several data rows depend on the
        // 21: 22 remaining is green, 21 is yellow.
        settings()->SetMinRemainingPrintsWarning(21);
        settings()->SetUseIcm(true);
    }

    // One window goes through the steps in order, so each step starts from the state the previous
    // one left. After every step the status text, the enabled buttons, the rows and the services'
    // log are checked.
    void statusFollowsPrintersPauseAndPlay()
    {
        MainWindow window;
        auto *status = window.findChild<QLabel *>(QStringLiteral("lblLmStatus"));
        auto *pause = window.findChild<QPushButton *>(QStringLiteral("btnPause"));
        auto *play = window.findChild<QPushButton *>(QStringLiteral("btnPlay"));
        auto *rows = window.findChild<QVBoxLayout *>(QStringLiteral("printersLayout"));
        QVERIFY(status && pause && play && rows);

        struct Step
        {
            const char *action;
            const char *text;
            bool pause;
            bool play;
            int rows;
            const char *call;
        };
        // The trace: "two printers" makes the status Running with only pause enabled. "pause" logs
        // "pause" and swaps the buttons. A third printer arriving while stopped keeps Stopped and
        // adds a row, so a refresh does not reset the paused state. Each later play or pause logs
        // exactly one call.
        const Step steps[] = {
            {"start", "No printers detected", false, false, 0, nullptr},
            {"two printers", "Running", true, false, 2, nullptr},
            {"pause", "Stopped", false, true, 2, "pause"},
            {"third printer", "Stopped", false, true, 3, nullptr},
            {"play", "Running", true, false, 3, "resume"},
            {"pause", "Stopped", false, true, 3, "pause"},
            {"play", "Running", true, false, 3, "resume"},
        };
        for (const Step &step : steps) {
            const QString action = QString::fromLatin1(step.action);
            // Cleared per step so the expected call covers only what this step caused.
            calls().clear();
            if (action == QLatin1String("two printers"))
                m_manager->Deliver({record(QStringLiteral("A")), record(QStringLiteral("B"))});
            else if (action == QLatin1String("third printer"))
                m_manager->Deliver({record(QStringLiteral("A")), record(QStringLiteral("B")), record(QStringLiteral("C"))});
            else if (action == QLatin1String("pause"))
                QTest::mouseClick(pause, Qt::LeftButton);
            else if (action == QLatin1String("play"))
                QTest::mouseClick(play, Qt::LeftButton);
            QCOMPARE(status->text(), QString::fromLatin1(step.text));
            QCOMPARE(pause->isEnabled(), step.pause);
            QCOMPARE(play->isEnabled(), step.play);
            // One row per printer in list order, the expanding spacer last.
            QCOMPARE(rows->count(), step.rows + 1);
            QVERIFY(rows->itemAt(step.rows)->spacerItem());
            for (int i = 0; i < step.rows; ++i) {
                auto *row = qobject_cast<PrinterDashboardLineWidget *>(rows->itemAt(i)->widget());
                QVERIFY(row);
                // Each row shows the manager's printer at the same index, so the rows follow the
                // manager's list order after every refresh.
                QCOMPARE(row->Printer(), m_manager->GetPrinters().at(i));
            }
            // A null call means the step must not touch the queue; delivering printers, for
            // example, must neither pause nor resume.
            QCOMPARE(calls(), step.call ? QStringList{QString::fromLatin1(step.call)} : QStringList());
        }
    }

    // A drag of several URLs is accepted on the window. The drop opens the options dialog later,
    // on the Prints tab with every path, and a new drag is refused while that dialog is open.
    void dropOpensOptionsOnThePrintsTabWithEveryPath()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The mime data is created on the heap and owned by the unique_ptr, so it outlives both
        // the drop and the second drag-enter sent from inside the modal callback.
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QStringLiteral("/photos/a.jpg")),
                       QUrl::fromLocalFile(QStringLiteral("/photos/b b.jpg")),
                       QUrl::fromLocalFile(QStringLiteral("/photos/c.png")),
                       QUrl(QStringLiteral("https://example.org/d.jpg"))});
        std::unique_ptr<QMimeData> owner(mime);

        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // With no dialog open, dragging files over the window is accepted.
        QVERIFY(enter.isAccepted());

        bool opened = false;
        bool enterRefused = false;
        QStringList files;
        int tab = -1;
        // Inside the open dialog, the callback records its files and tab, then sends the same
        // drag-enter again. The window must refuse it because a dialog is already up.
        onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<OptionsContainerDialog *>(modal);
            opened = dialog != nullptr;
            if (!dialog)
                return;
            files = dialog->Files();
            tab = dialog->TabWidget()->currentIndex();
            QDragEnterEvent again(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &again);
            enterRefused = !again.isAccepted();
        });
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // The dialog opens from a timer, not inside the drop handler.
        QVERIFY(!QApplication::activeModalWidget());
        // QTRY spins the event loop, so the deferred open can happen and the callback can run
        // before the timeout given by ZOV_TEST_HANG_MS.
        QTRY_VERIFY_WITH_TIMEOUT(opened, ZOV_TEST_HANG_MS);
        QCOMPARE(tab, int(SettingTabFactory::Prints));
        // The three local paths come back in drop order, the one with a space kept whole. The
        // non-local URL becomes an empty string in its own slot, so the list still has four
        // entries in the original order.
        QCOMPARE(files, (QStringList{QStringLiteral("/photos/a.jpg"), QStringLiteral("/photos/b b.jpg"),
                                     QStringLiteral("/photos/c.png"), QString()}));
        QVERIFY(enterRefused);
    }

    // Each row names a main-window button by object name and the class name of the dialog it must
    // open.
    void buttonsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("options") << "btnOpenOptions" << "OptionsContainerDialog";
        QTest::newRow("prints") << "btnOpenPrints" << "OptionsContainerDialog";
        QTest::newRow("summary") << "btnOpenSoftwareSummary" << "SoftwareSummaryDialog";
        QTest::newRow("registry") << "btnOpenEventRegistry" << "EventRegistryViewerDialog";
    }

    // One printer is delivered before the window is built, so it has a row. Both the options
    // button and the prints button must open the container on tab 0 with no files.
    void buttonsOpenTheirDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialogClass);
        m_manager->Deliver({record(QStringLiteral("A"))});
        MainWindow window;
        window.show();
        QString opened;
        int tab = -1;
        QStringList files{QStringLiteral("not set")};
        onNextModal([&](QWidget *modal) {
            // The class name from the meta-object is compared as a string, so it works for any
            // dialog type without a cast.
            opened = QString::fromLatin1(modal->metaObject()->className());
            if (auto *options = qobject_cast<OptionsContainerDialog *>(modal)) {
                tab = options->TabWidget()->currentIndex();
                files = options->Files();
            }
        });
        // Compared straight after click(), so this test expects these buttons to open their dialog
        // within the click itself, unlike the drop and the row press, which are deferred.
        window.findChild<QPushButton *>(button)->click();
        QCOMPARE(opened, dialogClass);
        if (dialogClass == QLatin1String("OptionsContainerDialog")) {
            QCOMPARE(tab, 0);
            QCOMPARE(files, QStringList());
        }
    }

    // Pressing a row opens that printer's detail dialog, but only on a later turn of the event
    // loop. A refresh that arrives while the dialog is open still rebuilds the rows.
    void rowPressOpensDetailsThroughTheEventLoop()
    {
        m_manager->Deliver({record(QStringLiteral("A")), record(QStringLiteral("B"))});
        MainWindow window;
        window.show();
        auto *rows = window.findChild<QVBoxLayout *>(QStringLiteral("printersLayout"));
        // Row index 1 is printer B, because rows follow delivery order.
        auto *second = qobject_cast<PrinterDashboardLineWidget *>(rows->itemAt(1)->widget());
        QString shown;
        onNextModal([&](QWidget *modal) {
            if (auto *details = qobject_cast<ZovPrinterSummaryDialog *>(modal))
                shown = valueOf(*details, QStringLiteral("Serial number:"));
            // A refresh while the dialog is open rebuilds the rows.
            m_manager->Deliver({record(QStringLiteral("A")), record(QStringLiteral("B")), record(QStringLiteral("C"))});
        });
        // A press, not a full click, is enough for the row to react.
        QTest::mousePress(second, Qt::LeftButton);
        // Nothing opens inside the row's own handler.
        QVERIFY(shown.isEmpty());
        // The detail dialog must show B, the printer of the pressed row.
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("B"), ZOV_TEST_HANG_MS);
        // After the three-printer refresh delivered inside the dialog: three rows plus the spacer.
        QTRY_COMPARE_WITH_TIMEOUT(rows->count(), 4, ZOV_TEST_HANG_MS);
    }

    // onClosing is called directly, with the queue folder already present. The exact log order
    // checks three things: the folder is gone before the manager is cancelled, the manager is
    // cancelled before the queue, and nothing else is called.
    void closingCleansTheQueueThenCancelsQueryThenRun()
    {
        QVERIFY(QDir().mkpath(LMApplication::GetQueueFolderPath()));
        MainWindow window;
        window.onClosing();
        QCOMPARE(calls(), (QStringList{QStringLiteral("manager cancel"), QStringLiteral("queue cancel")}));
    }

    // Each row sets a state, remaining prints and warning threshold, and names the style the row
    // must get. Error states are red whatever the paper. Other states are green above the
    // threshold and yellow at or below it.
    void rowColour_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("style");
        const QString green = QLatin1String(PrinterDashboardLineWidget::s_readyStyle);
        const QString yellow = QLatin1String(PrinterDashboardLineWidget::s_lowMediaStyle);
        const QString red = QLatin1String(PrinterDashboardLineWidget::s_errorStyle);
        QTest::newRow("idle above threshold") << int(ZovEnums::IDLE) << 22 << 21 << green;
        QTest::newRow("idle at threshold") << int(ZovEnums::IDLE) << 21 << 21 << yellow;
        QTest::newRow("idle empty") << int(ZovEnums::IDLE) << 0 << 21 << yellow;
        // With a threshold of -1, even 0 remaining is green, since no count can be at or below it.
        QTest::newRow("idle, negative threshold") << int(ZovEnums::IDLE) << 0 << -1 << green;
        QTest::newRow("paper jam with paper") << int(ZovEnums::PAPER_JAM) << 300 << 21 << red;
        QTest::newRow("cover open") << int(ZovEnums::COVER_OPEN) << 300 << 21 << red;
        QTest::newRow("disconnected") << int(ZovEnums::DISCONNECTED) << 300 << 21 << red;
        // A printer at work is coloured as an idle one: by its paper.
        QTest::newRow("printing") << int(ZovEnums::PRINTING) << 300 << 21 << green;
        QTest::newRow("printing, low on paper") << int(ZovEnums::PRINTING) << 21 << 21 << yellow;
        QTest::newRow("head cooling") << int(ZovEnums::HEAD_COOLING_DOWN) << 300 << 21 << green;
        QTest::newRow("standby, low on paper") << int(ZovEnums::STANDBY) << 5 << 21 << yellow;
    }

    void rowColour()
    {
        QFETCH(int, state);
        QFETCH(int, remaining);
        QFETCH(int, threshold);
        QFETCH(QString, style);
        settings()->SetMinRemainingPrintsWarning(threshold);
        // Every row uses serial A and model VT330_DEF; only state and remaining change.
        ZovPrinter printer(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::ZovPrinterState(state), remaining));
        // The row is built straight on the printer, so its style comes from the printer's state
        // when the row is created.
        PrinterDashboardLineWidget row(&printer);
        QCOMPARE(row.styleSheet(), style);
        // The four columns, and the note's line, hidden while there is none.
        const QList<QLabel *> labels = row.findChildren<QLabel *>();
        // The test relies on findChildren's order: index 1 holds the state name, index 3 the
        // remaining count, and index 4 the note label, which stays hidden while the printer has no
        // note.
        QCOMPARE(labels.size(), 5);
        QCOMPARE(labels.at(1)->text(), ZovEnums::ZovPrinterStateToString(ZovEnums::ZovPrinterState(state)));
        QCOMPARE(labels.at(3)->text(), QString::number(remaining));
        QCOMPARE(labels.at(4)->objectName(), QStringLiteral("lblNote"));
        QVERIFY(labels.at(4)->isHidden());
    }

    // The print queue's note shows on a line of its own, wrapped, under the
    // columns, and goes away with the note; the state column keeps the
    // state's name alone.
    void rowShowsItsPrintersNote()
    {
        ZovPrinter printer(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::IDLE, 100));
        PrinterDashboardLineWidget row(&printer);
        auto *note = row.findChild<QLabel *>(QStringLiteral("lblNote"));
        auto *state = row.findChild<QLabel *>(QStringLiteral("lblState"));
        QVERIFY(note && state);
        const QString name = ZovEnums::ZovPrinterStateToString(ZovEnums::IDLE);
        // The row reacts as soon as SetNote returns, with no event-loop turn in between.
        printer.SetNote(ZovPrintQueue::BlockedPrinterNote());
        QVERIFY(!note->isHidden());
        QVERIFY(note->wordWrap());
        QCOMPARE(note->text(), ZovPrintQueue::BlockedPrinterNote());
        QCOMPARE(state->text(), name);
        printer.SetNote(QString());
        QVERIFY(note->isHidden());
        QCOMPARE(state->text(), name);
    }

    // The colour is always of the state the row shows: a printer that
    // prints again after an error (a block released, a jam cleared) leaves
    // the red at once, and one that falls into an error while printing
    // turns red at once.
    void rowColourFollowsEveryChangeOfState()
    {
        // The printer starts in PAPER_JAM, so the row is red. Each Update must repaint at once:
        // printing leaves the red, an error brings it back, and printing at 20 against a threshold
        // of 21 turns it yellow.
        settings()->SetMinRemainingPrintsWarning(21);
        ZovPrinter printer(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::PAPER_JAM, 100));
        PrinterDashboardLineWidget row(&printer);
        auto *state = row.findChild<QLabel *>(QStringLiteral("lblState"));
        QVERIFY(state);
        const struct
        {
            ZovEnums::ZovPrinterState state;
            int remaining;
            const char *style;
        } steps[] = {
            {ZovEnums::PRINTING, 100, PrinterDashboardLineWidget::s_readyStyle},
            {ZovEnums::COVER_OPEN, 99, PrinterDashboardLineWidget::s_errorStyle},
            {ZovEnums::HEAD_COOLING_DOWN, 99, PrinterDashboardLineWidget::s_readyStyle},
            {ZovEnums::DISCONNECTED, 99, PrinterDashboardLineWidget::s_errorStyle},
            {ZovEnums::PRINTING, 20, PrinterDashboardLineWidget::s_lowMediaStyle},
            {ZovEnums::IDLE, 20, PrinterDashboardLineWidget::s_lowMediaStyle},
        };
        for (const auto &step : steps) {
            // Every Update keeps serial A, so the same printer is updated, not replaced.
            printer.Update(record(QStringLiteral("A"), ZovEnums::VT330_DEF, step.state, step.remaining));
            QCOMPARE(state->text(), ZovEnums::ZovPrinterStateToString(step.state));
            QCOMPARE(row.styleSheet(), QLatin1String(step.style));
        }
    }

    void rowKeepsItsColourWhilePrintingAndFollowsUpdates()
    {
        ZovPrinter printer(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::IDLE, 100));
        PrinterDashboardLineWidget row(&printer);
        QCOMPARE(row.styleSheet(), QLatin1String(PrinterDashboardLineWidget::s_readyStyle));
        printer.Update(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::PRINTING, 99));
        QCOMPARE(row.styleSheet(), QLatin1String(PrinterDashboardLineWidget::s_readyStyle));
        QCOMPARE(row.findChildren<QLabel *>().at(3)->text(), QStringLiteral("99"));
        // A new threshold counts from the next refresh on.
        settings()->SetMinRemainingPrintsWarning(150);
        QCOMPARE(row.styleSheet(), QLatin1String(PrinterDashboardLineWidget::s_readyStyle));
        printer.Update(record(QStringLiteral("A"), ZovEnums::VT330_DEF, ZovEnums::IDLE, 99));
        QCOMPARE(row.styleSheet(), QLatin1String(PrinterDashboardLineWidget::s_lowMediaStyle));
        // Any mouse press, the right button here, emits clicked once, carrying the pointer to the
        // row's own printer.
        QSignalSpy clicked(&row, &PrinterDashboardLineWidget::clicked);
        QTest::mousePress(&row, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<ZovPrinter *>(), &printer);
    }

    // Each row gives a model and media class, the optional detail rows that kind of printer adds,
    // and the ICM file name expected for it. An empty name means no profile setting applies.
    void detailsRowsPerPrinterKind_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mediaClass");
        QTest::addColumn<QStringList>("extraRows");
        QTest::addColumn<QString>("icm");
        QTest::newRow("VT15") << int(ZovEnums::KC) << int(ZovEnums::LX) << QStringList() << "vt15.icc";
        QTest::newRow("VT330") << int(ZovEnums::VT330_DEF) << int(ZovEnums::LX) << QStringList{"iSerial:"}
                               << "vt330.icc";
        QTest::newRow("VT331 metallic") << int(ZovEnums::VT331_DEF) << int(ZovEnums::MM) << QStringList{"iSerial:"}
                                        << "vt330mm.icc";
        QTest::newRow("VT450 PP") << int(ZovEnums::VT450) << int(ZovEnums::ZTR) << QStringList{"iSerial:"}
                                  << "vt450pp.icc";
        QTest::newRow("VT450 metallic") << int(ZovEnums::VT450) << int(ZovEnums::MM) << QStringList{"iSerial:"}
                                        << "vt450mm.icc";
        QTest::newRow("VT450 other") << int(ZovEnums::VT450) << int(ZovEnums::LX) << QStringList{"iSerial:"}
                                     << "vt450sd.icc";
        QTest::newRow("PZ270 PD") << int(ZovEnums::PZ270) << int(ZovEnums::QXL) << QStringList() << "pz270pd.icc";
        QTest::newRow("VT25 duplex") << int(ZovEnums::VT25DUP_DEF) << int(ZovEnums::LX)
                                     << QStringList{"Duplex unit status:", "Duplex unit firmware:"} << "vt25.icc";
        // KA still has an "ICM file:" row, but with an empty value.
        QTest::newRow("no profile setting") << int(ZovEnums::KA) << int(ZovEnums::LX) << QStringList() << "";
    }

    void detailsRowsPerPrinterKind()
    {
        QFETCH(int, model);
        QFETCH(int, mediaClass);
        QFETCH(QStringList, extraRows);
        QFETCH(QString, icm);
        // Every profile setting gets a different name, so the ICM value shown tells which setting
        // the dialog chose for the printer kind.
        settings()->SetVt15ColorProfile(QStringLiteral("vt15.icc"));
        settings()->SetVt25ColorProfile(QStringLiteral("vt25.icc"));
        settings()->SetVt330ColorProfile(QStringLiteral("vt330.icc"));
        settings()->SetVt330MmColorProfile(QStringLiteral("vt330mm.icc"));
        settings()->SetVt450PpColorProfile(QStringLiteral("vt450pp.icc"));
        settings()->SetVt450MmColorProfile(QStringLiteral("vt450mm.icc"));
        settings()->SetVt450SdColorProfile(QStringLiteral("vt450sd.icc"));
        settings()->SetPz270PdColorProfile(QStringLiteral("pz270pd.icc"));
        // The profile is shown whether or not ICC conversion is on.
        settings()->SetUseIcm(false);

        ZovPrinter printer(record(QStringLiteral("S1"), ZovEnums::ZovDeviceIDs(model), ZovEnums::IDLE, 50,
                                  ZovEnums::ZovMediaClass(mediaClass)));
        ZovPrinterSummaryDialog dialog(&printer);
        // The row order is fixed: iSerial comes right after CVD when present, and the duplex rows
        // come just before "Supported sizes:", which is always last.
        QStringList expected{"Printer:", "Status:", "SheetsRemaining:", "Serial number:", "Firmware:", "CVD:"};
        if (extraRows.contains(QStringLiteral("iSerial:")))
            expected << QStringLiteral("iSerial:");
        expected << QStringList{"Media type:", "Life counter:", "Matte counter:", "ICM file:", "Humidity:",
                                "Head temperature:"};
        if (extraRows.contains(QStringLiteral("Duplex unit status:")))
            expected << QStringList{"Duplex unit status:", "Duplex unit firmware:"};
        expected << QStringLiteral("Supported sizes:");
        QCOMPARE(labelColumn(dialog), expected);
        QCOMPARE(valueOf(dialog, QStringLiteral("ICM file:")), icm);
        QCOMPARE(valueOf(dialog, QStringLiteral("Serial number:")), QStringLiteral("S1"));
    }

    void detailsListSupportedSizesInEnumOrder()
    {
        // Built from a VT25 duplex printer with 8x10 media, which gives more than one supported
        // size.
        ZovPrinter printer(record(QStringLiteral("S1"), ZovEnums::VT25DUP_DEF));
        printer.SetInstalledMedia(ZovEnums::CSP_8x10);
        QList<ZovEnums::ZovMediaSize> sizes = printer.GetSupportedMediaSizes();
        QVERIFY(sizes.size() > 1);
        // The expected text is the sizes sorted by enum value, named and joined by ", ". The
        // dialog must list them in that order whatever order the printer returns.
        std::sort(sizes.begin(), sizes.end());
        QStringList names;
        for (ZovEnums::ZovMediaSize size : sizes)
            names << ZovEnums::ZovMediaSizeToString(size);
        ZovPrinterSummaryDialog dialog(&printer);
        QCOMPARE(valueOf(dialog, QStringLiteral("Supported sizes:")), names.join(QStringLiteral(", ")));

        ZovPrinter none(record(QStringLiteral("S2"), ZovEnums::KA));
        // With Null media the row still exists but is empty; valueOf would return "<no row>" if it
        // were missing.
        none.SetInstalledMedia(ZovEnums::Null);
        ZovPrinterSummaryDialog empty(&none);
        QCOMPARE(valueOf(empty, QStringLiteral("Supported sizes:")), QString());
    }

    // Worked cases, width 250. Two 100-wide items with gap 6 sit at x 0 and 106. The third would
    // end at 312, so it wraps to y 40+6 = 46, for a height of 86. Two 125-wide items with no gap
    // would end exactly at 250, and that still wraps. A 300-wide item stays alone on its line. A
    // line is as tall as its tallest item: 60+7 puts the next line at 67. A margin of 10 shifts
    // every item and adds 10 below the last line.
    void flowLayoutGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("hGap");
        QTest::addColumn<int>("vGap");
        QTest::addColumn<QList<QSize>>("items");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        QTest::newRow("two fit, third wraps")
            << 250 << 0 << 6 << 6 << QList<QSize>{{100, 40}, {100, 40}, {100, 40}}
            << QList<QPoint>{{0, 0}, {106, 0}, {0, 46}} << 86;
        QTest::newRow("ending exactly at the edge wraps")
            << 250 << 0 << 0 << 0 << QList<QSize>{{125, 30}, {125, 30}} << QList<QPoint>{{0, 0}, {0, 30}} << 60;
        QTest::newRow("too wide stays alone and overflows")
            << 250 << 0 << 4 << 4 << QList<QSize>{{300, 20}, {50, 20}} << QList<QPoint>{{0, 0}, {0, 24}} << 44;
        QTest::newRow("line as tall as its tallest item")
            << 250 << 0 << 5 << 7 << QList<QSize>{{100, 20}, {100, 60}, {100, 10}}
            << QList<QPoint>{{0, 0}, {105, 0}, {0, 67}} << 77;
        QTest::newRow("margins") << 250 << 10 << 5 << 5 << QList<QSize>{{100, 20}, {100, 20}, {100, 20}}
                                 << QList<QPoint>{{10, 10}, {115, 10}, {10, 35}} << 65;
    }

    void flowLayoutGeometry()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, hGap);
        QFETCH(int, vGap);
        QFETCH(QList<QSize>, items);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        // The constructor takes the margin, then the horizontal gap, then the vertical gap.
        FlowLayout layout(margin, hGap, vGap);
        QList<QSpacerItem *> spacers;
        for (const QSize &size : items) {
            // Fixed policies keep each spacer exactly its given size, so the geometries checked
            // below depend only on the layout's placement.
            spacers << new QSpacerItem(size.width(), size.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
            layout.addItem(spacers.last());
        }
        // The height is asked before any geometry is set, so heightForWidth must work it out by
        // itself, without a prior setGeometry.
        QCOMPARE(layout.heightForWidth(width), height);
        layout.setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < spacers.size(); ++i)
            QCOMPARE(spacers.at(i)->geometry(), QRect(positions.at(i), items.at(i)));
    }

    void flowLayoutEdges()
    {
        // With margin 2 and no items, the layout still reports 3x3 as its minimum and hint, a
        // height of 4 for width 100, height-for-width support, and no expanding direction.
        FlowLayout empty(2, 0, 0);
        QCOMPARE(empty.minimumSize(), QSize(3, 3));
        QCOMPARE(empty.sizeHint(), QSize(3, 3));
        QCOMPARE(empty.heightForWidth(100), 4);
        QVERIFY(empty.hasHeightForWidth());
        QCOMPARE(empty.expandingDirections(), Qt::Orientations());

        FlowLayout layout(0, 0, 0);
        layout.addItem(new QSpacerItem(10, 10));
        // takeAt and itemAt outside the valid range return null and leave the item in place.
        QVERIFY(layout.takeAt(1) == nullptr);
        QVERIFY(layout.takeAt(-1) == nullptr);
        QVERIFY(layout.itemAt(1) == nullptr);
        QCOMPARE(layout.count(), 1);
        // takeAt hands the item to the caller. The unique_ptr deletes it, and the layout no longer
        // counts it.
        std::unique_ptr<QLayoutItem> taken(layout.takeAt(0));
        QVERIFY(taken);
        QCOMPARE(layout.count(), 0);

        // Spacing from a parent layout.
        QVBoxLayout outer;
        outer.setSpacing(9);
        // A spacing of -1 defers to the parent. Once added to a layout with spacing 9, the inner
        // layout reports 9, while a layout with no parent keeps -1.
        auto *inner = new FlowLayout(-1, -1, -1);
        // addLayout gives the inner layout to outer, which deletes it.
        outer.addLayout(inner);
        QCOMPARE(inner->horizontalSpacing(), 9);
        QCOMPARE(FlowLayout(-1, -1, -1).verticalSpacing(), -1);
    }

    // Each row gives the printers, the ICM and alert switches, and the exact left and right texts.
    // The left text covers the alert settings and the RGB values; the right text covers the ICC
    // names, borders and remaining media per printer.
    void summaryTexts_data()
    {
        QTest::addColumn<QList<ZovPrinterRecord>>("printers");
        QTest::addColumn<bool>("useIcm");
        QTest::addColumn<bool>("alerts");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The left text shared by every row with alerts off; it does not depend on the printers.
        const QString noAlerts = QStringLiteral("Email Alert: No\n\nScheduled Email: No\n\nRed: 0, Green: 12.5, Blue: -3\n\n");
        QTest::newRow("no printers") << QList<ZovPrinterRecord>() << true << false << noAlerts
                                     << QStringLiteral("ICC: \n\nBorders: \n\nRemaining media\n");
        // VT330 and VT331 printers both use the VT330 profile, so it is listed once. Each printer
        // still gets its own remaining-media line, with its model name and serial.
        QTest::newRow("VT330 and VT331 share one profile")
            << QList<ZovPrinterRecord>{record("A", ZovEnums::VT330_DEF), record("B", ZovEnums::VT331_DEF, ZovEnums::DISCONNECTED, 7)}
            << true << false << noAlerts
            << QStringLiteral("ICC: vt330.icc\n\nBorders: \n\nRemaining media\nVT330 (A): 100\nVT330A (B): 7\n");
        QTest::newRow("metallic is its own kind")
            << QList<ZovPrinterRecord>{record("A", ZovEnums::VT330_DEF),
                                       record("B", ZovEnums::VT330_DEF, ZovEnums::IDLE, 5, ZovEnums::MM)}
            << true << false << noAlerts
            << QStringLiteral("ICC: vt330.icc, vt330mm.icc\n\nBorders: \n\nRemaining media\nVT330 (A): 100\nVT330 (B): 5\n");
        // With ICC off, each printer kind still has an entry, now empty, so two kinds give ", ".
        QTest::newRow("ICC off leaves the separators")
            << QList<ZovPrinterRecord>{record("A", ZovEnums::VT330_DEF), record("B", ZovEnums::KC)} << false << true
            << QStringLiteral("Email Alert: Yes\n\tEmail From: me@x.example\n\tEmail To: a;b\n\nScheduled Email: No\n\n"
                              "Red: 0, Green: 12.5, Blue: -3\n\n")
            << QStringLiteral("ICC: , \n\nBorders: \n\nRemaining media\nVT330 (A): 100\nVT15 (B): 100\n");
    }

    void summaryTexts()
    {
        QFETCH(QList<ZovPrinterRecord>, printers);
        QFETCH(bool, useIcm);
        QFETCH(bool, alerts);
        QFETCH(QString, left);
        QFETCH(QString, right);
        settings()->SetUseIcm(useIcm);
        settings()->SetVt330ColorProfile(QStringLiteral("vt330.icc"));
        settings()->SetVt330MmColorProfile(QStringLiteral("vt330mm.icc"));
        settings()->SetAlertSendEnabled(alerts);
        settings()->SetAlertSendSmtpSender(QStringLiteral("me@x.example"));
        settings()->SetAlertSendSmtpRecipients({QStringLiteral("a"), QStringLiteral("b")});
        settings()->SetScheduledSendEnabled(false);
        // 0, 12.5 and -3 appear in the left text as "Red: 0, Green: 12.5, Blue: -3".
        settings()->SetRGB(ColorRGBSetting(0, 12.5, -3));
        // Printers are delivered before the texts are built. LeftText and RightText are static, so
        // they are checked without any dialog, and the dialog's right label must then show the
        // same string.
        m_manager->Deliver(printers);
        QCOMPARE(SoftwareSummaryDialog::LeftText(app()->GetRepository()), left);
        QCOMPARE(SoftwareSummaryDialog::RightText(m_manager, app()->GetRepository()), right);

        // The dialog shows a tile per printer, two to a row.
        SoftwareSummaryDialog dialog;
        auto *tiles = dialog.findChild<QGridLayout *>(QStringLiteral("gridPrinters"));
        // One tile per printer, so none at all for the empty row.
        QCOMPARE(tiles->count(), printers.size());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblRight"))->text(), right);
    }

    void summaryTilesTwoPerRow()
    {
        // Three printers fill the first tile row and start a second, leaving its second cell
        // empty.
        m_manager->Deliver({record("A"), record("B"), record("C")});
        SoftwareSummaryDialog dialog;
        auto *tiles = dialog.findChild<QGridLayout *>(QStringLiteral("gridPrinters"));
        QVERIFY(tiles->itemAtPosition(0, 0) && tiles->itemAtPosition(0, 1) && tiles->itemAtPosition(1, 0));
        QVERIFY(!tiles->itemAtPosition(1, 1));
        QVERIFY(static_cast<QLabel *>(tiles->itemAtPosition(1, 0)->widget())->text().contains(QStringLiteral("VT330")));
    }

    void summaryShowsProgramFolder()
    {
        // The station's folder of work, not the program's own folder.
        const QString app = Repository::GetAppDirectory();
        const QString data = Repository::GetDataDirectory();
        const QString shortFolder = QStringLiteral("/home/operator/ZovLumo");
        // A path long enough to force shortening, while keeping a known start and end.
        const QString longFolder = QStringLiteral("/home/operator/") + QString(300, QLatin1Char('x')) + QStringLiteral("/ZovLumo");
        for (const QString &folder : {shortFolder, longFolder}) {
            Repository::Create(QStringLiteral("/opt/zovlumo"), folder);
            SoftwareSummaryDialog dialog;
            auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblProgramFolder"));
            QVERIFY(label);
            // The tooltip always holds the full folder, even when the label text is shortened.
            QCOMPARE(label->toolTip(), folder);
            QVERIFY(!label->text().contains(QStringLiteral("/opt/zovlumo")));
            if (folder == shortFolder) {
                QCOMPARE(label->text(), QStringLiteral("Program folder: ") + folder);
            } else {
                // Shortened in the middle, both ends kept, within the dialog.
                QVERIFY(label->text().contains(QChar(0x2026)));
                QVERIFY(label->text().endsWith(QStringLiteral("/ZovLumo")));
                QVERIFY(label->text().startsWith(QStringLiteral("Program folder: /home/")));
                QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= dialog.width());
            }
        }
        // Restored so the later tests see the directories main set up.
        Repository::Create(app, data);
    }

    // With no file, the viewer shows empty text. With a file, it must show the bytes decoded as
    // UTF-8, non-ASCII text kept and the tag-like part left as plain characters, not markup.
    void registryViewer_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file yet") << false << QByteArray();
        QTest::newRow("lines, oldest first, as plain text")
            << true
            << QByteArray("[Mon Dec 14 08:00:00 2026] Drucker bereit: Größe 10×15\n"
                          "<b>[Mon Dec 14 09:00:00 2026]</b> not markup\n"
                          "[Mon Dec 14 10:00:00 2026] last\n");
    }

    void registryViewer()
    {
        QFETCH(bool, withFile);
        QFETCH(QByteArray, content);
        const QString path = EventRegistry::GetFilePath();
        // Removed first so a file left by an earlier row or run does not change the result.
        QFile::remove(path);
        if (withFile) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile closes at the end of this block, so the content is on disk before the
            // dialog reads it.
            file.write(content);
        }
        EventRegistryViewerDialog dialog;
        auto *view = dialog.findChild<QTextEdit *>(QStringLiteral("txtRegistry"));
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->toPlainText(), QString::fromUtf8(content));
        // The viewer opens at a fixed size of 800 by 400.
        QCOMPARE(dialog.size(), QSize(800, 400));
        QFile::remove(path);
    }

    void returnOnThePrintsTabAlwaysReachesPrint()
    {
        QWidget parent;
        parent.setGeometry(100, 100, 960, 540);
        // Built with no files and a parent at (100, 100) sized 960 by 540. The dialog must place
        // itself at (180, 186), a position fixed relative to that parent.
        OptionsContainerDialog dialog({}, &parent);
        QCOMPARE(dialog.pos(), QPoint(180, 186));
        QCOMPARE(dialog.TabWidget()->count(), int(SettingTabFactory::TabCount));
        auto *prints = new PrintsTabDouble;
        // Deleting the page widget also removes its tab. The PrintsTabDouble takes index 0, the
        // Prints position, so the dialog's Return handling reaches it.
        delete dialog.TabWidget()->widget(0);
        dialog.TabWidget()->insertTab(0, prints, QStringLiteral("Prints"));
        dialog.TabWidget()->setCurrentIndex(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // If the button were autoDefault, Return would press it instead of reaching Print.
        QVERIFY(!prints->m_other->autoDefault());

        // A click gives the tab's other button the focus; Return still prints.
        QTest::mouseClick(prints->m_other, Qt::LeftButton);
        prints->m_other->setFocus();
        QCOMPARE(prints->otherClicks, 1);
        // Return and Enter on the focused button, and Return on the dialog, each count as one
        // print, for 3 in all. otherClicks stays at the 1 from the mouse, and the dialog stays
        // open.
        QTest::keyClick(prints->m_other, Qt::Key_Return);
        QTest::keyClick(prints->m_other, Qt::Key_Enter);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(prints->prints, 3);
        QCOMPARE(prints->otherClicks, 1);
        QVERIFY(dialog.isVisible());

        // On another tab Return does what a dialog does there: nothing here.
        dialog.TabWidget()->setCurrentIndex(SettingTabFactory::About);
        QTest::keyClick(dialog.TabWidget()->currentWidget(), Qt::Key_Return);
        QCOMPARE(prints->prints, 3);
        QVERIFY(dialog.isVisible());

        // A tab's close request closes the whole dialog.
        emit dialog.Tab(SettingTabFactory::About)->closeOptionsPopup();
        QVERIFY(!dialog.isVisible());
    }

    // The Colors tab is current, yet every close path still asks the prints tab. So the refusal
    // depends on that tab, not on which tab is shown.
    void escapeAndCloseAreRefusedWhileThePrintsTabIsProcessing()
    {
        OptionsContainerDialog dialog({});
        auto *prints = new PrintsTabDouble;
        delete dialog.TabWidget()->widget(0);
        dialog.TabWidget()->insertTab(0, prints, QStringLiteral("Prints"));
        dialog.TabWidget()->setCurrentIndex(SettingTabFactory::Colors);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // While a run is handed to the queue: Escape, the window's close and
        // another tab's close request all leave the dialog open.
        prints->processing = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        emit dialog.Tab(SettingTabFactory::About)->closeOptionsPopup();
        QVERIFY(dialog.isVisible());
        // Escape, close() and the close request each asked once, giving three questions and three
        // refusals.
        QCOMPARE(prints->closeQuestions, 3);

        // Once the run is queued Escape closes it.
        prints->processing = false;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Escape closes the dialog by rejecting it, and only after a fourth question answered yes.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prints->closeQuestions, 4);

        // And the window's close too.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // close() returns true this time because the tab no longer refuses.
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
    }

    void escapeClosesTheDialogWhenTheRealPrintsTabIsIdle()
    {
        QList<QMessageBoxHelper::Request> boxes;
        // The recorder collects message box requests instead of showing them. The responder is
        // reset afterwards so later tests are not affected.
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&boxes));
        OptionsContainerDialog dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QMessageBoxHelper::SetResponder(nullptr);
        QVERIFY(!dialog.isVisible());
        // An idle real Prints tab lets Escape close the dialog without raising any message.
        QVERIFY(boxes.isEmpty());
    }

    void returnOnTheRealPrintsTabRunsItsPrintChecks()
    {
        QList<QMessageBoxHelper::Request> boxes;
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&boxes));
        OptionsContainerDialog dialog({});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.TabWidget()->currentIndex(), int(SettingTabFactory::Prints));
        // Focus on some button of the tab, as after a click.
        const QList<QPushButton *> buttons = dialog.Tab(SettingTabFactory::Prints)->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons)
            QVERIFY(!button->autoDefault());
        buttons.first()->setFocus();
        QTest::keyClick(buttons.first(), Qt::Key_Return);
        QMessageBoxHelper::SetResponder(nullptr);
        // Nothing chosen yet: Print answers with its first check's message.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!boxes.at(0).text.isEmpty());
    }

    void clearLayoutEmptiesNestedLayouts()
    {
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        QPointer<QLabel> label = new QLabel(QStringLiteral("a"));
        layout->addWidget(label);
        auto *nested = new QHBoxLayout;
        QPointer<QLabel> inner = new QLabel(QStringLiteral("b"));
        nested->addWidget(inner);
        layout->addLayout(nested);
        layout->addStretch();
        // ClearLayout empties the outer layout, nested layout and stretch included.
        WidgetsHelper::ClearLayout(layout);
        QCOMPARE(layout->count(), 0);
        // Deleted later, not at once.
        QVERIFY(label && inner);
        // Posting the deferred deletions makes both QPointers null, so the labels in the outer and
        // nested layouts were both deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!label && !inner);
    }

    void stretchedLabelFollowsItsSize()
    {
        StretchedLabel label(QStringLiteral("Sample"));
        // An Ignored horizontal policy lets the layout give the label any width; the font then
        // follows the size.
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        label.resize(400, 200);
        label.show();
        // The font is resized after show or resize, not at once, so QTRY waits for it. At 400x200
        // it grows past 12 points but never above s_maximumPointSize.
        QTRY_VERIFY_WITH_TIMEOUT(label.font().pointSize() > 12, ZOV_TEST_HANG_MS);
        const int big = label.font().pointSize();
        QVERIFY(big <= StretchedLabel::s_maximumPointSize);
        label.resize(60, 12);
        // Shrinking the label to 60 by 12 must shrink the font below the size it had before.
        QTRY_VERIFY_WITH_TIMEOUT(label.font().pointSize() < big, ZOV_TEST_HANG_MS);

        // A text that always fits stops at the upper bound.
        StretchedLabel empty;
        empty.resize(2000, 2000);
        empty.show();
        // A label with no text fits at any size, so its font grows until it stops at the upper
        // bound.
        QTRY_COMPARE_WITH_TIMEOUT(empty.font().pointSize(), int(StretchedLabel::s_maximumPointSize), ZOV_TEST_HANG_MS);
    }

    void startupFailureTellsTheOperatorWhy()
    {
        QList<QMessageBoxHelper::Request> boxes;
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&boxes));
        const QString reason = QStringLiteral("The settings file /p/settings.xml cannot be opened: Permission denied.");
        // The same reason is reported twice, once with each flag; exactly one of the two calls
        // reaches the responder.
        StartupReport::CannotStart(reason, true);
        StartupReport::CannotStart(reason, false);
        QMessageBoxHelper::SetResponder(nullptr);
        QCOMPARE(boxes.size(), 1);
        // The box's main text is the fixed StartupReport::Text(), and the given reason goes into
        // the informative text.
        QCOMPARE(boxes.at(0).text, StartupReport::Text());
        QCOMPARE(boxes.at(0).informativeText, reason);
        // Nobody looks at an offscreen screen: no box there.
        QVERIFY(!StartupReport::HasVisibleScreen());
    }

    void styleSheetsNameOnlyImagesThatExist()
    {
        // A missing image leaves an arrow or a check mark out without a word.
        const QString sheets = StationStyle::MainStyleSheet() + StationStyle::TextButtonSheet()
            + StationStyle::SecondaryDialogStyleSheet(QStringLiteral("X"))
            + StationStyle::IconButtonSheet(StationStyle::RowButton, StationStyle::PageBackground);
        QStringList images;
        // Captures everything between "url(" and the next ")", one entry for each image a sheet
        // names.
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")).globalMatch(sheets);
        while (it.hasNext())
            images << it.next().captured(1);
        QVERIFY(images.contains(QStringLiteral(":/images/check-mark.png")));
        QVERIFY(images.contains(QStringLiteral(":/images/arrow-down.png")));
        // Every image named must load as a pixmap, and a failure names the image.
        for (const QString &image : std::as_const(images))
            QVERIFY2(!QPixmap(image).isNull(), qPrintable(image));
    }

    void tabPagesShareOneButtonLook()
    {
        // A printer, so the firmware tab has its rows with their buttons.
        m_manager->Deliver({record(QStringLiteral("330101"))});
        // Counts text buttons across all tabs, so a page that stops making its buttons fails the
        // final lower bound.
        int textButtons = 0;
        for (int index = 0; index < SettingTabFactory::TabCount; ++index) {
            // Each tab the factory makes is owned here and deleted before the next is created,
            // built with no files.
            std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(index, {}));
            const QList<QPushButton *> buttons = tab->findChildren<QPushButton *>();
            for (QPushButton *button : buttons) {
                // Used only in failure messages, to name the tab, the button's object name and its
                // text.
                const QString where = QStringLiteral("%1 / %2 \"%3\"")
                                          .arg(QString::fromLatin1(SettingTabFactory::TitleKey(index)),
                                               button->objectName(), button->text());
                // A button with text must use exactly the shared text-button sheet. A button with
                // only an icon must have 32x32 icons, and a button with neither is not checked.
                if (!button->text().isEmpty()) {
                    ++textButtons;
                    QVERIFY2(button->styleSheet() == StationStyle::TextButtonSheet(), qPrintable(where));
                } else if (!button->icon().isNull() && button->objectName() != QLatin1String("resetFolderButton")) {
                    // The folder field's own small clear button aside.
                    QVERIFY2(button->iconSize() == QSize(32, 32), qPrintable(where));
                }
            }
        }
        // Export/import, about, ICC, e-mail and firmware pages all have some.
        QVERIFY(textButtons >= 10);
    }

    void pleaseWaitIsASmallModalBusyBox()
    {
        PleaseWaitDialog dialog(QStringLiteral("Working"));
        // A fixed 200 by 80 size, application modal and frameless.
        QCOMPARE(dialog.size(), QSize(200, 80));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        auto *bar = dialog.findChild<QProgressBar *>();
        // A range of 0 to 0 makes a QProgressBar show a busy indicator instead of a percentage.
        QVERIFY(bar && bar->minimum() == 0 && bar->maximum() == 0);
        QCOMPARE(dialog.findChild<QLabel *>()->text(), QStringLiteral("Working"));
    }
};

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform when none is set, so the suite runs without a display.
    // startupFailureTellsTheOperatorWhy expects HasVisibleScreen to be false in that case.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    // The repository gets a temporary folder, which is removed when main returns. Repository and
    // mapper are set up before Initialize runs.
    QTemporaryDir program;
    Repository::Create(program.path());
    Mapper::Initialize();
    // If the application cannot initialise, the process returns 1 and no test runs.
    if (!app.Initialize())
        return 1;
    TestWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_window.moc"
