#include "ChildProgram.h"
#include "ColorProfileInfo.h"
#include "IcmInfo.h"
#include "LMRepository.h"
#include "PrinterMutex.h"
#include "PrintersColorProfile.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovEnums.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaEnum>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

const QString s_srgb = "/usr/share/color/icc/sRGB.icc";
const QString s_adobe = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestIccProfiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;
    LMRepository *m_repo = nullptr;

    QString appDir() const { return m_dir->path(); }

    // A stand-in for the bundled identify that prints the given script body.
    void installBundledIdentify(const QByteArray &script, bool executable = true)
    {
        const QString bin = appDir() + "/imagemagick/bin";
        QVERIFY(QDir().mkpath(bin));
        writeAll(bin + "/identify", "#!/bin/sh\n" + script);
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            perms |= QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(bin + "/identify", perms));
    }

    QString keyFolder(const QString &key) const { return m_repo->GetColorProfilesFolderPath() + "/" + key; }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        Repository::Create(m_dir->path());
        m_repo = new LMRepository;
        QVERIFY(m_repo->Initialize());
        ColorProfileInfo::ResetTimeouts();
    }

    void cleanup()
    {
        delete m_repo;
        m_repo = nullptr;
        delete m_dir;
        m_dir = nullptr;
        ColorProfileInfo::ResetTimeouts();
    }

    void printerKeys()
    {
        QCOMPARE(PrintersColorProfile::AllKeys(),
                 (QStringList{ "LX7", "VT15", "VT25_DX", "VT330", "VT450PP", "VT450SD", "PZ270PD", "PZ270SD",
                               "VT330MM", "VT450MM" }));
        QCOMPARE(PrintersColorProfile::VT25, QString("VT25_DX"));
        QCOMPARE(PrintersColorProfile::VT450_MM, QString("VT450MM"));
    }

    // Every printer model with every media class: the printer key and the
    // profile file the settings give it (one column per media class).
    void profileForPrinter_data()
    {
        using E = ZovEnums;
        QTest::addColumn<E::ZovDeviceIDs>("model");
        QTest::addColumn<E::ZovMediaClass>("mediaClass");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fileName");

        // Keys by media class in the order Unknown, LX, QXL, ZTR, MM.
        const QList<QPair<E::ZovDeviceIDs, QStringList>> table{
            {E::MERIDA, {"", "", "", "", ""}},
            {E::KA, {"", "", "", "", ""}},
            {E::KB, {"", "", "", "", ""}},
            {E::KC, {"VT15", "VT15", "VT15", "VT15", "VT15"}},
            {E::KCB, {"VT25_DX", "VT25_DX", "VT25_DX", "VT25_DX", "VT25_DX"}},
            {E::KD, {"LX7", "LX7", "LX7", "LX7", "LX7"}},
            {E::KB02, {"", "", "", "", ""}},
            {E::VT25DUP_DEF, {"VT25_DX", "VT25_DX", "VT25_DX", "VT25_DX", "VT25_DX"}},
            {E::RACK_CONTROLER, {"", "", "", "", ""}},
            {E::VT330_DEF, {"VT330", "VT330", "VT330", "VT330", "VT330MM"}},
            {E::VT331_DEF, {"VT330", "VT330", "VT330", "VT330", "VT330MM"}},
            {E::VT450, {"VT450SD", "VT450SD", "VT450SD", "VT450PP", "VT450MM"}},
            {E::PZ270, {"PZ270SD", "PZ270SD", "PZ270PD", "PZ270SD", "PZ270SD"}},
        };
        const QList<E::ZovMediaClass> classes{E::Unknown, E::LX, E::QXL, E::ZTR, E::MM};
        // The profile file each key is given by the settings of the test.
        const QMap<QString, QString> files{
            {"LX7", "lx7.icm"},       {"VT15", "vt15.icm"},       {"VT25_DX", "vt25.icm"},
            {"VT330", "vt330.icc"},   {"VT450PP", "vt450pp.icc"}, {"VT450SD", "vt450sd.icc"},
            {"PZ270PD", "pd.icc"},    {"PZ270SD", "sd.icc"},      {"VT330MM", "vt330mm.icm"},
            {"VT450MM", "vt450mm.icm"},
        };

        // The table names every model and media class there is.
        const QMetaEnum models = QMetaEnum::fromType<E::ZovDeviceIDs>();
        QCOMPARE(table.size(), models.keyCount());
        for (const auto &row : table)
            QVERIFY2(models.valueToKey(row.first) != nullptr, "unknown model in the table");
        QCOMPARE(classes.size(), QMetaEnum::fromType<E::ZovMediaClass>().keyCount());

        for (const auto &row : table) {
            QCOMPARE(row.second.size(), classes.size());
            for (int i = 0; i < classes.size(); ++i) {
                const QString key = row.second.at(i);
                QTest::addRow("%s %s", models.valueToKey(row.first),
                              QMetaEnum::fromType<E::ZovMediaClass>().valueToKey(classes.at(i)))
                    << row.first << classes.at(i) << key << files.value(key);
            }
        }
    }

    void profileForPrinter()
    {
        QFETCH(ZovEnums::ZovDeviceIDs, model);
        QFETCH(ZovEnums::ZovMediaClass, mediaClass);
        QFETCH(QString, key);
        QFETCH(QString, fileName);
        SettingsModel settings;
        settings.SetLx7ColorProfile("lx7.icm");
        settings.SetVt15ColorProfile("vt15.icm");
        settings.SetVt25ColorProfile("vt25.icm");
        settings.SetVt330ColorProfile("vt330.icc");
        settings.SetVt450PpColorProfile("vt450pp.icc");
        settings.SetVt450SdColorProfile("vt450sd.icc");
        settings.SetPz270PdColorProfile("pd.icc");
        settings.SetPz270SdColorProfile("sd.icc");
        settings.SetVt330MmColorProfile("vt330mm.icm");
        settings.SetVt450MmColorProfile("vt450mm.icm");
        const PrintersColorProfile::Choice choice = PrintersColorProfile::ForPrinter(model, mediaClass, settings);
        QCOMPARE(choice.key, key);
        QCOMPARE(choice.fileName, fileName);
    }

    void listsRealProfilesInNameOrder()
    {
        if (!QFile::exists(s_srgb) || !QFile::exists(s_adobe))
            QSKIP("icc-profiles-free is not installed");
        if (ChildProgram::ImageMagickToolPath("identify").isEmpty())
            QSKIP("ImageMagick identify is not installed");
        const QString folder = keyFolder(PrintersColorProfile::VT450_PP);
        QVERIFY(QDir().mkpath(folder + "/sub"));
        QVERIFY(QFile::copy(s_srgb, folder + "/b.icc"));
        QVERIFY(QFile::copy(s_adobe, folder + "/A.icm"));
        QVERIFY(QFile::copy(s_srgb, folder + "/.hidden.icc"));
        QVERIFY(QFile::copy(s_srgb, folder + "/profile.icc.tvdownload"));
        QVERIFY(QFile::copy(s_srgb, folder + "/tvdownload.icc"));

        const QList<IcmInfo *> list = m_repo->GetColorProfiles(PrintersColorProfile::VT450_PP);
        QStringList names;
        for (IcmInfo *info : list)
            names << info->FileName();
        QCOMPARE(names, (QStringList{ "A.icm", "b.icc", "sub", "tvdownload.icc" }));
        QCOMPARE(list[0]->Description(), QString("Compatible with Adobe RGB (1998)"));
        QVERIFY(list[0]->Date().isValid());
        QCOMPARE(list[1]->Description(), QString("sRGB"));
        QVERIFY(list[1]->Date().isValid());
        QCOMPARE(list[2]->Description(), QString());
        QCOMPARE(list[0]->parent(), nullptr);
        qDeleteAll(list);
    }

    void missingKeyFolderGivesEmptyList()
    {
        QVERIFY(m_repo->GetColorProfiles("VT15").isEmpty());
        QVERIFY(QDir().mkpath(keyFolder("VT15")));
        QVERIFY(m_repo->GetColorProfiles("VT15").isEmpty());
    }

    void toolThatCannotStartLeavesNamesOnly()
    {
        installBundledIdentify("echo 'icc:description: never'\n", false);
        QVERIFY(QDir().mkpath(keyFolder("LX7")));
        writeAll(keyFolder("LX7") + "/LX7.icm", "data");
        const QList<IcmInfo *> list = m_repo->GetColorProfiles("LX7");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0]->FileName(), QString("LX7.icm"));
        QCOMPARE(list[0]->Description(), QString());
        QVERIFY(!list[0]->Date().isValid());
        qDeleteAll(list);
    }

    void parsesVerboseListing()
    {
        installBundledIdentify("printf 'Image:\\n  Image: /x/first.icc\\n'\n"
                               "printf '  Properties:\\n    date:create: 2015-01-02T03:04:05Z\\n'\n"
                               "printf '    date:modify: 2016-03-01T10:20:30+01:00\\n'\n"
                               "printf '    icc:description: sRGB IEC61966-2.1\\n\\n'\n"
                               "printf '    icc:copyright: none\\n'\n"
                               "echo \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
                               "echo 'warning on stderr' >&2\n");
        bool ran = false;
        const ColorProfileInfo info = ColorProfileInfo::Read("/some where/p.icc", ran);
        QVERIFY(ran);
        QCOMPARE(info.ImageName, QString("/x/first.icc"));
        QCOMPARE(info.IccDescription, QString("sRGB IEC61966-2.1"));
        QCOMPARE(info.Created, QDateTime(QDate(2015, 1, 2), QTime(3, 4, 5), Qt::UTC));
        QCOMPARE(info.Modified, QDateTime(QDate(2016, 3, 1), QTime(10, 20, 30), Qt::OffsetFromUTC, 3600));
        QCOMPARE(info.Modified.offsetFromUtc(), 3600);
        QCOMPARE(readAll(appDir() + "/imagemagick/bin/args.txt"), QByteArray("-verbose /some where/p.icc\n"));
    }

    void badDatesStayNull()
    {
        installBundledIdentify("echo '    date:modify: yesterday'\n");
        bool ran = false;
        const ColorProfileInfo info = ColorProfileInfo::Read("p.icc", ran);
        QVERIFY(ran);
        QVERIFY(info.Modified.isNull());
        QCOMPARE(info.IccDescription, QString());
    }

    void slowToolTimesOut()
    {
        installBundledIdentify("echo 'icc:description: late'\nexec sleep 20\n");
        // Left to run, it would end well after twenty seconds.
        ColorProfileInfo::SetTimeouts(1000, 300);
        bool ran = true;
        const ColorProfileInfo info = ColorProfileInfo::Read("p.icc", ran);
        QVERIFY(!ran);
        QCOMPARE(info.IccDescription, QString());
    }

    void waitsForThePrinterMutex()
    {
        installBundledIdentify("echo '    icc:description: Locked'\n");
        QVERIFY(QDir().mkpath(keyFolder("VT330")));
        writeAll(keyFolder("VT330") + "/x.icc", "data");

        QMutex *printer = PrinterMutex::Get();
        QVERIFY(printer);
        QCOMPARE(PrinterMutex::Get(), printer);
        QSemaphore locked;
        QThread *holder = QThread::create([&] {
            printer->lock();
            locked.release();
            QThread::msleep(400);
            printer->unlock();
        });
        holder->start();
        locked.acquire();
        QElapsedTimer timer;
        timer.start();
        const QList<IcmInfo *> list = m_repo->GetColorProfiles("VT330");
        const qint64 elapsed = timer.elapsed();
        holder->wait();
        delete holder;
        QVERIFY2(elapsed >= 300, qPrintable(QString::number(elapsed)));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0]->Description(), QString("Locked"));
        qDeleteAll(list);
        QVERIFY(printer->tryLock());
        printer->unlock();
    }

    void addColorProfile()
    {
        const QString source = appDir() + "/new profile.icc";
        writeAll(source, "new");
        QVERIFY(!m_repo->AddColorProfile("VT15", source)); // no key folder
        QVERIFY(QDir().mkpath(keyFolder("VT15")));
        QVERIFY(m_repo->AddColorProfile("VT15", source));
        QCOMPARE(readAll(keyFolder("VT15") + "/new profile.icc"), QByteArray("new"));
        writeAll(source, "changed");
        QVERIFY(!m_repo->AddColorProfile("VT15", source)); // never overwrites
        QCOMPARE(readAll(keyFolder("VT15") + "/new profile.icc"), QByteArray("new"));
        QVERIFY(!m_repo->AddColorProfile("VT15", appDir() + "/missing.icc"));
    }

    void completePath()
    {
        QCOMPARE(m_repo->GetColorProfileCompletePath("VT450PP", "VT450_tPP.icc"),
                 appDir() + "/repository/icc/VT450PP/VT450_tPP.icc");
    }

    void loadColorProfilesReplacesFolder()
    {
        QVERIFY(QDir().mkpath(keyFolder("OLDKEY")));
        writeAll(keyFolder("OLDKEY") + "/old.icc", "old");

        QVERIFY(!m_repo->LoadColorProfiles(appDir() + "/icc_packages/NOPE"));
        QVERIFY(QFile::exists(keyFolder("OLDKEY") + "/old.icc"));

        const QString package = appDir() + "/icc_packages/EU";
        QVERIFY(QDir().mkpath(package + "/VT15"));
        QVERIFY(QDir().mkpath(package + "/LX7"));
        writeAll(package + "/VT15/VT15_NEL-2017.icc", "vt15");
        writeAll(package + "/LX7/.hidden", "h");
        QVERIFY(m_repo->LoadColorProfiles(package));
        QVERIFY(!QFileInfo::exists(keyFolder("OLDKEY")));
        QCOMPARE(readAll(keyFolder("VT15") + "/VT15_NEL-2017.icc"), QByteArray("vt15"));
        QVERIFY(QFile::exists(keyFolder("LX7") + "/.hidden"));
        QVERIFY(m_repo->ColorProfileFolderExists("VT15"));
        QVERIFY(!m_repo->ColorProfileFolderExists("VT330"));
        // Nothing of the staging copy is left in the repository.
        QCOMPARE(QDir(m_repo->GetRepositoryPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{ "borders", "icc", "settings" }));
    }

    void failedCopyKeepsPreviousFolder()
    {
        QVERIFY(QDir().mkpath(keyFolder("VT15")));
        writeAll(keyFolder("VT15") + "/keep.icc", "keep");

        const QString package = appDir() + "/icc_packages/Broken";
        QVERIFY(QDir().mkpath(package + "/VT15"));
        writeAll(package + "/VT15/a.icc", "a");
        QVERIFY(QFile::link(appDir() + "/does-not-exist", package + "/VT15/dangling.icc"));
        QVERIFY(!m_repo->LoadColorProfiles(package));
        QCOMPARE(readAll(keyFolder("VT15") + "/keep.icc"), QByteArray("keep"));
        QVERIFY(!QFile::exists(keyFolder("VT15") + "/a.icc"));
        QCOMPARE(QDir(m_repo->GetRepositoryPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{ "borders", "icc", "settings" }));
    }

    void copyColorProfileFolder()
    {
        const QString source = appDir() + "/icc_packages/US/VT330";
        QVERIFY(QDir().mkpath(source));
        writeAll(source + "/VT330_cAM.icc", "us");
        QVERIFY(!m_repo->CopyColorProfileFolder(appDir() + "/icc_packages/US/MISSING", "VT330"));
        QVERIFY(m_repo->CopyColorProfileFolder(source, "VT330"));
        QCOMPARE(readAll(keyFolder("VT330") + "/VT330_cAM.icc"), QByteArray("us"));
        QVERIFY(!m_repo->CopyColorProfileFolder(source, "VT330")); // already there
    }
};

QTEST_GUILESS_MAIN(TestIccProfiles)
#include "tst_IccProfiles.moc"
