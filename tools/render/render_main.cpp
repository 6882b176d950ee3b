// zovlumo-render [output folder] [name filter]   (--help, --version)
// Renders every window and dialog of the station offscreen into PNG files.
// The windows run inside a real application object whose program folder is
// a private temporary one (settings, borders and the event registry are
// made there), in English, German and Polish (the build's translations);
// the other languages' pictures go to a folder named after the language.
#include "RenderRegistry.h"

#include "LMApplication.h"
#include "Mapper.h"
#include "ProgramArguments.h"
#include "Repository.h"
#include "ZovVersion.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdio>

int main(int argc, char **argv)
{
    // The command line first: --help, --version and a refused one make
    // nothing.
    const QStringList arguments = ProgramArguments::Of(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders every window and dialog of the station offscreen into PNG files."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The folder the pictures go to (made when missing; \"renders\" "
                                                "when not given)."),
                                 QStringLiteral("[folder]"));
    parser.addPositionalArgument(QStringLiteral("filter"),
                                 QStringLiteral("Only the renders whose name contains this text."),
                                 QStringLiteral("[filter]"));
    const ProgramArguments::Outcome outcome =
        ProgramArguments::Parse(parser, arguments, QStringLiteral("zovlumo-render " ZOVLUMO_VERSION), 0, 2,
                                {ProgramArguments::Folder, ProgramArguments::Text});
    if (outcome != ProgramArguments::Run)
        return ProgramArguments::ExitCode(outcome);
    const QStringList args = parser.positionalArguments();
    // A filter that no render's name holds would draw nothing: refused
    // before any folder is made.
    const QString filter = args.size() > 1 ? args.at(1) : QString();
    if (!filter.isEmpty()
        && std::none_of(render::Entries().cbegin(), render::Entries().cend(), [&filter](const render::Entry &entry) {
               return QString::fromLatin1(entry.name).contains(filter);
           })) {
        std::fprintf(stderr, "%s: No render's name contains \"%s\"\n", qPrintable(QFileInfo(arguments.first()).fileName()),
                     qPrintable(filter));
        return ProgramArguments::ExitCode(ProgramArguments::Refused);
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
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
    if (!render::PrepareProgramFolder(app))
        std::fprintf(stderr, "the station's settings could not be saved in %s\n", qPrintable(programFolder.path()));
    render::SetOutputFolder(args.size() > 0 ? args.at(0) : QStringLiteral("renders"));
    // Every window in each language, as the operator of that language sees
    // it; the renders that start the services come last, once, in English.
    const QStringList languages = render::Languages();
    int count = 0;
    for (const QString &language : languages)
        count += render::RenderLanguage(language, filter, render::Pass::EveryLanguage);
    count += render::RenderLanguage(languages.constFirst(), filter, render::Pass::Once);
    if (render::FailedWrites() > 0) {
        std::fprintf(stderr, "%d renders made, %d of their pictures could not be written to %s\n", count,
                     render::FailedWrites(), qPrintable(args.size() > 0 ? args.at(0) : QStringLiteral("renders")));
        return 1;
    }
    std::printf("%d renders\n", count);
    return 0;
}
