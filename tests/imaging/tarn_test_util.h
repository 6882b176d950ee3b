// Small helpers shared by the tarnfx tests: owned images, deterministic
// pixel noise and byte access.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "svimage.h"

namespace tarntest {

// Passes the address of a local copy, so svImageRelease can null it without touching the
// unique_ptr.
struct ImageDeleter {
    void operator()(svImage *image) const { svImageRelease(&image); }
};
using ImagePtr = std::unique_ptr<svImage, ImageDeleter>;

inline ImagePtr makeImage(int width, int height, int encoding, int depth = SV_DEPTH_8U)
{
    return ImagePtr(svImageCreateWithType(width, height, encoding, depth));
}

// Counts width * height * channels * element size, with no row padding. Any depth other than 8U
// and 64F is counted as 4 bytes.
inline size_t byteCount(const svImage *image)
{
    int esize = image->depth == SV_DEPTH_8U ? 1 : image->depth == SV_DEPTH_64F ? 8 : 4;
    return (size_t)image->width * (size_t)image->height * (size_t)svGetNChannelFromEncoding(image->encoding) *
           (size_t)esize;
}

inline std::vector<unsigned char> bytesOf(const svImage *image)
{
    return std::vector<unsigned char>(image->data, image->data + byteCount(image));
}

// Deterministic pseudo-random bytes (linear congruential generator).
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    uint32_t next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat with short periods in a congruential generator with a
        // power-of-two modulus.
        return state_ >> 8;
    }
    unsigned char byte() { return (unsigned char)(next() & 0xFF); }

  private:
    uint32_t state_;
};

inline void fillNoise(svImage *image, uint32_t seed)
{
    Noise noise(seed);
    size_t n = byteCount(image);
    // 32F samples fall in [0, 1] in steps of 1/999, and 64F samples in steps of 1/99999. Other
    // depths are left untouched.
    if (image->depth == SV_DEPTH_8U) {
        for (size_t i = 0; i < n; ++i)
            image->data[i] = noise.byte();
    } else if (image->depth == SV_DEPTH_32F) {
        float *f = reinterpret_cast<float *>(image->data);
        for (size_t i = 0; i < n / 4; ++i)
            f[i] = (float)(noise.next() % 1000) / 999.0f;
    } else if (image->depth == SV_DEPTH_64F) {
        double *d = reinterpret_cast<double *>(image->data);
        for (size_t i = 0; i < n / 8; ++i)
            d[i] = (double)(noise.next() % 100000) / 99999.0;
    }
}

inline void fillValue(svImage *image, unsigned char value)
{
    // Sets every byte, so for float images the value becomes a byte pattern rather than a number.
    std::memset(image->data, value, byteCount(image));
}

inline unsigned char &at(svImage *image, int x, int y, int sample = 0)
{
    int n = svGetNChannelFromEncoding(image->encoding);
    // Interleaved 8-bit access only: sample s of pixel (x, y) sits at (y * width + x) * channels +
    // s.
    return image->data[((size_t)y * (size_t)image->width + (size_t)x) * (size_t)n + (size_t)sample];
}

} // namespace tarntest
