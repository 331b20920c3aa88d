/*
 * Turns keys, characters and the mouse into caret moves and edits of an EditState. Every caret
 * move ends in SetEditSelection through MoveTo, which clamps the position, keeps it out of a CR LF
 * pair and scrolls the caret into view; text changes go to the edit_editing functions. s.goalX
 * holds the x that Up, Down, Page Up and Page Down keep to, and other keys, characters and clicks
 * reset it to -1. A drag starts only when the mouse-down really took the capture.
 */
#include "platform/user/controls/edit_input.h"

#include <algorithm>

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_editing.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/edit_view.h"
#include "platform/user/input.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"

namespace {

// GetKeyState sets its high bit, making the value negative, while the key is down.
bool Held(int key) {
    return GetKeyState(key) < 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Ctrl with an arrow goes from word to word: back to the start of the word before, forward
// to the start of the next one.
size_t WordBefore(const std::string& t, size_t p) {
    // In "ab  cd" from 6, the first loop stops at once and the second goes back to 4; from 4, the
    // spaces take it to 2 and the word to 0.
    while (p > 0 && IsSpace(t[p - 1])) {
        --p;
    }
    while (p > 0 && !IsSpace(t[p - 1])) {
        --p;
    }
    return p;
}

size_t WordAfter(const std::string& t, size_t p) {
    // From inside or at the start of a word, the rest of the word is passed and then the spaces
    // after it, landing on the next word's first character or the end.
    while (p < t.size() && !IsSpace(t[p])) {
        ++p;
    }
    while (p < t.size() && IsSpace(t[p])) {
        ++p;
    }
    return p;
}

size_t CharacterBefore(const std::string& t, size_t p) {
    if (p == 0) {
        return 0;
    }
    // A CR LF pair is one step: in "x\r\n", from 3 the caret goes to 1, never to 2 between the
    // two.
    return (p >= 2 && t[p - 1] == '\n' && t[p - 2] == '\r') ? p - 2 : p - 1;
}

size_t CharacterAfter(const std::string& t, size_t p) {
    if (p >= t.size()) {
        return t.size();
    }
    return (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') ? p + 2 : p + 1;
}

// Moves the caret; with Shift the anchor stays and the selection grows or shrinks.
void MoveTo(HWND window, EditState& s, size_t position, bool extend) {
    SetEditSelection(window, s, extend ? s.anchor : position, position);
}

// Up and Down (and a page of them) keep to the column they started from.
void MoveLines(HWND window, EditState& s, int lines, bool extend) {
    EditCanvas canvas(window, s);
    EditView view(window, s, canvas.Dc());
    POINT at = view.PointOf(s.caret);
    // The first of a run of vertical moves takes the caret's own x; later ones reuse the stored
    // goal, so passing a short line does not pull the caret left for good.
    int goal = s.goalX >= 0 ? s.goalX : at.x;
    int last = static_cast<int>(view.Lines().size()) - 1;
    int current = static_cast<int>(view.LineOf(s.caret));
    // The target line is clamped to the first and last, so a page past either end stops there.
    // PositionAt then picks the position at the goal x on that line's y.
    int target = std::clamp(current + lines, 0, last);
    POINT where{goal, at.y + (target - current) * view.LineHeight()};
    MoveTo(window, s, view.PositionAt(where), extend);
    // Stored after the move so the next Up or Down keeps the same column.
    s.goalX = goal;
}

void MoveHorizontally(HWND window, EditState& s, bool right, bool word, bool extend) {
    size_t p = s.caret;
    // Without Shift or Ctrl, an arrow over a selection only collapses it to the side it points to
    // and moves no further.
    if (!extend && !word && s.HasSelection()) {
        p = right ? s.SelectionEnd() : s.SelectionStart();  // the selection collapses
    } else if (word) {
        p = right ? WordAfter(s.text, p) : WordBefore(s.text, p);
    } else {
        p = right ? CharacterAfter(s.text, p) : CharacterBefore(s.text, p);
    }
    MoveTo(window, s, p, extend);
}

void MoveToLineEdge(HWND window, EditState& s, bool end, bool wholeText, bool extend) {
    if (wholeText) {
        MoveTo(window, s, end ? s.text.size() : 0, extend);
        return;
    }
    EditCanvas canvas(window, s);
    EditView view(window, s, canvas.Dc());
    const EditLine& line = view.Lines()[view.LineOf(s.caret)];
    MoveTo(window, s, end ? line.end : line.start, extend);
}

void SelectWordAt(HWND window, EditState& s, size_t p) {
    size_t start = p;
    // The selection spreads from p over non-space characters both ways, so a p just after a word
    // selects that word.
    while (start > 0 && !IsSpace(s.text[start - 1])) {
        --start;
    }
    size_t end = p;
    while (end < s.text.size() && !IsSpace(s.text[end])) {
        ++end;
    }
    SetEditSelection(window, s, start, end);
}

size_t PositionAt(HWND window, const EditState& s, POINT client) {
    EditCanvas canvas(window, s);
    return EditView(window, s, canvas.Dc()).PositionAt(client);
}

}  // namespace

void EditKeyDown(HWND window, EditState& s, WPARAM key) {
    bool shift = Held(VK_SHIFT);
    bool control = Held(VK_CONTROL);
    bool multiLine = (StyleOf(window) & ES_MULTILINE) != 0;
    // Only the vertical keys keep goalX, so a run of Up and Down holds its column while any other
    // key forgets it.
    if (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT) {
        s.goalX = -1;
    }
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            MoveHorizontally(window, s, key == VK_RIGHT, control, shift);
            break;
        case VK_UP:
        case VK_DOWN:
            // A single line has no lines above or below: the arrows go along it.
            if (multiLine) {
                MoveLines(window, s, key == VK_DOWN ? 1 : -1, shift);
            } else {
                // In a single-line edit, Down acts as Right and Up as Left, with Ctrl for words
                // and Shift for extending.
                MoveHorizontally(window, s, key == VK_DOWN, control, shift);
            }
            break;
        case VK_PRIOR:
        case VK_NEXT:
            if (multiLine) {
                EditCanvas canvas(window, s);
                int page = EditView(window, s, canvas.Dc()).VisibleLines();
                MoveLines(window, s, key == VK_NEXT ? page : -page, shift);
            }
            break;
        case VK_HOME:
        case VK_END:
            MoveToLineEdge(window, s, key == VK_END, control, shift);
            break;
        case VK_DELETE:
            if (shift) {
                CutSelection(window, s);
            } else {
                DeleteForward(window, s);
            }
            break;
        case VK_INSERT:
            // Insert alone toggles overtype: the keyboard state keeps that, typing reads it.
            if (shift) {
                PasteClipboard(window, s);
            } else if (control) {
                CopySelection(window, s);
            }
            break;
        default:
            break;
    }
}

void EditCharacter(HWND window, EditState& s, char c) {
    // Ctrl with a letter arrives as WM_CHAR holding the letter's place in the alphabet: 'A' - '@'
    // is 1, which is Ctrl+A.
    constexpr char kSelectAll = 'A' - '@';
    constexpr char kCopy = 'C' - '@';
    constexpr char kPaste = 'V' - '@';
    constexpr char kCut = 'X' - '@';
    constexpr char kUndo = 'Z' - '@';
    s.goalX = -1;
    switch (c) {
        case kSelectAll:
            SetEditSelection(window, s, 0, s.text.size());
            return;
        case kCopy:
            CopySelection(window, s);
            return;
        case kPaste:
            PasteClipboard(window, s);
            return;
        case kCut:
            CutSelection(window, s);
            return;
        case kUndo:
            UndoLastChange(window, s);
            return;
        case '\b':
            DeleteBackward(window, s);
            return;
        case '\r':
        case '\n':
            TypeCharacter(window, s, c);
            return;
        // Tab is typed only in a multi-line edit; TypeCharacter itself drops Enter in a
        // single-line one.
        case '\t':
            if (StyleOf(window) & ES_MULTILINE) {
                TypeCharacter(window, s, c);
            }
            return;
        default:
            // Other control characters (Escape, Ctrl with other keys) type nothing.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                TypeCharacter(window, s, c);
            }
            return;
    }
}

void EditMouseDown(HWND window, EditState& s, POINT client, bool extend, bool doubleClick) {
    // The click becomes a text position first; a double-click selects the word there and starts no
    // drag.
    size_t p = PositionAt(window, s, client);
    s.goalX = -1;
    if (doubleClick) {
        SelectWordAt(window, s, p);
        return;
    }
    MoveTo(window, s, p, extend);
    // The drag flag follows whether the edit really holds the capture; moves then extend from the
    // anchor the click set.
    SetCapture(window);
    s.dragging = GetCapture() == window;
}

void EditMouseMove(HWND window, EditState& s, POINT client) {
    if (s.dragging) {
        MoveTo(window, s, PositionAt(window, s, client), true);
    }
}

void EditMouseUp(HWND window, EditState& s) {
    if (s.dragging) {
        s.dragging = false;
        if (GetCapture() == window) {
            ReleaseCapture();
        }
    }
}
