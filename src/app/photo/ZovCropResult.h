#pragma once

#include "FileIdentity.h"
#include "PreparedFileRecord.h"
#include "ZovEnums.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// The outcome of one crop of the crop queue.
struct ZovCropResult
{
    // Why a crop did not give a prepared file.
    enum Failure {
        NoFailure,
        // The content: refused until the file changes.
        EmptyFile,
        NotAnImage,
        UnsupportedFormat,
        TooLarge,
        Damaged,
        NameTooLong,  // no file system takes the prepared file's name
        // Passing: tried again later.
        Incomplete,   // the bytes stop before the image ends (still being written)
        Changing,     // the file changed while it was read
        WriteFailed,  // the prepared file could not be written (a full disk, a tool that failed)
    };

    bool Success = false;
    // The prepared file the crop wrote (or was to write).
    QString CroppedFilePath;
    // The source file as the photo item reports it.
    QString SourceFilePath;
    ZovEnums::ZovMediaSize Media = ZovEnums::Null;
    // Pixel size of the cropped image; invalid until set.
    QSize Size;
    Failure Why = NoFailure;
    // The source as it was read: it may be deleted only while it is still
    // this file.
    FileIdentity SourceIdentity;
    // What became of the source once the prepared file was in place with its
    // record (the crop deletes it).
    PreparedFileRecord::SourceFate SourceFate = PreparedFileRecord::SourceNotTied;

    static bool IsPassing(Failure why) { return why == Incomplete || why == Changing || why == WriteFailed; }
};

Q_DECLARE_METATYPE(ZovCropResult)
