#pragma once

#include <QSize>
#include <QString>

// Image file helpers of the page preparation.
class Image
{
public:
    // Pixel size of an image file: what the reader reports without decoding
    // when that is a positive size, else the size of the loaded image;
    // 0 x 0 when the file cannot be read.
    static QSize GetSize(const QString &path);
    // Serialized edit commands are not applied by this station: always false.
    static bool ApplySerializedCommands(const QString &source, const QString &target, const QString &commands);
};
