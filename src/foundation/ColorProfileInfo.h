#pragma once

#include <QDateTime>
#include <QString>

// What ImageMagick's identify reports of one ICC profile file: the
// repository shows it beside each profile.
struct ColorProfileInfo
{
    QString ImageName;
    QString IccDescription;
    QDateTime Created;
    QDateTime Modified;

    // Description and dates of an ICC profile (identify -verbose). `ok` is
    // set to false, with an empty record, when the tool did not start or did
    // not finish in time.
    static ColorProfileInfo Read(const QString &file, bool &ok);

    // Waits of the tool: to start (1000 ms) and to end (15000 ms); tests
    // shorten them.
    static void SetTimeouts(int startMs, int finishMs);
    static void ResetTimeouts();
};
