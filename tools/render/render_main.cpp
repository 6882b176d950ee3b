// zovlumo-render [output folder] [name filter]
// Renders every window and dialog of the station offscreen into PNG files.
#include "RenderRegistry.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace render {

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
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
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
