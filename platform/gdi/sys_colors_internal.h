// Hooks between the system colours and the rest of GDI. Internal.
#pragma once

#include "platform/win_types.h"

// GDI's reset drops the table the brushes lived in; this forgets their handles too.
void ForgetSysColorBrushes();

// A brush handle may carry a system colour index plus one (what window classes and FillRect
// accept); this turns such a value into the system brush, and leaves real handles alone.
HBRUSH ResolveBrushHandle(HBRUSH brush);
