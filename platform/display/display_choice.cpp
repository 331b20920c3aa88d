/*
 * Picks the display at start-up: the X11 driver when it opens, else a one-line error on stderr,
 * and no display is installed.
 */
#include "platform/display/display_choice.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/display/display_driver.h"
#include "platform/display/x11/x11_driver.h"

bool InstallDisplayForProgram(const char* programName) {
    std::unique_ptr<x11::X11Driver> driver = x11::X11Driver::Open();
    if (!driver) {
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY is reported as "not set", the same as a missing one.
        std::fprintf(stderr,
                     "%s: cannot open the X display (DISPLAY=%s); run it on a desktop, or check "
                     "mailboxes without windows with boxpeek-check\n",
                     programName, display && *display ? display : "not set");
        return false;
    }
    InstallDisplay(std::move(driver));
    return true;
}
