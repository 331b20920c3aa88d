// The GDI repaint benchmark: a full repaint of an 800x600 window holding a 40-line owner-drawn
// list, as the mailbox grid paints it: each line filled by an opaque text output of no
// characters, three cells of text drawn with DrawText, and a focus rectangle on one line.
// Prints the median and best time of a repaint against the 2 ms target, and how many heap
// allocations one repaint made (the glyphs are cached, so drawing text makes none).
//
// gdi_paint_bench [--rounds N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLines = 40;
constexpr int kLineHeight = 15;
constexpr double kTargetMs = 2.0;

struct Cell {
    int left;
    int right;
    UINT format;
};
constexpr Cell kCells[3] = {{0, 180, DT_LEFT}, {181, 520, DT_LEFT}, {521, 620, DT_RIGHT}};

const char* const kTexts[3][4] = {
    {"Home", "Work &mail", "Old ISP", "Lists"},
    {"pop.example.com:110 user@example.com", "mail.example.org", "pop3.isp.net", "lists.example"},
    {"12 new", "0", "Error", "3 new"},
};

HFONT MakeRowFont() {
    LOGFONTA lf{};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return CreateFontIndirectA(&lf);
}

// One full repaint; returns the characters drawn.
long Repaint(Surface& surface, HFONT font, int focusLine) {
    HDC dc = CreateSurfaceDC(&surface, POINT{0, 0}, {RECT{0, 0, kWidth, kHeight}});
    HFONT old = SelectObject(dc, font);
    long characters = 0;
    for (int line = 0; line < kLines; ++line) {
        bool selected = line == focusLine;
        RECT item{0, line * kLineHeight, kWidth, (line + 1) * kLineHeight};
        SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &item, "", 0, nullptr);
        for (int c = 0; c < 3; ++c) {
            const char* text = kTexts[c][line % 4];
            RECT cell{kCells[c].left + 1, item.top, kCells[c].right - 1, item.bottom};
            DrawTextA(dc, text, -1, &cell, kCells[c].format | DT_SINGLELINE | DT_VCENTER);
            characters += static_cast<long>(std::strlen(text));
        }
        if (selected) {
            DrawFocusRect(dc, &item);
        }
    }
    SelectObject(dc, old);
    DeleteSurfaceDC(dc);
    surface.TakeDirty();
    return characters;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 500;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    Surface surface;
    surface.Resize(kWidth, kHeight);
    HFONT font = MakeRowFont();
    Repaint(surface, font, 0);  // realizes the font: its glyphs are rendered here, once

    long before = HeapAllocations();
    long characters = Repaint(surface, font, 1);
    long perRepaint = HeapAllocations() - before;

    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        auto start = std::chrono::steady_clock::now();
        Repaint(surface, font, r % kLines);
        auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    double median = ms[ms.size() / 2];
    std::printf("GDI full repaint, %dx%d, %d owner-drawn lines, 3 cells each (%ld characters)\n",
                kWidth, kHeight, kLines, characters);
    std::printf("  rounds %d   median %.3f ms   best %.3f ms   target < %.1f ms: %s\n", rounds,
                median, ms.front(), kTargetMs, median < kTargetMs ? "met" : "MISSED");
    std::printf("  heap allocations per repaint: %ld (the DC's own; none per glyph)\n", perRepaint);
    DeleteObject(font);
    return 0;
}
