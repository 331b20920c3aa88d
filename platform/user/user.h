// Everything the window layer offers: windows, messages, timers, input, cursors, painting and
// the metrics of what it draws.
#pragma once

#include "platform/user/cursor.h"
#include "platform/user/draw_edge.h"
#include "platform/user/icon.h"
#include "platform/user/input.h"
#include "platform/user/menus/accelerator.h"
#include "platform/user/menus/menu.h"
#include "platform/user/message_box_constants.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/scroll_window.h"
#include "platform/user/scrollbar.h"
#include "platform/user/system_metrics.h"
#include "platform/user/timer.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/window_styles.h"
