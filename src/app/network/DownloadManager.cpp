/*
 * Downloads one URL at a time into a folder through Qt's network access manager. DoDownload checks
 * the name and opens a hidden part file. The reply's readyRead, metaDataChanged and progress
 * signals then feed drain and restart the stall timer, while the rate and deadline timers watch
 * the whole transfer. Every bound ends in cancel, which aborts the reply, so a running download is
 * always reported from downloadFinished. A complete body goes to givePartFileItsName on a worker,
 * and onNamed reports the outcome; m_busy stays set from the request until a failure path or
 * onNamed clears it.
 */
#include "DownloadManager.h"

#include "DurableFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

// Empty unless a test sets it; givePartFileItsName calls it on the worker thread, not the
// manager's.
std::function<void(const QString&)> DownloadManager::s_namingSeam;

DownloadManager::DownloadManager(QObject* parent)
    : QObject(parent)
{
    // Every reply of m_manager lands in downloadFinished, aborted and stale ones included; that
    // slot tells them apart by m_reply.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &DownloadManager::downloadFinished);
    // onNamed runs on this object's thread once the worker's naming future has its result.
    connect(&m_naming, &QFutureWatcherBase::finished, this, &DownloadManager::onNamed);
    // The time limits are promises to the operator ("no data for 60 s"):
    // a coarse timer may fire up to 5 % early, so they are kept exactly.
    m_stallTimer.setTimerType(Qt::PreciseTimer);
    m_rateTimer.setTimerType(Qt::PreciseTimer);
    m_deadlineTimer.setTimerType(Qt::PreciseTimer);
    // The stall and deadline timers fire once; the rate timer is left repeating, so it closes one
    // window after another until stopped.
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &DownloadManager::onStallTimeout);
    connect(&m_rateTimer, &QTimer::timeout, this, &DownloadManager::onRateWindowEnded);
    m_deadlineTimer.setSingleShot(true);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &DownloadManager::onDeadline);
}

DownloadManager::~DownloadManager()
{
    qDebug() << "DownloadManager::~DownloadManager";
    // Disconnecting first keeps the abort below from reaching downloadFinished or the reply slots
    // of an object being destroyed.
    m_manager.disconnect(this);
    // A body being named finishes on its worker, which needs nothing of
    // the manager; nobody is told.
    m_naming.disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply = nullptr;
    }
    // Only an unfinished body is removed here; a complete body was already released to the worker
    // and is not held any more.
    dropPartFile();
}

void DownloadManager::SetStallTimeout(int ms)
{
    // Unlike SetTimeLimits, this setter cannot switch the stall bound off: 0 or a negative value
    // becomes 1 ms.
    m_limits.stallMs = qMax(1, ms);
}

void DownloadManager::SetTimeLimits(const TimeLimits& limits)
{
    // restartStallTimer and onRateWindowEnded read m_limits each time they run, so a change also
    // reaches a running download's stall time and rate check.
    m_limits = limits;
}

void DownloadManager::restartStallTimer()
{
    // QTimer::start on a running timer restarts it, so each call pushes the stall deadline a full
    // stallMs ahead.
    if (m_limits.stallMs > 0)
        m_stallTimer.start(m_limits.stallMs);
}

void DownloadManager::stopTimers()
{
    m_stallTimer.stop();
    m_rateTimer.stop();
    m_deadlineTimer.stop();
}

namespace {

// "90 s", "2 min": how long a bound is, for the operator.
QString durationText(int ms)
{
    // Whole minutes read as minutes, anything else as seconds: 120000 gives "2 min", 90000 gives
    // "90 s", 1500 gives "1.5 s".
    if (ms >= 60000 && ms % 60000 == 0)
        return DownloadManager::tr("%1 min").arg(ms / 60000);
    return DownloadManager::tr("%1 s").arg(ms / 1000.0);
}

} // namespace

QString DownloadManager::FileNameForUrl(const QUrl& url)
{
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    // The segment is cut from the still encoded path, so an encoded slash stays inside it:
    // "/a/b%2Fc" gives "b%2Fc", which decodes to "b/c" and is refused below.
    const QString segment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    // A path ending in "/", or no path at all, leaves an empty segment.
    if (name.isEmpty())
        return QStringLiteral("download");
    // Any "..", even inside a name such as "a..b", is refused along with both path separators.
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
    qDebug() << "DownloadManager::DoDownload url:" << url.toString(QUrl::RemoveUserInfo) << "folder:" << folder
             << "maximum size:" << m_maximumSize;
    // A request made while busy fails as Refused, and the running download's last-URL and error
    // fields stay as they are, since they are reset only after this check.
    if (m_busy) {
        refuse(tr("Another download is in progress"));
        return;
    }
    // Reset before the name is checked, so even a refused URL is what LastUrl reports, with no
    // network error left from before.
    m_lastUrl = url;
    m_lastNetworkError = QNetworkReply::NoError;
    m_lastHttpStatus = 0;
    m_lastCertificateRefused = false;
    const QString fileName = FileNameForUrl(url);
    if (fileName.isEmpty()) {
        refuse(tr("The URL does not name a plain file: %1").arg(url.toString(QUrl::RemoveUserInfo)));
        return;
    }

    // The body goes to a hidden part file of the target folder as it comes;
    // it gets its name once it is whole.
    auto part = std::make_unique<QFile>(QDir(folder).filePath(
        QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part")));
    // NewOnly fails rather than open an existing file, so the random part name can never overwrite
    // anything.
    if (!part->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        std::fprintf(stderr, "Could not open %s for writing: %s\n", qPrintable(fileName),
                     qPrintable(part->errorString()));
        refuse(tr("Could not open %1 for writing: %2").arg(QDir(folder).filePath(fileName), part->errorString()),
               WriteFailure);
        return;
    }
    // Renaming keeps these permissions, so the saved file is readable and writable by its owner
    // only.
    part->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // From here on every way out of the download passes through downloadFinished, which clears
    // m_busy itself on failure or leaves that to onNamed.
    m_busy = true;
    m_folder = folder;
    m_partFile = std::move(part);
    m_received = 0;
    // m_cancelled also marks that a cancel has happened; resetting it lets the new download be cut
    // off again.
    m_cancelled = NoFailure;
    m_cancelReason.clear();

    QNetworkRequest request(url);
    // Never from https to plain http on a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager.get(request);
    m_reply = reply;
    // Bounded in memory: the network layer holds at most this much before
    // readyRead has moved it to the file.
    reply->setReadBufferSize(s_chunkSize * 4);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadManager::onDownloadProgress,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::sslErrors, this, &DownloadManager::sslErrors, Qt::UniqueConnection);
    connect(reply, &QNetworkReply::metaDataChanged, this, &DownloadManager::onMetaDataChanged);
    connect(reply, &QNetworkReply::readyRead, this, &DownloadManager::onReadyRead);
    // The stall clock starts with the request, so a server that never answers is cut off after
    // stallMs as well.
    restartStallTimer();
    // The first rate window counts from zero bytes.
    m_receivedAtWindowStart = 0;
    // The rate check needs both a window and a minimum; either at 0 or below turns it off.
    if (m_limits.rateWindowMs > 0 && m_limits.minimumBytesPerSecond > 0)
        m_rateTimer.start(m_limits.rateWindowMs);
    if (m_limits.deadlineMs > 0)
        m_deadlineTimer.start(m_limits.deadlineMs);
}

void DownloadManager::refuse(const QString& reason, Failure failure)
{
    qDebug() << "DownloadManager::DoDownload refused:" << reason;
    // Reported from the event loop, so a handler may safely start the next
    // download and the caller never re-enters itself.
    QTimer::singleShot(0, this, [this, reason, failure]() {
        // m_lastFailure is set as the signal goes out, so LastFailure matches the failure a
        // handler is being told about.
        m_lastFailure = failure;
        emit downloadFailed(reason);
    });
}

QString DownloadManager::tooLargeReason() const
{
    return tr("The server sent more than the %1 bytes allowed for this file; the download was cancelled")
        .arg(m_maximumSize);
}

void DownloadManager::onMetaDataChanged()
{
    // Signals of any reply other than the current one are ignored.
    if (sender() != m_reply)
        return;
    // Any sign of life from the server restarts the stall clock.
    restartStallTimer();
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A server that announces too much is cut off before any body is written: with a maximum of
    // 1000, "Content-Length: 5000" cancels at once. Without the header, drain keeps the bound.
    if (m_maximumSize > 0 && announced.isValid() && announced.toLongLong() > m_maximumSize)
        cancel(TooLarge, tr("The server announced %1 bytes, more than the %2 bytes allowed for this file; "
                            "the download was cancelled")
                             .arg(announced.toLongLong())
                             .arg(m_maximumSize));
}

void DownloadManager::onReadyRead()
{
    if (sender() != m_reply)
        return;
    restartStallTimer();
    Failure failure = NoFailure;
    QString reason;
    // drain says why it stopped; cancel aborts the reply, and downloadFinished reports that
    // reason.
    if (!drain(m_reply, failure, reason))
        cancel(failure, reason);
}

bool DownloadManager::drain(QNetworkReply* reply, Failure& failure, QString& reason)
{
    // At most s_chunkSize bytes are read at a time, so memory stays bounded whatever the network
    // layer holds.
    while (reply->bytesAvailable() > 0) {
        const QByteArray chunk = reply->read(s_chunkSize);
        // An empty read ends the loop even if bytesAvailable still claims data, so the loop cannot
        // spin.
        if (chunk.isEmpty())
            break;
        // The bound is checked before the write, so the file never holds more than the maximum:
        // with 100000 allowed, 65536 written and 65536 more arriving, 131072 is over and that
        // chunk is never written.
        if (m_maximumSize > 0 && m_received + chunk.size() > m_maximumSize) {
            failure = TooLarge;
            reason = tooLargeReason();
            return false;
        }
        // A short write counts as a failure too.
        if (!m_partFile || m_partFile->write(chunk) != chunk.size()) {
            failure = WriteFailure;
            reason = tr("Could not write %1: %2")
                         .arg(m_partFile ? m_partFile->fileName() : m_folder,
                              m_partFile ? m_partFile->errorString() : QString());
            return false;
        }
        // m_received counts only what reached the file; the length and rate checks both use it.
        m_received += chunk.size();
    }
    return true;
}

void DownloadManager::cancel(Failure failure, const QString& reason)
{
    // Only the first cancel counts: a later timer or read cannot replace its reason, and without a
    // reply there is nothing to cut off.
    if (!m_reply || m_cancelled != NoFailure)
        return;
    qDebug() << "DownloadManager::cancel" << failure << reason;
    m_cancelled = failure;
    m_cancelReason = reason;
    // Stopping the timers at once keeps the other bounds from firing while the abort completes.
    stopTimers();
    // The reply ends at once and downloadFinished reports the reason.
    m_reply->abort();
}

void DownloadManager::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // Progress of any sender is passed on, but only the current reply's keeps the stall clock
    // alive.
    if (sender() == m_reply)
        restartStallTimer();
    emit downloadProgress(bytesReceived, bytesTotal);
}

void DownloadManager::onStallTimeout()
{
    // Covers a timeout already queued when the reply ended.
    if (!m_reply)
        return;
    qDebug() << "DownloadManager::onStallTimeout no data for" << m_limits.stallMs << "ms";
    // The reason is in seconds: the default 60000 ms reads "60 s".
    cancel(Stalled, tr("The download stalled: no data for %1 s").arg(m_limits.stallMs / 1000.0));
}

void DownloadManager::onRateWindowEnded()
{
    if (!m_reply)
        return;
    // Whatever the network layer holds already counts.
    Failure failure = NoFailure;
    QString reason;
    if (!drain(m_reply, failure, reason)) {
        cancel(failure, reason);
        return;
    }
    const qint64 got = m_received - m_receivedAtWindowStart;
    // The bytes this window must bring: the defaults, 1024 bytes per second over 120000 ms, ask
    // for 122880 bytes.
    const qint64 needed = m_limits.minimumBytesPerSecond * m_limits.rateWindowMs / 1000;
    // A window that falls short ends the download even while bytes still come.
    if (got < needed) {
        qDebug() << "DownloadManager::onRateWindowEnded" << got << "bytes in" << m_limits.rateWindowMs << "ms";
        cancel(TooSlow, tr("The download was too slow: %1 bytes in %2, less than the %3 bytes per second "
                           "needed; it was cancelled")
                            .arg(got)
                            .arg(durationText(m_limits.rateWindowMs))
                            .arg(m_limits.minimumBytesPerSecond));
        return;
    }
    // The timer repeats, so the next window's count starts from here.
    m_receivedAtWindowStart = m_received;
}

void DownloadManager::onDeadline()
{
    if (!m_reply)
        return;
    qDebug() << "DownloadManager::onDeadline not done after" << m_limits.deadlineMs << "ms";
    cancel(TooLong, tr("The download did not end within %1; it was cancelled").arg(durationText(m_limits.deadlineMs)));
}

void DownloadManager::sslErrors(const QList<QSslError>& sslErrors)
{
    // Only the current reply's errors mark the certificate as refused; nothing here calls
    // ignoreSslErrors, so the reply then fails and downloadFinished records its network error.
    if (sender() == m_reply && !sslErrors.isEmpty())
        m_lastCertificateRefused = true;
    for (const QSslError& error : sslErrors)
        std::fprintf(stderr, "SSL error: %s\n", qPrintable(error.errorString()));
}

void DownloadManager::dropPartFile()
{
    // Nothing to do once the body went to the worker or was already dropped.
    if (!m_partFile)
        return;
    // Closed before removal and reset after, so a second call does nothing.
    m_partFile->close();
    m_partFile->remove();
    m_partFile.reset();
}

void DownloadManager::finishFailed(QNetworkReply* reply, const QString& error, Failure failure)
{
    qDebug() << "Download of" << reply->url().toEncoded(QUrl::RemoveUserInfo) << "failed:" << error;
    // All is cleaned up and m_busy cleared before the signal, so a handler sees an idle manager
    // and may start the next download at once.
    dropPartFile();
    m_busy = false;
    m_lastFailure = failure;
    // The reply must not be deleted inside the finished slot, so it goes with deleteLater.
    reply->deleteLater();
    emit downloadFailed(error);
}

void DownloadManager::downloadFinished(QNetworkReply* reply)
{
    // Any other reply is only disposed of; nothing about it is reported.
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    // Timers stop and m_reply is cleared first, so a timeout already queued finds no reply and
    // does nothing.
    stopTimers();
    m_reply = nullptr;

    // A cancelled reply also carries the abort's error, so the cancel's own reason and Failure are
    // checked first.
    if (m_cancelled != NoFailure) {
        finishFailed(reply, m_cancelReason, m_cancelled);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        m_lastNetworkError = reply->error();
        // Without a response the status attribute is absent and toInt gives 0.
        m_lastHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        finishFailed(reply, reply->errorString(), NetworkFailure);
        return;
    }
    Failure failure = NoFailure;
    QString reason;
    // Bytes the network layer still held when the reply ended are written here, under the same
    // size bound.
    if (!drain(reply, failure, reason)) {
        finishFailed(reply, reason, failure);
        return;
    }
    // A server that closes the connection in the middle of the body is not
    // always reported as an error: the body must have the announced length
    // (unless it came compressed, when the length is that of the packed form).
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // With "Content-Length: 1000" and 600 bytes received, this fails as "ended early: 600 of 1000
    // bytes".
    if (announced.isValid() && reply->rawHeader("Content-Encoding").isEmpty()
        && m_received != announced.toLongLong()) {
        finishFailed(reply, tr("The download ended early: %1 of %2 bytes").arg(m_received).arg(announced.toLongLong()),
                     NetworkFailure);
        return;
    }

    // The name is taken from the reply's URL, which after a redirect can differ from the one
    // requested, so it is checked again.
    const QString fileName = FileNameForUrl(reply->url());
    if (fileName.isEmpty()) {
        finishFailed(reply, tr("The URL does not name a plain file: %1")
                                .arg(reply->url().toString(QUrl::RemoveUserInfo)),
                     Refused);
        return;
    }

    // What the network layer handed over is in the file; flushing it to the
    // disk (seconds for a large body) and naming it is the worker's.
    if (!m_partFile->flush()) {
        finishFailed(reply, tr("Could not write %1: %2").arg(m_partFile->fileName(), m_partFile->errorString()),
                     WriteFailure);
        return;
    }
    // flush only hands QFile's own buffer to the system; making the data durable is left to
    // SyncFile on the worker.
    m_partFile->close();
    const QString part = m_partFile->fileName();
    // Released before the worker starts, so neither the destructor nor dropPartFile can remove a
    // body that is being named.
    m_partFile.reset();
    m_namingUrl = reply->url();
    reply->deleteLater();
    // m_busy stays true until onNamed, so no new download starts while this one is named; the
    // worker gets its own copies of the path, folder and name.
    m_naming.setFuture(QtConcurrent::run(&DownloadManager::givePartFileItsName, part, m_folder, fileName));
}

void DownloadManager::onNamed()
{
    // m_busy is cleared before either signal, so the handler may start the next download.
    const Naming named = m_naming.result();
    m_busy = false;
    if (!named.ok) {
        qDebug() << "Download of" << m_namingUrl.toEncoded(QUrl::RemoveUserInfo) << "failed:" << named.error;
        m_lastFailure = WriteFailure;
        emit downloadFailed(named.error);
        return;
    }
    qDebug().noquote() << "Download of" << m_namingUrl.toEncoded(QUrl::RemoveUserInfo)
                       << " succeeded (saved to " + named.savedName + ")";
    m_lastFailure = NoFailure;
    // The reported path uses the name the worker actually chose, which may end in ".0" or a higher
    // number.
    emit downloadCompleted(m_folder + QLatin1Char('/') + named.savedName);
}

DownloadManager::Naming DownloadManager::givePartFileItsName(const QString& part, const QString& folder,
                                                             const QString& fileName)
{
    // Runs before any disk work, so a test can act on the part file while it is still unnamed.
    if (s_namingSeam)
        s_namingSeam(part);
    Naming named;
    // Whole on the disk before it takes its name, and the name lasting
    // before it is called downloaded: a power cut never leaves an empty or
    // missing package that was reported saved.
    QString why;
    // A part file that cannot be made durable is removed rather than named.
    if (!DurableFile::SyncFile(part, &why)) {
        QFile::remove(part);
        named.error = tr("Could not write %1: %2").arg(part, why);
        return named;
    }
    const QDir dir(folder);
    // n = -1 tries the plain name, then fileName.0, fileName.1 and so on: with "a.jpg" and
    // "a.jpg.0" taken, the body becomes "a.jpg.1".
    for (int n = -1;; ++n) {
        const QString candidate = n < 0 ? fileName : fileName + QLatin1Char('.') + QString::number(n);
        const QString path = dir.filePath(candidate);
        // exists() follows links and misses a dangling one; isSymLink catches it, so a link's name
        // is never taken.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        // A rename never replaces a file that appeared meanwhile.
        const int code = DurableFile::RenameNoReplace(QFile::encodeName(part), QFile::encodeName(path));
        // EEXIST means another file took the name after the check; the next candidate is tried.
        if (code == EEXIST)
            continue;
        // Any other error ends the attempt: the part file is removed and the reason returned.
        if (code != 0) {
            std::fprintf(stderr, "Could not open %s for writing: %s\n", qPrintable(candidate),
                         qPrintable(qt_error_string(code)));
            QFile::remove(part);
            named.error = tr("Could not open %1 for writing: %2").arg(path, qt_error_string(code));
            return named;
        }
        if (!DurableFile::SyncFolder(folder, &why)) {
            // The name may not last: the file goes with the failure.
            ::unlink(QFile::encodeName(path).constData());
            named.error = tr("Could not write %1: %2").arg(path, why);
            return named;
        }
        named.ok = true;
        // Only the name, relative to the folder; onNamed joins it to the folder.
        named.savedName = candidate;
        return named;
    }
}
