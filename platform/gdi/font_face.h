// One font realized at one pixel size: its metrics and every glyph of the ANSI character set
// rendered once, up front, so drawing text never loads, renders or allocates. Internal to GDI.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/font_match.h"
#include "platform/gdi/fonts.h"

struct FontRequest {
    FontFile file;
    int pixelsPerEm = 0;
    int cellHeight = 0;  // > 0: tmHeight must come out as this (a positive lfHeight)
    LONG weight = FW_NORMAL;
    bool emboldened = false;  // bold asked, the file is not bold: thicken the outlines
    bool slanted = false;     // italic asked, the file is upright: slant the outlines
    bool antialiased = true;
};

class FontFace {
public:
    struct Glyph {
        std::int16_t advance = 0;  // pixels to the next character
        std::int16_t left = 0;     // bitmap's left edge from the pen position
        std::int16_t top = 0;      // bitmap's top row above the baseline
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::uint32_t offset = 0;  // first coverage byte in the face's pool
    };

    // Null when the font file cannot be opened or has no usable outlines.
    static std::unique_ptr<FontFace> Load(const FontRequest& request);
    // A face with the asked size and metrics but no glyph images, for when no font file can
    // be read at all: text still measures and lays out, and draws nothing.
    static std::unique_ptr<FontFace> Blank(const FontRequest& request);

    const Glyph& GlyphFor(unsigned char c) const { return glyphs_[c]; }
    // Coverage, 0 (none) to 255 (full), row after row, width bytes per row.
    const std::uint8_t* Coverage(const Glyph& g) const { return pool_.data() + g.offset; }

    const TEXTMETRICA& Metrics() const { return metrics_; }
    int Ascent() const { return metrics_.tmAscent; }
    int Height() const { return metrics_.tmHeight; }
    // Distances from the baseline, in pixels, and the stroke thickness.
    int UnderlineOffset() const { return underlineOffset_; }  // below the baseline
    int StrikeoutOffset() const { return strikeoutOffset_; }  // above the baseline
    int LineThickness() const { return lineThickness_; }

private:
    FontFace() = default;

    std::array<Glyph, 256> glyphs_{};
    std::vector<std::uint8_t> pool_;
    TEXTMETRICA metrics_{};
    int underlineOffset_ = 1;
    int strikeoutOffset_ = 3;
    int lineThickness_ = 1;
};
