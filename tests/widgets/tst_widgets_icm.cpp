// The ICC profiles tab: which profile a row shows and stores, Add Profile
// with a real profile and with files that are none, and the profile
// information read on a worker and kept per file.

#include "IccProfileCheck.h"
#include "IcmSettingTab.h"
#include "PrintersColorProfile.h"
#include "TabTestSupport.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TabTest;

namespace {

const QString kFreeProfile = QStringLiteral("/usr/share/color/icc/sRGB.icc");
// Thursday 25 March 2021: day and month cannot be mixed up.
const QDateTime kProfileTime(QDate(2021, 3, 25), QTime(10, 30));

bool writeProfile(const QString &path, const QByteArray &description = QByteArray())
{
    QFile source(kFreeProfile);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = source.readAll();
    // The free profile's description text "sRGB" sits at offset 396.
    if (!description.isEmpty())
        bytes.replace(396, description.size(), description);
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size())
        return false;
    target.close();
    QFile stamped(path);
    return stamped.open(QIODevice::ReadWrite) && stamped.setFileTime(kProfileTime, QFileDevice::FileModificationTime);
}

} // namespace

class TestIcmTab : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_sources;

    QString keyFolder(const QString &key) const
    {
        return QDir(repository()->GetColorProfilesFolderPath()).filePath(key);
    }
    // Every key's folder emptied and every stored name set to "stored.icc".
    void emptyAllFolders()
    {
        QDir(repository()->GetColorProfilesFolderPath()).removeRecursively();
        QVERIFY(QDir().mkpath(repository()->GetColorProfilesFolderPath()));
        for (const QString &key : PrintersColorProfile::AllKeys())
            QVERIFY(QDir().mkpath(keyFolder(key)));
        settings()->SetLanguage(QStringLiteral("en_US"));
        for (const IcmSettingTab::Row &row : IcmSettingTab(nullptr).Rows())
            settings()->setProperty(row.property, QStringLiteral("stored.icc"));
        QVERIFY(repository()->SaveSettings(settings()));
    }
    static const IcmSettingTab::Row &row(const IcmSettingTab &tab, const QString &key)
    {
        for (const IcmSettingTab::Row &r : tab.Rows()) {
            if (r.printerKey == key)
                return r;
        }
        qFatal("no row for %s", qPrintable(key));
        return tab.Rows().first();
    }
    static QStringList entries(const QComboBox *combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }
    std::unique_ptr<IcmSettingTab> openTab()
    {
        auto tab = std::make_unique<IcmSettingTab>(repository());
        QSignalSpy loaded(tab.get(), &IcmSettingTab::profileInfoLoaded);
        if (tab->IsBusy())
            loaded.wait(ZOV_TEST_HANG_MS);
        return tab;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_sources.isValid());
        QVERIFY(startStation(LMApplication::getLMApplication(), m_folder));
    }

    void init() { emptyAllFolders(); }

    void rowsInTheirOrder()
    {
        IcmSettingTab tab(nullptr);
        QStringList labels, keys;
        for (const IcmSettingTab::Row &r : tab.Rows()) {
            labels << QString::fromLatin1(r.label);
            keys << r.printerKey;
        }
        QCOMPARE(labels, QStringList({"LX7/HS", "VT15", "VT25/DX", "VT330", "VT330 MM", "VT450 PP", "VT450 SD",
                                      "VT450 MM", "PZ270 PD", "PZ270 SD"}));
        QCOMPARE(keys, QStringList({"LX7", "VT15", "VT25_DX", "VT330", "VT330MM", "VT450PP", "VT450SD", "VT450MM",
                                    "PZ270PD", "PZ270SD"}));
    }

    void storedProfileOrFallback_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("present") << QStringList{"B.icc", "a.icm"} << true << "B.icc" << "B.icc" << "B.icc";
        QTest::newRow("absent") << QStringList{"B.icc", "a.icm"} << true << "gone.icc" << "a.icm" << "a.icm";
        QTest::newRow("differs in case") << QStringList{"B.icc", "a.icm"} << true << "b.icc" << "a.icm" << "a.icm";
        QTest::newRow("empty folder") << QStringList() << true << "keep.icc" << "" << "keep.icc";
        QTest::newRow("no folder") << QStringList() << false << "keep.icc" << "" << "keep.icc";
    }

    void storedProfileOrFallback()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, folderExists);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAfter);

        const QString key = PrintersColorProfile::VT15;
        for (const QString &file : files)
            QVERIFY(writeProfile(QDir(keyFolder(key)).filePath(file)));
        if (!folderExists)
            QVERIFY(QDir(keyFolder(key)).removeRecursively());
        settings()->SetVt15ColorProfile(stored);
        QVERIFY(repository()->SaveSettings(settings()));
        const QByteArray before = settingsFileBytes();
        QSignalSpy saved(repository(), &LMRepository::settingsChanged);

        auto tab = openTab();
        const IcmSettingTab::Row &vt15 = row(*tab, key);
        QCOMPARE(vt15.combo->currentText(), shown);
        QCOMPARE(settings()->Vt15ColorProfile(), storedAfter);
        // Written only when the row fell back; the other, empty rows keep
        // their names and write nothing.
        QCOMPARE(saved.count(), storedAfter == stored ? 0 : 1);
        if (storedAfter == stored)
            QCOMPARE(settingsFileBytes(), before);
        QCOMPARE(settings()->Lx7ColorProfile(), QStringLiteral("stored.icc"));
        QCOMPARE(row(*tab, PrintersColorProfile::LX7).combo->count(), 0);

        if (!files.isEmpty()) {
            QCOMPARE(entries(vt15.combo), QStringList({"a.icm", "B.icc"}));
            QCOMPARE(vt15.descriptionLabel->text(), QStringLiteral("sRGB"));
            QCOMPARE(vt15.dateLabel->text(), QStringLiteral("03/25/2021"));
        } else {
            QCOMPARE(vt15.dateLabel->text(), QString());
            QCOMPARE(vt15.descriptionLabel->text(), QString());
        }
    }

    void datesFollowTheLanguage()
    {
        QVERIFY(writeProfile(QDir(keyFolder(PrintersColorProfile::VT330)).filePath(QStringLiteral("p.icc"))));
        settings()->SetLanguage(QStringLiteral("it_IT"));
        settings()->SetVt330ColorProfile(QStringLiteral("p.icc"));
        auto tab = openTab();
        QCOMPARE(tab->DateFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(row(*tab, PrintersColorProfile::VT330).dateLabel->text(), QStringLiteral("25/03/2021"));
    }

    void choosingAnotherProfileSavesAtOnce()
    {
        const QString key = PrintersColorProfile::PZ270_SD;
        QVERIFY(writeProfile(QDir(keyFolder(key)).filePath(QStringLiteral("one.icc"))));
        QVERIFY(writeProfile(QDir(keyFolder(key)).filePath(QStringLiteral("two.icc")), "two!"));
        settings()->SetPz270SdColorProfile(QStringLiteral("one.icc"));
        auto tab = openTab();
        QComboBox *combo = row(*tab, key).combo;
        combo->setCurrentIndex(1);
        QCOMPARE(settings()->Pz270SdColorProfile(), QStringLiteral("two.icc"));
        QCOMPARE(row(*tab, key).descriptionLabel->text(), QStringLiteral("two!"));
        QVERIFY(repository()->ReloadSettings());
        QCOMPARE(settings()->Pz270SdColorProfile(), QStringLiteral("two.icc"));

        // A save that fails is reported; the choice stays in memory.
        UnwritableSettings blocked;
        QVERIFY(blocked.ok());
        Messages messages;
        combo->setCurrentIndex(0);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("The settings could not be saved")});
    }

    void addProfile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("message");
        QTest::newRow("a real profile") << "new.icc" << true << "";
        QTest::newRow("text named .icc") << "wrong.icc" << false
                                         << "The file wrong.icc is not a color profile whose information can be read. It was not added.";
        QTest::newRow("cut-off profile") << "short.icm" << false
                                         << "The file short.icm is not a color profile whose information can be read. It was not added.";
        QTest::newRow("name already there") << "old.icc" << false
                                            << "The profile old.icc already exists for this model. Please rename the profile you are adding and try again.";
    }

    void addProfile()
    {
        QFETCH(QString, source);
        QFETCH(bool, added);
        QFETCH(QString, message);

        const QString key = PrintersColorProfile::VT450_PP;
        QVERIFY(writeProfile(QDir(keyFolder(key)).filePath(QStringLiteral("old.icc"))));
        QVERIFY(writeProfile(QDir(keyFolder(key)).filePath(QStringLiteral("z.icc"))));
        settings()->SetVt450PpColorProfile(QStringLiteral("z.icc"));
        QVERIFY(repository()->SaveSettings(settings()));

        const QString path = QDir(m_sources.path()).filePath(source);
        QFile::remove(path);
        if (source == QLatin1String("wrong.icc")) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a profile\n");
        } else if (source == QLatin1String("short.icm")) {
            QFile whole(kFreeProfile);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QFile cut(path);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(whole.read(1000));
        } else {
            QVERIFY(writeProfile(path, "Lab1"));
        }

        auto tab = openTab();
        const IcmSettingTab::Row &r = row(*tab, key);
        FileDialogs dialogs({path});
        Messages messages;
        QSignalSpy finished(tab.get(), &IcmSettingTab::addProfileFinished);
        r.addButton->click();
        QVERIFY(tab->IsBusy());
        QVERIFY(!r.addButton->isEnabled());
        QVERIFY(finished.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(finished.first().first().toBool(), added);
        QVERIFY(r.addButton->isEnabled());

        QCOMPARE(dialogs.log().size(), 1);
        QCOMPARE(dialogs.log().first().kind, FileDialogHelper::Kind::OpenFile);
        QCOMPARE(dialogs.log().first().directory, QDir::homePath());
        QCOMPARE(dialogs.log().first().filter, QStringLiteral("Color profile files (*.icm *.icc)"));

        if (added) {
            QCOMPARE(messages.texts(), QStringList());
            // Appended last and chosen at once.
            QCOMPARE(entries(r.combo), QStringList({"old.icc", "z.icc", "new.icc"}));
            QCOMPARE(r.combo->currentText(), QStringLiteral("new.icc"));
            QCOMPARE(r.descriptionLabel->text(), QStringLiteral("Lab1"));
            QCOMPARE(settings()->Vt450PpColorProfile(), QStringLiteral("new.icc"));
            QVERIFY(QFile::exists(QDir(keyFolder(key)).filePath(QStringLiteral("new.icc"))));
        } else {
            QCOMPARE(messages.texts(), QStringList{message});
            QCOMPARE(entries(r.combo), QStringList({"old.icc", "z.icc"}));
            QCOMPARE(settings()->Vt450PpColorProfile(), QStringLiteral("z.icc"));
            QCOMPARE(QDir(keyFolder(key)).entryList(QDir::Files), QStringList({"old.icc", "z.icc"}));
        }
    }

    void cancelledChooserAddsNothing()
    {
        auto tab = openTab();
        FileDialogs dialogs(QStringList{});
        Messages messages;
        row(*tab, PrintersColorProfile::LX7).addButton->click();
        QCOMPARE(dialogs.log().size(), 1);
        QVERIFY(!tab->IsBusy());
        QCOMPARE(messages.texts(), QStringList());
    }

    void profileInformationIsKeptPerFile()
    {
        const QString path = QDir(m_sources.path()).filePath(QStringLiteral("cached.icc"));
        QVERIFY(writeProfile(path));
        QCOMPARE(LMRepository::ReadColorProfileFile(path).Description, QStringLiteral("sRGB"));
        // Same size and time: the file is not read again.
        QVERIFY(writeProfile(path, "xRGB"));
        QCOMPARE(LMRepository::ReadColorProfileFile(path).Description, QStringLiteral("sRGB"));
        // A new time: read again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kProfileTime.addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(LMRepository::ReadColorProfileFile(path).Description, QStringLiteral("xRGB"));
    }

    void profileHeaderCheck()
    {
        QVERIFY(IccProfileCheck::HasProfileHeader(kFreeProfile));
        QVERIFY(!IccProfileCheck::HasProfileHeader(QStringLiteral("/no/such/file.icc")));
        const QString png = QDir(m_sources.path()).filePath(QStringLiteral("picture.icc"));
        QImage(8, 8, QImage::Format_RGB32).save(png, "PNG");
        QVERIFY(!IccProfileCheck::HasProfileHeader(png));
        QVERIFY(!IccProfileCheck::IsReadableProfile(png));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    TestIcmTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_icm.moc"
