#include "DownloadManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &DownloadManager::downloadFinished);
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &DownloadManager::onStallTimeout);
}

DownloadManager::~DownloadManager()
{
    qDebug() << "DownloadManager::~DownloadManager";
    m_manager.disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply = nullptr;
    }
}

void DownloadManager::SetStallTimeout(int ms)
{
    m_stallTimeoutMs = qMax(1, ms);
}

QString DownloadManager::FileNameForUrl(const QUrl& url)
{
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString segment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    if (name.isEmpty())
        return QStringLiteral("download");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name == QLatin1String("."))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    }
    return name;
}

void DownloadManager::DoDownload(const QUrl& url, const QString& folder)
{
    qDebug() << "DownloadManager::DoDownload url:" << url.toString(QUrl::RemoveUserInfo) << "folder:" << folder;
    if (m_busy) {
        refuse(tr("Another download is in progress"));
        return;
    }
    if (FileNameForUrl(url).isEmpty()) {
        refuse(tr("The URL does not name a plain file: %1").arg(url.toString(QUrl::RemoveUserInfo)));
        return;
    }

    m_busy = true;
    m_folder = folder;
    m_stalled = false;

    QNetworkReply* reply = m_manager.get(QNetworkRequest(url));
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadManager::onDownloadProgress,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::sslErrors, this, &DownloadManager::sslErrors, Qt::UniqueConnection);
    // Any sign of life from the server restarts the stall clock.
    connect(reply, &QNetworkReply::metaDataChanged, &m_stallTimer, qOverload<>(&QTimer::start));
    connect(reply, &QNetworkReply::readyRead, &m_stallTimer, qOverload<>(&QTimer::start));
    m_stallTimer.start(m_stallTimeoutMs);
}

void DownloadManager::refuse(const QString& reason)
{
    qDebug() << "DownloadManager::DoDownload refused:" << reason;
    // Reported from the event loop, so a handler may safely start the next
    // download and the caller never re-enters itself.
    QTimer::singleShot(0, this, [this, reason]() { emit downloadFailed(reason); });
}

void DownloadManager::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (sender() == m_reply)
        m_stallTimer.start(m_stallTimeoutMs);
    emit downloadProgress(bytesReceived, bytesTotal);
}

void DownloadManager::onStallTimeout()
{
    if (!m_reply)
        return;
    qDebug() << "DownloadManager::onStallTimeout no data for" << m_stallTimeoutMs << "ms";
    m_stalled = true;
    m_reply->abort();
}

void DownloadManager::sslErrors(const QList<QSslError>& sslErrors)
{
    for (const QSslError& error : sslErrors)
        std::fprintf(stderr, "SSL error: %s\n", qPrintable(error.errorString()));
}

void DownloadManager::finishFailed(QNetworkReply* reply, const QString& error)
{
    qDebug() << "Download of" << reply->url().toEncoded(QUrl::RemoveUserInfo) << "failed:" << error;
    m_busy = false;
    reply->deleteLater();
    emit downloadFailed(error);
}

void DownloadManager::downloadFinished(QNetworkReply* reply)
{
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    m_stallTimer.stop();
    m_reply = nullptr;

    if (m_stalled) {
        finishFailed(reply, tr("The download stalled: no data for %1 s").arg(m_stallTimeoutMs / 1000.0));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        finishFailed(reply, reply->errorString());
        return;
    }
    // A server that closes the connection in the middle of the body is not
    // always reported as an error: the body must have the announced length
    // (unless it came compressed, when the length is that of the packed form).
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && reply->rawHeader("Content-Encoding").isEmpty()
        && reply->bytesAvailable() != announced.toLongLong()) {
        finishFailed(reply, tr("The download ended early: %1 of %2 bytes")
                                .arg(reply->bytesAvailable())
                                .arg(announced.toLongLong()));
        return;
    }

    const QString fileName = FileNameForUrl(reply->url());
    if (fileName.isEmpty()) {
        finishFailed(reply, tr("The URL does not name a plain file: %1")
                                .arg(reply->url().toString(QUrl::RemoveUserInfo)));
        return;
    }

    QString savedName;
    QString error;
    if (!saveBody(reply, fileName, savedName, error)) {
        finishFailed(reply, error);
        return;
    }

    qDebug().noquote() << "Download of" << reply->url().toEncoded(QUrl::RemoveUserInfo)
                       << " succeeded (saved to " + savedName + ")";
    m_busy = false;
    reply->deleteLater();
    emit downloadCompleted(m_folder + QLatin1Char('/') + savedName);
}

bool DownloadManager::saveBody(QNetworkReply* reply, const QString& fileName, QString& savedName,
                               QString& error)
{
    const QDir dir(m_folder);
    QFile file;
    for (int n = -1;; ++n) {
        const QString candidate = n < 0 ? fileName : fileName + QLatin1Char('.') + QString::number(n);
        const QString path = dir.filePath(candidate);
        if (QFile::exists(path))
            continue;
        file.setFileName(path);
        // NewOnly: a file that appeared meanwhile is never overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            savedName = candidate;
            break;
        }
        if (QFile::exists(path))
            continue;
        std::fprintf(stderr, "Could not open %s for writing: %s\n", qPrintable(candidate),
                     qPrintable(file.errorString()));
        error = tr("Could not open %1 for writing: %2").arg(path, file.errorString());
        return false;
    }

    const QByteArray body = reply->readAll();
    const bool written = file.write(body) == body.size() && file.flush();
    if (!written) {
        error = tr("Could not write %1: %2").arg(file.fileName(), file.errorString());
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}
