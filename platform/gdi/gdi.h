// Everything GDI offers, for code that draws.
#pragma once

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/fill.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/palettes.h"
#include "platform/gdi/pens_brushes.h"
#include "platform/gdi/pixel.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/surface_dc.h"
#include "platform/gdi/sys_colors.h"
