#include "platform/user/controls/standard_controls.h"

void RegisterStandardControls() {
    // Each control adds its own registration here.
}
