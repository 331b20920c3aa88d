/*
 * Lays out and draws text in a rectangle on a DC. Format unpacks the flags and any packed tab
 * width. LineBreaker then hands out one line at a time, breaking at CR, LF or CRLF and, with
 * DT_WORDBREAK, wrapping whole words to the rectangle's width. DrawTextA either only measures the
 * lines to resize the rectangle, with DT_CALCRECT, or places each line by the alignment flags and
 * draws its background, glyphs and prefix underlines, bounded by the rectangle unless DT_NOCLIP is
 * set. Measuring and drawing use the same TextLayoutOptions, so their widths agree.
 */
#include "platform/gdi/draw_text.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_realize.h"
#include "platform/gdi/text_layout.h"
#include "platform/gdi/text_render.h"

namespace {

// Tab stops every eight average characters unless the format says otherwise.
constexpr int kDefaultTabCharacters = 8;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

struct Format {
    UINT flags;
    int tabCharacters;

    explicit Format(UINT format) : flags(format), tabCharacters(kDefaultTabCharacters) {
        // With DT_TABSTOP the second byte is the tab width, not flags.
        if ((format & DT_TABSTOP) != 0) {
            // Example: DT_TABSTOP with 4 in the second byte gives four-character tabs. Clearing
            // that byte keeps Has from reading it as flags.
            tabCharacters = static_cast<int>((format >> 8) & 0xFF);
            flags = format & ~0xFF00u;
        }
    }
    bool Has(UINT flag) const { return (flags & flag) != 0; }
};

// One line at a time over the text: where the next line ends and where the one after starts.
class LineBreaker {
public:
    LineBreaker(const FontFace& face, const char* text, int count, const Format& format,
                const TextLayoutOptions& options, int width)
        : face_(face),
          text_(text),
          count_(count),
          singleLine_(format.Has(DT_SINGLELINE)),
          wordBreak_(format.Has(DT_WORDBREAK) && !format.Has(DT_SINGLELINE)),
          options_(options),
          width_(width) {}

    // The next line as [*begin, *end); false when the text is used up.
    bool Next(int* begin, int* end) {
        if (done_) {
            return false;
        }
        int hardEnd = pos_;
        // With DT_SINGLELINE, CR and LF are ordinary characters, so the whole text becomes one
        // line.
        while (hardEnd < count_ && (singleLine_ || !IsLineEnd(text_[hardEnd]))) {
            ++hardEnd;
        }
        // Word breaking never goes past the hard break, so a line end always ends a line.
        int lineEnd = wordBreak_ ? FitWords(hardEnd) : hardEnd;
        *begin = pos_;
        *end = lineEnd;
        pos_ = lineEnd;
        if (wordBreak_) {
            while (pos_ < hardEnd && text_[pos_] == ' ') {
                ++pos_;  // the spaces at a break belong to neither line
            }
        }
        // Line ends are consumed only when the line stopped at them, not at a wrap. A CR followed
        // by LF counts as one break.
        if (pos_ < count_ && IsLineEnd(text_[pos_]) && pos_ == hardEnd) {
            pos_ += (text_[pos_] == '\r' && pos_ + 1 < count_ && text_[pos_ + 1] == '\n') ? 2 : 1;
        } else if (pos_ >= count_) {
            // Text ending in a line end leaves pos_ at count_ without finishing, so the next call
            // returns one more, empty line. Empty text also gives one empty line.
            done_ = true;
        }
        return true;
    }

private:
    // The end of as many whole words from pos_ as fit the width; at least one word.
    int FitWords(int hardEnd) {
        int fitted = -1;
        int i = pos_;
        while (i < hardEnd) {
            int j = i;
            while (j < hardEnd && text_[j] == ' ') {
                ++j;
            }
            while (j < hardEnd && text_[j] != ' ') {
                ++j;
            }
            // The first word is taken without measuring, so a word wider than the box stands alone
            // on its line. Later words are measured from the line's start, leading spaces
            // included.
            if (fitted >= 0 && MeasureText(face_, text_ + pos_, j - pos_, options_) > width_) {
                break;
            }
            // Example: with "ab cd" and room only for "ab", fitted becomes 2, "ab cd" then
            // measures too wide, and the line ends at 2; Next skips the space that follows.
            fitted = j;
            i = j;
        }
        return fitted >= 0 ? fitted : hardEnd;
    }

    const FontFace& face_;
    const char* text_;
    int count_;
    bool singleLine_;
    bool wordBreak_;
    TextLayoutOptions options_;
    int width_;
    int pos_ = 0;
    bool done_ = false;
};

}  // namespace

int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* context = FindDc(dc);
    // Null text is allowed only with a count of 0.
    if (context == nullptr || rect == nullptr || (text == nullptr && count != 0)) {
        return 0;
    }
    if (count < 0) {
        // A negative count means the text is NUL-terminated.
        count = static_cast<int>(std::strlen(text));
    }
    Format f(format);
    const FontFace& face = SelectedFace(*context);
    TextLayoutOptions options;
    options.prefix = !f.Has(DT_NOPREFIX);
    options.showMarks = !f.Has(DT_HIDEPREFIX);
    options.expandTabs = f.Has(DT_EXPANDTABS);
    // Tab stops are in pixels: eight characters at an average width of 7 pixels give 56.
    options.tabWidth = f.tabCharacters * face.Metrics().tmAveCharWidth;
    // DT_EXTERNALLEADING adds the font's external leading between lines.
    int lineHeight =
        face.Height() + (f.Has(DT_EXTERNALLEADING) ? face.Metrics().tmExternalLeading : 0);
    int boxWidth = rect->right - rect->left;

    LineBreaker lines(face, text, count, f, options, boxWidth);
    int begin = 0;
    int end = 0;

    // DT_CALCRECT draws nothing. The rectangle becomes as wide as the widest line and as tall as
    // all the lines together, and that height is returned.
    if (f.Has(DT_CALCRECT)) {
        int widest = 0;
        int height = 0;
        while (lines.Next(&begin, &end)) {
            widest = std::max(widest, MeasureText(face, text + begin, end - begin, options));
            height += lineHeight;
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    // Single lines can sit at the middle or the bottom; more lines always start at the top.
    LONG y = rect->top;
    if (f.Has(DT_SINGLELINE) && f.Has(DT_VCENTER)) {
        // Example: top 0, bottom 100 and a 20-pixel line give y = 40.
        y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    } else if (f.Has(DT_SINGLELINE) && f.Has(DT_BOTTOM)) {
        y = rect->bottom - lineHeight;
    }
    LONG firstY = y;
    // Drawing is bounded by the rectangle in device coordinates unless DT_NOCLIP is set.
    RECT bounds = f.Has(DT_NOCLIP) ? kUnbounded : context->ToDevice(*rect);
    std::uint32_t colour = context->PixelOf(context->state.textColor);
    std::uint32_t background = context->PixelOf(context->state.bkColor);
    bool opaque = context->state.bkMode == OPAQUE;
    bool marksOnly = f.Has(DT_PREFIXONLY);
    int thickness = face.LineThickness();
    while (lines.Next(&begin, &end)) {
        int lineWidth = MeasureText(face, text + begin, end - begin, options);
        LONG x = rect->left;
        if (f.Has(DT_CENTER)) {
            // A line wider than the box gets a negative offset and overhangs on both sides.
            x = rect->left + (boxWidth - lineWidth) / 2;
        } else if (f.Has(DT_RIGHT)) {
            x = rect->right - lineWidth;
        }
        LONG left = context->DeviceX(x);
        LONG top = context->DeviceY(y);
        // DT_PREFIXONLY draws only the underlines, so it fills no background and draws no glyphs.
        if (opaque && !marksOnly) {
            // The opaque background covers the line's measured width and the font's height, not
            // the external leading.
            FillBounded(*context, RECT{left, top, left + lineWidth, top + face.Height()},
                        background, bounds);
        }
        LONG baseline = top + face.Ascent();
        WalkText(face, text + begin, end - begin, options,
                 [&](unsigned char c, int offset, int advance, bool marked) {
                     if (!marksOnly) {
                         DrawGlyph(*context, face, c, left + offset, baseline, colour, bounds);
                     }
                     if (marked) {
                         // A prefixed character is underlined across its advance, at the face's
                         // underline offset from the baseline.
                         LONG lineTop = baseline + face.UnderlineOffset();
                         FillBounded(*context,
                                     RECT{left + offset, lineTop, left + offset + advance,
                                          lineTop + thickness},
                                     colour, bounds);
                     }
                 });
        y += lineHeight;
    }
    // Returns the distance from the rectangle's top to the end of the last line: a centred single
    // line at y 40 that is 20 high returns 60.
    return static_cast<int>(y - (f.Has(DT_SINGLELINE) ? rect->top : firstY));
}
