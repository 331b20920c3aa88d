// What a list box keeps: its lines, their selection, the caret (the line with the focus
// rectangle), the anchor of an extended selection, and how far it is scrolled. Shared by the
// list box's parts; each window's state lives with the window.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

// Line indexes travel in 16-bit fields (LB_ITEMFROMPOINT's low word, a -1 cut to 0xFFFF), as
// in the list box's 16-bit past: no list holds more lines than a signed 16-bit index reaches.
constexpr int kMaxListItems = 32767;

struct ListItem {
    std::string text;  // empty for an owner-drawn list without LBS_HASSTRINGS
    ULONG_PTR data = 0;
    bool selected = false;
};

enum class SelectionMode { Single, Multiple, Extended };

struct ListBoxState {
    HWND window = nullptr;
    std::vector<ListItem> items;
    int itemHeight = 0;
    int top = 0;     // the first line shown
    int caret = 0;   // the line with the focus rectangle
    int anchor = 0;  // where a Shift-extended selection starts
    int horizontalExtent = 0;
    int horizontalPos = 0;  // in percent of the extent beyond the width, 0 to 100
    int wheelRemainder = 0;
    HFONT font = nullptr;  // WM_SETFONT's; null draws with the layer's dialog font
    bool focused = false;
    bool focusHidden = false;    // the focus rectangle is off while the selection changes
    bool redraw = true;          // WM_SETREDRAW
    bool wantsVertical = false;  // made with WS_VSCROLL: the bar shows when lines overflow
    bool selecting = false;      // the left button is down and the selection follows it
    bool placingBars = false;    // showing a bar resizes the client, which places them again
};

// The state of a list box window, or null for any other window.
ListBoxState* ListBoxOf(HWND window);

DWORD ListStyle(const ListBoxState& box);
SelectionMode ModeOf(const ListBoxState& box);
bool OwnerDrawn(const ListBoxState& box);
bool HasStrings(const ListBoxState& box);
int ItemCount(const ListBoxState& box);
bool ValidIndex(const ListBoxState& box, int index);
// Lines that fit wholly in the client area (at least 1), and those that show at all.
int FullyVisibleCount(const ListBoxState& box);
int PartlyVisibleCount(const ListBoxState& box);
int ClientWidth(const ListBoxState& box);
int ClientHeight(const ListBoxState& box);
// How far the lines are shifted left by the horizontal scroll, in pixels.
int HorizontalOffset(const ListBoxState& box);
// The line's rectangle as the owner draws it: the device context is shifted left by the
// horizontal offset, and the rectangle spans the width or the extent, whichever is wider.
RECT ItemDrawRect(const ListBoxState& box, int index);
// The same in client coordinates (LB_GETITEMRECT).
RECT ItemClientRect(const ListBoxState& box, int index);
