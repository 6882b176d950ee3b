#pragma once

class QMutex;

// The process-wide lock for printer I/O. The printer interface holds it for
// every printer query, print run and firmware update and lends it out; image
// work that must not overlap printer I/O (profile information, EXIF reads,
// colour previews) takes it around the tool run.
class PrinterMutex
{
public:
    // Never null; the same non-recursive mutex for the whole process, alive
    // until the process ends.
    static QMutex *Get();
};
