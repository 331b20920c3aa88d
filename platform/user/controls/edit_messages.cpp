/*
 * Answers the EM_ messages of an edit from its EditState. Positions come in through WPARAM or
 * LPARAM and are decoded by Position, where -1 picks a fallback; pairs go back packed in the low
 * and high words of the result. Each question about lines builds a Lines, a canvas with a view
 * laid out on it, for that one message, so the answer follows the current text, font and size.
 * Text and selection changes go through the edit_editing functions, and style changes go through
 * SetWindowLongA.
 */
#include "platform/user/controls/edit_messages.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_editing.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/edit_view.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace {

// EM_LIMITTEXT 0 lifts the limit as far as the platform goes.
constexpr size_t kSingleLineMaximum = 0x7FFFFFFE;
constexpr size_t kMultiLineMaximum = 0xFFFFFFFF;

// A character position in wParam or lParam; -1 means "none" or "the end" by message.
size_t Position(WPARAM value, size_t fallback) {
    // The value is cut to 32 bits and read as signed, so -1 or any value with its top bit set
    // picks the fallback, while 5 gives 5.
    auto signedValue = static_cast<long long>(static_cast<int>(static_cast<DWORD>(value)));
    return signedValue < 0 ? fallback : static_cast<size_t>(signedValue);
}

LRESULT PackWords(size_t low, size_t high) {
    // Each half is clamped to 0xFFFF, so a position of 70000 is reported as 65535.
    auto word = [](size_t v) { return static_cast<WORD>(std::min<size_t>(v, 0xFFFF)); };
    return static_cast<LRESULT>(MAKELONG(word(low), word(high)));
}

LRESULT GetSelection(const EditState& s, WPARAM wParam, LPARAM lParam) {
    // Either pointer may be null; each one given gets the full 32-bit position, unlike the clamped
    // return value.
    if (auto* start = reinterpret_cast<DWORD*>(wParam)) {
        *start = static_cast<DWORD>(s.SelectionStart());
    }
    if (auto* end = reinterpret_cast<DWORD*>(lParam)) {
        *end = static_cast<DWORD>(s.SelectionEnd());
    }
    return PackWords(s.SelectionStart(), s.SelectionEnd());
}

// EM_SETSEL: start -1 takes the selection away, end -1 means the end of the text; the
// caret goes to end.
void SetSelection(HWND window, EditState& s, WPARAM wParam, LPARAM lParam) {
    // The caret stays where it is when the selection is dropped. Any other negative start counts
    // as 0, so (0, -1) selects all, and SetEditSelection clamps values past the end.
    if (static_cast<int>(static_cast<DWORD>(wParam)) == -1) {
        SetEditSelection(window, s, s.caret, s.caret);
        return;
    }
    size_t end = Position(static_cast<WPARAM>(lParam), s.text.size());
    SetEditSelection(window, s, Position(wParam, 0), end);
}

void SetLimit(HWND window, EditState& s, WPARAM limit) {
    // The limit holds back typing, pasting and EM_REPLACESEL; WM_SETTEXT text is not cut to it.
    if (limit == 0) {
        s.limit = (StyleOf(window) & ES_MULTILINE) ? kMultiLineMaximum : kSingleLineMaximum;
    } else {
        s.limit = static_cast<size_t>(limit);
    }
}

// canvas is declared before view, so it is built first and its Dc() is live when the view is laid
// out; both last as long as the Lines.
struct Lines {
    EditCanvas canvas;
    EditView view;
    Lines(HWND window, const EditState& s) : canvas(window, s), view(window, s, canvas.Dc()) {}
};

// EM_GETLINE: the line's characters, without its line break and without a NUL, into a
// buffer whose first word gives its size.
LRESULT CopyLine(HWND window, const EditState& s, WPARAM index, LPARAM buffer) {
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out) {
        return 0;
    }
    // The size is read from the buffer's first word before the line's characters overwrite it. An
    // index past the last line copies nothing and returns 0.
    WORD size = 0;
    std::memcpy(&size, out, sizeof size);
    Lines lines(window, s);
    if (index >= lines.view.Lines().size()) {
        return 0;
    }
    const EditLine& line = lines.view.Lines()[index];
    size_t count = std::min<size_t>(line.end - line.start, size);  // bounded by the buffer
    std::memcpy(out, s.text.data() + line.start, count);
    return static_cast<LRESULT>(count);
}

LRESULT LineLength(HWND window, const EditState& s, WPARAM position) {
    Lines lines(window, s);
    // With line [10, 20) and selection [15, 30), selected = min(30, 20) - min(max(15, 10), 20) =
    // 5, so 10 - 5 = 5 comes back.
    if (static_cast<int>(static_cast<DWORD>(position)) == -1) {
        // The characters of the caret's line that are not selected.
        const EditLine& line = lines.view.Lines()[lines.view.LineOf(s.caret)];
        size_t selected = std::min(s.SelectionEnd(), line.end) -
                          std::min(std::max(s.SelectionStart(), line.start), line.end);
        return static_cast<LRESULT>(line.end - line.start - selected);
    }
    // Any other value is a character position, and the answer is the length of the line that holds
    // it.
    const EditLine& line = lines.view.Lines()[lines.view.LineOf(static_cast<size_t>(position))];
    return static_cast<LRESULT>(line.end - line.start);
}

LRESULT LineIndex(HWND window, const EditState& s, WPARAM line) {
    Lines lines(window, s);
    // -1 picks the caret's line; a line number past the last one gets -1 back.
    size_t index = static_cast<int>(static_cast<DWORD>(line)) == -1 ? lines.view.LineOf(s.caret)
                                                                    : static_cast<size_t>(line);
    return index < lines.view.Lines().size() ? static_cast<LRESULT>(lines.view.Lines()[index].start)
                                             : -1;
}

LRESULT CharacterFromPoint(HWND window, const EditState& s, LPARAM point) {
    Lines lines(window, s);
    size_t position = lines.view.PositionAt(MousePoint(point));
    // The low word holds the character at the point and the high word its line, both clamped to 16
    // bits.
    return PackWords(position, lines.view.LineOf(position));
}

LRESULT PointFromCharacter(HWND window, const EditState& s, WPARAM position) {
    if (position > s.text.size()) {
        return -1;
    }
    Lines lines(window, s);
    POINT p = lines.view.PointOf(static_cast<size_t>(position));
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

void ScrollLines(HWND window, EditState& s, LPARAM count) {
    Lines lines(window, s);
    int last = static_cast<int>(lines.view.Lines().size()) - 1;
    // max(0, last) keeps the range valid when the view has no lines and last is -1. Only lParam,
    // the vertical count, is read.
    s.firstLine = std::clamp(s.firstLine + static_cast<int>(count), 0, std::max(0, last));
    Repaint(window);
}

void SetReadOnly(HWND window, bool readOnly) {
    DWORD style = StyleOf(window);
    // The style bit is what ReadOnly and TypeCharacter check, so editing stops from the next key
    // on.
    style = readOnly ? (style | ES_READONLY) : (style & ~ES_READONLY);
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(style));
    Repaint(window);
}

void SetPasswordChar(HWND window, EditState& s, WPARAM c) {
    s.passwordChar = static_cast<char>(c);
    DWORD style = StyleOf(window);
    // A nonzero character sets ES_PASSWORD and zero clears it, keeping the style in step with
    // passwordChar.
    style = c ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD);
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(style));
    Repaint(window);
}

void SetMargins(HWND window, EditState& s, WPARAM which, LPARAM widths) {
    auto bits = static_cast<std::uintptr_t>(widths);
    if (which & EC_LEFTMARGIN) {
        // EC_USEFONTINFO carries both margin bits and sets each margin to 2; otherwise the left
        // width comes from the low word and the right from the high word.
        s.leftMargin = which == EC_USEFONTINFO ? 2 : LOWORD(bits);
    }
    if (which & EC_RIGHTMARGIN) {
        s.rightMargin = which == EC_USEFONTINFO ? 2 : HIWORD(bits);
    }
    Repaint(window);
}

RECT FormatRect(HWND window, const EditState& s) {
    Lines lines(window, s);
    return lines.view.Format();
}

}  // namespace

LRESULT EditMessage(HWND window, EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_GETSEL:
            return GetSelection(s, wParam, lParam);
        case EM_SETSEL:
            SetSelection(window, s, wParam, lParam);
            return 0;
        case EM_REPLACESEL:
            ReplaceSelectionByProgram(window, s, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
            return 0;
        case EM_LIMITTEXT:
            SetLimit(window, s, wParam);
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(s.limit);
        case EM_GETMODIFY:
            return s.modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            s.modified = wParam != 0;
            return 0;
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(Lines(window, s).view.Lines().size());
        case EM_LINEINDEX:
            return LineIndex(window, s, wParam);
        case EM_LINELENGTH:
            return LineLength(window, s, wParam);
        case EM_LINEFROMCHAR: {
            Lines lines(window, s);
            size_t position = Position(wParam, s.caret);
            return static_cast<LRESULT>(lines.view.LineOf(position));
        }
        case EM_GETLINE:
            return CopyLine(window, s, wParam, lParam);
        case EM_GETFIRSTVISIBLELINE:
            return s.firstLine;
        case EM_LINESCROLL:
            ScrollLines(window, s, lParam);
            return TRUE;
        case EM_SCROLLCARET:
            // Setting the selection it already has makes SetEditSelection scroll the caret into
            // view.
            SetEditSelection(window, s, s.anchor, s.caret);
            return TRUE;
        case EM_GETRECT:
            if (auto* rect = reinterpret_cast<RECT*>(lParam)) {
                *rect = FormatRect(window, s);
            }
            return 0;
        case EM_CANUNDO:
            return s.canUndo ? TRUE : FALSE;
        case EM_UNDO:
            return UndoLastChange(window, s) ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            s.canUndo = false;
            s.undoText.clear();
            return 0;
        case EM_SETREADONLY:
            SetReadOnly(window, wParam != 0);
            return TRUE;
        case EM_SETPASSWORDCHAR:
            SetPasswordChar(window, s, wParam);
            return 0;
        case EM_GETPASSWORDCHAR:
            // Read through unsigned char so that a character above 127 comes back positive.
            return static_cast<unsigned char>(s.passwordChar);
        case EM_SETMARGINS:
            SetMargins(window, s, wParam, lParam);
            return 0;
        case EM_GETMARGINS:
            return static_cast<LRESULT>(
                MAKELONG(static_cast<WORD>(s.leftMargin), static_cast<WORD>(s.rightMargin)));
        case EM_CHARFROMPOS:
            return CharacterFromPoint(window, s, lParam);
        case EM_POSFROMCHAR:
            return PointFromCharacter(window, s, wParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
