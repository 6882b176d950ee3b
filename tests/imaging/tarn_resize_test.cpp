// Resize: fixed-point bilinear (mode 0) and Lanczos (mode 1), and the line
// resampling of sampled functions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Resizes one gray row with the bilinear mode. EXPECT rather than ASSERT lets the function still
// return the bytes for comparison.
std::vector<unsigned char> resizeRow(const std::vector<unsigned char> &row, int outWidth)
{
    ImagePtr src = makeImage((int)row.size(), 1, SV_ENC_GRAY), dst = makeImage(outWidth, 1, SV_ENC_GRAY);
    std::memcpy(src->data, row.data(), row.size());
    EXPECT_EQ(svResize(src.get(), dst.get(), 0), 0);
    return bytesOf(dst.get());
}

struct FunctionDeleter {
    void operator()(svFunction *f) const { svFunctionRelease(&f); }
};
using FunctionPtr = std::unique_ptr<svFunction, FunctionDeleter>;

// Lanczos line resampling written from its definition.
std::vector<double> referenceLanczos(const std::vector<double> &in, int m)
{
    const double pi = 3.141592653589793;
    auto kernel = [pi](double t) {
        // The t 0 case returns 1 directly, because sin(0) / 0 cannot be evaluated.
        if (t == 0.0)
            return 1.0;
        if (std::fabs(t) >= 3.0)
            return 0.0;
        return (std::sin(pi * t) / (pi * t)) * (std::sin(pi * t / 3.0) / (pi * t / 3.0));
    };
    int n = (int)in.size();
    std::vector<double> out(m);
    for (int i = 0; i < m; ++i) {
        double p = i * ((double)n / m), num = 0.0, den = 0.0;
        for (int d = -3; d <= 3; ++d) {
            int j = (int)(p + d);
            j = j < 0 ? 0 : (j > n - 1 ? n - 1 : j);
            double wgt = kernel(std::floor(p) + d - p);
            num += wgt * in[j];
            den += wgt;
        }
        out[i] = num / den;
    }
    return out;
}

} // namespace

TEST(Resize, BilinearWorkedExamples)
{
    // The rows fit centre-aligned sampling at source position (i + 0.5) × in / out − 0.5, clamped
    // to the row, then rounded half up. Going from 4 to 2, output 1 sits at 2.5, between 200 and
    // 255, giving 227.5, which rounds to 228. Going from 3 to 1, the single output sits on 20.
    EXPECT_EQ(resizeRow({0, 100, 200, 255}, 2), (std::vector<unsigned char>{50, 228}));
    EXPECT_EQ(resizeRow({0, 100}, 4), (std::vector<unsigned char>{0, 25, 75, 100}));
    EXPECT_EQ(resizeRow({7}, 3), (std::vector<unsigned char>{7, 7, 7}));
    EXPECT_EQ(resizeRow({10, 20, 30}, 1), (std::vector<unsigned char>{20}));
}

TEST(Resize, BilinearVerticalAndBothAxes)
{
    // 2 x 2 to 4 x 4: every output is the bilinear value rounded half up.
    ImagePtr src = makeImage(2, 2, SV_ENC_GRAY), dst = makeImage(4, 4, SV_ENC_GRAY);
    src->data[0] = 0, src->data[1] = 100, src->data[2] = 200, src->data[3] = 50;
    ASSERT_EQ(svResize(src.get(), dst.get(), 0), 0);
    // These positions follow the same mapping for 2 to 4. They are −0.25 and 1.25 clamped, plus
    // 0.25 and 0.75.
    const double pos[4] = {0.0, 0.25, 0.75, 1.0};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            double top = 0 + (100 - 0) * pos[x], bottom = 200 + (50 - 200) * pos[x];
            double v = top + (bottom - top) * pos[y];
            // For example, at x 1, y 1, top is 25 and bottom is 162.5. Then v = 25 + 137.5 × 0.25
            // = 59.375, which gives 59.
            EXPECT_EQ(at(dst.get(), x, y), (int)std::floor(v + 0.5)) << x << "," << y;
        }
}

TEST(Resize, SameSizeKeepsTheImage)
{
    ImagePtr src = makeImage(7, 5, SV_ENC_BGR), dst = makeImage(7, 5, SV_ENC_BGR);
    fillNoise(src.get(), 11);
    ASSERT_EQ(svResize(src.get(), dst.get(), 0), 0);
    EXPECT_EQ(bytesOf(src.get()), bytesOf(dst.get()));
}

TEST(Resize, FourChannelsEachResized)
{
    ImagePtr src = makeImage(9, 7, SV_ENC_RGBA), dst = makeImage(4, 5, SV_ENC_RGBA);
    fillNoise(src.get(), 5);
    ASSERT_EQ(svResize(src.get(), dst.get(), 0), 0);
    // Each channel of the RGBA result must equal the gray resize of that channel's plane alone.
    for (int c = 0; c < 4; ++c) {
        ImagePtr plane = makeImage(9, 7, SV_ENC_GRAY), out = makeImage(4, 5, SV_ENC_GRAY);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                at(plane.get(), x, y) = at(src.get(), x, y, c);
        ASSERT_EQ(svResize(plane.get(), out.get(), 0), 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(at(dst.get(), x, y, c), at(out.get(), x, y)) << c;
    }
}

TEST(Resize, RegionsOfInterest)
{
    // The source region (2, 1, 3, 2) of a larger image resizes like the same
    // pixels cut out; the result lands in the destination's region.
    ImagePtr big = makeImage(8, 5, SV_ENC_GRAY), cut = makeImage(3, 2, SV_ENC_GRAY);
    fillNoise(big.get(), 9);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            at(cut.get(), x, y) = at(big.get(), x + 2, y + 1);
    // A region is x, y, width, height. This source region covers columns 2..4 and rows 1..2.
    int roi[4] = {2, 1, 3, 2};
    svImageSetROI(big.get(), roi);
    ImagePtr a = makeImage(6, 6, SV_ENC_GRAY), b = makeImage(5, 3, SV_ENC_GRAY);
    fillValue(a.get(), 9);
    int dstRoi[4] = {1, 2, 5, 3};
    svImageSetROI(a.get(), dstRoi);
    ASSERT_EQ(svResize(big.get(), a.get(), 0), 0);
    ASSERT_EQ(svResize(cut.get(), b.get(), 0), 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The destination region covers x 1..5 and y 2..4. Bytes outside it keep the 9s.
            bool inside = x >= 1 && y >= 2 && y < 5;
            EXPECT_EQ(at(a.get(), x, y), inside ? at(b.get(), x - 1, y - 2) : 9) << x << "," << y;
        }
    // This region reaches column 8 of an 8-wide image, so the resize is refused.
    int outside[4] = {4, 0, 5, 2};
    svImageSetROI(big.get(), outside);
    EXPECT_EQ(svResize(big.get(), b.get(), 0), 1);
}

TEST(Resize, RefusesWrongDepthsAndEncodings)
{
    ImagePtr gray = makeImage(4, 4, SV_ENC_GRAY), colour = makeImage(4, 4, SV_ENC_BGR);
    ImagePtr doubles = makeImage(4, 4, SV_ENC_GRAY, SV_DEPTH_64F), floats = makeImage(4, 4, SV_ENC_GRAY, SV_DEPTH_32F);
    fillNoise(gray.get(), 2);
    // Encodings must match, and 8-bit to 64F is refused by both modes. Lanczos accepts only 64F to
    // 64F.
    EXPECT_EQ(svResize(gray.get(), colour.get(), 0), 1);
    EXPECT_EQ(svResize(gray.get(), doubles.get(), 0), 1);
    EXPECT_EQ(svResize(gray.get(), doubles.get(), 1), 1);
    EXPECT_EQ(svResize(floats.get(), doubles.get(), 1), 1);
    EXPECT_EQ(svResize(doubles.get(), gray.get(), 1), 1);
    EXPECT_EQ(svResize(gray.get(), gray.get(), 7), 0); // other modes take the bilinear path
    // For a 4 × 4 gray image the bilinear buffer is (2 × 4 + 4) × 8 = 96 bytes. Three-channel
    // images add 32, and Lanczos needs none.
    EXPECT_EQ(svResizeGetTempBufferSize(gray.get(), gray.get(), 0), (2u * 4u + 4u) * 8u);
    EXPECT_EQ(svResizeGetTempBufferSize(colour.get(), colour.get(), 0), 16u + 16u + (2u * 4u + 4u) * 8u);
    EXPECT_EQ(svResizeGetTempBufferSize(doubles.get(), doubles.get(), 1), 0u);
}

TEST(Resize, LanczosSameSizeAndClamping)
{
    ImagePtr src = makeImage(9, 6, SV_ENC_GRAY, SV_DEPTH_64F), dst = makeImage(9, 6, SV_ENC_GRAY, SV_DEPTH_64F);
    fillNoise(src.get(), 21);
    ASSERT_EQ(svResize(src.get(), dst.get(), 1), 0);
    const double *s = reinterpret_cast<const double *>(src->data), *d = reinterpret_cast<const double *>(dst->data);
    for (int i = 0; i < 54; ++i)
        EXPECT_NEAR(d[i], s[i], 1e-12);

    // A hard step overshoots with Lanczos; the result stays inside 0..1.
    ImagePtr step = makeImage(8, 3, SV_ENC_GRAY, SV_DEPTH_64F), up = makeImage(21, 5, SV_ENC_GRAY, SV_DEPTH_64F);
    double *p = reinterpret_cast<double *>(step->data);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            p[y * 8 + x] = x < 4 ? 0.0 : 1.0;
    // Upscaling the 0-to-1 step from 8 × 3 to 21 × 5 would overshoot. The result must stay within
    // 0..1, and the flat ends still come out exactly 0 and 1.
    ASSERT_EQ(svResize(step.get(), up.get(), 1), 0);
    const double *u = reinterpret_cast<const double *>(up->data);
    int atZero = 0, atOne = 0;
    for (int i = 0; i < 21 * 5; ++i) {
        EXPECT_GE(u[i], 0.0);
        EXPECT_LE(u[i], 1.0);
        atZero += u[i] == 0.0;
        atOne += u[i] == 1.0;
    }
    EXPECT_GT(atZero, 0);
    EXPECT_GT(atOne, 0);
}

TEST(Resize, LanczosMatchesTheDefinitionOnBothAxes)
{
    const int sw = 7, sh = 5, dw = 4, dh = 9;
    ImagePtr src = makeImage(sw, sh, SV_ENC_RGB, SV_DEPTH_64F), dst = makeImage(dw, dh, SV_ENC_RGB, SV_DEPTH_64F);
    fillNoise(src.get(), 33);
    ASSERT_EQ(svResize(src.get(), dst.get(), 1), 0);
    const double *s = reinterpret_cast<const double *>(src->data), *d = reinterpret_cast<const double *>(dst->data);
    for (int c = 0; c < 3; ++c) {
        std::vector<std::vector<double>> rows(sh);
        for (int y = 0; y < sh; ++y) {
            std::vector<double> row(sw);
            for (int x = 0; x < sw; ++x)
                row[x] = s[(y * sw + x) * 3 + c];
            // Rows are resampled to width 4 first, then columns to height 9. The intermediate rows
            // are left unclamped, and clamping to 0..1 happens only on the final values.
            rows[y] = referenceLanczos(row, dw);
        }
        for (int x = 0; x < dw; ++x) {
            std::vector<double> column(sh);
            for (int y = 0; y < sh; ++y)
                column[y] = rows[y][x];
            std::vector<double> out = referenceLanczos(column, dh);
            for (int y = 0; y < dh; ++y) {
                double v = out[y] < 0.0 ? 0.0 : (out[y] > 1.0 ? 1.0 : out[y]);
                EXPECT_NEAR(d[(y * dw + x) * 3 + c], v, 1e-12) << x << "," << y;
            }
        }
    }
}

TEST(Resize, FunctionResampling)
{
    EXPECT_EQ(svLanczosFunction(3.0, 0.0), 1.0);
    EXPECT_EQ(svLanczosFunction(3.0, 3.0), 0.0);
    EXPECT_EQ(svLanczosFunction(3.0, -4.5), 0.0);
    EXPECT_NEAR(svLanczosFunction(3.0, 1.0), 0.0, 1e-15);
    // With a = 3 and t = 0.5, the expected value is (2 / π) × (3 / π) = 6 / π² ≈ 0.608.
    EXPECT_NEAR(svLanczosFunction(3.0, 0.5), (std::sin(M_PI / 2) / (M_PI / 2)) * (std::sin(M_PI / 6) / (M_PI / 6)),
                1e-15);

    FunctionPtr src(svFunctionCreate(6)), dst(svFunctionCreate(10));
    ASSERT_TRUE(src && dst);
    std::vector<double> in = {0.1, 0.9, 0.4, 0.4, 0.7, 0.2};
    for (int i = 0; i < 6; ++i)
        src->values[i] = in[i];
    dst->values[0] = 42.0;
    // Mode 0 is refused for functions and leaves the destination unchanged, so the 42 survives.
    EXPECT_EQ(svResizeFunction(src.get(), dst.get(), 0), 1);
    EXPECT_EQ(dst->values[0], 42.0);
    ASSERT_EQ(svResizeFunction(src.get(), dst.get(), 1), 0);
    std::vector<double> ref = referenceLanczos(in, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(dst->values[i], ref[i], 1e-12) << i;
    FunctionPtr other(svFunctionCreate(10));
    // This call must give the same values as mode 1 of svResizeFunction, bit for bit.
    svLanczosResizeFunction(src.get(), other.get());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(other->values[i], dst->values[i]);
}
