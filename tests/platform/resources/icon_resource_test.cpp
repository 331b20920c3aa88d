/*
 * Checks icon and cursor decoding through LoadIconImage and DecodeIconFile. The pixels are read
 * back as 32-bit values with alpha in the top byte, then red, green and blue. Between them the
 * tests cover the cursor's hot spot and mask, picking the image closest to a preferred size,
 * keeping a 32-bit image's own alpha, refusing a resource of the wrong type, and refusing
 * truncated files.
 */
#include "platform/resources/icon_resource.h"

#include <gtest/gtest.h>

#include <vector>

#include "embedded/test_icon_ico.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

class IconResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
    }
    void TearDown() override { ResetResources(); }
};

// Rows are stored top-down and each is width pixels long, so pixel (x, y) is at index y * width +
// x.
std::uint32_t PixelAt(const IconImage& image, int x, int y) {
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

TEST_F(IconResourceTest, CursorKeepsItsHotSpotAndMask) {
    std::optional<IconImage> cursor = LoadIconImage(RT_GROUP_CURSOR, MAKEINTRESOURCEA(24000), 32);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->width, 8);
    EXPECT_EQ(cursor->height, 8);
    EXPECT_EQ(cursor->hotSpot.x, 3);
    EXPECT_EQ(cursor->hotSpot.y, 5);
    // White on the diagonal, black elsewhere; only the top-left 4 by 4 is opaque.
    struct Case {
        int x, y;
        std::uint32_t pixel;
    };
    // Pixels outside the opaque quarter get alpha 0 but keep their colour: (5, 5) is white with
    // zero alpha, while (4, 0) is black with zero alpha.
    const Case cases[] = {
        {0, 0, 0xFFFFFFFF}, {1, 0, 0xFF000000}, {3, 3, 0xFFFFFFFF},
        {0, 3, 0xFF000000}, {4, 0, 0x00000000}, {5, 5, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PixelAt(*cursor, c.x, c.y), c.pixel);
    }
}

// The icon holds a 16 and a 32 image. A preference of 20 is 4 away from 16 and 12 away from 32, so
// it picks 16. A preference of 48 picks 32.
TEST_F(IconResourceTest, IconPicksTheImageNearestTheSizeAsked) {
    struct Case {
        int preferred;
        int width;
        int x, y;
        std::uint32_t pixel;
    };
    const Case cases[] = {
        {16, 16, 3, 0, 0xFF300000},   // 4 bits: entry 3 is red 48, opaque by the mask
        {20, 16, 12, 5, 0x00C00000},  // the mask's right half is transparent
        {32, 32, 4, 7, 0x2007140A},   // 32 bits: its own alpha 8 * x, red y
        {48, 32, 0, 0, 0x0000140A},   // alpha 0 kept although the mask is opaque
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "preferred " << c.preferred);
        std::optional<IconImage> icon =
            LoadIconImage(RT_GROUP_ICON, MAKEINTRESOURCEA(1001), c.preferred);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->width, c.width);
        EXPECT_EQ(icon->height, c.width);
        // Icons have no hot spot of their own, so it stays at 0.
        EXPECT_EQ(icon->hotSpot.x, 0);
        EXPECT_EQ(PixelAt(*icon, c.x, c.y), c.pixel);
    }
}

TEST_F(IconResourceTest, WrongTypeOrMissingIdGivesNothing) {
    // Each call uses the right id with the wrong kind of resource, or the reverse, and each must
    // give nothing.
    EXPECT_FALSE(LoadIconImage(RT_GROUP_ICON, MAKEINTRESOURCEA(24000), 32).has_value());
    EXPECT_FALSE(LoadIconImage(RT_GROUP_CURSOR, MAKEINTRESOURCEA(1001), 32).has_value());
    EXPECT_FALSE(LoadIconImage(RT_BITMAP, MAKEINTRESOURCEA(1501), 32).has_value());
}

// Every cut of the file must be refused, never read past its end (the sanitizer build watches).
TEST(DecodeIconFileTest, TruncatedFilesAreRefused) {
    const std::vector<BYTE> whole(test_icon_ico, test_icon_ico + sizeof test_icon_ico);
    ASSERT_TRUE(DecodeIconFile(whole, 32).has_value());
    // The lengths include an empty file and cuts that fall within the first part of the file as
    // well as near its end. The intact file is decoded first so that each failure can only come
    // from the cut.
    for (size_t length : {size_t{0}, size_t{5}, size_t{21}, size_t{37}, size_t{60},
                          whole.size() - 200, whole.size() - 1}) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(DecodeIconFile(cut, 32).has_value());
    }
}

}  // namespace
