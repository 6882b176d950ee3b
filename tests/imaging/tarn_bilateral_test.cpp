// Bilateral filter of images and volumes, against a reference that computes
// every weight from its formula (one exponential per neighbour).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Frees the params through svBilateralParamsRelease, which takes the address of the pointer.
struct ParamsDeleter {
    void operator()(svBilateralParams *p) const { svBilateralParamsRelease(&p); }
};
using ParamsPtr = std::unique_ptr<svBilateralParams, ParamsDeleter>;

// Frees a volume through svVolumeRelease, which takes the address of the pointer.
struct VolumeDeleter {
    void operator()(svVolume *v) const { svVolumeRelease(&v); }
};
using VolumePtr = std::unique_ptr<svVolume, VolumeDeleter>;

// Gives the Gaussian weight of one axis offset, exp(−x²/(2s²)). The exponent is formed in float
// and the result is narrowed back to float. For s = 10 and x = 1 it gives exp(−1/200) ≈ 0.995.
float spatialG(int x, float s)
{
    return (float)std::exp((double)(-(float)(x * x) / (2.0f * (s * s))));
}

float rangeW(int sumOfSquares, float s)
{
    float m = -1.0f / (2.0f * (s * s)) / 65025.0f;
    return (float)std::exp((double)((float)sumOfSquares * m));
}

// Truncates instead of rounding, so 254.9 becomes 254. The !(q > 0) test also sends NaN to 0.
unsigned char toByte(float q)
{
    if (q > 255.0f)
        return 255;
    if (!(q > 0.0f))
        return 0;
    return (unsigned char)(int)q;
}

// In place on `img` (channels 1 or 3), the way the filter runs when the
// destination is the source; with separate images pass a copy as `src`.
void referenceFilter(const std::vector<unsigned char> &srcIn, std::vector<unsigned char> &dst, int w, int h, int n,
                     int r, float ss, float sr, bool inPlace)
{
    // Holds the untouched input, which the separate-destination mode reads.
    std::vector<unsigned char> srcCopy = srcIn;
    // In place, pixels are read from dst while it is rewritten in raster order, so the neighbours
    // above and to the left are already-filtered values.
    const std::vector<unsigned char> &s = inPlace ? dst : srcCopy;
    // Seeds dst with the input so that in-place reads start from source values.
    if (inPlace)
        dst = srcIn;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre is read before this pixel is written, so it always holds its pre-filter
            // value.
            int c[3];
            for (int k = 0; k < n; ++k)
                c[k] = s[((size_t)y * w + x) * n + k];
            // The centre neighbour adds weight 1 (zero offset, q = 0). With positive sigmas this
            // keeps total at least 1, so the final division is defined.
            float sum[3] = {0, 0, 0}, total = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    int yy = y + dy, xx = x + dx;
                    // Neighbours outside the image are dropped rather than padded; the division by
                    // total renormalises truncated border windows.
                    if (yy < 0 || yy >= h || xx < 0 || xx >= w)
                        continue;
                    int q = 0, v[3];
                    for (int k = 0; k < n; ++k) {
                        v[k] = s[((size_t)yy * w + xx) * n + k];
                        // q is summed over all channels, so it reaches at most 3 × 65025 for RGB.
                        q += (v[k] - c[k]) * (v[k] - c[k]);
                    }
                    // The product of the per-axis Gaussians equals exp(−(dx² + dy²)/(2s²)) up to
                    // float rounding.
                    float wgt = spatialG(dy, ss) * spatialG(dx, ss) * rangeW(q, sr);
                    for (int k = 0; k < n; ++k)
                        sum[k] += (float)v[k] * wgt;
                    total += wgt;
                }
            for (int k = 0; k < n; ++k)
                dst[((size_t)y * w + x) * n + k] = toByte(sum[k] / total);
        }
}

} // namespace

TEST(Bilateral, DefaultsAndRelease)
{
    svBilateralParams *p = svBilateralParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sigmaSpatial, 10.0);
    EXPECT_EQ(p->sigmaRange, 1.0);
    EXPECT_EQ(p->radius, 1);
    // Default 2D params carry only the 2D cache.
    ASSERT_NE(p->cache, nullptr);
    EXPECT_EQ(p->cache3D, nullptr);
    EXPECT_EQ(p->cache->cachedSigmaSpatial, 10.0f);
    EXPECT_EQ(p->cache->cachedSigmaRange, 1.0f);
    // The spatial table is offset by 10, so [10][10] is the zero offset and has weight 1.
    EXPECT_EQ(p->cache->spatial[10][10], 1.0f);
    // Identical colours (q = 0) get full weight.
    EXPECT_EQ(p->cache->range[0], 1.0f);
    // Sigma range 1: a full-range difference in one channel weighs exp(-1/2),
    // in all three exp(-3/2); sigma spatial 10: one pixel across weighs
    // exp(-1/200), one diagonal step exp(-1/200) squared.
    struct Entry {
        int q;
        double weight;
    } range[] = {{65025, std::exp(-0.5)}, {3 * 65025, std::exp(-1.5)}, {1, std::exp(-0.5 / 65025.0)}};
    for (const Entry &e : range)
        EXPECT_NEAR(p->cache->range[e.q], e.weight, 1e-6) << e.q;
    // [9][11] is one step on each axis: exp(−2/200). [1][10] is nine rows away: 81/200 = 0.405.
    EXPECT_NEAR(p->cache->spatial[10][11], std::exp(-0.005), 1e-6);
    EXPECT_NEAR(p->cache->spatial[9][11], std::exp(-0.01), 1e-6);
    EXPECT_NEAR(p->cache->spatial[1][10], std::exp(-81.0 / 200.0), 1e-6);
    svBilateralParamsRelease(&p);
    // Release nulls the caller's pointer, and the second release below on that null pointer is
    // expected to do nothing harmful.
    EXPECT_EQ(p, nullptr);
    svBilateralParamsRelease(&p);
    // The 3D defaults carry only the 3D cache.
    p = svBilateralParamsDefault3D();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->cache3D, nullptr);
    EXPECT_EQ(p->cache, nullptr);
    svBilateralParamsRelease(&p);
    // The inner cache also has its own create/release pair, and the release nulls the pointer.
    svBilateralCache *c = svBilateralParamsInnerCreate();
    ASSERT_NE(c, nullptr);
    svBilateralParamsInnerRelease(&c);
    EXPECT_EQ(c, nullptr);
}

// The compact range table gives the weights of the per-neighbour formula.
TEST(Bilateral, MatchesTheFormulaReference)
{
    // The cases cover one and three channels, radii 1 to 9, very small sigmas and two in-place
    // runs.
    struct Case {
        int channels, radius;
        double sigmaSpatial, sigmaRange;
        bool inPlace;
    } cases[] = {
        {1, 1, 10.0, 1.0, false}, {3, 1, 10.0, 1.0, false}, {3, 2, 1.5, 0.2, false},
        {1, 3, 0.7, 0.05, true},  {3, 1, 2.0, 0.3, true},   {3, 9, 4.0, 0.5, false},
    };
    for (const Case &c : cases) {
        const int w = 13, h = 9;
        int enc = c.channels == 1 ? SV_ENC_GRAY : SV_ENC_RGB;
        ImagePtr src = makeImage(w, h, enc), dst = makeImage(w, h, enc);
        fillNoise(src.get(), 100u + (uint32_t)c.radius);
        std::vector<unsigned char> in = bytesOf(src.get()), expected(in.size());
        referenceFilter(in, expected, w, h, c.channels, c.radius, (float)c.sigmaSpatial, (float)c.sigmaRange,
                        c.inPlace);
        // The cache is built for the default sigmas, so these overrides also test that the filter
        // follows the changed values.
        ParamsPtr p(svBilateralParamsDefault());
        p->radius = c.radius;
        p->sigmaSpatial = c.sigmaSpatial;
        p->sigmaRange = c.sigmaRange;
        // In place passes one image as both source and destination; the reference models this with
        // its inPlace flag.
        svImage *out = c.inPlace ? src.get() : dst.get();
        ASSERT_EQ(svBilateralFilter(p.get(), src.get(), out), 0);
        // Compares exact bytes with no tolerance, so float order and truncation must match the
        // reference.
        EXPECT_EQ(bytesOf(out), expected) << c.channels << " " << c.radius;
    }
}

// Radius 0 must copy the source. Radius 12 must give the same bytes as radius 9.
TEST(Bilateral, RadiusZeroCopiesAndTwelveActsAsNine)
{
    ImagePtr src = makeImage(25, 23, SV_ENC_BGR), a = makeImage(25, 23, SV_ENC_BGR), b = makeImage(25, 23, SV_ENC_BGR);
    fillNoise(src.get(), 4);
    ParamsPtr p(svBilateralParamsDefault());
    p->radius = 0;
    ASSERT_EQ(svBilateralFilter(p.get(), src.get(), a.get()), 0);
    EXPECT_EQ(bytesOf(a.get()), bytesOf(src.get()));
    p->radius = 12;
    ASSERT_EQ(svBilateralFilter(p.get(), src.get(), a.get()), 0);
    p->radius = 9;
    ASSERT_EQ(svBilateralFilter(p.get(), src.get(), b.get()), 0);
    EXPECT_EQ(bytesOf(a.get()), bytesOf(b.get()));
    // Shows that radius 9 really changes the image, so the a == b check is not between two plain
    // copies.
    EXPECT_NE(bytesOf(a.get()), bytesOf(src.get()));
}

TEST(Bilateral, FlatStaysFlatAndEdgesFollowTheRangeSigma)
{
    ImagePtr flat = makeImage(6, 5, SV_ENC_GRAY), out = makeImage(6, 5, SV_ENC_GRAY);
    fillValue(flat.get(), 90);
    ParamsPtr p(svBilateralParamsDefault());
    p->radius = 2;
    // On a flat image every neighbour has q = 0, so the normalised mean must come back exactly 90.
    ASSERT_EQ(svBilateralFilter(p.get(), flat.get(), out.get()), 0);
    for (unsigned char b : bytesOf(out.get()))
        EXPECT_EQ(b, 90);

    ImagePtr step = makeImage(8, 4, SV_ENC_GRAY);
    out = makeImage(8, 4, SV_ENC_GRAY);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            at(step.get(), x, y) = x < 4 ? 0 : 255;
    // A small range sigma: the weight across the edge is about exp(-50), so
    // the dark side stays 0 and the bright side within float rounding of 255.
    p->sigmaRange = 0.1;
    ASSERT_EQ(svBilateralFilter(p.get(), step.get(), out.get()), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            if (x < 4)
                EXPECT_EQ(at(out.get(), x, y), 0);
            else
                EXPECT_GE(at(out.get(), x, y), 254);
        }
    // With range sigma 10, a 255 step weighs exp(−1/200) ≈ 0.995, so the edge blurs from both
    // sides.
    p->sigmaRange = 10.0;
    ASSERT_EQ(svBilateralFilter(p.get(), step.get(), out.get()), 0);
    EXPECT_GT(at(out.get(), 3, 1), 0);
    EXPECT_LT(at(out.get(), 4, 1), 255);
    // With radius 2, column 0 reaches only dark columns 0 to 2 and stays 0.
    EXPECT_EQ(at(out.get(), 0, 1), 0);
}

// One params object is reused across two sigma pairs. A cache left from earlier sigmas would show
// up as a byte difference from fresh params.
TEST(Bilateral, ChangedSigmasRebuildTheCache)
{
    ImagePtr src = makeImage(10, 8, SV_ENC_BGR), a = makeImage(10, 8, SV_ENC_BGR), b = makeImage(10, 8, SV_ENC_BGR);
    fillNoise(src.get(), 8);
    ParamsPtr reused(svBilateralParamsDefault());
    reused->radius = 2;
    for (double sigmaRange : {0.3, 0.05}) {
        reused->sigmaRange = sigmaRange;
        // The spatial sigma tracks the range sigma, giving 3.0 and then 0.5.
        reused->sigmaSpatial = sigmaRange * 10.0;
        ParamsPtr fresh(svBilateralParamsDefault());
        fresh->radius = 2;
        fresh->sigmaRange = sigmaRange;
        fresh->sigmaSpatial = sigmaRange * 10.0;
        ASSERT_EQ(svBilateralFilter(reused.get(), src.get(), a.get()), 0);
        ASSERT_EQ(svBilateralFilter(fresh.get(), src.get(), b.get()), 0);
        EXPECT_EQ(bytesOf(a.get()), bytesOf(b.get())) << sigmaRange;
    }
}

TEST(Bilateral, ZeroSigmasKeepTheImage)
{
    ImagePtr src = makeImage(9, 7, SV_ENC_BGR), out = makeImage(9, 7, SV_ENC_BGR);
    fillNoise(src.get(), 12);
    ParamsPtr p(svBilateralParamsDefault());
    p->radius = 3;
    // Case 0 zeroes the spatial sigma, case 1 the range sigma and case 2 both; each must return
    // the source unchanged.
    for (int which = 0; which < 3; ++which) {
        p->sigmaSpatial = which == 0 ? 0.0 : 5.0;
        p->sigmaRange = which == 1 ? 0.0 : 0.5;
        if (which == 2)
            p->sigmaSpatial = p->sigmaRange = 0.0;
        ASSERT_EQ(svBilateralFilter(p.get(), src.get(), out.get()), 0);
        EXPECT_EQ(bytesOf(out.get()), bytesOf(src.get())) << which;
    }
}

TEST(Bilateral, RefusesMismatchedOrFourChannelImages)
{
    ImagePtr gray = makeImage(5, 5, SV_ENC_GRAY), colour = makeImage(5, 5, SV_ENC_BGR);
    ImagePtr other = makeImage(5, 5, SV_ENC_RGB), four = makeImage(5, 5, SV_ENC_RGBA);
    ImagePtr smaller = makeImage(4, 5, SV_ENC_BGR);
    fillNoise(gray.get(), 1);
    fillValue(colour.get(), 33);
    ParamsPtr p(svBilateralParamsDefault());
    // A gray source with a BGR destination returns 1, and the destination stays at 33.
    EXPECT_EQ(svBilateralFilter(p.get(), gray.get(), colour.get()), 1);
    for (unsigned char b : bytesOf(colour.get()))
        ASSERT_EQ(b, 33);
    // BGR and RGB have the same channel count but still return 1.
    EXPECT_EQ(svBilateralFilter(p.get(), colour.get(), other.get()), 1);
    // Four channels return 1 even in place.
    EXPECT_EQ(svBilateralFilter(p.get(), four.get(), four.get()), 1);
    EXPECT_EQ(svBilateralFilter(p.get(), colour.get(), smaller.get()), 1);
    ParamsPtr volumeOnly(svBilateralParamsDefault3D());
    // Params with only the 3D cache are refused for 2D images.
    EXPECT_EQ(svBilateralFilter(volumeOnly.get(), colour.get(), colour.get()), 1);
}

TEST(Bilateral, Volumes)
{
    // r is the radius the 3D defaults are expected to carry, since this test never sets it before
    // the first run.
    const int w = 6, h = 5, s = 4, r = 1;
    VolumePtr src(svVolumeCreate(w, h, s)), dst(svVolumeCreate(w, h, s));
    Noise noise(77);
    // Voxels are stored as slices of rows, at index (z × h + y) × w + x.
    for (int i = 0; i < w * h * s; ++i)
        src->data[i] = noise.byte();
    ParamsPtr p(svBilateralParamsDefault3D());
    p->sigmaSpatial = 1.2;
    p->sigmaRange = 0.4;
    ASSERT_EQ(svBilateralFilter3D(p.get(), src.get(), dst.get()), 0);
    auto g = [&](int x) { return spatialG(x, 1.2f); };
    for (int z = 0; z < s; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int c = src->data[(z * h + y) * w + x];
                float sum = 0.0f, total = 0.0f;
                for (int dz = -r; dz <= r; ++dz)
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx) {
                            int zz = z + dz, yy = y + dy, xx = x + dx;
                            if (zz < 0 || zz >= s || yy < 0 || yy >= h || xx < 0 || xx >= w)
                                continue;
                            int v = src->data[(zz * h + yy) * w + xx];
                            // The weight is the product of three axis Gaussians and the range
                            // weight of the single channel's squared difference.
                            float wgt = g(dz) * g(dy) * g(dx) * rangeW((v - c) * (v - c), 0.4f);
                            sum += (float)v * wgt;
                            total += wgt;
                        }
                ASSERT_EQ(dst->data[(z * h + y) * w + x], toByte(sum / total)) << x << y << z;
            }
    // Radius 0 must copy the volume byte for byte.
    p->radius = 0;
    ASSERT_EQ(svBilateralFilter3D(p.get(), src.get(), dst.get()), 0);
    EXPECT_EQ(0, std::memcmp(src->data, dst->data, (size_t)w * h * s));
    VolumePtr thin(svVolumeCreate(w, h, s - 1));
    // A destination with fewer slices returns 1.
    EXPECT_EQ(svBilateralFilter3D(p.get(), src.get(), thin.get()), 1);
}
