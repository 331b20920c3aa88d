#include "platform/user/controls/edit_editing.h"

#include <algorithm>

#include "platform/display/display_driver.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/controls/edit_view.h"
#include "platform/user/input.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"

namespace {

bool ReadOnly(HWND window) {
    return (StyleOf(window) & ES_READONLY) != 0;
}

// A position between CR and LF moves back before the pair.
size_t OnBoundary(const std::string& text, size_t p) {
    p = std::min(p, text.size());
    if (p > 0 && p < text.size() && text[p - 1] == '\r' && text[p] == '\n') {
        --p;
    }
    return p;
}

void ScrollAndRepaint(HWND window, EditState& s) {
    EditCanvas canvas(window, s);
    EditView(window, s, canvas.Dc()).ScrollToCaret(s);
    Repaint(window);
}

void Refuse(HWND window) {
    NotifyParent(window, EN_MAXTEXT);
}

// EN_UPDATE before the changed text shows, EN_CHANGE after; the first may end the edit.
void TellChanged(HWND window) {
    NotifyParent(window, EN_UPDATE);
    if (IsWindow(window)) {
        NotifyParent(window, EN_CHANGE);
    }
}

// Puts the candidate text in, with the caret after what was inserted, and tells the parent.
void Apply(HWND window, EditState& s, std::string candidate, size_t caret) {
    s.canUndo = true;
    s.undoText = std::move(s.text);
    s.undoAnchor = s.anchor;
    s.undoCaret = s.caret;
    s.text = std::move(candidate);
    s.anchor = s.caret = caret;
    s.modified = true;
    s.goalX = -1;
    ScrollAndRepaint(window, s);
    TellChanged(window);
}

std::string Replaced(const EditState& s, size_t start, size_t end, const std::string& insert) {
    std::string candidate = s.text;
    candidate.replace(start, end - start, insert);
    return candidate;
}

// The user's change of [start, end) to insert: refused whole if the result would pass the
// limit or not be shown; removing text is always allowed.
bool UserChange(HWND window, EditState& s, size_t start, size_t end, const std::string& insert) {
    std::string candidate = Replaced(s, start, end, insert);
    if (!insert.empty()) {
        EditCanvas canvas(window, s);
        if (candidate.size() > s.limit || !EditView(window, s, canvas.Dc()).Fits(candidate)) {
            Refuse(window);
            return false;
        }
    }
    Apply(window, s, std::move(candidate), start + insert.size());
    return true;
}

// Line breaks as the edit keeps them: CR LF in a multi-line edit; a single-line edit takes
// only what comes before the first one.
std::string Normalized(HWND window, const std::string& text) {
    if (!(StyleOf(window) & ES_MULTILINE)) {
        return text.substr(0, text.find_first_of("\r\n"));
    }
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// The longest start of insert that keeps within the limit and fits, never ending between
// CR and LF.
size_t RoomFor(HWND window, EditState& s, const std::string& insert, bool mustFit) {
    size_t start = s.SelectionStart();
    size_t end = s.SelectionEnd();
    size_t kept = s.text.size() - (end - start);
    size_t room = s.limit > kept ? std::min(insert.size(), s.limit - kept) : 0;
    auto whole = [&](size_t n) { return n > 0 && insert[n - 1] == '\r' ? n - 1 : n; };
    room = whole(room);
    if (!mustFit || room == 0) {
        return room;
    }
    EditCanvas canvas(window, s);
    EditView view(window, s, canvas.Dc());
    if (view.Fits(Replaced(s, start, end, insert.substr(0, room)))) {
        return room;
    }
    // Longer pieces fit less: search for the longest that does.
    size_t low = 0;
    size_t high = room;
    while (low + 1 < high) {
        size_t middle = (low + high) / 2;
        if (view.Fits(Replaced(s, start, end, insert.substr(0, middle)))) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return whole(low);
}

// Puts in as much of insert as the edit can take; a cut or refused insertion tells the parent
// EN_MAXTEXT after the change.
void InsertWhatFits(HWND window, EditState& s, const std::string& insert, bool mustFit) {
    size_t room = RoomFor(window, s, insert, mustFit);
    if (room > 0) {
        size_t start = s.SelectionStart();
        Apply(window, s, Replaced(s, start, s.SelectionEnd(), insert.substr(0, room)),
              start + room);
    }
    if (room < insert.size()) {
        Refuse(window);  // nothing more of the edit is touched: Apply's parent may have ended it
    }
}

char Converted(DWORD style, char c) {
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    return c;
}

}  // namespace

void SetEditSelection(HWND window, EditState& s, size_t anchor, size_t caret) {
    s.anchor = OnBoundary(s.text, anchor);
    s.caret = OnBoundary(s.text, caret);
    ScrollAndRepaint(window, s);
}

void TypeCharacter(HWND window, EditState& s, char c) {
    DWORD style = StyleOf(window);
    if (style & ES_READONLY) {
        return;
    }
    bool lineBreak = c == '\r' || c == '\n';
    if (lineBreak && !(style & ES_MULTILINE)) {
        return;
    }
    if ((style & ES_NUMBER) && !(c >= '0' && c <= '9')) {
        Refuse(window);
        return;
    }
    std::string insert = lineBreak ? std::string("\r\n") : std::string(1, Converted(style, c));
    size_t start = s.SelectionStart();
    size_t end = s.SelectionEnd();
    // Overtype (Insert toggled on) replaces the character after the caret, never a line break.
    bool overtype = (GetKeyState(VK_INSERT) & 1) != 0;
    if (overtype && !lineBreak && start == end && end < s.text.size() && s.text[end] != '\r' &&
        s.text[end] != '\n') {
        ++end;
    }
    UserChange(window, s, start, end, insert);
}

void DeleteBackward(HWND window, EditState& s) {
    if (ReadOnly(window)) {
        return;
    }
    if (s.HasSelection()) {
        UserChange(window, s, s.SelectionStart(), s.SelectionEnd(), "");
        return;
    }
    if (s.caret == 0) {
        return;
    }
    size_t start = s.caret - 1;
    if (s.text[start] == '\n' && start > 0 && s.text[start - 1] == '\r') {
        --start;
    }
    UserChange(window, s, start, s.caret, "");
}

void DeleteForward(HWND window, EditState& s) {
    if (ReadOnly(window)) {
        return;
    }
    if (s.HasSelection()) {
        UserChange(window, s, s.SelectionStart(), s.SelectionEnd(), "");
        return;
    }
    if (s.caret >= s.text.size()) {
        return;
    }
    size_t end = s.caret + 1;
    if (s.text[s.caret] == '\r' && end < s.text.size() && s.text[end] == '\n') {
        ++end;
    }
    UserChange(window, s, s.caret, end, "");
}

void CopySelection(HWND window, const EditState& s) {
    if (!s.HasSelection() || MaskCharacter(StyleOf(window), s)) {
        return;
    }
    Display().SetClipboardText(
        s.text.substr(s.SelectionStart(), s.SelectionEnd() - s.SelectionStart()));
}

void CutSelection(HWND window, EditState& s) {
    if (ReadOnly(window) || MaskCharacter(StyleOf(window), s)) {
        return;
    }
    CopySelection(window, s);
    ClearSelection(window, s);
}

void ClearSelection(HWND window, EditState& s) {
    if (!ReadOnly(window) && s.HasSelection()) {
        UserChange(window, s, s.SelectionStart(), s.SelectionEnd(), "");
    }
}

void PasteClipboard(HWND window, EditState& s) {
    if (ReadOnly(window)) {
        return;
    }
    std::string insert = Normalized(window, Display().ClipboardText());
    if (!insert.empty()) {
        InsertWhatFits(window, s, insert, true);
    }
}

bool UndoLastChange(HWND window, EditState& s) {
    if (!s.canUndo || ReadOnly(window)) {
        return false;
    }
    std::swap(s.text, s.undoText);
    std::swap(s.anchor, s.undoAnchor);
    std::swap(s.caret, s.undoCaret);
    s.modified = true;
    ScrollAndRepaint(window, s);
    TellChanged(window);
    return true;
}

void ReplaceSelectionByProgram(HWND window, EditState& s, const std::string& text) {
    InsertWhatFits(window, s, Normalized(window, text), false);
}

void SetEditText(HWND window, EditState& s, const std::string& text) {
    s.text = text;
    s.anchor = s.caret = 0;
    s.firstLine = 0;
    s.scrollX = 0;
    s.goalX = -1;
    s.modified = false;
    s.canUndo = false;
    s.undoText.clear();
    Repaint(window);
    // A multi-line edit does not report text the program set.
    if (!(StyleOf(window) & ES_MULTILINE)) {
        TellChanged(window);
    }
}
