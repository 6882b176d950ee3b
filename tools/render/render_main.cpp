// zovlumo-render [output folder] [name filter]
// Renders every window and dialog of the station offscreen into PNG files.
// The windows run inside a real application object whose program folder is
// a private temporary one (settings, borders and the event registry are
// made there), with the English texts of the build's translations.
#include "RenderRegistry.h"

#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "Repository.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

namespace render {

QString ProgramFolder()
{
    return Repository::GetAppDirectory();
}

std::vector<Entry> &Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

static QString s_outputFolder;

QString OutputFolder()
{
    return s_outputFolder;
}

QString SaveWidget(QWidget *widget, const QString &fileName)
{
    widget->show();
    QApplication::processEvents();
    const QString path = QDir(s_outputFolder).filePath(fileName + QStringLiteral(".png"));
    widget->grab().save(path);
    std::printf("%s\n", qPrintable(path));
    return path;
}

} // namespace render

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(programFolder.errorString()));
        return 1;
    }
    Repository::Create(programFolder.path());
    Mapper::Initialize();
    if (!app.Initialize()) {
        std::fprintf(stderr, "the settings could not be made in %s\n", qPrintable(programFolder.path()));
        return 1;
    }
    QTranslator english;
    if (english.load(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations/lmapp_en_US.qm"))))
        app.installTranslator(&english);
    else
        std::fprintf(stderr, "English translation not found: raw keys may show\n");

    render::s_outputFolder = args.size() > 1 ? args.at(1) : QStringLiteral("renders");
    const QString filter = args.size() > 2 ? args.at(2) : QString();
    QDir().mkpath(render::s_outputFolder);
    int count = 0;
    for (const render::Entry &entry : render::Entries()) {
        if (!filter.isEmpty() && !QString::fromLatin1(entry.name).contains(filter))
            continue;
        entry.run();
        ++count;
    }
    std::printf("%d renders\n", count);
    return 0;
}
