#include "platform/resources/bitmap_resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "embedded/test_picture_bmp.h"
#include "platform/resources/little_endian.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/resources/test_resources.h"
#include "tests/support/temp_dir.h"

namespace {

class BitmapResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetResources();
        RegisterTestResources();
    }
    void TearDown() override { ResetResources(); }
};

// The picture was embedded at build time; its header must read as the file on disk has it.
TEST_F(BitmapResourceTest, EmbeddedPictureDecodesToTheFilesHeader) {
    std::string file = ReadFileBytes(BOXPEEK_TEST_PICTURE);
    ASSERT_GT(file.size(), 54u);
    std::span<const BYTE> onDisk(reinterpret_cast<const BYTE*>(file.data()), file.size());
    std::span<const BYTE> header = onDisk.subspan(kBmpFileHeaderSize);

    std::optional<DibView> dib = FindBitmapResource(nullptr, MAKEINTRESOURCEA(1501));
    ASSERT_TRUE(dib.has_value());
    EXPECT_EQ(dib->size, file.size() - kBmpFileHeaderSize);
    EXPECT_EQ(std::memcmp(dib->dib, header.data(), dib->size), 0);
    EXPECT_EQ(dib->headerSize, ReadLe32(header, 0));
    EXPECT_EQ(dib->width, static_cast<LONG>(ReadLe32(header, 4)));
    EXPECT_EQ(dib->height, static_cast<LONG>(ReadLe32(header, 8)));
    EXPECT_EQ(dib->bitCount, ReadLe16(header, 14));
    EXPECT_EQ(dib->colorsUsed, ReadLe32(header, 32));
    EXPECT_EQ(dib->colorsImportant, ReadLe32(header, 36));
    // The pixel rows start where the file header says they do.
    EXPECT_EQ(dib->bits - dib->dib + kBmpFileHeaderSize, ReadLe32(onDisk, 10));

    // What the file holds: 5 by 3, 8 bits, all 256 colours used and important; entry i is
    // red i, green 255 - i, blue 7 * i; the pixel at x, y from the top is 16 * y + x.
    EXPECT_EQ(dib->width, 5);
    EXPECT_EQ(dib->height, 3);
    EXPECT_EQ(dib->bitCount, 8);
    EXPECT_EQ(dib->colorTableEntries, 256u);
    EXPECT_EQ(dib->colorsImportant, 256u);
    EXPECT_EQ(dib->stride, 8u);
    EXPECT_EQ(dib->PaletteColor(10), 0x0AF546u);
    EXPECT_EQ(dib->RowFromTop(0)[0], 0);
    EXPECT_EQ(dib->RowFromTop(1)[2], 18);
    EXPECT_EQ(dib->RowFromTop(2)[4], 36);
}

TEST_F(BitmapResourceTest, RawResourceIsTheDibWithoutTheFileHeader) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1501), MAKEINTRESOURCEA(RT_BITMAP));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, found), sizeof test_picture_bmp - kBmpFileHeaderSize);
    EXPECT_EQ(
        ReadLe32({static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))), 4}, 0),
        40u);
}

TEST(ParseDibTest, RefusesDamagedHeadersAndShortBits) {
    const std::vector<BYTE> good(test_picture_bmp + kBmpFileHeaderSize,
                                 test_picture_bmp + sizeof test_picture_bmp);
    ASSERT_TRUE(ParseDib(good).has_value());

    struct Case {
        const char* what;
        size_t offset;  // field to overwrite
        DWORD value;
        int width;   // bytes of the field
        size_t cut;  // bytes removed from the end
        bool accepted;
    };
    const Case cases[] = {
        {"last byte of the bits missing", 0, 40, 4, 1, false},
        {"core header size", 0, 12, 4, 0, false},
        {"header longer than the data", 0, 5000, 4, 0, false},
        {"zero width", 4, 0, 4, 0, false},
        {"zero height", 8, 0, 4, 0, false},
        {"two planes", 12, 2, 2, 0, false},
        {"seven bits per pixel", 14, 7, 2, 0, false},
        {"run-length compression", 16, 1, 4, 0, false},
        {"more colours than 8 bits hold", 32, 257, 4, 0, false},
        {"rows run top-down", 8, static_cast<DWORD>(-3), 4, 0, true},
        {"a shorter colour table", 32, 16, 4, 0, true},
        {"taller than the bits", 8, 300, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> dib = good;
        for (int i = 0; i < c.width; ++i) {
            dib[c.offset + static_cast<size_t>(i)] = static_cast<BYTE>(c.value >> (8 * i));
        }
        dib.resize(dib.size() - c.cut);
        EXPECT_EQ(ParseDib(dib).has_value(), c.accepted);
    }
}

TEST(ParseDibTest, TopDownRowsAreReadFromTheFront) {
    std::vector<BYTE> dib(test_picture_bmp + kBmpFileHeaderSize,
                          test_picture_bmp + sizeof test_picture_bmp);
    LONG topDown = -3;
    std::memcpy(dib.data() + 8, &topDown, sizeof topDown);
    std::optional<DibView> view = ParseDib(dib);
    ASSERT_TRUE(view.has_value());
    // The stored first row (16 * 2 + x bottom-up) is now the top row.
    EXPECT_EQ(view->RowFromTop(0)[1], 33);
    EXPECT_EQ(view->RowFromTop(2)[1], 1);
}

}  // namespace
