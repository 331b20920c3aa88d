// The drawing objects own their handles: each is deleted when its object goes, and a DC object
// puts back what it had selected before it gives the DC back. A picture from the resources
// becomes a device bitmap and a palette of its colours.
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "classlib/xmsg.h"
#include "framework/dc.h"
#include "framework/dib.h"
#include "framework/gdi_objects.h"
#include "framework/window.h"
#include "platform/resources/bitmap_resource.h"
#include "platform/resources/resource_registry.h"
#include "tests/framework/framework_fixture.h"

namespace {

// A BMP file of 2 x 2 pixels, 8 bits per pixel, three colours: red, green, blue, red (rows
// bottom-up: the bottom row is green, blue).
constexpr std::array<unsigned char, 14 + 40 + 3 * 4 + 8> MakeBmp() {
    std::array<unsigned char, 14 + 40 + 3 * 4 + 8> b{};
    auto put32 = [&b](size_t at, unsigned v) {
        for (int i = 0; i < 4; ++i) {
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<unsigned>(b.size()));
    put32(10, 14 + 40 + 12);
    put32(14, 40);
    put32(18, 2);  // width
    put32(22, 2);  // height, bottom-up
    b[26] = 1;     // planes
    b[28] = 8;     // bits per pixel
    put32(46, 3);  // colours used
    const unsigned char colours[3][4] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            b[54 + 4 * i + j] = colours[i][j];
        }
    }
    b[66] = 1;  // bottom row: green, blue
    b[67] = 2;
    b[70] = 0;  // top row: red, red
    b[71] = 0;
    return b;
}
constexpr auto kBmp = MakeBmp();
constexpr Resource kPicture[] = {BitmapResource(1501, kBmp)};

class DrawingObjects : public FrameworkTest {};

TEST_F(DrawingObjects, EachObjectDeletesItsHandleOnceWhenItGoes) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<TGdiObject>()> make;
    };
    const Case cases[] = {
        {"font", [] { return std::make_unique<TFont>("MS Sans Serif", -11); }},
        {"pen", [] { return std::make_unique<TPen>(RGB(1, 2, 3), 2, PS_DOT); }},
        {"brush", [] { return std::make_unique<TBrush>(RGB(4, 5, 6)); }},
        {"bitmap",
         [] {
             HDC screen = GetDC(nullptr);
             HBITMAP made = CreateCompatibleBitmap(screen, 4, 4);
             ReleaseDC(nullptr, screen);
             return std::make_unique<TBitmap>(made);
         }},
    };
    for (const Case& c : cases) {
        auto object = c.make();
        HGDIOBJ handle = object->GetHandle();
        EXPECT_NE(GetObjectType(handle), 0u) << c.what;
        object.reset();
        EXPECT_EQ(GetObjectType(handle), 0u) << c.what << " deleted with its object";
    }
}

TEST_F(DrawingObjects, ADcPutsBackWhatItHadSelectedBeforeItIsGivenBack) {
    TWindow window(nullptr, "Drawing");
    window.Create();
    HDC plain = GetDC(window.GetHandle());
    HGDIOBJ originalFont = GetCurrentObject(plain, OBJ_FONT);
    HGDIOBJ originalPen = GetCurrentObject(plain, OBJ_PEN);
    ReleaseDC(window.GetHandle(), plain);

    TFont font("MS Sans Serif", -13);
    TPen pen(RGB(0, 0, 0));
    {
        TClientDC dc(window.GetHandle());
        dc.SelectObject(font);
        dc.SelectObject(pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font.GetHandle());
        dc.RestoreObjects();
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), originalFont);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), originalPen);
        dc.SelectObject(font);
    }
    EXPECT_NE(GetObjectType(font.GetHandle()), 0u) << "the DC going does not delete the font";
}

TEST_F(DrawingObjects, APictureBecomesABitmapAndAPaletteOfItsColours) {
    RegisterResources(kPicture);
    TDib dib(nullptr, 1501);
    EXPECT_EQ(dib.Width(), 2);
    EXPECT_EQ(dib.Height(), 2);
    TPalette palette(dib);
    EXPECT_EQ(palette.GetNumEntries(), 3u);
    TBitmap bitmap(dib);
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 2);

    TMemoryDC memory;
    memory.SelectObject(bitmap);
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {{0, 0, RGB(255, 0, 0)},
                            {1, 0, RGB(255, 0, 0)},
                            {0, 1, RGB(0, 255, 0)},
                            {1, 1, RGB(0, 0, 255)}};
    for (const Pixel& p : pixels) {
        EXPECT_EQ(GetPixel(memory, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST_F(DrawingObjects, AMissingPictureIsThrownAsXmsg) {
    try {
        TDib missing(nullptr, 4242);
        ADD_FAILURE() << "no bitmap 4242, yet a TDib was made";
    } catch (const xmsg& e) {
        EXPECT_EQ(e.why(), "Bitmap resource 4242 is missing");
    }
}

}  // namespace
