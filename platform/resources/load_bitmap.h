// LoadBitmapA: a bitmap resource as a device bitmap of the screen's format.
#pragma once

#include "platform/win_types.h"

// A 32-bit device bitmap holding the registered bitmap's picture, or null when there is no such
// bitmap. The caller deletes it with DeleteObject.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
#define LoadBitmap LoadBitmapA
