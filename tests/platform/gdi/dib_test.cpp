/*
 * Builds device-independent bitmaps in memory and checks that CreateDIBitmap and SetDIBitsToDevice
 * decode them. MakeDib encodes the 3x2 kPicture at a chosen bit depth and row order into a Dib,
 * which holds a header-plus-colour-table buffer and a bit buffer. Indexed depths look colours up
 * in kTable through IndexOf. Tests turn the result into a bitmap, select it into a memory DC and
 * compare GetPixel against kPicture; one test instead spoils header fields and expects a null
 * handle. Another test swaps the colour table for palette indexes, which needs a palette selected
 * into dc_ first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using DibTest = GdiTest;

// The 3x2 picture every case encodes, top row first.
constexpr COLORREF kPicture[2][3] = {
    {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
    {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0)},
};

// A BITMAPINFO with its colour table, and the bits, built the way a BMP file lays them out.
struct Dib {
    std::vector<BYTE> info;
    std::vector<BYTE> bits;
    // info holds a BITMAPINFOHEADER followed by the colour table. This cast only reads a real
    // header once MakeDib has written one.
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
    const BITMAPINFOHEADER* Header() const { return &Info()->bmiHeader; }
};

// Palette: the picture's four colours at indexes 3, 0, 1, 2 (so index 0 is not black).
constexpr COLORREF kTable[4] = {RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255), RGB(255, 0, 0)};

// Returns the colour's index in kTable. Any colour not in kTable gets 4, which in kPicture happens
// only for black.
int IndexOf(COLORREF c) {
    for (int i = 0; i < 4; ++i) {
        if (kTable[i] == c) {
            return i;
        }
    }
    return 4;  // black: the fifth entry when the table has room for it
}

Dib MakeDib(int bitCount, bool topDown) {
    // 24-bit DIBs carry no table, and 1-bit needs two entries. 4- and 8-bit get kTable's four
    // colours plus black, so five entries.
    int tableSize = bitCount == 24 ? 0 : (bitCount == 1 ? 2 : 5);
    Dib dib;
    dib.info.resize(sizeof(BITMAPINFOHEADER) + static_cast<size_t>(tableSize) * 4);
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = 3;
    // A negative height marks the first stored row as the picture's top row.
    h.biHeight = topDown ? -2 : 2;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = BI_RGB;
    // The table length is stated exactly, so a reader does not assume 2^bitCount entries (16 or
    // 256) after the header.
    h.biClrUsed = static_cast<DWORD>(tableSize);
    std::memcpy(dib.info.data(), &h, sizeof h);
    auto quad = [&](int i, COLORREF c) {
        // RGBQUAD stores blue, green, red, reserved, which is the reverse of the COLORREF byte
        // order.
        RGBQUAD q{GetBValue(c), GetGValue(c), GetRValue(c), 0};
        std::memcpy(dib.info.data() + sizeof h + static_cast<size_t>(i) * 4, &q, 4);
    };
    if (bitCount == 1) {
        // Two colours only: black and white; the picture's other colours cannot be said.
        quad(0, RGB(0, 0, 0));
        quad(1, RGB(255, 255, 255));
    } else if (tableSize > 0) {
        for (int i = 0; i < 4; ++i) {
            quad(i, kTable[i]);
        }
        quad(4, RGB(0, 0, 0));
    }
    // Rows are padded to a multiple of 4 bytes. At 24 bits, 3 pixels is 72 bits, rounded up to 96,
    // so 12 bytes. At 1, 4 or 8 bits, each row is 4 bytes.
    size_t stride = (static_cast<size_t>(3 * bitCount) + 31) / 32 * 4;
    dib.bits.assign(stride * 2, 0);
    for (int row = 0; row < 2; ++row) {
        // Bottom-up storage puts picture row 1 first.
        int pictureY = topDown ? row : 1 - row;
        BYTE* out = dib.bits.data() + stride * static_cast<size_t>(row);
        for (int x = 0; x < 3; ++x) {
            COLORREF c = kPicture[pictureY][x];
            switch (bitCount) {
                case 1:
                    if (c == RGB(255, 255, 255)) {
                        // The leftmost pixel is the most significant bit. White sets it to index
                        // 1, and every other colour stays 0, which is black.
                        out[0] = static_cast<BYTE>(out[0] | (0x80 >> x));
                    }
                    break;
                case 4:
                    // Two pixels share a byte, with the first in the high nibble. Pixel 0 shifts
                    // left 4, pixel 1 not at all, and pixel 2 starts the next byte.
                    out[x / 2] = static_cast<BYTE>(out[x / 2] | (IndexOf(c) << (x % 2 ? 0 : 4)));
                    break;
                case 8:
                    out[x] = static_cast<BYTE>(IndexOf(c));
                    break;
                default:
                    // 24-bit pixels are stored blue, green, red.
                    out[x * 3] = GetBValue(c);
                    out[x * 3 + 1] = GetGValue(c);
                    out[x * 3 + 2] = GetRValue(c);
            }
        }
    }
    return dib;
}

TEST_F(DibTest, EachDepthAndRowOrderDecodesToThePicture) {
    struct Case {
        int bitCount;
        bool topDown;
    };
    const Case cases[] = {{1, false}, {1, true}, {4, false},  {4, true},
                          {8, false}, {8, true}, {24, false}, {24, true}};
    for (const Case& c : cases) {
        Dib dib = MakeDib(c.bitCount, c.topDown);
        // CBM_INIT makes the new bitmap take its pixels from the bits just built.
        HBITMAP bitmap = CreateDIBitmap(dc_, dib.Header(), CBM_INIT, dib.bits.data(), dib.Info(),
                                        DIB_RGB_COLORS);
        ASSERT_NE(bitmap, nullptr) << c.bitCount;
        BITMAP bm{};
        GetObject(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 3);
        EXPECT_EQ(bm.bmHeight, 2);
        HDC memory = CreateCompatibleDC(dc_);
        HBITMAP old = SelectObject(memory, bitmap);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                COLORREF expected = kPicture[y][x];
                if (c.bitCount == 1) {
                    // The 1-bit encoding kept only white, so every other colour is expected to
                    // read back as black.
                    expected = expected == RGB(255, 255, 255) ? expected : RGB(0, 0, 0);
                }
                EXPECT_EQ(GetPixel(memory, x, y), expected)
                    << c.bitCount << " bits, top-down " << c.topDown << " at " << x << "," << y;
            }
        }
        SelectObject(memory, old);
        DeleteDC(memory);
        // The bitmap was deselected above, so deleting it should succeed.
        EXPECT_TRUE(DeleteObject(bitmap));
    }
}

TEST_F(DibTest, PaletteIndexColourTableUsesTheSelectedPalette) {
    Dib dib = MakeDib(8, true);
    // Replace the colour table by WORD indexes into a logical palette.
    struct {
        WORD version, count;
        PALETTEENTRY entries[5];
    } logical{0x300,
              5,
              {{0, 255, 0, 0}, {0, 0, 255, 0}, {255, 255, 255, 0}, {255, 0, 0, 0}, {0, 0, 0, 0}}};
    // The logical palette lists kTable's order plus black at 4. So palette index i stands for the
    // same colour as table index i in MakeDib's bits.
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
    ASSERT_NE(palette, nullptr);
    HPALETTE oldPalette = SelectPalette(dc_, palette, FALSE);
    // The test expects realizing this palette on dc_ to map no entries.
    EXPECT_EQ(RealizePalette(dc_), 0u);
    for (WORD i = 0; i < 5; ++i) {
        // Overwrites the first ten bytes of the five-entry table with WORD indexes 0..4.
        // DIB_PAL_COLORS below makes the reader treat them as indexes into dc_'s selected palette.
        std::memcpy(dib.info.data() + sizeof(BITMAPINFOHEADER) + i * 2, &i, 2);
    }
    HBITMAP bitmap =
        CreateDIBitmap(dc_, dib.Header(), CBM_INIT, dib.bits.data(), dib.Info(), DIB_PAL_COLORS);
    HDC memory = CreateCompatibleDC(dc_);
    HBITMAP old = SelectObject(memory, bitmap);
    // Picture (2, 1) is red, encoded as index 3, and (1, 1) is black, encoded as index 4; both
    // must resolve through the palette.
    EXPECT_EQ(GetPixel(memory, 2, 1), kPicture[1][2]);
    EXPECT_EQ(GetPixel(memory, 1, 1), kPicture[1][1]);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    // A palette that is still selected into dc_ cannot be deleted.
    EXPECT_FALSE(DeleteObject(palette));  // still selected
    SelectPalette(dc_, oldPalette, FALSE);
    EXPECT_TRUE(DeleteObject(palette));
}

TEST_F(DibTest, RejectsWhatItCannotRead) {
    Dib dib = MakeDib(8, false);
    BITMAPINFOHEADER h = *dib.Header();
    struct Case {
        const char* name;
        void (*spoil)(BITMAPINFOHEADER&);
    };
    const Case cases[] = {
        {"run-length", [](BITMAPINFOHEADER& b) { b.biCompression = BI_RLE8; }},
        {"odd depth", [](BITMAPINFOHEADER& b) { b.biBitCount = 7; }},
        {"short header", [](BITMAPINFOHEADER& b) { b.biSize = 12; }},
        {"no width", [](BITMAPINFOHEADER& b) { b.biWidth = 0; }},
        {"huge", [](BITMAPINFOHEADER& b) { b.biHeight = 1 << 30; }},
    };
    for (const Case& c : cases) {
        // Each case starts from the good header, so only one field is wrong at a time.
        BITMAPINFOHEADER spoiled = h;
        c.spoil(spoiled);
        // The spoiled header is also written into info, so the BITMAPINFO passed agrees with the
        // header argument.
        std::memcpy(dib.info.data(), &spoiled, sizeof spoiled);
        EXPECT_EQ(
            CreateDIBitmap(dc_, &spoiled, CBM_INIT, dib.bits.data(), dib.Info(), DIB_RGB_COLORS),
            nullptr)
            << c.name;
    }
}

TEST_F(DibTest, SetDIBitsToDeviceDrawsAtThePosition) {
    Dib dib = MakeDib(24, false);
    // Starting at scan 0 with 2 lines passes the whole bottom-up DIB. The return value is the
    // number of lines set.
    EXPECT_EQ(SetDIBitsToDevice(dc_, 10, 20, 3, 2, 0, 0, 0, 2, dib.bits.data(), dib.Info(),
                                DIB_RGB_COLORS),
              2);
    // The bottom-up rows come out upright, so picture (0, 0) lands at (10, 20).
    EXPECT_EQ(Pixel(10, 20), PixelFromColorRef(kPicture[0][0]));
    EXPECT_EQ(Pixel(12, 21), PixelFromColorRef(kPicture[1][2]));
    // Column 13 is one past the 3-pixel width.
    EXPECT_EQ(Pixel(13, 21), kBackground);
}

}  // namespace
