/*
 * Holds two doubles, made from a QPoint without loss and turned back into one by truncation.
 */
#pragma once

#include <QPoint>

// Point in double precision.
class DoublePoint
{
public:
    DoublePoint() = default;
    DoublePoint(double x, double y) : m_x(x), m_y(y) {}
    explicit DoublePoint(const QPoint &point) : m_x(point.x()), m_y(point.y()) {}

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }

    // Every coordinate truncated toward zero.
    QPoint toQPoint() const;

    // Compares the doubles exactly, with no tolerance, so points that differ only by rounding are
    // unequal.
    bool operator==(const DoublePoint &other) const { return m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const DoublePoint &other) const { return !(*this == other); }

private:
    double m_x = 0;
    double m_y = 0;
};
