// zovlumo-unpack-update: unpacks an update archive as every station unpacks
// a verified one and checks what came out as the station does, so that the
// publisher's script (tools/publish_update.sh) refuses, for the station's
// own reason, what every station would refuse:
//     zovlumo-unpack-update <update folder> <archive> <new folder>
//     zovlumo-unpack-update --help | --version
// The update folder is "Updates" (the archive must hold the package
// update.deb) or "Firmwares/<model folder>" (its data.xml must name the
// files it holds). The station's code does the work: the unpacking step of
// VerifiedUnpack (unzip, its listings and refusals), then
// SoftwareUpdateFlow::UnpackedPackageRefusal or FirmwarePackage::Resolve.
// Exit code 0 when a station takes what was unpacked, 1 when every station
// refuses the archive (the reason on the standard error, with what unzip
// said where unzip itself failed), 2 for wrong arguments. Only warnings and
// errors reach the terminal.

#include "FirmwarePackage.h"
#include "ProgramArguments.h"
#include "SoftwareUpdateFlow.h"
#include "VerifiedUnpack.h"
#include "ZovVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

int refuse(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    ProgramArguments::ShowWarningsOnly("zovlumo-unpack-update");
    const QStringList arguments = ProgramArguments::Of(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Unpacks an update archive as every station unpacks a verified one, and checks what came "
                       "out as the station does."));
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Updates, or Firmwares/<model folder>."));
    parser.addPositionalArgument(QStringLiteral("archive"), QStringLiteral("The update archive (ZIP)."));
    parser.addPositionalArgument(QStringLiteral("target"), QStringLiteral("A new folder to unpack it into."));
    const ProgramArguments::Outcome outcome = ProgramArguments::Parse(
        parser, arguments, QStringLiteral("zovlumo-unpack-update " ZOVLUMO_VERSION), 3, 3);
    if (outcome != ProgramArguments::Run)
        return ProgramArguments::ExitCode(outcome);
    QCoreApplication app(argc, argv);
    const QString folder = parser.positionalArguments().at(0);
    const QString archive = parser.positionalArguments().at(1);
    const QString target = parser.positionalArguments().at(2);
    const bool software = folder == QLatin1String("Updates");
    static const QRegularExpression firmwareFolder(QStringLiteral("^Firmwares/[A-Za-z0-9][A-Za-z0-9_-]*$"));
    if (!software && !firmwareFolder.match(folder).hasMatch()) {
        std::fprintf(stderr, "zovlumo-unpack-update: the folder must be Updates or Firmwares/<model folder>: %s\n",
                     folder.toLocal8Bit().constData());
        return 2;
    }
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        std::fprintf(stderr, "zovlumo-unpack-update: %s is there already: name a new folder\n",
                     target.toLocal8Bit().constData());
        return 2;
    }

    QString why;
    QString unzipSaid;
    if (!VerifiedUnpack::Unpack(archive, target, &why, &unzipSaid)) {
        unzipSaid = unzipSaid.simplified();
        return refuse(unzipSaid.isEmpty() ? why : QStringLiteral("%1 (unzip: %2)").arg(why, unzipSaid));
    }
    if (software) {
        const QString missing = SoftwareUpdateFlow::UnpackedPackageRefusal(target);
        if (!missing.isEmpty())
            return refuse(missing);
        return 0;
    }
    QString reason;
    if (!FirmwarePackage::Resolve(target, nullptr, &reason))
        return refuse(reason);
    return 0;
}
