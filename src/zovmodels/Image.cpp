/*
 * Reads an image file's pixel size, first from the reader's size query and then by a full decode.
 * The serialized-command entry point ignores its arguments.
 */
#include "Image.h"

#include <QImage>
#include <QImageReader>

QSize Image::GetSize(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.width() > 0 && size.height() > 0)
        return size;
    QImage image;
    if (!image.load(path))
        return QSize(0, 0);
    return image.size();
}

bool Image::ApplySerializedCommands(const QString &source, const QString &target, const QString &commands)
{
    Q_UNUSED(source)
    Q_UNUSED(target)
    Q_UNUSED(commands)
    return false;
}
