// Small helpers shared by the image library tests.
#pragma once

#include "svimage.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

// Hands svImageRelease the address of its pointer so that std::unique_ptr can own an image from
// the create calls.
struct SvImageDeleter {
    void operator()(svImage *p) const { svImageRelease(&p); }
};
using SvImagePtr = std::unique_ptr<svImage, SvImageDeleter>;

// Pass the depth to svImageCreateWithType; it defaults to SV_DEPTH_8U.
inline SvImagePtr makeImage(int w, int h, int enc, int depth = SV_DEPTH_8U)
{
    return SvImagePtr(svImageCreateWithType(w, h, enc, depth));
}

// An 8-bit image filled from a byte vector (packed, encoding's channels).
inline SvImagePtr makeImage8(int w, int h, int enc, const std::vector<uint8_t> &bytes)
{
    SvImagePtr im(svImageCreate(w, h, enc));
    // An empty vector skips the copy and a null image is returned as is. The caller must give at
    // most width × height × channels bytes, because that many are copied without a size check.
    if (im && !bytes.empty())
        std::memcpy(im->data, bytes.data(), bytes.size());
    return im;
}

inline std::vector<uint8_t> bytesOf(const svImage *im)
{
    // Counts one byte per sample (width × height × channels), so this fits 8-bit images. The
    // size_t cast before the multiply keeps width × height out of int arithmetic.
    size_t n = (size_t)im->width * im->height * svImageGetNChannel(im);
    return std::vector<uint8_t>(im->data, im->data + n);
}

inline std::vector<uint8_t> randomBytes(size_t n, uint32_t seed, int lo = 0, int hi = 255)
{
    // A fixed seed makes the bytes repeat from run to run with the same standard library.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<uint8_t> v(n);
    for (auto &b : v)
        b = (uint8_t)d(rng);
    return v;
}

// A photo-like RGB image: smooth gradients, texture and a few saturated
// spots.
inline std::vector<uint8_t> photoLike(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    std::vector<uint8_t> v((size_t)w * h * 3);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Red ramps 40..190 across, green 30..210 down, and blue 90..150 along diagonals with
            // period 97. For example, w = 11 and x = 5 give 40 + 750/10 = 115. The w > 1 guard
            // stops a division by zero for a one-pixel-wide image.
            int base[3] = {40 + 150 * x / (w > 1 ? w - 1 : 1), 30 + 180 * y / (h > 1 ? h - 1 : 1),
                           90 + 60 * ((x + y) % 97) / 96};
            for (int c = 0; c < 3; c++) {
                int val = base[c] + noise(rng);
                // Where (7x + 13y) % 211 == 0, for example at (0, 0), every channel becomes 255.
                if ((x * 7 + y * 13) % 211 == 0)
                    val = 255;
                v[((size_t)y * w + x) * 3 + c] = (uint8_t)(val < 0 ? 0 : val > 255 ? 255 : val);
            }
        }
    return v;
}
