#include "ImageOrientation.h"

#include <QTransform>

bool ImageOrientation::SwapsAxes(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize ImageOrientation::UprightSize(const QSize &stored, int orientation)
{
    return SwapsAxes(orientation) ? stored.transposed() : stored;
}

QSize ImageOrientation::StoredSize(const QSize &upright, int orientation)
{
    return SwapsAxes(orientation) ? upright.transposed() : upright;
}

QImage ImageOrientation::ToUpright(const QImage &stored, int orientation)
{
    if (stored.isNull())
        return stored;
    const QTransform quarter = QTransform().rotate(90);
    const QTransform half = QTransform().rotate(180);
    const QTransform threeQuarters = QTransform().rotate(270);
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.transformed(half);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        // transpose: a quarter turn clockwise, then mirrored left-right
        return stored.transformed(quarter).mirrored(true, false);
    case 6:
        return stored.transformed(quarter);
    case 7:
        // transverse: a quarter turn clockwise, then mirrored top-bottom
        return stored.transformed(quarter).mirrored(false, true);
    case 8:
        return stored.transformed(threeQuarters);
    default:
        return stored;
    }
}

QRect ImageOrientation::UprightRectToStored(const QRect &upright, const QSize &stored, int orientation)
{
    // Edges of the rectangle as pixel boundaries (u0 <= u < u1).
    const int u0 = upright.x();
    const int v0 = upright.y();
    const int u1 = upright.x() + upright.width();
    const int v1 = upright.y() + upright.height();
    const int w = stored.width();
    const int h = stored.height();

    int x0 = u0, x1 = u1, y0 = v0, y1 = v1;
    switch (orientation) {
    case 2: // u = w - x
        x0 = w - u1; x1 = w - u0;
        break;
    case 3: // u = w - x, v = h - y
        x0 = w - u1; x1 = w - u0; y0 = h - v1; y1 = h - v0;
        break;
    case 4: // v = h - y
        y0 = h - v1; y1 = h - v0;
        break;
    case 5: // u = y, v = x
        x0 = v0; x1 = v1; y0 = u0; y1 = u1;
        break;
    case 6: // u = h - y, v = x
        x0 = v0; x1 = v1; y0 = h - u1; y1 = h - u0;
        break;
    case 7: // u = h - y, v = w - x
        x0 = w - v1; x1 = w - v0; y0 = h - u1; y1 = h - u0;
        break;
    case 8: // u = y, v = w - x
        x0 = w - v1; x1 = w - v0; y0 = u0; y1 = u1;
        break;
    default:
        break;
    }
    return QRect(x0, y0, x1 - x0, y1 - y0);
}
