// Lens distortion of images and of image sequences.
#include <gtest/gtest.h>

#include <vector>

#include "tarn_test_util.h"

using namespace tarntest;

namespace {

// The aggregate order is strength, centre x, centre y, crop. The centre defaults to the image
// middle, 0.5 by 0.5.
svLensDistortionParams lens(float strength, int crop, float cx = 0.5f, float cy = 0.5f)
{
    svLensDistortionParams p = {strength, cx, cy, crop};
    return p;
}

// Frames held in memory; counts the callbacks.
struct FrameStore {
    // Holds the pixel bytes per frame index. Reads hand out pointers into these vectors, so the
    // vectors must not be resized while a frame is in use.
    std::vector<std::vector<unsigned char>> frames;
    // Keeps a snapshot of each frame at every write call, in call order.
    std::vector<std::vector<unsigned char>> written;
    // failReadAt names the frame index whose read fails with 7. The value −1 means no read fails.
    int reads = 0, writes = 0, releases = 0, failReadAt = -1;
};

FrameStore *storeOf(svDepthBasedImage *frame);

// seq is the first member, so its address is the Sequence's address. storeOf relies on this when
// it casts frame->sequence back.
struct Sequence {
    svImageSequence seq;
    FrameStore store;
};

FrameStore *storeOf(svDepthBasedImage *frame)
{
    return &reinterpret_cast<Sequence *>(frame->sequence)->store;
}

int readFrame(svDepthBasedImage *frame)
{
    FrameStore *s = storeOf(frame);
    // The failing read returns before counting, so reads counts only successful reads.
    if (frame->frameIndex == s->failReadAt)
        return 7;
    s->reads++;
    // The frame borrows the stored vector's bytes without copying them. For an output sequence,
    // the filter therefore writes straight into the store.
    frame->data = s->frames[(size_t)frame->frameIndex].data();
    return 0;
}

int writeFrame(svDepthBasedImage *frame)
{
    FrameStore *s = storeOf(frame);
    s->writes++;
    // Copies the store's frame rather than frame->data. This works because readFrame pointed
    // frame->data at that same vector.
    const auto &f = s->frames[(size_t)frame->frameIndex];
    s->written.emplace_back(f.begin(), f.end());
    return 0;
}

void releaseFrame(svDepthBasedImage *frame)
{
    storeOf(frame)->releases++;
    // Clearing data means a later use of a released frame does not see the stored bytes.
    frame->data = nullptr;
}

} // namespace

TEST(Lens, DefaultsAndRelease)
{
    svLensDistortionParams *p = svLensDistortionParamsDefault();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->strength, 0.5f);
    EXPECT_EQ(p->centreX, 0.5f);
    EXPECT_EQ(p->centreY, 0.5f);
    EXPECT_EQ(p->crop, 1);
    svLensDistortionParamsRelease(&p);
    EXPECT_EQ(p, nullptr);
    // Releasing an already-null pointer is accepted.
    svLensDistortionParamsRelease(&p);
}

TEST(Lens, NoStrengthNoCropBlanksTheLastRowAndColumn)
{
    ImagePtr src = makeImage(7, 5, SV_ENC_RGBA), dst = makeImage(7, 5, SV_ENC_RGBA);
    fillNoise(src.get(), 17);
    svLensDistortionParams p = lens(0.0f, 0);
    ASSERT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), nullptr), 0);
    // With strength 0 and no crop, every pixel maps to itself except the last column (x 6) and the
    // last row (y 4), which stay 0.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(at(dst.get(), x, y, c), (x == 6 || y == 4) ? 0 : at(src.get(), x, y, c));
}

TEST(Lens, NoStrengthCropScalesTheInnerRectangleBack)
{
    const int W = 12, H = 9;
    ImagePtr src = makeImage(W, H, SV_ENC_BGR), dst = makeImage(W, H, SV_ENC_BGR);
    fillNoise(src.get(), 23);
    svLensDistortionParams p = lens(0.0f, 1);
    ASSERT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), nullptr), 0);
    // The rectangle is x 2, y 0, width W - 3, height H - 1 of the mapped image.
    ImagePtr cut = makeImage(W, H, SV_ENC_BGR), expected = makeImage(W, H, SV_ENC_BGR);
    // For W 12 and H 9, the rectangle is 9 × 8 from x 2. The expected image is a bilinear resize
    // of exactly that rectangle to full size.
    ASSERT_EQ(svCopy(src.get(), cut.get()), 0);
    int roi[4] = {2, 0, W - 3, H - 1};
    svImageSetROI(cut.get(), roi);
    ASSERT_EQ(svResize(cut.get(), expected.get(), 0), 0);
    EXPECT_EQ(bytesOf(dst.get()), bytesOf(expected.get()));
}

TEST(Lens, PositiveStrengthCropsTheEmptyBorder)
{
    const int W = 40, H = 30;
    ImagePtr src = makeImage(W, H, SV_ENC_BGR), dst = makeImage(W, H, SV_ENC_BGR);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                at(src.get(), x, y, c) = (unsigned char)(60 + x * 3 + y * 2);
    svLensDistortionParams uncropped = lens(0.6f, 0);
    ASSERT_EQ(svLensDistortionFilter(&uncropped, src.get(), dst.get(), nullptr), 0);
    EXPECT_EQ(at(dst.get(), 0, 0), 0);
    EXPECT_EQ(at(dst.get(), W - 1, H - 1), 0);
    // The strengths include a negative one and an off-centre lens. In every case the crop must
    // remove all empty pixels.
    for (float strength : {0.15f, 0.6f, -0.3f, 0.05f}) {
        svLensDistortionParams cropped = lens(strength, 1, 0.45f, 0.55f);
        ASSERT_EQ(svLensDistortionFilter(&cropped, src.get(), dst.get(), nullptr), 0);
        for (unsigned char b : bytesOf(dst.get()))
            ASSERT_GE(b, 60) << strength;
    }
    svLensDistortionParams cropped = lens(0.6f, 1);
    // A smaller destination receives the scaled rectangle.
    ImagePtr thumb = makeImage(10, 8, SV_ENC_BGR);
    // Cropping allows a destination smaller than the source. The uncropped mode refuses that in
    // the cancel test.
    ASSERT_EQ(svLensDistortionFilter(&cropped, src.get(), thumb.get(), nullptr), 0);
    for (unsigned char b : bytesOf(thumb.get()))
        ASSERT_GE(b, 60);
}

TEST(Lens, CropOutsideTheImageFallsBackToTheWholeImage)
{
    // On a 3 x 3 image the rectangle would start at x 2 and have no width.
    ImagePtr src = makeImage(3, 3, SV_ENC_GRAY), dst = makeImage(3, 3, SV_ENC_GRAY);
    fillNoise(src.get(), 2);
    svLensDistortionParams p = lens(0.0f, 1);
    ASSERT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), nullptr), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(at(dst.get(), x, y), (x == 2 || y == 2) ? 0 : at(src.get(), x, y));
    // A centre far outside the image: nothing maps inside, no bad access.
    ImagePtr big = makeImage(20, 10, SV_ENC_BGR), out = makeImage(20, 10, SV_ENC_BGR);
    fillNoise(big.get(), 4);
    svLensDistortionParams far = lens(5.0f, 1, 40.0f, -30.0f);
    EXPECT_EQ(svLensDistortionFilter(&far, big.get(), out.get(), nullptr), 0);
}

TEST(Lens, CancelAndBadArguments)
{
    ImagePtr src = makeImage(8, 6, SV_ENC_BGR), dst = makeImage(8, 6, SV_ENC_BGR);
    fillNoise(src.get(), 6);
    fillValue(dst.get(), 99);
    svLensDistortionParams p = lens(0.3f, 1);
    int cancel = 1;
    // With cancel set beforehand, the call returns 2 and the destination keeps its 99s.
    EXPECT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), &cancel), 2);
    for (unsigned char b : bytesOf(dst.get()))
        ASSERT_EQ(b, 99);
    cancel = 0;
    EXPECT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), &cancel), 0);
    svLensDistortionParams noCrop = lens(0.3f, 0);
    ImagePtr smaller = makeImage(7, 6, SV_ENC_BGR), floats = makeImage(8, 6, SV_ENC_BGR, SV_DEPTH_32F);
    // Without crop, a destination one column narrower is refused.
    EXPECT_EQ(svLensDistortionFilter(&noCrop, src.get(), smaller.get(), nullptr), 1);
    // 32-bit float images are refused as either destination or source.
    EXPECT_EQ(svLensDistortionFilter(&p, src.get(), floats.get(), nullptr), 1);
    EXPECT_EQ(svLensDistortionFilter(&p, floats.get(), dst.get(), nullptr), 1);
    EXPECT_EQ(svLensDistortionFilter(nullptr, src.get(), dst.get(), nullptr), 1);
}

TEST(Lens, Sequences)
{
    const int W = 9, H = 7, n = 3;
    Sequence in{{SV_ENC_BGR, 1, H, W, n, readFrame, nullptr, releaseFrame}, {}};
    Sequence out{{SV_ENC_BGR, 2, H, W, n, readFrame, writeFrame, releaseFrame}, {}};
    for (int f = 0; f < n; ++f) {
        ImagePtr img = makeImage(W, H, SV_ENC_BGR);
        fillNoise(img.get(), 50u + (uint32_t)f);
        in.store.frames.push_back(bytesOf(img.get()));
        out.store.frames.emplace_back((size_t)W * H * 3, 0);
    }
    svLensDistortionParams p = lens(0.4f, 1);
    ASSERT_EQ(svLensDistortionFilterSeq(&p, &in.seq, &out.seq, nullptr), 0);
    // Each input frame is read and released once. Each output frame is written once and must equal
    // the single-image filter applied to the same frame.
    EXPECT_EQ(in.store.reads, n);
    EXPECT_EQ(in.store.releases, n);
    EXPECT_EQ(out.store.writes, n);
    ASSERT_EQ(out.store.written.size(), (size_t)n);
    for (int f = 0; f < n; ++f) {
        ImagePtr src = makeImage(W, H, SV_ENC_BGR), dst = makeImage(W, H, SV_ENC_BGR);
        std::memcpy(src->data, in.store.frames[(size_t)f].data(), (size_t)W * H * 3);
        ASSERT_EQ(svLensDistortionFilter(&p, src.get(), dst.get(), nullptr), 0);
        EXPECT_EQ(out.store.written[(size_t)f], bytesOf(dst.get())) << f;
    }

    // A failing read ends the run with its result, frames released.
    Sequence bad{{SV_ENC_BGR, 3, H, W, n, readFrame, nullptr, releaseFrame}, in.store};
    bad.store.reads = bad.store.releases = 0;
    bad.store.failReadAt = 1;
    Sequence sink{{SV_ENC_BGR, 4, H, W, n, readFrame, nullptr, releaseFrame}, out.store};
    sink.store.reads = sink.store.releases = 0;
    EXPECT_EQ(svLensDistortionFilterSeq(&p, &bad.seq, &sink.seq, nullptr), 7);
    EXPECT_EQ(bad.store.reads, 1);
    EXPECT_EQ(bad.store.releases, 1);
    // The output sequence also gives back its one frame. It has no write callback.
    EXPECT_EQ(sink.store.releases, 1);

    // No frames: nothing is read.
    Sequence empty{{SV_ENC_BGR, 5, H, W, 0, readFrame, nullptr, releaseFrame}, {}};
    Sequence none{{SV_ENC_BGR, 6, H, W, 0, readFrame, nullptr, releaseFrame}, {}};
    EXPECT_EQ(svLensDistortionFilterSeq(&p, &empty.seq, &none.seq, nullptr), 0);
    EXPECT_EQ(empty.store.reads, 0);
}
