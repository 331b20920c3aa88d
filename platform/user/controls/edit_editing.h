// Changes to an edit's text and selection. What the user types or pastes is held to the
// typing limit and, where the edit does not scroll, to what it can show; a refusal tells the
// parent EN_MAXTEXT. Every change of the text tells the parent EN_UPDATE and then EN_CHANGE.
// These may run the parent's code, which may destroy the edit: callers touch nothing of it
// afterwards.
#pragma once

#include <string>

#include "platform/user/controls/edit_state.h"
#include "platform/win_types.h"

// Moves the selection (clamped to the text, never between CR and LF) and scrolls the caret
// into view.
void SetEditSelection(HWND window, EditState& s, size_t anchor, size_t caret);

// A character typed (WM_CHAR): replaces the selection, or in overtype mode the next
// character; Enter and Ctrl+Enter break the line of a multi-line edit.
void TypeCharacter(HWND window, EditState& s, char c);
// Backspace and Delete: the selection, else the character before or after the caret (a line
// break as a whole).
void DeleteBackward(HWND window, EditState& s);
void DeleteForward(HWND window, EditState& s);

// The clipboard operations, through the display's clipboard. A password is never copied out.
void CopySelection(HWND window, const EditState& s);
void CutSelection(HWND window, EditState& s);
void PasteClipboard(HWND window, EditState& s);
void ClearSelection(HWND window, EditState& s);
// Swaps the text and selection with those before the last change; false when there is none.
bool UndoLastChange(HWND window, EditState& s);

// EM_REPLACESEL: the program's replacement, held to the typing limit only.
void ReplaceSelectionByProgram(HWND window, EditState& s, const std::string& text);
// WM_SETTEXT: the whole text as given, whatever its length; the caret goes to the start.
void SetEditText(HWND window, EditState& s, const std::string& text);
