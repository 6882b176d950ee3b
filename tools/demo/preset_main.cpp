// zovlumo-preset: makes the first-start choice of a station without its
// dialog, so a station started where nobody answers (a demo, a test) goes
// straight to work:
//     zovlumo-preset <program folder> <language code> <region code>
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
#include "Repository.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

namespace {

void warningsOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context);
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "zovlumo-preset: %s\n", message.toLocal8Bit().constData());
}

int fail(const QString &text)
{
    std::fprintf(stderr, "zovlumo-preset: %s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(warningsOnly);
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return fail(QStringLiteral("usage: zovlumo-preset <program folder> <language code> <region code>"));
    const QString program = arguments.at(1);
    const QString language = arguments.at(2);
    const QString region = arguments.at(3);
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
