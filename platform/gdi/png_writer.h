// Screenshots: part of a surface written as an 8-bit RGB PNG file.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

// Writes the part of area inside the surface; false when nothing of it is inside or the file
// cannot be written.
bool WritePng(const Surface& surface, const RECT& area, const std::string& path);
