#pragma once

#include <QSize>

// A print product: the size, in printer pixels, an image is printed at.
// Default-constructed it holds the invalid size (-1 by -1).
class Product
{
public:
    Product() = default;
    explicit Product(const QSize &size) : m_size(size) {}

    QSize GetSize() const { return m_size; }
    void SetSize(const QSize &size) { m_size = size; }

private:
    QSize m_size;
};
