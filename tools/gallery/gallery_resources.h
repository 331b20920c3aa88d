// The gallery's pictures, made when it starts and registered as resources: its window icon
// (an envelope with a red "new mail" dot, at 32 and 16 pixels) and the two faces of the
// picture button in the custom-controls dialog.
#pragma once

#include "platform/win_types.h"

constexpr WORD kGalleryIconId = 1;
// The picture button's id; its faces are the bitmaps 1000 and 2000 above it.
constexpr int kPictureButtonId = 310;

void RegisterGalleryResources();
