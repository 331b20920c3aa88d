// The STATIC class: labels (left, centred or right-aligned, broken into lines at words),
// rectangles and frames, etched lines, and pictures (a bitmap or an icon). Labels take their
// colours from the parent through WM_CTLCOLORSTATIC; the mouse goes through them unless
// SS_NOTIFY asks for clicks.
#pragma once

void RegisterStaticClass();
