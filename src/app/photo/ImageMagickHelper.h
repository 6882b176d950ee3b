#pragma once

#include "ChildProgram.h"
#include "ColorCorrections.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

// The photo pipeline's ImageMagick 6 commands: EXIF tags and colour
// correction. The tools are located and run by ChildProgram (argument lists,
// never a shell): from "imagemagick/bin" beside the program when that folder
// holds them, otherwise from the system.
// Every call blocks its thread until the tool ends or times out; the helper
// keeps no state and takes no lock (callers that must not overlap printer
// I/O hold the printer mutex themselves), so it can run on several threads
// at once.
//
// File names reach the tools literally (ToolInput and ToolOutput).
class ImageMagickHelper
{
public:
    // Waits of the tool runs, in milliseconds.
    struct Timeouts {
        int startMs = 1000;
        int exifMs = 30000;
        int colorCorrectionMs = 15000;
    };

    // The value of one EXIF tag of an image as identify prints it (empty when
    // the image has no such tag). `ok` is false, with an empty result, when
    // the tool did not start or did not finish in time.
    static QString GetExifTag(const QString &tag, const QString &file, bool &ok);
    // EXIF orientation 1 to 8, 0 when unknown. `ok` is false when the tool
    // failed or printed no number; a number outside 1 to 8 gives 0 with `ok`
    // true. `answered`, when given, tells whether the tool ran to its end
    // (then the file has no other orientation to read, also when it has no
    // tag).
    static int GetExifOrientation(const QString &file, bool &ok, bool *answered = nullptr);

    // Writes the colour-corrected input file to the output path (format by
    // the output's suffix). `ok` is false when the tool did not start, did
    // not finish in time, crashed or ended with an error.
    static void ApplyColorCorrection(const QString &input, const QString &output, const ColorCorrections &c,
                                     bool &ok);
    // The same for an image in memory: its pixels are handed to the tool
    // uncompressed through its standard input, so nothing is encoded twice.
    // The output is written at quality 100 (the quality the tool keeps when
    // it reads a quality-100 JPEG); an output without a suffix is a JPEG.
    // With neutral values (ColorCorrections::IsNeutral) and a JPEG output
    // the tool is not run: the pixels are written here as the tool would
    // write them (sRGB, JPEG at quality 100 without chroma subsampling, no
    // profile; JpegEncoder).
    static void ApplyColorCorrection(const QImage &image, const QString &output, const ColorCorrections &c,
                                     bool &ok);
    // The convert arguments of a colour correction, input and output as
    // given: sharpen, gamma per channel, brightness-contrast per channel,
    // modulate.
    static QStringList ColorCorrectionArguments(const QString &input, const QString &output,
                                                const ColorCorrections &c);

    // Kept for callers of the old interface: an empty string.
    static QString GetScaled();
    // Runs the "autocolor" tool beside the program (no arguments are passed
    // to it); `ok` is false when it does not start or does not end well in
    // the colour correction's time.
    static void ApplyAutoColorCorrection(const QString &input, const QString &output, bool &ok);

    // The full path of a tool ("identify", "convert"): the copy beside the
    // program when present, else the system's ImageMagick 6 tool; empty
    // when neither is found (ChildProgram::ImageMagickToolPath).
    static QString GetToolPath(const QString &tool);
    // True when the path can be given to the tools as it stands: it holds
    // only letters and digits of ASCII, blanks and "._-+,=/" and does not
    // begin with "-" (ToolFiles::IsPathSafe).
    static bool IsPathSafeForTools(const QString &path);

    // Shortened by tests; the defaults are the production waits.
    static void SetTimeouts(const Timeouts &timeouts);
    static Timeouts GetTimeouts();

private:
    static ChildProgram::Result runTool(const QString &caller, const QString &tool, const QStringList &arguments,
                                        int finishTimeoutMs, const QByteArray &standardInput = QByteArray());
    static void applyColorCorrection(const QString &input, const QString &output, const ColorCorrections &c,
                                     const QByteArray &standardInput, bool &ok);
    static bool writeJpeg(const QImage &image, const QString &output);
};
