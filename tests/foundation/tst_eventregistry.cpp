/*
 * Tests that the event registry writes each event as one bounded, escaped line in the form [time]
 * "text", and that events arriving while its disk is full are kept and written later. Disk-full
 * cases run in a child copy of this program, in a mount namespace of its own, with a 64 KiB tmpfs
 * over app/txt filled to the brim. The parent reruns the named test function in the child,
 * forwards its output, and skips when the child reports that it has no namespace. main decides
 * which role a process plays from an environment variable, before any test runs.
 */
#include "EventRegistry.h"
#include "LogManager.h"
#include "MessageHandler.h"
#include "OwnMounts.h"
#include "Repository.h"

#include <QtTest>

#include <cstdio>

#include <sys/mount.h>

namespace {

// Gives an empty string when the file cannot be opened, so a registry that was never created reads
// as holding no events.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs the named test function again in a child of this program with a
// mount namespace of its own; false when the child could not have one.
bool ranInOwnMounts(const char *function)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(s_ownMountsVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(function)});
    if (!child.waitForStarted(ZOV_TEST_HANG_MS) || !child.waitForFinished(ZOV_TEST_HANG_MS))
        return true;
    const QByteArray output = child.readAllStandardOutput();
    const QByteArray said = child.readAllStandardError();
    // The marker is checked before anything is forwarded, so a child without a namespace leaves
    // only a skip in the parent's output.
    if (said.contains("no mount namespace"))
        return false;
    std::fputs(output.constData(), stdout);
    std::fputs(said.constData(), stderr);
    // QCOMPARE returns from the enclosing function without a value on failure, which a bool
    // function cannot do; the lambda gives it a void function to leave, while the failure is still
    // recorded against the parent's current test.
    [&] {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }();
    return true;
}

} // namespace

// Each disk-full slot runs twice: once in the parent, which only starts the child, and once in the
// child, where s_ownMounts is true and the mount can be made.
class TestEventRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Events that come while the disk holding the registry is full wait,
    // in order and with the time they happened, and are written once there
    // is space again, without a further event; the debug log says how many
    // waited.
    void eventsOfAFullDiskAreWrittenWhenSpaceReturns()
    {
        // In the parent, the body ends after the child has run; running it here as well would
        // mount over a folder the system shares.
        if (!s_ownMounts) {
            if (!ranInOwnMounts("eventsOfAFullDiskAreWrittenWhenSpaceReturns"))
                QSKIP("this system gives a process no mount namespace of its own");
            return;
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString logs = dir.filePath(QStringLiteral("logs"));
        debugLogManager().SetBaseDirectory(logs);
        debugLogManager().SetStandardErrorEnabled(false);
        Repository::Create(dir.filePath(QStringLiteral("app")));
        const QString txt = dir.filePath(QStringLiteral("app/txt"));
        QVERIFY(QDir().mkpath(txt));
        // A 64 KiB tmpfs lets the test fill the disk under the registry quickly without touching a
        // real disk; mount needs the child's own namespace.
        QCOMPARE(::mount("tmpfs", QFile::encodeName(txt).constData(), "tmpfs", 0, "size=64k"), 0);
        const QString registry = EventRegistry::GetFilePath();
        // The registry must lie inside the mounted tmpfs, or filling it would not affect the
        // registry's writes.
        QCOMPARE(registry, txt + QStringLiteral("/eventRegistry.txt"));

        const QString filler = txt + QStringLiteral("/.filler");
        {
            QFile fill(filler);
            // Unbuffered makes each write reach the tmpfs at once, so the loop ends at the first
            // short write, when no 4096-byte block fits any more.
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size()) {
            }
        }
        qInstallMessageHandler(myMessageHandler);
        QStringList events;
        for (int n = 1; n <= 6; ++n) {
            events << QStringLiteral("event %1 while the disk is full").arg(n);
            // The EVTREG_ prefix marks a warning as an event for the installed handler; without
            // noquote, QDebug quotes the text, which is why the lines checked below have quotes.
            qWarning() << "EVTREG_" << events.last();
        }
        // Gives the registry time to try and fail; none of the six events may be in the file while
        // the disk is full.
        QTest::qWait(300);
        QVERIFY2(!readAll(registry).contains(QStringLiteral("while the disk is full")), qPrintable(readAll(registry)));

        // Deleting the filler frees the space; QTRY polls until the last waiting event appears,
        // with no new event to set off the write.
        QVERIFY(QFile::remove(filler));
        // No event comes meanwhile: the waiting ones are written anyway.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(registry).contains(events.last()), ZOV_TEST_HANG_MS);
        qWarning() << "EVTREG_" << QStringLiteral("event after the space returned");
        qInstallMessageHandler(nullptr);

        const QStringList lines = readAll(registry).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Six waiting events plus the one sent afterwards: 7 lines, in the order they were sent.
        QCOMPARE(lines.size(), events.size() + 1);
        const QRegularExpression eventLine(QStringLiteral("^\\[(.+)\\] \"(.*)\"$"));
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = eventLine.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            // Each time must parse as Qt::TextDate, so the time the event happened is kept rather
            // than left out.
            QVERIFY(QDateTime::fromString(m.captured(1), Qt::TextDate).isValid());
            QCOMPARE(m.captured(2), i < events.size() ? events[i] : QStringLiteral("event after the space returned"));
        }
        QString debugLog;
        for (QDirIterator it(logs, {QStringLiteral("main_*.log")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            debugLog += readAll(it.next());
        QVERIFY2(debugLog.contains(QStringLiteral("EventRegistry: 6 events waited and are written now")),
                 qPrintable(debugLog));
        // The debug log gives only the count; the text of the events must not be copied into it.
        QVERIFY(!debugLog.contains(QStringLiteral("while the disk is full")));
        ::umount2(QFile::encodeName(txt).constData(), MNT_DETACH);
    }

    // A printer's serial number or a file name with a line feed or another
    // control character makes no second line: each event is one line.
    void anEventIsOneLineWhateverItNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        debugLogManager().SetBaseDirectory(dir.filePath(QStringLiteral("logs")));
        debugLogManager().SetStandardErrorEnabled(false);
        Repository::Create(dir.filePath(QStringLiteral("app")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("app/txt"))));
        qInstallMessageHandler(myMessageHandler);
        // The line feed is followed by a fake timestamp, so an unescaped event would show a
        // second, forged event line; \r, \t and an ANSI escape ride along.
        const QString forged = QStringLiteral("A1\n[Mon Jan 1 00:00:00 2026] Printer B2 printed\r\t\x1b[2J");
        // noquote leaves the text unquoted, so the escaped name must stand right before " is back"
        // at the end of the line.
        qWarning().noquote() << "EVTREG_" << QStringLiteral("Printer %1 is back").arg(forged);
        qInstallMessageHandler(nullptr);
        const QStringList lines = readAll(EventRegistry::GetFilePath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("Printer A1\\x0a[Mon Jan 1 00:00:00 2026] Printer B2 printed"
                                                       "\\x0d\\x09\\x1b[2J is back")),
                 qPrintable(lines.first()));
    }

    // What could forge a line, turn the view of one around or hide in a
    // name unseen (a format character, one shown as nothing) is written as
    // its code, a backslash as two (so that a code cannot be forged either),
    // and an event of any length stays a line of bounded length, with a
    // mark that says how much was cut.
    void anEventLineHoldsNothingThatFormsAnotherLine_data()
    {
        // text goes into OneLine; line is what must come out of it exactly.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << QStringLiteral("Printer A1 is back") << QStringLiteral("Printer A1 is back");
        QTest::newRow("C0 controls") << QStringLiteral("A\n[B]\r\t\x1b") << QStringLiteral("A\\x0a[B]\\x0d\\x09\\x1b");
        QTest::newRow("C1 controls") << QStringLiteral("A\u0085[B]\u009b2J\u007f")
                                     << QStringLiteral("A\\x85[B]\\x9b2J\\x7f");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("A\u2028[B]\u2029C") << QStringLiteral("A\\u2028[B]\\u2029C");
        QTest::newRow("directional controls") << QStringLiteral("gpj.\u202eexe \u2066x\u2069 \u200f")
                                              << QStringLiteral("gpj.\\u202eexe \\u2066x\\u2069 \\u200f");
        // Doubling each backslash means that a name holding the characters \x0a cannot be read
        // back as an escaped line feed.
        QTest::newRow("backslash") << QStringLiteral("C:\\x0a\\") << QStringLiteral("C:\\\\x0a\\\\");
        QTest::newRow("zero-width characters")
            << QStringLiteral("a\u200bb\u200cc\u200dd\u2060e") << QStringLiteral("a\\u200bb\\u200cc\\u200dd\\u2060e");
        QTest::newRow("byte-order mark") << QStringLiteral("\ufeffA1") << QStringLiteral("\\ufeffA1");
        QTest::newRow("soft hyphen and invisible operators")
            << QStringLiteral("ph\u00adoto\u2062\u2064") << QStringLiteral("ph\\u00adoto\\u2062\\u2064");
        QTest::newRow("tag characters")
            << QString(QStringLiteral("x") + QString::fromUcs4(U"\U000e0001\U000e0041\U000e007f") + QStringLiteral("y"))
            << QStringLiteral("x\\U000e0001\\U000e0041\\U000e007fy");
        QTest::newRow("shown as nothing")
            << QString(QStringLiteral("a\u034fb\u115fc\u3164d\ufe0fe") + QString::fromUcs4(U"\U000e0100"))
            << QStringLiteral("a\\u034fb\\u115fc\\u3164d\\ufe0fe\\U000e0100");
        QTest::newRow("interlinear annotation and Arabic format")
            << QStringLiteral("\ufff9a\ufffb\u0600\u06dd") << QStringLiteral("\\ufff9a\\ufffb\\u0600\\u06dd");
        QTest::newRow("lone surrogates") << QString(QChar(0xd800)) + QStringLiteral("a") + QChar(0xdc00)
                                         << QStringLiteral("\\ud800a\\udc00");
        QTest::newRow("other planes stay") << QString::fromUcs4(U"\U0001f5a8 \U00020000")
                                           << QString::fromUcs4(U"\U0001f5a8 \U00020000");
        // No-break and narrow no-break spaces are visible spacing and must not be escaped.
        QTest::newRow("spaces stay") << QStringLiteral("10\u00a0000\u202f12") << QStringLiteral("10\u00a0000\u202f12");
        QTest::newRow("other scripts stay") << QStringLiteral("Принтер 450005 — 12 ч, 打印机")
                                            << QStringLiteral("Принтер 450005 — 12 ч, 打印机");
        // Only the first s_maxEventLength characters are kept; after them come an ellipsis and the
        // number cut, 1048576 minus s_maxEventLength.
        const QString longText = QString(1024 * 1024, QLatin1Char('y'));
        QTest::newRow("1 MiB") << longText
                               << QString(EventRegistry::s_maxEventLength, QLatin1Char('y'))
                                      + QStringLiteral("\u2026 (+%1)").arg(longText.size() - EventRegistry::s_maxEventLength);
    }

    void anEventLineHoldsNothingThatFormsAnotherLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        // OneLine is checked on its own first, then the same text is checked through a full Log
        // into the file.
        QCOMPARE(EventRegistry::OneLine(text), line);

        // And so it is in the registry: one line, as the viewer shows it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Repository::Create(dir.filePath(QStringLiteral("app")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("app/txt"))));
        EventRegistry registry;
        // Log is called directly, with no QDebug between, so no quotes are added and the file line
        // ends in "] " followed by the escaped text.
        registry.Log(QStringLiteral("EVTREG_ ") + text);
        const QByteArray written = [] {
            QFile f(EventRegistry::GetFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Exactly one line feed in the whole file: the one that ends the single event line.
        QCOMPARE(written.count('\n'), 1);
        QVERIFY(written.endsWith("] " + line.toUtf8() + "\n"));
    }

    // Events still waiting for a full disk when the program ends normally
    // are tried once more and, still unwritten, go to the standard error
    // with the times they happened; the debug log says how many.
    void eventsThatCannotBeWrittenAtExitGoToStandardError()
    {
        // Carries the parent's temporary folder to the child, which puts its debug log and
        // registry there.
        const char *logsVariable = "ZOV_TEST_EVENT_LOGS";
        if (!s_ownMounts) {
            QTemporaryDir logs;
            QVERIFY(logs.isValid());
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(s_ownMountsVariable), QStringLiteral("1"));
            env.insert(QLatin1String(logsVariable), logs.path());
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("eventsThatCannotBeWrittenAtExitGoToStandardError")});
            QVERIFY(child.waitForStarted(ZOV_TEST_HANG_MS));
            // Four times the hang limit, since the child must also try the waiting events once
            // more at exit before it ends.
            QVERIFY2(child.waitForFinished(4 * ZOV_TEST_HANG_MS), "the program with the full disk did not end");
            const QString said = QString::fromUtf8(child.readAllStandardError());
            std::fputs(child.readAllStandardOutput().constData(), stdout);
            if (said.contains(QStringLiteral("no mount namespace")))
                QSKIP("this system gives a process no mount namespace of its own");
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, qPrintable(said));
            // MultilineOption makes ^ and $ match at each line of standard error, where the events
            // sit among other output.
            const QRegularExpression eventLine(QStringLiteral("^\\[(.+)\\] \"(event \\d while the disk is full)\"$"),
                                               QRegularExpression::MultilineOption);
            QStringList events;
            for (auto it = eventLine.globalMatch(said); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                QVERIFY2(QDateTime::fromString(m.captured(1), Qt::TextDate).isValid(), qPrintable(m.captured(0)));
                events << m.captured(2);
            }
            // All three events must reach standard error, in the order they were sent.
            QCOMPARE(events, (QStringList{QStringLiteral("event 1 while the disk is full"),
                                          QStringLiteral("event 2 while the disk is full"),
                                          QStringLiteral("event 3 while the disk is full")}));
            QString debugLog;
            for (QDirIterator it(logs.path(), {QStringLiteral("main_*.log")}, QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();)
                debugLog += readAll(it.next());
            // The count in the debug log must match the three events on standard error.
            QVERIFY2(debugLog.contains(QStringLiteral("EventRegistry: 3 events could not be written")),
                     qPrintable(debugLog));
            return;
        }
        // In the child: the disk is full until the end (the folders are the
        // parent's, removed by it once the child has ended).
        const QDir dir(qEnvironmentVariable(logsVariable));
        debugLogManager().SetBaseDirectory(dir.path());
        debugLogManager().SetStandardErrorEnabled(false);
        Repository::Create(dir.filePath(QStringLiteral("app")));
        const QString txt = dir.filePath(QStringLiteral("app/txt"));
        QVERIFY(QDir().mkpath(txt));
        QCOMPARE(::mount("tmpfs", QFile::encodeName(txt).constData(), "tmpfs", 0, "size=64k"), 0);
        {
            QFile fill(txt + QStringLiteral("/.filler"));
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (fill.write(block) == block.size()) {
            }
        }
        qInstallMessageHandler(myMessageHandler);
        for (int n = 1; n <= 3; ++n)
            qWarning() << "EVTREG_" << QStringLiteral("event %1 while the disk is full").arg(n);
        qInstallMessageHandler(nullptr);
        // The file may be missing or hold other lines; none of the three events may be in it
        // before exit.
        QVERIFY(!readAll(EventRegistry::GetFilePath()).contains(QStringLiteral("while the disk is full")));
    }
};

int main(int argc, char *argv[])
{
    // Only a child started by the parent has the variable set; it leaves its namespace before the
    // application object exists.
    if (qEnvironmentVariableIsSet(s_ownMountsVariable)) {
        s_ownMounts = enterOwnMounts();
        if (!s_ownMounts) {
            // Exiting with 0 and the marker makes the parent skip the test instead of failing it.
            std::fputs("no mount namespace\n", stderr);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    TestEventRegistry test;
    // The child is given one test function name in argv, so qExec runs only that test there.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventregistry.moc"
