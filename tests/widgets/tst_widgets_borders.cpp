// The borders and partial-matte tabs and the border editor, offscreen, on a
// repository in a temporary program folder. Message boxes and file dialogs
// go through their seams; everything else is real.

#include "AdjustBorderScene.h"
#include "AvailableBorderWidget.h"
#include "BorderModel.h"
#include "BordersSettingTab.h"
#include "EditBorderDialog.h"
#include "FileDialogHelper.h"
#include "FrameHandles.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "PartialMatteSettingsTab.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "WidgetsHelper.h"
#include "ZovPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A printer list built from values: no query ever runs.
class ValuePrinters : public IZovManager
{
public:
    void Add(ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize media)
    {
        const QString serial = QString::number(100000 + m_printers.size());
        m_printers.append(new ZovPrinter(m_printers.size() + 1, model, media, serial, 100, this));
    }

protected:
    void initQueryPrinters() override {}
};

using Sizes = QList<int>;

const QSize s_landscape(461, 304); // the ratio of a 4x6 print
const QSize s_portrait(304, 461);
const QRect s_landscapeHole(40, 30, 300, 200);
const QRect s_portraitHole(30, 40, 200, 300);

// A frame of the given size: opaque gold with a window of the given alpha.
bool writeFrame(const QString &path, const QSize &size, const QRect &hole, int alpha = 0)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 160, 40));
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x)
            image.setPixelColor(x, y, QColor(255, 255, 255, alpha));
    return image.save(path, "PNG");
}

bool writeJpeg(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 90, 200));
    return image.save(path, "JPEG", 90);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList alertTexts(const QList<QMessageBoxHelper::Request> &log)
{
    QStringList texts;
    for (const auto &request : log)
        texts << request.text;
    return texts;
}

QPushButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QPushButton *>(QString::fromLatin1(name));
}

void sendMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestBorders : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_sources;
    std::unique_ptr<LMRepository> m_repository;
    QList<QMessageBoxHelper::Request> m_alerts;
    QStringList m_nextFiles;

    const ZovEnums::ZovMediaSize m_size = ZovEnums::CSP_6x4;

    LMRepository *repo() const { return m_repository.get(); }
    QString source(const QString &name) const { return m_sources->filePath(name); }
    QString bordersFile() const { return repo()->GetBordersFolderPath() + QStringLiteral("/4x6/borders.xml"); }
    QList<BorderModel *> list() const { return repo()->GetBorders()->value(m_size); }

    BorderModel *record(const QString &name) const
    {
        for (BorderModel *b : list())
            if (b->Name() == name)
                return b;
        return nullptr;
    }

    // A record with its two images in its folder, saved with the size's list.
    BorderModel *addRecord(const QString &name, bool pattern, bool enabled)
    {
        const QString folder = repo()->GetBorderCompletePath(m_size, name);
        if (!QDir().mkpath(folder))
            return nullptr;
        auto *b = new BorderModel(name);
        b->SetIsPartialMattePattern(pattern);
        b->SetEnabled(enabled);
        b->SetHorizontalImagePath(QStringLiteral("h.png"));
        b->SetVerticalImagePath(QStringLiteral("v.png"));
        b->SetHorizontalImageWidth(s_landscape.width());
        b->SetHorizontalImageHeight(s_landscape.height());
        b->SetVerticalImageWidth(s_portrait.width());
        b->SetVerticalImageHeight(s_portrait.height());
        b->SetHorizontalImageHole(s_landscapeHole);
        b->SetVerticalImageHole(s_portraitHole);
        writeFrame(folder + QStringLiteral("/h.png"), s_landscape, s_landscapeHole);
        writeFrame(folder + QStringLiteral("/v.png"), s_portrait, s_portraitHole);
        QList<BorderModel *> l = list();
        l.append(b);
        repo()->GetBorders()->insert(m_size, l);
        return repo()->SaveBorders(l, m_size) ? b : nullptr;
    }

    // The borders of the size as a fresh repository reads them from disk.
    QStringList onDisk(bool withState = true) const
    {
        LMRepository fresh;
        if (!fresh.Initialize())
            return {QStringLiteral("unreadable")};
        QStringList out;
        for (const BorderModel *b : fresh.GetBorders()->value(m_size))
            out << (withState ? QStringLiteral("%1%2%3").arg(b->Name(), b->IsPartialMattePattern() ? QStringLiteral("/p") : QString(),
                                                             b->IsEnabled() ? QStringLiteral("+") : QString())
                              : b->Name());
        return out;
    }

    // Imports through the editor's button with the file dialog answering path.
    void import(EditBorderDialog &dialog, const char *buttonName, const QString &path)
    {
        m_nextFiles = QStringList{path};
        button(&dialog, buttonName)->click();
    }

    void selectSize(QWidget *tab, const QString &name)
    {
        auto *combo = tab->findChild<QComboBox *>(QStringLiteral("printSizeCombo"));
        QVERIFY(combo);
        const int index = combo->findText(name);
        QVERIFY(index > 0);
        combo->setCurrentIndex(index);
        flushDeletions();
    }

private slots:
    void init()
    {
        m_program = std::make_unique<QTemporaryDir>();
        m_sources = std::make_unique<QTemporaryDir>();
        QVERIFY(m_program->isValid() && m_sources->isValid());
        Repository::Create(m_program->path());
        m_repository = std::make_unique<LMRepository>();
        QVERIFY(m_repository->Initialize());
        m_alerts.clear();
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts));
        m_nextFiles.clear();
        FileDialogHelper::SetResponder([this](const FileDialogHelper::Request &) { return m_nextFiles; });

        QVERIFY(writeFrame(source(QStringLiteral("landscape.png")), s_landscape, s_landscapeHole));
        QVERIFY(writeFrame(source(QStringLiteral("portrait.png")), s_portrait, s_portraitHole));
    }

    void cleanup()
    {
        flushDeletions();
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
        m_repository.reset();
        m_program.reset();
        m_sources.reset();
    }

    // ---- Print sizes offered ------------------------------------------------

    void sizeListsComeFromThePrinters_data()
    {
        QTest::addColumn<QList<int>>("printers"); // model, media, model, media ...
        QTest::addColumn<QStringList>("borderSizes");
        QTest::addColumn<QStringList>("patternSizes");
        QTest::newRow("no printer") << QList<int>{} << QStringList{} << QStringList{};
        QTest::newRow("one size") << QList<int>{ZovEnums::KA, ZovEnums::CSP_6x4} << QStringList{"4x6"}
                                  << QStringList{"4x6"};
        // Sizes without a border list (3.5x5, 2x6, 4x6_2IN) are left out.
        QTest::newRow("only sizes with borders")
            << QList<int>{ZovEnums::VT330_DEF, ZovEnums::CSP_6x4} << QStringList{"4x4", "4x6"} << QStringList{"4x4", "4x6"};
        QTest::newRow("shared size once, sorted")
            << QList<int>{ZovEnums::KA, ZovEnums::CSP_6x8, ZovEnums::VT330_DEF, ZovEnums::CSP_6x4}
            << QStringList{"4x4", "4x6", "6x8"} << QStringList{"4x4", "4x6", "6x8"};
        QTest::newRow("other printer order")
            << QList<int>{ZovEnums::VT330_DEF, ZovEnums::CSP_6x4, ZovEnums::KA, ZovEnums::CSP_6x8}
            << QStringList{"4x4", "4x6", "6x8"} << QStringList{"4x4", "4x6", "6x8"};
        QTest::newRow("duplex not for patterns")
            << QList<int>{ZovEnums::VT25DUP_DEF, ZovEnums::CSP_8x10, ZovEnums::KA, ZovEnums::CSP_6x4}
            << QStringList{"4x6", "4x8D", "6x8D", "8x8D", "8x10D"} << QStringList{"4x6"};
    }

    void sizeListsComeFromThePrinters()
    {
        QFETCH(QList<int>, printers);
        QFETCH(QStringList, borderSizes);
        QFETCH(QStringList, patternSizes);
        ValuePrinters manager;
        for (int i = 0; i + 1 < printers.size(); i += 2)
            manager.Add(ZovEnums::ZovDeviceIDs(printers[i]), ZovEnums::ZovMediaSize(printers[i + 1]));

        BordersSettingTab borders({repo(), &manager});
        PartialMatteSettingsTab patterns({repo(), &manager});
        for (auto [tab, expected] : {std::pair<QWidget *, QStringList>{&borders, borderSizes}, {&patterns, patternSizes}}) {
            auto *combo = tab->findChild<QComboBox *>(QStringLiteral("printSizeCombo"));
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            QCOMPARE(shown, QStringList{QString()} + expected);
            QCOMPARE(combo->itemData(0).toInt(), -1);
            for (int i = 1; i < combo->count(); ++i)
                QCOMPARE(ZovEnums::ZovMediaSizeToString(ZovEnums::ZovMediaSize(combo->itemData(i).toInt())), expected[i - 1]);
            QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("addButton"))->isEnabled());
        }
        QCOMPARE(borders.GetTabName(), QStringLiteral("borders_tab_name"));
        QCOMPARE(patterns.GetTabName(), QStringLiteral("pm_tab_name"));
    }

    // ---- Rows and the Enabled boxes -------------------------------------------

    void enabledBoxesAreExclusivePerKind()
    {
        // Two enabled borders as read from disk, and an enabled pattern.
        QVERIFY(addRecord(QStringLiteral("Gold"), false, true));
        QVERIFY(addRecord(QStringLiteral("Silver"), false, false));
        QVERIFY(addRecord(QStringLiteral("Bronze"), false, true));
        QVERIFY(addRecord(QStringLiteral("Matte"), true, true));
        ValuePrinters manager;
        manager.Add(ZovEnums::KA, ZovEnums::CSP_6x4);
        BordersSettingTab tab({repo(), &manager});
        selectSize(&tab, QStringLiteral("4x6"));
        QVERIFY(tab.findChild<QPushButton *>(QStringLiteral("addButton"))->isEnabled());

        QStringList names;
        QList<bool> boxes;
        for (AvailableBorderWidget *row : tab.Rows()) {
            names << row->Border()->Name();
            boxes << row->EnabledBox()->isChecked();
        }
        QCOMPARE(names, (QStringList{"Gold", "Silver", "Bronze"}));
        QCOMPARE(boxes, (QList<bool>{true, false, true}));

        QSignalSpy saved(repo(), &LMRepository::bordersChanged);
        tab.Rows()[1]->EnabledBox()->click();
        boxes.clear();
        for (AvailableBorderWidget *row : tab.Rows())
            boxes << row->EnabledBox()->isChecked();
        QCOMPARE(boxes, (QList<bool>{false, true, false}));
        QCOMPARE(saved.count(), 1);
        // The pattern of the same size keeps its state, and is saved too.
        QCOMPARE(onDisk(), (QStringList{"Gold", "Silver+", "Bronze", "Matte/p+"}));
        QCOMPARE(repo()->GetEnabledStandardBorder(m_size)->Name(), QStringLiteral("Silver"));

        // Unchecking the only checked box leaves none enabled.
        tab.Rows()[1]->EnabledBox()->click();
        QCOMPARE(onDisk(), (QStringList{"Gold", "Silver", "Bronze", "Matte/p+"}));
        QVERIFY(repo()->GetEnabledStandardBorder(m_size) == nullptr);
        QVERIFY(m_alerts.isEmpty());

        // A save that fails is reported and the boxes and records go back.
        tab.Rows()[0]->EnabledBox()->click();
        QVERIFY(QFile::remove(bordersFile()));
        QVERIFY(QDir().mkdir(bordersFile()));
        tab.Rows()[2]->EnabledBox()->click();
        QCOMPARE(alertTexts(m_alerts), QStringList{"The borders could not be saved"});
        boxes.clear();
        for (AvailableBorderWidget *row : tab.Rows())
            boxes << row->EnabledBox()->isChecked();
        QCOMPARE(boxes, (QList<bool>{true, false, false}));
        QVERIFY(record(QStringLiteral("Gold"))->IsEnabled());
        QVERIFY(!record(QStringLiteral("Bronze"))->IsEnabled());
    }

    void thePatternPageListsPatternsOnly()
    {
        QVERIFY(addRecord(QStringLiteral("Gold"), false, true));
        QVERIFY(addRecord(QStringLiteral("Matte"), true, false));
        ValuePrinters manager;
        manager.Add(ZovEnums::KA, ZovEnums::CSP_6x4);
        PartialMatteSettingsTab tab({repo(), &manager});
        selectSize(&tab, QStringLiteral("4x6"));
        QCOMPARE(tab.Rows().size(), 1);
        QCOMPARE(tab.Rows()[0]->Border()->Name(), QStringLiteral("Matte"));
        tab.Rows()[0]->EnabledBox()->click();
        QCOMPARE(onDisk(), (QStringList{"Gold+", "Matte/p+"}));

        // The empty entry again: no rows, no Add.
        tab.findChild<QComboBox *>(QStringLiteral("printSizeCombo"))->setCurrentIndex(0);
        flushDeletions();
        QVERIFY(tab.Rows().isEmpty());
        QVERIFY(tab.findChildren<AvailableBorderWidget *>().isEmpty());
        QVERIFY(!tab.findChild<QPushButton *>(QStringLiteral("addButton"))->isEnabled());
    }

    void removingAsksThenDeletesRecordAndFolder()
    {
        QVERIFY(addRecord(QStringLiteral("Gold"), false, true));
        QVERIFY(addRecord(QStringLiteral("Matte"), true, true));
        const QString folder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Gold"));
        ValuePrinters manager;
        manager.Add(ZovEnums::KA, ZovEnums::CSP_6x4);
        BordersSettingTab tab({repo(), &manager});
        selectSize(&tab, QStringLiteral("4x6"));
        const QByteArray before = readAll(bordersFile());

        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts, QMessageBox::No));
        button(tab.Rows()[0], "removeButton")->click();
        QCOMPARE(alertTexts(m_alerts), QStringList{"Are you sure you want to remove this border?"});
        QCOMPARE(readAll(bordersFile()), before);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(list().size(), 2);

        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts, QMessageBox::Yes));
        QPointer<BorderModel> gold = record(QStringLiteral("Gold"));
        button(tab.Rows()[0], "removeButton")->click();
        flushDeletions();
        QVERIFY(gold.isNull());
        QVERIFY(!QFileInfo(folder).exists());
        QCOMPARE(onDisk(), QStringList{"Matte/p+"});
        QVERIFY(tab.Rows().isEmpty());
        QVERIFY(repo()->GetEnabledStandardBorder(m_size) == nullptr);
        QVERIFY(repo()->GetEnabledPartialMattePattern(m_size) != nullptr);
    }

    void cancelledAddLeavesEverythingAsItWas()
    {
        QVERIFY(addRecord(QStringLiteral("Gold"), false, false));
        ValuePrinters manager;
        manager.Add(ZovEnums::KA, ZovEnums::CSP_6x4);
        BordersSettingTab tab({repo(), &manager});
        selectSize(&tab, QStringLiteral("4x6"));
        const QByteArray before = readAll(bordersFile());
        const QStringList folders = QDir(repo()->GetBordersFolderPath() + QStringLiteral("/4x6")).entryList();

        bool sawEditor = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<EditBorderDialog *>(QApplication::activeModalWidget());
            sawEditor = dialog != nullptr;
            if (!dialog)
                return;
            import(*dialog, "importHorizontalButton", source(QStringLiteral("landscape.png")));
            import(*dialog, "importVerticalButton", source(QStringLiteral("portrait.png")));
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Never"));
            button(dialog, "backButton")->click();
        });
        tab.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        QVERIFY(sawEditor);
        QCOMPARE(readAll(bordersFile()), before);
        QCOMPARE(QDir(repo()->GetBordersFolderPath() + QStringLiteral("/4x6")).entryList(), folders);
        QCOMPARE(list().size(), 1);
        QCOMPARE(tab.Rows().size(), 1);
    }

    // A size's file holds a bounded number of borders and patterns together:
    // at the bound the tab refuses to open the editor for another and says
    // why, so the station never writes a file it cannot read back.
    // So do all sizes together: with the other sizes holding the most of
    // all formats, a size that has room of its own takes no more.
    void aFullSizeRefusesAnotherBorderWithAMessage_data()
    {
        QTest::addColumn<int>("here");
        QTest::addColumn<int>("bound");
        QTest::newRow("this size full") << LMRepository::s_maxBordersPerSize << LMRepository::s_maxBordersPerSize;
        QTest::newRow("all sizes together full") << 10 << LMRepository::s_maxBordersInAll;
    }
    void aFullSizeRefusesAnotherBorderWithAMessage()
    {
        QFETCH(int, here);
        QFETCH(int, bound);
        QList<BorderModel *> l;
        for (int i = 0; i < here; ++i) {
            auto *b = new BorderModel(QStringLiteral("Frame %1").arg(i));
            b->SetIsPartialMattePattern(i % 2 == 1);
            l << b;
        }
        repo()->GetBorders()->insert(m_size, l);
        // The other sizes' share, in memory as a start would have read it.
        int others = bound - here;
        for (const ZovEnums::ZovMediaSize size : LMRepository::BorderMediaSizes()) {
            if (size == m_size || others == 0)
                continue;
            QList<BorderModel *> more;
            for (; others > 0 && more.size() < LMRepository::s_maxBordersPerSize; --others)
                more << new BorderModel(QStringLiteral("Other %1").arg(others));
            repo()->GetBorders()->insert(size, more);
        }
        QVERIFY(QDir().mkpath(repo()->GetBordersFolderPath() + QStringLiteral("/4x6")));
        QVERIFY(repo()->SaveBorders(l, m_size));
        const QByteArray before = readAll(bordersFile());
        ValuePrinters manager;
        manager.Add(ZovEnums::KA, ZovEnums::CSP_6x4);
        BordersSettingTab tab({repo(), &manager});
        selectSize(&tab, QStringLiteral("4x6"));

        bool sawEditor = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<EditBorderDialog *>(QApplication::activeModalWidget());
            sawEditor = dialog != nullptr;
            if (dialog)
                button(dialog, "backButton")->click();
        });
        tab.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        QCoreApplication::processEvents();
        QVERIFY(!sawEditor);
        QCOMPARE(m_alerts.size(), 1);
        QVERIFY2(alertTexts(m_alerts).constFirst().contains(QString::number(bound)),
                 qPrintable(alertTexts(m_alerts).constFirst()));
        QCOMPARE(list().size(), here);
        QCOMPARE(readAll(bordersFile()), before);
    }

    // ---- The editor -------------------------------------------------------

    void editorRefusesBadInput_data()
    {
        QTest::addColumn<bool>("editGold");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("message");
        const QString unusable = QStringLiteral("The name must not be \".\" or \"..\" and must not contain \"/\" or \"\\\"");
        QTest::newRow("only spaces") << false << "   " << true << true << "You must provide a name for the border";
        QTest::newRow("slash") << false << "a/b" << true << true << unusable;
        QTest::newRow("backslash") << false << "a\\b" << true << true << unusable;
        QTest::newRow("dot dot") << false << ".." << true << true << unusable;
        QTest::newRow("no image") << false << "New" << false << false << "You must provide an horizontal border";
        QTest::newRow("vertical only") << false << "New" << false << true << "You must provide an horizontal border";
        QTest::newRow("horizontal only") << false << "New" << true << false << "You must provide a vertical border";
        QTest::newRow("like a pattern") << false << "MATTE" << true << true
                                        << "A border with this name already exists for this format";
        QTest::newRow("like a border, spaces around") << false << " gold " << true << true
                                                      << "A border with this name already exists for this format";
        QTest::newRow("rename in other case") << true << "GOLD" << false << false
                                              << "A border or a pattern with this name already exists for this format";
        QTest::newRow("rename onto a pattern") << true << "matte" << false << false
                                               << "A border or a pattern with this name already exists for this format";
        QTest::newRow("rename to nothing") << true << "" << false << false << "You must provide a name for the border";
    }

    void editorRefusesBadInput()
    {
        QFETCH(bool, editGold);
        QFETCH(QString, name);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(QString, message);
        QVERIFY(addRecord(QStringLiteral("Gold"), false, false));
        QVERIFY(addRecord(QStringLiteral("Matte"), true, false));
        const QByteArray before = readAll(bordersFile());
        const QStringList folders = QDir(repo()->GetBordersFolderPath() + QStringLiteral("/4x6")).entryList();

        BorderModel fresh;
        BorderModel *edited = editGold ? record(QStringLiteral("Gold")) : &fresh;
        EditBorderDialog dialog(edited, m_size, repo());
        dialog.show();
        if (horizontal)
            import(dialog, "importHorizontalButton", source(QStringLiteral("landscape.png")));
        if (vertical)
            import(dialog, "importVerticalButton", source(QStringLiteral("portrait.png")));
        QVERIFY(m_alerts.isEmpty());
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(name);
        button(&dialog, "confirmButton")->click();

        QCOMPARE(alertTexts(m_alerts), QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(readAll(bordersFile()), before);
        QCOMPARE(QDir(repo()->GetBordersFolderPath() + QStringLiteral("/4x6")).entryList(), folders);
        QCOMPARE(list().size(), 2);
        QCOMPARE(record(QStringLiteral("Gold"))->HorizontalImagePath(), QStringLiteral("h.png"));
        QVERIFY(fresh.Name().isEmpty());
    }

    void importFindsTheHoleOrRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QRect>("hole");
        QTest::newRow("transparent window") << "window" << false << "" << s_landscapeHole;
        QTest::newRow("half transparent window") << "half" << false << "" << s_landscapeHole;
        QTest::newRow("portrait window") << "portrait" << true << "" << s_portraitHole;
        QTest::newRow("opaque") << "opaque" << false << "The border has no transparent area" << QRect();
        QTest::newRow("one transparent row") << "row" << false << "The border has no transparent area" << QRect();
        QTest::newRow("one transparent column") << "column" << false << "The border has no transparent area" << QRect();
        QTest::newRow("jpeg as border") << "jpeg" << false << "The border has no transparent area" << QRect();
        QTest::newRow("portrait as horizontal") << "portrait" << false << "The image must be horizontal" << QRect();
        QTest::newRow("landscape as vertical") << "window" << true << "The image must be vertical" << QRect();
        QTest::newRow("other ratio") << "ratio" << false << "The image must have the same aspect ratio of the selected format"
                                     << QRect();
        QTest::newRow("square as horizontal") << "square" << false
                                              << "The image must have the same aspect ratio of the selected format" << QRect();
        QTest::newRow("square as vertical") << "square" << true << "The image must be vertical" << QRect();
        QTest::newRow("not an image, horizontal")
            << "text" << false << "The image must have the same aspect ratio of the selected format" << QRect();
        QTest::newRow("not an image, vertical") << "text" << true << "The image must be vertical" << QRect();
    }

    void importFindsTheHoleOrRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(bool, vertical);
        QFETCH(QString, message);
        QFETCH(QRect, hole);
        const QString path = source(QStringLiteral("import-") + kind + (kind == "jpeg" ? ".jpg" : ".png"));
        if (kind == "window")
            QVERIFY(writeFrame(path, s_landscape, s_landscapeHole));
        else if (kind == "half")
            QVERIFY(writeFrame(path, s_landscape, s_landscapeHole, 254));
        else if (kind == "portrait")
            QVERIFY(writeFrame(path, s_portrait, s_portraitHole));
        else if (kind == "opaque")
            QVERIFY(writeFrame(path, s_landscape, QRect()));
        else if (kind == "row")
            QVERIFY(writeFrame(path, s_landscape, QRect(40, 100, 300, 1)));
        else if (kind == "column")
            QVERIFY(writeFrame(path, s_landscape, QRect(100, 30, 1, 200)));
        else if (kind == "jpeg")
            QVERIFY(writeJpeg(path, s_landscape));
        else if (kind == "ratio")
            QVERIFY(writeFrame(path, QSize(400, 300), QRect(50, 50, 100, 100)));
        else if (kind == "square")
            QVERIFY(writeFrame(path, QSize(300, 300), QRect(50, 50, 100, 100)));
        else
            QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile(path).resize(20));

        std::unique_ptr<BorderModel> owner(new BorderModel());
        BorderModel &fresh = *owner;
        EditBorderDialog dialog(&fresh, m_size, repo());
        dialog.show();
        import(dialog, vertical ? "importVerticalButton" : "importHorizontalButton", path);
        if (!message.isEmpty()) {
            QCOMPARE(alertTexts(m_alerts), QStringList{message});
            QVERIFY(!(vertical ? dialog.VerticalScene() : dialog.HorizontalScene())->IsInitialized());
            // The refused file is not what confirm stores: still no image.
            dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("T"));
            button(&dialog, "confirmButton")->click();
            QCOMPARE(m_alerts.size(), 2);
            QVERIFY(m_alerts[1].text.startsWith(QStringLiteral("You must provide")));
            return;
        }
        QVERIFY(m_alerts.isEmpty());
        QVERIFY((vertical ? dialog.VerticalScene() : dialog.HorizontalScene())->IsInitialized());
        import(dialog, vertical ? "importHorizontalButton" : "importVerticalButton",
               source(vertical ? QStringLiteral("landscape.png") : QStringLiteral("portrait.png")));
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("T"));
        button(&dialog, "confirmButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        owner.release(); // the repository's list holds it now
        QCOMPARE(list(), QList<BorderModel *>{&fresh});
        QCOMPARE(vertical ? fresh.VerticalImageHole() : fresh.HorizontalImageHole(), hole);
    }

    void newBorderImagesGetNamesOfTheirOwn()
    {
        // Both files are called frame.png: stored side by side, neither lost.
        QVERIFY(QDir().mkpath(source(QStringLiteral("a"))) && QDir().mkpath(source(QStringLiteral("b"))));
        QVERIFY(writeFrame(source(QStringLiteral("a/frame.png")), s_landscape, s_landscapeHole));
        QVERIFY(writeFrame(source(QStringLiteral("b/frame.png")), s_portrait, s_portraitHole));
        auto *fresh = new BorderModel();
        EditBorderDialog dialog(fresh, m_size, repo());
        dialog.show();
        import(dialog, "importHorizontalButton", source(QStringLiteral("a/frame.png")));
        import(dialog, "importVerticalButton", source(QStringLiteral("b/frame.png")));
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("  Blue Frame "));
        QSignalSpy saved(repo(), &LMRepository::bordersChanged);
        button(&dialog, "confirmButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(list(), QList<BorderModel *>{fresh});

        const QString folder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Blue Frame"));
        QVERIFY(folder.endsWith(QStringLiteral("/4x6/blue frame")));
        QCOMPARE(fresh->Name(), QStringLiteral("Blue Frame"));
        QCOMPARE(fresh->HorizontalImagePath(), QStringLiteral("horizontal_frame.png"));
        QCOMPARE(fresh->VerticalImagePath(), QStringLiteral("vertical_frame.png"));
        QCOMPARE(QImage(folder + "/horizontal_frame.png").size(), s_landscape);
        QCOMPARE(QImage(folder + "/vertical_frame.png").size(), s_portrait);
        QCOMPARE(QSize(fresh->VerticalImageWidth(), fresh->VerticalImageHeight()), s_portrait);
        QCOMPARE(fresh->HorizontalImageHole(), s_landscapeHole);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"horizontal_frame.png", "vertical_frame.png"}));
        QCOMPARE(onDisk(), QStringList{"Blue Frame"});
    }

    void renameCopiesBothImagesThenDropsTheOldFolder()
    {
        BorderModel *gold = addRecord(QStringLiteral("Gold"), false, true);
        QVERIFY(gold);
        const QString oldFolder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Gold"));
        const QByteArray h = readAll(oldFolder + "/h.png");
        const QByteArray v = readAll(oldFolder + "/v.png");

        EditBorderDialog dialog(gold, m_size, repo());
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.HorizontalScene()->IsInitialized() && dialog.VerticalScene()->IsInitialized(), ZOV_TEST_HANG_MS);
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Silver"));
        button(&dialog, "confirmButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QString newFolder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Silver"));
        QVERIFY(!QFileInfo::exists(oldFolder));
        QCOMPARE(readAll(newFolder + "/" + gold->HorizontalImagePath()), h);
        QCOMPARE(readAll(newFolder + "/" + gold->VerticalImagePath()), v);
        QCOMPARE(gold->HorizontalImageHole(), s_landscapeHole);
        QVERIFY(gold->IsEnabled());
        QCOMPARE(onDisk(), QStringList{"Silver+"});
    }

    void failedCopyDuringRenameKeepsTheOldBorder()
    {
        BorderModel *gold = addRecord(QStringLiteral("Gold"), false, false);
        const QString oldFolder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Gold"));
        const QString newFolder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Silver"));
        const QByteArray before = readAll(bordersFile());
        const QString stick = source(QStringLiteral("stick.png"));
        QVERIFY(writeFrame(stick, s_landscape, s_landscapeHole));

        EditBorderDialog dialog(gold, m_size, repo());
        dialog.show();
        import(dialog, "importHorizontalButton", stick);
        QVERIFY(m_alerts.isEmpty());
        // The file goes away between import and confirm (a stick pulled out).
        QVERIFY(QFile::remove(stick));
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Silver"));
        button(&dialog, "confirmButton")->click();

        QCOMPARE(alertTexts(m_alerts), QStringList{"The images could not be copied into the border's folder"});
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(gold->Name(), QStringLiteral("Gold"));
        QCOMPARE(gold->HorizontalImagePath(), QStringLiteral("h.png"));
        QVERIFY(!QFileInfo::exists(newFolder));
        QCOMPARE(QDir(oldFolder).entryList(QDir::Files | QDir::Hidden), (QStringList{"h.png", "v.png"}));
        QCOMPARE(readAll(bordersFile()), before);
    }

    void reimportReplacesOneImageOnlyOnceSaved()
    {
        BorderModel *gold = addRecord(QStringLiteral("Gold"), false, false);
        const QString folder = repo()->GetBorderCompletePath(m_size, QStringLiteral("Gold"));
        const QByteArray v = readAll(folder + "/v.png");
        const QRect otherHole(60, 50, 200, 150);
        QVERIFY(writeFrame(source(QStringLiteral("h.png")), s_landscape, otherHole));

        // First with a save that fails: nothing of the record or folder changes.
        {
            QVERIFY(QFile::remove(bordersFile()));
            QVERIFY(QDir().mkdir(bordersFile()));
            EditBorderDialog dialog(gold, m_size, repo());
            dialog.show();
            import(dialog, "importHorizontalButton", source(QStringLiteral("h.png")));
            button(&dialog, "confirmButton")->click();
            QCOMPARE(alertTexts(m_alerts), QStringList{"The borders could not be saved"});
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(gold->HorizontalImagePath(), QStringLiteral("h.png"));
            QCOMPARE(gold->HorizontalImageHole(), s_landscapeHole);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"h.png", "v.png"}));
            QVERIFY(QDir().rmdir(bordersFile()));
            m_alerts.clear();
        }

        EditBorderDialog dialog(gold, m_size, repo());
        dialog.show();
        import(dialog, "importHorizontalButton", source(QStringLiteral("h.png")));
        button(&dialog, "confirmButton")->click();
        QVERIFY(m_alerts.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(gold->HorizontalImagePath(), QStringLiteral("horizontal_h.png"));
        QCOMPARE(gold->HorizontalImageHole(), otherHole);
        QCOMPARE(gold->VerticalImagePath(), QStringLiteral("v.png"));
        QCOMPARE(gold->VerticalImageHole(), s_portraitHole);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"horizontal_h.png", "v.png"}));
        QCOMPARE(readAll(folder + "/v.png"), v);
        QCOMPARE(onDisk(), QStringList{"Gold"});
    }

    void backLeavesRecordAndDiskUntouched()
    {
        BorderModel *gold = addRecord(QStringLiteral("Gold"), false, false);
        const QByteArray before = readAll(bordersFile());
        EditBorderDialog dialog(gold, m_size, repo());
        dialog.show();
        import(dialog, "importHorizontalButton", source(QStringLiteral("landscape.png")));
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Other"));
        button(&dialog, "backButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(gold->Name(), QStringLiteral("Gold"));
        QCOMPARE(gold->HorizontalImagePath(), QStringLiteral("h.png"));
        QCOMPARE(readAll(bordersFile()), before);
        QVERIFY(!QFileInfo::exists(repo()->GetBorderCompletePath(m_size, QStringLiteral("Other"))));
    }

    // ---- The hole in the picture ---------------------------------------------

    void holeDragsStayOnTheImage()
    {
        // Image 400x200 in a 400x200 view: one scene pixel per image pixel.
        const QString path = source(QStringLiteral("scene.png"));
        QVERIFY(writeFrame(path, QSize(400, 200), QRect(100, 50, 100, 80)));
        AdjustBorderScene scene(path, QSize(400, 200), QRect(100, 50, 100, 80), true);
        scene.Initialize(QSize(400, 200));
        QCOMPARE(scene.ImageRect(), QRect(0, 0, 400, 200));
        QCOMPARE(scene.HoleRect(), QRect(100, 50, 100, 80));

        // Moving over the picture before any press changes nothing.
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(150, 90));
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(10, 10));
        QCOMPARE(scene.HoleRect(), QRect(100, 50, 100, 80));
        QVERIFY(!scene.IsCropChanged());

        // Dragging the hole far left and up stops it at the image's edges.
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(150, 90));
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(20, 10));
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(20, 10));
        QCOMPARE(scene.HoleRect(), QRect(0, 0, 100, 80));
        QVERIFY(scene.IsCropChanged());
        // ... and right and down.
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(50, 40));
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(500, 400));
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(500, 400));
        QCOMPARE(scene.HoleRect(), QRect(300, 120, 100, 80));

        // The top-left handle: its edges follow, the opposite ones stay.
        sendMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(302, 122));
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(282, 102));
        QCOMPARE(scene.HoleRect(), QRect(280, 100, 120, 100));
        // Smaller than 50 on a side: refused.
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(362, 102));
        QCOMPARE(scene.HoleRect(), QRect(280, 100, 120, 100));
        // Past the image's top edge: refused.
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(282, -50));
        QCOMPARE(scene.HoleRect(), QRect(280, 100, 120, 100));
        sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(282, -50));
        QCOMPARE(scene.GetCrop(), QRect(280, 100, 120, 100));

        // A pattern shows the image alone and ignores the mouse.
        AdjustBorderScene pattern(path, QSize(400, 200), QRect(100, 50, 100, 80), false);
        pattern.Initialize(QSize(400, 200));
        sendMouse(&pattern, QEvent::GraphicsSceneMousePress, QPointF(150, 90));
        sendMouse(&pattern, QEvent::GraphicsSceneMouseMove, QPointF(20, 10));
        QVERIFY(!pattern.IsCropChanged());
        QCOMPARE(pattern.items().size(), 1);
    }

    void squareHoleAdjustedByHandIsStoredForBothOrientations()
    {
        const ZovEnums::ZovMediaSize square = ZovEnums::CSP_4x4;
        const QString path = source(QStringLiteral("square.png"));
        QVERIFY(writeFrame(path, QSize(400, 398), QRect(100, 100, 200, 198)));
        std::unique_ptr<BorderModel> owner(new BorderModel());
        BorderModel &fresh = *owner;
        EditBorderDialog dialog(&fresh, square, repo());
        dialog.show();
        QVERIFY(!button(&dialog, "importVerticalButton")->isVisible());
        import(dialog, "importHorizontalButton", path);
        QVERIFY(m_alerts.isEmpty());
        AdjustBorderScene *scene = dialog.HorizontalScene();
        const QPointF inside = QRectF(scene->HoleRect()).center();
        sendMouse(scene, QEvent::GraphicsSceneMousePress, inside);
        sendMouse(scene, QEvent::GraphicsSceneMouseMove, inside + QPointF(-1000, -1000));
        sendMouse(scene, QEvent::GraphicsSceneMouseRelease, inside + QPointF(-1000, -1000));
        QCOMPARE(scene->HoleRect().topLeft(), QPoint(0, 0));
        dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Sq"));
        button(&dialog, "confirmButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        owner.release(); // the repository's list holds it now
        QCOMPARE(repo()->GetBorders()->value(square), QList<BorderModel *>{&fresh});
        QCOMPARE(fresh.HorizontalImageHole(), scene->GetCrop());
        QCOMPARE(fresh.VerticalImageHole(), scene->GetCrop());
        QCOMPARE(fresh.HorizontalImageHole().topLeft(), QPoint(0, 0));
        QCOMPARE(fresh.VerticalImagePath(), QStringLiteral("vertical_square.png"));
    }

    void clearLayoutEmptiesNestedLayoutsAndDeletesLater()
    {
        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        auto *nested = new QHBoxLayout();
        QPointer<QPushButton> a = new QPushButton(&host);
        QPointer<QPushButton> b = new QPushButton(&host);
        nested->addWidget(a);
        nested->addWidget(b);
        outer->addLayout(nested);
        WidgetsHelper::ClearLayout(outer);
        QCOMPARE(outer->count(), 0);
        QVERIFY(!a.isNull() && !b.isNull());
        flushDeletions();
        QVERIFY(a.isNull() && b.isNull());
    }

    // ---- The frame with handles shared by the border and crop editors -------

    void frameResizedByEachHandle_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("widthSign");
        QTest::addColumn<int>("heightSign");
        QTest::addColumn<QRect>("resized");
        // The frame (100, 50, 200, 100) made 160 x 80 by each handle.
        QTest::newRow("top left") << int(FrameHandles::TopLeft) << 1 << 1 << QRect(140, 70, 160, 80);
        QTest::newRow("top centre") << int(FrameHandles::TopCenter) << 0 << 1 << QRect(120, 70, 160, 80);
        QTest::newRow("top right") << int(FrameHandles::TopRight) << -1 << 1 << QRect(100, 70, 160, 80);
        QTest::newRow("left") << int(FrameHandles::Left) << 1 << 0 << QRect(140, 60, 160, 80);
        QTest::newRow("right") << int(FrameHandles::Right) << -1 << 0 << QRect(100, 60, 160, 80);
        QTest::newRow("bottom left") << int(FrameHandles::BottomLeft) << 1 << -1 << QRect(140, 50, 160, 80);
        QTest::newRow("bottom centre") << int(FrameHandles::BottomCenter) << 0 << -1 << QRect(120, 50, 160, 80);
        QTest::newRow("bottom right") << int(FrameHandles::BottomRight) << -1 << -1 << QRect(100, 50, 160, 80);
        QTest::newRow("the frame itself") << int(FrameHandles::Frame) << 0 << 0 << QRect(100, 50, 160, 80);
    }

    void frameResizedByEachHandle()
    {
        QFETCH(int, part);
        QFETCH(int, widthSign);
        QFETCH(int, heightSign);
        QFETCH(QRect, resized);
        QCOMPARE(FrameHandles::WidthSign(part), widthSign);
        QCOMPARE(FrameHandles::HeightSign(part), heightSign);
        QCOMPARE(FrameHandles::Resized(QRect(100, 50, 200, 100), part, 160, 80), resized);
    }

    void frameHandlesSitOnCornersAndMiddlesAndAreHitInOrder()
    {
        QGraphicsScene scene;
        FrameHandles frame(Qt::red, 2, 10);
        QCOMPARE(frame.PartAt([](const QGraphicsRectItem *) { return true; }), int(FrameHandles::None));
        frame.AddTo(&scene);
        QCOMPARE(scene.items().size(), 9);
        frame.Place(QRect(100, 50, 200, 100));
        QCOMPARE(frame.FrameItem()->rect(), QRectF(101, 51, 198, 98));
        const QList<QRectF> expected{QRectF(100, 50, 10, 10),  QRectF(195, 50, 10, 10),  QRectF(290, 50, 10, 10),
                                     QRectF(100, 95, 10, 10),  QRectF(290, 95, 10, 10),  QRectF(100, 140, 10, 10),
                                     QRectF(195, 140, 10, 10), QRectF(290, 140, 10, 10)};
        const QList<QGraphicsRectItem *> handles = frame.Handles();
        QCOMPARE(handles.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(handles.at(i)->rect(), expected.at(i));
        // A press on a corner is the handle's, not the frame's, though both
        // hold the point; inside the frame away from handles it is the frame.
        const auto at = [&frame](QPointF point) {
            return frame.PartAt([point](const QGraphicsRectItem *item) { return item->rect().contains(point); });
        };
        QCOMPARE(at(QPointF(293, 143)), int(FrameHandles::BottomRight));
        QCOMPARE(at(QPointF(198, 53)), int(FrameHandles::TopCenter));
        QCOMPARE(at(QPointF(150, 120)), int(FrameHandles::Frame));
        QCOMPARE(at(QPointF(10, 10)), int(FrameHandles::None));
        // Kept on the picture along each side it left.
        const QRect picture(0, 0, 400, 200);
        QCOMPARE(FrameHandles::KeptOn(QRect(-30, 150, 100, 80), picture), QRect(0, 120, 100, 80));
        QCOMPARE(FrameHandles::KeptOn(QRect(350, -5, 100, 80), picture), QRect(300, 0, 100, 80));
        QCOMPARE(FrameHandles::KeptOn(QRect(10, 20, 100, 80), picture), QRect(10, 20, 100, 80));
        frame.Forget();
        QVERIFY(!frame.IsAdded());
    }
};

QTEST_MAIN(TestBorders)
#include "tst_widgets_borders.moc"
