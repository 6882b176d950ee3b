#pragma once

#include <QByteArray>

class QImage;

// Encodes pixels as a baseline JPEG the way the colour correction's tool
// writes print files: full-resolution colour (no chroma subsampling), the
// given quality, accurate integer transform, optimised Huffman tables, no
// colour profile.
namespace JpegEncoder {

// The image's pixels as 8-bit RGB (alpha dropped); empty when the image is
// null or the encoder fails.
QByteArray Encode(const QImage &image, int quality);

} // namespace JpegEncoder
