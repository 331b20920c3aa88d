// The small pictures on the custom push buttons, beside their captions: a green tick for OK
// and Yes, a red cross for Cancel, a red no-entry sign for No, a blue question mark for Help.
#pragma once

#include "platform/win_types.h"

struct GlyphSize {
    int width;
    int height;
};

// The picture of a button id; {0, 0} for an id without one.
GlyphSize ButtonGlyphSize(int id);
// Draws it with its top-left corner at (x, y); disabled, it is drawn etched into the face.
void DrawButtonGlyph(HDC dc, int id, int x, int y, bool enabled);
