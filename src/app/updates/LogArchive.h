#pragma once

#include <QString>

// Packs the log folder for support into a ZIP archive: the day folders
// "<root>/<yyyy>_<MM>_<dd>/" with their plain files, as entries that begin
// with the root's name ("Logs/2026_03_07/main_09.log"). The whole history
// when it fits the bounds (a history kept within the log's own limits
// always does); otherwise the most recent days that fit, the oldest of them
// perhaps only its latest hours, so that a running station, however long it
// has run, always exports its latest logs: all of them from one moment up
// to now, never with a gap.
class LogArchive
{
public:
    struct Limits
    {
        qint64 maxBytes = 0;
        int maxFiles = 0;
    };
    // The bytes of the log's history limit, 100,000 files.
    static Limits DefaultLimits();

    struct Result
    {
        bool ok = false;
        // Failed: why. Done: empty when the whole history went, else which
        // days went.
        QString reason;
        int days = 0;
        int files = 0;
        qint64 bytes = 0;
        // Every log file went.
        bool whole = false;
        // Days left out whole because they did not fit.
        int daysLeftOut = 0;
        // Files left out for names with control characters or not valid
        // UTF-8 (said in reason): a tool that reads names by line would
        // take the first for other names, the second cannot be named.
        int oddNamesLeftOut = 0;
    };

    // Made in the run's private folder, readable by its owner only, and
    // moved into place whole once zip has ended well: the target's folder
    // never holds a part of it.
    static Result Export(const QString &logRoot, const QString &zipFile, const Limits &limits = DefaultLimits());
};
