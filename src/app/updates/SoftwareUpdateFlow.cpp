/*
 * Carries a software update from the server to the package installer as a chain of stages, each
 * started by the answer to the one before: Check fetches the version info, onInfoFetched the
 * archive and its signature, onPackageFetched verifies and unpacks it on a worker, onUnpacked
 * keeps the package and asks the operator, Install checks the hand-over on a worker, and
 * onHandOverChecked gives a hash-checked copy to an installer function or an opener before the
 * station quits. m_stage gates each entry point, so a call out of order returns false or is
 * ignored. Slow file and child-program work runs on pool threads with values copied into it;
 * results come back through watchers on the GUI thread. Process-wide statics hold the installer
 * function, quit handler, opener and default-application query, set through the Set* methods.
 */
#include "SoftwareUpdateFlow.h"

#include "ChildProgram.h"
#include "DurableFile.h"
#include "FolderSwap.h"
#include "LMApplication.h"
#include "PackageSignature.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "TempFolder.h"
#include "UpdateFetchFailure.h"
#include "UpdateInfo.h"
#include "UpdateSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QThreadPool>
#include <QtConcurrent>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The package's file name inside the unpacked archive, and the folder under the station's data
// directory where verified packages are kept.
const QString SoftwareUpdateFlow::s_packageFileName = QStringLiteral("update.deb");
const QString SoftwareUpdateFlow::s_packageFolderName = QStringLiteral("updates");
// The desktop entries of Debian's installers for a package file (each
// declares the Debian package type and installs what it is opened with):
// gdebi, GNOME Software's local-file entry, KDE Discover, QApt's installer,
// Apper's installer and the Deepin package installer. Archive managers,
// browsers and editors are not among them; synaptic opens no package file.
const QStringList SoftwareUpdateFlow::s_packageInstallers = {
    QStringLiteral("gdebi.desktop"),
    QStringLiteral("gnome-software-local-file-packagekit.desktop"),
    QStringLiteral("org.kde.discover.desktop"),
    QStringLiteral("qapt-deb-installer.desktop"),
    QStringLiteral("org.kde.apper_installer.desktop"),
    QStringLiteral("deepin-deb-installer.desktop"),
};

namespace {

// When set, Install skips the desktop query and onHandOverChecked calls this with the copy's file
// URL; true means the installer took it.
SoftwareUpdateFlow::Installer &installer()
{
    static SoftwareUpdateFlow::Installer s_installer;
    return s_installer;
}

// Called in place of QCoreApplication::quit once the package is handed over, when set.
std::function<void()> &quitHandler()
{
    static std::function<void()> s_quit;
    return s_quit;
}

// A child program with its arguments and its time limit; an empty program means the built-in
// default is used.
struct Opener
{
    QString program;
    QStringList arguments;
    int timeoutMs = SoftwareUpdateFlow::s_defaultOpenerTimeoutMs;
};

// The program the hand-over copy is opened with; its path is appended as the last argument.
Opener &opener()
{
    static Opener s_opener;
    return s_opener;
}

// The program asked which application opens Debian packages; it starts with the query's own time
// limit, not the opener's.
Opener &defaultQuery()
{
    static Opener s_query{QString(), QStringList(), SoftwareUpdateFlow::s_defaultQueryTimeoutMs};
    return s_query;
}

// The MIME type passed to the default query and named in its refusal texts.
const QString s_debianPackageType = QStringLiteral("application/vnd.debian.binary-package");

// With no program set, xdg-open opens the copy.
QString openerProgram()
{
    return opener().program.isEmpty() ? QStringLiteral("xdg-open") : opener().program;
}

// Kept packages are named prefix + version + suffix; RemoveSettledPackages reads the version back
// from between the two. Unpack folders start with a dot, so they are hidden and can be found by
// the prefix at the next start.
const QString s_packagePrefix = QStringLiteral("zovlumo_");
const QString s_packageSuffix = QStringLiteral(".deb");
const QString s_unpackPrefix = QStringLiteral(".unpack-");

// The version in a kept package's name: the signed version, in the
// characters a Debian version uses.
QString versionForName(const QString &version)
{
    // Each character outside a Debian version's set becomes "_": "1.2 rc/3" gives "1.2_rc_3". An
    // empty version gives "0", so a name never lacks its version part.
    QString name = version;
    name.replace(QRegularExpression(QStringLiteral("[^0-9A-Za-z.+~-]")), QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("0") : name;
}

// The path as one word of a shell command the operator copies.
QString shellWord(const QString &path)
{
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &plain = *new QRegularExpression(QStringLiteral("^[A-Za-z0-9_./+~:=@%,-]+$"));
    // A path of only these characters needs no quoting, e.g. /home/op/updates/zovlumo_2.0.deb is
    // returned as is.
    if (plain.match(path).hasMatch())
        return path;
    // Otherwise the whole path is single-quoted and each quote inside becomes '\'' (close, escaped
    // quote, reopen): a b'c gives 'a b'\''c'.
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The opener's error output goes to a file in the run's private folder,
// not to a pipe of the station: an installer the opener starts inherits it
// and must not meet a closed pipe once the station has quit.
QString openerErrorsFile()
{
    // Never the working folder: without a private folder the output is dropped.
    const QString temp = TempFolder::Path();
    // Without a private folder, the output goes to the null device.
    return temp.isEmpty() ? QProcess::nullDevice() : QDir(temp).filePath(QStringLiteral("opener-errors.txt"));
}

// The opener's error output, bounded, for the log.
QString openerOutput()
{
    // A missing or unreadable file gives an empty text, so nothing is appended to the answer.
    QFile file(openerErrorsFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 2000 bytes are read, so a chatty opener cannot flood the log.
    return QString::fromLocal8Bit(file.read(2000)).trimmed();
}

} // namespace

// The fetcher's signals drive the stages; its download progress is passed on unchanged. The two
// watchers bring the workers' results back to the GUI thread.
SoftwareUpdateFlow::SoftwareUpdateFlow(QObject *parent)
    : QObject(parent)
{
    connect(&m_fetcher, &UpdateFetcher::infoFetched, this, &SoftwareUpdateFlow::onInfoFetched);
    connect(&m_fetcher, &UpdateFetcher::packageFetched, this, &SoftwareUpdateFlow::onPackageFetched);
    connect(&m_fetcher, &UpdateFetcher::failed, this, &SoftwareUpdateFlow::onFetchFailed);
    connect(&m_fetcher, &UpdateFetcher::downloadProgress, this, &SoftwareUpdateFlow::downloadProgress);
    connect(&m_unpackWatcher, &QFutureWatcher<Kept>::finished, this, &SoftwareUpdateFlow::onUnpacked);
    connect(&m_handOverWatcher, &QFutureWatcher<HandOverCheck>::finished, this,
            &SoftwareUpdateFlow::onHandOverChecked);
}

// The stop flag is set before waiting, so a hand-over check ends its query or copy at once instead
// of running out its time limit. The unpack worker does not see the flag and is waited for until
// it ends.
SoftwareUpdateFlow::~SoftwareUpdateFlow()
{
    *m_stopping = true;
    m_handOverWatcher.waitForFinished();
    m_unpackWatcher.waitForFinished();
    // The unpack folder goes; a kept package stays for the operator.
    m_unpacked.reset();
    // Waits at most a second for the killed opener.
    if (m_opener) {
        m_opener->disconnect(this);
        // The opener only: a program it started keeps running.
        m_opener->kill();
        m_opener->waitForFinished(1000);
    }
}

// Empty when the station's data directory is not known; callers treat that as a refusal.
QString SoftwareUpdateFlow::PackageFolder()
{
    const QString station = Repository::GetDataDirectory();
    return station.isEmpty() ? QString() : QDir(station).filePath(s_packageFolderName);
}

// Makes the folder when create is set, then opens it once without following links; ownership and
// mode are checked and fixed through that descriptor. why must not be null: refuse always writes
// it.
bool SoftwareUpdateFlow::CheckPackageFolder(bool create, QString *why)
{
    const QString folder = PackageFolder();
    const QByteArray path = QFile::encodeName(folder);
    auto refuse = [why, &folder](const QString &reason) {
        *why = reason;
        qWarning().noquote() << "SoftwareUpdateFlow: the folder" << folder << "is not used:" << reason;
        return false;
    };
    if (folder.isEmpty())
        return refuse(tr("The station's folder is not known"));
    // A parent that cannot be made is not reported here; the mkdir below then fails and says why.
    if (create)
        QDir().mkpath(QFileInfo(folder).absolutePath());
    // An existing folder (EEXIST) is accepted and checked like a new one.
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(tr("The folder %1 could not be made: %2").arg(folder, qt_error_string(errno)));
    // Opened once, never through a link; what is checked and changed is
    // that folder.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A failed open is told apart: a link in the folder's place gets its own reason, anything else
    // the system error.
    if (fd < 0) {
        const int code = errno;
        struct stat link;
        if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return refuse(tr("The folder %1 is a link; updates are kept only in a folder of the station's own")
                              .arg(folder));
        return refuse(tr("The folder %1 could not be opened: %2").arg(folder, qt_error_string(code)));
    }
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0;
    QString reason = ok ? QString() : qt_error_string(errno);
    // The folder must belong to the effective user; group or other permission bits are cleared.
    // Mode 0755 has 055 in those bits, so it becomes 0700.
    if (ok && info.st_uid != ::geteuid()) {
        ok = false;
        reason = tr("The folder %1 belongs to another user").arg(folder);
    } else if (ok && (info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        ok = false;
        reason = tr("The folder %1 could not be made private: %2").arg(folder, qt_error_string(errno));
    }
    ::close(fd);
    // refuse runs only when a check failed; it logs, stores the reason and returns false.
    return ok || refuse(reason);
}

// Runs only when the folder exists and passes the checks, without making it.
void SoftwareUpdateFlow::RemoveSettledPackages()
{
    QString why;
    if (!QFileInfo::exists(PackageFolder()) || !CheckPackageFolder(false, &why))
        return;
    const QString folder = PackageFolder();
    const QDir dir(folder);
    // Unpack folders left by an earlier run are removed; links are skipped, so nothing outside the
    // folder is removed through them.
    for (const QString &name : dir.entryList({s_unpackPrefix + QLatin1Char('*')},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        qDebug() << "SoftwareUpdateFlow: removing the unpack folder left by an earlier run:" << name;
        QDir(dir.filePath(name)).removeRecursively();
    }
    const QString running = QCoreApplication::applicationVersion();
    for (const QString &name : dir.entryList({s_packagePrefix + QLatin1Char('*') + s_packageSuffix}, QDir::Files)) {
        // The version sits between the prefix and suffix. With 2.1 running, zovlumo_2.0.deb and
        // zovlumo_2.1.deb go and zovlumo_2.2.deb stays.
        const QString version = name.mid(s_packagePrefix.size(), name.size() - s_packagePrefix.size() - s_packageSuffix.size());
        if (UpdateInfo::VersionCompare(running, version) >= 0) {
            qDebug() << "SoftwareUpdateFlow: removing the package of an installed version:" << name;
            QFile::remove(dir.filePath(name));
        }
    }
}

// One flow per application, found among its direct children. Leftovers are cleared only when the
// flow is first made.
SoftwareUpdateFlow *SoftwareUpdateFlow::ForApplication(QCoreApplication *app)
{
    if (!app)
        return nullptr;
    if (auto *flow = app->findChild<SoftwareUpdateFlow *>(QString(), Qt::FindDirectChildrenOnly))
        return flow;
    RemoveSettledPackages();
    return new SoftwareUpdateFlow(app);
}

void SoftwareUpdateFlow::SetInstaller(Installer value)
{
    // Process-wide: every flow uses the same installer.
    installer() = std::move(value);
}

void SoftwareUpdateFlow::SetQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

void SoftwareUpdateFlow::SetOpener(const QString &program, const QStringList &arguments)
{
    opener().program = program;
    // Clearing the program clears its arguments too, so the default xdg-open gets none.
    opener().arguments = program.isEmpty() ? QStringList() : arguments;
}

void SoftwareUpdateFlow::SetDefaultQuery(const QString &program, const QStringList &arguments, int timeoutMs)
{
    defaultQuery().program = program;
    defaultQuery().arguments = program.isEmpty() ? QStringList() : arguments;
    // A zero or negative limit restores the default.
    defaultQuery().timeoutMs = timeoutMs > 0 ? timeoutMs : s_defaultQueryTimeoutMs;
}

bool SoftwareUpdateFlow::IsPackageInstaller(const QString &desktopEntry)
{
    // An exact match on the desktop entry's file name.
    return s_packageInstallers.contains(desktopEntry);
}

void SoftwareUpdateFlow::SetOpenerTimeout(int ms)
{
    // A zero or negative limit restores the default.
    opener().timeoutMs = ms > 0 ? ms : s_defaultOpenerTimeoutMs;
}

void SoftwareUpdateFlow::setStage(Stage stage)
{
    // Emitted on every call, even when the stage does not change.
    m_stage = stage;
    emit stageChanged(stage);
}

bool SoftwareUpdateFlow::Check()
{
    qDebug() << "SoftwareUpdateFlow::Check";
    // Only from Idle: a check, download or hand-over under way refuses a new one.
    if (m_stage != Idle)
        return false;
    if (!UpdateSettings::IsSoftwareSetUp()) {
        qWarning() << "SoftwareUpdateFlow::Check: updates are not set up in this build (no server or no public key)";
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"), UpdateSettings::NotSetUpText());
        return false;
    }
    QString refusal;
    if (!UpdateSettings::IsAcceptedServer(UpdateSettings::SoftwareServer(), &refusal)) {
        qWarning() << "SoftwareUpdateFlow::Check" << refusal;
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"), refusal);
        return false;
    }
    // The downloads go into a private folder of their own; dropDownloads removes whatever was made
    // when it is not usable.
    const QString temp = TempFolder::Path();
    m_downloads = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("software-XXXXXX")));
    if (temp.isEmpty() || !m_downloads->isValid()) {
        dropDownloads();
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"),
                                           tr("No private temporary folder could be made"));
        return false;
    }
    setStage(CheckingInfo);
    m_fetcher.FetchInfo(UpdateSettings::SoftwareBaseUrl(), m_downloads->path());
    return true;
}

void SoftwareUpdateFlow::onInfoFetched(QString text)
{
    const UpdateInfo info = UpdateInfo::Parse(text);
    const QString running = QCoreApplication::applicationVersion();
    qDebug() << "SoftwareUpdateFlow::onInfoFetched latest version:" << info.version << "archive:" << info.archiveName
             << "running:" << running;
    // An empty version or one not newer than the running station ends the flow: 2.1 offered to a
    // station running 2.1 compares as 0.
    if (info.version.isEmpty() || UpdateInfo::VersionCompare(running, info.version) >= 0) {
        dropDownloads();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The software is already up to date"));
        return;
    }
    if (!info.HasValidArchiveName()) {
        dropDownloads();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"),
                                           tr("The update server named no valid update archive"));
        return;
    }
    // Kept so the verification can expect the same version as was announced.
    m_offeredVersion = info.version;
    setStage(Downloading);
    m_fetcher.FetchPackage(UpdateSettings::SoftwareBaseUrl(), info.archiveName, m_downloads->path());
}

// Every failure returns to Idle and drops what was downloaded; the step chooses the title.
void SoftwareUpdateFlow::onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem)
{
    qDebug() << "SoftwareUpdateFlow::onFetchFailed" << step << errorString;
    dropDownloads();
    setStage(Idle);
    // A download cut off by the station says why, so does the network
    // layer where it knows (unknown host, untrusted certificate, a file not
    // on the server); a connection that failed points at the network.
    QString why = connectionProblem ? UpdateFetchFailure::Describe(m_fetcher.Downloads()) : errorString;
    // Without any reason, the operator is pointed at the network.
    if (why.isEmpty())
        why = tr("Check your internet connection");
    if (step == UpdateFetcher::InfoStep)
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"), why);
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"), why);
}

// Verification runs on a worker; this part prepares a private folder for it on the GUI thread.
void SoftwareUpdateFlow::onPackageFetched(QString archivePath, QString signaturePath)
{
    qDebug() << "SoftwareUpdateFlow::onPackageFetched" << archivePath;
    setStage(Verifying);
    // Private: only the station's user may read or replace what is unpacked
    // and kept there.
    const QString packages = PackageFolder();
    QString folderRefused;
    if (!CheckPackageFolder(true, &folderRefused)) {
        dropDownloads();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"), folderRefused);
        return;
    }
    // The unpack folder lies inside the package folder, so the verified package is renamed into
    // place within one folder, not copied.
    m_unpacked = std::make_unique<QTemporaryDir>(QDir(packages).filePath(s_unpackPrefix + QStringLiteral("XXXXXX")));
    if (!m_unpacked->isValid()) {
        qWarning() << "SoftwareUpdateFlow::onPackageFetched no private folder in" << packages;
        m_unpacked.reset();
        dropDownloads();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"),
                                           tr("No private temporary folder could be made"));
        return;
    }
    const QString folder = QDir(m_unpacked->path()).filePath(QStringLiteral("package"));
    const QString key = UpdateSettings::SoftwarePublicKey();
    // The signed statement must match the announced version, and isNewer compares against the
    // version running now, copied into the lambda.
    UpdateExpectation expectation;
    expectation.folder = UpdateSettings::s_softwareFolder;
    expectation.announcedVersion = m_offeredVersion;
    expectation.installedVersion = QCoreApplication::applicationVersion();
    expectation.isNewer = [running = expectation.installedVersion](const QString &version) {
        return UpdateInfo::VersionCompare(running, version) < 0;
    };
    const QString package = QDir(folder).filePath(s_packageFileName);
    // The worker gets only copies, never this object; its result reaches onUnpacked.
    m_unpackWatcher.setFuture(QtConcurrent::run([archivePath, signaturePath, key, expectation, folder, package]() {
        return keepPackage(VerifiedUnpack::Run(archivePath, signaturePath, key, expectation, folder), package);
    }));
}

// Nothing to do when the downloads are already gone.
void SoftwareUpdateFlow::dropDownloads()
{
    if (!m_downloads)
        return;
    // Ownership moves to the pool task, so the folder is removed by the QTemporaryDir destructor
    // off the GUI thread.
    std::shared_ptr<QTemporaryDir> downloads(m_downloads.release());
    // The process's pool is waited for as the application object goes.
    QThreadPool::globalInstance()->start([downloads]() mutable { downloads.reset(); });
}

// Clears the package state back to nothing ready; the kept package file itself stays.
void SoftwareUpdateFlow::dropPackage()
{
    // The unpacked archive goes on a worker: the package in it may be
    // hundreds of megabytes, which take long to delete. Never through a
    // link.
    if (m_unpacked) {
        // Auto-removal is turned off before the reset, so removal happens only in the worker.
        const QString unpacked = m_unpacked->path();
        m_unpacked->setAutoRemove(false);
        m_unpacked.reset();
        QThreadPool::globalInstance()->start([unpacked]() { FolderSwap::RemoveTree(unpacked); });
    }
    m_packagePath.clear();
    m_packageSha256.clear();
    m_readyVersion.clear();
}

namespace {

// The default application the query named: several may be named, the first
// is the one that opens the package.
QString firstEntry(const QString &output)
{
    // Everything before the first ";", trimmed: "gdebi.desktop;org.kde.discover.desktop" gives
    // "gdebi.desktop".
    return output.section(QLatin1Char(';'), 0, 0).trimmed();
}

// The kept package as it may be handed over: a file of its own (no link, one
// name) of the station's user; empty when it is, else why not.
QString packageFileRefusal(const QString &path)
{
    // lstat refuses a link in the file's place; a second hard link or another owner also counts as
    // a changed package.
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1
        || info.st_uid != ::geteuid())
        return SoftwareUpdateFlow::tr("The kept package %1 was changed after it was verified").arg(path);
    return QString();
}

} // namespace

// Reuses the file checks; any failure there is reported as a package missing from the archive.
QString SoftwareUpdateFlow::UnpackedPackageRefusal(const QString &folder)
{
    if (!packageFileRefusal(QDir(folder).filePath(s_packageFileName)).isEmpty())
        return tr("The update archive holds no package \"%1\"").arg(s_packageFileName);
    return QString();
}

// On a worker: renames the verified package into the package folder under its version's name and
// hashes it. A failure after verification sets why and leaves path empty; onUnpacked treats either
// reason as a refusal.
SoftwareUpdateFlow::Kept SoftwareUpdateFlow::keepPackage(const VerifiedUnpack &unpacked, const QString &package)
{
    Kept result;
    result.unpacked = unpacked;
    if (!unpacked.ok)
        return result;
    // A refusal here keeps ok true but sets a reason, which onUnpacked also refuses.
    const QString missing = UnpackedPackageRefusal(QFileInfo(package).path());
    if (!missing.isEmpty()) {
        result.unpacked.reason = missing;
        return result;
    }
    const QDir folder(PackageFolder());
    const QString kept = folder.filePath(s_packagePrefix + versionForName(unpacked.statement.version) + s_packageSuffix);
    // What is handed over later must be what was verified now.
    result.sha256 = PackageSignature::FileSha256(package);
    // Owner-only before it takes its final name; each step runs only when the one before
    // succeeded, and an empty hash counts as a failure.
    if (!QFile::setPermissions(package, QFileDevice::ReadOwner | QFileDevice::WriteOwner) || result.sha256.isEmpty()
        || !DurableFile::CommitRename(package, kept, DurableFile::ReplaceExisting)) {
        result.why = tr("The package could not be kept in %1").arg(folder.path());
        return result;
    }
    // One package is kept: the newest verified one replaces the others.
    for (const QString &name : folder.entryList({s_packagePrefix + QLatin1Char('*') + s_packageSuffix}, QDir::Files)) {
        // The package just kept is the only one spared.
        if (folder.filePath(name) != kept) {
            qDebug() << "SoftwareUpdateFlow: the package" << name << "is replaced";
            QFile::remove(folder.filePath(name));
        }
    }
    DurableFile::SyncFolder(folder.path());
    // A non-empty path tells onUnpacked the package is kept.
    result.path = kept;
    return result;
}

void SoftwareUpdateFlow::onUnpacked()
{
    // The downloads are dropped in every case: the verified package has left them or is refused.
    const Kept kept = m_unpackWatcher.result();
    const VerifiedUnpack &unpacked = kept.unpacked;
    dropDownloads();
    const QString reason = unpacked.reason;
    // A reason set with ok still true (a missing package) also refuses.
    if (!unpacked.ok || reason.size()) {
        qWarning() << "SoftwareUpdateFlow::onUnpacked refused:" << reason;
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The update package was refused; nothing was installed"), reason);
        return;
    }
    if (kept.path.isEmpty()) {
        const QString why = kept.why;
        qWarning() << "SoftwareUpdateFlow::onUnpacked" << why;
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"), why);
        return;
    }
    // The unpack folder is removed here on the GUI thread; the package has been renamed out of it.
    m_unpacked.reset();
    m_packagePath = kept.path;
    m_packageSha256 = kept.sha256;
    qDebug() << "SoftwareUpdateFlow::onUnpacked verified package kept as" << m_packagePath;
    m_readyVersion = unpacked.statement.version;
    setStage(Ready);
    // Only Yes installs now; otherwise the stage stays Ready and Install can be called later.
    const int answer = QMessageBoxHelper::ShowYesNoDialog(
        tr("Download completed. Would you like to update the software now?"),
        tr("This will cause the software to close"));
    if (answer == QMessageBox::Yes)
        Install();
}

bool SoftwareUpdateFlow::Install()
{
    qDebug() << "SoftwareUpdateFlow::Install" << m_packagePath << m_readyVersion;
    // Only a kept, verified package can be handed over.
    if (m_stage != Ready)
        return false;
    // Only a package newer than the running station is offered.
    if (UpdateInfo::VersionCompare(QCoreApplication::applicationVersion(), m_readyVersion) >= 0) {
        QString why;
        if (CheckPackageFolder(false, &why) && packageFileRefusal(m_packagePath).isEmpty()) {
            const QString package = m_packagePath;
            QThreadPool::globalInstance()->start([package]() { QFile::remove(package); });
        }
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The software is already up to date"));
        return false;
    }
    setStage(HandingOver);
    // Without an installer stand-in the desktop is asked which application
    // opens Debian packages.
    QStringList query;
    // An installer function needs no query; an empty query list tells checkHandOver to copy at
    // once.
    if (!installer()) {
        const Opener &asked = defaultQuery();
        query = asked.program.isEmpty()
            ? QStringList{QStringLiteral("xdg-mime"), QStringLiteral("query"), QStringLiteral("default"),
                          s_debianPackageType}
            : QStringList{asked.program} + asked.arguments;
    }
    // Static work on a worker with copied values and the shared stop flag, so the destructor can
    // stop it.
    m_handOverWatcher.setFuture(QtConcurrent::run(&SoftwareUpdateFlow::checkHandOver, m_packagePath, m_packageSha256,
                                                  query, defaultQuery().timeoutMs, m_stopping));
    return true;
}

// On a worker: checks the folder and the kept file again, asks the desktop for its package
// application when a query is given, and makes the hand-over copy only when it may be used.
// refused set means nothing is handed over.
SoftwareUpdateFlow::HandOverCheck SoftwareUpdateFlow::checkHandOver(const QString &package, const QByteArray &sha256,
                                                                    const QStringList &query, int queryTimeoutMs,
                                                                    std::shared_ptr<std::atomic<bool>> stop)
{
    HandOverCheck check;
    if (!CheckPackageFolder(false, &check.refused))
        return check;
    check.refused = packageFileRefusal(package);
    if (!check.refused.isEmpty())
        return check;
    if (query.isEmpty()) {
        check.copy = copyForHandOver(package, sha256, stop, &check.refused, &check.hold);
        return check;
    }

    check.queried = true;
    const QString program = query.first();
    qDebug() << "SoftwareUpdateFlow::Install running" << query;
    ChildProgram::Options options;
    options.finishTimeoutMs = queryTimeoutMs;
    options.outputLimit = s_queryOutputLimit;
    // Polled during the run: the destructor's stop flag ends the query.
    options.keepRunning = [stop]() { return !*stop; };
    const ChildProgram::Result run = ChildProgram::Run(program, query.mid(1), options);
    ChildAnswer &answer = check.query;
    // exited only when the program ended on its own with all its output; timedOut only for an
    // answer the time limit cut off, not the output limit or a stop.
    answer.exited = run.finished && !run.crashed && !run.outputCut;
    answer.exitCode = run.exitCode;
    answer.timedOut = run.started && !run.finished && !run.outputCut && !run.stopped;
    // One line is all that is asked for.
    const QByteArray &output = run.standardOutput;
    // Without a newline, indexOf gives -1 and left(-1) keeps the whole output.
    answer.output = QString::fromLocal8Bit(output.left(output.indexOf('\n'))).trimmed();
    if (!run.started)
        answer.how = program + QStringLiteral(" could not be started: ") + run.startError;
    else if (run.outputCut)
        answer.how = program + QStringLiteral(" answered more than %1 bytes and was ended").arg(s_queryOutputLimit);
    else if (run.stopped)
        answer.how = program + QStringLiteral(" was ended as the station stops");
    else if (!run.finished)
        answer.how = program + QStringLiteral(" did not answer within %1 ms").arg(queryTimeoutMs);
    else if (run.crashed)
        answer.how = program + QStringLiteral(" crashed");
    else
        answer.how = program + QStringLiteral(" ended with exit code ") + QString::number(run.exitCode);
    // At most 2000 bytes of error output are added to the description.
    const QString errors = QString::fromLocal8Bit(run.standardError.left(2000)).trimmed();
    if (!errors.isEmpty())
        answer.how += QStringLiteral(": ") + errors;
    // The package is copied for the opener only once the query named an
    // installer: the copy is checked after the query, right before the
    // opener starts.
    if (answer.exited && answer.exitCode == 0 && IsPackageInstaller(firstEntry(answer.output)))
        check.copy = copyForHandOver(package, sha256, stop, &check.refused, &check.hold);
    return check;
}

// Copies the kept package into a new hand-over folder in the temporary location, hashing what is
// read from the same descriptor it writes out. The copy is returned only when its hash equals
// sha256; then *hold carries its lock to the caller, who lets go of it with the folder.
QString SoftwareUpdateFlow::copyForHandOver(const QString &package, const QByteArray &sha256,
                                            const std::shared_ptr<std::atomic<bool>> &stop, QString *refused,
                                            int *hold)
{
    *hold = -1;
    const QString changed = tr("The kept package %1 was changed after it was verified").arg(package);
    const QString uncopied = tr("The package could not be kept in %1");
    // Read through one descriptor: a file of its own of the station's user,
    // never followed through a link.
    const int in = ::open(QFile::encodeName(package).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    // An empty expected hash refuses too: nothing could be compared.
    if (in < 0 || ::fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1
        || info.st_uid != ::geteuid() || sha256.isEmpty()) {
        if (in >= 0)
            ::close(in);
        *refused = changed;
        return QString();
    }
    // Only where no one else can rename the hand-over folder or put another
    // in its place: the installer gets a path nothing can re-point.
    QString where;
    const QString location = TempFolder::Location(&where);
    // Without a usable location, the reason names TMPDIR (or /tmp) and why it was refused.
    if (location.isEmpty()) {
        *refused = uncopied.arg(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"))) + QStringLiteral(": ") + where;
        ::close(in);
        return QString();
    }
    QByteArray folderName =
        QFile::encodeName(QDir(location).filePath(LMApplication::s_updateHandOverPrefix + QStringLiteral("XXXXXX")));
    // mkdtemp makes a new folder readable by its owner only, under a name nothing can guess
    // beforehand.
    if (!::mkdtemp(folderName.data())) {
        *refused = uncopied.arg(location) + QStringLiteral(": ") + qt_error_string(errno);
        ::close(in);
        return QString();
    }
    const QString folder = QFile::decodeName(folderName);
    // Its run's lock: no start removes it while this station runs. Let go
    // of with the folder.
    const int held = TempFolder::HoldWhileRunning(folder);
    const QString copy = QDir(folder).filePath(QFileInfo(package).fileName());
    // O_EXCL makes a new file: nothing already there is reused or written through.
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0600);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    bool ok = out >= 0;
    int code = ok ? 0 : errno;
    // Copied in 256 KiB chunks; the stop flag is checked between them.
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    while (ok && !*stop) {
        const ssize_t got = ::read(in, chunk.data(), size_t(chunk.size()));
        // An interrupted read or write is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = false;
            code = errno;
            break;
        }
        if (got == 0)
            break;
        digest.addData(QByteArrayView(chunk.constData(), got));
        // A short write continues from where it stopped; a write that returns 0 counts as an I/O
        // error.
        for (ssize_t at = 0; ok && at < got;) {
            const ssize_t put = ::write(out, chunk.constData() + at, size_t(got - at));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                ok = false;
                code = put < 0 ? errno : EIO;
            }
            at += qMax<ssize_t>(put, 0);
        }
    }
    ::close(in);
    if (out >= 0) {
        // The copy is made read-only before it is handed over; a failed close also counts as a
        // failed copy.
        if (ok && ::fchmod(out, 0400) != 0) {
            ok = false;
            code = errno;
        }
        if (::close(out) != 0 && ok) {
            ok = false;
            code = errno;
        }
    }
    // A stop, a failed copy or a different hash all remove the folder and let go of its lock.
    if (ok && !*stop && digest.result() == sha256) {
        *hold = held;
        return copy;
    }
    FolderSwap::RemoveTree(folder);
    TempFolder::LetGo(held);
    // The reason says a stop, an I/O error with its code, or, when the bytes differ, a changed
    // package.
    if (*stop)
        *refused = tr("The package could not be kept in %1").arg(folder);
    else if (!ok)
        *refused = uncopied.arg(folder) + QStringLiteral(": ") + qt_error_string(code);
    else
        *refused = changed;
    qWarning().noquote() << "SoftwareUpdateFlow: no copy of" << package << "handed over:" << *refused;
    return QString();
}

// Nothing to drop when no copy is held.
void SoftwareUpdateFlow::dropHandOverCopy()
{
    if (m_handOverCopy.isEmpty())
        return;
    // On a worker (the copy is as large as the package); its lock is let
    // go of once the folder is gone.
    const QString folder = QFileInfo(m_handOverCopy).absolutePath();
    // The fields are cleared on the GUI thread before the worker runs, so a new copy can be held
    // at once.
    const int hold = m_handOverHold;
    m_handOverCopy.clear();
    m_handOverHold = -1;
    QThreadPool::globalInstance()->start([folder, hold]() {
        FolderSwap::RemoveTree(folder);
        TempFolder::LetGo(hold);
    });
}

void SoftwareUpdateFlow::onHandOverChecked()
{
    // A result that arrives after the flow left HandingOver is ignored.
    if (m_stage != HandingOver)
        return;
    const HandOverCheck check = m_handOverWatcher.result();
    if (!check.refused.isEmpty()) {
        qWarning().noquote() << "SoftwareUpdateFlow::Install refused:" << check.refused;
        // A refusal drops the package state and returns to Idle; the kept file stays.
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The update package was refused; nothing was installed"),
                                           check.refused);
        return;
    }
    m_handOverCopy = check.copy;
    m_handOverHold = check.hold;
    // With an installer function, it alone decides whether the copy was taken.
    if (!check.queried) {
        const bool taken = installer() && installer()(QUrl::fromLocalFile(m_handOverCopy));
        onOpenerAnswered(taken ? Taken : NotTaken, taken ? QStringLiteral("taken") : QStringLiteral("refused"));
        return;
    }
    const ChildAnswer &answer = check.query;
    // Several entries may be named; the first is the one that opens it.
    const QString entry = firstEntry(answer.output);
    // A failed query or one naming no known installer is NotTaken; no copy was made then, so
    // dropping it does nothing.
    if (!answer.exited || answer.exitCode != 0) {
        onOpenerAnswered(NotTaken, QStringLiteral("the default application for %1 is not known (%2)")
                                       .arg(s_debianPackageType, answer.how));
    } else if (!IsPackageInstaller(entry)) {
        onOpenerAnswered(NotTaken, QStringLiteral("the default application for %1 is \"%2\", "
                                                  "not a package installer")
                                       .arg(s_debianPackageType, entry));
    } else {
        qDebug().noquote() << "SoftwareUpdateFlow::Install the package installer is" << entry;
        startOpener();
    }
}

// Starts one child with its output sent away and a single-shot timer. finish runs for the first of
// finished, start failure or timeout; m_opener is cleared in it, so later signals return at once.
// done gets the answer last.
void SoftwareUpdateFlow::runChild(const QString &program, const QStringList &arguments, int timeoutMs,
                                  std::function<void(const ChildAnswer &)> done)
{
    // The opener's output is not read: an installer it starts inherits it
    // and keeps running when the station quits.
    m_opener = new QProcess(this);
    m_opener->setProgram(program);
    m_opener->setArguments(arguments);
    m_opener->setStandardInputFile(QProcess::nullDevice());
    m_opener->setStandardOutputFile(QProcess::nullDevice());
    m_opener->setStandardErrorFile(openerErrorsFile());
    m_openerTimer = new QTimer(this);
    m_openerTimer->setSingleShot(true);
    auto finish = [this, done](ChildAnswer answer) {
        if (!m_opener)
            return;
        QProcess *process = m_opener;
        m_opener = nullptr;
        m_openerTimer->deleteLater();
        m_openerTimer = nullptr;
        // Disconnected so the child's later signals cannot call finish again.
        process->disconnect(this);
        const QString errors = openerOutput();
        if (!errors.isEmpty())
            answer.how += QStringLiteral(": ") + errors;
        // Still running means the timer fired: the child is killed and deleted once it has ended.
        if (process->state() != QProcess::NotRunning) {
            // The child alone is ended (an installer it started runs on);
            // it goes once it has.
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            process->kill();
        } else {
            process->deleteLater();
        }
        done(answer);
    };
    connect(m_opener, &QProcess::finished, this, [program, finish](int exitCode, QProcess::ExitStatus status) {
        ChildAnswer answer;
        answer.exited = status == QProcess::NormalExit;
        answer.exitCode = exitCode;
        answer.how = answer.exited ? program + QStringLiteral(" ended with exit code ") + QString::number(exitCode)
                                   : program + QStringLiteral(" crashed");
        finish(answer);
    });
    connect(m_opener, &QProcess::errorOccurred, this, [this, program, finish](QProcess::ProcessError error) {
        // Other errors (a crash) also end in finished, which reports them.
        if (error != QProcess::FailedToStart)
            return;
        ChildAnswer answer;
        answer.how = program + QStringLiteral(" could not be started: ") + m_opener->errorString();
        finish(answer);
    });
    connect(m_openerTimer, &QTimer::timeout, this, [program, timeoutMs, finish]() {
        ChildAnswer answer;
        answer.timedOut = true;
        answer.how = program + QStringLiteral(" did not answer within %1 ms").arg(timeoutMs);
        finish(answer);
    });
    qDebug() << "SoftwareUpdateFlow::Install running" << program << arguments;
    // The timer starts before the child, so a start that never answers also times out.
    m_openerTimer->start(timeoutMs);
    m_opener->start();
}

void SoftwareUpdateFlow::startOpener()
{
    // The copy's path comes after the configured arguments. A timeout is NoAnswer, exit code 0
    // Taken, anything else NotTaken.
    runChild(openerProgram(), opener().arguments + QStringList{m_handOverCopy}, opener().timeoutMs,
             [this](const ChildAnswer &answer) {
                 if (answer.timedOut)
                     onOpenerAnswered(NoAnswer, answer.how);
                 else
                     onOpenerAnswered(answer.exited && answer.exitCode == 0 ? Taken : NotTaken, answer.how);
             });
}

// The translated message `text` with `command` put in for %1, as rich text:
// the line that holds the command is kept on one line (never wrapped inside
// the package's path, which an operator retypes or copies from the box) and
// every other line wraps as usual.
static QString withWholeCommand(const QString &text, const QString &command)
{
    QString html = QStringLiteral("<qt>");
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString escaped = line.toHtmlEscaped();
        const bool hasCommand = line.contains(QLatin1String("%1"));
        if (hasCommand)
            escaped.replace(QLatin1String("%1"), command.toHtmlEscaped());
        html += QStringLiteral("<p style=\"margin:0; white-space:%1\">%2</p>")
                    .arg(hasCommand ? QLatin1String("pre") : QLatin1String("normal"), escaped);
    }
    return html + QStringLiteral("</qt>");
}

// The title and rich text with a ready apt-get command for the kept package.
SoftwareUpdateFlow::Message SoftwareUpdateFlow::NotHandedOverMessage(const QString &packagePath)
{
    return {tr("The update could not be handed to the package installer"),
            withWholeCommand(tr("The station keeps running. To install the update, run as root or with sudo:\n"
                                "apt-get install %1"),
                             shellWord(packagePath))};
}

// Like NotHandedOverMessage, but it also says to wait for an installer that may still open.
SoftwareUpdateFlow::Message SoftwareUpdateFlow::NoAnswerMessage(const QString &packagePath)
{
    return {tr("The package installer has not answered yet"),
            withWholeCommand(tr("The station keeps running. If the installer opens, install the update there and "
                                "start the station again. If it does not open, run as root or with sudo:\n"
                                "apt-get install %1"),
                             shellWord(packagePath))};
}

void SoftwareUpdateFlow::onOpenerAnswered(HandOver result, const QString &how)
{
    // The copy stays: the opener may still be reading it.
    if (result == NoAnswer) {
        // The opener may still be bringing up the installer (some wait for
        // it to close): the station runs on, the package stays ready.
        qWarning().noquote() << "SoftwareUpdateFlow::Install the installer did not confirm (" + how
                                    + "); the station keeps running, the package stays in" << m_packagePath;
        // Back to Ready, so Install can be tried again with the same package.
        setStage(Ready);
        const Message message = NoAnswerMessage(m_packagePath);
        QMessageBoxHelper::ShowSimpleAlert(message.text, message.informativeText);
        return;
    }
    if (result == NotTaken) {
        // Nothing reads the copy: it goes (the kept package stays).
        dropHandOverCopy();
        qWarning().noquote() << "SoftwareUpdateFlow::Install not handed to the installer (" + how
                                    + "); the station keeps running, the package stays in" << m_packagePath;
        setStage(Ready);
        const Message message = NotHandedOverMessage(m_packagePath);
        QMessageBoxHelper::ShowSimpleAlert(message.text, message.informativeText);
        return;
    }
    qDebug().noquote() << "SoftwareUpdateFlow::Install handed to the installer (" + how + "):" << m_packagePath;
    // HandedOver before quitting, so anything watching the stage sees the hand-over. The copy and
    // its lock are kept for the installer.
    setStage(HandedOver);
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
}
