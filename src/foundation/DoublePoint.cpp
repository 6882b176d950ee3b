/*
 * Casts each coordinate, so (2.9, -1.7) becomes (2, -1).
 */
#include "DoublePoint.h"

QPoint DoublePoint::toQPoint() const
{
    return QPoint(static_cast<int>(m_x), static_cast<int>(m_y));
}
