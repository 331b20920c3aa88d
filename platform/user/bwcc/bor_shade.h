// "BorShade": the frames and lines that group a dialog's controls (styles in custom_controls.h).
// It draws only its lines and caption, never its inside, so the controls it encloses show
// through; the mouse passes through it to the dialog.
#pragma once

bool RegisterShadeClass();
