// The window classes that exist from the start, as on the real platform: the standard
// controls that dialog templates and programs name ("BUTTON", "EDIT", "STATIC", ...).
#pragma once

// Registers every standard control class. The class registry calls it when it starts and
// again after each reset, so programs and tests never call it themselves.
void RegisterStandardControls();
