// What the operator reads is in the operator's language and can be read:
// the printer states in the rows and the details, the file filters and the
// column headers of the file dialog, and the first-start lists, which open
// at their drop-down boxes.

#include "FileDialogHelper.h"
#include "LMApplication.h"
#include "LanguageChooserDialog.h"
#include "MainWindow.h"
#include "Mapper.h"
#include "OptionsContainerDialog.h"
#include "PrinterDashboardLineWidget.h"
#include "PrintsTestSupport.h"
#include "ReadingTestSupport.h"
#include "Repository.h"
#include "SettingTabFactory.h"
#include "ZovEnums.h"
#include "ZovManagerValues.h"
#include "ZovPrinter.h"
#include "ZovPrinterSummaryDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ReadingTest;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

QList<ZovEnums::ZovPrinterState> allStates()
{
    const QMetaEnum states = QMetaEnum::fromType<ZovEnums::ZovPrinterState>();
    QList<ZovEnums::ZovPrinterState> list;
    for (int i = 0; i < states.keyCount(); ++i)
        list << ZovEnums::ZovPrinterState(states.value(i));
    return list;
}

QString keyName(ZovEnums::ZovPrinterState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<ZovEnums::ZovPrinterState>().valueToKey(state));
}

// One printer in each state, with paper to spare.
QList<ZovPrinterRecord> onePrinterPerState()
{
    QList<ZovPrinterRecord> list;
    int index = 0;
    for (const ZovEnums::ZovPrinterState state : allStates()) {
        ZovPrinterRecord r;
        r.serialNumber = QStringLiteral("W%1").arg(index++, 4, 10, QLatin1Char('0'));
        r.model = ZovEnums::VT450;
        r.installedMedia = ZovEnums::CSP_6x8;
        r.state = state;
        r.remainingPrints = 300;
        r.firmware = QStringLiteral("X 1.30");
        list << r;
    }
    return list;
}

// Every duplex unit state a printer can report, once per value (two keys
// share one value), with its key name.
QList<QPair<ZovEnums::ZovDuplexState, QString>> allDuplexStates()
{
    const QMetaEnum states = QMetaEnum::fromType<ZovEnums::ZovDuplexState>();
    QList<QPair<ZovEnums::ZovDuplexState, QString>> list;
    QSet<int> seen;
    for (int i = 0; i < states.keyCount(); ++i) {
        if (seen.contains(states.value(i)))
            continue;
        seen << states.value(i);
        list << qMakePair(ZovEnums::ZovDuplexState(states.value(i)), QString::fromLatin1(states.key(i)));
    }
    return list;
}

// The value a printer's details show for the duplex unit's state; fails the
// test when the row is missing or not whole.
QString duplexStateShown(ZovEnums::ZovDuplexState state, bool *whole)
{
    ZovPrinterRecord r;
    r.serialNumber = QStringLiteral("D0001");
    r.model = ZovEnums::VT25DUP_DEF;
    r.installedMedia = ZovEnums::CSP_6x8;
    r.duplex = true;
    r.duplexState = state;
    r.remainingPrints = 300;
    r.firmware = QStringLiteral("VT25DUP 1.10");
    ZovPrinter printer(r);
    ZovPrinterSummaryDialog details(&printer);
    details.show();
    settle();
    const QString title = QCoreApplication::translate("ZovPrinterSummaryDialog", "Duplex unit status") + QLatin1Char(':');
    auto *grid = details.findChild<QGridLayout *>(QStringLiteral("gridRows"));
    if (!grid)
        return QString();
    for (int i = 0; i < grid->count(); ++i) {
        auto *name = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
        if (!name || name->text() != title)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        auto *value = qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget());
        if (!value)
            return QString();
        *whole = value->width() >= value->sizeHint().width()
                 && details.rect().contains(QRect(value->mapTo(&details, QPoint(0, 0)), value->size()));
        return value->text();
    }
    return QString();
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = shippedLanguages();
    QVERIFY2(languages.size() == 12, qPrintable(languages.join(QLatin1Char(','))));
    for (const QString &code : languages)
        QTest::newRow(qPrintable(code)) << code;
}

// The modal file dialog the station opens with `open`, handed to `look`
// once it shows and then closed, so that nothing waits for an operator.
void withFileDialog(const std::function<void()> &open, const std::function<void(QFileDialog *)> &look)
{
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !seen) {
            seen = true;
            settle();
            look(dialog);
            dialog->reject();
        } else if (waited.elapsed() > ZOV_TEST_HANG_MS) {
            // Never left open, whatever went wrong.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    open();
    poll.stop();
    QVERIFY2(seen, "no file dialog opened");
}

} // namespace

class TestWords : public QObject
{
    Q_OBJECT

private:
    LMApplication *app() const { return LMApplication::getLMApplication(); }

    void installPrinters(const QList<ZovPrinterRecord> &printers)
    {
        delete app()->GetZovManager();
        auto *manager = new ZovManagerValues;
        app()->SetZovManager(manager);
        manager->Deliver(printers);
    }

private slots:
    void initTestCase()
    {
        prints_test::quietDebugLines();
    }

    void printerStatesReadInEveryLanguage_data() { addLanguageRows(); }

    // Every state has a name of its own in words of the language, never the
    // key name the printer code uses, and no two states read alike.
    void printerStatesReadInEveryLanguage()
    {
        QFETCH(QString, language);
        const InstalledLanguage installed(language);
        QVERIFY2(installed.loaded, "the language's translations beside the program");
        QSet<QString> names;
        for (const ZovEnums::ZovPrinterState state : allStates()) {
            const QString name = ZovEnums::ZovPrinterStateToString(state);
            QVERIFY2(!name.isEmpty() && name != keyName(state) && !name.contains(QLatin1Char('_')),
                     qPrintable(keyName(state) + QLatin1String(" reads \"") + name + QLatin1Char('"')));
            QVERIFY2(!names.contains(name), qPrintable(name + QLatin1String(" names two states")));
            names << name;
        }
        // What a state outside the table shows stays empty, in every language.
        QCOMPARE(ZovEnums::ZovPrinterStateToString(ZovEnums::ZovPrinterState(1234)), QString());
    }

    void duplexStatesReadInEveryLanguage_data() { addLanguageRows(); }

    // A duplex printer's details name its unit's state in words of the
    // station's language, whole, never by the key name the logs keep; each
    // state has its own words, and a language other than English its own.
    void duplexStatesReadInEveryLanguage()
    {
        QFETCH(QString, language);
        QHash<int, QString> english;
        {
            const InstalledLanguage installed(QStringLiteral("en_US"));
            QVERIFY(installed.loaded);
            for (const auto &state : allDuplexStates()) {
                bool whole = false;
                english.insert(state.first, duplexStateShown(state.first, &whole));
            }
        }
        const InstalledLanguage installed(language);
        QVERIFY(installed.loaded);
        QSet<QString> names;
        for (const auto &state : allDuplexStates()) {
            bool whole = false;
            const QString name = duplexStateShown(state.first, &whole);
            const QString what = state.second + QLatin1String(" reads \"") + name + QLatin1Char('"');
            QVERIFY2(!name.isEmpty() && name != state.second && !name.contains(QLatin1Char('_')), qPrintable(what));
            QVERIFY2(name.contains(QRegularExpression(QStringLiteral("\\w{3,}"), QRegularExpression::UseUnicodePropertiesOption)), qPrintable(what));
            QVERIFY2(whole, qPrintable(what + QLatin1String(" cut short")));
            QVERIFY2(!names.contains(name), qPrintable(name + QLatin1String(" names two states")));
            names << name;
            if (language != QLatin1String("en_US"))
                QVERIFY2(name != english.value(state.first), qPrintable(what + QLatin1String(" in English")));
        }
        // The logs keep the key names.
        QCOMPARE(ZovEnums::ZovDuplexStateToString(ZovEnums::UCS_NON_ERROR), QStringLiteral("UCS_NON_ERROR"));
        // A code no key names still reads as words, with its number.
        bool whole = false;
        const QString unknown = duplexStateShown(ZovEnums::ZovDuplexState(5022), &whole);
        QVERIFY2(unknown.contains(QLatin1String("5022")) && unknown.contains(QRegularExpression(QStringLiteral("\\w{3,}"), QRegularExpression::UseUnicodePropertiesOption)),
                 qPrintable(unknown));
    }

    void rowsAndDetailsShowStateNames_data() { addLanguageRows(); }

    // The main window's rows and a printer's details show the state's name
    // in the station's language, whole in its place, and nowhere a key name.
    void rowsAndDetailsShowStateNames()
    {
        QFETCH(QString, language);
        const InstalledLanguage installed(language);
        QVERIFY(installed.loaded);
        QSet<QString> keys;
        for (const ZovEnums::ZovPrinterState state : allStates())
            keys << keyName(state);

        installPrinters(onePrinterPerState());
        MainWindow window;
        window.show();
        settle();
        const QList<PrinterDashboardLineWidget *> rows = window.findChildren<PrinterDashboardLineWidget *>();
        QCOMPARE(rows.size(), int(allStates().size()));
        auto *scroll = window.findChild<QScrollArea *>();
        const int visibleWidth = scroll ? scroll->viewport()->width() : window.width();
        // The columns stay aligned: no state name pushes its row's paper
        // column aside.
        const auto *firstMedia = rows.first()->findChild<QLabel *>(QStringLiteral("lblMedia"));
        QVERIFY(firstMedia);
        for (PrinterDashboardLineWidget *row : rows) {
            const auto *media = row->findChild<QLabel *>(QStringLiteral("lblMedia"));
            QVERIFY(media);
            QVERIFY2(media->geometry() == firstMedia->geometry(),
                     qPrintable(ZovEnums::ZovPrinterStateToString(row->Printer()->State())
                                + QLatin1String(" moves its row's paper column")));
        }
        for (PrinterDashboardLineWidget *row : rows) {
            ZovPrinter *printer = row->Printer();
            auto *state = row->findChild<QLabel *>(QStringLiteral("lblState"));
            QVERIFY(state);
            const QString name = ZovEnums::ZovPrinterStateToString(printer->State());
            QCOMPARE(state->text(), name);
            QVERIFY2(!keys.contains(state->text()), qPrintable(state->text()));
            QVERIFY2(state->width() >= state->sizeHint().width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(name).arg(state->sizeHint().width())
                                    .arg(state->width())));
            QVERIFY2(row->width() <= visibleWidth,
                     qPrintable(QStringLiteral("a row of %1 px in %2 px").arg(row->width()).arg(visibleWidth)));

            ZovPrinterSummaryDialog details(printer, &window);
            details.show();
            settle();
            bool shown = false;
            for (QLabel *label : details.findChildren<QLabel *>()) {
                QVERIFY2(!keys.contains(label->text()), qPrintable(label->text()));
                if (label->text() != name)
                    continue;
                shown = true;
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                        .arg(name)
                                        .arg(label->sizeHint().width())
                                        .arg(label->width())));
                QVERIFY2(details.rect().contains(QRect(label->mapTo(&details, QPoint(0, 0)), label->size())),
                         qPrintable(name));
            }
            QVERIFY2(shown, qPrintable(name + QLatin1String(" not in the details")));
        }
    }

    void fileFiltersAreTranslated_data() { addLanguageRows(); }

    // The file dialogs of the import and of the colour profiles name their
    // files in the station's language; the patterns stay.
    void fileFiltersAreTranslated()
    {
        QFETCH(QString, language);
        const InstalledLanguage installed(language);
        QVERIFY(installed.loaded);
        installPrinters({onePrinterPerState().first()});
        MainWindow window;
        OptionsContainerDialog options({}, &window);
        QList<FileDialogHelper::Request> asked;
        FileDialogHelper::SetResponder(FileDialogHelper::Recorder(&asked, {}));
        auto restore = qScopeGuard([] { FileDialogHelper::SetResponder(nullptr); });

        auto *import = options.Tab(SettingTabFactory::Prints)->findChild<QPushButton *>(QStringLiteral("importButton"));
        QVERIFY(import);
        import->click();
        QWidget *icm = options.Tab(SettingTabFactory::Icm);
        QPushButton *addProfile = nullptr;
        for (QPushButton *button : icm->findChildren<QPushButton *>()) {
            if (button->objectName().startsWith(QLatin1String("addProfileButton_")))
                addProfile = button;
        }
        QVERIFY(addProfile);
        addProfile->click();
        QCOMPARE(asked.size(), 2);

        const struct
        {
            QString english;
            QStringList patterns;
        } expected[] = {{QStringLiteral("Image Files"), {QStringLiteral("*.jpg"), QStringLiteral("*.png")}},
                        {QStringLiteral("Color profile files"), {QStringLiteral("*.icm"), QStringLiteral("*.icc")}}};
        for (int i = 0; i < 2; ++i) {
            const QString filter = asked.at(i).filter;
            const QString name = filter.section(QStringLiteral(" ("), 0, 0);
            QVERIFY2(!name.isEmpty() && filter.endsWith(QLatin1Char(')')), qPrintable(filter));
            if (language == QLatin1String("en_US"))
                QCOMPARE(name, expected[i].english);
            else
                QVERIFY2(name != expected[i].english, qPrintable(language + QLatin1String(": ") + filter));
            for (const QString &pattern : expected[i].patterns)
                QVERIFY2(filter.contains(pattern), qPrintable(filter));
        }
    }

    // Qt's own file dialog, opened by the import under the station's dark
    // sheet: the column headers' names stand out from their background.
    void fileDialogHeadersAreReadable()
    {
        installPrinters({});
        MainWindow window;
        window.show();
        OptionsContainerDialog options({}, &window);
        options.show();
        settle();
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile photo(home.filePath(QStringLiteral("photo.jpg")));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.close();
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });

        auto *import = options.Tab(SettingTabFactory::Prints)->findChild<QPushButton *>(QStringLiteral("importButton"));
        QVERIFY(import);
        int sections = 0;
        withFileDialog([import] { import->click(); },
                       [&sections](QFileDialog *dialog) {
                           auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
                           QVERIFY(tree);
                           QHeaderView *header = tree->header();
                           QVERIFY(header->isVisible());
                           const QImage picture = header->grab().toImage();
                           const QFontMetrics metrics = header->fontMetrics();
                           for (int i = 0; i < header->count(); ++i) {
                               if (header->isSectionHidden(i) || header->sectionSize(i) < 40)
                                   continue;
                               const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                               const int left = header->sectionViewportPosition(i);
                               const QRect section(left, 0, header->sectionSize(i), picture.height());
                               const QColor background = dominantColour(picture, section);
                               // The name is drawn at the section's left; the
                               // sort mark, if any, lies at its right end.
                               const QRect name = QRect(left + 1, 2, metrics.horizontalAdvance(text) + 8,
                                                        picture.height() - 4)
                                                      .intersected(section.adjusted(1, 2, -16, -2));
                               double best = 1.0;
                               QColor ink = background;
                               for (int y = name.top(); y <= name.bottom(); ++y) {
                                   for (int x = name.left(); x <= name.right(); ++x) {
                                       const QColor pixel = QColor::fromRgb(picture.pixel(x, y) | 0xff000000u);
                                       if (contrast(pixel, background) > best) {
                                           best = contrast(pixel, background);
                                           ink = pixel;
                                       }
                                   }
                               }
                               QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("\"%1\": %2 on %3, contrast %4:1")
                                                                    .arg(text, ink.name(), background.name())
                                                                    .arg(best, 0, 'f', 2)));
                               ++sections;
                           }
                       });
        QVERIFY(sections >= 2);
    }

    // The first-start lists open at their drop-down boxes. The dialog is
    // placed by the station before it shows: a frameless window left for the
    // window manager to place is moved without Qt learning where, and Qt
    // then opens the lists at the screen's corner.
    void firstStartListsOpenAtTheirBoxes()
    {
        // The lists beside the program, as shipped.
        for (const QString name : {QStringLiteral("languages.txt"), QStringLiteral("regions.txt")}) {
            const QString target = QDir(Repository::GetAppDirectory()).filePath(name);
            QFile::remove(target);
            QVERIFY2(QFile::copy(programFile(name), target), qPrintable(name));
        }
        LanguageChooserDialog chooser;
        chooser.show();
        settle();
        QVERIFY2(chooser.testAttribute(Qt::WA_Moved), "the dialog's place is left to the window manager");
        const QRect screen = chooser.screen()->availableGeometry();
        QVERIFY2(screen.contains(chooser.frameGeometry()), "the dialog lies off the screen");
        QVERIFY2(qAbs(chooser.geometry().center().x() - screen.center().x()) <= 2
                     && qAbs(chooser.geometry().center().y() - screen.center().y()) <= 2,
                 "the dialog is not centred on its screen");
        for (QComboBox *box : {chooser.LanguageComboBox(), chooser.RegionComboBox()}) {
            QVERIFY(box->count() > 1);
            box->showPopup();
            settle();
            QWidget *popup = box->view()->window();
            QVERIFY(popup->isVisible());
            const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
            const QRect list = popup->geometry();
            const QString where = QStringLiteral("list at %1,%2 %3x%4, its box at %5,%6 %7x%8")
                                      .arg(list.x())
                                      .arg(list.y())
                                      .arg(list.width())
                                      .arg(list.height())
                                      .arg(boxOnScreen.x())
                                      .arg(boxOnScreen.y())
                                      .arg(boxOnScreen.width())
                                      .arg(boxOnScreen.height());
            QVERIFY2(qAbs(list.left() - boxOnScreen.left()) <= 4, qPrintable(where));
            QVERIFY2(list.top() <= boxOnScreen.bottom() + 4 && list.bottom() >= boxOnScreen.top() - 4,
                     qPrintable(where));
            box->hidePopup();
            settle();
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    QTemporaryDir program;
    Repository::Create(program.path());
    Mapper::Initialize();
    if (!app.Initialize())
        return 1;
    TestWords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_words.moc"
