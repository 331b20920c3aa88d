// What an EDIT window keeps between messages.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win_types.h"

// Until EM_LIMITTEXT says otherwise, this many characters can be typed.
constexpr size_t kDefaultEditLimit = 32767;

struct EditState {
    // The text; a multi-line edit has CR LF between its lines.
    std::string text;
    // The selection runs between anchor and caret in either order; the caret is the end that
    // moves. Both are character positions from 0 to text.size().
    size_t anchor = 0;
    size_t caret = 0;
    size_t limit = kDefaultEditLimit;  // what typing and pasting may make the text's length
    bool modified = false;
    bool focused = false;
    bool dragging = false;    // the left button went down in it and is still held
    char passwordChar = '*';  // shown for every character under ES_PASSWORD
    HFONT font = nullptr;     // WM_SETFONT's; null for the default
    int leftMargin = 2;
    int rightMargin = 2;
    // Scrolling: the first line shown at the top, and how many pixels the text is shifted
    // to the left.
    int firstLine = 0;
    int scrollX = 0;
    // Up and Down keep to the column where they started.
    int goalX = -1;
    // One step of undo: the text and selection before the last change; undoing swaps them.
    bool canUndo = false;
    std::string undoText;
    size_t undoAnchor = 0;
    size_t undoCaret = 0;

    size_t SelectionStart() const { return anchor < caret ? anchor : caret; }
    size_t SelectionEnd() const { return anchor < caret ? caret : anchor; }
    bool HasSelection() const { return anchor != caret; }
};
