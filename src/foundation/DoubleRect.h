/*
 * Rectangle of four doubles that can be built from, or split into, a DoublePoint and a DoubleSize,
 * and converted from and to QRect. Nothing keeps width and height non-negative: the setters store
 * any value.
 */
#pragma once

#include "DoublePoint.h"
#include "DoubleSize.h"

#include <QRect>

// Rectangle in double precision; x and y are the top-left corner.
class DoubleRect
{
public:
    DoubleRect() = default;
    DoubleRect(double x, double y, double width, double height)
        : m_x(x), m_y(y), m_width(width), m_height(height) {}
    // Takes QRect's width and height, not its right and bottom, so QRect(0, 0, 10, 10) becomes (0,
    // 0, 10, 10).
    explicit DoubleRect(const QRect &rect)
        : m_x(rect.x()), m_y(rect.y()), m_width(rect.width()), m_height(rect.height()) {}
    DoubleRect(const DoublePoint &point, double width, double height)
        : m_x(point.x()), m_y(point.y()), m_width(width), m_height(height) {}
    DoubleRect(double x, double y, const DoubleSize &size)
        : m_x(x), m_y(y), m_width(size.width()), m_height(size.height()) {}
    DoubleRect(const DoublePoint &point, const DoubleSize &size)
        : m_x(point.x()), m_y(point.y()), m_width(size.width()), m_height(size.height()) {}

    double x() const { return m_x; }
    double y() const { return m_y; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }

    // point() and size() return new values; changing them leaves the rectangle as it is, so use
    // setPoint or setSize instead.
    DoublePoint point() const { return DoublePoint(m_x, m_y); }
    DoubleSize size() const { return DoubleSize(m_width, m_height); }
    void setPoint(const DoublePoint &point) { m_x = point.x(); m_y = point.y(); }
    void setSize(const DoubleSize &size) { m_width = size.width(); m_height = size.height(); }

    // True only when all four fields are exactly 0.
    bool isEmpty() const { return m_x == 0 && m_y == 0 && m_width == 0 && m_height == 0; }
    // x, y, width and height each truncated toward zero.
    QRect toRect() const;

    // All four doubles are compared exactly, with no tolerance for rounding, so rectangles
    // computed in different ways can be unequal.
    bool operator==(const DoubleRect &other) const
    {
        return m_x == other.m_x && m_y == other.m_y && m_width == other.m_width && m_height == other.m_height;
    }
    bool operator!=(const DoubleRect &other) const { return !(*this == other); }

private:
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
};
