#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the bytes of an image file are the whole image, judged from the
// file's own structure before anything is decoded:
// - a JPEG is walked segment by segment and through its scans up to its
//   end-of-image marker (data after that marker, such as a trailer, is
//   allowed);
// - a PNG chunk by chunk up to its end chunk;
// - a TIFF by its first directory: every strip or tile it names must lie in
//   the file.
// Other formats are left to their decoder (Undecided). A file cut short
// (still being written, or stopped by a full disk) is Incomplete; one whose
// structure is broken where the bytes are all there is Damaged.
class ImageFileCheck
{
public:
    enum Verdict {
        Complete,
        Empty,      // no bytes at all
        Incomplete, // the bytes stop before the image ends
        Damaged,    // the structure is broken
        Undecided,  // a format this check does not walk
    };
    enum Format { Unknown, Jpeg, Png, Tiff };

    static Format FormatOf(const QByteArray &bytes);
    static Verdict Check(const QByteArray &bytes);

    // The file name suffixes of the pictures the station takes, lower case
    // and sorted: every format the image reader decodes. Watch folders and
    // drops take any file and leave the decision to that reader (crop and
    // thumbnail), so a chooser offering these offers exactly the same.
    static QStringList AcceptedSuffixes();
    // A file-dialog name filter "<label> (*.bmp *.BMP *.jpeg *.JPEG ...)",
    // each suffix in lower and upper case (file names are case-sensitive
    // here).
    static QString NameFilter(const QString &label);

private:
    static Verdict checkJpeg(const QByteArray &bytes);
    static Verdict checkPng(const QByteArray &bytes);
    static Verdict checkTiff(const QByteArray &bytes);
};
