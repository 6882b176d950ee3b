// The enhance chain and the Velk entry.
#include "sv_internal.h"
#include "sv_test_util.h"
#include "velk_straight.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

// One parameter set in the argument order of svVelkEnhance and of svEnhanceParams, so a single
// brace list can drive the entry, the chain and both references.
struct Values {
    int colourOn, contrastOn;
    float high, low, a, b;
    int radius, fillOn;
    float fill;
    int sharpenOn;
    float sharpen;
};
// Colour correction is off and contrast is on with cuts 7 and 2. The transfer values are 0.3 and
// 1.4 with radius 1. Fill light and sharpening are off, with amounts 0.4 and 0.3.
const Values kProgram = {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f};

int velk(int w, int h, const std::vector<uint8_t> &src, std::vector<uint8_t> &dst, const Values &v)
{
    // velk prefills with 0xA5 while chain prefills with 0x5A. A byte either form leaves unwritten
    // therefore cannot match the other output or the reference.
    dst.assign(src.size(), 0xA5);
    return svVelkEnhance(w, h, src.data(), dst.data(), v.colourOn, v.contrastOn, v.high, v.low, v.a, v.b, v.radius,
                         v.fillOn, v.fill, v.sharpenOn, v.sharpen);
}

int chain(int w, int h, const std::vector<uint8_t> &src, std::vector<uint8_t> &dst, const Values &v,
          const svImage *mask = nullptr)
{
    dst.assign(src.size(), 0x5A);
    // The headers point at the vectors' storage. Only the headers are released afterwards, and the
    // vectors keep the pixels.
    svImage *a = svImageCreateHeader(w, h, SV_ENC_BGR), *b = svImageCreateHeader(w, h, SV_ENC_BGR);
    a->data = const_cast<uint8_t *>(src.data());
    b->data = dst.data();
    svEnhanceParams p = {v.colourOn, v.contrastOn, v.high, v.low, v.a, v.b, v.radius, v.fillOn, v.fill, v.sharpenOn,
                         v.sharpen};
    int r = svEnhanceFilter(&p, a, mask, b, nullptr);
    svImageReleaseHeader(&a);
    svImageReleaseHeader(&b);
    return r;
}

// The reference takes only the contrast and transfer parameters, so it serves as an expectation
// only for sets with colour, fill light and sharpening off. A failed call is recorded, but the
// buffer is still returned.
std::vector<uint8_t> straight(int w, int h, const std::vector<uint8_t> &src, const Values &v)
{
    std::vector<uint8_t> out(src.size());
    EXPECT_EQ(velk_straight(w, h, src.data(), out.data(), v.contrastOn, v.high, v.low, v.a, v.b, v.radius), 0);
    return out;
}

// Runs check once on every vector path of the entry that this processor
// has (all five on one with AVX-512 VBMI; valgrind hides AVX-512), naming
// the path in failures, and leaves the processor's best path in force.
template <class Check> void onEveryPath(Check check)
{
    // A non-zero return from forcing means this processor lacks the path, so it is skipped.
    for (int path = 0; path < SV_PATH_COUNT; path++) {
        if (sv_velk_force_path(path) != 0)
            continue;
        SCOPED_TRACE(std::string("path ") + sv_velk_path_name(path));
        ASSERT_EQ(sv_velk_path(), path);
        check();
        // After a fatal assertion inside check the remaining paths are not run, so one fault is
        // not reported once per path.
        if (::testing::Test::HasFatalFailure())
            break;
    }
    // Passing -1 restores the best path, so later tests run on it.
    sv_velk_force_path(-1);
}

TEST(VelkPaths, ForcingTakesOnlyPathsTheProcessorHas)
{
    // Passing -1 returns to the processor's best path. The rest of the test treats that path as
    // the top of the available range.
    ASSERT_EQ(sv_velk_force_path(-1), 0);
    const int best = sv_velk_path();
    ASSERT_GE(best, SV_PATH_SCALAR);
    ASSERT_LT(best, SV_PATH_COUNT);
#if defined(__x86_64__)
    // Every x86-64 processor has SSE2, so the best path is at least that one.
    EXPECT_GE(best, SV_PATH_SSE2);
    EXPECT_EQ(best >= SV_PATH_AVX2, __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(best >= SV_PATH_VBMI, __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw"));
#endif
    // All four steps are switched on, so every path runs its complete set of steps.
    const Values every = {1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 0.4f, 1, 0.3f};
    const std::vector<uint8_t> px = photoLike(70, 5, 31);
    std::vector<uint8_t> onBest, out;
    ASSERT_EQ(velk(70, 5, px, onBest, every), 0);
    // SV_PATH_COUNT and 99 lie past the last path and must be refused on any processor.
    for (int path : {0, 1, 2, 3, 4, (int)SV_PATH_COUNT, 99}) {
        // Each round starts from the scalar path, which shows that a refused path leaves the
        // previous choice in force.
        ASSERT_EQ(sv_velk_force_path(SV_PATH_SCALAR), 0);
        // The test counts every path numbered up to the best one as available.
        const bool has = path <= best;
        EXPECT_EQ(sv_velk_force_path(path), has ? 0 : 1) << path;
        EXPECT_EQ(sv_velk_path(), has ? path : SV_PATH_SCALAR) << "a refused path leaves the one in force";
        // The entry runs on whatever is in force, with the same bytes.
        ASSERT_EQ(velk(70, 5, px, out, every), 0) << path;
        EXPECT_EQ(out, onBest) << path;
    }
    EXPECT_STREQ(sv_velk_path_name(SV_PATH_AVX2), "avx2");
    EXPECT_EQ(sv_velk_path_name(SV_PATH_COUNT), nullptr);
    ASSERT_EQ(sv_velk_force_path(-1), 0);
    EXPECT_EQ(sv_velk_path(), best);
}

TEST(EnhanceParams, DefaultsAndInnerRecord)
{
    // The defaults differ from kProgram: cuts 9 and 4, radius 7 and a fill light amount of 1.
    svEnhanceParams *p = svEnhanceParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->colourOn, 0);
    EXPECT_EQ(p->contrastOn, 1);
    EXPECT_EQ(p->contrastHigh, 9.0f);
    EXPECT_EQ(p->contrastLow, 4.0f);
    EXPECT_EQ(p->transferA, 0.3f);
    EXPECT_EQ(p->transferB, 1.4f);
    EXPECT_EQ(p->transferRadius, 7);
    EXPECT_EQ(p->fillLightOn, 0);
    EXPECT_EQ(p->fillLight, 1.0f);
    EXPECT_EQ(p->sharpenOn, 0);
    EXPECT_EQ(p->sharpen, 0.3f);
    // The inner record starts with its own values until svEnhanceSetInnerParams copies the outer
    // record into it.
    svEnhanceParamsInner *in = svEnhanceParamsInnerCreate();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->contrast->highCut, 255.0f);
    EXPECT_EQ(in->transfer->b, 1.0f);
    *p = {1, 0, 7.0f, 2.0f, 0.25f, 1.5f, 3, 1, 0.4f, 1, 0.7f};
    svEnhanceSetInnerParams(p, in);
    EXPECT_EQ(in->colourOn, 1);
    EXPECT_EQ(in->contrastOn, 0);
    EXPECT_EQ(in->contrast->highCut, 7.0f);
    EXPECT_EQ(in->contrast->lowCut, 2.0f);
    // The copy sets no manual levels, so manual stays 0.
    EXPECT_EQ(in->contrast->manual, 0);
    EXPECT_EQ(in->transfer->a, 0.25f);
    EXPECT_EQ(in->transfer->b, 1.5f);
    EXPECT_EQ(in->transfer->radius, 3);
    EXPECT_EQ(in->fillLightOn, 1);
    // Amounts are stored as double. The expected value is the float 0.4f widened, which differs
    // from the double 0.4.
    EXPECT_EQ(in->fillLight->amount, (double)0.4f);
    EXPECT_EQ(in->sharpenOn, 1);
    EXPECT_EQ(in->sharpen->amount, (double)0.7f);
    svEnhanceParamsInnerRelease(&in);
    svEnhanceParamsRelease(&p);
    EXPECT_EQ(in, nullptr);
    EXPECT_EQ(p, nullptr);
    // Releasing an already nulled pointer is accepted.
    svEnhanceParamsRelease(&p);
}

TEST(VelkEntry, RefusesBadArguments)
{
    std::vector<uint8_t> buf(64 * 3, 1);
    const Values &v = kProgram;
    auto call = [&](int w, int h, const uint8_t *s, uint8_t *d) {
        return svVelkEnhance(w, h, s, d, v.colourOn, v.contrastOn, v.high, v.low, v.a, v.b, v.radius, v.fillOn,
                             v.fill, v.sharpenOn, v.sharpen);
    };
    // Zero or negative sizes, null buffers and sizes whose byte count overflows are all refused
    // with 1.
    EXPECT_EQ(call(0, 4, buf.data(), buf.data()), 1);
    EXPECT_EQ(call(4, 0, buf.data(), buf.data()), 1);
    EXPECT_EQ(call(-3, 4, buf.data(), buf.data()), 1);
    EXPECT_EQ(call(4, 4, nullptr, buf.data()), 1);
    EXPECT_EQ(call(4, 4, buf.data(), nullptr), 1);
    EXPECT_EQ(call(0x7fffffff, 0x7fffffff, buf.data(), buf.data() + 1), 1);
    // Each image is 4 x 4 x 3 = 48 bytes. A destination 3 bytes in overlaps partly and is refused.
    // One 48 bytes in only touches the end and is accepted. The very same buffer is processed in
    // place.
    EXPECT_EQ(call(4, 4, buf.data(), buf.data() + 3), 1) << "partly overlapping buffers";
    EXPECT_EQ(call(4, 4, buf.data(), buf.data() + 48), 0) << "adjacent buffers";
    EXPECT_EQ(call(4, 4, buf.data(), buf.data()), 0) << "the same buffer";
}

// A named test image with its BGR bytes, row after row.
struct Fixture {
    const char *name;
    int w, h;
    std::vector<uint8_t> px;
};

// The fixtures cover photo-like, random, dark, bright, flat and nearly flat content, and saturated
// bytes. They also cover the smallest shapes: a column, a row, one pixel and 2 x 2.
std::vector<Fixture> fixtures()
{
    std::vector<Fixture> f;
    f.push_back({"photo", 53, 41, photoLike(53, 41, 1)});
    f.push_back({"noise", 31, 17, randomBytes(31 * 17 * 3, 2)});
    f.push_back({"dark", 29, 23, randomBytes(29 * 23 * 3, 3, 0, 60)});
    f.push_back({"bright", 27, 19, randomBytes(27 * 19 * 3, 4, 180, 255)});
    f.push_back({"uniform", 15, 11, std::vector<uint8_t>(15 * 11 * 3, 140)});
    std::vector<uint8_t> near(19 * 13 * 3, 90);
    // Two bytes sit one step off 90, so the histogram has a tiny spread.
    near[5] = 91;
    near[70] = 89;
    f.push_back({"near-uniform", 19, 13, near});
    std::vector<uint8_t> sat = randomBytes(21 * 15 * 3, 5);
    // Every seventh byte is forced to 255, and every eleventh from byte 3 to 0, which puts counts
    // at both ends of the histogram.
    for (size_t i = 0; i < sat.size(); i += 7)
        sat[i] = 255;
    for (size_t i = 3; i < sat.size(); i += 11)
        sat[i] = 0;
    f.push_back({"saturated", 21, 15, sat});
    f.push_back({"column", 1, 9, randomBytes(9 * 3, 6)});
    f.push_back({"row", 11, 1, randomBytes(11 * 3, 7)});
    f.push_back({"pixel", 1, 1, {10, 200, 30}});
    f.push_back({"2x2", 2, 2, randomBytes(12, 8)});
    return f;
}

TEST(VelkEntry, FusedPathEqualsTheChainAndTheStraightforwardForm)
{
    std::mt19937 rng(99);
    // Random cuts run from 0 to 40 and the two transfer shape values from 0.05 to 3.
    std::uniform_real_distribution<float> cut(0.0f, 40.0f), shape(0.05f, 3.0f);
    // Radius draws include -1. The coin gives contrast on in four draws out of five.
    std::uniform_int_distribution<int> radius(-1, 9), coin(0, 4);
    // The fixed sets cover kProgram, the defaults, contrast off, a zero in each transfer shape
    // value, and zero cuts. They also cover cuts beyond any fixture's pixel count and radii of 30
    // and 1000, larger than every fixture.
    std::vector<Values> sets = {kProgram, {0, 1, 9.0f, 4.0f, 0.3f, 1.4f, 7, 0, 1.0f, 0, 0.3f},
                                {0, 0, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.0f, 1.4f, 1, 0, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 0.0f, 2, 0, 0.4f, 0, 0.3f},
                                {0, 1, 0.0f, 0.0f, 0.3f, 1.4f, 0, 0, 0.4f, 0, 0.3f},
                                {0, 1, 600.0f, 600.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 30, 0, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1000, 0, 0.4f, 0, 0.3f}};
    for (int i = 0; i < 12; i++)
        sets.push_back({0, coin(rng) != 0, cut(rng), cut(rng), shape(rng), shape(rng), radius(rng), 0, 0.4f, 0, 0.3f});
    for (const Fixture &f : fixtures())
        for (const Values &v : sets) {
            std::vector<uint8_t> fused, stepwise;
            // The chain is checked against the reference before any path runs. A later mismatch
            // therefore points at the entry rather than at the reference.
            ASSERT_EQ(chain(f.w, f.h, f.px, stepwise, v), 0) << f.name;
            std::vector<uint8_t> expect = straight(f.w, f.h, f.px, v);
            ASSERT_EQ(stepwise, expect) << f.name << " a=" << v.a << " b=" << v.b << " r=" << v.radius;
            onEveryPath([&] {
                ASSERT_EQ(velk(f.w, f.h, f.px, fused, v), 0) << f.name;
                ASSERT_EQ(fused, expect) << f.name << " a=" << v.a << " b=" << v.b << " r=" << v.radius;
            });
        }
}

// This reference covers every step and is used where colour, fill light or sharpening are on.
std::vector<uint8_t> straightSteps(int w, int h, const std::vector<uint8_t> &src, const Values &v)
{
    std::vector<uint8_t> out(src.size());
    EXPECT_EQ(velk_straight_steps(w, h, src.data(), out.data(), v.colourOn, v.contrastOn, v.high, v.low, v.a, v.b,
                                  v.radius, v.fillOn, v.fill, v.sharpenOn, v.sharpen),
              0);
    return out;
}

TEST(VelkEntry, EveryCombinationOfStepsEqualsTheChainAndTheStraightforwardForm)
{
    // Rows long enough for the entry's vector loops (with their tails), and
    // the small fixtures for the edges.
    std::vector<Fixture> fx = fixtures();
    fx.push_back({"wide photo", 150, 23, photoLike(150, 23, 21)});
    fx.push_back({"wide noise", 97, 11, randomBytes(97 * 11 * 3, 22)});
    fx.push_back({"wide dark", 70, 6, randomBytes(70 * 6 * 3, 23, 0, 40)});
    fx.push_back({"tall", 3, 40, photoLike(3, 40, 24)});
    // A colour cast: each channel with a largest value of its own, so the
    // colour correction treats the three byte positions differently.
    std::vector<uint8_t> cast = photoLike(101, 13, 25);
    // Bytes 0, 1 and 2 are scaled by 100, 230 and 61 over 255, which caps them near those three
    // values.
    for (size_t i = 0; i < cast.size(); i++)
        cast[i] = (uint8_t)(cast[i] * (i % 3 == 0 ? 100 : i % 3 == 1 ? 230 : 61) / 255);
    fx.push_back({"colour cast", 101, 13, cast});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Values bases[] = {kProgram,
                            {0, 0, 9.0f, 4.0f, 0.5f, 0.8f, 3, 0, 1.0f, 0, 1.0f},
                            {0, 0, 7.0f, 2.0f, 0.3f, 0.0f, 1, 0, 0.4f, 0, 0.3f},
                            {0, 0, 20.0f, 30.0f, 1.2f, 2.0f, 0, 0, 2.5f, 0, 2.5f}};
    std::vector<Values> sets;
    // Bits 0 to 3 of steps switch colour, contrast, fill light and sharpening. Each base thus
    // yields all 16 combinations, 64 sets in all.
    for (const Values &base : bases)
        for (int steps = 0; steps < 16; steps++) {
            Values v = base;
            v.colourOn = steps & 1;
            v.contrastOn = (steps >> 1) & 1;
            v.fillOn = (steps >> 2) & 1;
            v.sharpenOn = (steps >> 3) & 1;
            sets.push_back(v);
        }
    // Amounts outside the usual range: negative, not a number, huge.
    sets.push_back({1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, -0.5f, 1, -0.7f});
    sets.push_back({1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 2, 1, nan, 1, nan});
    sets.push_back({0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 1e30f, 1, 1e30f});
    for (const Fixture &f : fx)
        for (const Values &v : sets) {
            std::vector<uint8_t> fused, stepwise;
            ASSERT_EQ(chain(f.w, f.h, f.px, stepwise, v), 0) << f.name;
            const std::vector<uint8_t> expect = straightSteps(f.w, f.h, f.px, v);
            const std::string what = std::string(f.name) + " colour " + std::to_string(v.colourOn) + " contrast "
                                     + std::to_string(v.contrastOn) + " fill " + std::to_string(v.fillOn) + " ("
                                     + std::to_string(v.fill) + ") sharpen " + std::to_string(v.sharpenOn) + " ("
                                     + std::to_string(v.sharpen) + ") r " + std::to_string(v.radius) + " b "
                                     + std::to_string(v.b);
            ASSERT_EQ(stepwise, expect) << "chain, " << what;
            onEveryPath([&] {
                ASSERT_EQ(velk(f.w, f.h, f.px, fused, v), 0) << f.name;
                ASSERT_EQ(fused, expect) << "entry, " << what;
                // The result must also match in place, where the entry writes over its own source.
                std::vector<uint8_t> inplace = f.px;
                ASSERT_EQ(svVelkEnhance(f.w, f.h, inplace.data(), inplace.data(), v.colourOn, v.contrastOn, v.high,
                                        v.low, v.a, v.b, v.radius, v.fillOn, v.fill, v.sharpenOn, v.sharpen),
                          0);
                ASSERT_EQ(inplace, expect) << "in place, " << what;
            });
        }
}

TEST(VelkEntry, LargeImageWhoseBrightnessSumRounds)
{
    // 640 x 480 bright pixels: the single-precision sum runs far past 2^24.
    const int w = 640, h = 480;
    std::vector<uint8_t> px = photoLike(w, h, 12);
    // Mapping each byte to byte / 4 + 190 keeps values in 190..253. The sum over 307200 pixels is
    // then at least 190 x 307200 = 58368000, well past 2^24 = 16777216. Beyond that point floats
    // no longer hold every integer, so all forms must round alike.
    for (size_t i = 0; i < px.size(); i++)
        px[i] = (uint8_t)(px[i] / 4 + 190);
    std::vector<uint8_t> fused, stepwise;
    ASSERT_EQ(chain(w, h, px, stepwise, kProgram), 0);
    std::vector<uint8_t> expect = straight(w, h, px, kProgram);
    // EXPECT_TRUE on the comparison avoids printing nearly a million bytes on a mismatch.
    EXPECT_TRUE(stepwise == expect);
    onEveryPath([&] {
        ASSERT_EQ(velk(w, h, px, fused, kProgram), 0);
        EXPECT_TRUE(fused == expect);
    });
}

TEST(VelkEntry, UniformImagesAreNotBlackened)
{
    // The values include both ends, 0 and 255. Every output byte must be at least the input value.
    for (int value : {0, 1, 90, 200, 255}) {
        std::vector<uint8_t> px(9 * 7 * 3, (uint8_t)value), out;
        ASSERT_EQ(velk(9, 7, px, out, kProgram), 0);
        for (size_t i = 0; i < out.size(); i++)
            ASSERT_GE(out[i], value) << "value " << value;
    }
}

TEST(VelkEntry, SameBufferEqualsSeparateBuffers)
{
    // The second and third sets turn fill light on, and fill light combines the original pixels
    // with the other steps' result (see below). In place, the entry must therefore still have the
    // original pixels.
    std::vector<Values> sets = {kProgram, {1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 0.4f, 1, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 2, 1, 0.5f, 0, 0.3f}};
    std::vector<uint8_t> px = photoLike(33, 21, 3);
    for (const Values &v : sets) {
        std::vector<uint8_t> separate;
        ASSERT_EQ(velk(33, 21, px, separate, v), 0);
        std::vector<uint8_t> inplace = px;
        ASSERT_EQ(svVelkEnhance(33, 21, inplace.data(), inplace.data(), v.colourOn, v.contrastOn, v.high, v.low, v.a,
                                v.b, v.radius, v.fillOn, v.fill, v.sharpenOn, v.sharpen),
                  0);
        EXPECT_EQ(inplace, separate) << "fill light " << v.fillOn;
    }
}

TEST(VelkEntry, OtherStepsMatchTheChain)
{
    std::vector<uint8_t> px = photoLike(25, 19, 4);
    // Colour, fill light and sharpening each with contrast, and all three with contrast off, must
    // equal the chain.
    std::vector<Values> sets = {{1, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 1, 0.4f, 0, 0.3f},
                                {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 1, 0.3f},
                                {1, 0, 9.0f, 4.0f, 0.6f, 1.0f, 3, 1, 1.0f, 1, 0.5f}};
    for (const Values &v : sets) {
        std::vector<uint8_t> a, b;
        ASSERT_EQ(velk(25, 19, px, a, v), 0);
        ASSERT_EQ(chain(25, 19, px, b, v), 0);
        EXPECT_EQ(a, b);
    }
    // Fill light with amount 1 gives the channel-wise maximum of source and
    // the chain without it.
    Values noFill = kProgram, fill = kProgram;
    fill.fillOn = 1;
    fill.fill = 1.0f;
    std::vector<uint8_t> plain, filled;
    ASSERT_EQ(velk(25, 19, px, plain, noFill), 0);
    ASSERT_EQ(velk(25, 19, px, filled, fill), 0);
    // With amount 1, each byte is whichever is brighter of the source and the result without fill
    // light.
    for (size_t i = 0; i < px.size(); i++)
        ASSERT_EQ(filled[i], std::max(px[i], plain[i]));
}

TEST(VelkEntry, ChannelOrderAndIdleParameters)
{
    // Bytes 0 and 2 of every pixel are swapped. The test expects the outputs swapped the same way,
    // since with colour off the steps treat the two outer channels alike.
    std::vector<uint8_t> px = photoLike(23, 17, 5), swapped = px;
    for (size_t i = 0; i < px.size(); i += 3)
        std::swap(swapped[i], swapped[i + 2]);
    std::vector<uint8_t> a, b;
    ASSERT_EQ(velk(23, 17, px, a, kProgram), 0);
    ASSERT_EQ(velk(23, 17, swapped, b, kProgram), 0);
    for (size_t i = 0; i < a.size(); i += 3) {
        EXPECT_EQ(a[i], b[i + 2]);
        EXPECT_EQ(a[i + 1], b[i + 1]);
        EXPECT_EQ(a[i + 2], b[i]);
    }
    Values other = kProgram;
    // The amounts change while fillOn and sharpenOn stay 0.
    other.fill = 0.9f;
    other.sharpen = 2.0f;
    ASSERT_EQ(velk(23, 17, px, b, other), 0);
    EXPECT_EQ(a, b) << "fill light and sharpen amounts do nothing while off";
    EXPECT_NE(a, px) << "the enhancement changes the image";
}

TEST(EnhanceFilter, MasksGrayImagesAndCancel)
{
    const int w = 17, h = 13;
    std::vector<uint8_t> px = photoLike(w, h, 6), plain, masked;
    // plain is the unmasked chain result, which both masks are compared with.
    ASSERT_EQ(chain(w, h, px, plain, kProgram), 0);
    SvImagePtr full = makeImage8(w, h, SV_ENC_GRAY, std::vector<uint8_t>(w * h, 255));
    SvImagePtr none = makeImage8(w, h, SV_ENC_GRAY, std::vector<uint8_t>(w * h, 0));
    // A mask of 255 everywhere takes every filtered pixel, and one of 0 keeps the source.
    ASSERT_EQ(chain(w, h, px, masked, kProgram, full.get()), 0);
    EXPECT_EQ(masked, plain);
    ASSERT_EQ(chain(w, h, px, masked, kProgram, none.get()), 0);
    EXPECT_EQ(masked, px);

    // A gray image fails in the transfer step, after the stretch wrote dst.
    std::vector<uint8_t> g(w * h);
    // The values run from 40 to 139. The stretch maps the lowest, at index 0, to 0 and the
    // highest, at index 99, to 255.
    for (int i = 0; i < w * h; i++)
        g[i] = (uint8_t)(40 + i % 100);
    SvImagePtr gsrc = makeImage8(w, h, SV_ENC_GRAY, g);
    SvImagePtr gdst = makeImage8(w, h, SV_ENC_GRAY, std::vector<uint8_t>(w * h, 0));
    svEnhanceParams p = {0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f};
    EXPECT_EQ(svEnhanceFilter(&p, gsrc.get(), nullptr, gdst.get(), nullptr), 1);
    EXPECT_EQ(gdst->data[0], 0);
    EXPECT_EQ(gdst->data[99], 255) << "stretched before the failure";

    SvImagePtr src = makeImage8(w, h, SV_ENC_BGR, px);
    SvImagePtr dst = makeImage(w, h, SV_ENC_BGR);
    int cancel = 1;
    // A set cancel flag gives status 2.
    EXPECT_EQ(svEnhanceFilter(&p, src.get(), nullptr, dst.get(), &cancel), 2);
}

} // namespace
