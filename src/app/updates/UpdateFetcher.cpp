/*
 * Drives one DownloadManager through the steps of an update fetch, rewiring its signals for each
 * step so that exactly one handler answers. FetchInfo is a single download. FetchPackage chains
 * the archive and then its signature, the second started from onArchiveCompleted. m_busy makes a
 * call during a running fetch do nothing, and m_step records which step a failure belongs to.
 * Every path ends by clearing m_busy and emitting one of infoFetched, packageFetched or failed.
 */
#include "UpdateFetcher.h"

#include "DownloadManager.h"
#include "PackageSignature.h"
#include "UpdateSettings.h"

#include <QDebug>
#include <QFile>

const QString UpdateFetcher::s_infoFileName = QStringLiteral("latestInfo.txt");
const QString UpdateFetcher::s_signatureSuffix = QStringLiteral(".sig");

// The manager is a child of the fetcher, so Qt deletes it together with the fetcher.
UpdateFetcher::UpdateFetcher(QObject *parent)
    : QObject(parent)
    , m_manager(new DownloadManager(this))
{
}

UpdateFetcher::~UpdateFetcher() = default;

bool UpdateFetcher::IsBusy() const
{
    return m_busy;
}

void UpdateFetcher::SetStallTimeout(int ms)
{
    m_manager->SetStallTimeout(ms);
}

void UpdateFetcher::SetTimeLimits(const DownloadManager::TimeLimits &limits)
{
    m_manager->SetTimeLimits(limits);
}

QUrl UpdateFetcher::MakeUrl(const QString &text)
{
    return QUrl(text, QUrl::TolerantMode);
}

void UpdateFetcher::disconnectManager()
{
    // Each step is answered by its own handler only.
    m_manager->disconnect(this);
}

void UpdateFetcher::FetchInfo(const QString &folderUrl, const QString &targetFolder)
{
    if (m_busy)
        return;
    m_busy = true;
    m_step = InfoStep;
    m_folderUrl = folderUrl;
    m_targetFolder = targetFolder;
    // Drops the previous step's connections, such as the archive's progress, before this step's
    // connections are made.
    disconnectManager();
    connect(m_manager, &DownloadManager::downloadCompleted, this, &UpdateFetcher::onInfoCompleted);
    connect(m_manager, &DownloadManager::downloadFailed, this, &UpdateFetcher::onFailed);
    m_manager->SetMaximumSize(s_maximumInfoSize);
    m_manager->DoDownload(MakeUrl(folderUrl + QLatin1Char('/') + s_infoFileName), targetFolder);
}

void UpdateFetcher::onInfoCompleted(QString filePath)
{
    disconnectManager();
    QFile file(filePath);
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.read(s_maximumInfoSize));
    file.close();
    QFile::remove(filePath);
    // Cleared before the signal so that a receiver can start FetchPackage from its slot.
    m_busy = false;
    emit infoFetched(text);
}

void UpdateFetcher::FetchPackage(const QString &folderUrl, const QString &archiveName, const QString &targetFolder)
{
    if (m_busy)
        return;
    m_busy = true;
    m_step = ArchiveStep;
    m_folderUrl = folderUrl;
    m_archiveName = archiveName;
    m_targetFolder = targetFolder;
    m_archivePath.clear();
    disconnectManager();
    connect(m_manager, &DownloadManager::downloadProgress, this, &UpdateFetcher::downloadProgress);
    connect(m_manager, &DownloadManager::downloadCompleted, this, &UpdateFetcher::onArchiveCompleted);
    connect(m_manager, &DownloadManager::downloadFailed, this, &UpdateFetcher::onFailed);
    m_manager->SetMaximumSize(UpdateSettings::MaximumArchiveSize());
    m_manager->DoDownload(MakeUrl(folderUrl + QLatin1Char('/') + archiveName), targetFolder);
}

void UpdateFetcher::onArchiveCompleted(QString filePath)
{
    disconnectManager();
    qDebug() << "UpdateFetcher::onArchiveCompleted" << filePath;
    // Kept so that a failed signature download removes the archive in onFailed.
    m_archivePath = filePath;
    m_step = SignatureStep;
    connect(m_manager, &DownloadManager::downloadCompleted, this, &UpdateFetcher::onSignatureCompleted);
    connect(m_manager, &DownloadManager::downloadFailed, this, &UpdateFetcher::onFailed);
    m_manager->SetMaximumSize(PackageSignature::s_maxSignatureFileSize);
    m_manager->DoDownload(MakeUrl(m_folderUrl + QLatin1Char('/') + m_archiveName + s_signatureSuffix),
                          m_targetFolder);
}

void UpdateFetcher::onSignatureCompleted(QString filePath)
{
    disconnectManager();
    m_busy = false;
    emit packageFetched(m_archivePath, filePath);
}

void UpdateFetcher::onFailed(QString errorString)
{
    disconnectManager();
    m_busy = false;
    // m_archivePath is set only once the archive is complete, so this removes it only when the
    // signature step fails.
    if (!m_archivePath.isEmpty()) {
        QFile::remove(m_archivePath);
        m_archivePath.clear();
    }
    // connectionProblem is true only when the manager classed its last failure as NetworkFailure.
    emit failed(m_step, errorString, m_manager->LastFailure() == DownloadManager::NetworkFailure);
}
