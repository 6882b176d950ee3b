// What every render shares: the station's printers and borders, the
// languages, and the saving of a window (or the handing of it to an
// inspector, for the checks that run over every render).
#include "RenderRegistry.h"

#include "BorderModel.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "StationStyle.h"
#include "ZovManagerValues.h"
#include "ZovPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QVBoxLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <iterator>

namespace render {

// Returns whatever folder Repository points at right now; renders that call Repository::Create
// change it until RenderLanguage sets it back.
QString ProgramFolder()
{
    return Repository::GetAppDirectory();
}

std::vector<Entry> &Entries()
{
    // A function-local static is built on the first call, so any caller gets an initialized list
    // whatever order other statics start in.
    static std::vector<Entry> entries;
    return entries;
}

namespace {

// Fills one printer record from its identity and state; the life and matte counters, humidity,
// head temperature and cvd are the same fixed values for every printer.
ZovPrinterRecord printer(const char *serial, ZovEnums::ZovDeviceIDs model, ZovEnums::ZovMediaSize media,
                         const char *firmware, int remaining, ZovEnums::ZovPrinterState state)
{
    ZovPrinterRecord r;
    r.serialNumber = QString::fromLatin1(serial);
    r.model = model;
    r.installedMedia = media;
    r.firmware = QString::fromLatin1(firmware);
    r.remainingPrints = remaining;
    r.state = state;
    r.counterLife = 18250;
    r.counterMatte = 3120;
    r.humidity = 41;
    r.headTemperature = 28;
    r.cvd = QStringLiteral("1.02");
    return r;
}

} // namespace

// The lists beside the program, the operator's language and region, and
// that region's colour profile package, as after the first start.
static QString s_stationFolder;

// Records the folder Repository points at in s_stationFolder so that RenderLanguage can return to
// it after each render. The result is only whether the settings were saved; a missing profile
// package is reported on stderr but does not fail.
bool PrepareProgramFolder(LMApplication &app)
{
    s_stationFolder = Repository::GetAppDirectory();
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const char *list : {"languages.txt", "regions.txt"}) {
        const QString name = QString::fromLatin1(list);
        // A missing source list or an existing target makes the copy do nothing, and the result is
        // not checked.
        QFile::copy(programs.filePath(name), QDir(Repository::GetAppDirectory()).filePath(name));
    }
    LMRepository *repository = app.GetRepository();
    SettingsModel *settings = repository->GetSettings();
    settings->SetLanguage(QStringLiteral("en_US"));
    settings->SetRegion(QStringLiteral("Europe"));
    if (!repository->LoadColorProfiles(programs.filePath(QStringLiteral("icc_packages/Europe"))))
        std::fprintf(stderr, "the colour profile package was not found beside the program\n");
    // A few 4x6 borders and a partial-matte pattern of the shop.
    AddBorder(*repository, QStringLiteral("Gold"), false, true, QColor(200, 160, 40));
    AddBorder(*repository, QStringLiteral("Ocean"), false, false, QColor(40, 110, 190));
    AddBorder(*repository, QStringLiteral("Stripes"), true, true, QColor(60, 60, 60));
    // The borders are saved by AddBorder itself; only the language and region still need saving
    // here.
    return repository->SaveSettings(settings);
}

// An existing ZovManagerValues is returned as it is, so repeated calls share one fleet; otherwise
// a new one is installed with five printers.
ZovManagerValues *StationPrinters()
{
    LMApplication *app = LMApplication::getLMApplication();
    if (auto *manager = qobject_cast<ZovManagerValues *>(app->GetZovManager()))
        return manager;
    auto *manager = new ZovManagerValues;
    // The application now holds the manager; DropPrinters deletes it again.
    app->SetZovManager(manager);

    ZovPrinterRecord ready = printer("330101", ZovEnums::VT330_DEF, ZovEnums::CSP_6x8, "VT330 1.30", 342, ZovEnums::IDLE);
    ready.iSerialEnabled = true;
    ZovPrinterRecord low = printer("151002", ZovEnums::KC, ZovEnums::CSP_6x4, "VT15 2.10", 12, ZovEnums::IDLE);
    ZovPrinterRecord error = printer("270003", ZovEnums::PZ270, ZovEnums::CSP_4x6, "PZ270 1.05", 180, ZovEnums::PAPER_JAM);
    error.mediaClass = ZovEnums::QXL;
    ZovPrinterRecord gone = printer("700004", ZovEnums::KD, ZovEnums::CSP_5x7, "LX7 2.06", 95, ZovEnums::IDLE);
    ZovPrinterRecord duplex = printer("250005", ZovEnums::VT25DUP_DEF, ZovEnums::CSP_8x10, "VT25 1.12", 140, ZovEnums::IDLE);
    duplex.duplex = true;
    duplex.duplexState = ZovEnums::UCS_NON_ERROR;
    duplex.duplexFirmwareVersion = QStringLiteral("D 1.04");

    // The first delivery includes the LX7, so its absence from the second is what marks it
    // disconnected.
    manager->Deliver({ready, low, error, gone, duplex});
    // The LX7 stops answering: it stays in the list as disconnected.
    manager->Deliver({ready, low, error, duplex});
    return manager;
}

// Returns the first count kinds of the eighteen in the table, in order: more than eighteen gives
// all eighteen, and zero or less gives an empty list. For example, Fleet(3) gives 330101, 330102
// and 151003.
QList<ZovPrinterRecord> Fleet(int count)
{
    struct Kind
    {
        const char *serial;
        ZovEnums::ZovDeviceIDs model;
        ZovEnums::ZovMediaSize media;
        int remaining;
        ZovEnums::ZovPrinterState state;
    };
    static const Kind kinds[] = {
        {"330101", ZovEnums::VT330_DEF, ZovEnums::CSP_6x8, 342, ZovEnums::IDLE},
        {"330102", ZovEnums::VT330_DEF, ZovEnums::CSP_6x4, 260, ZovEnums::PRINTING},
        {"151003", ZovEnums::KC, ZovEnums::CSP_6x4, 12, ZovEnums::IDLE},
        {"270004", ZovEnums::PZ270, ZovEnums::CSP_4x6, 180, ZovEnums::HEAD_COOLING_DOWN},
        {"700005", ZovEnums::KD, ZovEnums::CSP_5x7, 95, ZovEnums::PAPER_JAM},
        {"450006", ZovEnums::VT450, ZovEnums::CSP_8x10, 75, ZovEnums::STANDBY},
        {"250007", ZovEnums::VT25DUP_DEF, ZovEnums::CSP_8x10, 140, ZovEnums::PAPER_WINDING_MOTOR_COOLING},
        {"331008", ZovEnums::VT331_DEF, ZovEnums::CSP_6x8, 0, ZovEnums::IDLE},
        {"450009", ZovEnums::VT450, ZovEnums::CSP_8x12, 410, ZovEnums::COVER_OPEN},
        {"151010", ZovEnums::KC, ZovEnums::CSP_6x4, 0, ZovEnums::PAPER_END},
        {"270011", ZovEnums::PZ270, ZovEnums::CSP_4x6, 30, ZovEnums::RIBBON_END},
        {"700012", ZovEnums::KD, ZovEnums::CSP_5x7, 120, ZovEnums::NO_SCRAP_BOX},
        {"330113", ZovEnums::VT330_DEF, ZovEnums::CSP_6x8, 220, ZovEnums::RIBBON_ERROR},
        {"450014", ZovEnums::VT450, ZovEnums::CSP_8x10, 64, ZovEnums::DATA_ERROR},
        {"250015", ZovEnums::VT25DUP_DEF, ZovEnums::CSP_8x10, 88, ZovEnums::ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE},
        {"331016", ZovEnums::VT331_DEF, ZovEnums::CSP_6x8, 300, ZovEnums::HEAD_VOLTAGE_ERROR},
        {"270017", ZovEnums::PZ270, ZovEnums::CSP_4x6, 150, ZovEnums::SYSTEM_ERROR},
        {"151018", ZovEnums::KC, ZovEnums::CSP_6x4, 45, ZovEnums::DISCONNECTED},
    };
    QList<ZovPrinterRecord> records;
    for (int i = 0; i < count && i < int(std::size(kinds)); ++i) {
        const Kind &k = kinds[i];
        ZovPrinterRecord r = printer(k.serial, k.model, k.media, "1.30", k.remaining, k.state);
        if (k.model == ZovEnums::PZ270)
            r.mediaClass = ZovEnums::QXL;
        // Only VT450 kinds at even indices get MM: the VT450 kinds sit at indices 5, 8 and 13, so
        // only 450009 does.
        if (k.model == ZovEnums::VT450 && i % 2 == 0)
            r.mediaClass = ZovEnums::MM;
        // Set for every record, so non-duplex models are explicitly false.
        r.duplex = k.model == ZovEnums::VT25DUP_DEF;
        records << r;
    }
    return records;
}

ZovManagerValues *InstallPrinters(const QList<ZovPrinterRecord> &printers)
{
    // Any earlier values manager is deleted first, so the new one replaces it instead of being
    // added beside it.
    DropPrinters();
    auto *manager = new ZovManagerValues;
    LMApplication::getLMApplication()->SetZovManager(manager);
    manager->Deliver(printers);
    return manager;
}

void DropPrinters()
{
    LMApplication *app = LMApplication::getLMApplication();
    // Only a ZovManagerValues is deleted; any other manager the application holds is left in
    // place.
    if (qobject_cast<ZovManagerValues *>(app->GetZovManager())) {
        delete app->GetZovManager();
        app->SetZovManager(nullptr);
    }
}

namespace {

// With window true, the image is the colour except for a transparent middle 80%: 461x304 gives a
// hole at (46,30), 368x243, the same rectangle AddBorder records. With window false, the image is
// solid colour crossed by white diagonal stripes 40 px apart.
QImage frameImage(const QSize &size, const QColor &colour, bool window)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    if (window) {
        QPainter painter(&image);
        // Source mode makes the transparent fill replace the pixels; normal blending of a
        // transparent colour would leave them unchanged.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() * 8 / 10),
                         Qt::transparent);
    } else {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::white, 6));
        // Starting at minus the height lets the lines, which fall one pixel right for each pixel
        // down, cover the left corner too.
        for (int x = -size.height(); x < size.width(); x += 40)
            painter.drawLine(x, 0, x + size.height(), size.height());
    }
    return image;
}

} // namespace

// Always adds to the 6x4 list. It writes a landscape and a portrait image into the border's
// folder, appends a new record to the repository's list, and saves that list. The returned pointer
// is the record now in the list. Calling it again with the same name appends a second record.
BorderModel *AddBorder(LMRepository &repository, const QString &name, bool pattern, bool enabled, const QColor &colour)
{
    const ZovEnums::ZovMediaSize size = ZovEnums::CSP_6x4;
    const QString folder = repository.GetBorderCompletePath(size, name);
    QDir().mkpath(folder);
    const QSize landscape(461, 304);
    const QSize portrait(304, 461);
    // A pattern has no hole and goes out as JPG; a frame goes out as PNG so its transparent hole
    // survives, since JPEG holds no alpha.
    const char *format = pattern ? "JPG" : "PNG";
    const QString h = pattern ? QStringLiteral("h.jpg") : QStringLiteral("h.png");
    const QString v = pattern ? QStringLiteral("v.jpg") : QStringLiteral("v.png");
    frameImage(landscape, colour, !pattern).save(QDir(folder).filePath(h), format);
    frameImage(portrait, colour, !pattern).save(QDir(folder).filePath(v), format);
    auto *record = new BorderModel(name);
    record->SetIsPartialMattePattern(pattern);
    record->SetEnabled(enabled);
    // Only the file name is recorded; the folder comes from GetBorderCompletePath.
    record->SetHorizontalImagePath(h);
    record->SetHorizontalImageWidth(landscape.width());
    record->SetHorizontalImageHeight(landscape.height());
    record->SetHorizontalImageHole(QRect(46, 30, 368, 243));
    record->SetVerticalImagePath(v);
    record->SetVerticalImageWidth(portrait.width());
    record->SetVerticalImageHeight(portrait.height());
    record->SetVerticalImageHole(QRect(30, 46, 243, 368));
    // value() hands back a copy of the list, so the appended list is inserted back into the map
    // before it is saved.
    QList<BorderModel *> list = repository.GetBorders()->value(size);
    list.append(record);
    repository.GetBorders()->insert(size, list);
    repository.SaveBorders(list, size);
    return record;
}

// Picks "4x6" in the child combo named printSizeCombo. A null tab or a tab without that combo does
// nothing. Without a "4x6" entry, findText gives -1 and the combo shows no selection.
void ChooseBorderSize(QWidget *tab)
{
    auto *combo = tab ? tab->findChild<QComboBox *>(QStringLiteral("printSizeCombo")) : nullptr;
    if (!combo)
        return;
    combo->setCurrentIndex(combo->findText(QStringLiteral("4x6")));
    // Widgets the size change scheduled for deletion are deleted now, before the picture is taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Empty until SetOutputFolder: SaveWidget then still grabs and inspects, but writes nothing.
static QString s_outputFolder;
static QString s_language = QStringLiteral("en_US");
// Called for every widget SaveWidget handles, whether or not a file is written.
static Inspector s_inspector;

// Counts pictures that could not be written over the whole run; it is never reset.
static int s_failedWrites = 0;

void SetOutputFolder(const QString &folder)
{
    s_outputFolder = folder;
}

void SetInspector(Inspector inspector)
{
    s_inspector = std::move(inspector);
}

QStringList Languages()
{
    // ZOVLUMO_RENDER_LANGUAGES picks others: "all" (every language the
    // station ships) or codes separated by commas; English always comes
    // first, into the output folder itself.
    const QString english = QStringLiteral("en_US");
    // For example, " de_DE, fr_FR,,de_DE" gives en_US, de_DE and fr_FR: empty codes and repeats
    // are dropped. "all" with no readable languages.txt gives only en_US. The variable is read
    // again on every call.
    const QString wanted = qEnvironmentVariable("ZOVLUMO_RENDER_LANGUAGES").trimmed();
    if (wanted.isEmpty())
        return {english, QStringLiteral("de_DE"), QStringLiteral("pl_PL")};
    QStringList codes;
    if (wanted == QLatin1String("all")) {
        QFile list(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("languages.txt")));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!list.atEnd())
                codes << QString::fromUtf8(list.readLine()).section(QLatin1Char(';'), 0, 0).trimmed();
        }
    } else {
        codes = wanted.split(QLatin1Char(','));
    }
    QStringList languages{english};
    for (const QString &code : std::as_const(codes)) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && !languages.contains(trimmed))
            languages << trimmed;
    }
    return languages;
}

QString Language()
{
    return s_language;
}

// English pictures go into the output folder itself; any other language goes into a subfolder
// named after its code, such as renders/de_DE.
QString OutputFolder()
{
    return s_language == Languages().constFirst() ? s_outputFolder : QDir(s_outputFolder).filePath(s_language);
}

// Shows the widget and runs events so it is laid out and painted before it is grabbed. Returns the
// written path, or an empty string when there is no output folder or the write failed. A failure
// is counted and printed on stderr.
QString SaveWidget(QWidget *widget, const QString &fileName)
{
    widget->show();
    QApplication::processEvents();
    const QPixmap picture = widget->grab();
    if (s_inspector)
        s_inspector(widget, fileName);
    if (s_outputFolder.isEmpty())
        return QString();
    const QString path = QDir(OutputFolder()).filePath(fileName + QStringLiteral(".png"));
    if (!QDir().mkpath(OutputFolder()) || !picture.save(path)) {
        ++s_failedWrites;
        std::fprintf(stderr, "not written: %s\n", qPrintable(path));
        return QString();
    }
    std::printf("%s\n", qPrintable(path));
    return path;
}

int FailedWrites()
{
    return s_failedWrites;
}

// Renders a widget under the station's style sheet through a temporary host. A dialog is moved
// into the host with its own window flags, so it stays a window but inherits the sheet. Any other
// widget is laid into the host, fixed at its current size.
QString SaveStyled(QWidget *widget, const QString &fileName)
{
    QWidget host;
    host.setStyleSheet(StationStyle::MainStyleSheet());
    QWidget *const parent = widget->parentWidget();
    const Qt::WindowFlags flags = widget->windowFlags();
    QString path;
    if (qobject_cast<QDialog *>(widget)) {
        widget->setParent(&host, flags);
        path = SaveWidget(widget, fileName);
    } else {
        // The tab keeps the size it was given (the options dialog's, which
        // is fixed): content too wide for it shows as squeezed, it does
        // not make the picture wider.
        const QSize size = widget->size();
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        host.setFixedSize(size);
        path = SaveWidget(&host, fileName);
        // Taken out of the layout before it is given back to its parent.
        layout->removeWidget(widget);
    }
    widget->hide();
    // Without handing the widget back, the host, a local, would delete it on return while the
    // caller still owns it.
    widget->setParent(parent, flags);
    return path;
}

// Points the repository settings and translators at the language and runs the entries of the pass
// that match the filter; returns how many ran. Pass::Once runs only englishOnly entries, and
// EveryLanguage runs only the rest.
int RenderLanguage(const QString &language, const QString &filter, Pass pass)
{
    auto *app = LMApplication::getLMApplication();
    s_language = language;
    // Made up front so an empty language folder exists even if a save fails later.
    if (!s_outputFolder.isEmpty())
        QDir().mkpath(OutputFolder());
    QTranslator translator;
    if (translator.load(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("translations/lmapp_%1.qm").arg(language))))
        QCoreApplication::installTranslator(&translator);
    else
        std::fprintf(stderr, "%s translation not found: raw keys may show\n", qPrintable(language));
    // Qt's own buttons as the station shows them in that language.
    QTranslator toolkit;
    // Installed after the program's translator, so for the same text Qt consults it first.
    if (LMApplication::LoadToolkitTranslation(toolkit, language))
        QCoreApplication::installTranslator(&toolkit);
    app->GetRepository()->GetSettings()->SetLanguage(language);
    int count = 0;
    for (const Entry &entry : Entries()) {
        if (entry.englishOnly != (pass == Pass::Once))
            continue;
        if (!filter.isEmpty() && !QString::fromLatin1(entry.name).contains(filter))
            continue;
        entry.run();
        // A render with a program folder of its own leaves the station's.
        if (!s_stationFolder.isEmpty())
            Repository::Create(s_stationFolder);
        ++count;
    }
    // Both translators are locals; installTranslator does not take them over, so they are removed
    // before they go out of scope.
    QCoreApplication::removeTranslator(&toolkit);
    QCoreApplication::removeTranslator(&translator);
    return count;
}

} // namespace render

