#pragma once

#include <QSize>

// Size in double precision.
class DoubleSize
{
public:
    DoubleSize() = default;
    DoubleSize(double width, double height) : m_width(width), m_height(height) {}
    explicit DoubleSize(const QSize &size) : m_width(size.width()), m_height(size.height()) {}

    double width() const { return m_width; }
    double height() const { return m_height; }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }

    // True only when width and height are both exactly 0.
    bool isEmpty() const { return m_width == 0 && m_height == 0; }
    // Every extent truncated toward zero.
    QSize toQSize() const;

    bool operator==(const DoubleSize &other) const { return m_width == other.m_width && m_height == other.m_height; }
    bool operator!=(const DoubleSize &other) const { return !(*this == other); }

private:
    double m_width = 0;
    double m_height = 0;
};
