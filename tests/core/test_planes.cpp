/*
 * Checks zov_core_build_image_plane against fixed header bytes for both accepted resolutions, its
 * refusal codes and what it does to the output on refusal, and that zov_core_print_rule_destroy
 * frees a filled rule and nulls the caller's pointer. le32 and le16 read little-endian header
 * fields straight from the returned buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zov_core.h"

namespace {
uint32_t le32(const unsigned char *p)
{
    // The top byte is widened to uint32_t before shifting, so a value of 0x80 or more in p[3] does
    // not shift into the sign bit of an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24);
}
uint16_t le16(const unsigned char *p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}
} // namespace

TEST(ColourPlane, ImageLayout)
{
    const unsigned char pixels[4] = {10, 20, 30, 40};
    for (int dpi : {300, 600}) {
        unsigned char *image = nullptr;
        int size = 0;
        ASSERT_EQ(0, zov_core_build_image_plane(pixels, 2, 2, dpi, &image, &size));
        // The image is 1088 bytes of headers and table followed by one byte per pixel with no row
        // padding here, so 1088 + 2*2 = 1092.
        ASSERT_EQ(1092, size);
        EXPECT_EQ('B', image[0]);
        EXPECT_EQ('M', image[1]);
        EXPECT_EQ(1092u, le32(image + 2));
        EXPECT_EQ(0u, le32(image + 6));
        EXPECT_EQ(1088u, le32(image + 10));
        EXPECT_EQ(40u, le32(image + 14));
        EXPECT_EQ(2u, le32(image + 18));
        EXPECT_EQ(2u, le32(image + 22));
        EXPECT_EQ(1, le16(image + 26));
        EXPECT_EQ(8, le16(image + 28));
        EXPECT_EQ(0u, le32(image + 30));
        EXPECT_EQ(0u, le32(image + 34));
        EXPECT_EQ(11808u, le32(image + 38));
        // Only this field depends on the resolution: 300 dpi gives 11808 in both resolution
        // fields, and 600 dpi changes just this one to 23615.
        EXPECT_EQ(dpi == 600 ? 23615u : 11808u, le32(image + 42));
        EXPECT_EQ(256u, le32(image + 46));
        EXPECT_EQ(0u, le32(image + 50));
        // Every byte after the 54 header bytes and before the pixel data at 1088 must be zero.
        for (int i = 54; i < 1088; ++i)
            ASSERT_EQ(0, image[i]) << i;
        // The four pixels follow in the order they were given.
        EXPECT_EQ(0, memcmp(pixels, image + 1088, 4));
        free(image);
    }
}

TEST(ColourPlane, RefusesBadArguments)
{
    const unsigned char pixels[4] = {0};
    // The output is filled before the first refusal so the test can see that a refused call frees
    // it, sets it to null and sets size to 0.
    unsigned char *image = static_cast<unsigned char *>(malloc(8));  // an earlier image is freed
    int size = 8;
    EXPECT_EQ(-1003, zov_core_build_image_plane(pixels, 0, 2, 300, &image, &size));
    EXPECT_EQ(nullptr, image);
    EXPECT_EQ(0, size);
    // Only 300 and 600 dpi are accepted; 200 is refused with its own code, -1004, separate from
    // the bad-size code -1003.
    EXPECT_EQ(-1004, zov_core_build_image_plane(pixels, 2, 2, 200, &image, &size));
    EXPECT_EQ(-1002, zov_core_build_image_plane(nullptr, 2, 2, 300, &image, &size));
    EXPECT_EQ(-1002, zov_core_build_image_plane(pixels, 2, 2, 300, nullptr, &size));
    // The image stays null through every later refusal, so nothing was allocated for them.
    EXPECT_EQ(nullptr, image);
}

TEST(PrintRule, DestroyFreesEverything)
{
    // Checked for leaks by the sanitizer build.
    zov_core_print_rule_t *rule = zov_core_print_rule_create();
    ASSERT_NE(nullptr, rule);
    EXPECT_EQ(nullptr, rule->page);
    EXPECT_EQ(0, rule->dpi);
    ASSERT_EQ(0, bitmapx_create(2, 2, 3, 8, 0, &rule->page));
    ASSERT_EQ(0, bitmapx_create(2, 2, 3, 8, 0, &rule->pattern_page));
    rule->multicut_code = strdup("00000001");
    rule->icc_path = strdup("");
    // Destroy frees both bitmaps and both strings and sets the caller's pointer to null.
    EXPECT_EQ(0, zov_core_print_rule_destroy(&rule));
    EXPECT_EQ(nullptr, rule);
    // Destroying again through the nulled pointer, or passing a null pointer-to-pointer, is not an
    // error.
    EXPECT_EQ(0, zov_core_print_rule_destroy(&rule));
    EXPECT_EQ(0, zov_core_print_rule_destroy(nullptr));
}
