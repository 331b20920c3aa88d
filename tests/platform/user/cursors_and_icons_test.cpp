// Cursors and icons: the system's cursors by name, the program's own cursors and icons from its
// resources, what the display is told to show and how icons are drawn.
#include <cstring>
#include <vector>

#include "platform/display/headless/headless_driver.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/user/window_test_support.h"

namespace {

constexpr WORD kHelpCursorId = 24000;
constexpr WORD kFrameIconId = 1001;

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// A 32 x 32 monochrome .cur (hot spot (5, 7)) or .ico file: a black square in the top-left
// quarter, the rest transparent.
std::vector<unsigned char> PictureFile(bool cursor) {
    std::vector<unsigned char> f;
    PutLe(f, 0, 2);  // reserved
    PutLe(f, cursor ? 2 : 1, 2);
    PutLe(f, 1, 2);  // one image
    f.push_back(32);
    f.push_back(32);
    f.push_back(0);
    f.push_back(0);
    PutLe(f, cursor ? 5 : 1, 2);  // hot spot x, or colour planes
    PutLe(f, cursor ? 7 : 1, 2);  // hot spot y, or bits per pixel
    PutLe(f, 40 + 8 + 128 + 128, 4);
    PutLe(f, 22, 4);
    PutLe(f, 40, 4);  // BITMAPINFOHEADER
    PutLe(f, 32, 4);
    PutLe(f, 64, 4);  // the colour image and the mask
    PutLe(f, 1, 2);
    PutLe(f, 1, 2);
    for (int i = 0; i < 6; ++i) {
        PutLe(f, 0, 4);
    }
    PutLe(f, 0x000000, 4);                // black
    PutLe(f, 0xFFFFFF, 4);                // white
    for (int row = 0; row < 32; ++row) {  // colour bits, bottom row first: all black
        PutLe(f, 0, 4);
    }
    for (int row = 0; row < 32; ++row) {  // mask: opaque (0) only in the top-left quarter
        bool top = row >= 16;
        PutLe(f, top ? 0xFFFF0000u : 0xFFFFFFFFu, 4);
    }
    return f;
}

class Cursors : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        static const std::vector<unsigned char> cursor = PictureFile(true);
        static const std::vector<unsigned char> icon = PictureFile(false);
        static const Resource resources[] = {CursorResource(kHelpCursorId, cursor),
                                             IconResource(kFrameIconId, icon)};
        RegisterResources(resources);
    }
    void TearDown() override {
        ResetResources();
        WindowTest::TearDown();
    }
};

TEST_F(Cursors, SystemCursorsByName) {
    struct Case {
        LPCSTR name;
        SystemCursor shape;
    };
    const Case cases[] = {{IDC_ARROW, SystemCursor::Arrow},
                          {IDC_SIZEWE, SystemCursor::SizeWE},
                          {IDC_CROSS, SystemCursor::Cross},
                          {IDC_IBEAM, SystemCursor::IBeam},
                          {IDC_WAIT, SystemCursor::Wait}};
    for (const Case& c : cases) {
        HCURSOR cursor = LoadCursorA(nullptr, c.name);
        ASSERT_NE(cursor, nullptr);
        SetCursor(cursor);
        EXPECT_EQ(headless::Driver().Cursor().shape, c.shape);
        EXPECT_EQ(GetCursor(), cursor);
        EXPECT_TRUE(DestroyCursor(cursor));
        EXPECT_EQ(LoadCursorA(nullptr, c.name), cursor) << "system cursors stay";
    }
    SetCursor(nullptr);
    EXPECT_EQ(headless::Driver().Cursor().shape, SystemCursor::Hidden);
}

TEST_F(Cursors, ProgramCursorFromItsResources) {
    HCURSOR help = LoadCursorA(nullptr, MAKEINTRESOURCEA(kHelpCursorId));
    ASSERT_NE(help, nullptr);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(help), arrow);
    CursorShape shown = headless::Driver().Cursor();
    ASSERT_EQ(shown.shape, SystemCursor::Image);
    ASSERT_NE(shown.image, nullptr);
    EXPECT_EQ(shown.image->width, 32);
    EXPECT_EQ(shown.image->hotSpot.x, 5);
    EXPECT_EQ(shown.image->hotSpot.y, 7);
    EXPECT_EQ(shown.image->pixels[0], 0xFF000000u) << "opaque black, top left";
    EXPECT_EQ(shown.image->pixels[31 * 32 + 31] >> 24, 0u) << "transparent, bottom right";

    // Destroyed while showing, as context help does on Esc: the picture stays until the arrow
    // replaces it.
    EXPECT_TRUE(DestroyCursor(help));
    EXPECT_EQ(headless::Driver().Cursor().image->width, 32);
    SetCursor(arrow);
    EXPECT_FALSE(DestroyCursor(help)) << "gone now";
}

TEST_F(Cursors, IconsDrawWithTheirTransparencyAndShowInTheCaption) {
    HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(kFrameIconId));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(999)), nullptr);
    RegisterRecordingClass(0, reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    HWND w = MakeTopLevel("Icon", RECT{100, 100, 300, 300});
    headless::Pump();
    HDC dc = GetDC(w);
    EXPECT_TRUE(DrawIcon(dc, 10, 10, icon));
    ReleaseDC(w, dc);
    POINT blackCorner{10, 10};
    POINT seeThrough{10 + 31, 10 + 31};
    ClientToScreen(w, &blackCorner);
    ClientToScreen(w, &seeThrough);
    EXPECT_EQ(headless::ScreenPixel(blackCorner), 0u);
    EXPECT_EQ(headless::ScreenPixel(seeThrough), PixelFromColorRef(GetSysColor(COLOR_WINDOW)));

    // The caption shows the window's icon in its system-menu box, scaled to 16 x 16: black in
    // its top-left quarter, the caption's colour elsewhere.
    SendMessageA(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    headless::Pump();
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(w, WM_GETICON, ICON_BIG, 0)), icon);
    EXPECT_EQ(headless::ScreenPixel(POINT{100 + 4 + 2 + 2, 100 + 4 + 1 + 2}), 0u);
    EXPECT_EQ(headless::ScreenPixel(POINT{100 + 4 + 2 + 13, 100 + 4 + 1 + 13}),
              PixelFromColorRef(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_TRUE(DestroyIcon(icon));
}

}  // namespace
