// Walking a line of text character by character, with '&' prefixes and tab stops. Internal to
// GDI; shared by measuring and drawing so both always agree.
#pragma once

#include "platform/gdi/font_face.h"

struct TextLayoutOptions {
    bool prefix = false;      // '&' marks the next character; "&&" stands for one '&'
    bool showMarks = true;    // draw the marks (off for hidden prefixes)
    bool expandTabs = false;  // '\t' moves to the next tab stop
    int tabWidth = 0;         // pixels between tab stops
};

// Calls visit(c, x, advance, marked) for each character shown, with x its pen offset from the
// start of the line; returns the width of the line. Allocates nothing.
template <typename Visit>
int WalkText(const FontFace& face, const char* text, int count, const TextLayoutOptions& options,
             Visit&& visit) {
    int x = 0;
    for (int i = 0; i < count; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        bool marked = false;
        if (options.prefix && c == '&') {
            if (i + 1 >= count) {
                break;  // a last, lone '&' shows nothing
            }
            c = static_cast<unsigned char>(text[++i]);
            marked = c != '&';
        }
        int advance = face.GlyphFor(c).advance;
        if (c == '\t' && options.expandTabs && options.tabWidth > 0) {
            advance = (x / options.tabWidth + 1) * options.tabWidth - x;
        }
        visit(c, x, advance, marked && options.showMarks);
        x += advance;
    }
    return x;
}

inline int MeasureText(const FontFace& face, const char* text, int count,
                       const TextLayoutOptions& options) {
    return WalkText(face, text, count, options, [](unsigned char, int, int, bool) {});
}
