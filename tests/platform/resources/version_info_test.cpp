#include "platform/resources/version_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources/version_block_layout.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads a file's version block the way the About box does: size, then the block.
std::vector<BYTE> ReadVersionBlock(const std::string& path) {
    // The handle is seeded with 99 so the check below proves the size call writes 0 into it rather
    // than leaving it alone.
    DWORD handle = 99;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    // Size 0 means no block was found, so the fetch is skipped and an empty vector comes back.
    if (size == 0) {
        return {};
    }
    std::vector<BYTE> block(size);
    EXPECT_TRUE(GetFileVersionInfoA(path.c_str(), handle, size, block.data()));
    return block;
}

std::string Text(const std::vector<BYTE>& block, const char* path, UINT* length = nullptr) {
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(block.data(), path, &value, &size)) {
        return "<none>";
    }
    if (length != nullptr) {
        *length = size;
    }
    // The value is read as a NUL-terminated string. The size that comes back counts the NUL, so
    // "boxpeek" gives 8.
    return static_cast<const char*>(value);
}

TEST(VersionInfoTest, ExecutableCarriesItsFixedInfoTranslationAndStrings) {
    std::vector<BYTE> block = ReadVersionBlock(BOXPEEK_VERSION_FIXTURE);
    ASSERT_FALSE(block.empty());

    void* value = nullptr;
    UINT length = 0;
    // The root path "\\" yields the fixed-info structure, and its length must be exactly that
    // structure's size.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // The fixture never sets dwSignature, yet the block must carry this value.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 5u);
    EXPECT_EQ(fixed->dwFileVersionLS, 3u);
    EXPECT_EQ(fixed->dwFileFlags, VS_FF_PRERELEASE);

    // The About box's steps: the first translation, its halves swapped in place, then the
    // value path with the hex digits in lower case.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
    // The fixture's single pair {0x0409, 0x04E4} is stored with the first half low, so read as one
    // DWORD it is 0x04E40409. Swapping the halves gives 0x040904E4, which %08lx prints as
    // 040904e4.
    ASSERT_EQ(length, 4u);
    auto* translation = static_cast<DWORD*>(value);
    EXPECT_EQ(*translation, 0x04E40409u);
    *translation = (*translation << 16) | (*translation >> 16);
    char path[256];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lx\\%s",
                  static_cast<unsigned long>(*translation), "ProductName");
    // The lower-case hex still finds the fixture's upper-case table name, because path parts
    // compare without regard to case.
    EXPECT_STREQ(path, "\\StringFileInfo\\040904e4\\ProductName");
    UINT textLength = 0;
    EXPECT_EQ(Text(block, path, &textLength), "boxpeek");
    EXPECT_EQ(textLength, 8u);  // characters with the NUL
}

TEST(VersionInfoTest, PathsCompareWithoutCaseAndWholePartsOnly) {
    std::vector<BYTE> block = ReadVersionBlock(BOXPEEK_VERSION_FIXTURE);
    ASSERT_FALSE(block.empty());
    struct Case {
        const char* path;
        const char* text;  // "<none>" when not found
    };
    // Each part must match a whole key, ignoring case. "Product" and "ProductNameX" both miss
    // ProductName, and a path going below a string value misses. A group path alone gives no text.
    // An empty value such as Comments still resolves, to "".
    const Case cases[] = {
        {"\\StringFileInfo\\040904E4\\ProductName", "boxpeek"},
        {"\\stringfileinfo\\040904e4\\PRODUCTVERSION", "0.5c"},
        {"\\StringFileInfo\\040904E4\\LegalCopyright", "Copyright (c) the boxpeek developers"},
        {"\\StringFileInfo\\040904E4\\Comments", ""},
        {"\\StringFileInfo\\040904E4\\SpecialBuild", "<none>"},
        {"\\StringFileInfo\\040904E4\\Product", "<none>"},  // a prefix is not the key
        {"\\StringFileInfo\\040904E4\\ProductNameX", "<none>"},
        {"\\StringFileInfo\\04090000\\ProductName", "<none>"},
        {"\\StringFileInfo\\040904E4\\ProductName\\More", "<none>"},
        {"\\StringFileInfo", "<none>"},  // a group has no value
        {"\\VarFileInfo\\ProductName", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Text(block, c.path), c.text);
    }
}

TEST(VersionInfoTest, ABufferSmallerThanTheBlockIsRefused) {
    // A null handle pointer is accepted by the size call.
    DWORD size = GetFileVersionInfoSizeA(BOXPEEK_VERSION_FIXTURE, nullptr);
    ASSERT_GT(size, 0u);
    // The buffer has 8 spare bytes and is filled with 0xAB. Since the size passed is one byte
    // short, the fetch must fail without writing even the first byte.
    std::vector<BYTE> buffer(size + 8, 0xAB);
    EXPECT_FALSE(GetFileVersionInfoA(BOXPEEK_VERSION_FIXTURE, 0, size - 1, buffer.data()));
    EXPECT_EQ(buffer[0], 0xAB);
}

TEST(VersionInfoTest, FilesWithoutABlockAnswerZero) {
    TempDir dir;
    WriteFileBytes(dir.File("notes.txt"), "no version here\n");
    const std::string paths[] = {
        BOXPEEK_NO_VERSION_FIXTURE,  // an executable built without one
        dir.File("notes.txt"),
        dir.File("missing.exe"),
        dir.Path(),   // a directory
        "/dev/zero",  // endless: must not be scanned
        "",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        DWORD handle = 99;
        EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), 0u);
        EXPECT_EQ(handle, 0u);
        BYTE buffer[64];
        EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, sizeof buffer, buffer));
    }
    // A null path with a null handle pointer is answered with 0 too.
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

// Files made from the fixture's block, to check how the scan tells real images from damaged
// ones and finds an image wherever it lies.
std::string ImageOf(const std::vector<BYTE>& block, DWORD length, DWORD check) {
    // The image is the marker, then length and check as 4 little-endian bytes each, then the
    // block. For example, a length of 0x1F4 is written as F4 01 00 00. The cases below vary each
    // of these fields.
    std::string image(kVersionMarker.begin(), kVersionMarker.end());
    for (DWORD value : {length, check}) {
        for (int i = 0; i < 4; ++i) {
            image.push_back(static_cast<char>(value >> (8 * i)));
        }
    }
    image.append(block.begin(), block.end());
    return image;
}

TEST(VersionInfoTest, ScanFindsWholeImagesAnywhereAndSkipsDamagedOnes) {
    const std::vector<BYTE> block = ReadVersionBlock(BOXPEEK_VERSION_FIXTURE);
    ASSERT_FALSE(block.empty());
    const auto length = static_cast<DWORD>(block.size());
    const std::string good = ImageOf(block, length, ~length);
    std::vector<BYTE> renamed = block;
    // Offset 6 is where the root node's key starts, after its three WORD header fields.
    // Overwriting 15 bytes there changes only the key's last letter, so the root key no longer
    // matches.
    std::memcpy(renamed.data() + 6, "VS_VERSION_INFX", 15);

    struct Case {
        const char* what;
        std::string file;
        bool found;
    };
    // The second case starts the image 7 bytes before the 1 MiB mark, so it straddles that point.
    // The third puts the first 16 bytes of an image ahead of a whole one, so a failed candidate
    // must not end the scan. The last four break the check word, the length, the file's end and
    // the root key.
    const Case cases[] = {
        {"at the start", good, true},
        {"across the first read's end", std::string((1 << 20) - 7, 'x') + good, true},
        {"after a bare marker", good.substr(0, 16) + "junk" + good, true},
        {"inverted length wrong", ImageOf(block, length, length), false},
        {"length past the end of the file", ImageOf(block, length + 4, ~(length + 4)), false},
        {"cut short", good.substr(0, good.size() - 1), false},
        {"root renamed", ImageOf(renamed, length, ~length), false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.File("image.bin");
        WriteFileBytes(path, c.file);
        std::vector<BYTE> read = ReadVersionBlock(path);
        if (c.found) {
            EXPECT_EQ(read, block);
        } else {
            EXPECT_TRUE(read.empty());
        }
    }
}

// A block damaged after it was read must not lead a query past its nodes.
TEST(VersionInfoTest, QueriesStayInsideDamagedNodes) {
    const std::vector<BYTE> block = ReadVersionBlock(BOXPEEK_VERSION_FIXTURE);
    ASSERT_FALSE(block.empty());
    // Finds the first byte of a key by searching the raw block bytes. The key's node starts 6
    // bytes earlier, with its length WORD first and the value-length WORD 2 bytes after it.
    auto keyOffset = [&](const char* key) {
        auto at = std::search(block.begin(), block.end(), key, key + std::strlen(key));
        return static_cast<size_t>(at - block.begin());
    };
    struct Case {
        const char* what;
        size_t offset;
        WORD value;
    };
    // 0xFFF0 makes the StringFileInfo node claim more bytes than the root holds. 3 makes the
    // ProductName node smaller than its own header. 0x0400 makes its value length run past the
    // node.
    const Case cases[] = {
        {"group longer than the root", keyOffset("StringFileInfo") - 6, 0xFFF0},
        {"entry shorter than its head", keyOffset("ProductName") - 6, 3},
        {"value longer than its node", keyOffset("ProductName") - 4, 0x0400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> damaged = block;
        // The damaged WORD is written little-endian, low byte first.
        damaged[c.offset] = static_cast<BYTE>(c.value & 0xFF);
        damaged[c.offset + 1] = static_cast<BYTE>(c.value >> 8);
        EXPECT_EQ(Text(damaged, "\\StringFileInfo\\040904E4\\ProductName"), "<none>");
    }
}

}  // namespace
