/*
 * Casts each extent, so (2.9, -0.5) becomes QSize(2, 0).
 */
#include "DoubleSize.h"

QSize DoubleSize::toQSize() const
{
    return QSize(static_cast<int>(m_width), static_cast<int>(m_height));
}
