// Transfer enhancement: statistics, curves, application, whole filter.
#include "sv_test_util.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Holding the struct in a wrapper lets tableFor return each 65540-byte table through make_unique
// and a unique_ptr.
struct TransferTable {
    svTransferEnhanceAddParams t;
};

// The stats get sum = mean * 100 and count 100, so sum / count is the mean (mean 50 gives {5000,
// 100}). The values a, b and radius fill the params in that order.
std::unique_ptr<TransferTable> tableFor(float mean, float a, float b, int radius = 1)
{
    svTransferEnhanceStats s = {mean * 100.0f, 100.0f};
    svTransferEnhanceParams p = {a, b, radius};
    auto t = std::make_unique<TransferTable>();
    svTransferEnhanceAddParamsCompute(&s, &p, &t->t);
    return t;
}

// At a = 0.3 and b = 1.4, lower rows and darker means brighten more, and row 255 gives back each
// value unchanged.
TEST(TransferTable, TellingRowsWithTheProgramsShape)
{
    // 65536 table bytes plus the int radius.
    static_assert(sizeof(svTransferEnhanceAddParams) == 65540, "table layout");
    struct Row {
        float mean;
        int r;
        uint8_t e16, e64, e128, e192;
    } rows[] = {
        {50, 0, 38, 155, 255, 255},   {50, 63, 25, 102, 205, 255},  {50, 127, 20, 81, 163, 245},
        {110, 0, 27, 109, 218, 255},  {110, 127, 18, 75, 151, 226}, {200, 0, 20, 82, 164, 246},
        {200, 127, 17, 69, 139, 209}, {50, 255, 16, 64, 128, 192},  {110, 255, 16, 64, 128, 192},
        {200, 255, 16, 64, 128, 192},
    };
    for (const Row &row : rows) {
        auto t = tableFor(row.mean, 0.3f, 1.4f, 5);
        EXPECT_EQ(t->t.radius, 5);
        const unsigned char *e = t->t.table[row.r];
        EXPECT_EQ(e[16], row.e16) << "mean " << row.mean << " row " << row.r;
        EXPECT_EQ(e[64], row.e64) << "mean " << row.mean << " row " << row.r;
        EXPECT_EQ(e[128], row.e128) << "mean " << row.mean << " row " << row.r;
        EXPECT_EQ(e[192], row.e192) << "mean " << row.mean << " row " << row.r;
    }
}

TEST(TransferTable, StrengthBoundsIdentityRowAndSaturation)
{
    // Means at and beyond 70 and 150 give the same curves as the ends.
    auto low = tableFor(70, 0.3f, 1.4f), lower = tableFor(10, 0.3f, 1.4f);
    auto high = tableFor(150, 0.3f, 1.4f), higher = tableFor(240, 0.3f, 1.4f);
    // Means 10 and 240 lie beyond the clamps at 70 and 150, so their tables equal the tables at
    // those bounds byte for byte.
    EXPECT_EQ(std::memcmp(low->t.table, lower->t.table, 65536), 0);
    EXPECT_EQ(std::memcmp(high->t.table, higher->t.table, 65536), 0);
    auto mid = tableFor(110, 0.3f, 1.4f);
    EXPECT_NE(std::memcmp(mid->t.table, high->t.table, 65536), 0);
    for (float mean : {10.0f, 110.0f, 240.0f}) {
        auto t = tableFor(mean, 0.3f, 1.4f);
        for (int v = 0; v < 256; v++)
            ASSERT_EQ(t->t.table[255][v], v) << "row 255 is the identity";
        for (int r = 0; r < 256; r++) {
            ASSERT_EQ(t->t.table[r][0], 0) << "black stays black";
            for (int v = 0; v < 256; v++)
                ASSERT_GE(t->t.table[r][v], v) << "never darkens";
        }
    }
    auto dark = tableFor(50, 0.3f, 1.4f);
    // At mean 50, row 0 has a gain between 254 / 105 and 255 / 105, so 105 gives 254 and every
    // value from 106 on saturates.
    EXPECT_EQ(dark->t.table[0][105], 254);
    for (int v = 106; v < 256; v++)
        EXPECT_EQ(dark->t.table[0][v], 255) << v;
}

TEST(TransferTable, ZeroShapeParametersGiveTheIdentity)
{
    // A zero a or b, negative zero included, gives the identity even when the other parameter is
    // not zero.
    for (auto ab : {std::pair<float, float>{0.0f, 1.4f}, {0.3f, 0.0f}, {0.0f, 0.0f}, {-0.0f, 2.0f}}) {
        auto t = tableFor(90, ab.first, ab.second);
        for (int r = 0; r < 256; r += 17)
            for (int v = 0; v < 256; v++)
                ASSERT_EQ(t->t.table[r][v], v) << ab.first << "," << ab.second;
    }
}

// The curve computed by the rule, with 1/y - 1 in single precision and only
// the logarithm in double precision.  The same curve with 1/y - 1 formed in
// double precision differs in some entries, so the comparison does tell the
// two forms apart.
TEST(TransferTable, CurvesFollowTheRuleForManyShapes)
{
    // Counts entries where a double-precision 1/y - 1 disagrees with the table; it must end above
    // zero.
    int doubleFormDiffers = 0;
    for (float mean : {5.0f, 69.5f, 70.25f, 99.9f, 149.0f, 180.0f})
        for (float a : {0.05f, 0.3f, 0.9f, 2.5f})
            for (float b : {0.2f, 1.0f, 1.4f, 3.0f}) {
                auto t = tableFor(mean, a, b);
                // The strength runs linearly from -6 at mean 70 to -3 at mean 150: mean 110 gives
                // 40 * 3 / 80 - 6 = -4.5.
                float c = mean <= 70.0f ? -6.0f : mean >= 150.0f ? -3.0f : ((mean - 70.0f) * 3.0f) / 80.0f - 6.0f;
                float k = b * c;
                // s0 is the logistic at 0, exactly 1 / 2. s1 is the logistic at k * a, so with k =
                // -6.3 and a = 0.3 it is about 0.13, and d is about 0.37.
                float s0 = 1.0f / ((float)std::exp(-0.0 * (double)a) + 1.0f);
                float s1 = 1.0f / ((float)std::exp(-(double)(k * a)) + 1.0f);
                float d = s0 - s1;
                for (int r = 0; r < 256; r++) {
                    // h runs from 1 to 256, so y climbs from just above s1 in row 0 to s0 in row
                    // 255. There 1/y - 1 is 1, its log is 0 and the gain is 1, which gives the
                    // identity row.
                    float h = (float)(r + 1);
                    float y = (h * (1.0f / 256.0f)) * d + s1;
                    float q = 1.0f / y - 1.0f;
                    float L = (float)std::log((double)q);
                    float x = -(L * (1.0f / a));
                    x = x - k;
                    x = x / (-k);
                    x = x * 256.0f;
                    // g is the row's gain: each entry is v * g, truncated toward zero and
                    // saturated at 255.
                    float g = x / h;
                    float Ld = (float)std::log(1.0 / (double)y - 1.0);
                    float xd = -(Ld * (1.0f / a));
                    xd = ((xd - k) / (-k)) * 256.0f;
                    float gd = xd / h;
                    for (int v = 0; v < 256; v++) {
                        float ed = (float)v * gd;
                        doubleFormDiffers += (ed >= 255.0f ? 255 : (int)ed) != t->t.table[r][v];
                        float e = (float)v * g;
                        int expect = e >= 255.0f ? 255 : (int)e;
                        ASSERT_EQ(t->t.table[r][v], expect) << mean << " " << a << " " << b << " r" << r << " v" << v;
                    }
                }
            }
    EXPECT_GT(doubleFormDiffers, 0);
}

TEST(TransferStats, SinglePrecisionSumInPixelOrder)
{
    SvImagePtr im = makeImage8(3, 2, SV_ENC_RGBA, {1, 2, 3, 200, 9, 8, 7, 0, 0, 0, 0, 0, 5, 5, 5, 5, 250, 1, 1, 1,
                                                   1, 1, 2, 0});
    // Each pixel adds its largest colour channel, with the fourth byte left out: 3 + 9 + 0 + 5 +
    // 250 + 2 = 269. The count is the number of pixels.
    svTransferEnhanceStats *s = svTransferEnhanceStatsCreate();
    ASSERT_EQ(svTransferEnhanceStatsRetrieve(s, im.get(), nullptr), 0);
    EXPECT_EQ(s->sum, 3.0f + 9.0f + 0.0f + 5.0f + 250.0f + 2.0f);
    EXPECT_EQ(s->count, 6.0f);
    svTransferEnhanceStats more = {10.0f, 99.0f};
    // Update adds only the other sum: 269 + 10 = 279, while count stays 6.
    svTransferEnhanceStatsUpdate(&more, s);
    EXPECT_EQ(s->sum, 279.0f);
    EXPECT_EQ(s->count, 6.0f);
    SvImagePtr gray = makeImage8(2, 2, SV_ENC_GRAY, {1, 2, 3, 4});
    // A grey image returns 1 and a set cancel flag returns 2; Release nulls the caller's pointer.
    EXPECT_EQ(svTransferEnhanceStatsRetrieve(s, gray.get(), nullptr), 1);
    int cancel = 1;
    EXPECT_EQ(svTransferEnhanceStatsRetrieve(s, im.get(), &cancel), 2);
    svTransferEnhanceStatsRelease(&s);
    EXPECT_EQ(s, nullptr);

    // Past 2^24 the single-precision sum rounds: 70000 pixels of 255 and
    // one of 1 at the end sum to 17850000 exactly, but the float sum of
    // the pixels in order differs from it.
    const int w = 70001;
    std::vector<uint8_t> px((size_t)w * 3, 255);
    px[(size_t)(w - 1) * 3] = px[(size_t)(w - 1) * 3 + 1] = px[(size_t)(w - 1) * 3 + 2] = 1;
    SvImagePtr wide = makeImage8(w, 1, SV_ENC_BGR, px);
    svTransferEnhanceStats st;
    ASSERT_EQ(svTransferEnhanceStatsRetrieve(&st, wide.get(), nullptr), 0);
    // The expected value is summed in the same order in float, so it matches only a pixel-by-pixel
    // single-precision sum.
    float expect = 0.0f;
    for (int i = 0; i < w - 1; i++)
        expect += 255.0f;
    expect += 1.0f;
    EXPECT_EQ(st.sum, expect);
    EXPECT_NE(st.sum, 17850001.0f);
}

TEST(TransferApply, CurveChosenBySmoothedBrightness)
{
    // Radius 0: each pixel's curve is chosen by its own largest channel.
    auto t = tableFor(50, 0.3f, 1.4f, 0);
    // The largest channels 16, 128 and 255 choose the rows, and each channel is then looked up in
    // its own pixel's row.
    SvImagePtr src = makeImage8(3, 1, SV_ENC_BGR, {16, 0, 0, 64, 128, 10, 255, 255, 255});
    SvImagePtr dst = makeImage(3, 1, SV_ENC_BGR);
    ASSERT_EQ(svTransferEnhanceApply(&t->t, src.get(), dst.get(), nullptr), 0);
    EXPECT_EQ(dst->data[0], t->t.table[16][16]);
    EXPECT_EQ(dst->data[3], t->t.table[128][64]);
    EXPECT_EQ(dst->data[4], t->t.table[128][128]);
    EXPECT_EQ(dst->data[5], t->t.table[128][10]);
    EXPECT_EQ(dst->data[6], 255);

    // Radius 1 on a 3 x 1 row: the map 16, 128, 255 blurs to 53, 133, 212
    // across, and nothing down (the radius is clamped to height - 1 = 0).
    t->t.radius = 1;
    ASSERT_EQ(svTransferEnhanceApply(&t->t, src.get(), dst.get(), nullptr), 0);
    // At the ends the window mirrors the inner neighbour: pixel 0 averages 128, 16, 128 into row
    // 90, and pixel 2 averages 128, 255, 128 into row 170.
    EXPECT_EQ(dst->data[0], t->t.table[(128 + 16 + 128) / 3][16]);
    EXPECT_EQ(dst->data[3], t->t.table[(16 + 128 + 255) / 3][64]);
    EXPECT_EQ(dst->data[6], t->t.table[(128 + 255 + 128) / 3][255]);

    SvImagePtr gray = makeImage8(3, 1, SV_ENC_GRAY, {1, 2, 3});
    SvImagePtr gdst = makeImage8(3, 1, SV_ENC_GRAY, {7, 7, 7});
    svTransferEnhanceParams p = {0.3f, 1.4f, 1};
    // A grey image is refused with 1, and the destination keeps its bytes.
    EXPECT_EQ(svTransferEnhanceFilter(&p, gray.get(), nullptr, gdst.get(), nullptr), 1);
    EXPECT_EQ(bytesOf(gdst.get()), (std::vector<uint8_t>{7, 7, 7}));
    int cancel = 1;
    EXPECT_EQ(svTransferEnhanceFilter(&p, src.get(), nullptr, dst.get(), &cancel), 2);
}

TEST(TransferFilter, FourthChannelUntouchedAndMaskedInPlace)
{
    std::vector<uint8_t> px = randomBytes(6 * 5 * 4, 17);
    SvImagePtr src = makeImage8(6, 5, SV_ENC_ARGB, px);
    SvImagePtr dst = makeImage8(6, 5, SV_ENC_ARGB, std::vector<uint8_t>(120, 3));
    svTransferEnhanceParams *p = svTransferEnhanceParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->a, 0.3f);
    EXPECT_EQ(p->b, 1.0f);
    EXPECT_EQ(p->radius, 7);
    ASSERT_EQ(svTransferEnhanceFilter(p, src.get(), nullptr, dst.get(), nullptr), 0);
    // In the ARGB layout the first byte of each pixel is the fourth channel. It keeps the
    // destination's 3 rather than taking the source's byte.
    for (int i = 0; i < 30; i++)
        EXPECT_EQ(dst->data[i * 4], 3) << "fourth channel (first byte of encoding 3)";
    SvImagePtr zero = makeImage8(6, 5, SV_ENC_GRAY, std::vector<uint8_t>(30, 0));
    // An all-zero mask, with the source also used as destination, leaves every source byte as it
    // was.
    ASSERT_EQ(svTransferEnhanceFilter(p, src.get(), zero.get(), src.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(src.get()), px);
    svTransferEnhanceParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
}

} // namespace
