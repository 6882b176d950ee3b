// A station stopped at any moment of a settings import (killed between two
// of its steps, as a power cut or a kill -9 would) starts again with the
// old settings or the new ones, each unit whole, and that start removes
// everything the stopped run left behind, in the repository and in the
// temporary location. The import and the start run in a child process
// (import_stop_child); a preloaded library stops the import before its
// n-th rename or removal in the repository folder.

#include "LMRepository.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZipHelper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A station folder whose repository holds the language, a profile and a
// borders file of one kind ("old" or "new").
bool makeStation(const QString &folder, const QString &language, const QByteArray &kind)
{
    Repository::Create(folder);
    LMRepository repository;
    if (!repository.Initialize())
        return false;
    repository.GetSettings()->SetLanguage(language);
    return repository.SaveSettings(repository.GetSettings())
           && writeFile(QDir(repository.GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc")),
                        kind + " profile")
           && writeFile(QDir(repository.GetBordersFolderPath()).filePath(QStringLiteral("marker.txt")),
                        kind + " borders");
}

// Makes a folder look as old as `seconds` ago.
bool age(const QString &path, qint64 seconds)
{
    const time_t then = time(nullptr) - time_t(seconds);
    struct utimbuf times{then, then};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

// A folder with a run lock nobody holds (its run ended).
bool makeEndedRun(const QString &folder)
{
    return QDir().mkpath(folder) && writeFile(QDir(folder).filePath(QStringLiteral(".zovlumo-run.lock")), QByteArray());
}

struct Run
{
    bool killed = false;
    int exitCode = -1;
    QMap<QString, QString> values;
    QString output;
    // The preloaded library failed a step.
    bool faulted = false;
};

} // namespace

class TestImportStops : public QObject
{
    Q_OBJECT

private:
    static inline QStringList s_events;
    static void captureEvents(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("EVTREG_")))
            s_events.append(message);
    }

    QTemporaryDir m_scratch;
    QString m_template;
    QString m_archive;
    QString m_runtime;

    Run runChild(const QStringList &arguments, const QString &temp, int stopAt = 0, const QString &stopUnder = {},
                 const QMap<QString, QString> &faults = {}, const QString &programsFirst = {})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch.filePath(QStringLiteral("data")));
        // Qt would make its runtime folder in the temporary location.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        if (stopAt > 0) {
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
            env.insert(QStringLiteral("ZOV_STOP_AT"), QString::number(stopAt));
            env.insert(QStringLiteral("ZOV_STOP_UNDER"), stopUnder);
        }
        if (!faults.isEmpty())
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        for (auto fault = faults.cbegin(); fault != faults.cend(); ++fault)
            env.insert(fault.key(), fault.value());
        if (!programsFirst.isEmpty())
            env.insert(QStringLiteral("PATH"), programsFirst + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(ZOV_TEST_CHILD), arguments);
        Run run;
        if (!child.waitForFinished(ZOV_TEST_HANG_MS)) {
            child.kill();
            child.waitForFinished();
            run.output = QStringLiteral("did not end");
            return run;
        }
        run.killed = child.exitStatus() == QProcess::CrashExit;
        run.exitCode = child.exitCode();
        run.output = QString::fromUtf8(child.readAllStandardOutput());
        run.faulted = child.readAllStandardError().contains("stop_at_step_shim: failed");
        for (const QString &line : run.output.split(QLatin1Char('\n'))) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                run.values.insert(line.left(equals), line.mid(equals + 1));
        }
        return run;
    }

    // A fresh copy of the template station.
    QString freshStation(const QString &name)
    {
        const QString station = m_scratch.filePath(name);
        QDir(station).removeRecursively();
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), m_template, station});
        return copy.waitForFinished(ZOV_TEST_HANG_MS) && copy.exitCode() == 0 ? station : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        m_runtime = m_scratch.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(m_runtime));
        QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_template = m_scratch.filePath(QStringLiteral("template"));
        const QString source = m_scratch.filePath(QStringLiteral("source"));
        QVERIFY(makeStation(m_template, QStringLiteral("it_IT"), "old"));
        QVERIFY(makeStation(source, QStringLiteral("de_DE"), "new"));
        m_archive = m_scratch.filePath(QStringLiteral("new.zip"));
        QVERIFY(ZipHelper::ZipFolders(m_archive, QDir(source).filePath(QStringLiteral("repository")),
                                      {QStringLiteral("settings"), QStringLiteral("icc"), QStringLiteral("borders")}));
    }

    // Killed before each rename or removal in the repository folder in
    // turn, until the import runs to its end: every next start has the
    // old settings with the old profiles or the new with the new, the old
    // borders or the new, the settings file owner-only, and nothing else in
    // the repository or in the temporary location.
    void aStopAtAnyStepLeavesOldOrNewWhole()
    {
        int kills = 0;
        bool sawOld = false;
        bool sawNew = false;
        bool completed = false;
        for (int step = 1; step <= 100 && !completed; ++step) {
            const QString station = freshStation(QStringLiteral("station"));
            QVERIFY(!station.isEmpty());
            const QString temp = m_scratch.filePath(QStringLiteral("temp-%1").arg(step));
            QVERIFY(QDir().mkpath(temp));
            const Run import = runChild({QStringLiteral("import"), station, m_archive}, temp, step,
                                        QDir(station).filePath(QStringLiteral("repository")));
            if (import.killed) {
                ++kills;
            } else {
                QCOMPARE(import.exitCode, 0);
                QVERIFY2(import.values.value(QStringLiteral("shown")).startsWith(
                             QStringLiteral("Settings and borders imported correctly")),
                         qPrintable(import.output));
                completed = true;
            }

            const Run start = runChild({QStringLiteral("start"), station}, temp);
            const QString where = QStringLiteral("stopped before step %1: %2").arg(step).arg(start.output);
            QVERIFY2(!start.killed && start.exitCode == 0, qPrintable(where));
            const QString language = start.values.value(QStringLiteral("language"));
            const QString profile = start.values.value(QStringLiteral("profile"));
            const QString borders = start.values.value(QStringLiteral("borders"));
            const bool oldSettings = language == QLatin1String("it_IT") && profile == QLatin1String("old profile");
            const bool newSettings = language == QLatin1String("de_DE") && profile == QLatin1String("new profile");
            QVERIFY2(oldSettings || newSettings, qPrintable(where));
            QVERIFY2(borders == QLatin1String("old borders") || borders == QLatin1String("new borders"),
                     qPrintable(where));
            sawOld = sawOld || oldSettings;
            sawNew = sawNew || newSettings;
            QCOMPARE(start.values.value(QStringLiteral("settingsMode")), QStringLiteral("600"));
            // A folder of the import that an earlier one displaced at the
            // start is kept aside (the start cannot prove the import made
            // it), only then, and only once.
            QStringList entries = start.values.value(QStringLiteral("repository")).split(u',');
            QStringList kept;
            for (const QString &entry : std::as_const(entries)) {
                if (entry.contains(QStringLiteral(".kept-")))
                    kept << entry.section(u'.', 0, 0);
            }
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [](const QString &entry) { return entry.contains(QStringLiteral(".kept-")); }),
                          entries.end());
            QVERIFY2(entries.join(u',') == QLatin1String("borders,icc,settings"), qPrintable(where));
            for (const QString &name : std::as_const(kept)) {
                QVERIFY2(kept.count(name) == 1, qPrintable(where));
                QVERIFY2(name == QLatin1String("borders") ? borders == QLatin1String("old borders") : oldSettings,
                         qPrintable(where));
            }
            QVERIFY2(start.values.value(QStringLiteral("temp")).isEmpty(), qPrintable(where));
            if (completed)
                QVERIFY(newSettings && borders == QLatin1String("new borders"));
        }
        qInfo("the import was stopped at %d steps", kills);
        QVERIFY(completed);
        QVERIFY2(kills >= 4, qPrintable(QString::number(kills)));
        QVERIFY(sawOld && sawNew);
    }

    // A disk that fails one step of an import, each step in turn until the
    // import runs clean: a rename or removal in the repository folder, or a
    // flush of that folder (which makes a swap last). The import says its
    // outcome in one message, and what is in force right after it is what
    // the next start finds: settings called imported are the new ones, at
    // once and after the start, never undone behind the operator's back;
    // a failure gives its reason.
    void aFailedStepIsReportedAndNeverUndoneLater_data()
    {
        QTest::addColumn<bool>("flush");
        QTest::newRow("rename or removal") << false;
        QTest::newRow("flush of the repository folder") << true;
    }
    void aFailedStepIsReportedAndNeverUndoneLater()
    {
        QFETCH(bool, flush);
        const QString settingsFailed =
            QStringLiteral("Settings not imported | The settings could not be put in place: ");
        int faults = 0;
        bool sawSettingsFailed = false;
        bool completed = false;
        for (int step = 1; step <= 100 && !completed; ++step) {
            const QString station = freshStation(QStringLiteral("failing"));
            QVERIFY(!station.isEmpty());
            const QString repositoryPath = QDir(station).filePath(QStringLiteral("repository"));
            const QString temp = m_scratch.filePath(QStringLiteral("temp-failing-%1-%2").arg(flush).arg(step));
            QVERIFY(QDir().mkpath(temp));
            // Armed by the child when its import starts (not during its
            // start before it).
            QMap<QString, QString> fault;
            if (flush) {
                fault.insert(QStringLiteral("ZOV_IMPORT_FAIL_SYNC_FOLDER"), repositoryPath);
                fault.insert(QStringLiteral("ZOV_IMPORT_FAIL_SYNC_AT"), QString::number(step));
            } else {
                fault.insert(QStringLiteral("ZOV_IMPORT_STOP_UNDER"), repositoryPath);
                fault.insert(QStringLiteral("ZOV_IMPORT_FAIL_AT"), QString::number(step));
            }
            const Run import = runChild({QStringLiteral("import"), station, m_archive}, temp, 0, {}, fault);
            const QString where = QStringLiteral("step %1 failed: %2").arg(step).arg(import.output);
            QVERIFY2(!import.killed && import.exitCode == 0, qPrintable(where));
            completed = !import.faulted;
            faults += import.faulted ? 1 : 0;
            const QString shown = import.values.value(QStringLiteral("shown"));
            QVERIFY2(!shown.isEmpty() && !shown.contains(QLatin1String(" / ")), qPrintable(where));
            const bool settingsClaimed = shown.startsWith(QLatin1String("Settings and borders imported correctly"))
                                         || shown.startsWith(QLatin1String("Settings imported correctly"));
            const bool bordersClaimed = shown.startsWith(QLatin1String("Settings and borders imported correctly"))
                                        || shown.startsWith(QLatin1String("Borders imported correctly"));
            sawSettingsFailed = sawSettingsFailed || shown.startsWith(settingsFailed);
            // A flush that failed leaves its part out.
            if (flush && import.faulted)
                QVERIFY2(!(settingsClaimed && bordersClaimed), qPrintable(where));
            if (completed)
                QVERIFY2(settingsClaimed && bordersClaimed, qPrintable(where));

            const Run start = runChild({QStringLiteral("start"), station}, temp);
            const QString after = where + QStringLiteral(" / then: ") + start.output;
            QVERIFY2(!start.killed && start.exitCode == 0, qPrintable(after));
            const QString language = start.values.value(QStringLiteral("language"));
            const QString profile = start.values.value(QStringLiteral("profile"));
            QVERIFY2(import.values.value(QStringLiteral("language")) == language, qPrintable(after));
            QVERIFY2((language == QLatin1String("de_DE") && profile == QLatin1String("new profile"))
                         || (language == QLatin1String("it_IT") && profile == QLatin1String("old profile")),
                     qPrintable(after));
            QVERIFY2(settingsClaimed == (language == QLatin1String("de_DE")), qPrintable(after));
            QVERIFY2(bordersClaimed == (start.values.value(QStringLiteral("borders")) == QLatin1String("new borders")),
                     qPrintable(after));
            QCOMPARE(start.values.value(QStringLiteral("settingsMode")), QStringLiteral("600"));
            QVERIFY2(start.values.value(QStringLiteral("repository")) == QLatin1String("borders,icc,settings"),
                     qPrintable(after));
            QVERIFY2(start.values.value(QStringLiteral("temp")).isEmpty(), qPrintable(after));
        }
        qInfo("a step of the import failed in %d runs", faults);
        QVERIFY(completed);
        QVERIFY2(faults >= 4, qPrintable(QString::number(faults)));
        QVERIFY(sawSettingsFailed);
    }

    // A run whose private temporary folder cannot be locked (the lock is
    // what tells a later start that the folder is in use) never keeps that
    // folder: it takes another one whose lock holds, or has none and says
    // why. A later start then never removes the folder of a run that lives,
    // however long it has run.
    void aRunWhoseLockFailsNeverLosesItsFolder_data()
    {
        QTest::addColumn<QString>("failedLocks");
        QTest::addColumn<bool>("hasFolder");
        QTest::newRow("the first lock fails") << QStringLiteral("1") << true;
        QTest::newRow("every lock fails") << QString() << false;
    }
    void aRunWhoseLockFailsNeverLosesItsFolder()
    {
        QFETCH(QString, failedLocks);
        QFETCH(bool, hasFolder);
        const QString station = freshStation(QStringLiteral("locks"));
        QVERIFY(!station.isEmpty());
        const QString temp = m_scratch.filePath(QStringLiteral("temp-locks-%1").arg(hasFolder));
        QVERIFY(QDir().mkpath(temp));

        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), temp);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_scratch.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZOV_TEST_STOP_SHIM));
        env.insert(QStringLiteral("ZOV_FAIL_FLOCK_IN"), temp);
        if (!failedLocks.isEmpty())
            env.insert(QStringLiteral("ZOV_FAIL_FLOCK_COUNT"), failedLocks);
        holder.setProcessEnvironment(env);
        holder.start(QStringLiteral(ZOV_TEST_CHILD), {QStringLiteral("hold"), station});
        QVERIFY(holder.waitForStarted(ZOV_TEST_HANG_MS));
        QDeadlineTimer deadline(ZOV_TEST_HANG_MS);
        while (!holder.canReadLine() && holder.state() == QProcess::Running && !deadline.hasExpired())
            holder.waitForReadyRead(1000);
        const QByteArray line = holder.readLine().trimmed();
        QVERIFY2(line.startsWith("temp="), line.constData());
        const QString folder = QFile::decodeName(line.mid(5));

        if (hasFolder) {
            QVERIFY(!folder.isEmpty());
            // The holder has run for days; another start cleans up.
            QVERIFY(age(folder, 2 * 24 * 3600));
            const Run start = runChild({QStringLiteral("start"), station}, temp);
            QVERIFY2(!start.killed && start.exitCode == 0, qPrintable(start.output));
            QVERIFY2(start.values.value(QStringLiteral("temp")).split(QLatin1Char(',')).contains(
                         QFileInfo(folder).fileName()),
                     qPrintable(start.output));
        } else {
            QVERIFY2(folder.isEmpty(), qPrintable(folder));
        }
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(ZOV_TEST_HANG_MS));
        const QString rest = QString::fromUtf8(holder.readAllStandardOutput());
        const QString errors = QString::fromUtf8(holder.readAllStandardError());
        QCOMPARE(holder.exitCode(), 0);
        if (hasFolder) {
            QVERIFY2(rest.contains(QLatin1String("kept=1")), qPrintable(rest));
        } else {
            QVERIFY2(errors.contains(QLatin1String("its run lock could not be taken")), qPrintable(errors));
            // Nothing of it is left behind.
            QVERIFY2(QDir(temp).entryList({QStringLiteral("zovlumo-*")}, QDir::Dirs | QDir::Hidden).isEmpty(),
                     qPrintable(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',')));
        }
    }

    // A settings export stopped at any moment (here: killed while zip
    // writes) leaves nothing in the chosen folder; the next start removes
    // what it made in the private folder.
    void aStoppedExportLeavesNothingInTheChosenFolder()
    {
        const QString station = freshStation(QStringLiteral("export"));
        QVERIFY(!station.isEmpty());
        const QString chosen = m_scratch.filePath(QStringLiteral("chosen"));
        const QString bin = m_scratch.filePath(QStringLiteral("bin"));
        const QString temp = m_scratch.filePath(QStringLiteral("temp-export"));
        for (const QString &folder : {chosen, bin, temp})
            QVERIFY(QDir().mkpath(folder));
        // A zip that writes part of its archive, then the station is killed.
        QVERIFY(writeFile(bin + QStringLiteral("/zip"),
                          "#!/bin/sh\nfor last; do :; done\nprintf 'PK partial' > \"$last\"\nkill -9 $PPID\nsleep 5\n"));
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/zip"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const Run exported = runChild({QStringLiteral("export"), station, chosen + QStringLiteral("/settings.zip")},
                                      temp, 0, {}, {}, bin);
        QVERIFY2(exported.killed, qPrintable(exported.output));
        QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        const Run start = runChild({QStringLiteral("start"), station}, temp);
        QVERIFY2(!start.killed && start.exitCode == 0, qPrintable(start.output));
        QCOMPARE(start.values.value(QStringLiteral("temp")), QString());
    }

    // Journals and earlier folders found at a start that no swap of the
    // station's left: a journal naming a folder in place by its inode (in
    // either form, through a link, for a folder no import replaces), with
    // or without an "earlier" folder planted beside it. The start changes
    // none of the station's folders.
    void plantedJournalsChangeNothing_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("linked");
        // <settings>, <borders>, <keep>: the inode of that folder;
        // <planted>: of the planted folder.
        QTest::newRow("borders named") << QStringLiteral("borders <borders>\n") << QString() << false;
        QTest::newRow("borders named, with an earlier one")
            << QStringLiteral("borders <borders>\n") << QStringLiteral("borders") << false;
        QTest::newRow("settings named, none before")
            << QStringLiteral("zovlumo-folder-swap 2\nsettings <settings> 0 0\n") << QString() << false;
        QTest::newRow("borders named, with an earlier one made after it")
            << QStringLiteral("zovlumo-folder-swap 2\nborders <borders> 1 <planted>\n") << QStringLiteral("borders")
            << false;
        QTest::newRow("another folder named") << QStringLiteral("keep <keep>\n") << QStringLiteral("keep") << false;
        QTest::newRow("through a link") << QStringLiteral("borders <borders>\nsettings <settings>\n") << QString()
                                        << true;
        // An "earlier" folder made before the folder in place (or any, on a
        // file system that keeps no birth times) cannot be told from the
        // one an unfinished import left: it is put back, but the folder it
        // displaces, which no run of this start's made, is kept aside for
        // a person, with an event; nothing is deleted.
        QTest::newRow("borders named, with an earlier one made before it")
            << QStringLiteral("zovlumo-folder-swap 2\nborders <borders> 1 <planted>\n")
            << QStringLiteral("borders first") << false;
        QTest::newRow("settings named, with an earlier one made before it")
            << QStringLiteral("zovlumo-folder-swap 2\nsettings <settings> 1 <planted>\n")
            << QStringLiteral("settings first") << false;
    }
    void plantedJournalsChangeNothing()
    {
        QFETCH(QString, journal);
        QFETCH(QString, planted);
        QFETCH(bool, linked);
        const QString station = freshStation(QStringLiteral("planted"));
        QVERIFY(!station.isEmpty());
        const QDir repository(QDir(station).filePath(QStringLiteral("repository")));
        QVERIFY(writeFile(repository.filePath(QStringLiteral("keep/notes.txt")), "keep"));
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const auto inodeOf = [](const QString &path) {
            struct stat info;
            return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? QString::number(info.st_ino)
                                                                             : QStringLiteral("0");
        };
        // "<name> first": planted before the folder it would replace,
        // which is made again (with what it held) after it.
        const bool plantedFirst = planted.endsWith(QStringLiteral(" first"));
        planted.remove(QStringLiteral(" first"));
        if (!planted.isEmpty()) {
            if (!plantedFirst)
                QTest::qWait(20); // made after the folder it would replace
            QVERIFY(writeFile(repository.filePath(QStringLiteral(".%1.previous-%2/marker.txt").arg(planted, id)),
                              "planted"));
            if (plantedFirst) {
                const QString real = repository.filePath(planted);
                const QString moved = repository.filePath(planted + QStringLiteral(".moving"));
                QVERIFY(QDir().rename(real, moved));
                QVERIFY(QDir().mkdir(real));
                for (const QString &file : QDir(moved).entryList(QDir::Files | QDir::Hidden))
                    QVERIFY(QDir().rename(moved + QLatin1Char('/') + file, real + QLatin1Char('/') + file));
                QVERIFY(QDir().rmdir(moved));
            }
            journal.replace(QStringLiteral("<planted>"),
                            inodeOf(repository.filePath(QStringLiteral(".%1.previous-%2").arg(planted, id))));
        }
        for (const char *name : {"settings", "borders", "keep"})
            journal.replace(QStringLiteral("<%1>").arg(QLatin1String(name)),
                            inodeOf(repository.filePath(QLatin1String(name))));
        const QString journalName = repository.filePath(QStringLiteral(".import-%1.journal").arg(id));
        const QString elsewhere = QDir(station).filePath(QStringLiteral("journal.txt"));
        QVERIFY(writeFile(linked ? elsewhere : journalName, journal.toUtf8()));
        if (linked)
            QVERIFY(QFile::link(elsewhere, journalName));
        const QByteArray settingsBefore =
            readFileBytes(repository.filePath(QStringLiteral("settings/settings.xml")));
        QVERIFY(!settingsBefore.isEmpty());

        s_events.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&TestImportStops::captureEvents);
        const QStringList done = LMRepository::RecoverLeftovers(station);
        qInstallMessageHandler(previous);

        const QString log = done.join(QStringLiteral("; "));
        QStringList left = repository.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // A folder displaced on a journal's word is kept aside whole, the
        // event naming where.
        const QString keptPrefix = plantedFirst ? planted + QStringLiteral(".kept-") : QString();
        QString kept;
        for (const QString &entry : std::as_const(left)) {
            if (plantedFirst && entry.startsWith(keptPrefix))
                kept = entry;
        }
        const auto realFolder = [&](const QString &name) { return kept.isEmpty() || name != planted ? name : kept; };
        if (plantedFirst) {
            QVERIFY2(!kept.isEmpty(), qPrintable(left.join(u',') + QStringLiteral(" / ") + log));
            QCOMPARE(readFileBytes(repository.filePath(planted + QStringLiteral("/marker.txt"))), QByteArray("planted"));
            QCOMPARE(s_events.size(), 1);
            QVERIFY2(s_events.constFirst().contains(kept), qPrintable(s_events.constFirst()));
            left.removeOne(kept);
        } else {
            QCOMPARE(s_events, QStringList());
            QVERIFY2(!log.contains(QStringLiteral("put the earlier")), qPrintable(log));
        }
        QCOMPARE(readFileBytes(repository.filePath(realFolder(QStringLiteral("borders")) + QStringLiteral("/marker.txt"))),
                 QByteArray("old borders"));
        QCOMPARE(readFileBytes(repository.filePath(QStringLiteral("icc/VT15/p.icc"))), QByteArray("old profile"));
        QCOMPARE(readFileBytes(repository.filePath(realFolder(QStringLiteral("settings"))
                                                   + QStringLiteral("/settings.xml"))),
                 settingsBefore);
        QCOMPARE(readFileBytes(repository.filePath(QStringLiteral("keep/notes.txt"))), QByteArray("keep"));
        // A journal whose folders do not match may stay, with what it
        // names, for the operator to look at.
        left.erase(std::remove_if(left.begin(), left.end(), [&id](const QString &entry) { return entry.contains(id); }),
                   left.end());
        QCOMPARE(left.join(u','), QStringLiteral("borders,icc,keep,settings"));
        if (linked)
            QCOMPARE(readFileBytes(elsewhere), journal.toUtf8());
    }

    // What earlier runs left is removed at a start, recognised by its
    // name: ended private temporary folders (with a download's part file
    // and an unpacked archive in them), the software-update hand-over of an
    // ended run once a day has passed, folders of older versions without a
    // lock after a day, and a swap's staged and previous folders in the
    // repository (a previous folder whose target is missing comes back).
    // Nothing of a run that still lives, and nothing that is not the
    // station's, is touched.
    void aStartRemovesWhatEarlierRunsLeft()
    {
        const QString station = freshStation(QStringLiteral("leftovers"));
        QVERIFY(!station.isEmpty());
        const QString temp = m_scratch.filePath(QStringLiteral("temp-leftovers"));
        const QDir tempDir(temp);
        QVERIFY(QDir().mkpath(temp));
        const qint64 day = 24 * 3600;

        QVERIFY(makeEndedRun(tempDir.filePath(QStringLiteral("zovlumo-dead01"))));
        QVERIFY(writeFile(tempDir.filePath(QStringLiteral("zovlumo-dead01/software-abc123/.0f0e.part")), "partial"));
        QVERIFY(writeFile(tempDir.filePath(QStringLiteral("zovlumo-dead01/import-xyz789/archive/settings/x")), "x"));
        QVERIFY(makeEndedRun(tempDir.filePath(QStringLiteral("zovlumo-update-old123"))));
        QVERIFY(writeFile(tempDir.filePath(QStringLiteral("zovlumo-update-old123/package/update.deb")), "deb"));
        QVERIFY(age(tempDir.filePath(QStringLiteral("zovlumo-update-old123")), 2 * day));
        QVERIFY(QDir().mkpath(tempDir.filePath(QStringLiteral("zovlumo-leg001"))));
        QVERIFY(age(tempDir.filePath(QStringLiteral("zovlumo-leg001")), 2 * day));
        // Kept: a hand-over an installer may still read, a lockless folder
        // made a moment ago, folders of runs that live (this test holds
        // their locks), and what is not the station's.
        QVERIFY(makeEndedRun(tempDir.filePath(QStringLiteral("zovlumo-update-new123"))));
        QVERIFY(QDir().mkpath(tempDir.filePath(QStringLiteral("zovlumo-leg002"))));
        QList<int> held;
        for (const char *name : {"zovlumo-live01", "zovlumo-update-run123"}) {
            const QString folder = tempDir.filePath(QString::fromLatin1(name));
            QVERIFY(makeEndedRun(folder));
            const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/.zovlumo-run.lock")).constData(),
                                  O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
            held << fd;
            QVERIFY(age(folder, 2 * day));
        }
        QVERIFY(QDir().mkpath(tempDir.filePath(QStringLiteral("zovlumo-notes"))));
        QVERIFY(age(tempDir.filePath(QStringLiteral("zovlumo-notes")), 2 * day));
        QVERIFY(writeFile(tempDir.filePath(QStringLiteral("other.part")), "not the station's"));

        const QDir repository(QDir(station).filePath(QStringLiteral("repository")));
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(writeFile(repository.filePath(QStringLiteral(".settings.import-%1/settings.xml").arg(id)), "staged"));
        QVERIFY(writeFile(repository.filePath(QStringLiteral(".borders.previous-%1/marker.txt").arg(id)), "older"));
        // A stop between the two renames of a swap: "icc" is missing, its
        // earlier folder waits beside it.
        QVERIFY(QDir().rename(repository.filePath(QStringLiteral("icc")),
                              repository.filePath(QStringLiteral(".icc.previous-%1").arg(id))));

        const Run start = runChild({QStringLiteral("start"), station}, temp);
        for (const int fd : held)
            ::close(fd);
        QVERIFY2(!start.killed && start.exitCode == 0, qPrintable(start.output));
        QCOMPARE(start.values.value(QStringLiteral("temp")),
                 QStringLiteral("other.part,zovlumo-leg002,zovlumo-live01,zovlumo-notes,zovlumo-update-new123,"
                                "zovlumo-update-run123"));
        QCOMPARE(start.values.value(QStringLiteral("repository")), QStringLiteral("borders,icc,settings"));
        QCOMPARE(start.values.value(QStringLiteral("profile")), QStringLiteral("old profile"));
        QCOMPARE(start.values.value(QStringLiteral("language")), QStringLiteral("it_IT"));
    }
};

QTEST_GUILESS_MAIN(TestImportStops)
#include "tst_app_importstops.moc"
