// The Tarn filters (saturation, focus mask, tilt-shift, simplify) and the
// three entry points on caller buffers.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <limits>
#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// Values are base + (x·5 + y·3 + c·20) mod (255 − base), so they stay in base..254. For example,
// base 30 at x 1, y 0, c 2 gives 30 + 45 = 75.
std::vector<unsigned char> gradient(int w, int h, int base)
{
    std::vector<unsigned char> buf((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                buf[((size_t)y * w + x) * 3 + c] = (unsigned char)(base + (x * 5 + y * 3 + c * 20) % (255 - base));
    return buf;
}

// Neighbouring pixels alternate between 30 and 220 in all three channels. This gives the
// population variance 95² = 9025 that the blur checks measure against.
std::vector<unsigned char> checker(int w, int h)
{
    std::vector<unsigned char> buf((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                buf[((size_t)y * w + x) * 3 + c] = ((x + y) & 1) ? 220 : 30;
    return buf;
}

// Reads channel 0 only, over the half-open rectangle [x0, x1) × [y0, y1), and returns the
// population variance E[v²] − mean². The rectangle must not be empty, because n divides.
double variance(const std::vector<unsigned char> &buf, int w, int x0, int y0, int x1, int y1)
{
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            double v = buf[((size_t)y * w + x) * 3];
            sum += v;
            sq += v * v;
            ++n;
        }
    double mean = sum / n;
    return sq / n - mean * mean;
}

} // namespace

TEST(Saturate, WorkedExamplesAndTies)
{
    // Every expected row fits max − factor × (max − v) per channel. For (200, 150, 100) with
    // factor 2, 150 becomes 200 − 2 × 50 = 100 and 100 becomes 200 − 2 × 100 = 0. Factor 0 lifts
    // every channel to the maximum.
    struct Case {
        unsigned char in[3];
        float factor;
        unsigned char out[3];
    } cases[] = {
        {{200, 150, 100}, 2.0f, {200, 100, 0}},   // a > b > c
        {{100, 150, 200}, 2.0f, {0, 100, 200}},   // c largest, a smallest
        {{150, 200, 100}, 2.0f, {100, 200, 0}},   // b largest
        {{90, 90, 90}, 3.0f, {90, 90, 90}},       // gray stays
        {{200, 100, 100}, 2.0f, {200, 0, 0}},     // a > b, b <= c, c <= a: middle c
        {{100, 100, 200}, 2.0f, {0, 0, 200}},     // a <= b, c > b
        {{200, 150, 100}, 1.0f, {200, 150, 100}}, // factor 1 changes nothing
        {{255, 128, 1}, 0.0f, {255, 255, 255}},   // factor 0 pulls the smallest to the largest
    };
    for (const Case &c : cases) {
        // A 1 × 1 image holds exactly one case's pixel.
        ImagePtr img = makeImage(1, 1, SV_ENC_BGR), out = makeImage(1, 1, SV_ENC_BGR);
        std::memcpy(img->data, c.in, 3);
        svSaturateParams p = {c.factor};
        ASSERT_EQ(svSaturateFilter(&p, img.get(), out.get(), nullptr), 0);
        EXPECT_EQ(out->data[0], c.out[0]) << (int)c.in[0] << "," << (int)c.in[1] << "," << (int)c.in[2];
        EXPECT_EQ(out->data[1], c.out[1]) << (int)c.in[0] << "," << (int)c.in[1] << "," << (int)c.in[2];
        EXPECT_EQ(out->data[2], c.out[2]) << (int)c.in[0] << "," << (int)c.in[1] << "," << (int)c.in[2];
    }
}

TEST(Saturate, ChannelOrderCancelAndRefusals)
{
    // Encoding 4 keeps its fourth channel.
    ImagePtr img = makeImage(2, 1, SV_ENC_RGBA);
    // The first pixel is coloured and its alpha is 9. The second is gray (10, 10, 10) with alpha
    // 8, so only the first pixel's colour bytes may change.
    const unsigned char px[8] = {200, 150, 100, 9, 10, 10, 10, 8};
    std::memcpy(img->data, px, 8);
    svSaturateParams *p = svSaturateParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->factor, 1.0f);
    p->factor = 2.0f;
    // The source and destination are the same image, so the filter must work in place.
    ASSERT_EQ(svSaturateFilter(p, img.get(), img.get(), nullptr), 0);
    // Channel 1 is the third byte: channels (100, 150, 200) become (0, 100, 200).
    const unsigned char expected[8] = {200, 100, 0, 9, 10, 10, 10, 8};
    EXPECT_EQ(0, std::memcmp(img->data, expected, 8));
    int cancel = 1;
    // A cancel flag that is already set before the call gives result 2.
    EXPECT_EQ(svSaturateFilter(p, img.get(), img.get(), &cancel), 2);
    ImagePtr gray = makeImage(2, 1, SV_ENC_GRAY);
    // A single-channel image is refused with 1.
    EXPECT_EQ(svSaturateFilter(p, gray.get(), gray.get(), nullptr), 1);
    svSaturateParamsRelease(&p);
    // The release function clears the caller's pointer.
    EXPECT_EQ(p, nullptr);
}

TEST(FocusMask, WorkedExample)
{
    svFocusMaskParams *p = svFocusMaskParamsDefault();
    ASSERT_NE(p, nullptr);
    ImagePtr mask = makeImage(100, 100, SV_ENC_GRAY);
    ASSERT_EQ(svFocusMaskFill(p, mask.get()), 0);
    // The mask falls from 255 at the centre to the halfway value 127. It reaches 127 after 25
    // pixels horizontally but after only 20 vertically, so the default shape is not a circle.
    EXPECT_EQ(at(mask.get(), 50, 50), 255);
    EXPECT_EQ(at(mask.get(), 75, 50), 127);
    EXPECT_EQ(at(mask.get(), 99, 50), 5);
    EXPECT_EQ(at(mask.get(), 50, 95), 0);
    EXPECT_EQ(at(mask.get(), 50, 70), 127);
    EXPECT_EQ(at(mask.get(), 0, 0), 0);
    // A flat rectangle gives an all-zero mask.
    p->top = p->bottom = 0.5f;
    ASSERT_EQ(svFocusMaskFill(p, mask.get()), 0);
    for (unsigned char b : bytesOf(mask.get()))
        ASSERT_EQ(b, 0);
    ImagePtr colour = makeImage(4, 4, SV_ENC_BGR);
    // Only single-channel images can hold a mask, so a BGR target returns 1.
    EXPECT_EQ(svFocusMaskFill(p, colour.get()), 1);
    svFocusMaskParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(TiltShift, SharpFocusBlurredElsewhere)
{
    const int w = 64, h = 48;
    std::vector<unsigned char> src = checker(w, h), dst(src.size());
    // A focus band from (0.2, 0.4) to (0.8, 0.6): the mask is 255 at the
    // ellipse's centre pixel (32, 23), where the source comes through
    // unchanged.
    ASSERT_EQ(svTarnTiltShift(w, h, src.data(), dst.data(), 0.2f, 0.0f, 0.2f, 0.4f, 0.8f, 0.6f), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(dst[((size_t)23 * w + 32) * 3 + c], src[((size_t)23 * w + 32) * 3 + c]);
    // The image as a whole differs, so the blur does reach the area outside focus.
    EXPECT_NE(dst, src);

    // Working at the image's own size: corners blurred, the middle kept.
    svTiltShiftParams *p = svTiltShiftParamsDefault();
    ASSERT_NE(p, nullptr);
    // The defaults are a working size of 1024 and a blur of 0.2.
    EXPECT_EQ(p->maxSize, 1024);
    EXPECT_EQ(p->blur, 0.2f);
    p->maxSize = 64;
    p->blur = 1.0f;
    p->x1 = 0.2f, p->y1 = 0.4f, p->x2 = 0.8f, p->y2 = 0.6f;
    ImagePtr a = makeImage(w, h, SV_ENC_BGR), b = makeImage(w, h, SV_ENC_BGR);
    std::memcpy(a->data, src.data(), src.size());
    ASSERT_EQ(svTiltShiftFilter(p, a.get(), b.get()), 0);
    std::vector<unsigned char> out = bytesOf(b.get());
    // On the checker, both 8 × 8 windows start with variance 9025. A corner must drop below a
    // quarter of that, and the window around the focus centre must keep more than half.
    EXPECT_LT(variance(out, w, 0, 0, 8, 8), variance(src, w, 0, 0, 8, 8) / 4);
    EXPECT_GT(variance(out, w, 28, 20, 36, 28), variance(src, w, 28, 20, 36, 28) / 2);
    // Two points on one line: the whole image is blurred.
    p->y2 = p->y1;
    ASSERT_EQ(svTiltShiftFilter(p, a.get(), b.get()), 0);
    EXPECT_LT(variance(bytesOf(b.get()), w, 28, 20, 36, 28), variance(src, w, 28, 20, 36, 28) / 4);
    ImagePtr other = makeImage(w - 1, h, SV_ENC_BGR);
    // Sizes that differ by a single column are refused with 1.
    EXPECT_EQ(svTiltShiftFilter(p, a.get(), other.get()), 1);
    svTiltShiftParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(TiltShift, TinyImagesAndHugeBlur)
{
    // The blur radius is kept below the working image's extent.
    svTiltShiftParams p = {8, 40.0f, 0.1f, 0.1f, 0.9f, 0.9f};
    // The sizes cover images from 1 × 2 up to 11 × 12. All must succeed despite the blur value of
    // 40.
    for (int size : {1, 2, 3, 5, 11}) {
        ImagePtr src = makeImage(size, size + 1, SV_ENC_BGR), dst = makeImage(size, size + 1, SV_ENC_BGR);
        fillNoise(src.get(), (uint32_t)size);
        EXPECT_EQ(svTiltShiftFilter(&p, src.get(), dst.get()), 0) << size;
    }
    // This 300 × 2 strip has far more width than height, and its two points lie on the horizontal
    // line y 0.3.
    std::vector<unsigned char> wide = gradient(300, 2, 10), out(wide.size());
    EXPECT_EQ(svTarnTiltShift(300, 2, wide.data(), out.data(), 3.0f, 0.0f, 0.0f, 0.3f, 1.0f, 0.3f), 0);
}

TEST(TarnTiltShift, BlurTooSmallCopiesOrDistorts)
{
    const int w = 30, h = 20;
    std::vector<unsigned char> src = gradient(w, h, 40), dst(src.size(), 0);
    // A blur of 0.019 with no distortion copies the source unchanged.
    ASSERT_EQ(svTarnTiltShift(w, h, src.data(), dst.data(), 0.019f, 0.0f, 0.0f, 0.3f, 1.0f, 0.3f), 0);
    EXPECT_EQ(dst, src);
    // Distortion alone: the lens step with the centre between the two
    // (clamped) points, cropped.
    std::vector<unsigned char> lensOut(src.size());
    // The points' x values of −1 and 2 are clamped to 0.01 and 0.99. The lens centre is therefore
    // x (0.01 + 0.99) / 2 = 0.5 and y (0.2 + 0.6) / 2 = 0.4, with strength 0.4 and crop on.
    ASSERT_EQ(svTarnTiltShift(w, h, src.data(), lensOut.data(), 0.0f, 0.4f, -1.0f, 0.2f, 2.0f, 0.6f), 0);
    ImagePtr a = makeImage(w, h, SV_ENC_BGR), b = makeImage(w, h, SV_ENC_BGR);
    std::memcpy(a->data, src.data(), src.size());
    svLensDistortionParams lens = {0.4f, (0.01f + 0.99f) / 2.0f, (0.2f + 0.6f) / 2.0f, 1};
    ASSERT_EQ(svLensDistortionFilter(&lens, a.get(), b.get(), nullptr), 0);
    EXPECT_EQ(lensOut, bytesOf(b.get()));
    // In place.
    std::vector<unsigned char> inPlace = src;
    // Passing one buffer as both source and destination must give the same bytes as a separate
    // destination.
    ASSERT_EQ(svTarnTiltShift(w, h, inPlace.data(), inPlace.data(), 0.0f, 0.4f, -1.0f, 0.2f, 2.0f, 0.6f), 0);
    EXPECT_EQ(inPlace, lensOut);
}

TEST(Simplify, FlatImageComesOutBoosted)
{
    // Bilateral passes keep a flat image; the high boost multiplies it by
    // its gain 0.9: 128 x 0.9 = 115.2.
    for (int side : {40, 1100}) {
        // Heights are three quarters of the side, so the sizes are 40 × 30 and 1100 × 825.
        int w = side, h = side * 3 / 4;
        std::vector<unsigned char> src((size_t)w * h * 3, 128), dst(src.size());
        ASSERT_EQ(svTarnSimplify(w, h, src.data(), dst.data(), 3, 1.25f, 0.0f), 0) << side;
        for (unsigned char b : dst)
            ASSERT_EQ(b, 115) << side;
    }
}

TEST(Simplify, SmoothsNoiseAndSaturates)
{
    const int w = 48, h = 36;
    ImagePtr noisy = makeImage(w, h, SV_ENC_BGR);
    fillNoise(noisy.get(), 31);
    for (size_t i = 0; i < byteCount(noisy.get()); ++i)
        noisy->data[i] = (unsigned char)(100 + noisy->data[i] % 20);
    std::vector<unsigned char> src = bytesOf(noisy.get()), plain(src.size()), saturated(src.size());
    ASSERT_EQ(svTarnSimplify(w, h, src.data(), plain.data(), 8, 1.25f, 0.0f), 0);
    EXPECT_LT(variance(plain, w, 0, 0, w, h), variance(src, w, 0, 0, w, h));
    // With 0.5 as the last argument, the output must equal a factor-2 saturation of the
    // unsaturated result, byte for byte.
    ASSERT_EQ(svTarnSimplify(w, h, src.data(), saturated.data(), 8, 1.25f, 0.5f), 0);
    // Saturation with factor 2 on top of the same simplified image.
    ImagePtr expected = makeImage(w, h, SV_ENC_BGR);
    std::memcpy(expected->data, plain.data(), plain.size());
    svSaturateParams factor2 = {2.0f};
    ASSERT_EQ(svSaturateFilter(&factor2, expected.get(), expected.get(), nullptr), 0);
    EXPECT_EQ(saturated, bytesOf(expected.get()));
    EXPECT_NE(saturated, plain);
}

TEST(Simplify, ShrinksLargeImagesAndHonoursCancel)
{
    svSimplifyParams *p = svSimplifyParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->maxSize, 1024);
    EXPECT_EQ(p->iterations, 8);
    EXPECT_EQ(p->rangeFactor, 1.25f);
    p->maxSize = 16;
    p->iterations = 2;
    ImagePtr src = makeImage(64, 48, SV_ENC_BGR), dst = makeImage(64, 48, SV_ENC_BGR);
    fillNoise(src.get(), 8);
    ASSERT_EQ(svSimplify(src.get(), dst.get(), p, nullptr), 0);
    // Filtered at 16 x 12 and enlarged: neighbouring pixels share values.
    EXPECT_LT(variance(bytesOf(dst.get()), 64, 0, 0, 4, 4), variance(bytesOf(src.get()), 64, 0, 0, 4, 4));
    int cancel = 1;
    // Unlike the saturation and lens filters, a pre-set cancel flag makes this filter return 1.
    EXPECT_EQ(svSimplify(src.get(), dst.get(), p, &cancel), 1);
    p->iterations = 0;
    // Zero iterations succeed even with cancel set, and the output is a plain copy of the source.
    ASSERT_EQ(svSimplify(src.get(), dst.get(), p, &cancel), 0);
    EXPECT_EQ(bytesOf(dst.get()), bytesOf(src.get()));
    p->iterations = 1;
    ImagePtr four = makeImage(8, 8, SV_ENC_RGBA);
    fillNoise(four.get(), 1);
    // A four-channel image is refused with 1.
    EXPECT_EQ(svSimplify(four.get(), four.get(), p, nullptr), 1);
    svSimplifyParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(TarnEntries, RefuseBadArguments)
{
    // Each refused call returns 1 without touching the buffer, so all 48 bytes must still be 7.
    std::vector<unsigned char> buf(48, 7);
    EXPECT_EQ(svTarnSimplify(0, 4, buf.data(), buf.data(), 1, 1.0f, 0.0f), 1);
    EXPECT_EQ(svTarnSimplify(4, 4, nullptr, buf.data(), 1, 1.0f, 0.0f), 1);
    EXPECT_EQ(svTarnEnhance(4, -1, buf.data(), buf.data(), 0.3f), 1);
    EXPECT_EQ(svTarnEnhance(4, 4, buf.data(), nullptr, 0.3f), 1);
    EXPECT_EQ(svTarnTiltShift(-4, 4, buf.data(), buf.data(), 1, 0, 0, 0, 1, 1), 1);
    EXPECT_EQ(buf, std::vector<unsigned char>(48, 7));
}

// svTarnEnhance with transferA 0.3 is the Velk entry with the library
// defaults (cuts 9 and 4 per mille, transfer b 1.4, radius 7).
TEST(TarnEntries, EnhanceEqualsVelkWithDefaults)
{
    // RTLD_LOCAL keeps the loaded library's symbols out of the global namespace. dlerror supplies
    // the reason if loading fails.
    void *velk = dlopen(VELKFX_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(velk, nullptr) << dlerror();
    using VelkFn = int (*)(int, int, const unsigned char *, unsigned char *, int, int, float, float, float, float, int,
                           int, float, int, float);
    auto velkEnhance = reinterpret_cast<VelkFn>(dlsym(velk, "svVelkEnhance"));
    ASSERT_NE(velkEnhance, nullptr);
    for (auto size : {std::pair<int, int>{33, 21}, std::pair<int, int>{17, 29}}) {
        int w = size.first, h = size.second;
        std::vector<unsigned char> src = gradient(w, h, 30), a(src.size()), b(src.size()), c(src.size());
        // Planting one 255 and one 0 puts extreme values into the data.
        src[5] = 255;
        src[17] = 0;
        ASSERT_EQ(svTarnEnhance(w, h, src.data(), a.data(), 0.3f), 0);
        ASSERT_EQ(velkEnhance(w, h, src.data(), b.data(), 0, 1, 9.0f, 4.0f, 0.3f, 1.4f, 7, 0, 1.0f, 0, 0.3f), 0);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, src);
        ASSERT_EQ(svTarnEnhance(w, h, src.data(), c.data(), 0.6f), 0);
        // Changing transferA from 0.3 to 0.6 must change the output.
        EXPECT_NE(c, a);
    }
    dlclose(velk);
}

// Odd parameters must give a result code, never a bad access (this test is
// most useful in the sanitizer build).
TEST(TarnEntries, OddParametersStayInBounds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const int w = 23, h = 17;
    std::vector<unsigned char> src = gradient(w, h, 20), dst(src.size());
    // Every odd value goes to every float parameter. The entry points may refuse with 1, but any
    // other code fails the test. Saturation and mask filling must still return 0.
    for (float v : {nan, inf, -inf, 1e30f, -1e30f, 0.0f}) {
        int a = svTarnTiltShift(w, h, src.data(), dst.data(), v, v, v, v, v, v);
        int b = svTarnSimplify(w, h, src.data(), dst.data(), 2, v, v);
        int c = svTarnEnhance(w, h, src.data(), dst.data(), v);
        EXPECT_TRUE(a == 0 || a == 1) << v;
        EXPECT_TRUE(b == 0 || b == 1) << v;
        EXPECT_TRUE(c == 0 || c == 1) << v;
        ImagePtr img = makeImage(w, h, SV_ENC_BGR), out = makeImage(w, h, SV_ENC_BGR);
        std::memcpy(img->data, src.data(), src.size());
        svLensDistortionParams lens = {v, v, v, 1};
        int d = svLensDistortionFilter(&lens, img.get(), out.get(), nullptr);
        EXPECT_TRUE(d == 0 || d == 1) << v;
        svSaturateParams sat = {v};
        EXPECT_EQ(svSaturateFilter(&sat, img.get(), out.get(), nullptr), 0);
        svFocusMaskParams focus = {v, v, -v, v};
        ImagePtr mask = makeImage(w, h, SV_ENC_GRAY);
        EXPECT_EQ(svFocusMaskFill(&focus, mask.get()), 0);
        // NaN > 0 is false, so NaN and 0 get a maxSize of −3, and +inf and 1e30 get 3.
        svSimplifyParams simplify = {(int)(v > 0 ? 3 : -3), 1, v};
        int e = svSimplify(img.get(), out.get(), &simplify, nullptr);
        EXPECT_TRUE(e == 0 || e == 1) << v;
    }
}
