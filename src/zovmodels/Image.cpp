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
