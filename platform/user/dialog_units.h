// Dialog units: a template's positions and sizes scale with its font, a quarter of the font's
// average character width across and an eighth of its height down.
#pragma once

#include "platform/resources/dialog_template.h"
#include "platform/win_types.h"

// value * numerator / denominator rounded to the nearest, halves away from zero (as the
// platform's MulDiv does); 0 for a zero denominator.
int ScaleRounded(int value, int numerator, int denominator);

// The template's font at its point size on the 96 dots-per-inch screen; null for a template
// without DS_SETFONT or without a face, which uses the system font.
HFONT CreateTemplateFont(DWORD dialogStyle, const DialogFont& font);

// The base units of a font (null: the system font): the average width of the letters A-Z and
// a-z, and the font's cell height.
SIZE FontBaseUnits(HFONT font);

// A template rectangle (x, y, width, height in dialog units) in pixels.
RECT DialogUnitsToPixels(const DialogRect& units, SIZE baseUnits);
