#pragma once

#include "ColorCorrections.h"
#include "PhotoItemRecords.h"

#include <QRect>
#include <QSize>
#include <QString>

// Everything one crop needs, copied when the crop starts.
struct CropTaskInput
{
    QString SourcePath;
    QString OutputPath;
    // Print size in printer pixels, turned to the image's orientation.
    QSize ProductSize;
    // Part of the upright source to print (null: centred largest part).
    QRect CropRect;
    PhotoItemCropHelperWrapper Helper;
    ColorCorrections Colors;
    // EXIF orientation already read for the source; -1: the task reads it
    // (on its worker) and then turns the product to the upright image, as
    // the photo item does once it knows the orientation.
    int KnownOrientation = -1;
    // The prints the print file owes: written in its record before the
    // print file takes its name. 0: no record.
    int PrintsOwed = 0;
    // With prints owed: the record names the source, which is deleted once
    // the print file is in place (watch folders). False: the record names
    // no source and the source is left as it is (printing by hand).
    bool ReleasesSource = true;
};

// The crop task: turns one source image into the finished print file of one
// print size. It reads the source upright (by its EXIF orientation), fits it
// to the product by cropping and scaling, or frames it with a border image,
// or cuts it to a partial-matte pattern's size, runs the Velk enhancement
// when asked, and writes the output through the ImageMagick colour
// correction. Runs on a worker thread; it touches nothing but its input and
// takes no lock: reading and decoding the source never wait for printer I/O.
//
// The source's bytes are read once and checked whole before they are
// decoded; a source that is cut short, changing, damaged or not an image
// gives no print file and says why (PhotoItemCropResult::Why). Large JPEGs
// are decoded only at the size the print needs (the decoder scales by 1/2,
// 1/4 or 1/8 and the rest is scaled smoothly); nothing larger than
// DecodeLimitBytes() is decoded. The cropped pixels go to the colour
// correction uncompressed, and the print file is written under a hidden
// temporary name, flushed, and put in place with its record
// (PreparedFileRecord::Commit).
class CropTask
{
public:
    static PhotoItemCropResult Run(const CropTaskInput &input);
    // The most memory one decoded image may take (the image reader's limit).
    static qint64 DecodeLimitBytes();
    // Name start of the print files still being written.
    static const QString s_partialPrefix;
    // A new name, in the print file's folder, to write it under before it
    // is renamed into place.
    static QString PartialPath(const QString &outputPath);
};
