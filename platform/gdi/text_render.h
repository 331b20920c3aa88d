// Putting glyphs and text decorations on a DC's surface. Internal to GDI.
#pragma once

#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

// No limit beyond the DC's own clipping.
constexpr RECT kUnbounded{-0x3FFFFFFF, -0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF};

// Blends the character's glyph in colour with its pen position at device x and its baseline at
// device y, inside bounds (device) and the DC's clipping.
void DrawGlyph(DeviceContext& dc, const FontFace& face, unsigned char c, LONG x, LONG baseline,
               std::uint32_t colour, const RECT& bounds);

// A solid rectangle (device) inside bounds and the DC's clipping: text backgrounds and lines.
void FillBounded(DeviceContext& dc, const RECT& rect, std::uint32_t colour, const RECT& bounds);
