/*
 * Runs one preview job from start to finish. It copies the sample, enhances it with
 * VelkImageCommand when automatic correction is on, and has ImageMagickHelper write the
 * colour-corrected picture to a temporary JPG, which is then loaded back and deleted. Only the
 * ImageMagick step holds the printer mutex; lockPrinter takes it in 100 ms tries so that a
 * cancellation is noticed between them.
 */
#include "ColorPreviewRenderer.h"

#include "ImageMagickHelper.h"
#include "TempFolder.h"
#include "VelkImageCommand.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QtDebug>

namespace {

bool isCancelled(const ColorPreviewRenderer::Job &job)
{
    // A job without a flag is never cancelled.
    return job.cancelled && job.cancelled->load();
}

// Takes the mutex in short slices so that a cancelled job stops waiting.
bool lockPrinter(const ColorPreviewRenderer::Job &job)
{
    if (!job.printerMutex)
        return true;
    QDeadlineTimer deadline(job.mutexWaitMs);
    // With the default ten-minute wait this makes up to about 6000 tries; a wait of zero still
    // makes one 100 ms try.
    while (!isCancelled(job)) {
        if (job.printerMutex->tryLock(100))
            return true;
        if (deadline.hasExpired())
            return false;
    }
    return false;
}

} // namespace

QImage ColorPreviewRenderer::Render(const Job &job)
{
    if (job.sample.isNull() || isCancelled(job))
        return QImage();

    QImage working = job.sample;
    if (job.corrections.UseAutoCorrection) {
        // A failed enhancement leaves the picture as it was; the colour
        // correction then works on the plain sample.
        VelkImageCommand velk;
        if (!velk.ApplyToImage(working))
            qDebug() << "ColorPreviewRenderer::Render the automatic correction failed";
    }

    const QString output = TempFolder::NewFilePath(QStringLiteral(".jpg"));
    if (output.isEmpty()) {
        qWarning() << "ColorPreviewRenderer::Render no temporary folder";
        return QImage();
    }

    if (!lockPrinter(job)) {
        qDebug() << "ColorPreviewRenderer::Render the printer stayed busy or the preview was dropped";
        return QImage();
    }
    bool ok = false;
    ImageMagickHelper::ApplyColorCorrection(working, output, job.corrections, ok);
    if (job.printerMutex)
        job.printerMutex->unlock();

    QImage result;
    if (ok)
        result.load(output);
    // The temporary file is removed whether or not it loaded.
    QFile::remove(output);
    return result;
}
