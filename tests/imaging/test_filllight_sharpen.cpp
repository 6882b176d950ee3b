// Fill light and sharpening.
#include "sv_test_util.h"

#include <gtest/gtest.h>

namespace {

TEST(FillLight, KeepsAShareOfTheBrightening)
{
    struct Case {
        double amount;
        uint8_t kept, enhanced, out;
    } cases[] = {{0.4, 100, 150, 120}, {0.4, 100, 80, 100}, {1.0, 30, 200, 200}, {1.0, 200, 30, 200},
                 {0.0, 30, 200, 30},   {3.0, 200, 250, 255}, {0.4, 255, 255, 255}};
    // The cases fit out = kept + amount x max(0, enhanced - kept), clamped to 255. So 100 + 0.4 x
    // 50 = 120, a darker enhanced value keeps 100, and amount 3 gives 200 + 150, clamped to 255.
    for (const Case &c : cases) {
        svFillLightParams p = {c.amount};
        SvImagePtr k = makeImage8(1, 1, SV_ENC_BGR, {c.kept, c.kept, c.kept});
        // The middle byte equals kept in both images, so it must stay kept. The outer two bytes
        // carry the case.
        SvImagePtr e = makeImage8(1, 1, SV_ENC_BGR, {c.enhanced, c.kept, c.enhanced});
        // The enhanced image is also the destination.
        ASSERT_EQ(svFillLight(&p, k.get(), e.get(), e.get(), nullptr), 0);
        EXPECT_EQ(e->data[0], c.out) << c.amount << " " << int(c.kept) << "->" << int(c.enhanced);
        EXPECT_EQ(e->data[1], c.kept);
        EXPECT_EQ(e->data[2], c.out);
    }
    svFillLightParams *d = svFillLightParamsDefault();
    EXPECT_EQ(d->amount, 1.0);
    svFillLightParamsRelease(&d);
    EXPECT_EQ(d, nullptr);
    svFillLightParams p = {1.0};
    SvImagePtr g = makeImage(1, 1, SV_ENC_GRAY), c = makeImage(1, 1, SV_ENC_BGR);
    // A gray first image with colour others is refused with 1.
    EXPECT_EQ(svFillLight(&p, g.get(), c.get(), c.get(), nullptr), 1);
    int cancel = 1;
    EXPECT_EQ(svFillLight(&p, c.get(), c.get(), c.get(), &cancel), 2);
}

TEST(Sharpen, FlatImagesStayFlat)
{
    // Flat images, down to 1 x 1 and single rows or columns, have no detail to sharpen and must
    // come out unchanged.
    for (auto wh : {std::pair<int, int>{9, 7}, {1, 1}, {1, 4}, {5, 1}, {2, 2}}) {
        std::vector<uint8_t> px((size_t)wh.first * wh.second * 3, 100);
        SvImagePtr src = makeImage8(wh.first, wh.second, SV_ENC_BGR, px);
        SvImagePtr dst = makeImage(wh.first, wh.second, SV_ENC_BGR);
        svSharpenParams *p = svSharpenParamsDefault();
        // The default amount is the float 0.3f stored as a double.
        EXPECT_EQ(p->amount, (double)0.3f);
        ASSERT_EQ(svSharpenFilter(p, src.get(), nullptr, dst.get(), nullptr), 0);
        EXPECT_EQ(bytesOf(dst.get()), px) << wh.first << "x" << wh.second;
        svSharpenParamsRelease(&p);
    }
}

TEST(Sharpen, DarkDotOnAFlatBackground)
{
    const int w = 9, h = 9;
    std::vector<uint8_t> px((size_t)w * h * 3, 100);
    for (int c = 0; c < 3; c++)
        px[(4 * w + 4) * 3 + c] = 50;
    SvImagePtr src = makeImage8(w, h, SV_ENC_BGR, px);
    svSharpenParams p = {(double)0.3f};
    // In place gives the same as into a separate image.
    SvImagePtr dst = makeImage(w, h, SV_ENC_BGR);
    ASSERT_EQ(svSharpenFilter(&p, src.get(), nullptr, dst.get(), nullptr), 0);
    ASSERT_EQ(svSharpenFilter(&p, src.get(), nullptr, src.get(), nullptr), 0);
    EXPECT_EQ(bytesOf(src.get()), bytesOf(dst.get()));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // The expectations fit a centre Laplacian of 4 x 100 - 4 x 50 = 200, blurred by two
            // truncating thirds over the 3 x 3 block: 200 / 3 = 66 and 66 / 3 = 22. Taken 0.3
            // times, 50 - 6.6 and 100 - 6.6 give 43 and 93.
            int expect = (x == 4 && y == 4) ? 43 : (std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1) ? 93 : 100;
            for (int c = 0; c < 3; c++)
                EXPECT_EQ(dst->data[(y * w + x) * 3 + c], expect) << x << "," << y;
        }
}

TEST(Sharpen, EdgesUseTheMirroredNeighbour)
{
    // A dark pixel in the top left corner: its Laplacian uses 2 x right +
    // 2 x down - 4 x centre = 200; the box blur mirrors too.
    const int w = 5, h = 4;
    std::vector<uint8_t> px((size_t)w * h * 3, 100);
    px[0] = px[1] = px[2] = 50;
    SvImagePtr src = makeImage8(w, h, SV_ENC_BGR, px);
    SvImagePtr dst = makeImage(w, h, SV_ENC_BGR);
    svSharpenParams p = {1.0};
    ASSERT_EQ(svSharpenFilter(&p, src.get(), nullptr, dst.get(), nullptr), 0);
    // Blurred Laplacian at the corner: across (200 + 0 + 0) / 3 = 66 at x 0
    // and 1 (mirror: 0, 200, 0 for x 1), then down 66 * 1 / 3 = 22.
    EXPECT_EQ(dst->data[0], 50 - 22);
    // The right neighbour lies in the corner's blurred block, so it also loses 22, as does the
    // pixel below.
    EXPECT_EQ(dst->data[3], 100 - 22);
    EXPECT_EQ(dst->data[(1 * w) * 3], 100 - 22);
    // Two rows down or three columns across lies outside that block, so the value stays 100.
    EXPECT_EQ(dst->data[(2 * w) * 3], 100);
    EXPECT_EQ(dst->data[3 * 3], 100);
    // A gray image is refused with 1, and a set cancel flag gives 2.
    SvImagePtr gray = makeImage(w, h, SV_ENC_GRAY);
    EXPECT_EQ(svSharpenFilter(&p, gray.get(), nullptr, gray.get(), nullptr), 1);
    int cancel = 1;
    EXPECT_EQ(svSharpenFilter(&p, src.get(), nullptr, dst.get(), &cancel), 2);
}

} // namespace
