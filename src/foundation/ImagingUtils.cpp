/*
 * Finds the see-through window of a frame image as an inclusive rectangle.
 */
#include "ImagingUtils.h"

#include <QImage>

QRect ImagingUtils::GetImagePositionInsideFrame(const QString &path, int alphaThreshold)
{
    QImage image(path);
    // The conversion makes each pixel a 32-bit QRgb for qAlpha. An unreadable image has zero size,
    // so the loops are skipped and the null rectangle is returned.
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32);

    const int width = image.width();
    const int height = image.height();
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;

    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < alphaThreshold) {
                if (x < left)
                    left = x;
                if (y < top)
                    top = y;
                if (x > right)
                    right = x;
                if (y > bottom)
                    bottom = y;
            }
        }
    }

    // The strict comparisons also reject a single column or row. For example, pixels found only at
    // x 5 give left = right = 5.
    if (left < right && top < bottom)
        return QRect(left, top, right - left + 1, bottom - top + 1);
    return QRect(0, 0, 0, 0);
}
