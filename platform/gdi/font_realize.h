// From a logical font to the face that draws it. Internal to GDI.
#pragma once

#include "platform/gdi/font_face.h"
#include "platform/gdi/font_object.h"

struct DeviceContext;

// Realized faces are shared by every font that asks for the same thing and live for the whole
// run; the font remembers its face after the first call. Never fails: without any usable font
// file the face measures text but draws no glyphs.
const FontFace& RealizeFont(FontObject& font);

// The face of the font selected into the DC.
const FontFace& SelectedFace(DeviceContext& dc);
// The logical font selected into the DC (for underline and strike-out).
const LOGFONTA& SelectedLogFont(DeviceContext& dc);
