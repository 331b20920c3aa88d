#include "platform/display/display_choice.h"

#include <memory>

#include "platform/display/display_driver.h"
#include "platform/display/headless/headless_driver.h"

void ChooseDisplay() {
    // The X11 display takes its place here, for a run with $DISPLAY set, once it exists; until
    // then every run is headless.
    InstallDisplay(std::make_unique<headless::HeadlessDriver>());
}
