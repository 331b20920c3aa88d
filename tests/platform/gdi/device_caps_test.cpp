/*
 * Checks that GetDeviceCaps reports the same 32-bit, 96-dpi, paletteless display for both the
 * screen DC and a memory DC, with HORZRES and VERTRES following SetGdiScreenSize.
 */
#include "platform/gdi/device_caps.h"

#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using DeviceCapsTest = GdiTest;

TEST_F(DeviceCapsTest, ReportsATrueColourDisplayAt96Dpi) {
    SetGdiScreenSize(800, 600);
    struct Case {
        int index;
        int expected;
    };
    const Case cases[] = {
        {LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {BITSPIXEL, 32}, {PLANES, 1},
        {HORZRES, 800},   {VERTRES, 600},   {NUMCOLORS, -1}, {SIZEPALETTE, 0},
    };
    HDC memory = CreateCompatibleDC(dc_);
    for (const Case& c : cases) {
        EXPECT_EQ(GetDeviceCaps(dc_, c.index), c.expected) << c.index;
        EXPECT_EQ(GetDeviceCaps(memory, c.index), c.expected) << c.index;
    }
    EXPECT_EQ(GetDeviceCaps(dc_, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_NE(GetDeviceCaps(dc_, RASTERCAPS) & RC_BITBLT, 0);
    DeleteDC(memory);
    // SetGdiScreenSize takes no DC, so the test sets the size back to 1024x768 itself before
    // ending.
    SetGdiScreenSize(1024, 768);
}

}  // namespace
