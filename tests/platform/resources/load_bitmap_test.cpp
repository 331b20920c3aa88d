/*
 * LoadBitmapA turns the registered 8-bit test picture into a GDI bitmap. Its pixels are checked by
 * selecting it into a memory DC and reading each one with GetPixel. SetUp clears GDI state as well
 * as the resource registry, so object handles and registrations do not carry over between tests.
 */
#include "platform/resources/load_bitmap.h"

#include <gtest/gtest.h>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pixel.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"

namespace {

class LoadBitmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        GdiReset();
        RegisterTestResources();
    }
    void TearDown() override {
        GdiReset();
        ResetResources();
    }
};

// The test picture: palette entry i is red i, green 255 - i, blue 7 * i, and the pixel at x, y
// from the top is entry 16 * y + x.
TEST_F(LoadBitmapTest, PictureComesOutInItsPaletteColours) {
    HBITMAP bitmap = LoadBitmapA(nullptr, MAKEINTRESOURCEA(1501));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    // The 8-bit source comes out as a 32-bits-per-pixel bitmap, so the palette is resolved at load
    // time.
    EXPECT_EQ(info.bmBitsPixel, 32);

    HDC memory = CreateCompatibleDC(nullptr);
    ASSERT_NE(memory, nullptr);
    // The bitmap is selected into the DC to be read, and the previous object is put back before
    // DeleteDC, so the bitmap is no longer selected when DeleteObject runs.
    HBITMAP previous = SelectObject(memory, bitmap);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // For example, x 2 and y 1 give entry 18, so the pixel must be RGB(18, 237, 126).
            auto entry = static_cast<BYTE>(16 * y + x);
            EXPECT_EQ(GetPixel(memory, x, y),
                      RGB(entry, static_cast<BYTE>(255 - entry), static_cast<BYTE>(7 * entry)));
        }
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(LoadBitmapTest, MissingBitmapGivesNull) {
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(1502)), nullptr);
    // Id 1001 is registered, but as an icon, so the bitmap lookup must not find it.
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(1001)), nullptr);  // the icon's id
}

TEST_F(LoadBitmapTest, RegisteredDibIsAlignedForItsHeader) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1501), MAKEINTRESOURCEA(RT_BITMAP));
    const void* dib = LockResource(LoadResource(nullptr, found));
    ASSERT_NE(dib, nullptr);
    // The bytes handed out by LockResource must start on a 4-byte boundary.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dib) % 4, 0u);
}

}  // namespace
