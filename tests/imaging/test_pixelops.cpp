// Box blur, copies, blends, masked copy and transpose.
#include "sv_test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

// The box blur exactly as defined: mirrored line, single-precision running
// sum, quotient truncated; along rows, then along columns.
std::vector<uint8_t> literalBoxBlur(const std::vector<uint8_t> &in, int w, int h, int rx, int ry)
{
    // One direction of the blur. It clamps r to n - 1, so a line never reflects more than once,
    // and it copies the input unchanged when r is 0 or less.
    auto pass = [](const std::vector<uint8_t> &src, int w, int h, int r, bool across) {
        std::vector<uint8_t> out(src);
        int n = across ? w : h, lines = across ? h : w;
        if (r > n - 1)
            r = n - 1;
        if (r <= 0)
            return out;
        for (int l = 0; l < lines; l++) {
            auto at = [&](int i) { return across ? src[(size_t)l * w + i] : src[(size_t)i * w + l]; };
            std::vector<uint8_t> line;
            // The line is laid out as r reflected samples, then the line itself, then r reflected
            // samples. For 10, 20, 30 with r = 1 this gives 20, 10, 20, 30, 20, and windows 50/3,
            // 60/3 and 70/3 truncate to 16, 20 and 23.
            for (int i = r; i >= 1; i--)
                line.push_back(at(i));
            for (int i = 0; i < n; i++)
                line.push_back(at(i));
            for (int i = n - 2; i >= n - 1 - r; i--)
                line.push_back(at(i));
            // The sum starts with the first 2r samples. Each step adds the incoming sample, stores
            // the quotient, then drops the outgoing one, all in float.
            float sum = 0.0f;
            for (int i = 0; i < 2 * r; i++)
                sum += (float)line[i];
            for (int x = 0; x < n; x++) {
                sum += (float)line[x + 2 * r];
                float q = sum / (float)(2 * r + 1);
                uint8_t v = (uint8_t)(int)q;
                if (across)
                    out[(size_t)l * w + x] = v;
                else
                    out[(size_t)x * w + l] = v;
                sum -= (float)line[x];
            }
        }
        return out;
    };
    // Rows are blurred with rx first, then that result is blurred down the columns with ry.
    return pass(pass(in, w, h, rx, true), w, h, ry, false);
}

// The destination takes the source's size and encoding. The filter's return value goes to result
// when one is given, and releasing the parameters must set the pointer to null.
SvImagePtr blurOf(const svImage *src, int rx, int ry, int *cancel = nullptr, int *result = nullptr)
{
    svBlurParams *p = svBlurParamsDefault();
    p->radiusX = rx;
    p->radiusY = ry;
    SvImagePtr dst = makeImage(src->width, src->height, src->encoding);
    int r = svBlurFilter(p, src, dst.get(), cancel);
    if (result)
        *result = r;
    svBlurParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
    return dst;
}

TEST(BoxBlur, WorkedExampleAndDirections)
{
    SvImagePtr row = makeImage8(3, 1, SV_ENC_GRAY, {10, 20, 30});
    EXPECT_EQ(bytesOf(blurOf(row.get(), 1, 1).get()), (std::vector<uint8_t>{16, 20, 23}));

    std::vector<uint8_t> px = randomBytes(7 * 5, 11);
    SvImagePtr im = makeImage8(7, 5, SV_ENC_GRAY, px);
    struct Case {
        int rx, ry;
    } cases[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}, {2, 3}, {3, 2}, {6, 4}, {-2, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(bytesOf(blurOf(im.get(), c.rx, c.ry).get()),
                  literalBoxBlur(px, 7, 5, c.rx < 0 ? 0 : c.rx, c.ry < 0 ? 0 : c.ry))
            << c.rx << "," << c.ry;
    EXPECT_EQ(bytesOf(blurOf(im.get(), 0, 0).get()), px) << "both radii 0 copy";
}

TEST(BoxBlur, RadiusBeyondTheImageIsClamped)
{
    // Radii at or beyond the extent act as extent - 1; nothing is read
    // outside the image (the sanitizer build checks the reads).
    struct Case {
        // Each case has a radius at or past one extent: 1x1 with r 5 becomes a copy, and 3x4 with
        // r 100 uses 2 across and 3 down.
        int w, h, r;
    } cases[] = {{1, 1, 5}, {1, 6, 3}, {6, 1, 9}, {2, 2, 2}, {3, 4, 100}};
    for (const Case &c : cases) {
        std::vector<uint8_t> px = randomBytes((size_t)c.w * c.h, c.w * 10 + c.h);
        SvImagePtr im = makeImage8(c.w, c.h, SV_ENC_GRAY, px);
        EXPECT_EQ(bytesOf(blurOf(im.get(), c.r, c.r).get()), literalBoxBlur(px, c.w, c.h, c.r, c.r))
            << c.w << "x" << c.h << " r" << c.r;
    }
}

TEST(BoxBlur, InPlaceEqualsSeparateAndColourGoesChannelByChannel)
{
    for (int r : {1, 2, 5}) {
        std::vector<uint8_t> px = randomBytes(13 * 9 * 3, 40 + r);
        SvImagePtr src = makeImage8(13, 9, SV_ENC_BGR, px);
        SvImagePtr separate = blurOf(src.get(), r, r);
        // Both radii are r, so the order of the two fields does not matter here.
        svBlurParams p = {r, r};
        ASSERT_EQ(svBlurFilter(&p, src.get(), src.get(), nullptr), 0);
        EXPECT_EQ(bytesOf(src.get()), bytesOf(separate.get()));
        // Each interleaved channel must equal the reference blur of that channel taken as its own
        // gray plane.
        for (int c = 0; c < 3; c++) {
            std::vector<uint8_t> plane(13 * 9);
            for (size_t i = 0; i < plane.size(); i++)
                plane[i] = px[i * 3 + c];
            std::vector<uint8_t> expected = literalBoxBlur(plane, 13, 9, r, r);
            for (size_t i = 0; i < plane.size(); i++)
                ASSERT_EQ(separate->data[i * 3 + c], expected[i]) << "channel " << c << " at " << i;
        }
    }
}

TEST(BoxBlur, FourthChannelKeptAndEncodingsChecked)
{
    std::vector<uint8_t> px = randomBytes(5 * 4 * 4, 9);
    SvImagePtr src = makeImage8(5, 4, SV_ENC_RGBA, px);
    // Prefilling with 7 shows the blur writes only the three colour channels and leaves every
    // alpha byte as it was.
    SvImagePtr dst = makeImage8(5, 4, SV_ENC_RGBA, std::vector<uint8_t>(80, 7));
    svBlurParams p = {1, 1};
    ASSERT_EQ(svBlurFilter(&p, src.get(), dst.get(), nullptr), 0);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(dst->data[i * 4 + 3], 7);

    SvImagePtr gray = makeImage8(5, 4, SV_ENC_GRAY, std::vector<uint8_t>(20, 1));
    SvImagePtr colour = makeImage8(5, 4, SV_ENC_BGR, std::vector<uint8_t>(60, 3));
    // Source and destination encodings must match; a mismatch returns 1 before any byte is
    // written.
    EXPECT_EQ(svBlurFilter(&p, gray.get(), colour.get(), nullptr), 1);
    EXPECT_EQ(svBlurFilter(&p, colour.get(), gray.get(), nullptr), 1);
    EXPECT_EQ(colour->data[0], 3) << "nothing written";
    EXPECT_EQ(svBlurGetTempBufferSize(gray.get()), 0u);
    // A colour 5x4 image needs 20 bytes, which is one width-times-height plane; gray needs none.
    EXPECT_EQ(svBlurGetTempBufferSize(colour.get()), 20u);
}

TEST(BoxBlur, CancelFlagStopsWithTwo)
{
    SvImagePtr im = makeImage8(8, 8, SV_ENC_GRAY, randomBytes(64, 1));
    int cancel = 1, result = -1;
    // A set flag ends the blur with 2, and a cleared one lets it finish with 0.
    blurOf(im.get(), 1, 1, &cancel, &result);
    EXPECT_EQ(result, 2);
    cancel = 0;
    blurOf(im.get(), 1, 1, &cancel, &result);
    EXPECT_EQ(result, 0);
}

TEST(Blend, ByWeight)
{
    struct Case {
        uint8_t first, second, weight, out;
    } cases[] = {{0, 255, 128, 128}, {255, 0, 128, 126}, {10, 200, 0, 10}, {10, 200, 255, 200}, {100, 100, 77, 100}};
    for (const Case &c : cases) {
        SvImagePtr a = makeImage8(1, 1, SV_ENC_GRAY, {c.first});
        SvImagePtr b = makeImage8(1, 1, SV_ENC_GRAY, {c.second});
        SvImagePtr d = makeImage(1, 1, SV_ENC_GRAY);
        ASSERT_EQ(svAddWeigthedS(a.get(), b.get(), d.get(), c.weight), 0);
        EXPECT_EQ(d->data[0], c.out) << int(c.first) << " " << int(c.second) << " w" << int(c.weight);
    }
}

TEST(Blend, ByMaskOverRegions)
{
    std::vector<uint8_t> pa = randomBytes(4 * 3 * 3, 1), pb = randomBytes(4 * 3 * 3, 2);
    SvImagePtr a = makeImage8(4, 3, SV_ENC_BGR, pa);
    SvImagePtr b = makeImage8(4, 3, SV_ENC_BGR, pb);
    SvImagePtr d = makeImage(4, 3, SV_ENC_BGR);
    SvImagePtr zero = makeImage8(4, 3, SV_ENC_GRAY, std::vector<uint8_t>(12, 0));
    SvImagePtr full = makeImage8(4, 3, SV_ENC_GRAY, std::vector<uint8_t>(12, 255));
    // A mask of all 0 gives the first image and all 255 gives the second.
    ASSERT_EQ(svAddWeigthedM(a.get(), b.get(), d.get(), zero.get()), 0);
    EXPECT_EQ(bytesOf(d.get()), pa);
    ASSERT_EQ(svAddWeigthedM(a.get(), b.get(), d.get(), full.get()), 0);
    EXPECT_EQ(bytesOf(d.get()), pb);

    // A region: only the 2 x 2 block at (1, 1) of the destination changes,
    // from the first image's region at (0, 0) and the mask's at (2, 1).
    SvImagePtr dst = makeImage8(4, 3, SV_ENC_BGR, std::vector<uint8_t>(36, 9));
    // Mask bytes 6 and 11 are pixels (2, 1) and (3, 2). The mask region {2, 1, 2, 2} therefore
    // holds 255 on its diagonal and 0 elsewhere.
    SvImagePtr m = makeImage8(4, 3, SV_ENC_GRAY, {0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255});
    // Each region is {x, y, width, height}; all four are 2x2.
    int ra[4] = {0, 0, 2, 2}, rb[4] = {0, 0, 2, 2}, rd[4] = {1, 1, 2, 2}, rm[4] = {2, 1, 2, 2};
    svImageSetROI(a.get(), ra);
    svImageSetROI(b.get(), rb);
    svImageSetROI(dst.get(), rd);
    svImageSetROI(m.get(), rm);
    ASSERT_EQ(svAddWeigthedM(a.get(), b.get(), dst.get(), m.get()), 0);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++)
            for (int c = 0; c < 3; c++) {
                uint8_t got = dst->data[(y * 4 + x) * 3 + c];
                // Pixels outside the destination region, columns 1 to 2 and rows 1 to 2, must keep
                // their 9.
                if (y < 1 || x < 1 || x > 2) {
                    EXPECT_EQ(got, 9);
                    continue;
                }
                int sx = x - 1, sy = y - 1;
                // Region offset (sx, sy) reads the mask at (sx + 2, sy + 1), a nonzero byte
                // choosing the second image.
                uint8_t mv = m->data[(sy + 1) * 4 + sx + 2];
                uint8_t expect = mv ? pb[(sy * 4 + sx) * 3 + c] : pa[(sy * 4 + sx) * 3 + c];
                EXPECT_EQ(got, expect) << x << "," << y;
            }
    // A region that does not fit the destination is refused.
    int tooFar[4] = {3, 2, 2, 2};
    svImageSetROI(dst.get(), tooFar);
    EXPECT_EQ(svAddWeigthedM(a.get(), b.get(), dst.get(), m.get()), 1);
}

TEST(Substitute, GrayColourAndPerChannelMasks)
{
    SvImagePtr src = makeImage8(2, 1, SV_ENC_BGR, {1, 2, 3, 4, 5, 6});
    SvImagePtr dst = makeImage8(2, 1, SV_ENC_BGR, {9, 9, 9, 9, 9, 9});
    SvImagePtr grayMask = makeImage8(2, 1, SV_ENC_GRAY, {0, 1});
    // A gray mask copies every channel of a pixel whose mask byte is nonzero.
    ASSERT_EQ(svSubstitute(src.get(), dst.get(), grayMask.get()), 0);
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{9, 9, 9, 4, 5, 6}));

    SvImagePtr dst2 = makeImage8(2, 1, SV_ENC_BGR, {9, 9, 9, 9, 9, 9});
    SvImagePtr colourMask = makeImage8(2, 1, SV_ENC_BGR, {0, 5, 0, 0, 5, 0});
    // A colour mask chooses channel by channel, so only the middle channel is copied here.
    ASSERT_EQ(svSubstitute(src.get(), dst2.get(), colourMask.get()), 0);
    EXPECT_EQ(bytesOf(dst2.get()), (std::vector<uint8_t>{9, 2, 9, 9, 5, 9}));

    SvImagePtr g = makeImage8(3, 1, SV_ENC_GRAY, {7, 8, 9});
    SvImagePtr gd = makeImage8(3, 1, SV_ENC_GRAY, {0, 0, 0});
    SvImagePtr gm = makeImage8(3, 1, SV_ENC_GRAY, {1, 0, 1});
    ASSERT_EQ(svSubstitute(g.get(), gd.get(), gm.get()), 0);
    EXPECT_EQ(bytesOf(gd.get()), (std::vector<uint8_t>{7, 0, 9}));
}

TEST(Transpose, SwapsRowsAndColumns)
{
    SvImagePtr src = makeImage8(3, 2, SV_ENC_BGR, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6});
    SvImagePtr dst = makeImage(2, 3, SV_ENC_BGR);
    // Source pixel (x, y) lands at (y, x), which needs a destination of height by width; a 3x2
    // destination is refused with 1.
    ASSERT_EQ(svTranspose(src.get(), dst.get()), 0);
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{1, 1, 1, 4, 4, 4, 2, 2, 2, 5, 5, 5, 3, 3, 3, 6, 6, 6}));
    SvImagePtr wrong = makeImage(3, 2, SV_ENC_BGR);
    EXPECT_EQ(svTranspose(src.get(), wrong.get()), 1);
}

TEST(Copy, IsTheEncodingConversion)
{
    SvImagePtr src = makeImage8(2, 1, SV_ENC_BGR, {1, 2, 3, 4, 5, 6});
    SvImagePtr dst = makeImage(2, 1, SV_ENC_RGB);
    ASSERT_EQ(svCopy(src.get(), dst.get()), 0);
    // Copying from BGR to RGB reverses the channel order of each pixel. A destination with a
    // different depth is refused with 1.
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
    SvImagePtr f = makeImage(2, 1, SV_ENC_RGB, SV_DEPTH_32F);
    EXPECT_EQ(svCopy(src.get(), f.get()), 1);
}

} // namespace
