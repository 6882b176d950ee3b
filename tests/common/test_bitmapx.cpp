/*
 * Checks the bitmapx image API: creating a filled bitmap and reading its data size, loading a
 * binary PPM page file, and the error codes and null result for bad arguments, malformed files and
 * a missing file. Each case frees what it made with bitmapx_destroy, which also clears the
 * caller's pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "bitmapx.h"
#include "test_support.h"

TEST(Bitmapx, CreateAndSize)
{
    bitmapx_t *bitmap = nullptr;
    ASSERT_EQ(0, bitmapx_create(3, 2, 3, 8, 7, &bitmap));
    size_t size = 0;
    EXPECT_EQ(0, bitmapx_get_data_size(bitmap, &size));
    // 18 bytes is 3 × 2 × 3 samples of one byte each, and every byte holds the fill value 7
    // checked below.
    EXPECT_EQ(18u, size);
    for (size_t i = 0; i < size; ++i)
        ASSERT_EQ(7, bitmap->data[i]);
    bitmapx_destroy(&bitmap);
    EXPECT_EQ(nullptr, bitmap);

    EXPECT_EQ(-1003, bitmapx_create(0, 2, 3, 8, 0, &bitmap));
    EXPECT_EQ(-1004, bitmapx_create(2, 2, 4, 8, 0, &bitmap));
    EXPECT_EQ(-1004, bitmapx_create(2, 2, 3, 16, 0, &bitmap));
    EXPECT_EQ(-1002, bitmapx_create(2, 2, 3, 8, 0, nullptr));
    // None of the failed creates above wrote to the output pointer; it stays null.
    EXPECT_EQ(nullptr, bitmap);
    EXPECT_EQ(-1002, bitmapx_get_data_size(nullptr, &size));
    // The failing call with a null bitmap still writes 0 into size, which held 18 before.
    EXPECT_EQ(0u, size);
}

TEST(Bitmapx, LoadsRawPpm)
{
    TempFolder folder;
    const std::string pixels = "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c";
    // The comment line in the header is skipped; the 12 bytes are 2 × 2 pixels of 3 one-byte
    // samples, kept in file order.
    writeFile(folder.file("page.ppm"), "P6\n2 2\n# made by hand\n255\n" + pixels);
    bitmapx_t *bitmap = nullptr;
    ASSERT_EQ(0, bitmapx_load(folder.file("page.ppm").c_str(), &bitmap));
    EXPECT_EQ(2, bitmap->width);
    EXPECT_EQ(2, bitmap->height);
    EXPECT_EQ(3, bitmap->channels);
    EXPECT_EQ(8, bitmap->bits);
    EXPECT_EQ(pixels, std::string(reinterpret_cast<char *>(bitmap->data), 12));
    bitmapx_destroy(&bitmap);
}

TEST(Bitmapx, RejectsBadPageFiles)
{
    TempFolder folder;
    const std::string body(12, '\x10');
    struct Case {
        const char *name;
        std::string bytes;
        int expected;
    } cases[] = {
        {"wrong magic", "P5\n2 2\n255\n" + body, -1007},
        {"maximum 65535", "P6\n2 2\n65535\n" + body + body, -1007},
        {"missing height", "P6\n2\n", -1007},
        {"six bytes short", "P6\n2 2\n255\n" + body.substr(0, 6), -1007},
        {"empty", "", -1007},
    };
    for (const auto &c : cases) {
        // Every case rewrites the same file, and each failure must leave the pointer null; a
        // maximum of 65535 is refused even with the 24 bytes two-byte samples would need.
        writeFile(folder.file("page.ppm"), c.bytes);
        bitmapx_t *bitmap = nullptr;
        EXPECT_EQ(c.expected, bitmapx_load(folder.file("page.ppm").c_str(), &bitmap)) << c.name;
        EXPECT_EQ(nullptr, bitmap) << c.name;
    }
    bitmapx_t *bitmap = nullptr;
    EXPECT_EQ(-1006, bitmapx_load(folder.file("none.ppm").c_str(), &bitmap));
    EXPECT_EQ(-1002, bitmapx_load(nullptr, &bitmap));
}
