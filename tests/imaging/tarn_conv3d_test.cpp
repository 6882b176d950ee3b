// Three-dimensional separable convolution of volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Passes the address of the unique_ptr's raw pointer to svSepKernelRelease, so a KernelPtr gives
// its kernel back when it leaves scope.
struct KernelDeleter {
    void operator()(svSepKernel *k) const { svSepKernelRelease(&k); }
};
using KernelPtr = std::unique_ptr<svSepKernel, KernelDeleter>;

// Same pattern as KernelDeleter: a VolumePtr passes its pointer's address to svVolumeRelease on
// destruction.
struct VolumeDeleter {
    void operator()(svVolume *v) const { svVolumeRelease(&v); }
};
using VolumePtr = std::unique_ptr<svVolume, VolumeDeleter>;

// Reads the volume's bytes as floats, so it fits only volumes created with SV_DEPTH_32F.
float *floats(svVolume *v)
{
    return reinterpret_cast<float *>(v->data);
}

// Reads the volume's bytes as doubles, so it fits only SV_DEPTH_64F volumes.
double *doubles(svVolume *v)
{
    return reinterpret_cast<double *>(v->data);
}

// Every voxel gets (noise % 1000) / 999, which lies in 0..1, except that indices 0, zeroEvery, 2 ×
// zeroEvery and so on are set to exactly 0. For example, zeroEvery 3 zeroes indices 0, 3 and 6. A
// zeroEvery of 0 or below gives no forced zeros.
void fillFloatNoise(svVolume *v, uint32_t seed, int zeroEvery)
{
    Noise noise(seed);
    size_t n = (size_t)v->width * v->height * v->slices;
    for (size_t i = 0; i < n; ++i)
        floats(v)[i] = (zeroEvery > 0 && i % (size_t)zeroEvery == 0) ? 0.0f : (float)(noise.next() % 1000) / 999.0f;
}

// Gather form along x, y, z in double with replicated edges.
std::vector<double> referenceDouble(const std::vector<double> &in, int w, int h, int s, const svSepKernel *k)
{
    // Replicates the border: with n = 5, index -2 becomes 0 and index 6 becomes 4.
    auto clampIdx = [](int i, int n) { return i < 0 ? 0 : (i > n - 1 ? n - 1 : i); };
    // The passes ping-pong between two buffers: x reads a and writes b, y reads b and writes a, z
    // reads a and writes b. That is why b is returned.
    std::vector<double> a = in, b(in.size());
    // x varies fastest, then y, then z, matching the library's volume layout that the tests
    // compare against index by index.
    auto idx = [&](int x, int y, int z) { return ((size_t)z * h + y) * w + x; };
    for (int z = 0; z < s; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double acc = 0.0;
                // Tap t weighs the neighbour at offset t − radius, so the taps cover offsets
                // −radius..+radius in order.
                for (int t = 0; t <= 2 * k->radiusX; ++t)
                    acc += a[idx(clampIdx(x + t - k->radiusX, w), y, z)] * (double)k->tapsX[t];
                b[idx(x, y, z)] = acc;
            }
    for (int z = 0; z < s; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double acc = 0.0;
                for (int t = 0; t <= 2 * k->radiusY; ++t)
                    acc += b[idx(x, clampIdx(y + t - k->radiusY, h), z)] * (double)k->tapsY[t];
                a[idx(x, y, z)] = acc;
            }
    for (int z = 0; z < s; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double acc = 0.0;
                for (int t = 0; t <= 2 * k->radiusZ; ++t)
                    acc += a[idx(x, y, clampIdx(z + t - k->radiusZ, s))] * (double)k->tapsZ[t];
                b[idx(x, y, z)] = acc;
            }
    return b;
}

} // namespace

// The fifth create argument is the padding mode that padMode later overrides. In this mode an
// index past an edge mirrors about the edge voxel without repeating it.
TEST(Convolution3D, PaddingTables)
{
    KernelPtr k(svSepKernelCreate3D(2, 1, 1, 0, 1));
    VolumePtr v(svVolumeCreate(5, 4, 3));
    ASSERT_EQ(svSepKernelPreComputePadding3D(k.get(), v.get()), 0);
    EXPECT_EQ(k->padding->lengthX, 5);
    EXPECT_EQ(k->padding->lengthY, 4);
    EXPECT_EQ(k->padding->lengthZ, 3);
    // For width 5 and radiusX 2, index -1 maps to 1 and -2 maps to 2. Index 5 maps to 4 − 1 = 3
    // and index 6 maps to 2.
    const int expectedX[] = {2, 1, 0, 1, 2, 3, 4, 3, 2};
    for (int i = -2; i <= 6; ++i)
        EXPECT_EQ(k->padding->indexX[i], expectedX[i + 2]) << i;
    // For 3 slices, -1 and 3 both mirror to slice 1.
    EXPECT_EQ(k->padding->indexZ[-1], 1);
    EXPECT_EQ(k->padding->indexZ[3], 1);
    // Padding mode 0 replicates the edge voxel. Recomputing refills the tables, so index -2 now
    // gives 0 and index 6 gives 4.
    k->padMode = 0;
    ASSERT_EQ(svSepKernelPreComputePadding3D(k.get(), v.get()), 0);
    EXPECT_EQ(k->padding->indexX[-2], 0);
    EXPECT_EQ(k->padding->indexX[6], 4);
}

// Each size is a per-voxel byte count times the 12 voxels of a 3 × 2 × 2 volume. Any pair
// involving 8-bit, whether as source or destination, needs 16 bytes per voxel. Float to double
// needs 8, and float to float needs 4.
TEST(Convolution3D, TempBufferSizes)
{
    VolumePtr u8(svVolumeCreate(3, 2, 2)), f(svVolumeCreateWithType(3, 2, 2, SV_DEPTH_32F));
    VolumePtr d(svVolumeCreateWithType(3, 2, 2, SV_DEPTH_64F));
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize3D(u8.get(), u8.get()), 16u * 12u);
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize3D(f.get(), d.get()), 8u * 12u);
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize3D(f.get(), f.get()), 4u * 12u);
    EXPECT_EQ(svSeparableConvolutionGetTempBufferSize3D(d.get(), u8.get()), 16u * 12u);
}

// A unit impulse at the centre voxel (4, 4, 4) has flat index (4 × 9 + 4) × 9 + 4 = 364. Its
// response must equal the product of the three taps within ±2 of the centre and exactly 0
// elsewhere. The comparison is bit-exact, so the float path must multiply the taps in x, y, z
// order.
TEST(Convolution3D, ImpulseGivesTheOuterProductOfTheTaps)
{
    const int n = 9, c = 4;
    KernelPtr k(svSepKernelGaussian(2));
    VolumePtr src(svVolumeCreateWithType(n, n, n, SV_DEPTH_32F)), dst(svVolumeCreateWithType(n, n, n, SV_DEPTH_32F));
    floats(src.get())[(c * n + c) * n + c] = 1.0f;
    ASSERT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), k.get()), 0);
    for (int z = 0; z < n; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                int dx = x - c, dy = y - c, dz = z - c;
                float expected = 0.0f;
                if (std::abs(dx) <= 2 && std::abs(dy) <= 2 && std::abs(dz) <= 2)
                    expected = k->tapsX[dx + 2] * k->tapsY[dy + 2] * k->tapsZ[dz + 2];
                ASSERT_EQ(floats(dst.get())[(z * n + y) * n + x], expected) << x << y << z;
            }
}

// The core counts include 1, 7, 0 and a negative value, and every run must match the first run bit
// for bit. The count is reset to 1 afterwards so later tests do not inherit a different setting.
TEST(Convolution3D, GroupsDoNotChangeTheResult)
{
    const int w = 7, h = 6, s = 5;
    KernelPtr k(svSepKernelGaussian(2));
    VolumePtr src(svVolumeCreateWithType(w, h, s, SV_DEPTH_32F));
    fillFloatNoise(src.get(), 5, 3);
    std::vector<std::vector<float>> results;
    for (int cores : {1, 2, 7, 0, -4}) {
        svSystemInfoSetNumberOfCores(cores);
        VolumePtr dst(svVolumeCreateWithType(w, h, s, SV_DEPTH_32F));
        ASSERT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), k.get()), 0);
        results.emplace_back(floats(dst.get()), floats(dst.get()) + w * h * s);
    }
    svSystemInfoSetNumberOfCores(1);
    for (size_t i = 1; i < results.size(); ++i)
        EXPECT_EQ(results[i], results[0]) << i;
    float sum = 0.0f;
    for (float v : results[0])
        sum += v;
    // A positive sum shows the output is not all zeros, so the equality checks above compare real
    // results.
    EXPECT_GT(sum, 0.0f);
}

// The kernel has radii 1, 2, 1, so the copied tap rows have lengths 3, 5 and 3. Padding mode 0
// replicates edges, as referenceDouble does. An 8-bit source written to a 64F destination must
// equal the reference exactly, which requires the library to scale bytes by 1/255 and sum in the
// same order.
TEST(Convolution3D, DoublePathMatchesTheReference)
{
    const int w = 6, h = 5, s = 4;
    KernelPtr k(svSepKernelCreate3D(1, 2, 1, 0, 0));
    const float tx[3] = {0.2f, 0.5f, 0.3f}, ty[5] = {0.1f, 0.2f, 0.4f, 0.2f, 0.1f}, tz[3] = {0.25f, 0.5f, 0.25f};
    std::copy(tx, tx + 3, k->tapsX);
    std::copy(ty, ty + 5, k->tapsY);
    std::copy(tz, tz + 3, k->tapsZ);
    VolumePtr src(svVolumeCreate(w, h, s)), dst(svVolumeCreateWithType(w, h, s, SV_DEPTH_64F));
    Noise noise(3);
    std::vector<double> in((size_t)w * h * s);
    for (size_t i = 0; i < in.size(); ++i) {
        src->data[i] = noise.byte();
        in[i] = src->data[i] / 255.0;
    }
    ASSERT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), k.get()), 0);
    std::vector<double> ref = referenceDouble(in, w, h, s, k.get());
    for (size_t i = 0; i < ref.size(); ++i)
        ASSERT_EQ(doubles(dst.get())[i], ref[i]) << i;

    // 8-bit to 8-bit runs the same double path and converts at the end.
    VolumePtr bytes(svVolumeCreate(w, h, s));
    // The expected byte truncates rather than rounds: a reference value of 0.5 gives 127.5, which
    // becomes 127.
    ASSERT_EQ(svSeparableConvolutionFilter3D(src.get(), bytes.get(), k.get()), 0);
    for (size_t i = 0; i < ref.size(); ++i)
        ASSERT_EQ(bytes->data[i], (unsigned char)(int)(ref[i] * 255.0)) << i;
}

// The taps 1, 2, 1 sum to 4 per axis. Unnormalised, they would turn a constant 0.5 into 0.5 × 64 =
// 32, so an output of 0.5 shows the kernel was normalised. Because the caller's taps still read 2,
// the normalisation worked on a copy.
TEST(Convolution3D, NormalisesOnACopyAndChecksSizes)
{
    KernelPtr k(svSepKernelCreate3D(1, 1, 1, 1, 1));
    for (int i = 0; i < 3; ++i)
        k->tapsX[i] = k->tapsY[i] = k->tapsZ[i] = i == 1 ? 2.0f : 1.0f;
    VolumePtr src(svVolumeCreateWithType(4, 4, 3, SV_DEPTH_32F)), dst(svVolumeCreateWithType(4, 4, 3, SV_DEPTH_32F));
    for (int i = 0; i < 48; ++i)
        floats(src.get())[i] = 0.5f;
    ASSERT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), k.get()), 0);
    for (int i = 0; i < 48; ++i)
        EXPECT_FLOAT_EQ(floats(dst.get())[i], 0.5f);
    EXPECT_EQ(k->tapsX[1], 2.0f);
    EXPECT_EQ(k->padding->tableX, nullptr); // the tables were filled on the copy

    VolumePtr thin(svVolumeCreateWithType(4, 4, 2, SV_DEPTH_32F));
    // A destination with 2 slices against a 3-slice source is refused with 1.
    EXPECT_EQ(svSeparableConvolutionFilter3D(src.get(), thin.get(), k.get()), 1);
    // Mirrored edges need each radius below its extent.
    KernelPtr wide(svSepKernelCreate3D(1, 1, 3, 0, 1));
    // Only the centre tap of each axis is set. With mirrored padding, radiusZ 3 is not below the
    // 3-slice extent, and the call is refused.
    wide->tapsX[1] = wide->tapsY[1] = wide->tapsZ[3] = 1.0f;
    EXPECT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), wide.get()), 1);
    // A z tap row summing to zero is refused with 1.
    for (int i = 0; i < 3; ++i)
        k->tapsZ[i] = 0.0f;
    EXPECT_EQ(svSeparableConvolutionFilter3D(src.get(), dst.get(), k.get()), 1);
}
