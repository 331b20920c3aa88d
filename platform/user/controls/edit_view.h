// How an edit's text sits in its window: lines (broken at words when a multi-line edit does
// not scroll sideways), where each character is drawn, which character is under a point, and
// whether a text would fit where the edit refuses typing that does not.
#pragma once

#include <string>
#include <vector>

#include "platform/user/controls/edit_state.h"
#include "platform/win_types.h"

// One line as drawn: characters [start, end), the next line starting at next (after the
// line break, or at the same place when the line was broken to fit the width).
struct EditLine {
    size_t start = 0;
    size_t end = 0;
    size_t next = 0;
};

// A DC on the edit with its font selected, for measuring and drawing.
class EditCanvas {
public:
    EditCanvas(HWND window, const EditState& state);
    ~EditCanvas();
    EditCanvas(const EditCanvas&) = delete;
    EditCanvas& operator=(const EditCanvas&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ oldFont_;
};

class EditView {
public:
    EditView(HWND window, const EditState& state, HDC dc);

    // The characters as shown: the mask character for each under ES_PASSWORD.
    const std::string& Shown() const { return shown_; }
    const std::vector<EditLine>& Lines() const { return lines_; }
    // Where text is drawn, in client coordinates: the client area less the margins.
    const RECT& Format() const { return format_; }
    int LineHeight() const { return lineHeight_; }
    // How many whole lines the height shows (at least one).
    int VisibleLines() const;

    size_t LineOf(size_t position) const;
    // Pixels from the start of its line's text to the position.
    int XInLine(size_t line, size_t position) const;
    int LineWidth(size_t line) const;
    // The client point where the caret stands before the position (with the scrolling).
    POINT PointOf(size_t position) const;
    // The character boundary nearest a client point (a point above or below the text gives
    // the first or last line).
    size_t PositionAt(POINT client) const;
    // The left edge of a line's text in client coordinates, alignment and scrolling included.
    int LineLeft(size_t line) const;

    // Scrolls so that the caret is shown; true if anything moved.
    bool ScrollToCaret(EditState& state) const;
    // Whether the edit could show this text without refusing it: a single-line edit without
    // ES_AUTOHSCROLL must show the whole line in its width, a multi-line edit without
    // ES_AUTOVSCROLL all its lines in its height.
    bool Fits(const std::string& text) const;

private:
    std::vector<EditLine> Layout(const std::string& shown) const;
    int Width(const std::string& s, size_t start, size_t end) const;

    HWND window_;
    DWORD style_;
    HDC dc_;
    char mask_;  // the password character, or 0 when the text shows as it is
    std::string shown_;
    std::vector<EditLine> lines_;
    RECT format_{0, 0, 0, 0};
    int lineHeight_ = 1;
    int firstLine_ = 0;
    int scrollX_ = 0;
};

// The password character an edit of this style shows for each character, or 0 for none.
char MaskCharacter(DWORD style, const EditState& state);
