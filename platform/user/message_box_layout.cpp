/*
 * Turns measured sizes into the pixel rectangles of a message box. Margins and gaps are dialog
 * units scaled through ScaleRounded with the font's base width over 4 across and its base height
 * over 8 down. TextLeft is shared, so the wrap width that MessageBoxTextWidthLimit gives matches
 * where LayOutMessageBox places the text.
 */
#include "platform/user/message_box_layout.h"

#include <algorithm>

#include "platform/user/dialog_units.h"
#include "platform/user/message_box_icons.h"

namespace {

// Margins and gaps in dialog units, so that they grow with the font as the text does.
constexpr int kMarginX = 8;
constexpr int kMarginY = 8;
constexpr int kButtonGap = 4;

int Across(SIZE base, int units) {
    return ScaleRounded(units, base.cx, 4);
}

int Down(SIZE base, int units) {
    return ScaleRounded(units, base.cy, 8);
}

int TextLeft(SIZE base, bool icon) {
    return Across(base, kMarginX) + (icon ? kMessageBoxIconSize + Across(base, kMarginX) : 0);
}

}  // namespace

int MessageBoxTextWidthLimit(SIZE base, bool icon, int screenWidth) {
    // If a margin comes to 16 pixels, a 1024-wide screen with a picture allows 640 - 64 - 16 = 560
    // pixels of text.
    return screenWidth * 5 / 8 - TextLeft(base, icon) - Across(base, kMarginX);
}

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m) {
    int marginX = Across(m.baseUnits, kMarginX);
    int marginY = Down(m.baseUnits, kMarginY);
    int gap = Across(m.baseUnits, kButtonGap);
    MessageBoxLayout layout;

    int iconSize = m.icon ? kMessageBoxIconSize : 0;
    layout.icon = RECT{marginX, marginY, marginX + iconSize, marginY + iconSize};
    // A text lower than the picture is centred beside it.
    int textTop = marginY + std::max(0, (iconSize - m.text.cy) / 2);
    int textLeft = TextLeft(m.baseUnits, m.icon);
    layout.text = RECT{textLeft, textTop, textLeft + m.text.cx, textTop + m.text.cy};

    int row = m.buttons * m.button.cx + std::max(0, m.buttons - 1) * gap;
    int width = std::max({layout.text.right + marginX, row + 2 * marginX, m.captionWidth});
    int buttonsTop = std::max(layout.icon.bottom, layout.text.bottom) + marginY;
    // The row is centred in the widest need, which may be the text or the caption rather than the
    // buttons themselves.
    int x = (width - row) / 2;
    for (int i = 0; i < m.buttons; ++i) {
        layout.buttons.push_back(RECT{x, buttonsTop, x + m.button.cx, buttonsTop + m.button.cy});
        x += m.button.cx + gap;
    }
    layout.client = SIZE{width, buttonsTop + m.button.cy + marginY};
    return layout;
}
