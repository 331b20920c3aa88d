// Flags the layer adds to WINDOWPOS for WM_WINDOWPOSCHANGED, so that its default knows whether
// WM_SIZE and WM_MOVE are due (the platform's own values for them).
#pragma once

#include "platform/win_types.h"

constexpr UINT kClientSizeUnchanged = 0x0800;
constexpr UINT kClientMoveUnchanged = 0x1000;

// Tells the display whether a top-level window is on screen (shown and not minimized).
struct Window;
void TellDisplayShown(Window* window);
