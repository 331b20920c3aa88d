// The standard list box ("ListBox"): a column of lines, its own texts or drawn by its owner,
// with single, multiple or extended selection, driven by LB_ messages, the mouse and the keys.
#pragma once

#include "platform/user/controls/listbox_styles.h"

// Part of the standard controls' registration.
void RegisterListBoxClass();
