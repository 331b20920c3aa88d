/*
 * Sizes, reads and draws pictures held as rows of characters. Drawing sets pixels one at a time,
 * asking the ink function for each character other than '.'. The one-colour and etched forms are
 * built on that general form.
 */
#include "platform/user/internal/pixel_picture.h"

#include <cstring>

#include "platform/gdi/gdi.h"

int PixelPicture::Width() const {
    // Width comes from the first row alone; a picture with no rows is 0 wide.
    return rows[0] ? static_cast<int>(std::strlen(rows[0])) : 0;
}

int PixelPicture::Height() const {
    int height = 0;
    while (height < kMaxRows && rows[height]) {
        ++height;
    }
    return height;
}

char PixelPicture::At(int col, int row) const {
    if (col < 0 || row < 0 || row >= Height() || col >= Width()) {
        return '.';
    }
    return rows[row][col];
}

void DrawPixelPicture(HDC dc, const PixelPicture& picture, int x, int y,
                      const std::function<std::optional<COLORREF>(char)>& ink) {
    for (int row = 0; row < PixelPicture::kMaxRows && picture.rows[row]; ++row) {
        // Each row is walked to its own terminator, not to Width.
        for (int col = 0; picture.rows[row][col] != '\0'; ++col) {
            char c = picture.rows[row][col];
            if (c == '.') {
                continue;
            }
            if (std::optional<COLORREF> color = ink(c)) {
                SetPixelV(dc, x + col, y + row, *color);
            }
        }
    }
}

void DrawPixelPicture(HDC dc, const PixelPicture& picture, int x, int y, COLORREF color) {
    DrawPixelPicture(dc, picture, x, y, [color](char c) {
        return c == '#' ? std::optional<COLORREF>(color) : std::nullopt;
    });
}

void DrawEtchedPixelPicture(HDC dc, const PixelPicture& picture, int x, int y) {
    // The highlight is drawn first, one pixel down and right, and the shadow over it, so the
    // highlight shows only along the lower-right edges.
    DrawPixelPicture(dc, picture, x + 1, y + 1, GetSysColor(COLOR_3DHILIGHT));
    DrawPixelPicture(dc, picture, x, y, GetSysColor(COLOR_3DSHADOW));
}
