#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class BorderModel;
class LMApplication;
class LMRepository;
class QColor;
class QWidget;
class ZovManagerValues;
struct ZovPrinterRecord;

// The windows-and-dialogs renderer: every feature adds a render_<feature>.cpp
// beside this file with one or more ZOV_RENDER blocks; each block builds its
// window or dialog (shown, never exec'd) and saves it with SaveWidget.
namespace render {

struct Entry
{
    const char *name;
    std::function<void()> run;
    // Drawn once, in English, after the other renders of every language
    // (it starts the station's services).
    bool englishOnly = false;
};

std::vector<Entry> &Entries();

struct Registrar
{
    Registrar(const char *name, std::function<void()> run, bool englishOnly = false)
    {
        Entries().push_back({name, std::move(run), englishOnly});
    }
};

// The languages every window is drawn in: English, a long-text language
// and one with many accented letters (or those ZOVLUMO_RENDER_LANGUAGES
// names, after English).
QStringList Languages();
// The language of the renders under way ("en_US", "de_DE", ...).
QString Language();

// The station's program folder made ready for every render: the language
// and region lists beside the program, the region's colour profiles and a
// few borders of the shop. False when its settings could not be saved.
bool PrepareProgramFolder(LMApplication &app);

// Where the pictures go; with no folder nothing is saved (the windows are
// still laid out, painted and handed to the inspector).
void SetOutputFolder(const QString &folder);

// Called with every window or dialog as it is saved, laid out and painted
// at the size of its picture, before it closes; the checks that run over
// everything the renderer draws sit here.
using Inspector = std::function<void(QWidget *window, const QString &fileName)>;
void SetInspector(Inspector inspector);

// The renders of one language, with the station's translation and Qt's own
// installed for them: every entry drawn in each language, or those drawn
// once (after the others, they start the station's services). Only entries
// whose name contains `filter` run when it is not empty. Returns how many ran.
enum class Pass { EveryLanguage, Once };
int RenderLanguage(const QString &language, const QString &filter, Pass pass);

// The folder the pictures go to: the output folder for English, a folder
// named after the language inside it for the others.
QString OutputFolder();
// Pictures that could not be written to the output folder so far.
int FailedWrites();

// The temporary program folder of this run (settings, "txt", "prints").
QString ProgramFolder();

// The station every window is shown in: the program folder carries the
// language and region lists and the colour profiles of the region's
// package (made once in main); this installs the value-built printers (one
// ready, one low on paper, one in error, one disconnected and a duplex
// printer) into the application once and returns their manager.
ZovManagerValues *StationPrinters();

// `count` printers (at most 18) that together show every state the
// operator meets: ready, low on paper, empty, printing, cooling, standby,
// the errors and disconnected; with many models and media.
QList<ZovPrinterRecord> Fleet(int count);
// Puts exactly these printers into the application (in place of the ones
// there) and returns their manager; DropPrinters() takes them out again, so
// that the next StationPrinters() installs the station's five.
ZovManagerValues *InstallPrinters(const QList<ZovPrinterRecord> &printers);
void DropPrinters();

// Adds a 4x6 border (or partial-matte pattern) of the given colour to
// `repository`, with its two pictures, and saves the size's list.
BorderModel *AddBorder(LMRepository &repository, const QString &name, bool pattern, bool enabled,
                       const QColor &colour);

// On a borders tab: the print size the operator picks (4x6), so its
// borders show; nothing on other tabs.
void ChooseBorderSize(QWidget *tab);

// Lays out and paints `widget` (a top-level window or dialog, shown
// offscreen) into OutputFolder()/<fileName>.png; returns the file's path.
QString SaveWidget(QWidget *widget, const QString &fileName);

// As SaveWidget, for a tab or dialog made on its own: it is painted under
// the main window's style sheet, as the operator sees it inside the
// station, and handed back to its parent afterwards.
QString SaveStyled(QWidget *widget, const QString &fileName);

} // namespace render

#define ZOV_RENDER_CAT2(a, b) a##b
#define ZOV_RENDER_CAT(a, b) ZOV_RENDER_CAT2(a, b)
#define ZOV_RENDER_WITH(name, englishOnly)                                                                    \
    static void ZOV_RENDER_CAT(zovRender_, __LINE__)();                                                       \
    static const render::Registrar ZOV_RENDER_CAT(zovRenderReg_, __LINE__)(                                  \
        name, &ZOV_RENDER_CAT(zovRender_, __LINE__), englishOnly);                                            \
    static void ZOV_RENDER_CAT(zovRender_, __LINE__)()
#define ZOV_RENDER(name) ZOV_RENDER_WITH(name, false)
#define ZOV_RENDER_ENGLISH_ONCE(name) ZOV_RENDER_WITH(name, true)
