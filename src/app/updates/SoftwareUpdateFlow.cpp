#include "SoftwareUpdateFlow.h"

#include "QMessageBoxHelper.h"
#include "TempFolder.h"
#include "UpdateInfo.h"
#include "UpdateSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QtConcurrent>

const QString SoftwareUpdateFlow::s_packageFileName = QStringLiteral("update.deb");

namespace {

SoftwareUpdateFlow::Installer &installer()
{
    static SoftwareUpdateFlow::Installer s_installer;
    return s_installer;
}

std::function<void()> &quitHandler()
{
    static std::function<void()> s_quit;
    return s_quit;
}

} // namespace

SoftwareUpdateFlow::SoftwareUpdateFlow(QObject *parent)
    : QObject(parent)
{
    connect(&m_fetcher, &UpdateFetcher::infoFetched, this, &SoftwareUpdateFlow::onInfoFetched);
    connect(&m_fetcher, &UpdateFetcher::packageFetched, this, &SoftwareUpdateFlow::onPackageFetched);
    connect(&m_fetcher, &UpdateFetcher::failed, this, &SoftwareUpdateFlow::onFetchFailed);
    connect(&m_fetcher, &UpdateFetcher::downloadProgress, this, &SoftwareUpdateFlow::downloadProgress);
    connect(&m_unpackWatcher, &QFutureWatcher<VerifiedUnpack>::finished, this, &SoftwareUpdateFlow::onUnpacked);
}

SoftwareUpdateFlow::~SoftwareUpdateFlow()
{
    m_unpackWatcher.waitForFinished();
    if (m_unpacked && !m_handedOver)
        m_unpacked->remove();
}

SoftwareUpdateFlow *SoftwareUpdateFlow::ForApplication(QCoreApplication *app)
{
    if (!app)
        return nullptr;
    if (auto *flow = app->findChild<SoftwareUpdateFlow *>(QString(), Qt::FindDirectChildrenOnly))
        return flow;
    return new SoftwareUpdateFlow(app);
}

void SoftwareUpdateFlow::SetInstaller(Installer value)
{
    installer() = std::move(value);
}

void SoftwareUpdateFlow::SetQuitHandler(std::function<void()> handler)
{
    quitHandler() = std::move(handler);
}

void SoftwareUpdateFlow::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged(stage);
}

bool SoftwareUpdateFlow::Check()
{
    qDebug() << "SoftwareUpdateFlow::Check";
    if (m_stage != Idle)
        return false;
    QString refusal;
    if (!UpdateSettings::IsAcceptedServer(UpdateSettings::SoftwareServer(), &refusal)) {
        qWarning() << "SoftwareUpdateFlow::Check" << refusal;
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"), refusal);
        return false;
    }
    const QString temp = TempFolder::Path();
    m_downloads = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("software-XXXXXX")));
    if (temp.isEmpty() || !m_downloads->isValid()) {
        m_downloads.reset();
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
    if (info.version.isEmpty() || UpdateInfo::VersionCompare(running, info.version) >= 0) {
        m_downloads.reset();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The software is already up to date"));
        return;
    }
    if (!info.HasValidArchiveName()) {
        m_downloads.reset();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"),
                                           tr("The update server named no valid update archive"));
        return;
    }
    m_offeredVersion = info.version;
    setStage(Downloading);
    m_fetcher.FetchPackage(UpdateSettings::SoftwareBaseUrl(), info.archiveName, m_downloads->path());
}

void SoftwareUpdateFlow::onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem)
{
    qDebug() << "SoftwareUpdateFlow::onFetchFailed" << step << errorString;
    m_downloads.reset();
    setStage(Idle);
    // A download cut off by the station says why; a connection that failed
    // points at the network.
    const QString why = connectionProblem ? tr("Check your internet connection") : errorString;
    if (step == UpdateFetcher::InfoStep)
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest software info"), why);
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"), why);
}

void SoftwareUpdateFlow::onPackageFetched(QString archivePath, QString signaturePath)
{
    qDebug() << "SoftwareUpdateFlow::onPackageFetched" << archivePath;
    setStage(Verifying);
    m_unpacked = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("zovlumo-update-XXXXXX")));
    m_unpacked->setAutoRemove(false);
    // Kept for the installer after the station ends; a later start removes
    // it only once this run has ended (LMApplication::Initialize).
    if (m_unpacked->isValid())
        TempFolder::HoldWhileRunning(m_unpacked->path());
    if (!m_unpacked->isValid()) {
        m_unpacked.reset();
        m_downloads.reset();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download update"),
                                           tr("No private temporary folder could be made"));
        return;
    }
    const QString folder = QDir(m_unpacked->path()).filePath(QStringLiteral("package"));
    const QString key = UpdateSettings::SoftwarePublicKey();
    UpdateExpectation expectation;
    expectation.folder = UpdateSettings::s_softwareFolder;
    expectation.announcedVersion = m_offeredVersion;
    expectation.installedVersion = QCoreApplication::applicationVersion();
    expectation.isNewer = [running = expectation.installedVersion](const QString &version) {
        return UpdateInfo::VersionCompare(running, version) < 0;
    };
    m_unpackWatcher.setFuture(QtConcurrent::run([archivePath, signaturePath, key, expectation, folder]() {
        return VerifiedUnpack::Run(archivePath, signaturePath, key, expectation, folder);
    }));
}

void SoftwareUpdateFlow::dropPackage()
{
    if (m_unpacked)
        m_unpacked->remove();
    m_unpacked.reset();
    m_packagePath.clear();
    m_readyVersion.clear();
}

void SoftwareUpdateFlow::onUnpacked()
{
    const VerifiedUnpack unpacked = m_unpackWatcher.result();
    m_downloads.reset();
    QString reason = unpacked.reason;
    const QString package = m_unpacked ? QDir(m_unpacked->path()).filePath(QStringLiteral("package/") + s_packageFileName)
                                       : QString();
    const QFileInfo packageInfo(package);
    if (unpacked.ok && (!packageInfo.isFile() || packageInfo.isSymLink()))
        reason = tr("The update archive holds no package \"%1\"").arg(s_packageFileName);
    if (!unpacked.ok || reason.size()) {
        qWarning() << "SoftwareUpdateFlow::onUnpacked refused:" << reason;
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The update package was refused; nothing was installed"), reason);
        return;
    }
    m_packagePath = package;
    m_readyVersion = unpacked.statement.version;
    setStage(Ready);
    const int answer = QMessageBoxHelper::ShowYesNoDialog(
        tr("Download completed. Would you like to update the software now?"),
        tr("This will cause the software to close"));
    if (answer == QMessageBox::Yes)
        Install();
}

bool SoftwareUpdateFlow::Install()
{
    qDebug() << "SoftwareUpdateFlow::Install" << m_packagePath << m_readyVersion;
    if (m_stage != Ready)
        return false;
    // Only a package newer than the running station is offered.
    if (UpdateInfo::VersionCompare(QCoreApplication::applicationVersion(), m_readyVersion) >= 0
        || !QFileInfo(m_packagePath).isFile()) {
        dropPackage();
        setStage(Idle);
        QMessageBoxHelper::ShowSimpleAlert(tr("The software is already up to date"));
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(m_packagePath);
    const bool handedOver = installer() ? installer()(url) : QDesktopServices::openUrl(url);
    qDebug() << "SoftwareUpdateFlow::Install handed to the installer:" << handedOver;
    if (!handedOver) {
        QMessageBoxHelper::ShowSimpleAlert(tr("The update could not be handed to the package installer"),
                                           tr("The station keeps running; the update stays ready"));
        return false;
    }
    m_handedOver = true;
    if (quitHandler())
        quitHandler()();
    else
        QCoreApplication::quit();
    return true;
}
