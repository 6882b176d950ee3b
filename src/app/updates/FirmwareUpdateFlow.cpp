#include "FirmwareUpdateFlow.h"

#include "IZovManager.h"
#include "LMApplication.h"
#include "QMessageBoxHelper.h"
#include "TempFolder.h"
#include "UpdateFetchFailure.h"
#include "UpdateInfo.h"
#include "UpdateSettings.h"
#include "ZovEnums.h"
#include "ZovInterface.h"
#include "ZovPrinter.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <QtConcurrent>

FirmwareUpdateFlow::FirmwareUpdateFlow(LMApplication *app)
    : QObject(app)
    , m_app(app)
    , m_cachePath(FirmwareUpdateCache::DefaultPath())
{
    connect(&m_fetcher, &UpdateFetcher::infoFetched, this, &FirmwareUpdateFlow::onInfoFetched);
    connect(&m_fetcher, &UpdateFetcher::packageFetched, this, &FirmwareUpdateFlow::onPackageFetched);
    connect(&m_fetcher, &UpdateFetcher::failed, this, &FirmwareUpdateFlow::onFetchFailed);
    connect(&m_fetcher, &UpdateFetcher::downloadProgress, this,
            [this](qint64 received, qint64 total) { emit downloadProgress(m_serial, received, total); });
    connect(&m_unpackWatcher, &QFutureWatcher<VerifiedUnpack>::finished, this, &FirmwareUpdateFlow::onUnpacked);
    connect(&m_flashWatcher, &QFutureWatcher<bool>::finished, this, &FirmwareUpdateFlow::onFlashed);
}

FirmwareUpdateFlow::~FirmwareUpdateFlow()
{
    // The application waits for the worker pool before its services go;
    // the unpacking may still run here.
    m_unpackWatcher.waitForFinished();
    m_flashWatcher.waitForFinished();
}

FirmwareUpdateFlow *FirmwareUpdateFlow::ForApplication(LMApplication *app)
{
    if (!app)
        return nullptr;
    if (auto *flow = app->findChild<FirmwareUpdateFlow *>(QString(), Qt::FindDirectChildrenOnly))
        return flow;
    return new FirmwareUpdateFlow(app);
}

QString FirmwareUpdateFlow::RemoteFolderName(const ZovPrinter *printer)
{
    if (!printer)
        return QString();
    switch (printer->Model()) {
    case ZovEnums::KC:
        return QStringLiteral("VT15");
    case ZovEnums::KCB:
        return QStringLiteral("VT25");
    case ZovEnums::KD:
        return printer->GetReadableDeviceName().contains(QLatin1String("HS")) ? QStringLiteral("LX7HS")
                                                                               : QStringLiteral("LX7");
    case ZovEnums::VT25DUP_DEF:
        return QStringLiteral("VT25D");
    case ZovEnums::VT330_DEF:
        return printer->IsAmerican() ? QStringLiteral("VT330A") : QStringLiteral("VT330");
    case ZovEnums::VT331_DEF:
        return QStringLiteral("VT330A");
    case ZovEnums::VT450:
        return printer->IsAmerican() ? QStringLiteral("VT450A") : QStringLiteral("VT450");
    case ZovEnums::PZ270:
        return QStringLiteral("PZ270");
    default:
        return QString();
    }
}

FirmwareUpdateCache::Table FirmwareUpdateFlow::LastUpdates() const
{
    FirmwareUpdateCache::Table table;
    FirmwareUpdateCache::Read(m_cachePath, &table);
    return table;
}

ZovPrinter *FirmwareUpdateFlow::currentPrinter() const
{
    IZovManager *manager = m_app ? m_app->GetZovManager() : nullptr;
    if (!manager)
        return nullptr;
    for (ZovPrinter *printer : manager->GetPrinters()) {
        if (printer && printer->SerialNumber() == m_serial)
            return printer;
    }
    return nullptr;
}

void FirmwareUpdateFlow::setStage(Stage stage)
{
    m_stage = stage;
    emit stageChanged(m_serial, stage);
}

bool FirmwareUpdateFlow::Start(const QString &serialNumber)
{
    qDebug() << "FirmwareUpdateFlow::Start" << serialNumber;
    if (IsBusy()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("A firmware update is already running"),
                                           tr("Wait until it has ended"));
        return false;
    }
    m_serial = serialNumber;
    const ZovPrinter *printer = currentPrinter();
    m_remoteFolder = RemoteFolderName(printer);
    if (!printer || m_remoteFolder.isEmpty()) {
        QMessageBoxHelper::ShowSimpleAlert(tr("No firmware updates are offered for this printer"));
        return false;
    }
    if (!UpdateSettings::IsFirmwareSetUp()) {
        qWarning() << "FirmwareUpdateFlow::Start: updates are not set up in this build (no server or no public key)";
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest firmware info"), UpdateSettings::NotSetUpText());
        return false;
    }
    QString refusal;
    if (!UpdateSettings::IsAcceptedServer(UpdateSettings::FirmwareServer(), &refusal)) {
        qWarning() << "FirmwareUpdateFlow::Start" << refusal;
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest firmware info"), refusal);
        return false;
    }
    const QString temp = TempFolder::Path();
    m_work = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("firmware-XXXXXX")));
    if (temp.isEmpty() || !m_work->isValid() || !QDir(m_work->path()).mkpath(QStringLiteral("download"))) {
        m_work.reset();
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to update firmware"),
                                           tr("No private temporary folder could be made"));
        return false;
    }
    setStage(CheckingInfo);
    m_fetcher.FetchInfo(UpdateSettings::FirmwareBaseUrl() + QLatin1Char('/') + m_remoteFolder,
                        QDir(m_work->path()).filePath(QStringLiteral("download")));
    return true;
}

void FirmwareUpdateFlow::onInfoFetched(QString text)
{
    const UpdateInfo info = UpdateInfo::Parse(text);
    const ZovPrinter *printer = currentPrinter();
    const double latest = info.NumericVersion();
    const double current = printer ? printer->FirmwareVersion() : 0.0;
    qDebug() << "FirmwareUpdateFlow::onInfoFetched latest version:" << info.version
             << "archive:" << info.archiveName << "printer firmware:" << current;
    if (!printer) {
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("The printer is no longer connected"));
        return;
    }
    if (!(current < latest)) {
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("The firmware is already up to date"));
        return;
    }
    if (!info.HasValidArchiveName()) {
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest firmware info"),
                                           tr("The update server named no valid firmware archive"));
        return;
    }
    m_announcedVersion = info.version;
    setStage(Downloading);
    m_fetcher.FetchPackage(UpdateSettings::FirmwareBaseUrl() + QLatin1Char('/') + m_remoteFolder,
                           info.archiveName, QDir(m_work->path()).filePath(QStringLiteral("download")));
}

void FirmwareUpdateFlow::onFetchFailed(UpdateFetcher::Step step, QString errorString, bool connectionProblem)
{
    qDebug() << "FirmwareUpdateFlow::onFetchFailed" << step << errorString;
    end(false);
    // A download cut off by the station says why, so does the network
    // layer where it knows (unknown host, untrusted certificate, a file not
    // on the server); a connection that failed points at the network.
    QString why = connectionProblem ? UpdateFetchFailure::Describe(m_fetcher.Downloads()) : errorString;
    if (why.isEmpty())
        why = tr("Check your internet connection");
    if (step == UpdateFetcher::InfoStep)
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to retrieve latest firmware info"), why);
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to download firmware"), why);
}

void FirmwareUpdateFlow::onPackageFetched(QString archivePath, QString signaturePath)
{
    qDebug() << "FirmwareUpdateFlow::onPackageFetched" << archivePath;
    setStage(Verifying);
    const QString folder = QDir(m_work->path()).filePath(QStringLiteral("package"));
    const QString key = UpdateSettings::FirmwarePublicKey();
    // The printer as last refreshed: its firmware now.
    const ZovPrinter *printer = currentPrinter();
    const double installed = printer ? printer->FirmwareVersion() : 0.0;
    UpdateExpectation expectation;
    expectation.folder = UpdateSettings::s_firmwareFolder + QLatin1Char('/') + m_remoteFolder;
    expectation.announcedVersion = m_announcedVersion;
    expectation.installedVersion = printer ? QString::number(installed) : tr("unknown");
    expectation.isNewer = [installed, known = printer != nullptr](const QString &version) {
        bool ok = false;
        const double value = version.toDouble(&ok);
        return known && ok && installed < value;
    };
    m_unpackWatcher.setFuture(QtConcurrent::run([archivePath, signaturePath, key, expectation, folder]() {
        VerifiedUnpack result = VerifiedUnpack::Run(archivePath, signaturePath, key, expectation, folder);
        // The archive is not needed once unpacked (or refused).
        QFile::remove(archivePath);
        QFile::remove(signaturePath);
        return result;
    }));
}

void FirmwareUpdateFlow::onUnpacked()
{
    const VerifiedUnpack unpacked = m_unpackWatcher.result();
    QString reason = unpacked.reason;
    m_package = FirmwarePackage();
    const bool usable = unpacked.ok
        && FirmwarePackage::Resolve(QDir(m_work->path()).filePath(QStringLiteral("package")), &m_package, &reason);
    if (!usable) {
        qWarning() << "FirmwareUpdateFlow::onUnpacked refused:" << reason;
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("The firmware package was refused; nothing was flashed"), reason);
        return;
    }

    setStage(Asking);
    const int answer = QMessageBoxHelper::ShowYesNoDialog(
        tr("Download completed. Would you like to update the firmware?"),
        tr("Please do not turn off the printer while updating the firmware"));
    if (answer != QMessageBox::Yes) {
        end(false);
        return;
    }
    // The printer as last refreshed, after the answer.
    const ZovPrinter *printer = currentPrinter();
    ZovInterface *zovInterface = m_app ? m_app->GetZovInterface() : nullptr;
    if (!printer || printer->State() != ZovEnums::IDLE) {
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("The printer must be idling to perform the update"));
        return;
    }
    if (!zovInterface) {
        end(false);
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to update firmware"));
        return;
    }

    m_app->Pause();
    setStage(Flashing);
    const QString serial = m_serial;
    const QString firmware = m_package.firmwarePath;
    const QStringList colours = m_package.colorDataPaths;
    const QString cachePath = m_cachePath;
    m_flashWatcher.setFuture(QtConcurrent::run([zovInterface, serial, firmware, colours, cachePath]() {
        const bool flashed = zovInterface->UpdateFirmware(serial, firmware, colours);
        // The record of the flash is written here, on the worker: the
        // window never waits for a durable write.
        if (flashed) {
            FirmwareUpdateCache::Table table;
            FirmwareUpdateCache::Read(cachePath, &table);
            table.insert(serial, QDate::currentDate());
            FirmwareUpdateCache::Write(cachePath, table);
        }
        return flashed;
    }));
}

void FirmwareUpdateFlow::onFlashed()
{
    const bool ok = m_flashWatcher.result();
    qDebug() << "FirmwareUpdateFlow::onFlashed" << m_serial << ok;
    m_work.reset();
    if (ok)
        QMessageBoxHelper::ShowSimpleAlert(tr("Firmware updated successfully"));
    else
        QMessageBoxHelper::ShowSimpleAlert(tr("Failed to update firmware"));
    if (m_app)
        m_app->Run();
    end(ok);
}

void FirmwareUpdateFlow::end(bool flashed)
{
    m_work.reset();
    m_package = FirmwarePackage();
    const QString serial = m_serial;
    m_stage = Idle;
    emit stageChanged(serial, Idle);
    emit finished(serial, flashed);
}
