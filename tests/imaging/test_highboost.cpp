// High boost (tarnfx).
#include "sv_test_util.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with the same radius in both directions, in the order on, radius x, radius y,
// gain and maximum gain.
svHighBoostParams boost(int on, int r, float gain, float maxGain)
{
    svHighBoostParams p = {on, r, r, gain, maxGain};
    return p;
}

TEST(HighBoost, DefaultsAndOffWritesNothing)
{
    svHighBoostParams *d = svHighBoostParamsDefault();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->on, 0);
    EXPECT_EQ(d->radiusX, 1);
    EXPECT_EQ(d->radiusY, 1);
    SvImagePtr src = makeImage8(4, 4, SV_ENC_BGR, randomBytes(48, 1));
    SvImagePtr dst = makeImage8(4, 4, SV_ENC_BGR, std::vector<uint8_t>(48, 9));
    // With on 0 the default record must report 0 and leave the destination's 9s untouched.
    EXPECT_EQ(svHighBoostFilter(d, src.get(), dst.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(dst.get()), std::vector<uint8_t>(48, 9));
    svHighBoostParamsRelease(&d);
    EXPECT_EQ(d, nullptr);
}

TEST(HighBoost, FlatImagesAreScaledByTheGain)
{
    // The expectation shows only the gain acting on a flat image: 100 x 0.9 = 90.
    svHighBoostParams p = boost(1, 3, 0.9f, 2.0f);
    SvImagePtr g = makeImage8(9, 7, SV_ENC_GRAY, std::vector<uint8_t>(63, 100));
    SvImagePtr gd = makeImage(9, 7, SV_ENC_GRAY);
    ASSERT_EQ(svHighBoostFilter(&p, g.get(), gd.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(gd.get()), std::vector<uint8_t>(63, 90));
    // A colour flat image: gray 100 everywhere, each channel times 0.9.
    std::vector<uint8_t> px;
    for (int i = 0; i < 63; i++)
        px.insert(px.end(), {100, 100, 100});
    SvImagePtr c = makeImage8(9, 7, SV_ENC_BGR, px);
    // The colour image is filtered in place, with source and destination the same.
    ASSERT_EQ(svHighBoostFilter(&p, c.get(), c.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(c.get()), std::vector<uint8_t>(189, 90));
}

TEST(HighBoost, BrightPixelIsRaisedButNeverPast255)
{
    std::vector<uint8_t> px(7 * 7 * 3, 40);
    px[(3 * 7 + 3) * 3 + 0] = 200; // blue
    px[(3 * 7 + 3) * 3 + 1] = 120;
    px[(3 * 7 + 3) * 3 + 2] = 90;
    SvImagePtr src = makeImage8(7, 7, SV_ENC_BGR, px);
    SvImagePtr dst = makeImage(7, 7, SV_ENC_BGR);
    // The gain is 1 with a maximum of 3. The expected bright centre is raised until its blue byte
    // reaches 255, and green and red keep their ratio to blue.
    svHighBoostParams p = boost(1, 1, 1.0f, 3.0f);
    ASSERT_EQ(svHighBoostFilter(&p, src.get(), dst.get(), nullptr), 0);
    const uint8_t *c = dst->data + (3 * 7 + 3) * 3;
    // f is limited by 255 / 200 through the blue channel, which then holds
    // for green and red as well.
    float f = 255.0f / 200.0f;
    EXPECT_EQ(c[0], (uint8_t)(int)(200.0f * f));
    EXPECT_EQ(c[1], (uint8_t)(int)(120.0f * f));
    EXPECT_EQ(c[2], (uint8_t)(int)(90.0f * f));
    EXPECT_EQ(c[0], 255) << "the limiting channel reaches 255 exactly";
}

TEST(HighBoost, RegionsAndFailures)
{
    // The destination region receives the source region's result.
    std::vector<uint8_t> px(6 * 5, 80);
    SvImagePtr src = makeImage8(6, 5, SV_ENC_GRAY, px);
    SvImagePtr dst = makeImage8(6, 5, SV_ENC_GRAY, std::vector<uint8_t>(30, 1));
    // Regions are x, y, width and height. The source's 3 x 2 block at (1, 1) goes to the
    // destination's block at (3, 3): flat 80 x 0.5 = 40. Every other byte keeps 1.
    int rs[4] = {1, 1, 3, 2}, rd[4] = {3, 3, 3, 2};
    svImageSetROI(src.get(), rs);
    svImageSetROI(dst.get(), rd);
    svHighBoostParams p = boost(1, 1, 0.5f, 2.0f);
    ASSERT_EQ(svHighBoostFilter(&p, src.get(), dst.get(), nullptr), 0);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 6; x++)
            EXPECT_EQ(dst->data[y * 6 + x], (x >= 3 && y >= 3) ? 40 : 1) << x << "," << y;
    int cancel = 1;
    svImageResetROI(src.get());
    svImageResetROI(dst.get());
    // Unlike the other filters' cancel status of 2, this one comes back as 1.
    EXPECT_EQ(svHighBoostFilter(&p, src.get(), dst.get(), &cancel), 1) << "a cancelled blur reports 1";
    // A 32-bit float source is refused with 1.
    SvImagePtr f = makeImage(6, 5, SV_ENC_GRAY, SV_DEPTH_32F);
    EXPECT_EQ(svHighBoostFilter(&p, f.get(), dst.get(), nullptr), 1);
}

} // namespace
