// Xlib and the extensions this display uses, for the files of the X11 display only.
//
// Xlib calls its connection type Display, the very name the window layer gives the function
// that returns the display in use; the two could not be seen in one file. Xlib's type is read
// as XDisplay instead. Include this after the program's own headers.
#pragma once

#define Display XDisplay
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#undef Display
// X names a constant of XQueryBestSize CursorShape, the name of the display's pointer shapes.
#undef CursorShape
