// Separable kernels, padding rules and the two-dimensional convolution.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Lets a unique_ptr free a kernel. svSepKernelRelease gets the address of the local copy, so the
// smart pointer's own value is left alone.
struct KernelDeleter {
    void operator()(svSepKernel *k) const { svSepKernelRelease(&k); }
};
using KernelPtr = std::unique_ptr<svSepKernel, KernelDeleter>;

// Straightforward gather convolution of one channel, every axis in single
// precision from 0 in increasing tap order, clamp-or-mirror padding.
std::vector<float> referenceConvolve(const std::vector<float> &in, int w, int h, const float *tx, int rx,
                                     const float *ty, int ry, int padMode)
{
    // Padding mode 0 replicates the edge sample. Any other mode mirrors without repeating the
    // edge, so with n = 4, index -1 reads 1 and index 4 reads 2. The mirror folds only once, so it
    // stays in range only while the radius is at most n - 1.
    auto pad = [padMode](int i, int n) {
        if (padMode == 0)
            return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
        return i < 0 ? -i : (i > n - 1 ? 2 * (n - 1) - i : i);
    };
    // Callers compare against this result with exact equality. That makes the order part of what
    // is tested: rows first, then columns, taps from 0 upwards, with a float accumulator on both
    // passes.
    std::vector<float> mid((size_t)w * h), out((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int k = 0; k <= 2 * rx; ++k)
                acc += in[(size_t)y * w + pad(x + k - rx, w)] * tx[k];
            mid[(size_t)y * w + x] = acc;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int k = 0; k <= 2 * ry; ++k)
                acc += mid[(size_t)pad(y + k - ry, h) * w + x] * ty[k];
            out[(size_t)y * w + x] = acc;
        }
    return out;
}

// Clamps to 0..255 and then truncates toward zero, so 17.99 gives 17 and -3 gives 0. This is the
// rounding that 8-bit results are expected to follow.
unsigned char toByte(float v)
{
    if (v > 255.0f)
        return 255;
    if (v < 0.0f)
        return 0;
    return (unsigned char)(int)v;
}

} // namespace

TEST(SepKernel, GaussianOfRadiusOne)
{
    KernelPtr k(svSepKernelGaussian(1));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->radiusX, 1);
    // A Gaussian kernel comes out already normalised, with padding mode 0, the replicated edge.
    EXPECT_EQ(k->normalized, 1);
    EXPECT_EQ(k->normalizeMode, 1);
    EXPECT_EQ(k->padMode, 0);
    // With the mirrored outer tap the three taps sum to 1: 2 * 0.23899 + 0.52201 = 0.99999.
    EXPECT_NEAR(k->tapsX[0], 0.23899, 1e-5);
    EXPECT_NEAR(k->tapsX[1], 0.52201, 1e-5);
    EXPECT_EQ(k->tapsX[0], k->tapsX[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k->tapsY[i], k->tapsX[i]);
        EXPECT_EQ(k->tapsZ[i], k->tapsX[i]);
    }
}

TEST(SepKernel, SigmaAndSizeFormulas)
{
    // The expected sigmas rise by 0.3 for each step of radius above 1. Size 3 gives 0.8, size 5
    // gives 1.1, and size 9 (radius 4) gives 3 * 0.3 + 0.8.
    EXPECT_DOUBLE_EQ(getSigmaFromSize(5), 1.1);
    EXPECT_DOUBLE_EQ(getSigmaFromSize(3), 0.8);
    EXPECT_DOUBLE_EQ(getSigmaFromSize(9), 3 * 0.3 + 0.8);
    // Both tiny and negative sigmas end at the smallest size, 3.
    EXPECT_EQ(getSizeFromSigma(0.1), 3);
    EXPECT_EQ(getSizeFromSigma(1.0), 9);
    EXPECT_EQ(getSizeFromSigma(-5.0), 3);
    // The aperture is the radius a Gaussian of that sigma gets when no cap is given, as the radius
    // of 12 in GaussianFromSigmaCapsTheRadius shows.
    EXPECT_EQ(svSepKernelGaussianGetApertureFromSigma(0.1), 1);
    EXPECT_EQ(svSepKernelGaussianGetApertureFromSigma(3.0), 12);
}

TEST(SepKernel, InitArrFallsBackToTheSizeSigma)
{
    float a[5], b[5];
    // A sigma of 0 must give the same taps as the sigma derived from the size, which is 1.1 for
    // five taps.
    initArr(a, 5, 0.0);
    initArr(b, 5, 1.1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], b[i]);
    // The taps sum to 1, peak at the centre and are mirror-symmetric.
    float sum = a[0] + a[1] + a[2] + a[3] + a[4];
    EXPECT_NEAR(sum, 1.0f, 1e-6);
    EXPECT_GT(a[2], a[1]);
    EXPECT_EQ(a[0], a[4]);
}

TEST(SepKernel, GaussianFromSigmaCapsTheRadius)
{
    // A radius of 2 cuts a sigma-3 Gaussian to five taps. These must equal initArr's five taps at
    // that sigma, which themselves sum to 1.
    KernelPtr capped(svSepKernelGaussianFromSigma(2, 3.0));
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->radiusX, 2);
    float expected[5];
    initArr(expected, 5, 3.0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(capped->tapsX[i], expected[i]);
    // A negative radius means no cap, so the radius comes from the sigma. A radius of 0 is
    // refused.
    KernelPtr free(svSepKernelGaussianFromSigma(-1, 3.0));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->radiusZ, 12);
    EXPECT_EQ(svSepKernelGaussianFromSigma(0, 3.0), nullptr);
}

TEST(SepKernel, CreationRejectsBadRadiiAndModes)
{
    // A zero radius, a value of 2 in either of the last two arguments, and a negative radius in
    // the 2D creator all give null.
    EXPECT_EQ(svSepKernelCreate3D(0, 1, 1, 0, 0), nullptr);
    EXPECT_EQ(svSepKernelCreate3D(1, 1, 1, 2, 0), nullptr);
    EXPECT_EQ(svSepKernelCreate3D(1, 1, 1, 0, 2), nullptr);
    EXPECT_EQ(svSepKernelCreate(1, -1, 0, 0), nullptr);
    // The 2D creator gives the unused Z axis radius 1 with identity taps 0, 1, 0. Its padding
    // record starts out empty.
    KernelPtr k(svSepKernelCreate(2, 1, 0, 1));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->radiusZ, 1);
    EXPECT_EQ(k->tapsZ[0], 0.0f);
    EXPECT_EQ(k->tapsZ[1], 1.0f);
    EXPECT_EQ(k->tapsZ[2], 0.0f);
    ASSERT_NE(k->padding, nullptr);
    EXPECT_EQ(k->padding->lengthX, 0);
    EXPECT_EQ(k->padding->tableX, nullptr);
    // Padding mode 1 selects the mirror function, 0 the replicate function, and any other value no
    // function at all.
    EXPECT_EQ(svSepKernelGetIdxPadFunc(k.get()), &svSepKernelPadReflectFunc);
    k->padMode = 0;
    EXPECT_EQ(svSepKernelGetIdxPadFunc(k.get()), &svSepKernelPadExpandFunc);
    k->padMode = 5;
    EXPECT_EQ(svSepKernelGetIdxPadFunc(k.get()), nullptr);
}

TEST(SepKernel, CopyKeepsTapsAndFlags)
{
    KernelPtr g(svSepKernelGaussian(2));
    KernelPtr c(svSepKernelCopy(g.get()));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->normalized, 1);
    // The copy gets its own padding record rather than sharing the source's.
    EXPECT_NE(c->padding, g->padding);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c->tapsY[i], g->tapsY[i]);
    // Release sets the caller's pointer to null, and a second call on that null is expected to do
    // nothing. The padding record's create and release follow the same rule.
    svSepKernel *raw = c.release();
    svSepKernelRelease(&raw);
    EXPECT_EQ(raw, nullptr);
    svSepKernelRelease(&raw);
    svSepKernelPadding *p = svSepKernelInnerCreate();
    ASSERT_NE(p, nullptr);
    svSepKernelInnerRelease(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(SepKernel, PaddingRules)
{
    // Each case gives an index and the expected mirrored and replicated values for the range 0..4.
    // For example, 6 mirrors about 4 to 2 and replicates to 4, while -3 mirrors to 3 and
    // replicates to 0.
    struct Case {
        int i, reflect, expand;
    } cases[] = {{-1, 1, 0}, {-3, 3, 0}, {0, 0, 0}, {3, 3, 3}, {5, 3, 4}, {6, 2, 4}, {4, 4, 4}};
    for (const Case &c : cases) {
        EXPECT_EQ(svSepKernelPadReflectFunc(c.i, 0, 4), c.reflect) << c.i;
        EXPECT_EQ(svSepKernelPadExpandFunc(c.i, 0, 4), c.expand) << c.i;
    }
}

TEST(SepConvolution, NormalisesOnACopy)
{
    // The third argument of 1 makes the filter normalise. The taps 1, 2, 1 sum to 4, so a flat
    // image of 100 stays 100.
    KernelPtr k(svSepKernelCreate(1, 1, 1, 0));
    float taps[3] = {1.0f, 2.0f, 1.0f};
    for (int i = 0; i < 3; ++i)
        k->tapsX[i] = k->tapsY[i] = taps[i];
    ImagePtr src = makeImage(6, 5, SV_ENC_GRAY), dst = makeImage(6, 5, SV_ENC_GRAY);
    fillValue(src.get(), 100);
    ASSERT_EQ(svSeparableConvolutionFilter(src.get(), dst.get(), k.get()), 0);
    for (unsigned char b : bytesOf(dst.get()))
        EXPECT_EQ(b, 100);
    // Normalisation works on a copy, so the kernel's own centre tap is still 2 afterwards.
    EXPECT_EQ(k->tapsX[1], 2.0f);
    // With every X tap at 0 the sum is 0, leaving nothing to normalise by, so the filter returns
    // 1.
    for (int i = 0; i < 3; ++i)
        k->tapsX[i] = 0.0f;
    EXPECT_EQ(svSeparableConvolutionFilter(src.get(), dst.get(), k.get()), 1);
}

TEST(SepConvolution, ByteResultsAreClampedThenTruncated)
{
    struct Case {
        float tap;
        unsigned char expected;
    } cases[] = {{2.559f, 255}, {-0.03f, 0}, {0.1799f, 17}, {1.0f, 100}, {9.0e9f, 255}};
    for (const Case &c : cases) {
        KernelPtr k(svSepKernelCreate(1, 1, 0, 0));
        k->tapsX[1] = c.tap;
        k->tapsY[1] = 1.0f;
        ImagePtr src = makeImage(3, 3, SV_ENC_GRAY), dst = makeImage(3, 3, SV_ENC_GRAY);
        fillValue(src.get(), 100);
        ASSERT_EQ(svSeparableConvolutionFilter(src.get(), dst.get(), k.get()), 0);
        EXPECT_EQ(at(dst.get(), 1, 1), c.expected) << c.tap;
    }
}

// Every element type against the plain gather reference, with symmetric
// taps (scatter passes inside the library) and asymmetric ones.
TEST(SepConvolution, MatchesTheGatherReference)
{
    const int w = 11, h = 7;
    // The Y taps are the X taps reversed, so any mix-up between the two axes would change the
    // result.
    float asym[5] = {0.1f, 0.3f, 0.25f, 0.2f, 0.15f};
    for (int depth : {SV_DEPTH_8U, SV_DEPTH_32F, SV_DEPTH_64F}) {
        for (int symmetric = 0; symmetric < 2; ++symmetric) {
            for (int padMode = 0; padMode < 2; ++padMode) {
                KernelPtr k(svSepKernelCreate(2, 2, 0, padMode));
                float sym[5];
                initArr(sym, 5, 1.3);
                for (int i = 0; i < 5; ++i) {
                    k->tapsX[i] = symmetric ? sym[i] : asym[i];
                    k->tapsY[i] = symmetric ? sym[i] : asym[4 - i];
                }
                ImagePtr src = makeImage(w, h, SV_ENC_GRAY, depth), dst = makeImage(w, h, SV_ENC_GRAY, depth);
                // The seed differs per depth, so each element type gets its own noise.
                fillNoise(src.get(), 7u + (uint32_t)depth);
                std::vector<float> in((size_t)w * h);
                // The reference works in float, so 8-bit and double samples are converted before
                // convolving.
                for (size_t i = 0; i < in.size(); ++i) {
                    if (depth == SV_DEPTH_8U)
                        in[i] = (float)src->data[i];
                    else if (depth == SV_DEPTH_32F)
                        in[i] = reinterpret_cast<float *>(src->data)[i];
                    else
                        in[i] = (float)reinterpret_cast<double *>(src->data)[i];
                }
                auto ref = referenceConvolve(in, w, h, k->tapsX, 2, k->tapsY, 2, padMode);
                ASSERT_EQ(svSeparableConvolutionFilter(src.get(), dst.get(), k.get()), 0);
                // The results must match exactly. 64F results are compared with the float
                // reference widened to double, and 8-bit results go through toByte.
                for (size_t i = 0; i < ref.size(); ++i) {
                    if (depth == SV_DEPTH_8U)
                        ASSERT_EQ(dst->data[i], toByte(ref[i])) << i;
                    else if (depth == SV_DEPTH_32F)
                        ASSERT_EQ(reinterpret_cast<float *>(dst->data)[i], ref[i]) << i;
                    else
                        ASSERT_EQ(reinterpret_cast<double *>(dst->data)[i], (double)ref[i]) << i;
                }
            }
        }
    }
}

TEST(SepConvolution, ColourChannelsFilteredAndFourthKept)
{
    const int w = 9, h = 6;
    ImagePtr src = makeImage(w, h, SV_ENC_RGBA), dst = makeImage(w, h, SV_ENC_RGBA);
    fillNoise(src.get(), 3);
    // The destination starts at 77 so that an untouched fourth channel can be seen.
    fillValue(dst.get(), 77);
    KernelPtr k(svSepKernelGaussian(2));
    ASSERT_EQ(svSeparableConvolutionFilter(src.get(), dst.get(), k.get()), 0);
    // Each channel is copied to a gray plane and filtered alone. Channels 0 to 2 must match that,
    // while channel 3 must keep 77; its plane is filtered but never compared.
    for (int c = 0; c < 4; ++c) {
        ImagePtr plane = makeImage(w, h, SV_ENC_GRAY), out = makeImage(w, h, SV_ENC_GRAY);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(plane.get(), x, y) = at(src.get(), x, y, c);
        ASSERT_EQ(svSeparableConvolutionFilter(plane.get(), out.get(), k.get()), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(at(dst.get(), x, y, c), c == 3 ? 77 : at(out.get(), x, y)) << c;
    }
    // In place gives the same image.
    ASSERT_EQ(svSeparableConvolutionFilter(src.get(), src.get(), k.get()), 0);
    // Only the first three channels are compared, since the in-place source keeps its own fourth
    // channel instead of 77.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(src.get(), x, y, c), at(dst.get(), x, y, c));
}

TEST(SepConvolution, RefusesWhatItCannotFilter)
{
    KernelPtr k(svSepKernelGaussian(1));
    KernelPtr mirror(svSepKernelCreate(3, 1, 0, 1));
    // Tap 3 is the centre of seven, giving radius 3 across and radius 1 down, with mirror padding.
    mirror->tapsX[3] = mirror->tapsY[1] = 1.0f;
    ImagePtr gray = makeImage(4, 4, SV_ENC_GRAY), colour = makeImage(4, 4, SV_ENC_BGR);
    ImagePtr small = makeImage(3, 4, SV_ENC_GRAY), floats = makeImage(4, 4, SV_ENC_GRAY, SV_DEPTH_32F);
    fillNoise(gray.get(), 1);
    // A mismatched encoding, width or depth, or a null kernel, makes the filter return 1.
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), colour.get(), k.get()), 1);
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), small.get(), k.get()), 1);
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), floats.get(), k.get()), 1);
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), gray.get(), nullptr), 1);
    // The mirror rule folds once: a radius of 3 needs at least 4 columns.
    EXPECT_EQ(svSeparableConvolutionFilter(small.get(), small.get(), mirror.get()), 1);
    ImagePtr out = makeImage(4, 4, SV_ENC_GRAY);
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), out.get(), mirror.get()), 0);
    // Replicated edges take any radius.
    KernelPtr wide(svSepKernelGaussian(9));
    // Gaussians default to padding mode 0, so a radius of 9 on a 4 by 4 image is accepted.
    EXPECT_EQ(svSeparableConvolutionFilter(gray.get(), out.get(), wide.get()), 0);
}

TEST(SepConvolution, TempBufferSize)
{
    ImagePtr gray = makeImage(5, 3, SV_ENC_GRAY), colour = makeImage(5, 3, SV_ENC_BGR);
    ImagePtr doubles = makeImage(5, 3, SV_ENC_RGB, SV_DEPTH_64F);
    // A 5 by 3 gray image needs 8 bytes for each of its 15 pixels. Three 8-bit channels add 16
    // bytes, and three 64F channels add a further 8 bytes per pixel.
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize(gray.get()), 8u * 15u);
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize(colour.get()), 16u + 8u * 15u);
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize(doubles.get()), 8u * 15u + 8u * 15u);
}
