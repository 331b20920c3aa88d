/*
 * Maps the dialog ids that BorBtn captions know to small two-colour pixel pictures, with IDOK and
 * IDYES sharing one. ButtonGlyphSize gives a zero size for any other id, which is how PaintFace
 * leaves the glyph out. DrawButtonGlyph paints the picture in its colours, or etched when
 * disabled.
 */
#include "platform/user/bwcc/button_glyphs.h"

#include "platform/gdi/gdi.h"
#include "platform/user/internal/pixel_picture.h"
#include "platform/user/message_box_constants.h"

namespace {

// Must match the Help id that BorBtn's caption lookup uses.
constexpr int kHelpId = 998;

// '#' is a pixel in the glyph's colour, '+' one in its dark edge colour.
struct Glyph {
    COLORREF color;
    COLORREF edge;
    PixelPicture picture;
};

// Each picture's size comes from its own rows, so the pictures need not share one size.
constexpr Glyph kTick{RGB(0, 160, 0),
                      RGB(0, 96, 0),
                      {{"...........++", "..........+#+", ".........+##+", "........+##+.",
                        "+......+##+..", "#+....+##+...", "##+..+##+....", "+##++##+.....",
                        ".+####+......", "..+##+.......", "...++........", "............."}}};
constexpr Glyph kCross{RGB(224, 0, 0),
                       RGB(128, 0, 0),
                       {{"+#+......+#+", "##+#....#+##", "+###+..+###+", ".+###++###+.",
                         "..+######+..", "...+####+...", "...+####+...", "..+######+..",
                         ".+###++###+.", "+###+..+###+", "##+#....#+##", "+#+......+#+"}}};
constexpr Glyph kNoEntry{
    RGB(224, 0, 0),
    RGB(128, 0, 0),
    {{"....+++++....", "...+#####+...", "..###...###..", ".+###....##+.", "+#####....##+",
      "+#..###....#+", "+#...###...#+", "+#....###..#+", "+##....#####+", ".+##....###+.",
      "..###...###..", "...+#####+...", "....+++++...."}}};
constexpr Glyph kQuestion{
    RGB(0, 0, 224),
    RGB(0, 0, 128),
    {{"..+#####+..", ".+##+++##+.", "+##+...+##+", "+##+...+##+", ".......+##+", "......+##+.",
      ".....+##+..", "....+##+...", "....+##+...", "...........", "....+##+...", "....+##+...",
      "....++++..."}}};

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

}  // namespace

GlyphSize ButtonGlyphSize(int id) {
    const Glyph* g = GlyphFor(id);
    return g ? GlyphSize{g->picture.Width(), g->picture.Height()} : GlyphSize{0, 0};
}

void DrawButtonGlyph(HDC dc, int id, int x, int y, bool enabled) {
    const Glyph* g = GlyphFor(id);
    // Drawing an id without a picture does nothing.
    if (!g) {
        return;
    }
    if (!enabled) {
        // Etched, as greyed text is, without the edges.
        DrawEtchedPixelPicture(dc, g->picture, x, y);
        return;
    }
    // '#' maps to the glyph colour and every other character passed in maps to the edge colour;
    // which characters reach the lambda is up to DrawPixelPicture.
    DrawPixelPicture(dc, g->picture, x, y, [g](char c) -> std::optional<COLORREF> {
        return c == '#' ? g->color : g->edge;
    });
}
