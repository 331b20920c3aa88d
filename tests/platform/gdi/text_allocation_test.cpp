// Drawing text must not touch the heap once a font is in use: glyphs are rendered when the
// face is first realized and drawn from that cache ever after. This binary counts every
// allocation the program makes, so it runs on its own.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "tests/support/allocation_counter.h"

namespace {

long AllocationsDuring(void (*work)(HDC), HDC dc) {
    long before = HeapAllocations();
    work(dc);
    return HeapAllocations() - before;
}

TEST(TextAllocationTest, DrawingTextAllocatesNothingOnceTheFontIsRealized) {
    GdiReset();
    Surface surface;
    surface.Resize(300, 100);
    HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, {RECT{0, 0, 300, 100}});
    LOGFONTA lf{};
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirectA(&lf);
    HFONT old = SelectObject(dc, font);
    SIZE warm{};
    GetTextExtentPoint32A(dc, "x", 1, &warm);  // realizes the face

    struct Case {
        const char* name;
        void (*work)(HDC);
    };
    const Case cases[] = {
        {"DrawText with prefix, tabs and word breaks",
         [](HDC d) {
             RECT r{0, 0, 120, 100};
             DrawTextA(d, "&File\tand some words that wrap over lines", -1, &r,
                       DT_WORDBREAK | DT_EXPANDTABS);
         }},
        {"DrawText measuring",
         [](HDC d) {
             RECT r{0, 0, 120, 100};
             DrawTextA(d, "Abc", -1, &r, DT_CALCRECT | DT_CENTER);
         }},
        {"TextOut, opaque and underlined",
         [](HDC d) {
             SetBkMode(d, OPAQUE);
             TextOutA(d, 5, 40, "The quick brown fox jumps over the lazy dog", 43);
         }},
        {"ExtTextOut clipped",
         [](HDC d) {
             RECT r{0, 0, 50, 20};
             ExtTextOutA(d, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "Mailbox 12 new", 14, nullptr);
         }},
        {"extents and metrics",
         [](HDC d) {
             SIZE s{};
             GetTextExtentPoint32A(d, "pop.example.com", 15, &s);
             TEXTMETRICA tm{};
             GetTextMetricsA(d, &tm);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllocationsDuring(c.work, dc), 0) << c.name;
    }
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteSurfaceDC(dc);
    GdiReset();
}

}  // namespace
