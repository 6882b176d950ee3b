// The station's start and its import of a settings archive, as a child
// process of the import stop tests (which kill it between two steps of the
// import and then start the station again on the same folder).
//
//   import_stop_child import <station folder> <archive>
//       starts the station's repository on the folder, imports the archive
//       as the options dialog does and waits until the import has ended
//       (its outcome and the removal of what it no longer needs); prints
//       the message shown and the language then in force. The faults of
//       the preloaded library named ZOV_IMPORT_<name> are armed (as
//       ZOV_<name>) when the import starts.
//   import_stop_child hold <station folder>
//       makes its private temporary folder, prints its path and keeps it
//       until its input ends; then prints whether the folder is still
//       there.
//   import_stop_child export <station folder> <archive>
//       exports the station's settings and borders as the options dialog
//       does and waits until the export has ended.
//   import_stop_child start <station folder>
//       starts the station's repository on the folder (what a start does
//       before its window opens) and prints what the station then has.

#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "SettingsTransfer.h"
#include "TempFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    LMApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args.at(1);
    if (mode == QLatin1String("hold")) {
        // Uses its private temporary folder until its input ends.
        const QString temp = TempFolder::Path();
        std::printf("temp=%s\n", QFile::encodeName(temp).constData());
        std::fflush(stdout);
        char line[256];
        while (std::fgets(line, sizeof line, stdin)) {
        }
        std::printf("kept=%d\n", !temp.isEmpty() && QFileInfo(temp).isDir() ? 1 : 0);
        return 0;
    }
    Repository::Create(args.at(2));
    Mapper::Initialize();
    QTextStream out(stdout);
    if (!app.Initialize()) {
        out << "initialize=failed " << app.GetRepository()->LastError() << Qt::endl;
        return 3;
    }
    LMRepository *repository = app.GetRepository();

    if (mode == QLatin1String("import") && args.size() >= 4) {
        QStringList shown;
        QMessageBoxHelper::SetResponder([&shown](const QMessageBoxHelper::Request &request) {
            shown << request.text + QStringLiteral(" | ") + request.informativeText;
            return int(QMessageBox::Ok);
        });
        SettingsTransfer *transfer = SettingsTransfer::For(&app);
        bool ended = false;
        QObject::connect(transfer, &SettingsTransfer::finished, [&ended]() { ended = true; });
        // Faults of the preloaded library meant for the import only:
        // ZOV_IMPORT_<name> becomes ZOV_<name> now.
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : env.keys()) {
            if (name.startsWith(QLatin1String("ZOV_IMPORT_")))
                qputenv(QStringLiteral("ZOV_%1").arg(name.mid(11)).toLatin1().constData(),
                        env.value(name).toLocal8Bit());
        }
        if (!transfer->StartImport(repository, &app, args.at(3)))
            return 4;
        QDeadlineTimer deadline(ZOV_TEST_HANG_MS);
        while ((!ended || transfer->IsBusy()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        out << "shown=" << shown.join(QStringLiteral(" / ")) << Qt::endl;
        // What the station works with after the import.
        out << "language=" << repository->GetSettings()->Language() << Qt::endl;
        return ended && !transfer->IsBusy() ? 0 : 5;
    }

    if (mode == QLatin1String("export") && args.size() >= 4) {
        SettingsTransfer *transfer = SettingsTransfer::For(&app);
        bool ended = false;
        QObject::connect(transfer, &SettingsTransfer::finished, [&ended]() { ended = true; });
        QMessageBoxHelper::SetResponder([](const QMessageBoxHelper::Request &) { return int(QMessageBox::Ok); });
        if (!transfer->StartExport(SettingsTransfer::Action::ExportSettings, repository->GetRepositoryPath(),
                                   SettingsArchive::ExportFolders(true, true), args.at(3)))
            return 4;
        QDeadlineTimer deadline(ZOV_TEST_HANG_MS);
        while ((!ended || transfer->IsBusy()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return ended ? 0 : 5;
    }

    if (mode == QLatin1String("start")) {
        const SettingsModel *settings = repository->GetSettings();
        out << "language=" << settings->Language() << Qt::endl;
        out << "profile="
            << readFile(QDir(repository->GetColorProfilesFolderPath()).filePath(QStringLiteral("VT15/p.icc")))
            << Qt::endl;
        out << "borders="
            << readFile(QDir(repository->GetBordersFolderPath()).filePath(QStringLiteral("marker.txt"))) << Qt::endl;
        out << "settingsMode=" << QString::number(modeOf(repository->GetSettingsFilePath()), 8) << Qt::endl;
        out << "repository="
            << QDir(repository->GetRepositoryPath())
                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
                   .join(QLatin1Char(','))
            << Qt::endl;
        // What is in the temporary location besides this run's own folder.
        QStringList temp = QDir(QDir::tempPath())
                               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
        temp.removeAll(QFileInfo(TempFolder::Path()).fileName());
        out << "temp=" << temp.join(QLatin1Char(',')) << Qt::endl;
        return 0;
    }
    return 2;
}
