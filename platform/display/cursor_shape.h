// The pointer shapes a display is asked to show.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

enum class SystemCursor : std::uint8_t {
    Hidden,
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
    Image,  // a picture of the program's own, from its resources
};

// A program's own cursor picture: 0xAARRGGBB pixels, row after row.
struct CursorImage {
    int width = 0;
    int height = 0;
    POINT hotSpot{0, 0};
    std::vector<std::uint32_t> pixels;
};

struct CursorShape {
    SystemCursor shape = SystemCursor::Arrow;
    const CursorImage* image = nullptr;  // for SystemCursor::Image; owned by the window layer
};
