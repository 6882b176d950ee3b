// The export/import, about and firmware update tabs on a real station:
// repositories in temporary program folders, the real zip and unzip tools,
// the local update server (update_test_server.py) with signed archives, and
// emulated printers. Message boxes and file dialogs go to recorders.

#include "AboutSettingTab.h"
#include "ExportImportSettingTab.h"
#include "FileDialogHelper.h"
#include "FirmwareUpdateCache.h"
#include "FirmwareUpdateFlow.h"
#include "FirmwareUpdatePrinterWidget.h"
#include "FirmwareUpdateSettingTab.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "LogManager.h"
#include "Mapper.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "SoftwareUpdateFlow.h"
#include "UpdateSettings.h"
#include "UpdateTestSupport.h"
#include "ZipHelper.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include "utilx.h"
#include "zovemu.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

using namespace UpdateTest;

namespace {

// The printer's waits shortened, but long enough to close a dialog meanwhile.
void shortSleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(qMin<unsigned>(milliseconds / 50, 200)));
}

QStringList texts(const QList<QMessageBoxHelper::Request> &log)
{
    QStringList result;
    for (const auto &r : log)
        result << r.text;
    return result;
}

// Every file below the folder with its bytes, by relative path.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}

QSet<QString> topLevelEntries(const QString &archive)
{
    QSet<QString> tops;
    for (const QString &entry : ZipHelper::ListEntries(archive))
        tops.insert(entry.section(QLatin1Char('/'), 0, 0) == QLatin1String(".")
                        ? entry.section(QLatin1Char('/'), 1, 1)
                        : entry.section(QLatin1Char('/'), 0, 0));
    return tops;
}

} // namespace

class TestUpdateTabs : public QObject
{
    Q_OBJECT

public:
    explicit TestUpdateTabs(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    QTemporaryDir m_program;
    QTemporaryDir m_other;
    QTemporaryDir m_scratch;
    Server m_server;
    Signer m_signer;
    QList<QMessageBoxHelper::Request> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    QList<FileDialogHelper::Request> m_dialogs;
    QStringList m_chosen;
    int m_printer1 = 0;

    LMRepository *repository() { return m_app->GetRepository(); }

    ZovPrinter *printerObject(const QString &serial)
    {
        for (ZovPrinter *p : m_app->GetZovManager()->GetPrinters()) {
            if (p->SerialNumber() == serial)
                return p;
        }
        return nullptr;
    }

    // Runs one button of the tab with the file dialog answering `chosen`,
    // and waits for its work.
    void click(ExportImportSettingTab &tab, const char *button, const QString &chosen)
    {
        m_chosen = chosen.isEmpty() ? QStringList() : QStringList{chosen};
        QSignalSpy busy(&tab, &ExportImportSettingTab::busyChanged);
        tab.findChild<QPushButton *>(QLatin1String(button))->click();
        if (!busy.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!tab.IsBusy(), ZOV_TEST_HANG_MS);
    }

    // The repository's folders as a fresh repository of its own has them, with
    // a language, a profile and a border of the given kind.
    void fillRepository(const QString &language, const QByteArray &marker)
    {
        SettingsModel *s = repository()->GetSettings();
        s->SetLanguage(language);
        QVERIFY(repository()->SaveSettings(s));
        QVERIFY(WriteFile(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc")),
                          marker));
        QVERIFY(WriteFile(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt")), marker));
    }

    // A hostile archive made by python's zipfile: kind "parent", "absolute"
    // or "link".
    QString hostileArchive(const QString &kind)
    {
        const QString archive = m_scratch.filePath(QStringLiteral("hostile-%1.zip").arg(kind));
        QString script = QStringLiteral("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n"
                                        "z.writestr('settings/settings.xml','x')\n");
        if (kind == QLatin1String("parent"))
            script += QStringLiteral("z.writestr('../x','escaped')\n");
        else if (kind == QLatin1String("absolute"))
            script += QStringLiteral("z.writestr(sys.argv[2],'escaped')\n");
        else
            script += QStringLiteral("i=zipfile.ZipInfo('borders/link')\ni.external_attr=(0o120777<<16)\n"
                                     "z.writestr(i,'/etc')\n");
        script += QStringLiteral("z.close()\n");
        const QString absolute = m_scratch.filePath(QStringLiteral("abs-target"));
        if (!Run(QStringLiteral(ZOV_TEST_PYTHON), {QStringLiteral("-c"), script, archive, absolute}))
            return QString();
        return archive;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid() && m_other.isValid() && m_scratch.isValid());
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorText()));
        QVERIFY(m_signer.Create(m_scratch.path()));
        UpdateSettings::SetSoftwareServer(m_server.Address());
        UpdateSettings::SetFirmwareServer(m_server.Address());
        UpdateSettings::SetSoftwarePublicKey(m_signer.PublicKey());
        UpdateSettings::SetFirmwarePublicKey(m_signer.PublicKey());
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.22"));

        QMessageBoxHelper::SetResponder([this](const QMessageBoxHelper::Request &r) {
            m_messages.append(r);
            return int(r.kind == QMessageBoxHelper::Kind::YesNo ? m_answer : QMessageBox::Ok);
        });
        FileDialogHelper::SetResponder([this](const FileDialogHelper::Request &r) {
            m_dialogs.append(r);
            return m_chosen;
        });
        SoftwareUpdateFlow::SetInstaller([](const QUrl &) { return false; });
        SoftwareUpdateFlow::SetQuitHandler([]() {});

        Repository::Create(m_program.path());
        Mapper::Initialize();
        utilx_set_sleep_hook(shortSleep);
        zovemu_reset();
        m_printer1 = zovemu_add_model("VT450", "FW1");
        QCOMPARE(zovemu_set(m_printer1, "media", "MT00510"), 0);
        QCOMPARE(zovemu_set(m_printer1, "firmware", "VT450 1.05"), 0);
        const int printer2 = zovemu_add_model("VT330", "FW2");
        QCOMPARE(zovemu_set(printer2, "media", "MT00310"), 0);
        const int gone = zovemu_add_model("VT330", "GONE");
        QVERIFY(m_app->Initialize());
        repository()->GetSettings()->SetLanguage(QStringLiteral("it_IT"));
        QVERIFY(m_app->StartBaseServices());
        m_app->GetZovManager()->SetRefreshInterval(200);
        QTRY_VERIFY_WITH_TIMEOUT(printerObject(QStringLiteral("GONE")) != nullptr, ZOV_TEST_HANG_MS);
        QCOMPARE(zovemu_remove_printer(gone), 0);
        QTRY_COMPARE_WITH_TIMEOUT(printerObject(QStringLiteral("GONE"))->State(), ZovEnums::DISCONNECTED, ZOV_TEST_HANG_MS);
        FirmwareUpdateFlow::ForApplication(m_app)->SetCachePath(m_scratch.filePath(QStringLiteral("fwcache.txt")));
    }

    void init()
    {
        m_messages.clear();
        m_dialogs.clear();
        m_answer = QMessageBox::Yes;
        m_server.ClearRules();
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
        SoftwareUpdateFlow::SetInstaller(nullptr);
        SoftwareUpdateFlow::SetQuitHandler(nullptr);
        utilx_set_sleep_hook(nullptr);
    }

    // ---- Export and import -----------------------------------------------------

    void exportImportPage()
    {
        ExportImportSettingTab tab(repository(), m_app);
        QCOMPARE(tab.GetTabName(), QStringLiteral("export_import_tab_name"));
        QVERIFY(tab.findChild<QCheckBox *>(QStringLiteral("settingsCheckBox"))->isChecked());
        QVERIFY(tab.findChild<QCheckBox *>(QStringLiteral("bordersCheckBox"))->isChecked());
        QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("exportTitle"))->text(), QStringLiteral("Export Settings"));
        QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
        tab.findChild<QPushButton *>(QStringLiteral("backButton"))->click();
        QCOMPARE(close.count(), 1);

        // Nothing checked: no dialog, one message.
        tab.findChild<QCheckBox *>(QStringLiteral("settingsCheckBox"))->setChecked(false);
        tab.findChild<QCheckBox *>(QStringLiteral("bordersCheckBox"))->setChecked(false);
        click(tab, "exportButton", m_scratch.filePath(QStringLiteral("never.zip")));
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("You must select at least one option")});
        QVERIFY(m_dialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(m_scratch.filePath(QStringLiteral("never.zip"))));

        // Cancelled dialog: nothing, no message.
        tab.findChild<QCheckBox *>(QStringLiteral("bordersCheckBox"))->setChecked(true);
        m_messages.clear();
        click(tab, "exportButton", QString());
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs.first().filter, QStringLiteral("Zip file (*.zip)"));
        QVERIFY2(m_dialogs.first().directory.endsWith(QStringLiteral("LMP Mac Export Data")), qPrintable(m_dialogs.first().directory));
        QVERIFY(m_messages.isEmpty());
    }

    void exportCombinations_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("borders");
        QTest::addColumn<QStringList>("tops");
        QTest::newRow("both") << true << true << QStringList{"settings", "icc", "borders"};
        QTest::newRow("settings only") << true << false << QStringList{"settings", "icc"};
        QTest::newRow("borders only") << false << true << QStringList{"borders"};
    }
    void exportCombinations()
    {
        QFETCH(bool, settings);
        QFETCH(bool, borders);
        QFETCH(QStringList, tops);
        fillRepository(QStringLiteral("it_IT"), "A");
        const QString archive = m_scratch.filePath(QStringLiteral("export.zip"));
        // An older file of that name is replaced, not added to.
        QVERIFY(WriteFile(archive, "old content"));
        ExportImportSettingTab tab(repository(), m_app);
        tab.findChild<QCheckBox *>(QStringLiteral("settingsCheckBox"))->setChecked(settings);
        tab.findChild<QCheckBox *>(QStringLiteral("bordersCheckBox"))->setChecked(borders);
        click(tab, "exportButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Settings exported successfully")});
        QCOMPARE(topLevelEntries(archive), QSet<QString>(tops.cbegin(), tops.cend()));
        QCOMPARE(QFile::permissions(archive) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // Nothing left beside it.
        QCOMPARE(QDir(m_scratch.path()).entryList({QStringLiteral(".zovlumo-export-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    void importRoundTrip()
    {
        // Station A exports everything.
        fillRepository(QStringLiteral("it_IT"), "from A");
        const QString archive = m_scratch.filePath(QStringLiteral("station-a.zip"));
        const QString bordersOnly = m_scratch.filePath(QStringLiteral("borders-a.zip"));
        {
            ExportImportSettingTab tab(repository(), m_app);
            click(tab, "exportButton", archive);
            tab.findChild<QCheckBox *>(QStringLiteral("settingsCheckBox"))->setChecked(false);
            click(tab, "exportButton", bordersOnly);
        }
        const QByteArray settingsA = ReadFile(repository()->GetSettingsFilePath());

        // Station B, a repository of its own.
        Repository::Create(m_other.path());
        m_app->SetRepository(new LMRepository);
        QVERIFY(repository()->Initialize());
        fillRepository(QStringLiteral("de_DE"), "from B");
        const QByteArray settingsB = ReadFile(repository()->GetSettingsFilePath());
        QVERIFY(settingsA != settingsB);

        // Borders only: settings and profiles stay.
        m_messages.clear();
        {
            ExportImportSettingTab tab(repository(), m_app);
            QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
            QSignalSpy bordersChanged(repository(), &LMRepository::bordersChanged);
            QSignalSpy settingsChanged(repository(), &LMRepository::settingsChanged);
            click(tab, "importButton", bordersOnly);
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Borders imported correctly")});
            QCOMPARE(close.count(), 1);
            QCOMPARE(bordersChanged.count(), 1);
            QCOMPARE(settingsChanged.count(), 0);
        }
        QCOMPARE(ReadFile(repository()->GetSettingsFilePath()), settingsB);
        QCOMPARE(ReadFile(QDir(repository()->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt"))),
                 QByteArray("from A"));
        QCOMPARE(ReadFile(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc"))),
                 QByteArray("from B"));

        // Everything.
        m_messages.clear();
        {
            ExportImportSettingTab tab(repository(), m_app);
            QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
            QSignalSpy settingsChanged(repository(), &LMRepository::settingsChanged);
            click(tab, "importButton", archive);
            QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Settings and borders imported correctly")});
            QCOMPARE(close.count(), 1);
            QCOMPARE(settingsChanged.count(), 1);
        }
        QCOMPARE(ReadFile(repository()->GetSettingsFilePath()), settingsA);
        QCOMPARE(repository()->GetSettings()->Language(), QStringLiteral("it_IT"));
        QCOMPARE(ReadFile(QDir(repository()->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc"))),
                 QByteArray("from A"));
        // No staging or previous folders are left in the repository.
        QCOMPARE(QDir(repository()->GetRepositoryPath()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                     .filter(QStringLiteral(".")).filter(QRegularExpression(QStringLiteral("^\\."))),
                 QStringList());
    }

    void importDamagedSettingsKeepsTheStation()
    {
        fillRepository(QStringLiteral("en_US"), "kept");
        const QMap<QString, QByteArray> before = snapshot(repository()->GetRepositoryPath());
        const QString archive = m_scratch.filePath(QStringLiteral("damaged.zip"));
        QVERIFY(MakeZip(archive, {{QStringLiteral("settings/settings.xml"), "not a settings file"},
                                  {QStringLiteral("icc/VT15/p.icc"), "imported"}}));
        ExportImportSettingTab tab(repository(), m_app);
        QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
        QSignalSpy settingsChanged(repository(), &LMRepository::settingsChanged);
        click(tab, "importButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Failed to import settings")});
        QCOMPARE(close.count(), 1);
        QCOMPARE(settingsChanged.count(), 0);
        // Settings and profiles were put back together, byte for byte.
        QCOMPARE(snapshot(repository()->GetRepositoryPath()), before);
        QCOMPARE(repository()->GetSettings()->Language(), QStringLiteral("en_US"));
    }

    void importRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("entry ../x") << "parent";
        QTest::newRow("absolute entry") << "absolute";
        QTest::newRow("link") << "link";
        QTest::newRow("not a zip file") << "text";
    }
    void importRefused()
    {
        QFETCH(QString, kind);
        QString archive;
        if (kind == QLatin1String("text")) {
            archive = m_scratch.filePath(QStringLiteral("text.zip"));
            QVERIFY(WriteFile(archive, "plain text"));
        } else {
            archive = hostileArchive(kind);
            QVERIFY(!archive.isEmpty());
        }
        const QMap<QString, QByteArray> before = snapshot(repository()->GetRepositoryPath());
        const QStringList tempBefore = QDir(m_app->DefaultTempPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        ExportImportSettingTab tab(repository(), m_app);
        QSignalSpy close(&tab, &ISettingTab::closeOptionsPopup);
        click(tab, "importButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Settings not imported")});
        QVERIFY(!m_messages.first().informativeText.isEmpty());
        QCOMPARE(close.count(), 0);
        QCOMPARE(snapshot(repository()->GetRepositoryPath()), before);
        QVERIFY(!QFileInfo::exists(m_scratch.filePath(QStringLiteral("abs-target"))));
        QVERIFY(!QFileInfo::exists(QDir(m_app->DefaultTempPath()).filePath(QStringLiteral("x"))));
        QCOMPARE(QDir(m_app->DefaultTempPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), tempBefore);
    }

    void exportLogs()
    {
        const QString logs = LogManager::BaseDirectory();
        QDir(logs).removeRecursively();
        const QString archive = m_scratch.filePath(QStringLiteral("logs.zip"));
        ExportImportSettingTab tab(repository(), m_app);
        click(tab, "exportLogsButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Logs not exported")});
        QVERIFY(!QFileInfo::exists(archive));

        QVERIFY(WriteFile(QDir(logs).filePath(QStringLiteral("2026_01_01/main_10.log")), "a line"));
        m_messages.clear();
        click(tab, "exportLogsButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Logs exported successfully")});
        QCOMPARE(topLevelEntries(archive), QSet<QString>{QStringLiteral("Logs")});
    }

    // A station that has run for more than a year without its history
    // pruned: the export still works, whole.
    void exportLogsOfFourHundredDays()
    {
        const QString logs = LogManager::BaseDirectory();
        QDir(logs).removeRecursively();
        const QDate today = QDate::currentDate();
        for (int back = 0; back < 400; ++back) {
            const QString day = QDir(logs).filePath(today.addDays(-back).toString(QStringLiteral("yyyy_MM_dd")));
            QVERIFY(QDir().mkpath(day));
            for (int hour = 0; hour < 24; ++hour) {
                for (const char *kind : {"main", "core"}) {
                    QFile f(QStringLiteral("%1/%2_%3.log").arg(day, QLatin1String(kind)).arg(hour, 2, 10, QLatin1Char('0')));
                    QVERIFY(f.open(QIODevice::WriteOnly));
                    QVERIFY(f.write("[01/01/26 10:00:00.000] a line\n") > 0);
                }
            }
        }
        const QString archive = m_scratch.filePath(QStringLiteral("year-logs.zip"));
        ExportImportSettingTab tab(repository(), m_app);
        click(tab, "exportLogsButton", archive);
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("Logs exported successfully")});
        QVERIFY2(m_messages.first().informativeText.isEmpty(), qPrintable(m_messages.first().informativeText));
        bool listed = false;
        const QStringList entries = ZipHelper::ListEntries(archive, &listed);
        QVERIFY(listed);
        QCOMPARE(entries.size(), 400 * 24 * 2);
        const QString newest = today.toString(QStringLiteral("yyyy_MM_dd"));
        const QString oldest = today.addDays(-399).toString(QStringLiteral("yyyy_MM_dd"));
        QVERIFY(entries.contains(QStringLiteral("Logs/%1/main_23.log").arg(newest)));
        QVERIFY(entries.contains(QStringLiteral("Logs/%1/core_00.log").arg(oldest)));
        QDir(logs).removeRecursively();
    }

    // ---- About -------------------------------------------------------------------

    void aboutTab()
    {
        if (!UpdateSettings::LocalTestServerAllowed())
            QSKIP("This build takes no http:// update server on 127.0.0.1 (configure with "
                  "-DZOVLUMO_UPDATE_TEST_SERVER=ON)");
        QVERIFY(m_server.Put(QStringLiteral("/files/ZOVLM/Updates/latestInfo.txt"), "1.3;update_1.3.zip"));
        QVERIFY(m_server.PutSignedArchive(QStringLiteral("/files/ZOVLM/Updates/update_1.3.zip"),
                                          {{QStringLiteral("update.deb"), QByteArray(50000, 'u')}}, m_signer,
                                          QStringLiteral("1.3")));
        auto tab = std::make_unique<AboutSettingTab>(SoftwareUpdateFlow::ForApplication(m_app));
        tab->show();
        QCOMPARE(tab->GetTabName(), QStringLiteral("about_tab_name"));
        QVERIFY(tab->findChild<QLabel *>(QStringLiteral("productLabel"))->text().contains(QStringLiteral("1.2.22")));
        auto *check = tab->findChild<QPushButton *>(QStringLiteral("checkButton"));
        auto *install = tab->findChild<QPushButton *>(QStringLiteral("installButton"));
        auto *bar = tab->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *label = tab->findChild<QLabel *>(QStringLiteral("progressLabel"));
        QVERIFY(check->isVisible() && !install->isVisible() && !bar->isVisible());

        SoftwareUpdateFlow *flow = SoftwareUpdateFlow::ForApplication(m_app);
        // Progress without a length: a busy bar; with one, the percentage.
        emit flow->downloadProgress(100, -1);
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(label->text(), QStringLiteral("Downloading update..."));
        emit flow->downloadProgress(250, 1000);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 25);
        QCOMPARE(label->text(), QStringLiteral("Downloading update 25%"));

        m_answer = QMessageBox::No;
        check->click();
        QTRY_VERIFY_WITH_TIMEOUT(flow->IsPackageReady(), ZOV_TEST_HANG_MS);
        QVERIFY(install->isVisible() && !check->isVisible() && !bar->isVisible());

        // Opened again: the package is still ready.
        tab = std::make_unique<AboutSettingTab>(SoftwareUpdateFlow::ForApplication(m_app));
        tab->show();
        QVERIFY(tab->findChild<QPushButton *>(QStringLiteral("installButton"))->isVisible());
        QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("checkButton"))->isVisible());
        // The installer double refuses: the message, and the station runs on.
        m_messages.clear();
        tab->findChild<QPushButton *>(QStringLiteral("installButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(texts(m_messages),
                     QStringList{QStringLiteral("The update could not be handed to the package installer")}, ZOV_TEST_HANG_MS);
        QVERIFY(flow->IsPackageReady());

        // A real opener that answers when the test lets it: meanwhile the
        // tab shows that the installer's answer is awaited, and a second
        // hand-over cannot start.
        const QString flag = m_scratch.filePath(QStringLiteral("opener-may-answer"));
        const QString opener = m_scratch.filePath(QStringLiteral("opener.sh"));
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nwhile [ ! -e \"$1\" ]; do sleep 0.05; done\nexit 3\n");
        script.close();
        QVERIFY(QFile::setPermissions(opener, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // The desktop's default for Debian packages is an installer.
        const QString query = m_scratch.filePath(QStringLiteral("default-installer.sh"));
        QVERIFY(WriteFile(query, "#!/bin/sh\necho org.kde.discover.desktop\n"));
        QVERIFY(QFile::setPermissions(query, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        SoftwareUpdateFlow::SetInstaller(nullptr);
        SoftwareUpdateFlow::SetDefaultQuery(query);
        SoftwareUpdateFlow::SetOpener(opener, {flag});
        SoftwareUpdateFlow::SetOpenerTimeout(120000);
        auto restore = qScopeGuard([]() {
            SoftwareUpdateFlow::SetDefaultQuery(QString());
            SoftwareUpdateFlow::SetOpener(QString());
            SoftwareUpdateFlow::SetOpenerTimeout(0);
            SoftwareUpdateFlow::SetInstaller([](const QUrl &) { return false; });
        });
        m_messages.clear();
        auto *installNow = tab->findChild<QPushButton *>(QStringLiteral("installButton"));
        auto *busyBar = tab->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *busyLabel = tab->findChild<QLabel *>(QStringLiteral("progressLabel"));
        installNow->click();
        QCOMPARE(flow->CurrentStage(), SoftwareUpdateFlow::HandingOver);
        QVERIFY(installNow->isVisible() && !installNow->isEnabled());
        QVERIFY(busyBar->isVisible() && busyBar->maximum() == 0);
        QCOMPARE(busyLabel->text(), QStringLiteral("Opening the package installer..."));
        QVERIFY(!flow->Install());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(QFile(flag).open(QIODevice::WriteOnly));
        QTRY_COMPARE_WITH_TIMEOUT(flow->CurrentStage(), SoftwareUpdateFlow::Ready, ZOV_TEST_HANG_MS);
        QVERIFY(installNow->isVisible() && installNow->isEnabled() && !busyBar->isVisible());
        QCOMPARE(texts(m_messages),
                 QStringList{QStringLiteral("The update could not be handed to the package installer")});
        delete flow;
    }

    // ---- Firmware ----------------------------------------------------------------

    void firmwareRows()
    {
        FirmwareUpdateCache::Table cache;
        cache.insert(QStringLiteral("FW1"), QDate(2025, 2, 3));
        QVERIFY(FirmwareUpdateCache::Write(FirmwareUpdateFlow::ForApplication(m_app)->CachePath(), cache));
        repository()->GetSettings()->SetLanguage(QStringLiteral("it_IT"));
        // As the options dialog's factory builds it.
        std::unique_ptr<ISettingTab> built(SettingTabFactory::Create(SettingTabFactory::FirmwareUpdate, {}));
        auto &tab = *qobject_cast<FirmwareUpdateSettingTab *>(built.get());
        QCOMPARE(tab.GetTabName(), QStringLiteral("firmware_update_tab_name"));
        QStringList serials;
        for (FirmwareUpdatePrinterWidget *row : tab.Rows())
            serials << row->SerialNumber();
        QCOMPARE(serials, (QStringList{QStringLiteral("FW1"), QStringLiteral("FW2")}));
        FirmwareUpdatePrinterWidget *first = tab.Rows().first();
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("lastUpdateLabel"))->text(), QStringLiteral("03/02/2025"));
        QCOMPARE(tab.Rows().at(1)->findChild<QLabel *>(QStringLiteral("lastUpdateLabel"))->text(), QString());
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("firmwareLabel"))->text(), QStringLiteral("VT450 1.05"));

        // The row follows the printer's firmware.
        QCOMPARE(zovemu_set(m_printer1, "firmware", "VT450 1.06"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(first->findChild<QLabel *>(QStringLiteral("firmwareLabel"))->text(),
                                  QStringLiteral("VT450 1.06"), ZOV_TEST_HANG_MS);
        QCOMPARE(zovemu_set(m_printer1, "firmware", "VT450 1.05"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(printerObject(QStringLiteral("FW1"))->Firmware(), QStringLiteral("VT450 1.05"), ZOV_TEST_HANG_MS);

        // Progress in the row of the flow's printer.
        tab.show();
        FirmwareUpdateFlow *flow = FirmwareUpdateFlow::ForApplication(m_app);
        emit flow->stageChanged(QStringLiteral("FW1"), FirmwareUpdateFlow::Downloading);
        emit flow->downloadProgress(QStringLiteral("FW1"), 30, 100);
        auto *bar = first->findChild<QProgressBar *>(QStringLiteral("downloadBar"));
        QVERIFY(bar->isVisible());
        QVERIFY(!first->findChild<QPushButton *>(QStringLiteral("checkButton"))->isVisible());
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(),
                 QStringLiteral("Downloading firmware 30%"));
        emit flow->downloadProgress(QStringLiteral("FW1"), 30, -1);
        QCOMPARE(bar->maximum(), 0);
        QVERIFY(tab.Rows().at(1)->findChild<QPushButton *>(QStringLiteral("checkButton"))->isVisible());
        // Every column starts under its heading, in every row, whatever the
        // length of the texts in it.
        tab.resize(800, 370);
        QCoreApplication::processEvents();
        QHash<QString, int> headings;
        for (QLabel *label : tab.findChildren<QLabel *>()) {
            if (qobject_cast<FirmwareUpdatePrinterWidget *>(label->parentWidget()))
                continue;
            if (!label->text().isEmpty() && label->isVisible())
                headings.insert(label->text(), label->mapTo(&tab, QPoint(0, 0)).x());
        }
        QVERIFY2(headings.contains(QStringLiteral("Firmware")) && headings.contains(QStringLiteral("Last Update")),
                 qPrintable(QStringList(headings.keys()).join(QLatin1Char('|'))));
        for (FirmwareUpdatePrinterWidget *row : tab.Rows()) {
            const auto x = [row, &tab](const char *name) {
                return row->findChild<QWidget *>(QString::fromLatin1(name))->mapTo(&tab, QPoint(0, 0)).x();
            };
            QCOMPARE(x("nameLabel"), headings.value(QStringLiteral("Printer")));
            QCOMPARE(x("firmwareLabel"), headings.value(QStringLiteral("Firmware")));
            QCOMPARE(x("lastUpdateLabel"), headings.value(QStringLiteral("Last Update")));
        }
        // After the download the row says what happens now.
        emit flow->stageChanged(QStringLiteral("FW1"), FirmwareUpdateFlow::Verifying);
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(),
                 QStringLiteral("Verifying firmware..."));
        QCOMPARE(bar->maximum(), 0);
        emit flow->stageChanged(QStringLiteral("FW1"), FirmwareUpdateFlow::Asking);
        QCOMPARE(first->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(),
                 QStringLiteral("Waiting for confirmation..."));

        emit flow->stageChanged(QStringLiteral("FW1"), FirmwareUpdateFlow::Idle);
        QVERIFY(first->findChild<QPushButton *>(QStringLiteral("checkButton"))->isVisible());
    }

    void firmwareFlashingOutlivesTheDialog()
    {
        if (!UpdateSettings::LocalTestServerAllowed())
            QSKIP("This build takes no http:// update server on 127.0.0.1 (configure with "
                  "-DZOVLUMO_UPDATE_TEST_SERVER=ON)");
        QVERIFY(m_server.Put(QStringLiteral("/files/ZOVLM/Firmwares/VT450/latestInfo.txt"), "1.20;fw120.zip"));
        QVERIFY(m_server.PutSignedArchive(QStringLiteral("/files/ZOVLM/Firmwares/VT450/fw120.zip"),
                                          {{QStringLiteral("data.xml"), "<Firmware File=\"fw.bin\"/>"},
                                           {QStringLiteral("fw.bin"), QByteArray(3000, 'w')}},
                                          m_signer, QStringLiteral("1.20")));
        FirmwareUpdateFlow *flow = FirmwareUpdateFlow::ForApplication(m_app);
        QVERIFY(FirmwareUpdateCache::Write(flow->CachePath(), {}));
        const int flashes = zovemu_flash_count(m_printer1);
        auto tab = std::make_unique<FirmwareUpdateSettingTab>(FirmwareUpdateFlow::ForApplication(m_app), m_app->GetZovManager(), FirmwareUpdateSettingTab::DateFormatOf(m_app));
        tab->show();
        tab->Rows().first()->findChild<QPushButton *>(QStringLiteral("checkButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(flow->CurrentStage(), FirmwareUpdateFlow::Flashing, ZOV_TEST_HANG_MS);
        QVERIFY(tab->Rows().first()->findChild<QProgressBar *>(QStringLiteral("updateBar"))->isVisible());
        QVERIFY(!m_app->GetZovManager()->IsRunning());

        // A second printer's check while flashing says so and starts nothing.
        m_messages.clear();
        tab->Rows().at(1)->findChild<QPushButton *>(QStringLiteral("checkButton"))->click();
        QCOMPARE(texts(m_messages), QStringList{QStringLiteral("A firmware update is already running")});

        // The dialog goes away; flashing goes on and printing resumes.
        tab.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!flow->IsBusy(), ZOV_TEST_HANG_MS);
        QCOMPARE(zovemu_flash_count(m_printer1), flashes + 1);
        QCOMPARE(m_messages.last().text, QStringLiteral("Firmware updated successfully"));
        QVERIFY(m_app->GetZovManager()->IsRunning());
        QVERIFY(m_app->GetPrintQueue()->IsRunning());
        QCOMPARE(flow->LastUpdates().value(QStringLiteral("FW1")), QDate::currentDate());

        // Opened again, the row shows today's date.
        repository()->GetSettings()->SetLanguage(QStringLiteral("en_US"));
        FirmwareUpdateSettingTab again(flow, m_app->GetZovManager(), FirmwareUpdateSettingTab::DateFormatOf(m_app));
        QCOMPARE(again.Rows().first()->findChild<QLabel *>(QStringLiteral("lastUpdateLabel"))->text(),
                 QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // A temporary location of the test's own: the folders the updates make
    // there are counted, and other tests running beside it make theirs too.
    QTemporaryDir temp;
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    LMApplication app(argc, argv);
    TestUpdateTabs test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_updates.moc"
