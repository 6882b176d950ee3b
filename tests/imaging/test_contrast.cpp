// Contrast stretch: statistics, table, application, whole filter.
#include "sv_test_util.h"

#include <gtest/gtest.h>

namespace {

struct Table {
    unsigned char t[256];
};

Table tableFor(const svContrastEnhanceStats &s, float high, float low)
{
    svContrastEnhanceParams *p = svContrastEnhanceParamsDefault();
    p->highCut = high;
    p->lowCut = low;
    Table t;
    svContrastEnhanceAddParamsCompute(&s, p, t.t);
    svContrastEnhanceParamsRelease(&p);
    return t;
}

TEST(ContrastTable, WorkedExampleWithTheProgramsCuts)
{
    svContrastEnhanceStats s = {};
    s.total = 1000000.0f;
    // With a total of 1000000 the cuts 2 and 7 match counts of 2000 and 7000, as the comments here
    // state. From the bottom, 1500 + 500 reach 2000 by value 11, so the lower level only moves on
    // at 12, where 10 more pixels lie.
    s.bins[3] = 1500;
    s.bins[10] = 500; // exactly the low threshold up to 11: not yet low
    s.bins[12] = 10;
    s.bins[240] = 7000; // exactly the high threshold from 231 up
    // From the top, the 7000 pixels at 240 only equal the high threshold. The single pixel at 230
    // passes it, which puts the upper level at 230.
    s.bins[230] = 1;
    // The bulk at 100 makes the bins add up exactly to the total.
    s.bins[100] = 1000000 - 1500 - 500 - 10 - 7000 - 1;
    Table t = tableFor(s, 7.0f, 2.0f);
    EXPECT_EQ(t.t[11], 0);
    EXPECT_EQ(t.t[12], 0);
    // The expectations fit a linear map of 12..230 onto 0..255 with truncation. For 121 that is
    // 109 * 255 / 218 = 127.5, kept as 127. For 229 it is 217 * 255 / 218 = 253.8, kept as 253.
    EXPECT_EQ(t.t[121], 127);
    EXPECT_EQ(t.t[229], 253);
    for (int v = 230; v < 256; v++)
        EXPECT_EQ(t.t[v], 255) << v;
    for (int v = 0; v < 12; v++)
        EXPECT_EQ(t.t[v], 0) << v;
    // The table must never step down from one value to the next.
    for (int v = 1; v < 256; v++)
        EXPECT_GE(t.t[v], t.t[v - 1]) << "non-decreasing";
}

TEST(ContrastTable, UniformImagesAndEqualLevelsGiveTheIdentity)
{
    // One maximum value everywhere: high == low; also cuts that exceed the
    // image (high < low) and a one-pixel image.
    struct Case {
        int value;
        float high, low, total;
    } cases[] = {{128, 7, 2, 1000}, {0, 7, 2, 1000}, {255, 7, 2, 1000}, {40, 900, 900, 1000}, {9, 7, 2, 1}};
    // Each case has one value everywhere, cuts larger than the image, or a single pixel. No range
    // is left to stretch, so every entry must map to itself.
    for (const Case &c : cases) {
        svContrastEnhanceStats s = {};
        s.total = c.total;
        s.bins[c.value] = c.total;
        Table t = tableFor(s, c.high, c.low);
        for (int v = 0; v < 256; v++)
            ASSERT_EQ(t.t[v], v) << "value " << c.value;
    }
    // The bins at 20 and 200 differ from the manual levels used below. The last three expectations
    // therefore show that the manual levels, not the histogram, set the range.
    svContrastEnhanceStats s = {};
    s.total = 10;
    s.bins[20] = 5;
    s.bins[200] = 5;
    // Both manual levels are 100, which leaves no range, so the identity is expected.
    svContrastEnhanceParams manual = {0, 0, 1, 100, 100};
    Table eq;
    svContrastEnhanceAddParamsCompute(&s, &manual, eq.t);
    for (int v = 0; v < 256; v++)
        ASSERT_EQ(eq.t[v], v);
    manual.manualHigh = 50;
    manual.manualLow = 200;
    svContrastEnhanceAddParamsCompute(&s, &manual, eq.t);
    for (int v = 0; v < 256; v++)
        ASSERT_EQ(eq.t[v], v) << "upper level below the lower one";
    manual.manualHigh = 200;
    manual.manualLow = 50;
    svContrastEnhanceAddParamsCompute(&s, &manual, eq.t);
    // With levels 50 and 200 the slope is 255 / 150 = 1.7. Value 125 lies 75 above the low level,
    // and 127.5 becomes 127.
    EXPECT_EQ(eq.t[50], 0);
    EXPECT_EQ(eq.t[125], 127); // 75 * 1.7
    EXPECT_EQ(eq.t[200], 255);
}

TEST(ContrastStats, MaximumChannelHistogramAndMerge)
{
    // The three RGBA pixels have 50, 7 and 90 as the largest of their first three bytes. The
    // fourth bytes, 250 among them, must not count.
    SvImagePtr im = makeImage8(3, 1, SV_ENC_RGBA, {10, 50, 20, 250, 7, 7, 7, 0, 0, 0, 90, 1});
    svContrastEnhanceStats *s = svContrastEnhanceStatsCreate();
    // Each pixel adds one to the bin of its largest colour channel and one to the total.
    ASSERT_EQ(svContrastEnhanceStatsRetrieve(s, im.get(), nullptr), 0);
    EXPECT_EQ(s->total, 3.0f);
    EXPECT_EQ(s->bins[50], 1.0f);
    EXPECT_EQ(s->bins[7], 1.0f);
    EXPECT_EQ(s->bins[90], 1.0f);
    EXPECT_EQ(s->bins[250], 0.0f) << "fourth channel ignored";
    svContrastEnhanceStats *all = svContrastEnhanceStatsCreate();
    SvImagePtr big = makeImage(5, 4, SV_ENC_BGR);
    // Init takes the total from the image size: 5 x 4 gives 20.
    svContrastEnhanceStatsInit(all, big.get());
    EXPECT_EQ(all->total, 20.0f);
    // Update adds the first record's bins into the second. Merging twice gives bin 50 a count of
    // 2, while the second record keeps its own total.
    svContrastEnhanceStatsUpdate(s, all);
    svContrastEnhanceStatsUpdate(s, all);
    EXPECT_EQ(all->bins[50], 2.0f);
    EXPECT_EQ(all->total, 20.0f) << "total of the record merged into";
    // A header with encoding 8 is refused with status 1.
    svImage *bad = svImageCreateHeader(1, 1, 8);
    EXPECT_EQ(svContrastEnhanceStatsRetrieve(s, bad, nullptr), 1);
    svImageReleaseHeader(&bad);
    // A non-zero cancel flag stops the retrieval with status 2.
    int cancel = 1;
    EXPECT_EQ(svContrastEnhanceStatsRetrieve(s, im.get(), &cancel), 2);
    svContrastEnhanceStatsRelease(&s);
    svContrastEnhanceStatsRelease(&all);
    EXPECT_EQ(all, nullptr);
}

TEST(ContrastApply, ColourGrayAndFourthChannel)
{
    // An inverting table makes every written byte easy to trace back to its source.
    Table t;
    for (int v = 0; v < 256; v++)
        t.t[v] = (unsigned char)(255 - v);
    SvImagePtr src = makeImage8(2, 1, SV_ENC_RGBA, {1, 2, 3, 4, 5, 5, 5, 6});
    SvImagePtr dst = makeImage8(2, 1, SV_ENC_RGBA, {0, 0, 0, 99, 0, 0, 0, 98});
    // The first three bytes of each pixel pass through the table, and the fourth keeps the
    // destination's 99 and 98.
    ASSERT_EQ(svContrastEnhanceApply(t.t, src.get(), dst.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{254, 253, 252, 99, 250, 250, 250, 98}));
    SvImagePtr g = makeImage8(2, 1, SV_ENC_GRAY, {0, 10});
    SvImagePtr gd = makeImage(2, 1, SV_ENC_GRAY);
    ASSERT_EQ(svContrastEnhanceApply(t.t, g.get(), gd.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(gd.get()), (std::vector<uint8_t>{255, 245}));
    EXPECT_EQ(svContrastEnhanceApply(t.t, src.get(), gd.get(), nullptr), 1) << "gray destination of colour";
    int cancel = 1;
    EXPECT_EQ(svContrastEnhanceApply(t.t, src.get(), dst.get(), &cancel), 2);
}

TEST(ContrastFilter, StretchesGraysToGraysAndHonoursTheMask)
{
    // Gray pixels stay gray; a one-channel image uses its own histogram.
    std::vector<uint8_t> px;
    // Sixty-four pixels with three equal channels, valued 60 to 123.
    for (int i = 0; i < 64; i++)
        px.insert(px.end(), 3, (uint8_t)(60 + i));
    SvImagePtr src = makeImage8(8, 8, SV_ENC_BGR, px);
    SvImagePtr dst = makeImage(8, 8, SV_ENC_BGR);
    // Both cuts are 20 and the remaining members are zero.
    svContrastEnhanceParams p = {20.0f, 20.0f, 0, 0, 0};
    ASSERT_EQ(svContrastEnhanceFilter(&p, src.get(), nullptr, dst.get(), nullptr), 0);
    for (int i = 0; i < 64; i++) {
        EXPECT_EQ(dst->data[i * 3], dst->data[i * 3 + 1]);
        EXPECT_EQ(dst->data[i * 3], dst->data[i * 3 + 2]);
    }
    // The darkest and the brightest pixel end at 0 and 255.
    EXPECT_EQ(dst->data[0], 0);
    EXPECT_EQ(dst->data[63 * 3], 255);

    std::vector<uint8_t> g(64);
    for (int i = 0; i < 64; i++)
        g[i] = (uint8_t)(60 + i);
    SvImagePtr gsrc = makeImage8(8, 8, SV_ENC_GRAY, g);
    SvImagePtr gdst = makeImage(8, 8, SV_ENC_GRAY);
    ASSERT_EQ(svContrastEnhanceFilter(&p, gsrc.get(), nullptr, gdst.get(), nullptr), 0);
    // For gray pixels the largest channel equals the value. The colour and one-channel histograms
    // therefore match, and so must the results.
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(gdst->data[i], dst->data[i * 3]);

    // In place with a mask of zeros keeps the unchanged source.
    SvImagePtr zero = makeImage8(8, 8, SV_ENC_GRAY, std::vector<uint8_t>(64, 0));
    // A mask of zeros takes no filtered pixel, so filtering in place must leave the source bytes
    // as they were.
    ASSERT_EQ(svContrastEnhanceFilter(&p, src.get(), zero.get(), src.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(src.get()), px);
}

} // namespace
