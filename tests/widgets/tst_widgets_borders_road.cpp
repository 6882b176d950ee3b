// The border tab on the running station: a border added and enabled for
// 4x6 through the tab and its editor frames the next 4x6 photo that an
// emulated printer prints. Only the file dialog and message boxes go through
// their seams; the station runs as it does for the operator.

#include "AvailableBorderWidget.h"
#include "BorderListSettingTab.h"
#include "BorderModel.h"
#include "EditBorderDialog.h"
#include "FileDialogHelper.h"
#include "ISettingTab.h"
#include "LMRepository.h"
#include "QMessageBoxHelper.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "StationTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace StationTest;

namespace {

const QColor s_frame(200, 160, 40);
const QColor s_photo(220, 30, 30);

bool writeFrame(const QString &path, const QSize &size, const QRect &hole)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(s_frame);
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x)
            image.setPixelColor(x, y, QColor(255, 255, 255, 0));
    return image.save(path, "PNG");
}

bool writePhoto(const QString &path)
{
    QImage image(900, 600, QImage::Format_RGB32);
    image.fill(s_photo);
    return writeJpegWhole(path, image, 92);
}

} // namespace

class TestBordersRoad : public QObject
{
    Q_OBJECT

public:
    explicit TestBordersRoad(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    int m_printer = -1;
    QList<QMessageBoxHelper::Request> m_alerts;

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid() && m_scratch.isValid());
        QVERIFY(prepareProgramFolder(m_program.path()));
        m_printer = emulateOnePrinter("VT15", "151001", "MT00301"); // 4x6 media
        QVERIFY(m_printer > 0);

        QVERIFY(m_app->Initialize());
        SettingsModel *s = m_app->GetRepository()->GetSettings();
        s->SetLanguage(QStringLiteral("en_US"));
        s->SetRegion(QStringLiteral("Europe"));
        s->SetMultiCutSecsTimeout(0);
        s->SetPrintsQuantity(1);
        QVERIFY(m_app->GetRepository()->SaveSettings(s));
        QVERIFY(m_app->StartBaseServices());
        quickenStation(m_app);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->GetFileSystemWatcher()->IsWatched(QDir(m_app->DefaultLMDirectory()).filePath(QStringLiteral("4x6"))), ZOV_TEST_HANG_MS);
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts));
    }

    void aBorderEnabledForFourBySixFramesTheNextPrint()
    {
        // The frame: 4x6 ratio, opaque all round a transparent window.
        const QString horizontal = m_scratch.filePath(QStringLiteral("frame-h.png"));
        const QString vertical = m_scratch.filePath(QStringLiteral("frame-v.png"));
        QVERIFY(writeFrame(horizontal, QSize(461, 304), QRect(40, 30, 300, 200)));
        QVERIFY(writeFrame(vertical, QSize(304, 461), QRect(30, 40, 200, 300)));
        QStringList answers{horizontal, vertical};
        FileDialogHelper::SetResponder([&answers](const FileDialogHelper::Request &) {
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });

        // The tab as the options dialog makes it.
        std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(SettingTabFactory::Borders, {}));
        auto *page = qobject_cast<BorderListSettingTab *>(tab.get());
        QVERIFY(page);
        auto *combo = tab->findChild<QComboBox *>(QStringLiteral("printSizeCombo"));
        const int index = combo->findText(QStringLiteral("4x6"));
        QVERIFY2(index > 0, "4x6 offered for the connected printer");
        combo->setCurrentIndex(index);

        bool edited = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<EditBorderDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            edited = true;
            dialog->findChild<QPushButton *>(QStringLiteral("importHorizontalButton"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("importVerticalButton"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Gold"));
            dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
        });
        tab->findChild<QPushButton *>(QStringLiteral("addButton"))->click();
        QVERIFY(edited);
        QVERIFY2(m_alerts.isEmpty(), qPrintable(m_alerts.isEmpty() ? QString() : m_alerts.first().text));
        QCOMPARE(page->Rows().size(), 1);
        QVERIFY(m_app->GetRepository()->GetEnabledStandardBorder(ZovEnums::CSP_6x4) == nullptr);
        page->Rows().first()->EnabledBox()->click();
        QCOMPARE(m_app->GetRepository()->GetEnabledStandardBorder(ZovEnums::CSP_6x4)->Name(), QStringLiteral("Gold"));

        QVERIFY(writePhoto(QDir(m_app->DefaultLMDirectory()).filePath(QStringLiteral("4x6/photo.jpg"))));
        QTRY_COMPARE_WITH_TIMEOUT(zovemu_page_count(m_printer), 1, ZOV_TEST_HANG_MS);
        QVERIFY(waitRoadQuiet(m_app));

        zovemu_page info;
        QCOMPARE(zovemu_page_get(m_printer, 0, &info), 0);
        QVERIFY2(info.ok, info.error);
        const QString ppm = m_scratch.filePath(QStringLiteral("page.ppm"));
        const QImage printed = readPage(m_printer, 0, ppm);
        QVERIFY(!printed.isNull());
        QVERIFY(printed.width() > printed.height());
        const int w = printed.width();
        const int h = printed.height();
        // The frame all round (either way the page may be mirrored), the
        // photo in the window.
        for (const QPointF &at : {QPointF(0.03, 0.5), QPointF(0.97, 0.5), QPointF(0.5, 0.04), QPointF(0.5, 0.96)}) {
            const QColor c = printed.pixelColor(int(at.x() * w), int(at.y() * h));
            QVERIFY2(colourDistance(c, s_frame) < 60, qPrintable(QStringLiteral("frame at %1,%2 is %3").arg(at.x()).arg(at.y()).arg(c.name())));
        }
        const QColor centre = printed.pixelColor(w / 2, h * 4 / 10);
        QVERIFY2(colourDistance(centre, s_photo) < 60, qPrintable(QStringLiteral("photo is %1").arg(centre.name())));
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    TestBordersRoad test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_borders_road.moc"
