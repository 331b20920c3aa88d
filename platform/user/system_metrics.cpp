/*
 * Answers metric queries with fixed pixel sizes, except the screen-based ones, which read the
 * display's current screen size on every call. Any index not listed here gives 0, including
 * swapped mouse buttons and menu drop alignment.
 */
#include "platform/user/system_metrics.h"

#include "platform/display/display_driver.h"

int GetSystemMetrics(int index) {
    // This is read once per call, so a resized screen shows up in the next query.
    SIZE screen = Display().ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
        case SM_CXMAXTRACK:
            return screen.cx;
        case SM_CYSCREEN:
        case SM_CYMAXTRACK:
            return screen.cy;
        case SM_CYFULLSCREEN:  // the height a maximized window's client can have
            // 19 is the caption height this function gives for SM_CYCAPTION, so a 768-pixel screen
            // gives 749.
            return screen.cy - 19;
        case SM_CXMAXIMIZED:
            // A maximized window overhangs the screen by the 4-pixel frame (SM_CXFRAME) on each
            // side, so a 1024-pixel width becomes 1032.
            return screen.cx + 2 * 4;
        case SM_CYMAXIMIZED:
            // The same overhang applies vertically, so 768 becomes 776.
            return screen.cy + 2 * 4;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
        case SM_CXSMICON:
        case SM_CYSMICON:
            // Scroll bar arrows, thumbs and small icons all share one 16-pixel size.
            return 16;
        case SM_CYCAPTION:
        case SM_CYMENU:
            return 19;
        case SM_CXBORDER:
        case SM_CYBORDER:
        case SM_CXFOCUSBORDER:
        case SM_CYFOCUSBORDER:
        case SM_MOUSEPRESENT:
        case SM_MOUSEWHEELPRESENT:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
        case SM_CMOUSEBUTTONS:
            return 3;
        case SM_CXFRAME:
        case SM_CYFRAME:
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
        case SM_CXDRAG:
        case SM_CYDRAG:
            return 4;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXSIZE:
        case SM_CYSIZE:
        case SM_CXMENUSIZE:
        case SM_CYMENUSIZE:
            return 18;
        case SM_CYSMCAPTION:
        case SM_CXSMSIZE:
        case SM_CYSMSIZE:
            return 15;
        case SM_CXMIN:
        case SM_CXMINTRACK:
            return 112;
        case SM_CYMIN:
        case SM_CYMINTRACK:
            return 27;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return 75;
        case SM_CXMINIMIZED:
            return 160;
        case SM_CYMINIMIZED:
            return 24;
        case SM_CXMENUCHECK:
        case SM_CYMENUCHECK:
            return 13;
        case SM_SWAPBUTTON:
        case SM_MENUDROPALIGNMENT:
        default:
            return 0;
    }
}
