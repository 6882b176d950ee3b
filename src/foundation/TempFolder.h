#pragma once

#include <QString>

// The process's own temporary folder: made on first use inside the system's
// temporary location (TMPDIR), readable by the owner only, with a name no
// other process can predict, and removed with everything in it when the
// process ends normally. Safe to use from any thread.
class TempFolder
{
public:
    // The folder's absolute path; empty when it could not be made.
    static QString Path();
    // A path inside the folder that nothing uses yet: a new random UUID
    // (36 characters, no braces) followed by the suffix (".jpg", or empty).
    // Empty when the folder could not be made.
    static QString NewFilePath(const QString &suffix = QString());
};
