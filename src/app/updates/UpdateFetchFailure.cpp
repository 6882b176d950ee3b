/*
 * Turns the last failed download of a DownloadManager into a sentence for the operator, chosen
 * first by Qt's network error and then by the HTTP status; an empty result means neither gave a
 * reason.
 */
#include "UpdateFetchFailure.h"

#include "DownloadManager.h"

#include <QNetworkReply>

QString UpdateFetchFailure::Describe(const DownloadManager &downloads)
{
    const QUrl url = downloads.LastUrl();
    const QString host = url.host();
    switch (downloads.LastNetworkError()) {
    case QNetworkReply::HostNotFoundError:
        return tr("Host not found: %1").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        if (downloads.LastCertificateRefused())
            return tr("The certificate of %1 is not trusted").arg(host);
        return tr("A secure connection to %1 could not be made").arg(host);
    case QNetworkReply::ContentNotFoundError:
        return tr("%1 was not found on the update server").arg(DownloadManager::FileNameForUrl(url));
    default:
        break;
    }
    // Reached for every other network error: a 503, for example, gives the status text, while a
    // status below 400 yields an empty string.
    if (downloads.LastHttpStatus() >= 400)
        return tr("The update server answered with HTTP status %1").arg(downloads.LastHttpStatus());
    return QString();
}
