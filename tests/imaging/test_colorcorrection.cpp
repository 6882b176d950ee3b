// Colour correction: per-channel gains from the channel maxima.
#include "sv_test_util.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorCorrection, WorkedExample)
{
    // Each gain is 255 over the channel maximum: 255 / 200 = 1.275 and 255 / 128 = 1.9921875.
    // Table entries are truncated and capped, so 100 maps to 127 and 199, and 128 reaches 255.
    svColorCorrectionStats s = {200.0f, 255.0f, 128.0f};
    svColorCorrectionAddParams t;
    // 780 bytes fits three float gains plus three 256-entry byte tables: 12 + 768.
    static_assert(sizeof(svColorCorrectionAddParams) == 780, "table layout");
    svColorCorrectionAddParamsCompute(&s, &t);
    EXPECT_EQ(t.gains[0], 1.275f);
    EXPECT_EQ(t.gains[1], 1.0f);
    EXPECT_EQ(t.gains[2], 1.9921875f);
    EXPECT_EQ(t.tables[0][100], 127);
    EXPECT_EQ(t.tables[1][100], 100);
    EXPECT_EQ(t.tables[2][100], 199);
    EXPECT_EQ(t.tables[2][128], 255);
    EXPECT_EQ(t.tables[2][255], 255);
}

TEST(ColorCorrection, ZeroChannelStaysZeroAndFullImagesStayUnchanged)
{
    svColorCorrectionStats s = {0.0f, 10.0f, 255.0f};
    svColorCorrectionAddParams t;
    svColorCorrectionAddParamsCompute(&s, &t);
    for (int v = 0; v < 256; v++) {
        ASSERT_EQ(t.tables[0][v], 0) << "a channel whose maximum is 0 stays 0";
        ASSERT_EQ(t.tables[2][v], v);
    }
    std::vector<uint8_t> px = randomBytes(7 * 5 * 3, 3, 0, 200);
    // Indexes 0, 4 and 8 are channels 0, 1 and 2 of the first three pixels. Every channel's
    // maximum is therefore 255 and every gain is 1.
    px[0] = px[4] = px[8] = 255; // each channel reaches 255 somewhere
    SvImagePtr src = makeImage8(7, 5, SV_ENC_BGR, px);
    SvImagePtr dst = makeImage(7, 5, SV_ENC_BGR);
    ASSERT_EQ(svColorCorrectionFilter(src.get(), nullptr, dst.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(dst.get()), px);
}

TEST(ColorCorrection, StatsFilterAndFourthChannel)
{
    SvImagePtr src = makeImage8(2, 1, SV_ENC_RGBA, {100, 50, 25, 1, 50, 100, 20, 2});
    svColorCorrectionStats *s = svColorCorrectionStatsCreate();
    ASSERT_EQ(svColorCorrectionStatsRetrieve(s, src.get(), nullptr), 0);
    // Maxima are read by position: max1 from position 2 (25, 20), max2 from position 1 (50, 100)
    // and max3 from position 0 (100, 50). Position 3 is ignored.
    EXPECT_EQ(s->max1, 25.0f) << "channel 1 is blue, at position 2 of encoding 4";
    EXPECT_EQ(s->max2, 100.0f);
    EXPECT_EQ(s->max3, 100.0f);
    svColorCorrectionStats other = {30.0f, 5.0f, 101.0f};
    // Update keeps the larger value per channel: 30 over 25, 100 over 5 and 101 over 100.
    svColorCorrectionStatsUpdate(&other, s);
    EXPECT_EQ(s->max1, 30.0f);
    EXPECT_EQ(s->max2, 100.0f);
    EXPECT_EQ(s->max3, 101.0f);
    svColorCorrectionStatsInit(s);
    EXPECT_EQ(s->max1 + s->max2 + s->max3, 0.0f);
    int cancel = 1;
    // A set cancel flag makes retrieval return 2.
    EXPECT_EQ(svColorCorrectionStatsRetrieve(s, src.get(), &cancel), 2);
    svColorCorrectionStatsRelease(&s);
    EXPECT_EQ(s, nullptr);

    SvImagePtr dst = makeImage8(2, 1, SV_ENC_RGBA, {0, 0, 0, 77, 0, 0, 0, 78});
    ASSERT_EQ(svColorCorrectionFilter(src.get(), nullptr, dst.get(), nullptr), 0);
    // Gains of 2.55, 2.55 and 10.2 turn 50 into 127 and 20 into 204. The destination's fourth
    // channel keeps its 77 and 78.
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{255, 127, 255, 77, 127, 255, 204, 78}));
    SvImagePtr gray = makeImage(2, 1, SV_ENC_GRAY);
    // A gray image on either side is refused with 1.
    EXPECT_EQ(svColorCorrectionFilter(src.get(), nullptr, gray.get(), nullptr), 1);
    EXPECT_EQ(svColorCorrectionFilter(gray.get(), nullptr, dst.get(), nullptr), 1);
}

} // namespace
