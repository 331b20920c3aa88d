/*
 * Answers GetDeviceCaps with fixed values for a 32-bit true-colour raster display, except the size
 * entries. Those come from one screen size shared by every DC. SetGdiScreenSize replaces that
 * size, and every later query reports the new one, whatever DC it names.
 */
#include "platform/gdi/device_caps.h"

#include "platform/gdi/device_context.h"

namespace {

constexpr int kDotsPerInch = 96;

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

ScreenSize& Screen() {
    // The size is a function-local static, so the 1024x768 default exists before any caller sets a
    // size.
    static ScreenSize screen;
    return screen;
}

int Millimetres(int pixels) {
    // Converts pixels to millimetres at 96 dots per inch, rounding down: 1024 pixels gives 1024 *
    // 254 / 960 = 270.
    return pixels * 254 / (kDotsPerInch * 10);
}

}  // namespace

void SetGdiScreenSize(int width, int height) {
    Screen() = ScreenSize{width, height};
}

int GetDeviceCaps(HDC dc, int index) {
    if (FindDc(dc) == nullptr) {
        // An unknown DC gets 0, just as an unknown index does.
        return 0;
    }
    const ScreenSize& screen = Screen();
    switch (index) {
        case DRIVERVERSION:
            return 0x0400;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            return Millimetres(screen.width);
        case VERTSIZE:
            return Millimetres(screen.height);
        case HORZRES:
            return screen.width;
        case VERTRES:
            return screen.height;
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMBRUSHES:
        case NUMPENS:
        case NUMCOLORS:
            return -1;  // more than a table could list: true colour
        case NUMFONTS:
            return 0;
        case RASTERCAPS:
            // No RC_PALETTE: colours are drawn as given, palettes change nothing.
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT;
        case ASPECTX:
        case ASPECTY:
            return 36;
        case ASPECTXY:
            return 51;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kDotsPerInch;
        case SIZEPALETTE:
        case NUMRESERVED:
            return 0;
        case COLORRES:
            return 24;
        default:
            return 0;
    }
}
