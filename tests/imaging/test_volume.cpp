// Volume record: slices, conversions, reads and the dump file.
#include "sv_test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Release takes a pointer to a pointer, so it is given the address of the local copy; it nulls
// that copy while unique_ptr drops its own.
struct VolumeDeleter {
    void operator()(svVolume *v) const { svVolumeRelease(&v); }
};
using VolumePtr = std::unique_ptr<svVolume, VolumeDeleter>;

TEST(Volume, SlicesPointIntoOneBuffer)
{
    struct Case {
        int depth;
        size_t bytes, sliceOffset;
    } cases[] = {{0, 24, 12}, {30, 192, 96}, {20, 96, 48}};
    // The sizes follow from 24 voxels: 24 bytes at depth 0, 96 at depth 20 and 192 at depth 30.
    // Slice 1 starts one slice, 12 voxels, into the buffer.
    for (const Case &c : cases) {
        VolumePtr v(svVolumeCreateWithType(4, 3, 2, c.depth));
        ASSERT_TRUE(v);
        for (size_t i = 0; i < c.bytes; i++)
            ASSERT_EQ(v->data[i], 0) << "zero-filled";
        EXPECT_EQ(v->sliceImages[1]->data, v->data + c.sliceOffset);
        EXPECT_EQ(v->sliceImages[1]->width, 4);
        EXPECT_EQ(v->sliceImages[1]->height, 3);
        EXPECT_EQ(v->sliceImages[1]->encoding, 0);
        EXPECT_EQ(v->sliceImages[1]->depth, c.depth);
    }
    VolumePtr v(svVolumeCreate(4, 3, 2));
    int roi[6] = {1, 1, 1, 1, 1, 1};
    // Reset restores the whole volume whatever ROI was set before: origin 0 and size 4 x 3 x 2.
    svVolumeSetROI(v.get(), roi);
    svVolumeResetROI(v.get());
    EXPECT_EQ(v->roiX + v->roiY + v->roiZ, 0);
    EXPECT_EQ(v->roiWidth, 4);
    EXPECT_EQ(v->roiHeight, 3);
    EXPECT_EQ(v->roiSlices, 2);
}

TEST(Volume, HeaderWrapsCallerMemory)
{
    unsigned char mem[2 * 2 * 3];
    svVolume *v = svVolumeCreateHeader(2, 2, 3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->data, nullptr);
    svVolumeAssignData(v, mem);
    // The assigned memory is shared by the slices: slice 2 starts 2 * 2 * 2 = 8 bytes in.
    EXPECT_EQ(v->sliceImages[2]->data, mem + 8);
    // mem is a stack array, so only the header is released here.
    svVolumeReleaseHeader(&v);
    EXPECT_EQ(v, nullptr);
    // A negative slice count is refused with null.
    EXPECT_EQ(svVolumeCreate(2, 2, -1), nullptr);
}

TEST(Volume, InterpolationIsTheMeanAtTheCentreAndReadsStayInside)
{
    VolumePtr v(svVolumeCreateWithType(2, 2, 2, SV_DEPTH_32F));
    float *p = reinterpret_cast<float *>(v->data);
    float sum = 0;
    for (int i = 0; i < 8; i++) {
        p[i] = (float)(i * i);
        sum += p[i];
    }
    float c[3] = {0.5f, 0.5f, 0.5f};
    // The values i * i sum to 140. At the centre each of the eight corners weighs 1/8, so the
    // result is 17.5.
    EXPECT_DOUBLE_EQ(svVolumeGetInterpolatedVal(v.get(), c), sum / 8.0);
    float outside[3] = {1.0f, 0.0f, 0.0f};
    // A first coordinate of 1.0 on a size of 2 counts as outside and reads 0.
    EXPECT_EQ(svVolumeGetInterpolatedVal(v.get(), outside), 0.0);
    svVolumePoint pt = {0, 1, 0, 1};
    // This point reads voxel 5, whose value is 5 * 5 = 25.
    EXPECT_EQ(svVolumeGetVal(v.get(), &pt), 25.0);
    svVolumePoint bad = {0, 0, 0, 2};
    // A 2 in the last field is past every size of 2, and the read gives 0.
    EXPECT_EQ(svVolumeGetVal(v.get(), &bad), 0.0);
    svVolumeSetZero(v.get());
    EXPECT_EQ(svVolumeGetVal(v.get(), &pt), 0.0);
}

TEST(Volume, TypeConversionAndCopy)
{
    VolumePtr a(svVolumeCreate(3, 2, 2));
    for (int i = 0; i < 12; i++)
        a->data[i] = (unsigned char)(i * 20);
    VolumePtr f(svVolumeCreateWithType(3, 2, 3, SV_DEPTH_32F));
    ASSERT_EQ(svVolumeCvtType(a.get(), f.get()), 0);
    const float *pf = reinterpret_cast<const float *>(f->data);
    // 8-bit voxels are scaled by 1/255, and voxel 11 holds 220. A destination with more slices is
    // accepted and its extra slice stays zero, but one with fewer slices fails with 1.
    EXPECT_EQ(pf[11], 220.0f / 255.0f);
    EXPECT_EQ(pf[12], 0.0f) << "third slice untouched";
    VolumePtr b(svVolumeCreate(3, 2, 2));
    ASSERT_EQ(svCopy3D(a.get(), b.get()), 0);
    EXPECT_EQ(std::memcmp(a->data, b->data, 12), 0);
    VolumePtr fewer(svVolumeCreate(3, 2, 1));
    EXPECT_EQ(svVolumeCvtType(a.get(), fewer.get()), 1);
}

TEST(Volume, PortableFormAndDump)
{
    static_assert(sizeof(svVolume32) == 48, "48-byte form");
    VolumePtr v(svVolumeCreateWithType(3, 2, 2, SV_DEPTH_32F));
    float *p = reinterpret_cast<float *>(v->data);
    for (int i = 0; i < 12; i++)
        p[i] = 0.1f * (float)i;
    int roi[6] = {1, 0, 1, 2, 2, 1};
    svVolumeSetROI(v.get(), roi);
    svVolume32 f32;
    svVolumeCvtTo32(v.get(), &f32);
    // The 48-byte form carries no pointers: both slots are 0, and the shell rebuilt from it has no
    // slice images.
    EXPECT_EQ(f32.dataSlot, 0u);
    EXPECT_EQ(f32.sliceSlot, 0u);
    svVolume shell;
    svVolumeCvtFrom32(&f32, &shell);
    EXPECT_EQ(shell.sliceImages, nullptr);
    EXPECT_EQ(shell.roiZ, 1);

    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(svVolumeDumpSave(v.get(), f), 0);
    // 48 header bytes plus 12 floats.
    EXPECT_EQ(ftell(f), 48 + 48);
    rewind(f);
    svVolume *l = svVolumeDumpLoad(f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(std::memcmp(l->data, v->data, 48), 0);
    EXPECT_EQ(l->roiX, 1);
    EXPECT_EQ(l->roiSlices, 1);
    // Loading rebuilds the slice images: slice 1 starts 3 * 2 * 4 = 24 bytes in.
    EXPECT_EQ(l->sliceImages[1]->data, l->data + 24);
    EXPECT_EQ(l->sliceImages[1]->depth, 20);
    svVolumeRelease(&l);
    EXPECT_EQ(l, nullptr);
    // Ends inside the voxel data.
    ASSERT_EQ(ftruncate(fileno(f), 48 + 40), 0);
    rewind(f);
    EXPECT_EQ(svVolumeDumpLoad(f), nullptr);
    // Announces far more than the file holds.
    rewind(f);
    // This overwrites the 48-byte header with 60000 in three size fields.
    int32_t h[12] = {0, 60000, 60000, 60000, 0, 0, 0, 0, 0, 1, 1, 1};
    fwrite(h, 4, 12, f);
    fflush(f);
    rewind(f);
    EXPECT_EQ(svVolumeDumpLoad(f), nullptr);
    fclose(f);
}

} // namespace
