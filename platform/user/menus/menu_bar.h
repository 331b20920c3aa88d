// A window's menu bar in its frame: where it is, and drawing it as the open menu shows it.
#pragma once

#include "platform/win_types.h"

// The bar's rectangle on the screen; empty when the window shows no menu bar.
RECT MenuBarOnScreen(HWND window);
// Draws the bar again now (the frame draws it too, whenever it draws itself).
void RepaintMenuBar(HWND window);
// Hooks the bar into the frame the layer draws: its drawing, presses on it, and the menu keys
// (the window menu's too). The class registry does it when it starts and after each reset;
// doing it again changes nothing.
void PlugInMenuBar();
