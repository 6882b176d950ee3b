// Image record: encodings, creation, regions, channel copies, conversions,
// pixel reads and the dump file.
#include "sv_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace {

TEST(ImageEncoding, ChannelCountsAndPositions)
{
    struct Case {
        int enc, channel, offset;
    } cases[] = {
        {0, 1, 0}, {0, 7, 0}, {1, 1, 0}, {1, 2, 1}, {1, 3, 2},  {1, 4, -1}, {2, 1, 2}, {2, 3, 0},
        {2, 4, -1}, {3, 1, 3}, {3, 4, 0}, {4, 1, 2}, {4, 4, 3}, {4, 5, -1}, {5, 1, -1}, {-1, 1, -1},
    };
    // Channels are numbered from 1 and mapped to a byte position per encoding, or to -1 when the
    // channel or encoding does not exist. Encoding 0 has one position, so any channel maps to 0.
    // Encoding 3 puts channel 4 first and channel 1 last.
    for (const Case &c : cases)
        EXPECT_EQ(svGetChannelOffsetFromEncoding(c.enc, c.channel), c.offset) << c.enc << "/" << c.channel;
    // Encodings 0 to 4 have 1, 3, 3, 4 and 4 channels, and 5 is unknown.
    const int counts[] = {1, 3, 3, 4, 4, -1};
    for (int e = 0; e <= 5; e++)
        EXPECT_EQ(svGetNChannelFromEncoding(e), counts[e]);
}

TEST(ImageEncoding, ByteOffsetOfChannelByDepth)
{
    svImage *h = svImageCreateHeaderWithType(2, 2, 3, SV_DEPTH_32F);
    ASSERT_NE(h, nullptr);
    // The element size scales the position. Channel 1 of encoding 3 is position 3, so 3 x 4 bytes
    // = 12. An invalid channel's -1 becomes -4.
    EXPECT_EQ(svImageGetChannelOffset(h, 1), 12);
    EXPECT_EQ(svImageGetChannelOffset(h, 5), -4);
    svImageReleaseHeader(&h);
    EXPECT_EQ(h, nullptr);
}

TEST(ImageEncoding, Compatibility)
{
    struct Case {
        int a, b, expected;
    } cases[] = {{1, 4, 0}, {0, 2, 1}, {0, 0, 0}, {6, 0, 1}, {2, 2, 0}, {3, 6, 1}};
    for (const Case &c : cases) {
        svImage *a = svImageCreateHeader(1, 1, c.a), *b = svImageCreateHeader(1, 1, c.b);
        // Non-zero means incompatible. Gray with encoding 2 differs, and a pair with the unknown 6
        // fails, while equal encodings and 1 with 4 pass.
        EXPECT_EQ(svImageHaveUncompatibleEncodings(a, b), c.expected) << c.a << "," << c.b;
        svImageReleaseHeader(&a);
        svImageReleaseHeader(&b);
    }
}

TEST(ImageRecord, CreationSetsRegionAndDerivedMembers)
{
    // Creation sets the region to the whole image, with channel of interest 0.
    SvImagePtr im = makeImage(5, 3, SV_ENC_RGBA, SV_DEPTH_64F);
    ASSERT_TRUE(im);
    EXPECT_EQ(im->roiWidth, 5);
    EXPECT_EQ(im->roiHeight, 3);
    EXPECT_EQ(im->coi, 0);
    int roi[4] = {1, 1, 2, 2};
    svImageSetROI(im.get(), roi);
    svImageSetCOI(im.get(), 2);
    svImageDerivedMembers m;
    svImageExtractDerivedMembers(im.get(), &m);
    // RGBA at 8 bytes per element gives 4 x 8 = 32 bytes per pixel and 5 x 32 = 160 per row. After
    // a region row of 2 pixels, 160 - 64 = 96 bytes remain to the next one.
    EXPECT_EQ(m.pixelStep, 32);
    EXPECT_EQ(m.rowStep, 160);
    EXPECT_EQ(m.roiRowSkip, 96);
    svImageResetROI(im.get());
    svImageResetCOI(im.get());
    EXPECT_EQ(im->roiX, 0);
    EXPECT_EQ(im->roiWidth, 5);
    EXPECT_EQ(im->coi, 0);
}

TEST(ImageRecord, InvalidCreationGivesNullAndReleaseNullsPointer)
{
    // Unknown encoding 7, unknown depth 11, a negative width and an overflowing size all give
    // null.
    EXPECT_EQ(svImageCreate(4, 4, 7), nullptr);
    EXPECT_EQ(svImageCreateWithType(4, 4, 1, 11), nullptr);
    EXPECT_EQ(svImageCreate(-1, 4, 1), nullptr);
    EXPECT_EQ(svImageCreate(0x7fffffff, 0x7fffffff, 4), nullptr) << "size overflow must not allocate";
    svImage *im = svImageCreate(2, 2, 1);
    ASSERT_NE(im, nullptr);
    svImageRelease(&im);
    EXPECT_EQ(im, nullptr);
    svImageRelease(&im); // null is accepted
    svImageRelease(nullptr);
}

TEST(ImageChannels, ExtractAndInsertFollowRegions)
{
    // 3 x 2 BGR image; extract green of the region x 1..2, y 0..1.
    std::vector<uint8_t> px;
    // Pixel i holds 10 + i, 20 + i and 30 + i. The region x 1..2 covers pixels 1, 2, 4 and 5, so
    // channel 2 gives 21, 22, 24 and 25.
    for (int i = 0; i < 6; i++)
        px.insert(px.end(), {uint8_t(10 + i), uint8_t(20 + i), uint8_t(30 + i)});
    SvImagePtr src = makeImage8(3, 2, SV_ENC_BGR, px);
    SvImagePtr gray = makeImage(2, 2, SV_ENC_GRAY);
    int roi[4] = {1, 0, 2, 2};
    svImageSetROI(src.get(), roi);
    ASSERT_EQ(svImageExtractChannel(src.get(), gray.get(), 2), 0);
    EXPECT_EQ(bytesOf(gray.get()), (std::vector<uint8_t>{21, 22, 24, 25}));
    // Insert back into red of a fresh image's region.
    SvImagePtr dst = makeImage8(3, 2, SV_ENC_RGB, std::vector<uint8_t>(18, 0));
    svImageSetROI(dst.get(), roi);
    // Channel 3 of this encoding is byte 0. The values therefore land at bytes 3, 6, 12 and 15,
    // all inside the region.
    ASSERT_EQ(svImageInsertChannel(gray.get(), dst.get(), 3), 0);
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{0, 0, 0, 21, 0, 0, 22, 0, 0, 0, 0, 0, 24, 0, 0, 25, 0, 0}));
}

TEST(ImageChannels, InvalidChannelCopiesNothingForEveryDepth)
{
    // Depths 0, 10, 15, 20 and 30 use 1, 4, 4, 4 and 8 bytes per element, as the memset sizes
    // show. Channel 4 of a 3-channel image fails with 1 and leaves the destination's bytes.
    for (int depth : {0, 10, 15, 20, 30}) {
        SvImagePtr src = makeImage(2, 2, SV_ENC_BGR, depth);
        SvImagePtr dst = makeImage(2, 2, SV_ENC_GRAY, depth);
        std::memset(src->data, 0x11, 2 * 2 * 3 * (depth == 0 ? 1 : depth == 30 ? 8 : 4));
        std::memset(dst->data, 0x22, 2 * 2 * (depth == 0 ? 1 : depth == 30 ? 8 : 4));
        EXPECT_EQ(svImageExtractChannel(src.get(), dst.get(), 4), 1);
        EXPECT_EQ(dst->data[0], 0x22);
    }
}

TEST(ImageChannels, RegionOutsideTheImageIsRefused)
{
    SvImagePtr src = makeImage(4, 4, SV_ENC_BGR);
    SvImagePtr dst = makeImage(2, 2, SV_ENC_GRAY);
    // A 2 x 2 region at (3, 3) runs past the edge of a 4 x 4 image.
    int roi[4] = {3, 3, 2, 2};
    svImageSetROI(src.get(), roi);
    EXPECT_EQ(svImageExtractChannel(src.get(), dst.get(), 1), 1);
    int fits[4] = {2, 2, 2, 2};
    svImageSetROI(src.get(), fits);
    int small[4] = {1, 1, 1, 1};
    svImageSetROI(dst.get(), small);
    EXPECT_EQ(svImageExtractChannel(src.get(), dst.get(), 1), 1) << "destination region too small";
}

TEST(ImageCvtColor, GrayWeights)
{
    struct Case {
        uint8_t b, g, r, gray;
    } cases[] = {{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 255, 76}, {255, 0, 0, 29}, {0, 255, 0, 150}};
    // The cases fit gray = (tab[b] + tab[256 + g] + tab[512 + r]) >> 14, where the 8192 in the
    // first part rounds. Pure red gives (8192 + 4899 x 255) >> 14 = 1257437 >> 14 = 76.
    for (const Case &c : cases) {
        SvImagePtr src = makeImage8(1, 1, SV_ENC_BGR, {c.b, c.g, c.r});
        SvImagePtr dst = makeImage(1, 1, SV_ENC_GRAY);
        ASSERT_EQ(svImageCvtColor(src.get(), dst.get()), 0);
        EXPECT_EQ(dst->data[0], c.gray);
    }
    // The three 256-entry parts hold 8192 + 1868 v, 9617 v and 4899 v. Their weights add up to
    // 16384 = 2^14, so white stays 255.
    EXPECT_EQ(sv_toGray_tab[0], 8192);
    EXPECT_EQ(sv_toGray_tab[255], 8192 + 1868 * 255);
    EXPECT_EQ(sv_toGray_tab[256 + 255], 9617 * 255);
    EXPECT_EQ(sv_toGray_tab[512 + 100], 4899 * 100);
}

TEST(ImageCvtColor, GrayAtOtherDepths)
{
    // White at depth 20 is 0.998046875, not 1.0.
    SvImagePtr f = makeImage(1, 1, SV_ENC_RGB, SV_DEPTH_32F);
    float white[3] = {1.0f, 1.0f, 1.0f};
    std::memcpy(f->data, white, sizeof white);
    SvImagePtr fg = makeImage(1, 1, SV_ENC_GRAY, SV_DEPTH_32F);
    ASSERT_EQ(svImageCvtColor(f.get(), fg.get()), 0);
    float g;
    std::memcpy(&g, fg->data, 4);
    EXPECT_EQ(g, 0.998046875f);

    // Depth 10: values are brought to 8 bits with clamping (negative, >= 65536).
    SvImagePtr i10 = makeImage(1, 1, SV_ENC_BGR, SV_DEPTH_16S);
    // -5 clamps to 0, 70000 clamps to 255, and 0x8000 keeps its top 8 bits, 128. The sum is
    // shifted by 6 instead of 14, which keeps 8 more bits of the gray.
    int32_t v10[3] = {-5, 70000, 0x8000};
    std::memcpy(i10->data, v10, sizeof v10);
    SvImagePtr g10 = makeImage(1, 1, SV_ENC_GRAY, SV_DEPTH_16S);
    ASSERT_EQ(svImageCvtColor(i10.get(), g10.get()), 0);
    int32_t out;
    std::memcpy(&out, g10->data, 4);
    EXPECT_EQ(out, (sv_toGray_tab[0] + sv_toGray_tab[256 + 255] + sv_toGray_tab[512 + 128]) >> 6);

    // Depth 15: shifted right by 16, result shifted left by 2.
    SvImagePtr i15 = makeImage(1, 1, SV_ENC_BGR, SV_DEPTH_24S);
    int32_t v15[3] = {255 << 16, 255 << 16, 255 << 16};
    std::memcpy(i15->data, v15, sizeof v15);
    SvImagePtr g15 = makeImage(1, 1, SV_ENC_GRAY, SV_DEPTH_24S);
    ASSERT_EQ(svImageCvtColor(i15.get(), g15.get()), 0);
    std::memcpy(&out, g15->data, 4);
    EXPECT_EQ(out, (8192 + 16384 * 255) << 2);

    SvImagePtr mismatch = makeImage(1, 1, SV_ENC_GRAY, SV_DEPTH_8U);
    // A float source with an 8-bit destination fails with 1.
    EXPECT_EQ(svImageCvtColor(f.get(), mismatch.get()), 1);
}

TEST(ImageCvtColor, ReorderAndExpandLeaveTheFourthChannel)
{
    SvImagePtr src = makeImage8(2, 1, SV_ENC_BGR, {1, 2, 3, 4, 5, 6});
    SvImagePtr dst = makeImage8(2, 1, SV_ENC_RGBA, {9, 9, 9, 77, 9, 9, 9, 88});
    // Reordering BGR into RGBA writes only the first three bytes of each pixel, leaving 77 and 88.
    ASSERT_EQ(svImageCvtColor(src.get(), dst.get()), 0);
    EXPECT_EQ(bytesOf(dst.get()), (std::vector<uint8_t>{3, 2, 1, 77, 6, 5, 4, 88}));

    SvImagePtr gray = makeImage8(2, 1, SV_ENC_GRAY, {40, 50});
    SvImagePtr rgb = makeImage(2, 1, SV_ENC_RGB);
    // Gray to RGB copies each value into all three bytes.
    ASSERT_EQ(svImageCvtColor(gray.get(), rgb.get()), 0);
    EXPECT_EQ(bytesOf(rgb.get()), (std::vector<uint8_t>{40, 40, 40, 50, 50, 50}));
}

// Reads the first element through memcpy, which is well defined whatever the buffer's alignment.
template <typename T> static T readElem(const svImage *im)
{
    T v;
    std::memcpy(&v, im->data, sizeof v);
    return v;
}

TEST(ImageCvtType, ConversionTable)
{
    auto one = [](int depth, const void *value, size_t size) {
        SvImagePtr im = makeImage(1, 1, SV_ENC_GRAY, depth);
        std::memcpy(im->data, value, size);
        return im;
    };
    uint8_t u255 = 255;
    int32_t full24 = 16777215, full16 = 65535;
    float f1 = 1.0f, f15 = 1.5f, fbig = 1e12f;
    SvImagePtr a = one(0, &u255, 1);
    // Depth 15 scales 8-bit 255 to 255 x 65536. Its full scale of 16777215 maps to float 1.0, and
    // 1.0 maps back to it.
    SvImagePtr to15 = makeImage(1, 1, 0, 15);
    ASSERT_EQ(svImageCvtType(a.get(), to15.get()), 0);
    EXPECT_EQ(readElem<int32_t>(to15.get()), 255 * 65536);

    SvImagePtr b = one(15, &full24, 4);
    SvImagePtr to20 = makeImage(1, 1, 0, 20);
    ASSERT_EQ(svImageCvtType(b.get(), to20.get()), 0);
    EXPECT_EQ(readElem<float>(to20.get()), 1.0f);

    SvImagePtr c = one(20, &f1, 4);
    ASSERT_EQ(svImageCvtType(c.get(), to15.get()), 0);
    EXPECT_EQ(readElem<int32_t>(to15.get()), 16777215);

    // Depth 10's full scale of 65535 maps to 255.
    SvImagePtr d = one(10, &full16, 4);
    SvImagePtr to0 = makeImage(1, 1, 0, 0);
    ASSERT_EQ(svImageCvtType(d.get(), to0.get()), 0);
    EXPECT_EQ(to0->data[0], 255);

    // 1.5 x 255 = 382.5 becomes 382, and only its low byte is stored: 382 - 256 = 126.
    SvImagePtr e = one(20, &f15, 4);
    ASSERT_EQ(svImageCvtType(e.get(), to0.get()), 0);
    EXPECT_EQ(to0->data[0], 126) << "low byte of 382";

    // A product that does not fit an int gives the no-fit value, low byte 0.
    SvImagePtr g = one(20, &fbig, 4);
    ASSERT_EQ(svImageCvtType(g.get(), to0.get()), 0);
    EXPECT_EQ(to0->data[0], 0);

    SvImagePtr rgb = makeImage(1, 1, SV_ENC_RGB, 0);
    EXPECT_EQ(svImageCvtType(rgb.get(), to0.get()), 1) << "different encodings";
}

TEST(ImageValues, InterpolationAndPointReads)
{
    SvImagePtr im = makeImage(4, 5, SV_ENC_GRAY, SV_DEPTH_64F);
    double *p = reinterpret_cast<double *>(im->data);
    for (int i = 0; i < 20; i++)
        p[i] = i * 1.5;
    float xy[2] = {1.5f, 2.25f};
    // At (1.5, 2.25) the weights are 0.5 across, times 0.75 and 0.25 down. That gives 0.375 for
    // each pixel of row 2 and 0.125 for each of row 3.
    double expected = 0.375 * p[1 + 2 * 4] + 0.125 * p[1 + 3 * 4] + 0.375 * p[2 + 2 * 4] + 0.125 * p[2 + 3 * 4];
    EXPECT_DOUBLE_EQ(svImageGetInterpolatedVal(im.get(), xy), expected);
    svImagePoint pt = {12345, 3, 4};
    // The point reads column 3, row 4, which is element 3 + 4 x 4 = 19.
    EXPECT_EQ(svImageGetVal(im.get(), &pt), p[3 + 4 * 4]);
    // Outside the image: no read, 0.
    float out[2] = {3.5f, 0.0f};
    // x 3.5 would need column 4, past the last column, 3, of a 4-wide image.
    EXPECT_EQ(svImageGetInterpolatedVal(im.get(), out), 0.0);
    svImagePoint far = {0, 4, 0};
    EXPECT_EQ(svImageGetVal(im.get(), &far), 0.0);
}

TEST(ImageValues, SetZeroAnd32BitForm)
{
    SvImagePtr im = makeImage(3, 2, SV_ENC_ARGB, SV_DEPTH_32F);
    // 3 x 2 pixels with 4 channels of 4 bytes each make 96 bytes.
    std::memset(im->data, 0xff, 3 * 2 * 4 * 4);
    svImageSetZero(im.get());
    for (int i = 0; i < 96; i++)
        ASSERT_EQ(im->data[i], 0);
    static_assert(sizeof(svImage32) == 40, "40-byte form");
    int roi[4] = {1, 0, 2, 1};
    svImageSetROI(im.get(), roi);
    svImageSetCOI(im.get(), 3);
    svImage32 f;
    // Filling with 0x55 shows which fields svImageCvtTo32 writes. The pixel slot comes back 0, and
    // converting back gives a null data pointer with the other fields kept.
    std::memset(&f, 0x55, sizeof f);
    svImageCvtTo32(im.get(), &f);
    EXPECT_EQ(f.dataSlot, 0u);
    svImage back;
    svImageCvtFrom32(&f, &back);
    EXPECT_EQ(back.data, nullptr);
    EXPECT_EQ(back.depth, 20);
    EXPECT_EQ(back.encoding, 3);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.roiX, 1);
    EXPECT_EQ(back.roiWidth, 2);
    EXPECT_EQ(back.coi, 3);
}

class DumpFile : public ::testing::Test {
protected:
    FILE *f = nullptr;
    // Each test gets a fresh temporary file, which is closed after it.
    void SetUp() override { f = tmpfile(); ASSERT_NE(f, nullptr); }
    void TearDown() override { if (f) fclose(f); }
};

TEST_F(DumpFile, RoundTripOfTwoImagesInOneStream)
{
    std::vector<uint8_t> px = randomBytes(5 * 3 * 3, 7);
    SvImagePtr a = makeImage8(5, 3, SV_ENC_RGB, px);
    int roi[4] = {1, 1, 3, 2};
    svImageSetROI(a.get(), roi);
    svImageSetCOI(a.get(), 2);
    SvImagePtr b = makeImage(2, 2, SV_ENC_GRAY, SV_DEPTH_64F);
    double d[4] = {0.25, 0.5, -1.0, 3.0};
    std::memcpy(b->data, d, sizeof d);
    ASSERT_EQ(svImageDumpSave(a.get(), f), 0);
    ASSERT_EQ(svImageDumpSave(b.get(), f), 0);
    // Each image is a 40-byte header followed by its pixels: 5 x 3 x 3 = 45 bytes and 2 x 2 x 8 =
    // 32. The whole image is written even though a region is set.
    EXPECT_EQ(ftell(f), 40 + 45 + 40 + 32);
    rewind(f);
    // The header's 32-bit fields are read here byte by byte, so these checks rely on little-endian
    // storage of small values.
    unsigned char head[40];
    ASSERT_EQ(fread(head, 1, 40, f), 40u);
    EXPECT_EQ(head[0], 0);  // depth
    EXPECT_EQ(head[4], 2);  // encoding
    EXPECT_EQ(head[8], 3);  // height
    EXPECT_EQ(head[12], 5); // width
    EXPECT_EQ(head[20], 1); // roiX
    EXPECT_EQ(head[36], 2); // coi
    rewind(f);
    // Two loads in a row read both images back in order. The region and the channel of interest
    // come back too.
    svImage *la = svImageDumpLoad(f);
    svImage *lb = svImageDumpLoad(f);
    ASSERT_NE(la, nullptr);
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(bytesOf(la), px);
    EXPECT_EQ(la->roiX, 1);
    EXPECT_EQ(la->roiHeight, 2);
    EXPECT_EQ(la->coi, 2);
    EXPECT_EQ(std::memcmp(lb->data, d, sizeof d), 0);
    svImageRelease(&la);
    svImageRelease(&lb);
}

TEST_F(DumpFile, TruncatedOrInconsistentHeadersLoadAsNull)
{
    SvImagePtr a = makeImage8(4, 4, SV_ENC_BGR, randomBytes(48, 3));
    ASSERT_EQ(svImageDumpSave(a.get(), f), 0);
    // Cut inside the pixel data.
    fflush(f);
    // The flush pushes buffered bytes into the file first. Cutting to 40 + 47 leaves the 48-byte
    // payload one byte short.
    ASSERT_EQ(ftruncate(fileno(f), 40 + 47), 0);
    rewind(f);
    EXPECT_EQ(svImageDumpLoad(f), nullptr);

    // Replaces the file with ten header fields and a zero payload, then rewinds for the load.
    auto header = [&](std::vector<int32_t> fields, size_t payload) {
        rewind(f);
        ASSERT_EQ(ftruncate(fileno(f), 0), 0);
        fwrite(fields.data(), 4, fields.size(), f);
        std::vector<uint8_t> zeros(payload, 0);
        fwrite(zeros.data(), 1, zeros.size(), f);
        fflush(f);
        rewind(f);
    };
    // Header fields come in this order: depth, encoding, height, width, pixel slot, region x and
    // y, region width and height, and channel of interest, matching the offsets checked above.
    struct Case {
        const char *what;
        std::vector<int32_t> fields;
        size_t payload;
    } cases[] = {
        {"huge size announced", {0, 1, 100000, 100000, 0, 0, 0, 100000, 100000, 0}, 16},
        {"size overflow", {30, 4, 0x7fffffff, 0x7fffffff, 0, 0, 0, 1, 1, 0}, 16},
        {"negative width", {0, 0, 2, -2, 0, 0, 0, 0, 0, 0}, 16},
        {"bad depth", {7, 0, 2, 2, 0, 0, 0, 2, 2, 0}, 16},
        {"bad encoding", {0, 9, 2, 2, 0, 0, 0, 2, 2, 0}, 16},
        {"region outside", {0, 0, 2, 2, 0, 1, 0, 2, 2, 0}, 4},
        {"pixel slot set", {0, 0, 2, 2, 99, 0, 0, 2, 2, 0}, 4},
    };
    for (const Case &c : cases) {
        header(c.fields, c.payload);
        svImage *im = svImageDumpLoad(f);
        EXPECT_EQ(im, nullptr) << c.what;
        // Release accepts the null of a refused load.
        svImageRelease(&im);
    }
    // A consistent 2 x 2 gray 8-bit header with its 4 bytes still loads, so the failures above
    // come from the bad fields alone.
    header({0, 0, 2, 2, 0, 0, 0, 2, 2, 0}, 4);
    svImage *ok = svImageDumpLoad(f);
    EXPECT_NE(ok, nullptr);
    svImageRelease(&ok);
}

TEST(DumpPipe, NonSeekableStreamIsReadAndCheckedToo)
{
    int fds[2];
    // A pipe can neither seek nor report its length.
    ASSERT_EQ(pipe(fds), 0);
    FILE *w = fdopen(fds[1], "wb");
    FILE *r = fdopen(fds[0], "rb");
    SvImagePtr a = makeImage8(3, 3, SV_ENC_GRAY, randomBytes(9, 5));
    ASSERT_EQ(svImageDumpSave(a.get(), w), 0);
    // A second header that announces more than follows.
    int32_t big[10] = {0, 0, 1000, 1000, 0, 0, 0, 1000, 1000, 0};
    fwrite(big, 4, 10, w);
    fwrite("abc", 1, 3, w);
    // All 40 + 9 + 40 + 3 = 92 bytes are written, and the writer closed, before any read, so the
    // short second image meets end of file. This relies on 92 bytes fitting the pipe's buffer.
    fclose(w);
    svImage *l = svImageDumpLoad(r);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(bytesOf(l), bytesOf(a.get()));
    svImageRelease(&l);
    EXPECT_EQ(svImageDumpLoad(r), nullptr);
    fclose(r);
}

} // namespace
