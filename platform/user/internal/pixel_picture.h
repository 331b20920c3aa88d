// Small pictures drawn pixel by pixel from rows of characters: the check and radio marks, the
// caption boxes' glyphs, the custom buttons' glyphs, the letters on the message-box icons.
// '.' is a pixel left alone; what the other characters stand for is up to the one drawing.
#pragma once

#include <functional>
#include <optional>

#include "platform/win_types.h"

struct PixelPicture {
    static constexpr int kMaxRows = 16;
    const char* rows[kMaxRows];  // all as long as the first; the rows after the last are null

    int Width() const;
    int Height() const;
    // The character at (col, row); '.' outside the picture.
    char At(int col, int row) const;
};

// Draws the picture with its top-left corner at (x, y), each pixel in the colour ink gives
// for its character; a character ink gives none for is left alone, as '.' always is.
void DrawPixelPicture(HDC dc, const PixelPicture& picture, int x, int y,
                      const std::function<std::optional<COLORREF>(char)>& ink);
// Its '#' pixels in one colour.
void DrawPixelPicture(HDC dc, const PixelPicture& picture, int x, int y, COLORREF color);
// Its '#' pixels etched into a 3D face, as greyed text is: white under the shadow colour.
void DrawEtchedPixelPicture(HDC dc, const PixelPicture& picture, int x, int y);
