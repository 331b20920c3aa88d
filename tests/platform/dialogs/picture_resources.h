// Bitmap resources for picture-button tests: 1450 and 2450, the normal and the pressed picture
// of button 450, each 36 by 36 pixels; the normal one has a teal face, the pressed one an
// orange face, both with a white envelope on them.
#pragma once

#include <cstdint>

constexpr int kPictureSize = 36;
constexpr std::uint32_t kNormalPictureFace = 0x008080;  // 0x00RRGGBB
constexpr std::uint32_t kPressedPictureFace = 0xFF8000;

void RegisterPictureResources();
