#pragma once

#include "ColorProfileInfo.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the ImageMagick 6 command-line tools as child processes (argument
// lists, never a shell). The tools are taken from "imagemagick/bin" beside
// the program when that folder holds them, otherwise from the system.
// Every call blocks its thread until the tool ends or times out; the helper
// keeps no state and takes no lock (callers that must not overlap printer
// I/O hold the printer mutex themselves).
class ImageMagickHelper
{
public:
    // Waits of the tool runs, in milliseconds.
    struct Timeouts {
        int startMs = 1000;
        int profileInfoMs = 15000;
    };

    // Description and dates of an ICC profile (identify -verbose). `ran` is
    // set to false, with an empty record, when the tool did not start or did
    // not finish in time.
    static ColorProfileInfo GetColorProfileInfo(const QString &file, bool &ran);

    // The full path of a tool ("identify", "convert"): the copy beside the
    // program when present, else the system's ImageMagick 6 tool; empty
    // when neither is found.
    static QString GetToolPath(const QString &tool);

    // Shortened by tests; the defaults are the production waits.
    static void SetTimeouts(const Timeouts &timeouts);
    static Timeouts GetTimeouts();

private:
    static QString bundledToolPath(const QString &tool);
    static QProcessEnvironment getProcessEnvironment(bool bundled);
    static QString getColorProfileValue(const QString &line, const QString &key);
};
