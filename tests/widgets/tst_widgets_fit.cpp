// The operator's windows at their real sizes, with many printers and in
// every language the station ships: every tab can be seen, every row can be
// read, nothing grows past its window and long names are shortened, not cut.

#include "ElidedLabel.h"
#include "FirmwareUpdatePrinterWidget.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "MainWindow.h"
#include "Mapper.h"
#include "OptionsContainerDialog.h"
#include "PhotoItemPreview.h"
#include "PrinterDashboardLineWidget.h"
#include "PrintsSettingTab.h"
#include "PrintsTestSupport.h"
#include "QMessageBoxHelper.h"
#include "ReadingTestSupport.h"
#include "Repository.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "SoftwareSummaryDialog.h"
#include "ZovManagerValues.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QAbstractButton>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds one printer record. The serial is "S" plus the index padded with zeros to four digits, so
// index 7 gives "S0007". The model is chosen by the index modulo 6 from the table below, so index
// 7 takes the second model. Media and firmware are the same for every record, while state and
// remaining prints come from the caller, with remaining defaulting to 100.
ZovPrinterRecord record(int index, ZovEnums::ZovPrinterState state, int remaining = 100)
{
    // The modulus on the model line is this table's length; a model added here is only picked if
    // that number grows with it.
    static const ZovEnums::ZovDeviceIDs models[] = {ZovEnums::VT330_DEF, ZovEnums::KC, ZovEnums::PZ270,
                                                    ZovEnums::KD, ZovEnums::VT450, ZovEnums::VT25DUP_DEF};
    ZovPrinterRecord r;
    // The arguments are field width 4, base 10 and fill character '0'. The width is a minimum, so
    // index 12345 keeps all five digits. The summary test rebuilds this same format to find the
    // last printer's serial.
    r.serialNumber = QStringLiteral("S%1").arg(index, 4, 10, QLatin1Char('0'));
    r.model = models[index % 6];
    r.installedMedia = ZovEnums::CSP_6x8;
    r.state = state;
    r.remainingPrints = remaining;
    r.firmware = QStringLiteral("X 1.30");
    return r;
}

// Printers cycling through the states the operator meets.
QList<ZovPrinterRecord> fleet(int count)
{
    // Seven states repeat with the index, so DISCONNECTED falls on indexes 6, 13, 20 and so on. A
    // fleet of any count therefore holds exactly count / 7 disconnected printers, which the
    // firmware test relies on: 18 printers give indexes 6 and 13, and 18 / 7 is 2.
    static const ZovEnums::ZovPrinterState states[] = {
        ZovEnums::IDLE,     ZovEnums::PRINTING,   ZovEnums::HEAD_COOLING_DOWN,
        ZovEnums::STANDBY,  ZovEnums::PAPER_JAM,  ZovEnums::PAPER_WINDING_MOTOR_COOLING,
        ZovEnums::DISCONNECTED,
    };
    QList<ZovPrinterRecord> list;
    for (int i = 0; i < count; ++i)
        list << record(i, states[i % 7]);
    return list;
}

using ReadingTest::contrast;
using ReadingTest::dominantColour;
using ReadingTest::InstalledLanguage;
using ReadingTest::luminance;
using ReadingTest::programFile;

// True when `widget` can be brought into sight inside `window`: it lies in
// the window, or in the content of a scroll area that lies in the window
// and scrolls far enough to show it.
bool reachable(QWidget *widget, QWidget *window, QString *why)
{
    // Walks up from the widget's parent towards the window. The first scroll area whose content
    // holds the widget decides the answer on its own, and any outer scroll area is not checked. If
    // no such area is met, the loop ends at the window (or at a null parent) and the plain window
    // check below applies.
    for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(up);
        // Skips ancestors that are not scroll areas, scroll areas with no content, and scroll
        // areas whose content does not hold the widget, such as one the widget reaches only
        // through the area's own scroll bars.
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
            continue;
        // Inside the scroll area's content, and the content scrolls as far
        // as it reaches beyond the view (with a scroll bar that can show).
        const QRect inContent(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
        const QRect content = area->widget()->rect();
        const QSize view = area->viewport()->size();
        // How far the content runs past the view. With content 900 pixels tall seen through a
        // 500-pixel viewport, beyondDown is 400, and the vertical scroll bar's maximum must reach
        // at least 400. Zero or less means the content fits and no scrolling is needed.
        const int beyondDown = content.height() - view.height();
        const int beyondRight = content.width() - view.width();
        // A direction passes when nothing lies beyond the view, or when its scroll bar is not
        // switched off and can scroll the whole overflow. A bar whose maximum stops short leaves
        // the far end of the content out of sight.
        const bool down = beyondDown <= 0
                          || (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                              && area->verticalScrollBar()->maximum() >= beyondDown);
        const bool across = beyondRight <= 0
                            || (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                                && area->horizontalScrollBar()->maximum() >= beyondRight);
        // The scroll area itself must lie wholly in the window; otherwise part of its view is
        // clipped, however far it scrolls.
        const QRect areaInWindow(area->mapTo(window, QPoint(0, 0)), area->size());
        // Any of four failures makes the widget unreachable: the area spills out of the window,
        // the widget spills out of the content, or the content cannot scroll far enough down or
        // across. The reason string gives the numbers for the failure message.
        if (!window->rect().contains(areaInWindow) || !content.contains(inContent) || !down || !across) {
            *why = QStringLiteral("at %1,%2 %3x%4 in content of %5x%6 seen through %7x%8")
                       .arg(inContent.x())
                       .arg(inContent.y())
                       .arg(inContent.width())
                       .arg(inContent.height())
                       .arg(content.width())
                       .arg(content.height())
                       .arg(view.width())
                       .arg(view.height());
            return false;
        }
        // Returns at the innermost enclosing scroll area even when further scroll areas lie above
        // it.
        return true;
    }
    // Without a scroll area, the widget's rectangle must fit inside the window's. A 40-pixel row
    // at y 520 in a 540-pixel window has its bottom at 559, past the last row 539, so it fails.
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (!window->rect().contains(inWindow)) {
        *why = QStringLiteral("at %1,%2 %3x%4, outside the window of %5x%6")
                   .arg(inWindow.x())
                   .arg(inWindow.y())
                   .arg(inWindow.width())
                   .arg(inWindow.height())
                   .arg(window->width())
                   .arg(window->height());
        return false;
    }
    return true;
}

// Lets pending work finish before geometry is read. Each round processes queued events and then
// forces deferred deletions and layout requests through. The rounds repeat so that layout requests
// or deletions posted while one round is handled are carried out in the next.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// A translation with two tab titles far too long for the options dialog
// (the export and e-mail tabs), installed over the English one.
class LongTitles : public QTranslator
{
public:
    // Only titles produced by this translator end in the suffix, so the test can tell which tabs
    // were given an overlong title.
    static bool isLong(const QString &title) { return title.endsWith(suffix()); }

    // Matches on the source text alone and ignores context, disambiguation and count. For any
    // other text it returns a null string, which makes Qt ask the next installed translator, so
    // every other title still comes from the English translation.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QByteArray key(sourceText);
        if (key == "export_import_tab_name")
            return QStringLiteral("Export / Import of settings, borders and profiles") + suffix();
        if (key == "email_alert_tab_name")
            return QStringLiteral("E-mail alerts to the shop's owner and staff") + suffix();
        return QString();
    }
    // Reports itself non-empty because it loads no translation file, and a translator without data
    // would otherwise count as empty.
    bool isEmpty() const override { return false; }

private:
    static QString suffix() { return QStringLiteral(" (long)"); }
};

// The options dialog open over the main window, laid out, on the tab given
// (the first by default).
struct OpenOptions
{
    // Declared before the dialog, so the window is built first and destroyed last. The dialog,
    // whose parent is this window, is destroyed first and leaves the window's children before the
    // window's destructor runs, so it is never deleted twice.
    MainWindow window;
    // The empty first argument opens the dialog without files; the tile test passes a list holding
    // one picture file instead.
    OptionsContainerDialog dialog{{}, &window};

    // Shows the window before the dialog so the dialog opens over a visible parent. The tab is
    // chosen before the dialog is shown so its first layout already covers that tab. The final
    // settle leaves geometry final before any test reads it.
    explicit OpenOptions(int tab = 0)
    {
        window.show();
        dialog.TabWidget()->setCurrentIndex(tab);
        dialog.show();
        settle();
    }
    // Collects every firmware row anywhere under the firmware tab, since findChildren searches
    // recursively.
    QList<FirmwareUpdatePrinterWidget *> firmwareRows()
    {
        return dialog.Tab(SettingTabFactory::FirmwareUpdate)->findChildren<FirmwareUpdatePrinterWidget *>();
    }
};

} // namespace

class TestFit : public QObject
{
    Q_OBJECT

private:
    // The application object created in main, reached through its static accessor.
    LMApplication *app() const { return LMApplication::getLMApplication(); }

    // Starts a test from exactly the printers it passes. The manager in use is deleted, and its
    // printers with it, before the new one is installed and fed the records. The returned manager
    // stays with the application until the next call deletes it.
    ZovManagerValues *installPrinters(const QList<ZovPrinterRecord> &printers)
    {
        delete app()->GetZovManager();
        auto *manager = new ZovManagerValues;
        app()->SetZovManager(manager);
        manager->Deliver(printers);
        return manager;
    }

    // Every tab of the options dialog lies inside its tab bar, clear of any
    // scroll button, and shows its title: whole, or shortened with an
    // ellipsis and whole in its tooltip.
    void checkTabsInSight(OptionsContainerDialog &dialog)
    {
        // Tab rectangles come in the bar's coordinates, and the dialog's rectangle in its own; the
        // bar's offset in the dialog converts between them.
        QTabBar *bar = dialog.TabWidget()->tabBar();
        // Every tab the factory knows must be present in the bar.
        QCOMPARE(bar->count(), int(SettingTabFactory::TabCount));
        const QRect barInDialog(bar->mapTo(&dialog, QPoint(0, 0)), bar->size());
        QList<QRect> scrollButtons;
        // When tabs overflow, QTabBar shows its scroll arrows as QToolButton children. Their
        // geometry is in bar coordinates, the same as tabRect, so the overlap test below compares
        // like with like.
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (button->isVisible())
                scrollButtons << button->geometry();
        }
        for (int i = 0; i < bar->count(); ++i) {
            const QString title = dialog.Tab(i)->GetTabName();
            QVERIFY(!title.isEmpty());
            const QRect tab = bar->tabRect(i);
            const QRect tabInDialog = tab.translated(barInDialog.topLeft());
            // The tab must lie both inside the dialog and inside the bar, so neither the dialog
            // nor the bar clips it.
            QVERIFY2(dialog.rect().contains(tabInDialog) && bar->rect().contains(tab),
                     qPrintable(QStringLiteral("tab \"%1\" at x %2..%3, the dialog is %4 wide")
                                    .arg(title)
                                    .arg(tabInDialog.left())
                                    .arg(tabInDialog.right())
                                    .arg(dialog.width())));
            for (const QRect &button : std::as_const(scrollButtons))
                QVERIFY2(!button.intersects(tab), qPrintable(QStringLiteral("tab \"%1\" under a scroll button").arg(title)));

            const QString shown = bar->tabText(i);
            // Measures the text actually shown, in the bar's font; text wider than its tab would
            // be clipped.
            QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= tab.width(),
                     qPrintable(QStringLiteral("\"%1\" is wider than its tab").arg(shown)));
            if (shown != title) {
                // A shortened title must end in the ellipsis, and what remains must be the title's
                // start, at least three characters long. A title "E-mail alerts" shown as "E-mail
                // al…" keeps "E-mail al" and passes. An ellipsis in the middle, or two characters
                // kept, fails.
                const QString kept = QString(shown).remove(QChar(0x2026));
                QVERIFY2(shown.endsWith(QChar(0x2026)) && title.startsWith(kept) && kept.size() >= 3,
                         qPrintable(QStringLiteral("\"%1\" shown as \"%2\"").arg(title, shown)));
                // Whenever the shown text differs, the tooltip must carry the whole title.
                QCOMPARE(bar->tabToolTip(i), title);
            }
        }
    }

    // The options dialog open with two printers, its tabs checked.
    std::unique_ptr<OpenOptions> openOptionsWithTabsInSight()
    {
        // Two printers, the first idle and the second printing, enough for every tab to have
        // content.
        installPrinters(fleet(2));
        auto open = std::make_unique<OpenOptions>();
        // A failed check inside the helper only returns from the helper, so callers must ask
        // currentTestFailed before going on.
        checkTabsInSight(open->dialog);
        return open;
    }

private slots:
    void initTestCase()
    {
        prints_test::quietDebugLines();
        // Five prints left lies below this value and 300 above it, which separates the two idle
        // rows in the contrast data.
        app()->GetRepository()->GetSettings()->SetMinRemainingPrintsWarning(20);
        // Alerts are switched on with a sender and three recipients, which gives the summary's
        // settings column a long recipients line to keep on a single line.
        app()->GetRepository()->GetSettings()->SetAlertSendEnabled(true);
        app()->GetRepository()->GetSettings()->SetAlertSendSmtpSender(QStringLiteral("station@shop.example"));
        app()->GetRepository()->GetSettings()->SetAlertSendSmtpRecipients(
            {QStringLiteral("lab@shop.example"), QStringLiteral("owner@shop.example"),
             QStringLiteral("night-shift@shop.example")});
    }

    // Reads languages.txt beside the program. The text before the first ';' of each line is a
    // language code, and blank lines are skipped, so a line "de_DE;Deutsch" adds the row "de_DE".
    // A missing file fails the data function, and so the test.
    void everyTabTitleShowsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QFile list(programFile(QStringLiteral("languages.txt")));
        QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), "languages.txt beside the program");
        int languages = 0;
        while (!list.atEnd()) {
            // readLine keeps the newline; trimming removes it before the code is cut out.
            const QString code = QString::fromUtf8(list.readLine()).trimmed().section(QLatin1Char(';'), 0, 0);
            if (code.isEmpty())
                continue;
            QTest::newRow(qPrintable(code)) << code;
            ++languages;
        }
        // Requiring more than one row catches a list that has lost all but one of its languages.
        QVERIFY(languages > 1);
    }

    // At the dialog's fixed 800 pixels every tab lies inside the tab bar,
    // clear of any scroll button, and shows its whole title: the translations
    // are short enough that the dialog's shortening never has to step in.
    void everyTabTitleShowsInEveryLanguage()
    {
        QFETCH(QString, language);
        const InstalledLanguage installed(language);
        QVERIFY2(installed.loaded, "the language's translations beside the program");

        const std::unique_ptr<OpenOptions> open = openOptionsWithTabsInSight();
        // The helper's checks cannot end this test on their own; stop here when they failed.
        if (QTest::currentTestFailed())
            return;
        OptionsContainerDialog &dialog = open->dialog;
        QTabBar *bar = dialog.TabWidget()->tabBar();
        // Sums, over all tabs, each tab's width less its shown text's width plus its whole title's
        // width: the width the bar would need to show every title whole. A 120-pixel tab showing
        // 90 pixels of a 130-pixel title adds 160. The sum only goes into the failure message.
        int needed = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const QString title = dialog.Tab(i)->GetTabName();
            needed += bar->tabRect(i).width() - bar->fontMetrics().horizontalAdvance(bar->tabText(i))
                      + bar->fontMetrics().horizontalAdvance(title);
        }
        for (int i = 0; i < bar->count(); ++i) {
            const QString title = dialog.Tab(i)->GetTabName();
            // Every tab must show its title exactly, with no shortening at all.
            QVERIFY2(bar->tabText(i) == title,
                     qPrintable(QStringLiteral("\"%1\" shown as \"%2\": the whole titles need %3 of %4 pixels")
                                    .arg(title, bar->tabText(i))
                                    .arg(needed)
                                    .arg(dialog.width())));
        }
    }

    // Should a title ever be too long all the same (a new translation), the
    // longest titles are shortened with an ellipsis, whole in their tooltips,
    // and the others stay whole.
    void tooLongTabTitlesAreShortened()
    {
        // English is installed first and the long-title translator after it. Qt asks the most
        // recently installed translator first, so the two overlong titles win and every other text
        // falls through to English.
        const InstalledLanguage english(QStringLiteral("en_US"));
        QVERIFY(english.loaded);
        LongTitles translator;
        QCoreApplication::installTranslator(&translator);
        // The guard is declared after the translator, so it is destroyed first and removes the
        // translator while the translator still exists.
        auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        const std::unique_ptr<OpenOptions> open = openOptionsWithTabsInSight();
        if (QTest::currentTestFailed())
            return;
        OptionsContainerDialog &dialog = open->dialog;
        QTabBar *bar = dialog.TabWidget()->tabBar();
        int shortened = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const QString title = dialog.Tab(i)->GetTabName();
            // The two overlong titles must be shortened, and every other title must show whole;
            // exactly two shortened tabs must result.
            if (LongTitles::isLong(title)) {
                QVERIFY2(bar->tabText(i) != title, qPrintable(title));
                ++shortened;
            } else {
                QCOMPARE(bar->tabText(i), title);
            }
        }
        QCOMPARE(shortened, 2);
    }

    void rowTextReadsOnItsBackground_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("remaining");
        QTest::newRow("ready") << int(ZovEnums::IDLE) << 300;
        QTest::newRow("low on paper") << int(ZovEnums::IDLE) << 5;
        QTest::newRow("printing") << int(ZovEnums::PRINTING) << 300;
        QTest::newRow("head cooling") << int(ZovEnums::HEAD_COOLING_DOWN) << 300;
        QTest::newRow("motor cooling") << int(ZovEnums::PAPER_WINDING_MOTOR_COOLING) << 300;
        QTest::newRow("standby") << int(ZovEnums::STANDBY) << 300;
        QTest::newRow("paper jam") << int(ZovEnums::PAPER_JAM) << 300;
        QTest::newRow("disconnected") << int(ZovEnums::DISCONNECTED) << 300;
    }

    // A row made while its printer is in the state, as the main window shows
    // it (with the print queue's note under it): its text colour against
    // the background the row is painted on.
    void rowTextReadsOnItsBackground()
    {
        QFETCH(int, state);
        QFETCH(int, remaining);
        // A single printer in the row's state and paper count, carrying the print queue's
        // blocked-printer note, so the row shows its note lines as the main window would.
        installPrinters({record(0, ZovEnums::ZovPrinterState(state), remaining)})
            ->GetPrinters()
            .constFirst()
            ->SetNote(ZovPrintQueue::BlockedPrinterNote());
        MainWindow window;
        window.show();
        settle();
        // With one printer installed, the first row found is the only one.
        auto *row = window.findChild<PrinterDashboardLineWidget *>();
        QVERIFY(row);
        // The background is sampled from the rendered window, so it reflects whatever actually
        // paints behind the row, not only the row's own palette.
        const QImage picture = window.grab().toImage();
        const QRect rowInWindow(row->mapTo(&window, QPoint(0, 0)), row->size());
        const QColor background = dominantColour(picture, rowInWindow);
        const QList<QLabel *> labels = row->findChildren<QLabel *>();
        // The row must hold exactly five labels, and each must stay visible in every state.
        QCOMPARE(labels.size(), 5);
        for (QLabel *label : labels) {
            QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
            // The text colour is taken from the label's palette for its foreground role, the
            // colour it paints its text with, and is not sampled from the picture.
            const QColor text = label->palette().color(label->foregroundRole());
            const double ratio = contrast(text, background);
            // Every label needs a contrast ratio of at least 4.5:1 against the sampled background.
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("\"%1\": %2 on %3, contrast %4:1")
                                                  .arg(label->text(), text.name(), background.name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
    }

    void mainWindowKeepsItsSizeWithManyPrinters_data()
    {
        QTest::addColumn<int>("printers");
        QTest::addColumn<bool>("notes");
        // Counts from one row up to eighteen; the last row gives each printer the note and so
        // makes every row taller.
        QTest::newRow("1") << 1 << false;
        QTest::newRow("12") << 12 << false;
        QTest::newRow("13") << 13 << false;
        QTest::newRow("18") << 18 << false;
        QTest::newRow("18, each with the print queue's note") << 18 << true;
    }

    // The window never grows past 960 x 540; every row can be brought into
    // sight, at its full height (its note's lines included).
    void mainWindowKeepsItsSizeWithManyPrinters()
    {
        QFETCH(int, printers);
        QFETCH(bool, notes);
        const QList<ZovPrinter *> installed = installPrinters(fleet(printers))->GetPrinters();
        if (notes) {
            for (ZovPrinter *printer : installed)
                printer->SetNote(ZovPrintQueue::BlockedPrinterNote());
        }
        MainWindow window;
        window.show();
        settle();
        // The window's maximum may not exceed 960 x 540, and its current size must stay within
        // that maximum. Its minimum size hint must also fit, or the layout could only be satisfied
        // by growing.
        const QSize maximum = window.maximumSize();
        QVERIFY(maximum.width() <= 960 && maximum.height() <= 540);
        QVERIFY2(window.width() <= maximum.width() && window.height() <= maximum.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
        QVERIFY2(window.minimumSizeHint().height() <= maximum.height(),
                 qPrintable(QStringLiteral("needs %1 pixels of height").arg(window.minimumSizeHint().height())));
        const QList<PrinterDashboardLineWidget *> rows = window.findChildren<PrinterDashboardLineWidget *>();
        // There is one row per printer, including the disconnected ones the fleet holds.
        QCOMPARE(rows.size(), printers);
        for (PrinterDashboardLineWidget *row : rows) {
            QString why;
            QVERIFY2(reachable(row, &window, &why), qPrintable(row->Printer()->SerialNumber() + QLatin1Char(' ') + why));
            // Rows whose height depends on their width, such as those wrapping a note, are held to
            // heightForWidth at their current width; other rows are held to their minimum size
            // hint.
            const int needed = row->hasHeightForWidth() ? row->heightForWidth(row->width())
                                                        : row->minimumSizeHint().height();
            QVERIFY2(row->height() >= needed,
                     qPrintable(QStringLiteral("a row of %1 pixels needs %2").arg(row->height()).arg(needed)));
        }
    }

    // The firmware tab lists every connected printer: with many of them the
    // rows scroll inside the dialog, each at its full height.
    void firmwareRowsScrollWithManyPrinters()
    {
        installPrinters(fleet(18));
        OpenOptions open(SettingTabFactory::FirmwareUpdate);
        const QList<FirmwareUpdatePrinterWidget *> rows = open.firmwareRows();
        // The disconnected printers have no row.
        QCOMPARE(rows.size(), 18 - 18 / 7);
        for (FirmwareUpdatePrinterWidget *row : rows) {
            QString why;
            // Reachability is judged against the dialog, whose scroll area must bring every row
            // into sight.
            QVERIFY2(reachable(row, &open.dialog, &why), qPrintable(why));
            QVERIFY2(row->height() >= row->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("a row squashed to %1 pixels").arg(row->height())));
        }
    }

    // A firmware row at the dialog's width, through every stage of an
    // update, in every language: a text longer than its column is
    // shortened with an ellipsis, never cut off at both ends, and the
    // download keeps its percentage readable.
    void firmwareStagesReadInEveryLanguage_data() { everyTabTitleShowsInEveryLanguage_data(); }
    void firmwareStagesReadInEveryLanguage()
    {
        QFETCH(QString, language);
        const InstalledLanguage installed(language);
        QVERIFY(installed.loaded);

        // The two printers are idle and printing, so both are connected and both get a firmware
        // row.
        installPrinters(fleet(2));
        OpenOptions open(SettingTabFactory::FirmwareUpdate);
        const QList<FirmwareUpdatePrinterWidget *> rows = open.firmwareRows();
        QVERIFY(!rows.isEmpty());
        FirmwareUpdatePrinterWidget *row = rows.first();
        // The stages run one after another on the same row, with no reset between them, so each
        // stage is checked on top of the state the earlier ones left.
        const std::pair<const char *, std::function<void()>> stages[] = {
            {"idle", [] {}},
            {"download", [row] {
                 row->SetDownloadProgressBarVisible(true);
                 // Setting the bar to 100 puts "100" into the download text, which the percentage
                 // check below looks for.
                 row->SetDownloadProgressBarValue(100);
             }},
            {"download without size", [row] { row->SetDownloadProgressBarBusy(); }},
            {"verifying", [row] { row->SetVerifying(); }},
            {"asking", [row] { row->SetAsking(); }},
            {"updating", [row] { row->SetUpdateFwProgressBarVisible(true); }},
        };
        for (const auto &stage : stages) {
            stage.second();
            settle();
            // Only visible labels with text are checked. An ElidedLabel reports the text it
            // actually paints, and any other label shows its whole text.
            for (QLabel *label : row->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const auto *elided = qobject_cast<ElidedLabel *>(label);
                const QString shown = elided ? elided->ShownText() : label->text();
                const QString where = QStringLiteral("%1, %2: \"%3\" in %4 pixels")
                                          .arg(QLatin1String(stage.first), label->objectName(), shown)
                                          .arg(label->contentsRect().width());
                // The painted text must fit the label's contents width in the label's font; wider
                // text would be cut at the edges.
                QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                         qPrintable(where));
                // For shortened text, a tooltip help event is sent first, so a label that fills
                // its tooltip on demand has done so before it is read. The shown text must then
                // contain an ellipsis and the tooltip must equal the whole text.
                if (shown != label->text()) {
                    // The whole text comes up as the tooltip.
                    QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
                    QCoreApplication::sendEvent(label, &hover);
                    QVERIFY2(shown.contains(QChar(0x2026)) && label->toolTip() == label->text(), qPrintable(where));
                }
                // However the download text is shortened, the percentage must survive: if the
                // whole text holds "100", the shown one must as well.
                if (label->objectName() == QLatin1String("downloadLabel") && label->text().contains(QLatin1String("100")))
                    QVERIFY2(shown.contains(QLatin1String("100")), qPrintable(where));
            }
        }
    }

    void summaryShowsEveryPrinter_data()
    {
        QTest::addColumn<int>("printers");
        QTest::newRow("1") << 1;
        QTest::newRow("8") << 8;
        QTest::newRow("18") << 18;
    }

    // The summary stays 800 x 400; every tile and both text columns can be
    // brought into sight whole, the columns start on one line and a setting
    // keeps its line (the addresses stay beside "Email To").
    void summaryShowsEveryPrinter()
    {
        QFETCH(int, printers);
        installPrinters(fleet(printers));
        MainWindow window;
        window.show();
        SoftwareSummaryDialog dialog(&window);
        dialog.show();
        settle();
        // The summary keeps its fixed 800 x 400 size whatever the number of printers.
        QCOMPARE(dialog.size(), QSize(800, 400));
        auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridPrinters"));
        QVERIFY(grid);
        // The grid holds one item per printer, and each item must be a label tile.
        QCOMPARE(grid->count(), printers);
        for (int i = 0; i < grid->count(); ++i) {
            auto *tile = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
            QVERIFY(tile);
            QString why;
            QVERIFY2(reachable(tile, &dialog, &why), qPrintable(QStringLiteral("tile %1: %2").arg(i).arg(why)));
            QVERIFY2(tile->height() >= tile->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("tile %1 squashed to %2 pixels").arg(i).arg(tile->height())));
        }
        auto *left = dialog.findChild<QLabel *>(QStringLiteral("lblLeft"));
        auto *right = dialog.findChild<QLabel *>(QStringLiteral("lblRight"));
        QVERIFY(left && right);
        for (QLabel *column : {left, right}) {
            QString why;
            QVERIFY2(reachable(column, &dialog, &why), qPrintable(column->objectName() + QLatin1Char(' ') + why));
            const int needed = column->wordWrap() ? column->heightForWidth(column->width())
                                                  : column->minimumSizeHint().height();
            QVERIFY2(column->height() >= needed, qPrintable(QStringLiteral("%1 shows %2 of %3 pixels")
                                                                .arg(column->objectName())
                                                                .arg(column->height())
                                                                .arg(needed)));
            // Both columns align to the top, so their first lines share a baseline position.
            QCOMPARE(column->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        }
        // With equal y, the two columns start on the same line.
        QCOMPARE(left->y(), right->y());
        // The right column must name the last printer; with 18 printers that serial is "S0017".
        QVERIFY(right->text().contains(QStringLiteral("S%1").arg(printers - 1, 4, 10, QLatin1Char('0'))));
        // A settings line is never broken: either the label does not wrap
        // or its longest line fits its width.
        int longest = 0;
        // Each settings line's width in the label's font. A wrapping label must give its longest
        // line room so that no line breaks.
        for (const QString &line : left->text().split(QLatin1Char('\n')))
            longest = qMax(longest, left->fontMetrics().horizontalAdvance(line));
        QVERIFY2(!left->wordWrap() || longest <= left->contentsRect().width(), "the settings lines wrap");
    }

    void tileNamesAreShortenedInTheMiddle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("camera") << QStringLiteral("IMG_20260314_142233");
        QTest::newRow("phone") << QStringLiteral("PXL_20260314_142233123.MP");
        QTest::newRow("spaces") << QStringLiteral("WhatsApp Image 2026-03-14 at 14.22.33");
        QTest::newRow("short") << QStringLiteral("lake");
    }

    // At the tile width of the real options dialog, a name that does not
    // fit keeps its start and its end around an ellipsis, and the tile
    // tells the whole name; a short name shows whole.
    void tileNamesAreShortenedInTheMiddle()
    {
        QFETCH(QString, name);
        // The folder and the picture in it are removed when the test returns. The picture is named
        // after the row's name plus ".jpg" and is 300 x 200 pixels.
        QTemporaryDir folder;
        const QString file = prints_test::writePicture(folder.path(), name + QStringLiteral(".jpg"),
                                                       prints_test::quadrants(300, 200));
        installPrinters(fleet(2));
        MainWindow window;
        window.show();
        OptionsContainerDialog dialog({file}, &window);
        dialog.show();
        auto *tab = qobject_cast<PrintsSettingTab *>(dialog.Tab(SettingTabFactory::Prints));
        QVERIFY(tab);
        // Previews are built after the dialog opens, so the test waits up to the hang timeout for
        // the single tile and then for its picture to finish loading.
        QTRY_COMPARE_WITH_TIMEOUT(tab->Previews().size(), 1, ZOV_TEST_HANG_MS);
        QVERIFY(prints_test::waitLoaded(tab->PhotoItems()));
        settle();
        PhotoItemPreview *tile = tab->Previews().constFirst();
        // The tile must stay under 140 pixels wide, and every check below runs at that width.
        QVERIFY2(tile->width() < 140, qPrintable(QStringLiteral("tile %1 wide").arg(tile->width())));
        auto *label = tile->findChild<ElidedLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(label);
        const QString shown = label->ShownText();
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("\"%1\" is cut at the tile's edges").arg(shown)));
        // When the whole name fits the label, it must show unchanged and nothing else is checked.
        const bool fits = label->fontMetrics().horizontalAdvance(name) <= label->contentsRect().width();
        if (fits) {
            QCOMPARE(shown, name);
            return;
        }
        // The ellipsis must sit strictly inside the text, neither first nor last. The text before
        // it must begin the name and the text after it must end the name, so
        // "holiday_picture_final" may show as "holiday…final".
        const int ellipsis = shown.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
        QVERIFY(name.startsWith(shown.left(ellipsis)));
        QVERIFY(name.endsWith(shown.mid(ellipsis + 1)));
        // The whole name may be told by the label's tooltip or, when the label has none, by the
        // tile's.
        const QString tip = label->toolTip().isEmpty() ? tile->toolTip() : label->toolTip();
        QCOMPARE(tip, name);
    }

    // A message box opens without parent; inside the station it is dark
    // with white text like every window of it.
    void messageBoxesTakeTheStationsLook()
    {
        // No printers are installed; the main window is open so the box appears inside the running
        // station.
        installPrinters({});
        MainWindow window;
        window.show();
        // The box is created without a parent, so the unique_ptr owns it and deletes it when the
        // test ends.
        std::unique_ptr<QMessageBox> box(QMessageBoxHelper::CreateBox(
            QMessageBoxHelper::MakeRequest(QMessageBoxHelper::Kind::SaveDiscard, QStringLiteral("The crop has been modified."),
                                           QStringLiteral("Do you want to save your changes?"))));
        box->show();
        settle();
        const QImage picture = box->grab().toImage();
        const QColor background = dominantColour(picture, picture.rect());
        // The most common colour of the whole box must be dark, with a luminance under 0.1.
        QVERIFY2(luminance(background) < 0.1, qPrintable(background.name()));
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        int texts = 0;
        for (QLabel *label : labels) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            ++texts;
            const QColor text = label->palette().color(label->foregroundRole());
            QVERIFY2(contrast(text, background) >= 4.5, qPrintable(text.name() + QLatin1String(" on ") + background.name()));
        }
        // At least two labels must carry text: the main text and the informative text.
        QVERIFY(texts >= 2);
    }

    // A box is as wide as a dialog and its text has room on every side:
    // the picture's text (every pixel above the buttons that is not the
    // background) keeps clear of the box's edges.
    void messageBoxesLeaveRoomAroundTheirText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::newRow("short alert") << int(QMessageBoxHelper::Kind::SimpleAlert) << QStringLiteral("No format selected")
                                     << QString();
        QTest::newRow("question") << int(QMessageBoxHelper::Kind::YesNo)
                                  << QStringLiteral("Are you sure you want to remove this border?") << QString();
        QTest::newRow("two lines") << int(QMessageBoxHelper::Kind::SaveDiscard)
                                   << QStringLiteral("The crop has been modified.")
                                   << QStringLiteral("Do you want to save your changes?");
    }

    void messageBoxesLeaveRoomAroundTheirText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        installPrinters({});
        MainWindow window;
        window.show();
        std::unique_ptr<QMessageBox> box(QMessageBoxHelper::CreateBox(
            QMessageBoxHelper::MakeRequest(QMessageBoxHelper::Kind(kind), text, informative)));
        box->show();
        settle();
        // The box must be at least as wide as the helper's minimum width.
        QVERIFY2(box->width() >= QMessageBoxHelper::s_minimumWidth, qPrintable(QString::number(box->width())));
        const QImage picture = box->grab().toImage();
        const QColor background = dominantColour(picture, picture.rect());
        // The smallest top edge of any button, in box coordinates. It starts at the picture's
        // height, so a box without buttons has its whole picture scanned.
        int buttonsTop = picture.height();
        for (QAbstractButton *button : box->buttons())
            buttonsTop = qMin(buttonsTop, button->mapTo(box.get(), QPoint(0, 0)).y());
        QRect ink;
        for (int y = 0; y < buttonsTop; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // ORing in 0xff000000 makes every pixel opaque before comparing, so a pixel that
                // differs from the background only in alpha counts as background. Any other colour
                // is text.
                if (QColor::fromRgb(picture.pixel(x, y) | 0xff000000u) != background)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!ink.isEmpty(), "no text above the buttons");
        const QString where = QStringLiteral("text at %1,%2..%3,%4 in a box of %5x%6, buttons from y %7")
                                  .arg(ink.left())
                                  .arg(ink.top())
                                  .arg(ink.right())
                                  .arg(ink.bottom())
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(buttonsTop);
        // The text must keep 20 pixels from the left and right edges. In a box 400 pixels wide,
        // text ending at x 375 leaves 400 - 1 - 375 = 24 and passes.
        QVERIFY2(ink.left() >= 20 && picture.width() - 1 - ink.right() >= 20, qPrintable(where));
        // The text needs 16 pixels above it and 10 between its last row and the top of the
        // buttons.
        QVERIFY2(ink.top() >= 16 && buttonsTop - ink.bottom() >= 10, qPrintable(where));
    }
};

int main(int argc, char **argv)
{
    // Without a platform set, tests use Qt's offscreen platform, so windows can be shown and
    // grabbed with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application comes first, then a temporary program folder for the repository, the mapper
    // and the application's own initialisation. If initialisation fails, main returns 1 and no
    // test runs.
    LMApplication app(argc, argv);
    // The folder lives until main returns, so the repository stays in place for every test.
    QTemporaryDir program;
    Repository::Create(program.path());
    Mapper::Initialize();
    if (!app.Initialize())
        return 1;
    TestFit test;
    // QtTest runs the private slots in declaration order: initTestCase first, then each test once
    // per data row.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_fit.moc"
