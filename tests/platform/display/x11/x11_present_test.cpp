// What the window layer draws reaches the X server pixel for pixel: the whole window when it
// shows, then only what changed; through shared memory where the server has MIT-SHM, and
// through plain image requests on a server without it.
#include <cstdio>
#include <string>

#include "platform/gdi/gdi.h"
#include "tests/platform/display/x11/x11_test_support.h"
// Xlib last: its names would shadow the program's.
#include "platform/display/x11/xlib.h"

namespace {

int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// As colours are written: red, green, blue.
unsigned Rgb(COLORREF c) {
    return static_cast<unsigned>(GetRValue(c)) << 16 | static_cast<unsigned>(GetGValue(c)) << 8 |
           GetBValue(c);
}

class X11Present : public X11Test {
protected:
    XDisplay* Peer() { return static_cast<XDisplay*>(peer_); }

    bool ServerHasSharedMemory() { return XShmQueryExtension(Peer()) != False; }

    // Where the X window's pixels differ from what the layer has drawn of the window (frame
    // included: no window manager here); empty when nowhere.
    std::string FirstDifference(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        int width = r.right - r.left;
        int height = r.bottom - r.top;
        XImage* image = XGetImage(Peer(), XWindow(window), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image) {
            return "no image of the window";
        }
        std::string difference;
        HDC dc = GetWindowDC(window);
        for (int y = 0; y < height && difference.empty(); ++y) {
            for (int x = 0; x < width; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                COLORREF shown = RGB(pixel >> ShiftOf(image->red_mask) & 0xFF,
                                     pixel >> ShiftOf(image->green_mask) & 0xFF,
                                     pixel >> ShiftOf(image->blue_mask) & 0xFF);
                COLORREF drawn = GetPixel(dc, x, y);
                if (shown != drawn) {
                    char text[96];
                    std::snprintf(text, sizeof text, "at %d,%d the server shows #%06X, not #%06X",
                                  x, y, Rgb(shown), Rgb(drawn));
                    difference = text;
                    break;
                }
            }
        }
        ReleaseDC(window, dc);
        XDestroyImage(image);
        return difference;
    }

    void ShowsWhatTheLayerDrew() {
        HWND w = CreateWindowExA(0, kRecordingClass, "Pixels", WS_OVERLAPPEDWINDOW, 100, 100, 320,
                                 240, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(w, SW_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return driver_->HasShown(w); }));
        struct Step {
            const char* name;
            RECT area;  // client coordinates
            COLORREF colour;
        };
        // Each a part of the window only, so only it is put on the server again.
        const Step steps[] = {
            {"a red band", RECT{0, 0, 300, 40}, RGB(255, 0, 0)},
            {"a green square", RECT{20, 60, 60, 100}, RGB(0, 160, 0)},
            {"a blue dot at the far corner", RECT{290, 190, 295, 195}, RGB(10, 20, 250)},
            {"grey over part of the square", RECT{40, 80, 120, 150}, RGB(128, 128, 128)},
        };
        EXPECT_EQ(FirstDifference(w), "") << "as shown";
        for (const Step& s : steps) {
            HDC dc = GetDC(w);
            HBRUSH brush = CreateSolidBrush(s.colour);
            FillRect(dc, &s.area, brush);
            DeleteObject(brush);
            ReleaseDC(w, dc);
            std::string difference;
            PumpUntil([&] { return (difference = FirstDifference(w)).empty(); }, 2000);
            EXPECT_EQ(difference, "") << s.name;
        }
        DestroyWindow(w);
    }

    void SetUp() override {
        X11Test::SetUp();
        RegisterRecordingClass(0,
                               reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));
    }
};

class X11PresentWithoutSharedMemory : public X11Present {
protected:
    static void SetUpTestSuite() { StartServer({"-extension", "MIT-SHM"}); }
};

TEST_F(X11Present, ThroughSharedMemory) {
    ASSERT_TRUE(ServerHasSharedMemory());
    ShowsWhatTheLayerDrew();
}

TEST_F(X11PresentWithoutSharedMemory, ThroughImageRequests) {
    ASSERT_FALSE(ServerHasSharedMemory());
    ShowsWhatTheLayerDrew();
}

}  // namespace
