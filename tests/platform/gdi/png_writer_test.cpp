/*
 * Tests WritePng by writing areas of a 13 by 7 surface and reading each file back with libpng's
 * simplified API. ReadPng packs each RGB triple into a 0x00RRGGBB word, so the result compares
 * directly with the surface's pixels. An area that reaches past the surface is expected to be cut
 * to the part inside it. An area wholly outside the surface, or a path in a missing directory,
 * must make WritePng fail.
 */
#include "platform/gdi/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Reads an 8-bit RGB PNG back into 0x00RRGGBB pixels.
bool ReadPng(const std::string& path, int* width, int* height, std::vector<std::uint32_t>* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Asking for PNG_FORMAT_RGB makes libpng return 3 bytes per pixel with no alpha, which the
    // packing loop relies on.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on image.format, so the buffer is sized only after the format is set.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    out->clear();
    // The bound i + 2 < size keeps the loop from reading a partial triple.
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
        out->push_back((static_cast<std::uint32_t>(bytes[i]) << 16) |
                       (static_cast<std::uint32_t>(bytes[i + 1]) << 8) | bytes[i + 2]);
    }
    return true;
}

TEST(PngWriterTest, WrittenAreaReadsBackEqual) {
    Surface surface;
    surface.Resize(13, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x) {
            // The largest value is 12×0x130000 + 6×0x2500 + 72 = 0xE4DE48. That is below
            // 0x1000000, so every pixel fits in the 24 bits an RGB PNG keeps and reads back equal.
            surface.Row(y)[x] = static_cast<std::uint32_t>(x * 0x130000 + y * 0x2500 + x * y);
        }
    }
    TempDir dir;
    struct Case {
        RECT area;
        RECT expected;  // the part inside the surface
    };
    // The third area reaches past the top, left and bottom, so only x 0..4 by the full height
    // remains: a 5 by 7 file.
    const Case cases[] = {
        {{0, 0, 13, 7}, {0, 0, 13, 7}},
        {{3, 2, 9, 5}, {3, 2, 9, 5}},
        {{-4, -4, 5, 100}, {0, 0, 5, 7}},
    };
    for (const Case& c : cases) {
        // Every case writes to the same path, and each write replaces the file left by the one
        // before.
        std::string path = dir.File("shot.png");
        ASSERT_TRUE(WritePng(surface, c.area, path));
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
        ASSERT_TRUE(ReadPng(path, &width, &height, &pixels));
        ASSERT_EQ(width, c.expected.right - c.expected.left);
        ASSERT_EQ(height, c.expected.bottom - c.expected.top);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(pixels[static_cast<size_t>(y * width + x)],
                          surface.Row(c.expected.top + y)[c.expected.left + x])
                    << x << "," << y;
            }
        }
    }
}

TEST(PngWriterTest, FailsForEmptyAreaOrUnwritablePath) {
    Surface surface;
    surface.Resize(4, 4);
    TempDir dir;
    // (5,5) to (9,9) lies wholly outside the 4 by 4 surface, leaving nothing to write.
    EXPECT_FALSE(WritePng(surface, RECT{5, 5, 9, 9}, dir.File("outside.png")));
    EXPECT_FALSE(WritePng(surface, RECT{0, 0, 4, 4}, dir.File("no/such/dir/shot.png")));
}

}  // namespace
