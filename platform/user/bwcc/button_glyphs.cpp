#include "platform/user/bwcc/button_glyphs.h"

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/message_box_constants.h"

namespace {

constexpr int kHelpId = 998;

// '#' is a pixel in the glyph's colour, '+' one in its dark edge colour.
struct Glyph {
    COLORREF color;
    COLORREF edge;
    int height;
    const char* rows[14];
};

constexpr Glyph kTick{RGB(0, 160, 0),
                      RGB(0, 96, 0),
                      12,
                      {"...........++", "..........+#+", ".........+##+", "........+##+.",
                       "+......+##+..", "#+....+##+...", "##+..+##+....", "+##++##+.....",
                       ".+####+......", "..+##+.......", "...++........", "............."}};
constexpr Glyph kCross{RGB(224, 0, 0),
                       RGB(128, 0, 0),
                       12,
                       {"+#+......+#+", "##+#....#+##", "+###+..+###+", ".+###++###+.",
                        "..+######+..", "...+####+...", "...+####+...", "..+######+..",
                        ".+###++###+.", "+###+..+###+", "##+#....#+##", "+#+......+#+"}};
constexpr Glyph kNoEntry{
    RGB(224, 0, 0),
    RGB(128, 0, 0),
    13,
    {"....+++++....", "...+#####+...", "..###...###..", ".+###....##+.", "+#####....##+",
     "+#..###....#+", "+#...###...#+", "+#....###..#+", "+##....#####+", ".+##....###+.",
     "..###...###..", "...+#####+...", "....+++++...."}};
constexpr Glyph kQuestion{
    RGB(0, 0, 224),
    RGB(0, 0, 128),
    13,
    {"..+#####+..", ".+##+++##+.", "+##+...+##+", "+##+...+##+", ".......+##+", "......+##+.",
     ".....+##+..", "....+##+...", "....+##+...", "...........", "....+##+...", "....+##+...",
     "....++++..."}};

const Glyph* GlyphFor(int id) {
    switch (id) {
        case IDOK:
        case IDYES:
            return &kTick;
        case IDCANCEL:
            return &kCross;
        case IDNO:
            return &kNoEntry;
        case kHelpId:
            return &kQuestion;
        default:
            return nullptr;
    }
}

int WidthOf(const Glyph& g) {
    return static_cast<int>(std::strlen(g.rows[0]));
}

void DrawPixels(HDC dc, const Glyph& g, int x, int y, bool edges, COLORREF color) {
    for (int row = 0; row < g.height; ++row) {
        for (int col = 0; g.rows[row][col] != '\0'; ++col) {
            char c = g.rows[row][col];
            if (c == '#' || (edges && c == '+')) {
                SetPixelV(dc, x + col, y + row, color);
            }
        }
    }
}

}  // namespace

GlyphSize ButtonGlyphSize(int id) {
    const Glyph* g = GlyphFor(id);
    return g ? GlyphSize{WidthOf(*g), g->height} : GlyphSize{0, 0};
}

void DrawButtonGlyph(HDC dc, int id, int x, int y, bool enabled) {
    const Glyph* g = GlyphFor(id);
    if (!g) {
        return;
    }
    if (!enabled) {
        // Etched, as greyed text is: white under the shadow colour.
        DrawPixels(dc, *g, x + 1, y + 1, false, GetSysColor(COLOR_3DHILIGHT));
        DrawPixels(dc, *g, x, y, false, GetSysColor(COLOR_3DSHADOW));
        return;
    }
    for (int row = 0; row < g->height; ++row) {
        for (int col = 0; g->rows[row][col] != '\0'; ++col) {
            char c = g->rows[row][col];
            if (c == '#' || c == '+') {
                SetPixelV(dc, x + col, y + row, c == '#' ? g->color : g->edge);
            }
        }
    }
}
