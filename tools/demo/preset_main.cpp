// zovlumo-preset: makes the first-start choice of a station without its
// dialog, so a station started where nobody answers (a demo, a test) goes
// straight to work:
//     zovlumo-preset <program folder> <language code> <region code>
//     zovlumo-preset --help | --version
// The program folder is the one that holds the program and its lists; the
// station's folder is decided from it as the program decides it (beside the
// program, or ~/ZovLumo for an installed one). Its repository is made when
// missing, then the language and region are stored and the region's ICC
// package is loaded, as the chooser's OK does. The codes must be ones the
// lists beside the program offer. Only warnings and errors reach the
// terminal: the debug lines of the code it runs are the station's, not the
// tool's.

#include "FileSystemHelper.h"
#include "LMRepository.h"
#include "LanguageChooserDialog.h"
#include "LanguageHelper.h"
#include "ProgramArguments.h"
#include "Repository.h"
#include "ZovVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

int fail(const QString &text)
{
    std::fprintf(stderr, "zovlumo-preset: %s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    ProgramArguments::ShowWarningsOnly("zovlumo-preset");
    const QStringList arguments = ProgramArguments::Of(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes the first-start choice of language and region of a station without its dialog, "
                       "and prints the station's folder."));
    parser.addPositionalArgument(QStringLiteral("program"),
                                 QStringLiteral("The folder that holds the program and its lists."));
    parser.addPositionalArgument(QStringLiteral("language"), QStringLiteral("A language code of languages.txt."));
    parser.addPositionalArgument(QStringLiteral("region"), QStringLiteral("A region code of regions.txt."));
    const ProgramArguments::Outcome outcome =
        ProgramArguments::Parse(parser, arguments, QStringLiteral("zovlumo-preset " ZOVLUMO_VERSION), 3, 3,
                                {ProgramArguments::Folder, ProgramArguments::Text, ProgramArguments::Text});
    if (outcome != ProgramArguments::Run)
        return ProgramArguments::ExitCode(outcome);
    QCoreApplication app(argc, argv);
    const QString program = parser.positionalArguments().at(0);
    const QString language = parser.positionalArguments().at(1);
    const QString region = parser.positionalArguments().at(2);
    if (!QFileInfo(program).isDir())
        return fail(QStringLiteral("%1 is not a folder").arg(program));
    Repository::Create(program, Repository::ChooseDataDirectory(program, QDir::homePath()));

    bool knownLanguage = false;
    for (const Language &entry : LanguageHelper::GetAvailableLanguages())
        knownLanguage = knownLanguage || entry.Code() == language;
    bool knownRegion = false;
    for (const Region &entry : LanguageHelper::GetAvailableRegions())
        knownRegion = knownRegion || entry.Code() == region;
    if (!knownLanguage)
        return fail(QStringLiteral("the language %1 is not in %2/languages.txt").arg(language, program));
    if (!knownRegion)
        return fail(QStringLiteral("the region %1 is not in %2/regions.txt").arg(region, program));

    LMRepository repository;
    if (!repository.Initialize())
        return fail(repository.LastError());
    const bool loaded = repository.ChooseLanguageAndRegion(
        language, region,
        FileSystemHelper::PathCombine(Repository::GetAppDirectory(), LanguageChooserDialog::s_iccPackagesFolderName));
    if (!loaded)
        return fail(QStringLiteral("the ICC profiles of the region %1 could not be loaded").arg(region));
    std::printf("%s\n", QDir::toNativeSeparators(Repository::GetDataDirectory()).toLocal8Bit().constData());
    return 0;
}
