// A sheet of text and shapes, written as gdi_samples.png in the build's tests/platform/gdi for
// a person to look at; the checks here only make sure every sample put something on the sheet.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/png_writer.h"
#include "tests/platform/gdi/text_fixture.h"

namespace {

// Replaces the fixture's 64 by 48 surface with a 520 by 300 one. The inherited DC is deleted and a
// new one made over the resized surface, so the fixture's teardown deletes the new DC.
class SampleSheetTest : public TextTest {
protected:
    void SetUp() override {
        // The base setup runs first, so GdiReset and the original DC exist before they are
        // replaced.
        TextTest::SetUp();
        DeleteSurfaceDC(dc_);
        surface_.Resize(kWidth, kHeight);
        dc_ = CreateSurfaceDC(&surface_, POINT{0, 0}, {RECT{0, 0, kWidth, kHeight}});
    }
    // Whether anything in the band differs from the band's first pixel.
    bool BandHasInk(int top, int bottom) const {
        // The band is compared with its own first pixel rather than kBackground, because the sheet
        // is filled with the button-face colour.
        std::uint32_t first = Pixel(0, top);
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (Pixel(x, y) != first) {
                    return true;
                }
            }
        }
        return false;
    }
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 300;
};

TEST_F(SampleSheetTest, RendersEverySampleAndWritesThePng) {
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc_, &all, GetSysColorBrush(COLOR_BTNFACE));
    struct Sample {
        LONG height;
        LONG weight;
        BYTE quality;
        const char* face;
    };
    const Sample samples[] = {
        {-11, FW_NORMAL, DEFAULT_QUALITY, "MS Sans Serif"},
        {-11, FW_BOLD, DEFAULT_QUALITY, "MS Sans Serif"},
        {-11, FW_NORMAL, NONANTIALIASED_QUALITY, "MS Sans Serif"},
        {-13, FW_NORMAL, DEFAULT_QUALITY, "Arial"},
        {-12, FW_NORMAL, DEFAULT_QUALITY, "Courier"},
    };
    int y = 4;
    for (const Sample& s : samples) {
        LOGFONTA lf{};
        lf.lfHeight = s.height;
        lf.lfWeight = s.weight;
        lf.lfQuality = s.quality;
        // At most LF_FACESIZE - 1 characters are copied, and the zeroed lf keeps the last byte as
        // the terminator.
        std::strncpy(lf.lfFaceName, s.face, LF_FACESIZE - 1);
        // UseFont deletes each earlier sample font once the next one is selected. The DC's
        // original font is put back at teardown.
        UseFont(CreateFontIndirectA(&lf));
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
        RECT line{4, y, kWidth - 4, y + 16};
        DrawTextA(dc_, "The quick brown fox jumps &over the lazy dog, 0123456789 &File", -1, &line,
                  DT_SINGLELINE | DT_VCENTER);
        // A grid line: normal and selected, as the mailbox list draws them.
        RECT normal{4, y + 17, 260, y + 32};
        RECT selected{262, y + 17, kWidth - 4, y + 32};
        SetBkMode(dc_, OPAQUE);
        SetBkColor(dc_, GetSysColor(COLOR_WINDOW));
        // ETO_OPAQUE with no text fills the rectangle in the current background colour, giving the
        // row its background before its text is drawn.
        ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &normal, "", 0, nullptr);
        DrawTextA(dc_, "Home  pop.example.com  12 new", -1, &normal, DT_SINGLELINE | DT_VCENTER);
        SetBkColor(dc_, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc_, GetSysColor(COLOR_HIGHLIGHTTEXT));
        ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &selected, "", 0, nullptr);
        DrawTextA(dc_, "Selected: Inbox (3)", -1, &selected,
                  DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        DrawFocusRect(dc_, &selected);
        // Only the text line is checked. Each sample takes 36 rows: 16 for text, a 1-row gap, 15
        // for the grid row and 4 of spacing.
        EXPECT_TRUE(BandHasInk(y, y + 16)) << s.face << " " << s.weight;
        y += 36;
    }

    // A raised title cell, a dotted XOR track line, a rectangle, and wrapped message text.
    RECT title{4, y, 104, y + 17};
    SelectObject(dc_, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // White top and left edges, each one pixel short of the far corner, with gray right and bottom
    // edges, make the cell look raised.
    PatBlt(dc_, title.left, title.top, title.right - title.left - 1, 1, PATCOPY);
    PatBlt(dc_, title.left, title.top, 1, title.bottom - title.top - 1, PATCOPY);
    SelectObject(dc_, reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    PatBlt(dc_, title.right - 1, title.top, 1, title.bottom - title.top, PATCOPY);
    PatBlt(dc_, title.left, title.bottom - 1, title.right - title.left, 1, PATCOPY);
    UseFont(MakeFont(-11, FW_BOLD));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 128));
    RECT titleText{title.left + 2, title.top + 2, title.right - 2, title.bottom - 2};
    DrawTextA(dc_, "Mailbox", -1, &titleText, 0x24);
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HPEN oldPen = SelectObject(dc_, dotted);
    // The dotted XOR line is drawn with an opaque white background, so its gaps are XORed too.
    SetROP2(dc_, R2_XORPEN);
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, RGB(255, 255, 255));
    MoveToEx(dc_, 130, y, nullptr);
    LineTo(dc_, 130, y + 60);
    // Going back to R2_COPYPEN keeps the Rectangle below from being XORed.
    SetROP2(dc_, R2_COPYPEN);
    SelectObject(dc_, oldPen);
    DeleteObject(dotted);
    SelectObject(dc_, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Rectangle(dc_, 150, y, 210, y + 40);
    SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    RECT message{230, y, 420, y + 60};
    // The message box is filled first, so the wrapped text sits on the window colour.
    FillRect(dc_, &message, GetSysColorBrush(COLOR_WINDOW));
    DrawTextA(dc_, "A message box text that needs word breaking to fit in its rectangle.", -1,
              &message, DT_WORDBREAK);
    // The check covers the band of the shapes and the wrapped text.
    EXPECT_TRUE(BandHasInk(y, y + 60));

    // The whole sheet is written to the path the macro names. The test fails if the file cannot be
    // written.
    EXPECT_TRUE(WritePng(surface_, all, BOXPEEK_GDI_SAMPLES_PNG));
}

}  // namespace
