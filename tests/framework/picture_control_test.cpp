// A control bound to a dialog's placeholder static can take over its painting: once it asks
// to paint through the framework, its Paint draws a palette picture from the resources and the
// static's own frame is no longer drawn.
#include <array>

#include "framework/control.h"
#include "framework/dc.h"
#include "framework/dialog.h"
#include "framework/dib.h"
#include "framework/gdi_objects.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/resources/bitmap_resource.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_registry.h"
#include "tests/framework/framework_fixture.h"

namespace {

constexpr int kPictureId = 1501;
constexpr int kPlaceholderDialog = 25000;
constexpr int kWidth = 8;  // a multiple of 4: the rows need no padding
constexpr int kHeight = 4;
constexpr COLORREF kLeft = RGB(0, 128, 128);  // the left half of the picture
constexpr COLORREF kRight = RGB(255, 128, 0);
constexpr size_t kBmpSize = 14 + 40 + 256 * 4 + kWidth * kHeight;

// An 8-bit picture with a full 256-entry colour table, left half one colour, right half another.
constexpr std::array<unsigned char, kBmpSize> MakeBmp() {
    std::array<unsigned char, kBmpSize> b{};
    auto put32 = [&b](size_t at, unsigned v) {
        for (size_t i = 0; i < 4; ++i) {
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<unsigned>(kBmpSize));
    put32(10, 14 + 40 + 256 * 4);
    put32(14, 40);
    put32(18, kWidth);
    put32(22, kHeight);
    b[26] = 1;
    b[28] = 8;
    put32(46, 256);
    put32(50, 256);
    auto colour = [&b](size_t index, COLORREF c) {  // table entries are blue, green, red, 0
        b[54 + 4 * index] = GetBValue(c);
        b[54 + 4 * index + 1] = GetGValue(c);
        b[54 + 4 * index + 2] = GetRValue(c);
    };
    colour(7, kLeft);
    colour(200, kRight);
    for (size_t row = 0; row < kHeight; ++row) {
        for (size_t x = 0; x < kWidth; ++x) {
            b[14 + 40 + 256 * 4 + row * kWidth + x] = x < kWidth / 2 ? 7 : 200;
        }
    }
    return b;
}
constexpr auto kBmp = MakeBmp();

constexpr DialogItemTemplate kPlaceholderItems[] = {
    {.className = "STATIC",
     .id = kPictureId,
     .text = "Text",
     .rect = {0, 0, 60, 30},
     .style = 0x50020007},  // child, visible, group, black frame
};
constexpr DialogTemplate kPlaceholder{.style = 0x90800040,  // pop-up, visible, thin border
                                      .rect = {20, 20, 60, 30},
                                      .font = {8, "MS Sans Serif"},
                                      .items = kPlaceholderItems};
constexpr Resource kResources[] = {BitmapResource(kPictureId, kBmp),
                                   DialogResource(kPlaceholderDialog, kPlaceholder)};

// Draws a one-pixel shadow line along its top and the picture below and right of it.
class TPicture : public TControl {
public:
    TPicture(TWindow* parent, bool takeOver)
        : TControl(parent, kPictureId),
          dib_(nullptr, kPictureId),
          bitmap_(dib_),
          palette_(dib_),
          takeOver_(takeOver) {}

protected:
    void SetupWindow() override {
        TControl::SetupWindow();
        PaintThroughFramework(takeOver_);
    }
    void Paint(TDC& dc, bool, RECT&) override {
        TPen shadow(GetSysColor(COLOR_BTNSHADOW));
        dc.SelectObject(shadow);
        MoveToEx(dc, kWidth + 1, 0, nullptr);
        LineTo(dc, -1, 0);
        TMemoryDC memory(dc);
        memory.SelectObject(bitmap_);
        dc.SelectObject(palette_);
        RealizePalette(dc);
        BitBlt(dc, 1, 1, bitmap_.Width(), bitmap_.Height(), memory, 0, 0, SRCCOPY);
        dc.RestoreObjects();
    }

private:
    TDib dib_;
    TBitmap bitmap_;
    TPalette palette_;
    bool takeOver_;
};

std::uint32_t PixelAt(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    return headless::ScreenPixel(at);
}

class PictureControl : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterResources(kResources);
    }
};

TEST_F(PictureControl, ItsOwnPaintReplacesTheStaticsFrameOnlyWhenItAsks) {
    const std::uint32_t frame = PixelFromColorRef(GetSysColor(COLOR_WINDOWFRAME));
    for (bool takeOver : {true, false}) {
        SCOPED_TRACE(takeOver ? "taken over" : "left to the static");
        TDialog dialog(nullptr, kPlaceholderDialog);
        auto* picture = new TPicture(&dialog, takeOver);
        dialog.Create();
        headless::Pump();
        HWND item = picture->GetHandle();
        ASSERT_EQ(item, GetDlgItem(dialog.GetHandle(), kPictureId));
        RECT client{};
        GetClientRect(item, &client);
        ASSERT_GT(client.right, kWidth + 4);
        std::uint32_t rightEdge = PixelAt(item, client.right - 1, client.bottom / 2);
        if (takeOver) {
            EXPECT_EQ(PixelAt(item, 0, 0), PixelFromColorRef(GetSysColor(COLOR_BTNSHADOW)));
            EXPECT_EQ(PixelAt(item, 1, 1), PixelFromColorRef(kLeft));
            EXPECT_EQ(PixelAt(item, kWidth, kHeight), PixelFromColorRef(kRight));
            EXPECT_NE(rightEdge, frame) << "the static's frame is not drawn";
        } else {
            EXPECT_EQ(PixelAt(item, 0, 0), frame);
            EXPECT_EQ(rightEdge, frame);
        }
        dialog.Destroy();
    }
}

}  // namespace
