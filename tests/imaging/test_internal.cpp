// Internal helpers of the image library: the no-fit conversion, the exact
// integer form of the box blur's float arithmetic, the histogram ceiling.
#include "sv_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

// The C-linkage declarations let the tests below call the histogram-bin and byte-sum routines by
// name.
extern "C" void sv_contrast_bins_from_counts(const uint64_t *counts, float *bins);
extern "C" float sv_fsum_u8(float s, const unsigned char *v, size_t n);

namespace {

// For values whose truncation toward zero fits in int32, both truncations return that integer, and
// sv_f2u8 returns it clamped to 0..255. Anything else, including NaN and both infinities, gives
// INT32_MIN, and sv_f2u8 gives 0 for it rather than 255.
TEST(NoFit, TruncatesOrGivesTheLowestInteger)
{
    // v is the input, out the expected integer and u8 the expected byte; 2147483520 is the largest
    // float below 2^31, so it is the last case that still fits.
    struct Case {
        float v;
        int32_t out;
        unsigned char u8;
    } cases[] = {
        {0.0f, 0, 0},
        {17.99f, 17, 17},
        {255.9f, 255, 255},
        {-3.0f, -3, 0},
        {-0.99f, 0, 0},
        {300.0f, 300, 255},
        {2147483520.0f, 2147483520, 255},
        {2147483648.0f, INT32_MIN, 0},
        {-2147483648.0f, INT32_MIN, 0},
        {1e20f, INT32_MIN, 0},
        {std::numeric_limits<float>::infinity(), INT32_MIN, 0},
        {-std::numeric_limits<float>::infinity(), INT32_MIN, 0},
        {std::numeric_limits<float>::quiet_NaN(), INT32_MIN, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sv_trunc_i32f(c.v), c.out) << c.v;
        EXPECT_EQ(sv_f2u8(c.v), c.u8) << c.v;
        EXPECT_EQ(sv_trunc_i32d((double)c.v), c.out) << c.v;
    }
    // Only the double form can hold these: 2147483647.9 truncates to INT32_MAX and -2147483648.9
    // to INT32_MIN, both of which fit.
    EXPECT_EQ(sv_trunc_i32d(2147483647.9), 2147483647);
    EXPECT_EQ(sv_trunc_i32d(-2147483648.9), INT32_MIN);
}

// The running sum of a window is kept in float by definition; below 65536
// samples the integer form used instead must give the same quotient.
TEST(BoxDivider, IntegerFormEqualsTheFloatQuotient)
{
    // A fixed seed keeps the random sums, and so any failure, the same on every run.
    std::mt19937 rng(5);
    std::vector<int> radii;
    for (int r = 1; r <= 300; r++)
        radii.push_back(r);
    // The largest radii reach n = 2r + 1 = 65535, the last window size below 65536.
    for (int r : {1000, 4095, 4096, 20000, 32766, 32767})
        radii.push_back(r);
    for (int r : radii) {
        sv_box_divider d;
        sv_box_divider_init(&d, r);
        // Every radius up to 32767 must take the integer form.
        ASSERT_TRUE(d.exact) << r;
        // top = 255 * n is the largest sum a window of n bytes can have.
        const uint32_t n = 2u * (uint32_t)r + 1u, top = 255u * n;
        auto check = [&](uint32_t s) {
            unsigned char fromFloat = sv_f2u8((float)s / (float)n);
            // The integer form multiplies the sum by d.mul and keeps the bits above 40.
            unsigned char fromInt = (unsigned char)(((uint64_t)s * d.mul) >> 40);
            ASSERT_EQ(fromInt, fromFloat) << "sum " << s << " n " << n;
            // Matching exact integer division as well shows the float quotient never rounds up
            // across a multiple of n.
            ASSERT_EQ(fromInt, s / n);
        };
        // Windows under 200 samples have sums below 51000, so every sum is tried.
        if (n < 200) {
            for (uint32_t s = 0; s <= top; s++)
                check(s);
        } else {
            // Truncation changes only at multiples of n, so sums within 2 of each q * n are the
            // likely mismatches. For n = 201 and q = 3 this tries 601 to 605.
            for (uint32_t q = 0; q <= 255; q++) // around every multiple of n
                for (int64_t e = -2; e <= 2; e++) {
                    int64_t s = (int64_t)q * n + e;
                    if (s >= 0 && s <= top)
                        check((uint32_t)s);
                }
            std::uniform_int_distribution<uint32_t> any(0, top);
            for (int i = 0; i < 2000; i++)
                check(any(rng));
        }
    }
    // r = 32768 gives n = 65537, which is past the limit, so exact must be cleared.
    sv_box_divider wide;
    sv_box_divider_init(&wide, 32768);
    EXPECT_FALSE(wide.exact);
}

// Writing into the source buffer must not disturb rows that are still to be read.
TEST(BoxVertical, InPlaceRingEqualsSeparateBuffers)
{
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int h : {2, 3, 5, 9, 16})
        for (int r = 1; r < h; r++) {
            const int w = 7;
            std::vector<unsigned char> src((size_t)w * h);
            for (auto &b : src)
                b = (unsigned char)byte(rng);
            std::vector<unsigned char> sep(src.size()), inplace = src;
            ASSERT_EQ(sv_box_vertical(src.data(), sep.data(), w, h, r, nullptr), 0);
            ASSERT_EQ(sv_box_vertical(inplace.data(), inplace.data(), w, h, r, nullptr), 0);
            ASSERT_EQ(inplace, sep) << "h " << h << " r " << r;
            // Against the mirrored definition, column by column.
            for (int x = 0; x < w; x++)
                for (int y = 0; y < h; y++) {
                    unsigned sum = 0;
                    for (int i = -r; i <= r; i++) {
                        int j = y + i;
                        // The reflection does not repeat the edge: for h = 5, j = -2 reads row 2
                        // and j = 5 reads row 3. Since r < h, a single reflection stays inside the
                        // image.
                        j = j < 0 ? -j : (j > h - 1 ? 2 * (h - 1) - j : j);
                        sum += src[(size_t)j * w + x];
                    }
                    ASSERT_EQ(sep[(size_t)y * w + x], sum / (2 * r + 1));
                }
        }
    // A flag that is already set before the call makes it return 2.
    int cancel = 1;
    std::vector<unsigned char> p(12, 3);
    EXPECT_EQ(sv_box_vertical(p.data(), p.data(), 3, 4, 1, &cancel), 2);
}

TEST(ContrastBins, CountsStopAtTheFloatCeiling)
{
    // Adding 1.0 to a float bin stops at 2^24.
    uint64_t counts[256] = {0};
    // Counting by repeated +1.0f stops at 2^24, because 2^24 + 1 rounds back to 2^24 (ties to
    // even).
    counts[0] = (1u << 24) + 5;
    counts[1] = (1u << 24) - 1;
    counts[2] = 123;
    counts[3] = 40000000;
    float bins[256];
    sv_contrast_bins_from_counts(counts, bins);
    // The reference is the plain float count itself.
    float f = 0.0f;
    for (uint64_t i = 0; i < counts[0]; i++)
        f += 1.0f;
    EXPECT_EQ(bins[0], f);
    // 2^24 - 1 is still exact; 40000000 stops at 2^24.
    EXPECT_EQ(bins[1], 16777215.0f);
    EXPECT_EQ(bins[2], 123.0f);
    EXPECT_EQ(bins[3], 16777216.0f);
}

// The arguments are width, height, channels and bytes per sample. The return is 0 with the size in
// n, or 1. For example, 4 * 3 * 3 * 8 = 288.
TEST(BufferSizes, OverflowIsDetected)
{
    size_t n = 0;
    EXPECT_EQ(sv_buffer_bytes(4, 3, 3, 8, &n), 0);
    EXPECT_EQ(n, 288u);
    EXPECT_EQ(sv_buffer_bytes(-1, 3, 3, 1, &n), 1);
    // (2^31 - 1)^2 * 4 = 2^64 - 2^34 + 4 still fits in 64 bits; times 8 it does not.
    EXPECT_EQ(sv_buffer_bytes(INT32_MAX, INT32_MAX, 4, 8, &n), 1) << "overflow";
    // That same product with 1 byte per sample fits in 64 bits but exceeds PTRDIFF_MAX.
    EXPECT_EQ(sv_buffer_bytes(INT32_MAX, INT32_MAX, 4, 1, &n), 1) << "beyond PTRDIFF_MAX";
    // 65536 * 65536 * 3 = 12884901888 bytes is accepted.
    EXPECT_EQ(sv_buffer_bytes(65536, 65536, 3, 1, &n), 0);
    EXPECT_EQ(n, (size_t)65536 * 65536 * 3);
}

TEST(FloatSum, EqualsAddingOneByteAtATime)
{
    // Starts in every binade the sum of a large image passes through (and
    // just below their ends), bytes of several kinds: the fast sum must give
    // the float of the plain loop exactly.
    std::mt19937 rng(1234);
    // Near 2^24, adding a byte first starts to round.
    std::vector<float> starts = {0.0f, 1.0f, 16777216.0f - 300.0f, 16777216.0f - 1.0f, 16777216.0f, 3.5f};
    // In the binade [2^(e-1), 2^e) the float spacing is 2^(e-24): 2 at e = 25 and 512 at e = 33.
    // Each binade is tried at its start, 7 spacings in, 3000 spacings before its end and one
    // spacing before its end.
    for (int e = 25; e <= 33; e++) {
        const float base = std::ldexp(1.0f, e - 1);
        starts.push_back(base);
        starts.push_back(base + std::ldexp(1.0f, e - 24) * 7.0f);
        starts.push_back(std::ldexp(1.0f, e) - std::ldexp(1.0f, e - 24) * 3000.0f);
        starts.push_back(std::ldexp(1.0f, e) - std::ldexp(1.0f, e - 24));
    }
    // A negative start, and infinity, which stays infinity.
    starts.push_back(-5.0f);
    starts.push_back(std::numeric_limits<float>::infinity());
    auto kinds = [&](int kind, size_t n) {
        std::vector<unsigned char> v(n);
        for (size_t i = 0; i < n; i++) {
            uint32_t r = rng();
            switch (kind) {
            case 0: v[i] = (unsigned char)r; break;                         // noise
            case 1: v[i] = 255; break;                                       // white
            case 2: v[i] = 0; break;                                         // black
            // With spacing 128, adding 64 lands exactly halfway, and 128 is a tie at spacing 256,
            // so rounding to even is exercised.
            case 3: v[i] = (unsigned char)(r % 3 == 0 ? 128 : 64 + r % 5); break; // many ties of the wide spacings
            case 4: v[i] = (unsigned char)(1 + 2 * (r % 8)); break;          // odd bytes: ties of spacing 2
            default: v[i] = (unsigned char)(120 + (i / 700) % 20 + r % 3); break; // smooth
            }
        }
        return v;
    };
    for (float start : starts)
        for (int kind = 0; kind < 6; kind++)
            for (size_t n : {size_t(0), size_t(1), size_t(63), size_t(64), size_t(65), size_t(6000), size_t(100003)}) {
                std::vector<unsigned char> v = kinds(kind, n);
                float plain = start;
                for (unsigned char b : v)
                    plain += (float)b;
                const float fast = sv_fsum_u8(start, v.data(), v.size());
                ASSERT_TRUE(fast == plain || (std::isnan(fast) && std::isnan(plain)))
                    << "start " << start << " kind " << kind << " n " << n << ": " << fast << " != " << plain;
            }
    // A long run from 0 across the binades up to where nothing changes any more.
    std::vector<unsigned char> v = kinds(0, 1 << 22);
    float plain = 0.0f, fast = 0.0f;
    // The fast sum continues from its own result each round, just as the plain loop does.
    for (int round = 0; round < 12; round++) {
        for (unsigned char b : v)
            plain += (float)b;
        fast = sv_fsum_u8(fast, v.data(), v.size());
        ASSERT_EQ(fast, plain) << "round " << round;
    }
    // The run must have reached 2^31, where the spacing is 256.
    EXPECT_GE(plain, 2147483648.0f);
}

} // namespace
