// The pointer's shape on the X server follows the window layer: as the pointer moves over
// windows whose class cursors and WM_SETCURSOR answers differ, the server shows the arrow, the
// west-east sizing arrow, the cross, the text beam and the program's own context-help cursor.
// What the server shows is read back with XFixes, as a screen recorder would.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/display/x11/x11_test_support.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"
#define Display XDisplay
#include <X11/extensions/Xfixes.h>
#undef Display

namespace {

constexpr WORD kHelpCursorId = 24001;

// The context-help cursor: an arrow with a question mark, black on a white outline ('#'
// black, '.' white, anything else transparent); its hot spot is the arrow's tip.
const char* const kHelpArt[] = {
    ".",
    "..",
    ".#.",
    ".##.",
    ".###.",
    ".####.",
    ".#####.",
    ".######.        ......",
    ".#######.      .######.",
    ".########.    .##....##.",
    ".#####.....   .##.  .##.",
    ".##.##.        ..  .##.",
    ".#. .##.          .##.",
    "..  .##.          .##.",
    ".    .##.         ....",
    "     .##.         .##.",
    "      ..          ....",
};
constexpr int kSize = 32;

char ArtAt(int x, int y) {
    if (y >= static_cast<int>(std::size(kHelpArt))) {
        return ' ';
    }
    std::string row = kHelpArt[y];
    return x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : ' ';
}

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// The art as a 32 x 32 monochrome .cur file, hot spot (0, 0).
std::vector<unsigned char> HelpCursorFile() {
    std::vector<unsigned char> f;
    PutLe(f, 0, 2);
    PutLe(f, 2, 2);                       // a cursor
    PutLe(f, 1, 2);                       // one image
    for (int b : {kSize, kSize, 2, 0}) {  // width, height, colours, reserved
        f.push_back(static_cast<unsigned char>(b));
    }
    PutLe(f, 0, 2);  // hot spot
    PutLe(f, 0, 2);
    PutLe(f, 40 + 8 + 128 + 128, 4);
    PutLe(f, 22, 4);
    PutLe(f, 40, 4);  // BITMAPINFOHEADER
    PutLe(f, kSize, 4);
    PutLe(f, kSize * 2, 4);  // the colour image and the mask
    PutLe(f, 1, 2);
    PutLe(f, 1, 2);
    for (int i = 0; i < 6; ++i) {
        PutLe(f, 0, 4);
    }
    PutLe(f, 0x000000, 4);  // index 0 black, 1 white
    PutLe(f, 0xFFFFFF, 4);
    for (bool mask : {false, true}) {
        for (int y = kSize - 1; y >= 0; --y) {  // bottom row first
            std::uint32_t bits = 0;
            for (int x = 0; x < kSize; ++x) {
                char c = ArtAt(x, y);
                bool set = mask ? (c != '#' && c != '.') : c == '.';
                bits |= (set ? 1u : 0u) << (31 - x);
            }
            PutLe(f, (bits >> 24) | (bits >> 8 & 0xFF00) | (bits << 8 & 0xFF0000) | (bits << 24),
                  4);
        }
    }
    return f;
}

// A cursor as the server shows it: premultiplied ARGB.
struct Shown {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Shown&) const = default;
};

Shown HelpCursorAsShown() {
    Shown s{kSize, kSize, 0, 0, {}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            char c = ArtAt(x, y);
            s.pixels.push_back(c == '#' ? 0xFF000000u : c == '.' ? 0xFFFFFFFFu : 0u);
        }
    }
    return s;
}

// Answers WM_SETCURSOR with the help cursor over its client area, as context help does.
HCURSOR g_helpCursor = nullptr;
HWND g_asksForHelp = nullptr;
bool AnswerWithHelpCursor(HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_SETCURSOR || window != g_asksForHelp || LOWORD(lParam) != HTCLIENT) {
        return false;
    }
    SetCursor(g_helpCursor);
    result = TRUE;
    return true;
}

class X11Cursor : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        static const std::vector<unsigned char> file = HelpCursorFile();
        static const Resource resources[] = {CursorResource(kHelpCursorId, file)};
        RegisterResources(resources);
        int eventBase = 0;
        int errorBase = 0;
        ASSERT_TRUE(XFixesQueryExtension(Peer(), &eventBase, &errorBase));
    }
    void TearDown() override {
        SetRecordingOverride(nullptr);
        X11Test::TearDown();
        ResetResources();
    }

    XDisplay* Peer() { return static_cast<XDisplay*>(peer_); }

    Shown OnScreen() {
        Shown s;
        XFixesCursorImage* image = XFixesGetCursorImage(Peer());
        if (!image) {
            return s;
        }
        s = Shown{image->width, image->height, image->xhot, image->yhot, {}};
        for (int i = 0; i < image->width * image->height; ++i) {
            s.pixels.push_back(static_cast<std::uint32_t>(image->pixels[i]));
        }
        XFree(image);
        return s;
    }

    // What the server shows for the X cursor of that name (the cursor theme's, else the
    // cursor font's glyph): shown on a window of the test's own under the pointer.
    Shown Named(const char* name, unsigned glyph) {
        XDisplay* d = Peer();
        XSetWindowAttributes a{};
        a.override_redirect = True;
        ::Window w = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 20, 20, 0, CopyFromParent,
                                   InputOnly, CopyFromParent, CWOverrideRedirect, &a);
        Cursor cursor = XcursorLibraryLoadCursor(d, name);
        if (!cursor) {
            cursor = XCreateFontCursor(d, glyph);
        }
        XDefineCursor(d, w, cursor);
        XMapRaised(d, w);
        XWarpPointer(d, None, w, 0, 0, 0, 0, 10, 10);
        XSync(d, False);
        Shown s = OnScreen();
        XDestroyWindow(d, w);
        XFreeCursor(d, cursor);
        XSync(d, False);
        return s;
    }
};

HCURSOR StandardCursor(LPCSTR name) {
    return LoadCursorA(nullptr, name);
}

TEST_F(X11Cursor, TheServerShowsTheCursorTheLayerChose) {
    const Shown arrow = Named("left_ptr", XC_left_ptr);
    const Shown sizeWE = Named("sb_h_double_arrow", XC_sb_h_double_arrow);
    const Shown cross = Named("crosshair", XC_crosshair);
    const Shown beam = Named("xterm", XC_xterm);
    const Shown help = HelpCursorAsShown();
    ASSERT_NE(arrow, cross) << "the references differ";

    g_helpCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(kHelpCursorId));
    ASSERT_NE(g_helpCursor, nullptr);
    HBRUSH white = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    RegisterRecordingClass(0, white, StandardCursor(IDC_ARROW));
    for (auto [name, cursor] : {std::pair{"CrossClass", IDC_CROSS}, {"BeamClass", IDC_IBEAM}}) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hCursor = StandardCursor(cursor);
        wc.hbrBackground = white;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    // Sizable and framed by the layer itself (no window manager here): its left border sizes.
    HWND top = CreateWindowExA(0, kRecordingClass, "Cursors", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                               300, nullptr, nullptr, nullptr, nullptr);
    auto child = [&](const char* className, int x) {
        return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE, x, 10, 80, 80, top, nullptr,
                               nullptr, nullptr);
    };
    HWND crossChild = child("CrossClass", 10);
    HWND beamChild = child("BeamClass", 100);
    g_asksForHelp = child(kRecordingClass, 190);
    SetRecordingOverride(AnswerWithHelpCursor);
    ShowWindow(top, SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return driver_->HasShown(top); }));

    auto centre = [](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    RECT frame;
    GetWindowRect(top, &frame);
    POINT client{0, 0};
    ClientToScreen(top, &client);
    struct Case {
        const char* where;
        POINT at;
        const Shown& expected;
    };
    const Case cases[] = {
        {"the top-level's client area", POINT{client.x + 350, client.y + 200}, arrow},
        {"a child of the cross's class", centre(crossChild), cross},
        {"the left sizing border", POINT{frame.left + 1, (frame.top + frame.bottom) / 2}, sizeWE},
        {"a child of the text beam's class", centre(beamChild), beam},
        {"a child that answers with the help cursor", centre(g_asksForHelp), help},
        {"back on the client area", POINT{client.x + 350, client.y + 200}, arrow},
    };
    for (const Case& c : cases) {
        Xdotool({"mousemove", std::to_string(c.at.x), std::to_string(c.at.y)});
        EXPECT_TRUE(PumpUntil([&] { return OnScreen() == c.expected; })) << c.where;
    }
}

}  // namespace
