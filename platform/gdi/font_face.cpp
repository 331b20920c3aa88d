/*
 * Realizes one font at one pixel size with FreeType. Load reads the file's vertical design
 * metrics, picks pixels per em so that a requested cell height comes out exactly, fills the
 * TEXTMETRICA, then renders each of the 256 ANSI bytes into one coverage pool indexed by per-glyph
 * offsets. Blank builds similar metrics from fixed proportions when no file loads, giving advances
 * but no images.
 */
#include "platform/gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace {

// The code points of the Windows ANSI characters 0x80-0x9F; 0 where the code page has none.
constexpr char32_t kAnsiHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes 0x80-0x9F go through the table; every other byte is its own code point, and a 0 result is
// skipped by Load.
char32_t CodePointOf(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) {
        return kAnsiHighControls[c - 0x80];
    }
    return c;
}

// Control characters take no room and show nothing.
bool Invisible(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Initialized once on first call; if that fails it stays null for the whole run, so every Load
// returns null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            made = nullptr;
        }
        return made;
    }();
    return library;
}

// Closes the face when loading is over: every glyph is copied out by then.
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// Rounds to the nearest pixel: 1854 units at 13 ppem and 2048 units per em gives 24102 / 2048 =
// 11.77, so 12.
int Scaled(double units, int ppem, double unitsPerEm) {
    return static_cast<int>(std::lround(units * ppem / unitsPerEm));
}

// The font's vertical extents in font units, as the platform reads them: the OS/2 "Windows"
// ascent and descent when there are any.
struct DesignMetrics {
    double unitsPerEm;
    double ascent;
    double descent;
    double lineGap;  // beyond ascent + descent
    double averageWidth;
    double strikeout;
};

DesignMetrics ReadDesignMetrics(FT_Face face) {
    DesignMetrics m{};
    // FreeType's descender is negative below the baseline, so it is negated to a distance; the
    // OS/2 values replace both when they sum above zero.
    m.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    m.ascent = face->ascender;
    m.descent = -face->descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m.ascent = os2->usWinAscent;
        m.descent = os2->usWinDescent;
        m.averageWidth = os2->xAvgCharWidth;
        m.strikeout = os2->yStrikeoutPosition;
    }
    if (hhea != nullptr) {
        double hheaExtent = hhea->Ascender - hhea->Descender;
        // The hhea gap shrinks by however much the chosen extent exceeds the hhea one, never below
        // zero: extent 2288 against hhea 2288 keeps a gap of 67, against 2400 it drops to 0.
        m.lineGap = std::max(0.0, hhea->Line_Gap - ((m.ascent + m.descent) - hheaExtent));
    }
    if (m.ascent + m.descent <= 0) {
        m.ascent = m.unitsPerEm * 0.8;
        m.descent = m.unitsPerEm * 0.2;
    }
    return m;
}

int PixelsPerEm(const FontRequest& request, const DesignMetrics& m) {
    if (request.cellHeight > 0) {
        // Scales so ascent plus descent fills the cell: cell 16, 2048 units per em, extent 2288
        // gives 14.32, so 14 ppem, and never under 1.
        long ppem = std::lround(request.cellHeight * m.unitsPerEm / (m.ascent + m.descent));
        return static_cast<int>(std::max(1L, ppem));
    }
    return std::max(1, request.pixelsPerEm);
}

void FillCommonMetrics(TEXTMETRICA& tm, const FontRequest& request) {
    tm.tmWeight = request.weight;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmCharSet = ANSI_CHARSET;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const FontRequest& request) {
    FT_Library library = Library();
    if (library == nullptr || request.file.path.empty()) {
        return nullptr;
    }
    FT_Face raw = nullptr;
    if (FT_New_Face(library, request.file.path.c_str(), request.file.index, &raw) != 0) {
        return nullptr;
    }
    FacePtr face(raw);
    // Bitmap-only faces are refused; FacePtr closes the face on this and every later return.
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) == 0) {
        return nullptr;
    }
    FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE);
    DesignMetrics design = ReadDesignMetrics(face.get());
    int ppem = PixelsPerEm(request, design);
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(ppem)) != 0) {
        return nullptr;
    }

    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<FontFace> result(new FontFace());
    TEXTMETRICA& tm = result->metrics_;
    FillCommonMetrics(tm, request);
    tm.tmAscent = Scaled(design.ascent, ppem, design.unitsPerEm);
    // With a cell height the descent is the remainder, so rounding cannot move tmHeight off it:
    // cell 16, ppem 14, ascent 1854 gives 13, descent 3, internal leading 2.
    tm.tmDescent = request.cellHeight > 0 ? request.cellHeight - tm.tmAscent
                                          : Scaled(design.descent, ppem, design.unitsPerEm);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - ppem);
    tm.tmExternalLeading = Scaled(design.lineGap, ppem, design.unitsPerEm);
    tm.tmItalic = static_cast<BYTE>(request.slanted || request.file.italic);
    bool fixedPitch = FT_IS_FIXED_WIDTH(face.get());
    // The fixed-pitch bit is set here only for faces that are not fixed-width.
    tm.tmPitchAndFamily = static_cast<BYTE>((fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR |
                                            TMPF_TRUETYPE | (fixedPitch ? FF_MODERN : FF_SWISS));
    // FreeType's underline position is negative below the baseline, so it is negated; both values
    // are held at 1 pixel or more.
    result->underlineOffset_ =
        std::max(1, Scaled(-face->underline_position, ppem, design.unitsPerEm));
    result->lineThickness_ =
        std::max(1, Scaled(face->underline_thickness, ppem, design.unitsPerEm));
    result->strikeoutOffset_ = design.strikeout > 0
                                   ? Scaled(design.strikeout, ppem, design.unitsPerEm)
                                   : std::max(1, tm.tmAscent / 3);

    // Hinted outlines snap stems and heights to whole pixels, which is what keeps small UI
    // text crisp; grey coverage then smooths the curves without blurring the stems.
    FT_Int32 loadFlags = request.antialiased ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO;
    FT_Render_Mode renderMode = request.antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    int maxAdvance = 0;
    // Roughly what the printable glyphs cover, so the pool seldom grows while they render.
    result->pool_.reserve(static_cast<size_t>(ppem) * static_cast<size_t>(ppem) * 100);
    // The slot is fetched before the skips, so control characters, unmapped bytes and glyphs that
    // fail to load or render keep a zero advance and no bitmap.
    for (int c = 0; c < 256; ++c) {
        auto ch = static_cast<unsigned char>(c);
        Glyph& glyph = result->glyphs_[ch];
        char32_t code = CodePointOf(ch);
        if (Invisible(ch) || code == 0) {
            continue;
        }
        FT_UInt index = FT_Get_Char_Index(face.get(), code);
        if (FT_Load_Glyph(face.get(), index, loadFlags) != 0) {
            continue;
        }
        FT_GlyphSlot slot = face->glyph;
        if (request.slanted) {
            FT_GlyphSlot_Oblique(slot);
        }
        if (request.emboldened) {
            FT_GlyphSlot_Embolden(slot);
        }
        if (FT_Render_Glyph(slot, renderMode) != 0) {
            continue;
        }
        const FT_Bitmap& bitmap = slot->bitmap;
        // The advance is 26.6 fixed point; adding 32 before the shift rounds, so 460 gives 7.
        glyph.advance = static_cast<std::int16_t>((slot->advance.x + 32) >> 6);
        glyph.left = static_cast<std::int16_t>(slot->bitmap_left);
        glyph.top = static_cast<std::int16_t>(slot->bitmap_top);
        glyph.width = static_cast<std::uint16_t>(bitmap.width);
        glyph.height = static_cast<std::uint16_t>(bitmap.rows);
        // Each glyph's bytes follow on from the current end of the pool, width times height of
        // them.
        glyph.offset = static_cast<std::uint32_t>(result->pool_.size());
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* in =
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                // Mono rows pack eight pixels per byte, highest bit first, and each bit widens to
                // 0 or 255 so both modes share one coverage format; rows step by pitch.
                std::uint8_t coverage =
                    bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                        ? static_cast<std::uint8_t>(((in[col / 8] >> (7 - col % 8)) & 1) ? 255 : 0)
                        : in[col];
                result->pool_.push_back(coverage);
            }
        }
        maxAdvance = std::max<int>(maxAdvance, glyph.advance);
    }
    result->pool_.shrink_to_fit();
    tm.tmMaxCharWidth = maxAdvance;
    int xWidth = result->glyphs_['x'].advance;
    // Without an OS/2 average width, the advance of 'x' is used.
    tm.tmAveCharWidth = design.averageWidth > 0
                            ? std::max(1, Scaled(design.averageWidth, ppem, design.unitsPerEm))
                            : xWidth;
    return result;
}

std::unique_ptr<FontFace> FontFace::Blank(const FontRequest& request) {
    std::unique_ptr<FontFace> result(new FontFace());
    // Cell 16 gives ppem 12, ascent 11, descent 5, internal leading 4, average width 6, maximum
    // 12.
    int ppem = request.cellHeight > 0 ? std::max(1, request.cellHeight * 4 / 5)
                                      : std::max(1, request.pixelsPerEm);
    TEXTMETRICA& tm = result->metrics_;
    FillCommonMetrics(tm, request);
    tm.tmAscent = (ppem * 9 + 5) / 10;
    tm.tmDescent = request.cellHeight > 0 ? request.cellHeight - tm.tmAscent : (ppem * 3 + 5) / 10;
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - ppem);
    tm.tmAveCharWidth = std::max(1, ppem / 2);
    tm.tmMaxCharWidth = ppem;
    // Each byte from 0x20 up except 0x7F advances by the average width, including bytes Load would
    // skip; glyph sizes stay zero, so nothing is drawn.
    for (int c = 0x20; c < 256; ++c) {
        if (c != 0x7F) {
            result->glyphs_[static_cast<size_t>(c)].advance =
                static_cast<std::int16_t>(tm.tmAveCharWidth);
        }
    }
    return result;
}
