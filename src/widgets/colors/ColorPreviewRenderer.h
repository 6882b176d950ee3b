#pragma once

#include "ColorCorrections.h"

#include <QImage>

#include <atomic>
#include <memory>

class QMutex;

// Renders the colour preview of the sample picture the way a print is
// corrected: the Velk enhancement when automatic correction is on, then the
// ImageMagick colour correction, which runs under the printer mutex. Works
// in the process's private temporary folder and touches no widget, so it
// runs on a worker thread.
class ColorPreviewRenderer
{
public:
    struct Job
    {
        QImage sample;
        ColorCorrections corrections;
        // Null: no printer lock is taken.
        QMutex *printerMutex = nullptr;
        // Set by the owner when the result is no longer wanted; a job
        // still waiting for the printer mutex then gives up.
        std::shared_ptr<std::atomic_bool> cancelled;
        int mutexWaitMs = s_defaultMutexWaitMs;
    };

    // The corrected picture; a null image when a step failed, the job was
    // cancelled or the printer mutex stayed taken for the whole wait.
    static QImage Render(const Job &job);

    // A print run or a firmware update may hold the printer for minutes.
    static constexpr int s_defaultMutexWaitMs = 10 * 60 * 1000;
};
