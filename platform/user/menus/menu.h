// Menus: menu bars and their popups, built in code or loaded from the program's resources, the
// state of their items, and popups opened anywhere (TrackPopupMenu). The item flags (MF_*) are
// those of the menu templates (platform/resources/menu_template.h).
//
// A window's menu bar is drawn in its frame. A press on it, Alt or F10 alone, or Alt with an
// item's mnemonic letter opens it; the menu then runs its own loop until an item is chosen or
// the menu is left. Its owner gets WM_INITMENU once, WM_INITMENUPOPUP before each popup opens,
// WM_MENUSELECT as the highlight moves (0xFFFF in the flags and a null menu when it closes) and
// WM_ENTERIDLE (MSGF_MENU) whenever the loop waits; the chosen command is then POSTED to the
// owner as WM_COMMAND.
#pragma once

#include "platform/resources/menu_template.h"
#include "platform/win_types.h"

// More flags, as GetMenuState and WM_MENUSELECT report them.
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_MOUSESELECT = 0x8000;  // the highlight moved with the mouse

// TrackPopupMenu flags: where the popup lies against the point, and what choosing does.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;   // no WM_INITMENU/WM_INITMENUPOPUP/WM_MENUSELECT
constexpr UINT TPM_RETURNCMD = 0x0100;  // return the chosen command instead of posting it

HMENU CreateMenu();       // an empty menu bar
HMENU CreatePopupMenu();  // an empty popup
// Destroys the menu and the popups its items open.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// flags: MF_STRING, MF_SEPARATOR or MF_POPUP (idOrPopup is then the popup's handle), with
// MF_GRAYED, MF_DISABLED, MF_CHECKED. InsertMenuA puts the item before the one named by
// position (MF_BYPOSITION) or command; a position past the end appends.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
// Replaces the item; a popup it opened is destroyed unless it is the new item's popup.
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text);
// Takes the item out; DeleteMenu also destroys the popup it opened, RemoveMenu keeps it.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

// A menu bar built from the program's menu resource, or from a template.
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU LoadMenuIndirectA(const MenuTemplate* menuTemplate);

HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);  // -1 for a bad menu
// 0xFFFFFFFF for an item that opens a popup, and for a bad position.
UINT GetMenuItemID(HMENU menu, int position);
// The item's flags; for an item that opens a popup, the popup's item count in the high byte.
// 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies the text (with its '&' marks and shortcut) cut to max - 1 characters; returns the
// characters copied, or with a null buffer the text's length.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags);
// enable: MF_ENABLED, MF_GRAYED or MF_DISABLED, with MF_BYCOMMAND or MF_BYPOSITION. Returns
// the item's previous MF_GRAYED and MF_DISABLED bits, or 0xFFFFFFFF when there is no such item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// check: MF_CHECKED or MF_UNCHECKED; returns the previous MF_CHECKED bit, or 0xFFFFFFFF.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

// Gives a top-level window its menu bar (null takes it away; the old one is not destroyed);
// the frame makes room for it and the client area shrinks.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
// Draws the window's menu bar again after its items changed.
BOOL DrawMenuBar(HWND window);

// Opens the popup at a screen point for owner and runs the menu until an item is chosen or
// the menu is left. Returns the command with TPM_RETURNCMD (0 for none); otherwise posts it
// and returns TRUE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* ignored);
// Closes the menu that is open, as Esc to the top would; nothing is chosen.
BOOL EndMenu();

#define AppendMenu AppendMenuA
#define InsertMenu InsertMenuA
#define ModifyMenu ModifyMenuA
#define LoadMenu LoadMenuA
#define LoadMenuIndirect LoadMenuIndirectA
#define GetMenuString GetMenuStringA
