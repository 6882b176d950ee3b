/*
 * Each field is cast on its own, so (0.6, 0, 1.6, 1) becomes (0, 0, 1, 1).
 */
#include "DoubleRect.h"

QRect DoubleRect::toRect() const
{
    return QRect(static_cast<int>(m_x), static_cast<int>(m_y),
                 static_cast<int>(m_width), static_cast<int>(m_height));
}
