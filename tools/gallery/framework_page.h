// The gallery's framework page: buttons that open a decorated frame with menu hints and mode
// indicators, a dialog with record transfer and a dialog with element transfer, all built on
// the class framework.
#pragma once

#include <string>

#include "platform/win_types.h"

void MakeFrameworkPage(HWND parent, const RECT& area, HINSTANCE instance);
void RegisterFrameworkPageClass(HINSTANCE instance);

// For the headless screenshots: each demo opened, drawn and written as DIR/framework_*.png.
bool WriteFrameworkScreenshots(const std::string& directory);
