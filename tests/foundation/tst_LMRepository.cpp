/*
 * Exercises LMRepository against a fresh temporary folder for each test. init points Repository at
 * that folder and cleanup runs deferred deletions before removing it, so every test starts with no
 * settings or borders files. Settings tests check the scrambled settings file with a decoder and
 * an encoder written here from the byte form alone, so the file's layout is tested and not only
 * the repository's ability to read its own output. Borders tests write, plant and damage files in
 * the size folders, then inspect what Initialize, ReloadBorders, SaveBorders and
 * DeleteBorderFromFileSystem leave on disk and in the borders map. Failed writes are forced with a
 * file size limit, operator events are caught by a temporary message handler, and bytes read are
 * measured through /proc/self/io.
 */
#include "BorderModel.h"
#include "LMRepository.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SimpleCrypt.h"
#include "XmlConverter.h"

#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file look
// the same to callers.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates before writing, so planting a shorter content over an older file leaves none of the
// old bytes; the QVERIFYs fail the current test but only return from this helper.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Decodes a settings file by the documented byte form alone: base64, version
// 0x03, flags, key-chained body (least significant key byte first), random
// byte, CRC-16 (ISO 3309) big-endian, zlib payload with a 4-byte length.
QString decodeSettingsFileIndependently(const QByteArray &fileBytes, quint64 key, int *flags)
{
    // The whole file is one base64 text, so any newline or stray character changes the decoded
    // bytes rather than being skipped as a separator.
    const QByteArray raw = QByteArray::fromBase64(fileBytes);
    // Fewer than three raw bytes cannot hold version, flags and one body byte; the version byte
    // must be exactly 0x03.
    if (raw.size() < 3 || raw.at(0) != 0x03)
        return QString();
    *flags = quint8(raw.at(1));
    // Everything after version and flags is the chained body, unscrambled in place below.
    QByteArray body = raw.mid(2);
    // The chain starts from zero, so the first body byte depends only on key byte 0.
    quint8 previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The chain uses the scrambled byte as read, not the plain byte, so it must be saved
        // before body[i] is overwritten.
        const quint8 chained = quint8(body.at(i));
        // Key bytes are taken least significant first and repeat every eight positions: body index
        // 9 uses bits 8 to 15 of the key, the same as index 1.
        body[i] = char(chained ^ previous ^ quint8(key >> (8 * (i % 8))));
        previous = chained;
    }
    // Body index 0 is the random byte and is never checked; indexes 1 and 2 hold the CRC with the
    // high byte first.
    const quint16 stored = quint16((quint8(body.at(1)) << 8) | quint8(body.at(2)));
    // The CRC covers only the payload after the three header bytes, so the random byte and the CRC
    // itself do not feed into it.
    const QByteArray payload = body.mid(3);
    // Starts at 0xFFFF, shifts right and takes each byte's bits least significant first, as the
    // reflected CRC form named above requires.
    quint16 crc = 0xFFFF;
    for (char c : payload) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    // The final complement is part of the form; leaving it out makes every stored CRC mismatch.
    crc = quint16(~crc);
    if (crc != stored)
        return QString();
    // The first four payload bytes are the big-endian length of the unpacked text, the prefix
    // qUncompress itself reads.
    const quint32 length = (quint32(quint8(payload.at(0))) << 24) | (quint32(quint8(payload.at(1))) << 16)
                           | (quint32(quint8(payload.at(2))) << 8) | quint32(quint8(payload.at(3)));
    // A payload that is not valid zlib data yields an empty array, which then fails the length
    // check unless the stated length is zero.
    const QByteArray xml = qUncompress(payload);
    if (quint32(xml.size()) != length)
        return QString();
    return QString::fromUtf8(xml);
}

// Makes a settings file the way another build would, without compression.
QByteArray encodeSettingsFileIndependently(const QString &xml, quint64 key)
{
    // No compression step: the UTF-8 text becomes the payload directly, unlike the repository's
    // own writer.
    const QByteArray payload = xml.toUtf8();
    // The same CRC as in the decoder, so a file made here passes the repository's check when the
    // key matches.
    quint16 crc = 0xFFFF;
    for (char c : payload) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0x8408) : quint16(crc >> 1);
    }
    crc = quint16(~crc);
    QByteArray body;
    // Fills the random byte's slot with a fixed value, keeping the output reproducible; readers
    // skip this byte.
    body.append(char(0x42));
    // CRC high byte first, matching how the decoder rebuilds it from body indexes 1 and 2.
    body.append(char(crc >> 8));
    body.append(char(crc & 0xFF));
    body.append(payload);
    quint8 previous = 0;
    // Scrambles with the key byte for position i % 8 and the previous scrambled byte, the inverse
    // of the decoder's loop.
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(quint8(body.at(i)) ^ quint8(key >> (8 * (i % 8))) ^ previous);
        // Chains on the byte just written, that is, the scrambled value, as the decoder expects.
        previous = quint8(body.at(i));
    }
    // Version 0x03 and flags 0x02 come before the body, unscrambled, and the whole file is base64
    // with no line breaks.
    return (QByteArray("\x03\x02", 2) + body).toBase64();
}

// Lets writes beyond `bytes` fail for the lifetime of the object, the way a
// full disk would (works for every user, root included).
class FileSizeLimit
{
public:
    // The limit applies to this process only, so the test files the repository writes hit it while
    // the rest of the system does not.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process, so the repository's failure path is what runs.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the saved pair is restored in the destructor, so a test
        // that fails mid-scope still gets its limit back when the object leaves scope.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        // setrlimit can refuse, for example when the hard limit is lower than the asked-for value;
        // tests check active() before relying on the limit.
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

// Returns a parentless BorderModel the caller must delete, as the tests do with qDeleteAll or
// delete.
BorderModel *makeBorder(const QString &name, bool enabled, bool pattern)
{
    auto *b = new BorderModel(name);
    b->SetEnabled(enabled);
    b->SetIsPartialMattePattern(pattern);
    return b;
}

} // namespace

class TestLMRepository : public QObject
{
    Q_OBJECT

private:
    // The events for the operator (warnings beginning with "EVTREG_").
    static inline QStringList s_events;
    // A junk file of `kind` as large as a borders file may be.
    static QByteArray junkBordersFile(const QString &kind)
    {
        // Every branch ends in leftJustified with truncation, so each kind is exactly
        // s_maxBordersFileBytes long: padded with 'x' when shorter, cut when longer.
        QByteArray junk;
        if (kind == "random") {
            // A fixed seed makes the random junk the same on every run, so a failure can be
            // reproduced.
            QRandomGenerator random(49);
            junk.resize(LMRepository::s_maxBordersFileBytes);
            // Fills whole 32-bit words only; if the size is not a multiple of four, the last bytes
            // stay as resize left them.
            random.fillRange(reinterpret_cast<quint32 *>(junk.data()), junk.size() / 4);
        } else if (kind == "text") {
            // After padding, the root holds a long run of character data.
            junk = "<?xml version=\"1.0\"?>\n<Borders>\n";
        } else if (kind == "attributes") {
            junk = "<?xml version=\"1.0\"?>\n<Borders>\n<Border";
            // Stops 16 bytes short of the bound so the last attribute is whole; the 'x' padding
            // then follows the last closing quote inside the open tag.
            for (int i = 0; junk.size() < LMRepository::s_maxBordersFileBytes - 16; ++i)
                junk += " a" + QByteArray::number(i) + "=\"\"";
        } else if (kind == "nested") {
            junk = "<Borders><Border><name>x</name>";
            // Each "<a>" opens one more level, so the file nests roughly a third of its byte count
            // deep and never closes.
            while (junk.size() < LMRepository::s_maxBordersFileBytes - 3)
                junk += "<a>";
        } else {
            // Any unknown kind gets an unclosed document type declaration, which padding turns
            // into a long run inside it.
            junk = "<?xml version=\"1.0\"?>\n<!DOCTYPE Borders [";
        }
        return junk.leftJustified(LMRepository::s_maxBordersFileBytes, 'x', true);
    }

    // A repository whose 8x8 size holds one border and every other size
    // `junk` as its borders file; the folders of the junk.
    QStringList plantJunkBorders(const QByteArray &junk)
    {
        {
            // This repository lives only in this block, so it is destroyed before the junk is
            // planted and the caller's Initialize is the first to see it.
            LMRepository repo;
            // QVERIFY returns from the enclosing function, which here returns a list; inside a
            // lambda it returns only from the lambda, and callers check QTest::currentTestFailed()
            // afterwards.
            [&] { QVERIFY(repo.Initialize()); }();
            [&] { QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/8x8")); }();
            QList<BorderModel *> list{makeBorder("Frame", true, false)};
            // One real border in 8x8 shows that the reading of a good size still works while every
            // other size is junk.
            [&] { QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_8x8)); }();
            qDeleteAll(list);
        }
        const QString borders = appDir() + "/repository/borders";
        QStringList planted;
        // Covers every size in BorderMediaSizes except 8x8: 29 folders when the list holds the 30
        // sizes checked in borderFolderNamesOfAllSizes.
        for (const ZovEnums::ZovMediaSize size : LMRepository::BorderMediaSizes()) {
            if (size == ZovEnums::CSP_8x8)
                continue;
            // Folder names use the inch form of the size, as GetBorderCompletePath does.
            const QString folder = borders + "/" + ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches);
            QDir().mkpath(folder);
            writeAll(folder + "/borders.xml", junk);
            planted << folder;
        }
        return planted;
    }

    // The bytes this process has read from files so far ("rchar"), -1
    // when the system does not tell.
    static qint64 bytesRead()
    {
        // On Linux, rchar counts bytes passed through read calls, page cache included, so it
        // measures what was read rather than disk traffic; elsewhere the file is missing and -1 is
        // returned.
        QFile io("/proc/self/io");
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        // /proc/self/io reports a size of zero, so readAll is used instead of a read sized from
        // the file.
        for (const QByteArray &line : io.readAll().split('\n')) {
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
        }
        return -1;
    }

    // While installed, this handler swallows every other message, so only EVTREG_ warnings are
    // kept and nothing else reaches the test log.
    static void captureEvents(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("EVTREG_")))
            s_events.append(message);
    }

    // Created in init and deleted in cleanup, so each test slot gets a new empty folder that is
    // removed with its contents afterwards.
    QTemporaryDir *m_dir = nullptr;

    QString appDir() const { return m_dir->path(); }
    // The full settings path the repository is expected to use under the temporary folder.
    QString settingsFile() const { return appDir() + "/repository/settings/settings.xml"; }

private slots:
    void init()
    {
        // Repository::Create is called with the temporary folder, so every LMRepository a test
        // makes builds its repository there.
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        Repository::Create(m_dir->path());
        // A metrics source installed by one test, such as borderPathUsesInchNameAndLowerCase, is
        // cleared so it cannot affect the next.
        ZovEnums::SetMetricsSource(nullptr);
    }

    void cleanup()
    {
        // Runs objects queued with deleteLater, such as records dropped by ReloadBorders, before
        // the folder goes away and before the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_dir;
        m_dir = nullptr;
        // Cleared again after the test in case the test installed a source of its own.
        ZovEnums::SetMetricsSource(nullptr);
    }

    void firstStartCreatesEverything()
    {
        LMRepository repo;
        // No settings object exists before Initialize; it is made there.
        QCOMPARE(repo.GetSettings(), nullptr);
        QSignalSpy changed(&repo, &LMRepository::settingsChanged);
        QVERIFY(repo.Initialize());
        // A first start writes default settings and emits settingsChanged once; loading an
        // existing file emits nothing (see readsFileWrittenByAnotherBuild).
        QCOMPARE(changed.count(), 1);
        for (const char *folder : { "repository", "repository/settings", "repository/borders", "repository/icc" })
            QVERIFY2(QFileInfo(appDir() + "/" + folder).isDir(), folder);
        QCOMPARE(repo.GetRepositoryPath(), appDir() + "/repository");
        QCOMPARE(repo.GetSettingsFolderPath(), appDir() + "/repository/settings");
        QCOMPARE(repo.GetBordersFolderPath(), appDir() + "/repository/borders");
        QCOMPARE(repo.GetColorProfilesFolderPath(), appDir() + "/repository/icc");
        QCOMPARE(repo.GetSettingsFolderName(), QString("settings"));
        QCOMPARE(repo.GetBordersFolderName(), QString("borders"));
        QCOMPARE(repo.GetColorProfilesFolderName(), QString("icc"));
        QVERIFY(QFileInfo(settingsFile()).isFile());
        QVERIFY(repo.GetSettings());
        QCOMPARE(repo.GetSettings()->parent(), &repo);
        // One entry per border media size, each an empty list because no borders files exist yet.
        QCOMPARE(repo.GetBorders()->size(), 30);
        for (const auto &list : *repo.GetBorders())
            QVERIFY(list.isEmpty());
    }

    void settingsFileIsScrambledOwnerOnlyAndReadableByByteForm()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // Owner-only permissions: because the test process owns the file, Qt's User bits mirror
        // the Owner bits, and no group or other bit is set.
        QCOMPARE(QFile::permissions(settingsFile()), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ReadUser | QFileDevice::WriteUser);
        const QByteArray bytes = readAll(settingsFile());
        // A single base64 line with no readable element names shows the text is scrambled and
        // encoded, not written as plain XML.
        QVERIFY(!bytes.contains('\n'));
        QVERIFY(!bytes.contains("Settings"));
        QCOMPARE(LMRepository::s_encryptionKey, quint64(ZOVLUMO_SETTINGS_KEY));

        int flags = 0;
        const QString xml = decodeSettingsFileIndependently(bytes, ZOVLUMO_SETTINGS_KEY, &flags);
        // The repository's own writer sets flags 0x03, unlike the independent encoder's 0x02, and
        // the decoder above still accepts it.
        QCOMPARE(flags, 0x03);
        SettingsModel defaults;
        // Default settings are written exactly as XmlConverter renders a new SettingsModel,
        // pretty-printed.
        QCOMPARE(xml, XmlConverter::ObjectToXml(defaults, true));

        // Saved again (the existing file is replaced), still owner-only.
        repo.GetSettings()->SetSmtpPassword("s3cret");
        // Saving over an existing file must still leave group and other without read access.
        QVERIFY(repo.SaveSettings(repo.GetSettings()));
        QCOMPARE(QFile::permissions(settingsFile()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // The password must not appear in the file's bytes, yet decodes back exactly.
        QVERIFY(!readAll(settingsFile()).contains("s3cret"));
        QVERIFY(decodeSettingsFileIndependently(readAll(settingsFile()), ZOVLUMO_SETTINGS_KEY, &flags)
                    .contains("<smtpPassword>s3cret</smtpPassword>"));
    }

    void readsFileWrittenByAnotherBuild()
    {
        QVERIFY(QDir().mkpath(appDir() + "/repository/settings"));
        // Written before any LMRepository runs, so Initialize meets a file it did not write.
        writeAll(settingsFile(), encodeSettingsFileIndependently(
                                     "<?xml version=\"1.0\"?>\n<Settings>\n <printsQuantity>4</printsQuantity>\n"
                                     " <finishType>22</finishType>\n <region>US</region>\n"
                                     " <gamma r=\"0.8\" g=\"1\" b=\"1.2\"/>\n"
                                     " <alertSendSmtpRecipients>a@x.org;b@x.org</alertSendSmtpRecipients>\n"
                                     "</Settings>\n",
                                     ZOVLUMO_SETTINGS_KEY));
        LMRepository repo;
        QSignalSpy changed(&repo, &LMRepository::settingsChanged);
        QVERIFY(repo.Initialize());
        // Loading an existing file does not count as a change, unlike creating defaults on first
        // start.
        QCOMPARE(changed.count(), 0);
        SettingsModel *s = repo.GetSettings();
        QCOMPARE(s->PrintsQuantity(), 4);
        // The finishType element fills the Overcoat value.
        QCOMPARE(s->Overcoat(), ZovEnums::OVERCOAT_FINISH_LUSTER);
        QCOMPARE(s->Region(), QString("US"));
        QCOMPARE(s->Gamma().r, 0.8);
        QCOMPARE(s->Gamma().b, 1.2);
        // Recipients are stored as one semicolon-separated text and split back into a list.
        QCOMPARE(s->AlertSendSmtpRecipients(), (QStringList{ "a@x.org", "b@x.org" }));
        QCOMPARE(s->SmtpPort(), 465); // absent: default kept
    }

    void everySettingSurvivesSaveAndLoad()
    {
        {
            // Saved by one repository and read by a new one, so the values come from the file, not
            // from a model still in memory.
            LMRepository repo;
            QVERIFY(repo.Initialize());
            SettingsModel *s = repo.GetSettings();
            s->SetPrintsQuantity(3);
            s->SetOvercoat(ZovEnums::OVERCOAT_FINISH_FINEMATTE);
            s->SetPartialMatteOvercoat(ZovEnums::OVERCOAT_FINISH_PMATTE13);
            s->SetResolution(ZovEnums::RES_300_X_600DPI);
            s->SetMetrics(ZovEnums::Cm);
            s->SetLanguage("it_IT");
            s->SetRegion("Asia");
            s->SetStartMinimized(true);
            s->SetArchiveImages(false);
            s->SetHighDensity(false);
            s->SetMinRemainingPrintsWarning(50);
            s->SetMinRemainingPrintsError(5);
            s->SetMinRemainingPrintsErrorMessage(true);
            s->SetMultiCutSecsTimeout(42);
            s->SetTwoInchesCutOffset(-7);
            s->SetDecurl(false);
            s->SetLx7ColorProfile("a1.icm");
            s->SetVt15ColorProfile("a2.icm");
            s->SetVt25ColorProfile("a3.icm");
            s->SetVt330ColorProfile("a4.icc");
            s->SetVt450PpColorProfile("a5.icc");
            s->SetVt450SdColorProfile("a6.icc");
            s->SetPz270PdColorProfile("a7.icc");
            s->SetPz270SdColorProfile("a8.icc");
            // Values holding parentheses, ampersands, angle brackets, spaces and non-ASCII bytes
            // test escaping and encoding on the way through the file.
            s->SetVt330MmColorProfile("a9 (Metallic).icm");
            s->SetVt450MmColorProfile("a10 & <b>.icm");
            s->SetAdditionalLMPath("/srv/hot folder");
            s->SetUseIcm(false);
            s->SetUseAutoCorrection(true);
            s->SetSyncChannels(true);
            // 2/3 has no exact decimal form; reading it back equal requires the written number to
            // keep full double precision.
            s->SetGamma(ColorRGBSetting(0.8, 1.25, 2.0 / 3.0));
            s->SetBrightness(ColorRGBSetting(-10, 0, 10));
            s->SetContrast(ColorRGBSetting(5, 6, 7));
            s->SetRGB(ColorRGBSetting(-30, 1, 2));
            s->SetSaturation(120);
            s->SetSharpness(25);
            s->SetSmtpHost("smtp.example.com");
            s->SetSmtpPort(587);
            s->SetSmtpUser("ops");
            // The UTF-8 bytes for a-umlaut plus ';' and angle brackets test both encoding and the
            // recipients' separator character in a plain value.
            s->SetSmtpPassword("p\xc3\xa4ss;<word>");
            s->SetScheduledSendEnabled(true);
            s->SetScheduledSendTime(QTime(18, 45, 30));
            s->SetScheduledSendRetryTime(5);
            s->SetScheduledSendSmtpSender("station@example.com");
            s->SetScheduledSendSmtpRecipients({ "a@example.com", "b@example.com" });
            s->SetAlertSendEnabled(true);
            s->SetAlertSendPaperError(true);
            s->SetAlertSendPaperWarning(33);
            s->SetAlertSendSmtpSender("alerts@example.com");
            s->SetAlertSendSmtpRecipients({ "c@example.com" });
            QVERIFY(repo.SaveSettings(s));
        }
        LMRepository repo;
        QVERIFY(repo.Initialize());
        SettingsModel *s = repo.GetSettings();
        QCOMPARE(s->PrintsQuantity(), 3);
        QCOMPARE(s->Overcoat(), ZovEnums::OVERCOAT_FINISH_FINEMATTE);
        QCOMPARE(s->PartialMatteOvercoat(), ZovEnums::OVERCOAT_FINISH_PMATTE13);
        QCOMPARE(s->Resolution(), ZovEnums::RES_300_X_600DPI);
        QCOMPARE(s->Metrics(), ZovEnums::Cm);
        QCOMPARE(s->Language(), QString("it_IT"));
        QCOMPARE(s->Region(), QString("Asia"));
        QCOMPARE(s->IsStartMinimized(), true);
        QCOMPARE(s->IsArchiveImages(), false);
        QCOMPARE(s->IsHighDensity(), false);
        QCOMPARE(s->MinRemainingPrintsWarning(), 50);
        QCOMPARE(s->MinRemainingPrintsError(), 5);
        QCOMPARE(s->MinRemainingPrintsErrorMessage(), true);
        QCOMPARE(s->MultiCutSecsTimeout(), 42);
        QCOMPARE(s->TwoInchesCutOffset(), -7);
        QCOMPARE(s->IsDecurl(), false);
        QCOMPARE(s->Lx7ColorProfile(), QString("a1.icm"));
        QCOMPARE(s->Vt15ColorProfile(), QString("a2.icm"));
        QCOMPARE(s->Vt25ColorProfile(), QString("a3.icm"));
        QCOMPARE(s->Vt330ColorProfile(), QString("a4.icc"));
        QCOMPARE(s->Vt450PpColorProfile(), QString("a5.icc"));
        QCOMPARE(s->Vt450SdColorProfile(), QString("a6.icc"));
        QCOMPARE(s->Pz270PdColorProfile(), QString("a7.icc"));
        QCOMPARE(s->Pz270SdColorProfile(), QString("a8.icc"));
        QCOMPARE(s->Vt330MmColorProfile(), QString("a9 (Metallic).icm"));
        QCOMPARE(s->Vt450MmColorProfile(), QString("a10 & <b>.icm"));
        QCOMPARE(s->AdditionalLMPath(), QString("/srv/hot folder"));
        QCOMPARE(s->IsUseIcm(), false);
        QCOMPARE(s->IsUseAutoCorrection(), true);
        QCOMPARE(s->IsSyncChannels(), true);
        QCOMPARE(s->Gamma().r, 0.8);
        QCOMPARE(s->Gamma().g, 1.25);
        // Compared exactly, not with a tolerance, so rounding on save would fail here.
        QCOMPARE(s->Gamma().b, 2.0 / 3.0);
        QCOMPARE(s->Brightness().r, -10.0);
        QCOMPARE(s->Brightness().b, 10.0);
        QCOMPARE(s->Contrast().g, 6.0);
        QCOMPARE(s->RGB().r, -30.0);
        QCOMPARE(s->RGB().b, 2.0);
        QCOMPARE(s->Saturation(), 120);
        QCOMPARE(s->Sharpness(), 25);
        QCOMPARE(s->SmtpHost(), QString("smtp.example.com"));
        QCOMPARE(s->SmtpPort(), 587);
        QCOMPARE(s->SmtpUser(), QString("ops"));
        QCOMPARE(s->SmtpPassword(), QString::fromUtf8("p\xc3\xa4ss;<word>"));
        QCOMPARE(s->IsScheduleSendEnabled(), true);
        QCOMPARE(s->ScheduledSendTime(), QTime(18, 45, 30));
        QCOMPARE(s->ScheduledSendRetryTime(), 5);
        QCOMPARE(s->ScheduledSendSmtpSender(), QString("station@example.com"));
        QCOMPARE(s->ScheduledSendSmtpRecipients(), (QStringList{ "a@example.com", "b@example.com" }));
        QCOMPARE(s->IsAlertSendEnabled(), true);
        QCOMPARE(s->IsAlertSendPaperError(), true);
        QCOMPARE(s->AlertSendPaperWarning(), 33);
        QCOMPARE(s->AlertSendSmtpSender(), QString("alerts@example.com"));
        QCOMPARE(s->AlertSendSmtpRecipients(), QStringList{ "c@example.com" });
    }

    void emptyRecipientListsStayEmpty()
    {
        {
            // Defaults are written by a first start and then read by a second.
            LMRepository repo;
            QVERIFY(repo.Initialize());
        }
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // An empty stored list must read back as an empty list, not as a list holding one empty
        // string.
        QCOMPARE(repo.GetSettings()->ScheduledSendSmtpRecipients(), QStringList());
        QCOMPARE(repo.GetSettings()->AlertSendSmtpRecipients(), QStringList());
    }

    void badSettingsFileFailsAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Rows cover an empty file, bytes that are not base64 of a scrambled body, a key differing
        // in its lowest bit so the CRC check fails, and a file that unscrambles correctly but is
        // not well-formed XML.
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("not base64 of a scrambled text") << QByteArray("<Settings></Settings>");
        QTest::newRow("other key") << encodeSettingsFileIndependently("<Settings/>", ZOVLUMO_SETTINGS_KEY ^ 1);
        QTest::newRow("not well-formed") << encodeSettingsFileIndependently("<Settings><a>", ZOVLUMO_SETTINGS_KEY);
    }

    void badSettingsFileFailsAndIsKept()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(appDir() + "/repository/settings"));
        writeAll(settingsFile(), content);
        {
            LMRepository repo;
            // Initialize fails on a file it cannot read; it does not replace it with defaults.
            QVERIFY(!repo.Initialize());
            // The reason names the file, for the operator's message.
            QVERIFY2(repo.LastError().startsWith(QStringLiteral("The settings ")) && repo.LastError().contains(settingsFile()),
                     qPrintable(repo.LastError()));
        }
        // The unreadable file is left byte for byte as it was, so the operator can still recover
        // it.
        QCOMPARE(readAll(settingsFile()), content);
        QVERIFY(QFile::remove(settingsFile()));
        LMRepository repo;
        // With the file gone, a start writes defaults again and clears the previous error.
        QVERIFY(repo.Initialize());
        QCOMPARE(repo.LastError(), QString());
        // 1 is the default prints quantity, confirming nothing from the bad file was kept.
        QCOMPARE(repo.GetSettings()->PrintsQuantity(), 1);
    }

    // A settings file of a few hundred kilobytes that unpacks to 128 MiB of
    // valid XML: refused quickly with the reason, unpacking stopped at the
    // bound, and the file kept as it is.
    void settingsFileThatInflatesIsRefused()
    {
        // The 128 MiB of spaces sit inside a comment, so the unpacked text would be well-formed
        // XML; only its size should cause refusal.
        QByteArray xml = "<?xml version=\"1.0\"?>\n<Settings>\n <printsQuantity>4</printsQuantity>\n<!--";
        xml.append(QByteArray(128 * 1024 * 1024, ' '));
        xml.append("-->\n</Settings>\n");
        SimpleCrypt writer(ZOVLUMO_SETTINGS_KEY);
        // Compression is forced, so the spaces pack down to a file well under the file-size bound.
        writer.setCompressionMode(SimpleCrypt::CompressionAlways);
        const QByteArray content = writer.encryptToByteArray(xml).toBase64();
        // Frees the 128 MiB text before the repository runs.
        xml.clear();
        // The packed file passes the file-size check, so refusal has to come from the unpacking
        // bound.
        QVERIFY(content.size() < LMRepository::s_maxSettingsFileBytes);
        QVERIFY(QDir().mkpath(appDir() + "/repository/settings"));
        writeAll(settingsFile(), content);

        LMRepository repo;
        QVERIFY(!repo.Initialize());
        QVERIFY2(repo.LastError().contains(settingsFile()) && repo.LastError().contains("more than"),
                 qPrintable(repo.LastError()));
        // After this failure a settings object exists with default values, unlike
        // folderThatCannotBeMadeFailsInitialize where none is made.
        QCOMPARE(repo.GetSettings()->PrintsQuantity(), 1);
        QCOMPARE(readAll(settingsFile()), content);

        QString reason;
        bool tooLarge = false;
        SettingsModel model;
        // The static reader gives the same reason as Initialize and sets tooLarge, so a caller can
        // tell an oversize file from other failures.
        QVERIFY(!LMRepository::ReadSettingsFile(settingsFile(), &model, &reason, &tooLarge));
        QVERIFY(tooLarge);
        QCOMPARE(reason, repo.LastError());
    }

    void folderThatCannotBeMadeFailsInitialize()
    {
        // The program folder is a plain file, so no folder can be made beneath it.
        writeAll(appDir() + "/plainfile", "x");
        Repository::Create(appDir() + "/plainfile");
        LMRepository repo;
        QVERIFY(!repo.Initialize());
        QCOMPARE(repo.LastError(), QStringLiteral("The folder %1/plainfile/repository cannot be created.").arg(appDir()));
        // When the repository folder cannot be made, no settings object is created at all.
        QCOMPARE(repo.GetSettings(), nullptr);
    }

    void repositoryLivesInTheStationFolder()
    {
        // An installed program's folder stays as it was; the repository is
        // made in the station's folder.
        const QString program = appDir() + "/opt";
        const QString station = appDir() + "/home/ZovLumo";
        QVERIFY(QDir().mkpath(program));
        // With a station folder given, the repository is built there and not in the program
        // folder.
        Repository::Create(program, station);
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QCOMPARE(repo.GetRepositoryPath(), station + "/repository");
        QVERIFY(QFileInfo::exists(station + "/repository/settings/settings.xml"));
        // Hidden entries are listed too, so even a hidden file left in the program folder fails
        // the test.
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void unknownProgramDirectoryFailsInitialize()
    {
        // An empty program folder must not resolve to a path relative to the filesystem root.
        Repository::Create(QString());
        const bool existed = QFileInfo::exists("/repository");
        LMRepository repo;
        QVERIFY(!repo.Initialize());
        QCOMPARE(repo.GetSettings(), nullptr);
        // Only checked when /repository did not already exist, since a folder that was already
        // there proves nothing either way.
        if (!existed)
            QVERIFY(!QFileInfo::exists("/repository"));
    }

    void reloadKeepsValuesOfMissingElements()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // Values set in memory and never saved; the reload below must not reset them.
        repo.GetSettings()->SetSaturation(77);
        repo.GetSettings()->SetPrintsQuantity(9);
        writeAll(settingsFile(), encodeSettingsFileIndependently(
                                     "<Settings><printsQuantity>2</printsQuantity></Settings>", ZOVLUMO_SETTINGS_KEY));
        QSignalSpy changed(&repo, &LMRepository::settingsChanged);
        QVERIFY(repo.ReloadSettings());
        // Reloading does not emit settingsChanged, even though a value changes.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(repo.GetSettings()->PrintsQuantity(), 2);
        // Saturation is absent from the file, so the in-memory value stays.
        QCOMPARE(repo.GetSettings()->Saturation(), 77);

        writeAll(settingsFile(), QByteArray());
        // A failed reload leaves every value as the last successful load set it.
        QVERIFY(!repo.ReloadSettings());
        QCOMPARE(repo.GetSettings()->PrintsQuantity(), 2);
    }

    void failedSettingsWriteKeepsOldFile()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        const QByteArray before = readAll(settingsFile());
        // The old file is already far past the 64-byte limit below, so any attempt to write a new
        // one, or to rewrite the old content in place, must fail.
        QVERIFY(before.size() > 200);
        QSignalSpy changed(&repo, &LMRepository::settingsChanged);
        // 4000 characters guarantee the new content cannot fit under the limit either.
        repo.GetSettings()->SetSmtpHost(QString(4000, QLatin1Char('h')));
        bool saved = true;
        {
            FileSizeLimit limit(64);
            QVERIFY(limit.active());
            // The limit is lifted at the end of the block, before the checks run.
            saved = repo.SaveSettings(repo.GetSettings());
        }
        QVERIFY(!saved);
        // No signal on a failed save.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(readAll(settingsFile()), before);
        // Hidden files are listed too, so no leftover file from the failed write may remain in the
        // settings folder.
        QCOMPARE(QDir(appDir() + "/repository/settings").entryList(QDir::Files | QDir::Hidden),
                 QStringList{ "settings.xml" });
        // With the limit gone the same save succeeds and emits once.
        QVERIFY(repo.SaveSettings(repo.GetSettings()));
        QCOMPARE(changed.count(), 1);
    }

    void bordersRoundTripAndFileForm()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // CSP_6x4 uses the folder named 4x6, the inch name with the sizes in that order.
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6"));

        QList<BorderModel *> list;
        BorderModel *frame = makeBorder("My Frame", true, false);
        frame->SetHorizontalImagePath("h.png");
        frame->SetHorizontalImageWidth(1800);
        frame->SetHorizontalImageHeight(1200);
        frame->SetHorizontalImageHole(QRect(10, 20, 50, 40));
        frame->SetVerticalImagePath("v & w.png");
        frame->SetVerticalImageWidth(1200);
        frame->SetVerticalImageHeight(1800);
        frame->SetVerticalImageHole(QRect(5, 6, 7, 8));
        list << frame << makeBorder("Matte dots", false, true);

        QSignalSpy changed(&repo, &LMRepository::bordersChanged);
        QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_6x4));
        QCOMPARE(changed.count(), 1);
        // SaveBorders writes the file only; the in-memory map changes on reload.
        QCOMPARE(repo.GetBorders()->value(ZovEnums::CSP_6x4).size(), 0); // the map is not touched

        const QString text = QString::fromUtf8(readAll(repo.GetBordersFolderPath() + "/4x6/borders.xml"));
        // Elements of each border are written one per line, indented by one space, in the order
        // shown.
        QVERIFY(text.startsWith("<?xml version=\"1.0\"?>\n<Borders>\n<Border>\n <isEnabled>true</isEnabled>\n"
                                " <isPartialMattePattern>false</isPartialMattePattern>\n <name>My Frame</name>\n"));
        QVERIFY(text.endsWith("</Border>\n</Borders>\n"));
        QCOMPARE(text.count("<Border>"), 2);
        // The saved models belong to the test; the reload below builds new ones from the file.
        qDeleteAll(list);

        QVERIFY(repo.ReloadBorders());
        // Reloading does not emit bordersChanged.
        QCOMPARE(changed.count(), 1);
        const QList<BorderModel *> back = repo.GetBorders()->value(ZovEnums::CSP_6x4);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0]->Name(), QString("My Frame"));
        QCOMPARE(back[0]->IsEnabled(), true);
        QCOMPARE(back[0]->IsPartialMattePattern(), false);
        QCOMPARE(back[0]->HorizontalImagePath(), QString("h.png"));
        QCOMPARE(back[0]->HorizontalImageWidth(), 1800);
        QCOMPARE(back[0]->HorizontalImageHeight(), 1200);
        QCOMPARE(back[0]->HorizontalImageHole(), QRect(10, 20, 50, 40));
        QCOMPARE(back[0]->VerticalImagePath(), QString("v & w.png"));
        QCOMPARE(back[0]->VerticalImageWidth(), 1200);
        QCOMPARE(back[0]->VerticalImageHeight(), 1800);
        QCOMPARE(back[0]->VerticalImageHole(), QRect(5, 6, 7, 8));
        QCOMPARE(back[1]->Name(), QString("Matte dots"));
        QCOMPARE(back[1]->IsPartialMattePattern(), true);
        // Absent values read back as -1 for sizes and an all-zero rectangle for holes.
        QCOMPARE(back[1]->HorizontalImageWidth(), -1);
        QCOMPARE(back[1]->VerticalImageHole(), QRect(0, 0, 0, 0));
        // Loaded records have no parent; the repository's deferred deletion in
        // reloadDropsOldRecordsLater shows how old ones are removed.
        QCOMPARE(back[0]->parent(), nullptr);

        // Loaded the same way at start-up.
        LMRepository second;
        QVERIFY(second.Initialize());
        QCOMPARE(second.GetBorders()->value(ZovEnums::CSP_6x4).size(), 2);
    }

    void emptyBorderListRoundTrip()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // CSP_8x4x2 maps to the folder "(4x8)x2".
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/(4x8)x2"));
        QVERIFY(repo.SaveBorders({}, ZovEnums::CSP_8x4x2));
        QCOMPARE(readAll(repo.GetBordersFolderPath() + "/(4x8)x2/borders.xml"),
                 QByteArray("<?xml version=\"1.0\"?>\n<Borders>\n</Borders>\n"));
        QVERIFY(repo.ReloadBorders());
        // The size appears in the map with an empty list, not missing.
        QVERIFY(repo.GetBorders()->contains(ZovEnums::CSP_8x4x2));
        QVERIFY(repo.GetBorders()->value(ZovEnums::CSP_8x4x2).isEmpty());
    }

    void bordersWriteNeedsFolderAndKeepsOldFileOnFailure()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QSignalSpy changed(&repo, &LMRepository::bordersChanged);
        QList<BorderModel *> list{ makeBorder("A", true, false) };
        // SaveBorders does not create the size folder; without it the save fails and emits
        // nothing.
        QVERIFY(!repo.SaveBorders(list, ZovEnums::CSP_5x7)); // no size folder
        QCOMPARE(changed.count(), 0);

        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/5x7"));
        QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_5x7));
        const QString file = repo.GetBordersFolderPath() + "/5x7/borders.xml";
        const QByteArray before = readAll(file);
        // Forty more borders make the new file much longer than the old one, so it cannot fit
        // under a limit just 16 bytes above the old size.
        for (int i = 0; i < 40; ++i)
            list << makeBorder(QString("B%1").arg(i), false, false);
        bool saved = true;
        {
            FileSizeLimit limit(before.size() + 16);
            QVERIFY(limit.active());
            saved = repo.SaveBorders(list, ZovEnums::CSP_5x7);
        }
        QVERIFY(!saved);
        QCOMPARE(readAll(file), before);
        // The one signal is from the earlier successful save; the failed one emits nothing.
        QCOMPARE(changed.count(), 1);
        qDeleteAll(list);
    }

    void malformedBordersFileMeansNoBorders()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/8x8"));
        writeAll(repo.GetBordersFolderPath() + "/8x8/borders.xml", "<Borders><Border><name>x</name>");
        // A malformed file does not fail the reload; that size just has no borders.
        QVERIFY(repo.ReloadBorders());
        QVERIFY(repo.GetBorders()->value(ZovEnums::CSP_8x8).isEmpty());
    }

    // Settings and borders files can come from an imported archive: one
    // that is a link is not read (its target may be anything), and
    // neither is one far larger than the station ever writes.
    // The most borders the setting tabs let one print size have, with the
    // longest names a folder takes, are written and read back at the next
    // start (110 and more borders once came back as none, and the next save
    // wrote the short list over the file); one more is refused.
    void manyBordersOfOneSizeSurviveASaveAndAStart_data()
    {
        // The second row uses the most borders a size may hold with 250-character names.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::newRow("120 borders") << 120 << 24;
        QTest::newRow("the most, longest names") << LMRepository::s_maxBordersPerSize << 250;
    }
    void manyBordersOfOneSizeSurviveASaveAndAStart()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        QList<BorderModel *> list;
        {
            LMRepository repo;
            QVERIFY(repo.Initialize());
            QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6"));
            for (int i = 0; i < count; ++i) {
                // Escaping makes each "&" five bytes in the file.
                const QString name = QString("%1 ").arg(i, 4, 10, QLatin1Char('0'))
                                     + QString("&").repeated(nameLength - 5);
                BorderModel *border = makeBorder(name, i == 0, i % 2 == 1);
                // The same name is used as both image paths, tripling its share of the file's
                // size; a name without slashes is a valid file name inside the folder.
                border->SetHorizontalImagePath(name);
                border->SetVerticalImagePath(name);
                border->SetHorizontalImageWidth(1800);
                border->SetHorizontalImageHole(QRect(10, 20, 1000, 800));
                list << border;
            }
            QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_6x4));
            // One more would not be read back: refused, the file kept.
            const QByteArray before = readAll(repo.GetBordersFolderPath() + "/4x6/borders.xml");
            // Past 64 KiB, so a reader with a smaller buffer or bound would not cover the whole
            // file.
            QVERIFY(before.size() > 64 * 1024);
            if (count == LMRepository::s_maxBordersPerSize) {
                // One past s_maxBordersPerSize: the save is refused before writing, leaving the
                // file exactly as it was.
                list << makeBorder("one too many", false, false);
                QVERIFY(!repo.SaveBorders(list, ZovEnums::CSP_6x4));
                delete list.takeLast();
                QCOMPARE(readAll(repo.GetBordersFolderPath() + "/4x6/borders.xml"), before);
            }
        }
        // A new repository reads the file from disk, as a start would.
        LMRepository next;
        QVERIFY(next.Initialize());
        const QList<BorderModel *> back = next.GetBorders()->value(ZovEnums::CSP_6x4);
        QCOMPARE(back.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(back[i]->Name(), list[i]->Name());
            QCOMPARE(back[i]->VerticalImagePath(), list[i]->Name());
            QCOMPARE(back[i]->HorizontalImageHole(), QRect(10, 20, 1000, 800));
            QCOMPARE(back[i]->IsPartialMattePattern(), i % 2 == 1);
        }
        // The test's list still owns the models it made; the repository's loaded copies belong to
        // it.
        qDeleteAll(list);
    }

    // A borders file that cannot be read at start (damaged, hostile, of a
    // shape the station never writes) is told to the operator as an event
    // and moved aside under a name that says so; the next save of that size
    // writes a new file and never touches it.
    void anUnreadableBordersFileIsKeptAsideWithAnEvent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        // Each row pairs a content with a word the event must contain, so the test checks that the
        // reason is named and not only that the file was refused.
        QTest::newRow("not well-formed") << QByteArray("<Borders><Border><name>x</name>") << "line";
        // 349000 repetitions of "<a>" make 1,047,000 bytes, about a megabyte of nesting.
        QTest::newRow("nested a megabyte deep")
            << "<Borders><Border><name>x</name>" + QByteArray("<a>").repeated(349000) + "</Border></Borders>"
            << "\"a\"";
        QTest::newRow("more borders than a size holds")
            << "<Borders>" + QByteArray("<Border><name>x</name></Border>").repeated(LMRepository::s_maxBordersPerSize + 1)
                   + "</Borders>"
            << "more than";
        QTest::newRow("another root") << QByteArray("<Settings><Border><name>x</name></Border></Settings>")
                                      << "Settings";
        // Padding the writer never makes: an element of another name, a
        // value given twice, an attribute on a plain value.
        QTest::newRow("an element the writer never makes")
            << QByteArray("<Borders><Border><name>x</name><padding>y</padding></Border></Borders>") << "padding";
        QTest::newRow("a value twice")
            << QByteArray("<Borders><Border><name>x</name><name>y</name></Border></Borders>") << "more than once";
        QTest::newRow("an attribute on a plain value")
            << QByteArray("<Borders><Border><name pad=\"1\">x</name></Border></Borders>") << "pad";
    }
    void anUnreadableBordersFileIsKeptAsideWithAnEvent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        {
            LMRepository repo;
            // A first start creates the folders and default settings before the bad file is
            // planted.
            QVERIFY(repo.Initialize());
        }
        const QString folder = appDir() + "/repository/borders/8x8";
        QVERIFY(QDir().mkpath(folder));
        writeAll(folder + "/borders.xml", content);

        LMRepository repo;
        s_events.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&TestLMRepository::captureEvents);
        // The handler is removed right after Initialize, so only events raised by this start are
        // captured.
        const bool started = repo.Initialize();
        qInstallMessageHandler(previous);
        // A bad borders file does not make the start fail.
        QVERIFY(started);
        QVERIFY(repo.GetBorders()->value(ZovEnums::CSP_8x8).isEmpty());

        // Moved aside under a name of the form borders.unreadable-*.xml, in the same folder, with
        // its content unchanged.
        const QStringList aside = QDir(folder).entryList({"borders.unreadable-*.xml"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(folder + "/" + aside.first()), content);
        // The original name is freed, so the next save can write a new file there.
        QVERIFY(!QFileInfo::exists(folder + "/borders.xml"));
        QCOMPARE(s_events.size(), 1);
        // The event names the original path, the new name and the reason.
        QVERIFY2(s_events.first().contains(folder + "/borders.xml") && s_events.first().contains(aside.first())
                     && s_events.first().contains(why),
                 qPrintable(s_events.first()));

        QList<BorderModel *> list{makeBorder("Frame", true, false)};
        QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_8x8));
        qDeleteAll(list);
        // Saving a new borders file leaves the moved-aside file untouched.
        QCOMPARE(readAll(folder + "/" + aside.first()), content);
        QCOMPARE(QDir(folder).entryList({"borders.unreadable-*.xml"}, QDir::Files), aside);
        LMRepository next;
        // The new file is read at the next start, now that the bad one is aside.
        QVERIFY(next.Initialize());
        QCOMPARE(next.GetBorders()->value(ZovEnums::CSP_8x8).size(), 1);
    }

    // Junk planted as the borders files of every size, each as large as a
    // borders file may be: a start puts each aside after its first bytes
    // (the reading stops at the first thing that is not the station's
    // shape), not after reading it whole, and reads the borders of the
    // size that holds real ones.
    void junkBordersFilesArePutAsideAfterTheirFirstBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("text inside the root") << "text";
        QTest::newRow("a tag of many attributes") << "attributes";
        QTest::newRow("elements nested deep") << "nested";
        QTest::newRow("a document type declaration") << "doctype";
    }
    void junkBordersFilesArePutAsideAfterTheirFirstBytes()
    {
        QFETCH(QString, kind);
        // Every planted file is exactly the largest size a borders file may have.
        const QByteArray junk = junkBordersFile(kind);
        const QStringList planted = plantJunkBorders(junk);
        // plantJunkBorders reports failure only through the test's failed state, so it is checked
        // before continuing.
        if (QTest::currentTestFailed())
            return;

        LMRepository repo;
        s_events.clear();
        // Measured after planting, so only what Initialize reads counts.
        const qint64 readBefore = bytesRead();
        // Without /proc/self/io the reading bound cannot be checked, so the test is skipped rather
        // than passed.
        if (readBefore < 0)
            QSKIP("the system does not tell how much this process read");
        const QtMessageHandler previous = qInstallMessageHandler(&TestLMRepository::captureEvents);
        const bool started = repo.Initialize();
        qInstallMessageHandler(previous);
        // Taken right after Initialize and before the checks, which themselves read files.
        const qint64 read = bytesRead() - readBefore;
        QVERIFY(started);
        QCOMPARE(repo.GetBorders()->value(ZovEnums::CSP_8x8).size(), 1);
        for (const QString &folder : std::as_const(planted)) {
            QVERIFY(!QFileInfo::exists(folder + "/borders.xml"));
            const QStringList aside = QDir(folder).entryList({"borders.unreadable-*.xml"}, QDir::Files);
            QCOMPARE(aside.size(), 1);
            // Moved aside whole and unchanged in size, though only its first bytes were read.
            QCOMPARE(QFileInfo(folder + "/" + aside.first()).size(), junk.size());
        }
        // One event for each junk file, none for the good 8x8 file.
        QCOMPARE(s_events.size(), planted.size());
        // All of them together cost less than reading one of them.
        QVERIFY2(read >= 0 && read < junk.size(),
                 qPrintable(QString("%1 bytes read for %2 files of %3 bytes").arg(read).arg(planted.size()).arg(junk.size())));
    }

#ifdef ZOV_BENCH
    // Benchmark: the first start after junk was planted as the borders file
    // of every size but one (29 files of 4 MiB, not in the page cache, as
    // for the first start after they were written), against a tenth of a
    // second.
    void benchAStartAfterJunkBordersFiles()
    {
        // The slot fails before timing anything if planting failed.
        const QStringList planted = plantJunkBorders(junkBordersFile("random"));
        if (QTest::currentTestFailed())
            return;
        // Each file is flushed to disk and its cached pages dropped, so the start below reads from
        // disk as a first start after writing would.
        for (const QString &folder : planted) {
            QFile file(folder + "/borders.xml");
            QVERIFY(file.open(QIODevice::ReadOnly));
            ::fdatasync(file.handle());
            ::posix_fadvise(file.handle(), 0, 0, POSIX_FADV_DONTNEED);
        }
        QElapsedTimer timer;
        timer.start();
        LMRepository repo;
        const QtMessageHandler previous = qInstallMessageHandler(&TestLMRepository::captureEvents);
        const bool started = repo.Initialize();
        qInstallMessageHandler(previous);
        // Only Initialize is timed; the planting and cache dropping above are not.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QVERIFY(started);
        // Reports the time against a budget of 100 milliseconds.
        printBenchFigure("a start after 29 junk borders files of 4 MiB", ms, 100);
    }
#endif

    // Every name an unreadable borders file could be kept under is taken
    // (the hundred names of every second of the next two minutes): the
    // file is still moved aside, under a name of its own, and the next
    // save never overwrites it.
    void anUnreadableBordersFileIsKeptAsideWhenEveryNameIsTaken()
    {
        {
            LMRepository repo;
            QVERIFY(repo.Initialize());
        }
        const QString folder = appDir() + "/repository/borders/8x8";
        QVERIFY(QDir().mkpath(folder));
        // A malformed file, so Initialize will move it aside.
        const QByteArray content("<Borders><Border><name>x</name>");
        writeAll(folder + "/borders.xml", content);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList planted;
        // 123 seconds from two before now to 120 after, each with 100 names, 12,300 files in all;
        // the earlier seconds cover a clock moving between this loop and the start.
        for (int second = -2; second <= 120; ++second) {
            // UTC stamps, in the pattern the moved-aside names are expected to use.
            const QString stamp = now.addSecs(second).toString("yyyyMMdd-HHmmss");
            for (int n = 0; n < 100; ++n)
                planted << QString("borders.unreadable-%1%2.xml").arg(stamp, n == 0 ? QString() : QString("-%1").arg(n));
        }
        for (const QString &name : std::as_const(planted))
            writeAll(folder + "/" + name, "planted");

        LMRepository repo;
        s_events.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&TestLMRepository::captureEvents);
        const bool started = repo.Initialize();
        qInstallMessageHandler(previous);
        QVERIFY(started);
        // The original is still moved out of the way even though every planned name is taken.
        QVERIFY(!QFileInfo::exists(folder + "/borders.xml"));
        QStringList aside = QDir(folder).entryList({"borders.unreadable-*.xml"}, QDir::Files);
        for (const QString &name : std::as_const(planted))
            aside.removeOne(name);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(folder + "/" + aside.first()), content);
        QCOMPARE(s_events.size(), 1);
        QVERIFY2(s_events.first().contains(aside.first()), qPrintable(s_events.first()));

        QList<BorderModel *> list{makeBorder("Frame", true, false)};
        QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_8x8));
        qDeleteAll(list);
        QCOMPARE(readAll(folder + "/" + aside.first()), content);
        // The planted files, here the first one, are never overwritten by the move or by the next
        // save.
        QCOMPARE(readAll(folder + "/" + planted.first()), QByteArray("planted"));
    }

    // Every print size full (500 borders each, 15,000 in all) once made
    // each start spend seconds reading borders: the borders of all sizes
    // together are bounded as well. A start reads the sizes in order up to
    // the bound; a file that would pass it is kept aside with an event, as
    // an unreadable one, and its size starts empty. ReadBorders (the
    // import's check) names the first such file with the reason.
    void theBordersOfAllSizesTogetherAreBounded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("perFile");
        QTest::addColumn<int>("readSizes");
        QTest::addColumn<QString>("why");
        // The first row fills a file with exactly s_maxBordersPerSize borders for every size.
        QByteArray full = "<?xml version=\"1.0\"?>\n<Borders>\n";
        for (int i = 0; i < LMRepository::s_maxBordersPerSize; ++i)
            full += "<Border><name>Frame " + QByteArray::number(i) + "</name></Border>\n";
        full += "</Borders>\n";
        // readSizes is how many full files fit under s_maxBordersInAll; the reason must state that
        // count.
        QTest::newRow("every size full") << full << LMRepository::s_maxBordersPerSize
                                         << LMRepository::s_maxBordersInAll / LMRepository::s_maxBordersPerSize
                                         << QString::number(LMRepository::s_maxBordersInAll);
        // The second row holds one border and a long comment, bounded by bytes rather than by
        // count.
        const QByteArray one = "<Borders><Border><name>Frame</name></Border><!--";
        QTest::newRow("every file at its size bound")
            << one + QByteArray(LMRepository::s_maxBordersFileBytes - one.size() - 16, 'x') + "--></Borders>" << 1
            << int(LMRepository::s_maxBordersBytesInAll / LMRepository::s_maxBordersFileBytes) << QString::number(LMRepository::s_maxBordersBytesInAll / (1024 * 1024)) + " MiB";
    }
    void theBordersOfAllSizesTogetherAreBounded()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, perFile);
        QFETCH(int, readSizes);
        QFETCH(QString, why);
        {
            LMRepository repo;
            QVERIFY(repo.Initialize());
        }
        const QString borders = appDir() + "/repository/borders";
        // The same content goes into every size's folder, in BorderMediaSizes order.
        for (const ZovEnums::ZovMediaSize size : LMRepository::BorderMediaSizes()) {
            const QString folder = borders + "/" + ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches);
            QVERIFY(QDir().mkpath(folder));
            writeAll(folder + "/borders.xml", content);
        }
        // The first sizes fit, the next does not.
        const int fullSizes = readSizes;
        // The bound must be passed before the last size, or there would be nothing over it to
        // check.
        QVERIFY(fullSizes < LMRepository::BorderMediaSizes().size());

        LMRepository::BordersMap checked;
        QString unreadable;
        // ReadBorders with no event output still returns true and names the first file past the
        // bound in unreadable, as a path relative to the borders folder.
        QVERIFY(LMRepository::ReadBorders(borders, &checked, nullptr, &unreadable));
        int total = 0;
        // The models in the checked map are the test's to delete.
        for (const QList<BorderModel *> &list : std::as_const(checked)) {
            total += list.size();
            qDeleteAll(list);
        }
        QCOMPARE(total, fullSizes * perFile);
        // The first size past the bound is the one at index fullSizes, since sizes are read in
        // order.
        const QString firstOver = ZovEnums::ZovMediaSizeToString(LMRepository::BorderMediaSizes().at(fullSizes),
                                                                 ZovEnums::Inches);
        QVERIFY2(unreadable.startsWith(firstOver + "/borders.xml: ") && unreadable.contains(why),
                 qPrintable(unreadable));

        LMRepository repo;
        s_events.clear();
        const QtMessageHandler previous = qInstallMessageHandler(&TestLMRepository::captureEvents);
        const bool started = repo.Initialize();
        qInstallMessageHandler(previous);
        QVERIFY(started);
        total = 0;
        // Sizes before fullSizes are read whole, each later size is empty and has one file moved
        // aside.
        for (int i = 0; i < LMRepository::BorderMediaSizes().size(); ++i) {
            const ZovEnums::ZovMediaSize size = LMRepository::BorderMediaSizes().at(i);
            const int read = repo.GetBorders()->value(size).size();
            QCOMPARE(read, i < fullSizes ? perFile : 0);
            total += read;
            const QString folder = borders + "/" + ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches);
            const QStringList aside = QDir(folder).entryList({"borders.unreadable-*.xml"}, QDir::Files);
            QCOMPARE(aside.size(), i < fullSizes ? 0 : 1);
        }
        QCOMPARE(total, fullSizes * perFile);
        // One event for every size past the bound.
        QCOMPARE(s_events.size(), LMRepository::BorderMediaSizes().size() - fullSizes);
        QVERIFY2(s_events.first().contains(why), qPrintable(s_events.first()));
        // The save checks below need every read size full; the byte-bound row stops here.
        if (perFile < LMRepository::s_maxBordersPerSize)
            return;

        // Saving never passes the bound either: a size that is empty now
        // takes no border while the others hold them all, and takes one
        // once another size has room.
        const ZovEnums::ZovMediaSize empty = LMRepository::BorderMediaSizes().at(fullSizes);
        QList<BorderModel *> one{makeBorder("One", true, false)};
        // With all other sizes holding the total bound, even one border in the empty size is
        // refused.
        QVERIFY(!repo.SaveBorders(one, empty));
        const ZovEnums::ZovMediaSize first = LMRepository::BorderMediaSizes().first();
        // A copy of the first size's pointer list; the last record belongs to the repository's map
        // and is deleted here.
        QList<BorderModel *> fewer = repo.GetBorders()->value(first);
        delete fewer.takeLast();
        QVERIFY(repo.SaveBorders(fewer, first));
        // SaveBorders does not change the map (see bordersRoundTripAndFileForm), so the shorter
        // list is put in it before the empty size is tried again.
        repo.GetBorders()->insert(first, fewer);
        // With room freed in the first size, the empty size now takes one border.
        QVERIFY(repo.SaveBorders(one, empty));
        qDeleteAll(one);
    }

    void linkedOrOversizedFilesAreNotRead()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/8x8"));
        QList<BorderModel *> list{makeBorder("Frame", true, false)};
        QVERIFY(repo.SaveBorders(list, ZovEnums::CSP_8x8));
        qDeleteAll(list);
        // Confirms the real file is readable before it is replaced by a link.
        QVERIFY(repo.ReloadBorders());
        QCOMPARE(repo.GetBorders()->value(ZovEnums::CSP_8x8).size(), 1);

        // The real files move beside the repository; links take their place.
        QTemporaryDir outside;
        const QString bordersFile = repo.GetBordersFolderPath() + "/8x8/borders.xml";
        // The real files move outside the repository and symbolic links with the old names point
        // to them.
        QVERIFY(QFile::rename(settingsFile(), outside.filePath("settings.xml")));
        QVERIFY(QFile::rename(bordersFile, outside.filePath("borders.xml")));
        QVERIFY(QFile::link(outside.filePath("settings.xml"), settingsFile()));
        QVERIFY(QFile::link(outside.filePath("borders.xml"), bordersFile));
        QVERIFY(!repo.ReloadSettings());
        // Settings behind a link are refused with a reason naming the link.
        QVERIFY2(repo.LastError().contains("symbolic link"), qPrintable(repo.LastError()));
        // A linked borders file does not fail the reload; that size just has no borders.
        QVERIFY(repo.ReloadBorders());
        QVERIFY(repo.GetBorders()->value(ZovEnums::CSP_8x8).isEmpty());

        QVERIFY(QFile::remove(settingsFile()));
        // One byte over the settings file bound; refused before its content is looked at.
        writeAll(settingsFile(), QByteArray(LMRepository::s_maxSettingsFileBytes + 1, 'A'));
        QVERIFY(!repo.ReloadSettings());
        QVERIFY2(repo.LastError().contains("larger than"), qPrintable(repo.LastError()));
    }

    void enabledBorderAndPatternLookup()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QList<BorderModel *> list{ makeBorder("off", false, false), makeBorder("pattern", true, true),
                                   makeBorder("first", true, false), makeBorder("second", true, false) };
        // Order matters: "off" is disabled and "pattern" is a pattern, so the first enabled
        // standard border is "first", not "second".
        repo.GetBorders()->insert(ZovEnums::CSP_6x4, list);
        QCOMPARE(repo.GetEnabledStandardBorder(ZovEnums::CSP_6x4)->Name(), QString("first"));
        QCOMPARE(repo.GetEnabledPartialMattePattern(ZovEnums::CSP_6x4)->Name(), QString("pattern"));

        QList<BorderModel *> onlyPattern{ makeBorder("p", true, true) };
        repo.GetBorders()->insert(ZovEnums::CSP_5x5, onlyPattern);
        // A size holding only a pattern has no standard border.
        QCOMPARE(repo.GetEnabledStandardBorder(ZovEnums::CSP_5x5), nullptr);
        QCOMPARE(repo.GetEnabledPartialMattePattern(ZovEnums::CSP_5x5), onlyPattern[0]);

        // A size with no entry in the map gives nullptr for both lookups.
        QCOMPARE(repo.GetEnabledStandardBorder(ZovEnums::CSP_6x2), nullptr);
        QCOMPARE(repo.GetEnabledPartialMattePattern(ZovEnums::CSP_6x2), nullptr);
    }

    void borderPathUsesInchNameAndLowerCase()
    {
        // Metrics set to centimetres must not change folder names, which always use the inch form.
        ZovEnums::SetMetricsSource([] { return ZovEnums::Cm; });
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // The border name becomes a folder named in lower case under the size folder.
        QCOMPARE(repo.GetBorderCompletePath(ZovEnums::CSP_6x4, "My Frame"),
                 appDir() + "/repository/borders/4x6/my frame");
        // Lower case applies beyond ASCII too: the capital E-acute becomes a small one.
        QCOMPARE(repo.GetBorderCompletePath(ZovEnums::CSP_A4x8, QString::fromUtf8("\xc3\x89T\xc3\x89")),
                 appDir() + "/repository/borders/8xA4/" + QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    }

    void borderFolderNamesOfAllSizes()
    {
        LMRepository repo;
        // Folder names in the order GetBorderMediaSizes returns them; 30 sizes, as counted by
        // firstStartCreatesEverything.
        const QStringList expected{ "4x4",    "4x6",  "4.5x4.5", "4.5x6", "4.5x8", "5x7",   "6x8",   "6x9",
                                    "4x8",    "(4x8)x2", "(4x8)x3", "5x8", "8x10",  "8x12",  "5x5",   "6x6",
                                    "7x8",    "8x8",  "8x9",     "4x8D",  "8x8D",  "6x8D",  "8x10D", "8x12D",
                                    "5xA4",   "A5",   "6xA4",    "8xA4",  "A4x10", "A4" };
        QStringList names;
        for (ZovEnums::ZovMediaSize size : repo.GetBorderMediaSizes())
            names << ZovEnums::ZovMediaSizeToString(size, ZovEnums::Inches);
        QCOMPARE(names, expected);
    }

    void unusableBorderNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        // Names that would be empty, a relative folder reference or hold a path separator cannot
        // be used as a folder name.
        QTest::newRow("slash") << "../../settings";
        QTest::newRow("backslash") << "a\\b";
    }

    void unusableBorderNamesAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(!LMRepository::IsValidBorderName(name));
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6"));
        QSignalSpy changed(&repo, &LMRepository::bordersChanged);

        BorderModel bad(name);
        BorderModel good("fine");
        // A single bad name refuses the whole list: no file is written and no signal is sent, even
        // for the good border.
        QVERIFY(!repo.SaveBorders({ &good, &bad }, ZovEnums::CSP_6x4));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QFile::exists(repo.GetBordersFolderPath() + "/4x6/borders.xml"));

        // The same name found in a file is skipped when read.
        QString escaped = name.toHtmlEscaped();
        writeAll(repo.GetBordersFolderPath() + "/4x6/borders.xml",
                 QString("<?xml version=\"1.0\"?>\n<Borders>\n<Border>\n <name>fine</name>\n</Border>\n"
                         "<Border>\n <name>%1</name>\n</Border>\n</Borders>\n")
                     .arg(escaped)
                     .toUtf8());
        // Reading skips only the bad border; the good one loads.
        QVERIFY(repo.ReloadBorders());
        const QList<BorderModel *> loaded = repo.GetBorders()->value(ZovEnums::CSP_6x4);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded[0]->Name(), QString("fine"));

        // And no folder is deleted for it.
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6/keep"));
        // Deleting a border with such a name is refused, so a name like "../../settings" never
        // leads outside the size folder.
        QVERIFY(!repo.DeleteBorderFromFileSystem(&bad, ZovEnums::CSP_6x4));
        QVERIFY(QFileInfo(repo.GetBordersFolderPath() + "/4x6/keep").isDir());
        // The settings file is still there, showing the path-climbing row removed nothing outside
        // the borders.
        QVERIFY(QFileInfo(settingsFile()).isFile());
    }

    // An image path is a file name inside the border's folder: a borders
    // file (an imported one, say) whose image path leads elsewhere has that
    // border skipped, so no outside file is ever read as a frame.
    void borderImagesOutsideTheirFolderAreRefused_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("path");
        // Rows cover climbing out with "..", an absolute path, backslash separators and a bare
        // "..".
        QTest::newRow("horizontal climbs out") << "horizontalImagePath" << "../../../settings/settings.xml";
        QTest::newRow("vertical absolute") << "verticalImagePath" << "/etc/hostname";
        QTest::newRow("backslash") << "horizontalImagePath" << "..\\..\\x.png";
        QTest::newRow("dot dot") << "verticalImagePath" << "..";
    }
    void borderImagesOutsideTheirFolderAreRefused()
    {
        QFETCH(QString, element);
        QFETCH(QString, path);
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6"));
        writeAll(repo.GetBordersFolderPath() + "/4x6/borders.xml",
                 QString("<?xml version=\"1.0\"?>\n<Borders>\n"
                         "<Border>\n <name>fine</name>\n <horizontalImagePath>h.png</horizontalImagePath>\n</Border>\n"
                         "<Border>\n <name>bad</name>\n <%1>%2</%1>\n</Border>\n</Borders>\n")
                     .arg(element, path.toHtmlEscaped())
                     .toUtf8());
        QVERIFY(repo.ReloadBorders());
        const QList<BorderModel *> loaded = repo.GetBorders()->value(ZovEnums::CSP_6x4);
        QCOMPARE(loaded.size(), 1);
        // Only the bad border is skipped; the good one keeps its plain image file name.
        QCOMPARE(loaded[0]->Name(), QString("fine"));
        QCOMPARE(loaded[0]->HorizontalImagePath(), QString("h.png"));
    }

    void deleteBorderFolder()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        // The folder name is the lower-case form of the border name.
        const QString folder = repo.GetBorderCompletePath(ZovEnums::CSP_6x4, "My Frame");
        // A subfolder and a file show the folder is removed with its contents.
        QVERIFY(QDir().mkpath(folder + "/sub"));
        writeAll(folder + "/h.png", "png");
        BorderModel border("My Frame");
        QVERIFY(repo.DeleteBorderFromFileSystem(&border, ZovEnums::CSP_6x4));
        QVERIFY(!QFileInfo::exists(folder));
        // Only the border's folder goes; its size folder remains.
        QVERIFY(QFileInfo(repo.GetBordersFolderPath() + "/4x6").isDir());

        // A size without a border folder name is refused.
        QVERIFY(!repo.DeleteBorderFromFileSystem(&border, ZovEnums::CSP_6x2));
        // A null border is refused.
        QVERIFY(!repo.DeleteBorderFromFileSystem(nullptr, ZovEnums::CSP_6x4));
    }

    void deleteRefusesFolderLinkedOutside()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QTemporaryDir outside;
        writeAll(outside.path() + "/precious.txt", "keep me");
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x6"));
        // "Evil" maps to the folder "evil", which here is a symbolic link to a folder outside the
        // repository.
        QVERIFY(QFile::link(outside.path(), repo.GetBordersFolderPath() + "/4x6/evil"));
        BorderModel border("Evil");
        QVERIFY(!repo.DeleteBorderFromFileSystem(&border, ZovEnums::CSP_6x4));
        // Refused, and the outside folder's file is untouched.
        QCOMPARE(readAll(outside.path() + "/precious.txt"), QByteArray("keep me"));
    }

    void reloadDropsOldRecordsLater()
    {
        LMRepository repo;
        QVERIFY(repo.Initialize());
        QVERIFY(QDir().mkpath(repo.GetBordersFolderPath() + "/4x4"));
        BorderModel b("x");
        // The border's address is passed, so the test keeps ownership of b; the map gets its own
        // records on reload.
        QVERIFY(repo.SaveBorders({ &b }, ZovEnums::CSP_4x4));
        QVERIFY(repo.ReloadBorders());
        // QPointer is reset when the object is destroyed, so it shows when the old record actually
        // goes.
        QPointer<BorderModel> old = repo.GetBorders()->value(ZovEnums::CSP_4x4).value(0);
        QVERIFY(old);
        QVERIFY(repo.ReloadBorders());
        // Records replaced by a reload stay alive until deferred deletions run, so pointers taken
        // before the reload remain usable in the meantime.
        QVERIFY(old); // still alive until deferred deletions run
        QVERIFY(repo.GetBorders()->value(ZovEnums::CSP_4x4).value(0) != old.data());
        // Runs the deleteLater calls posted by the reload, without an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
    }
};

// A guiless main starts a QCoreApplication, which posted and deferred-delete events need.
QTEST_GUILESS_MAIN(TestLMRepository)
#include "tst_LMRepository.moc"
