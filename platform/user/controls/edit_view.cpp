/*
 * Lays out and measures an edit's text on a DC. EditView snapshots the style, scroll position and
 * text (masked for a single-line password edit) when it is built, derives the format rectangle
 * from the client area and margins, and breaks the shown text into EditLine records. Every later
 * query works on that snapshot, so a view must be rebuilt after the text, style, size, font or
 * scroll changes. ScrollToCaret writes its new scroll values into the EditState, not the view.
 * EditCanvas pairs a window DC with the control's font and undoes both when destroyed.
 */
#include "platform/user/controls/edit_view.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_styles.h"
#include "platform/user/paint.h"
#include "platform/user/window.h"
#include "platform/user/window_position.h"

namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

// Past a line break: CR LF, or a lone CR or LF that a program put in.
size_t AfterBreak(const std::string& s, size_t at) {
    // At the end of the text there is no break, so the last line's next equals its end.
    if (at >= s.size()) {
        return at;
    }
    // CR LF counts as one two-character break, a lone CR or LF as one character: "a\r\nb" at 1
    // gives 3.
    return at + ((s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n') ? 2 : 1);
}

int FloorDivide(int a, int b) {
    // Rounds toward minus infinity, unlike /: FloorDivide(-1, 16) is -1 where -1 / 16 is 0, so a
    // point just above the text falls one row up.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

char MaskCharacter(DWORD style, const EditState& state) {
    // Only a single-line edit is masked; 0 means no mask.
    bool masked = (style & ES_PASSWORD) && !(style & ES_MULTILINE);
    return masked ? state.passwordChar : '\0';
}

EditCanvas::EditCanvas(HWND window, const EditState& state)
    : window_(window),
      dc_(GetDC(window)),
      oldFont_(SelectObject(dc_, AsGdiObject(ControlFont(state.font)))) {}

EditCanvas::~EditCanvas() {
    // The old font goes back before the DC is released.
    SelectObject(dc_, oldFont_);
    ReleaseDC(window_, dc_);
}

EditView::EditView(HWND window, const EditState& state, HDC dc)
    : window_(window),
      style_(StyleOf(window)),
      dc_(dc),
      mask_(MaskCharacter(style_, state)),
      shown_(mask_ ? std::string(state.text.size(), mask_) : state.text),
      firstLine_(state.firstLine),
      scrollX_(state.scrollX) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    // At least 1, as VisibleLines and PositionAt divide by it.
    lineHeight_ = std::max<int>(1, metrics.tmHeight);
    RECT client;
    GetClientRect(window_, &client);
    format_ = client;
    format_.left += state.leftMargin;
    // The right edge never passes the left, so the width is never negative.
    format_.right = std::max(format_.left, format_.right - state.rightMargin);
    if (!(style_ & ES_MULTILINE)) {
        // One line, in the middle of the height.
        format_.top = std::max(0, (client.bottom - lineHeight_) / 2);
        format_.bottom = format_.top + lineHeight_;
    }
    // Runs last, because Layout reads format_ and style_.
    lines_ = Layout(shown_);
}

int EditView::Width(const std::string& s, size_t start, size_t end) const {
    if (end <= start) {
        return 0;
    }
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc_, s.data() + start, static_cast<int>(end - start), &size);
    return size.cx;
}

std::vector<EditLine> EditView::Layout(const std::string& shown) const {
    size_t n = shown.size();
    if (!(style_ & ES_MULTILINE)) {
        // One line over all the text, its next equal to its end.
        return {EditLine{0, n, n}};
    }
    // Without sideways scrolling, lines are broken between words to fit the width.
    bool wrap = !(style_ & ES_AUTOHSCROLL);
    int width = format_.right - format_.left;
    std::vector<EditLine> lines;
    size_t pos = 0;
    while (true) {
        size_t end = pos;
        while (end < n && !IsBreak(shown[end])) {
            ++end;
        }
        size_t start = pos;
        // With no width nothing could fit, so no wrapping is tried.
        while (wrap && width > 0 && start < end) {
            int fit = 0;
            SIZE size{0, 0};
            // fit is how many characters from start fit in width pixels.
            GetTextExtentExPointA(dc_, shown.data() + start, static_cast<int>(end - start), width,
                                  &fit, nullptr, &size);
            size_t stop = start + static_cast<size_t>(fit);
            if (stop >= end) {
                break;
            }
            size_t next = stop;
            if (shown[stop] == ' ') {
                // Spaces may hang past the right edge: the next line starts with the next word.
                while (next < end && shown[next] == ' ') {
                    ++next;
                }
            } else {
                // Backs up to just after the last space, so the word that did not fit moves whole.
                // Example: in "hello world" with fit 8, stop is at 'r' (8) and next goes back to
                // 6, so the line is "hello " and the next starts at "world".
                while (next > start && shown[next - 1] != ' ') {
                    --next;
                }
                if (next == start) {
                    // One word wider than the line: broken where it stops fitting.
                    next = std::max(stop, start + 1);
                }
            }
            // A wrapped line's end and next are the same, so trailing spaces stay on it.
            lines.push_back(EditLine{start, next, next});
            start = next;
        }
        size_t after = AfterBreak(shown, end);
        lines.push_back(EditLine{start, end, after});
        // Text ending in a break loops once more with pos equal to n and adds an empty line [n,n),
        // so a caret after the last break has a line.
        if (end >= n) {
            return lines;
        }
        pos = after;
    }
}

int EditView::VisibleLines() const {
    // Whole lines only: a height of 50 with lines of 16 gives 3.
    return std::max(1, (format_.bottom - format_.top) / lineHeight_);
}

size_t EditView::LineOf(size_t position) const {
    // Finds the last line starting at or before the position; a position at a wrap point belongs
    // to the line that starts there.
    auto after = std::upper_bound(lines_.begin(), lines_.end(), position,
                                  [](size_t p, const EditLine& l) { return p < l.start; });
    return after == lines_.begin() ? 0 : static_cast<size_t>(after - lines_.begin() - 1);
}

int EditView::XInLine(size_t line, size_t position) const {
    const EditLine& l = lines_[line];
    // The position is clamped into the line, so positions inside a line break measure as the full
    // line.
    return Width(shown_, l.start, std::min(std::max(position, l.start), l.end));
}

int EditView::LineWidth(size_t line) const {
    return Width(shown_, lines_[line].start, lines_[line].end);
}

int EditView::LineLeft(size_t line) const {
    // Alignment applies only to a line narrower than the format; for a width of 100 and a line of
    // 60, centred adds 20 and right-aligned 40.
    int room = format_.right - format_.left - LineWidth(line);
    int offset = 0;
    if (room > 0 && (style_ & ES_CENTER)) {
        offset = room / 2;
    } else if (room > 0 && (style_ & ES_RIGHT)) {
        offset = room;
    }
    return format_.left - scrollX_ + offset;
}

POINT EditView::PointOf(size_t position) const {
    size_t line = LineOf(position);
    int row = static_cast<int>(line) - firstLine_;
    return POINT{LineLeft(line) + XInLine(line, position), format_.top + row * lineHeight_};
}

size_t EditView::PositionAt(POINT client) const {
    int row = firstLine_ + FloorDivide(client.y - format_.top, lineHeight_);
    // Clamping maps points above or below the text onto the first or last line.
    auto line = static_cast<size_t>(std::clamp(row, 0, static_cast<int>(lines_.size()) - 1));
    const EditLine& l = lines_[line];
    int x = client.x - LineLeft(line);
    size_t count = l.end - l.start;
    if (x <= 0 || count == 0) {
        return l.start;
    }
    std::vector<int> edges(count);
    int fit = 0;
    SIZE size{0, 0};
    // With a maximum extent of 0 only the edges matter: edges[k] is the width of the first k+1
    // characters.
    GetTextExtentExPointA(dc_, shown_.data() + l.start, static_cast<int>(count), 0, &fit,
                          edges.data(), &size);
    // The nearest boundary: past every character whose middle lies left of the point.
    size_t k = 0;
    int previous = 0;
    // Example: edges 10, 20, 30 and x 14: the first middle is 5, below 14, so k becomes 1; the
    // next is 15, not below 14, so the result is start + 1.
    while (k < count && (previous + edges[k]) / 2 < x) {
        previous = edges[k];
        ++k;
    }
    return l.start + k;
}

bool EditView::ScrollToCaret(EditState& state) const {
    int oldFirst = state.firstLine;
    int oldScroll = state.scrollX;
    size_t line = LineOf(state.caret);
    if (style_ & ES_MULTILINE) {
        int row = static_cast<int>(line);
        int shown = VisibleLines();
        if (row < state.firstLine) {
            state.firstLine = row;
        } else if (row >= state.firstLine + shown) {
            // Example: caret on row 10 with 4 visible lines gives firstLine 7, making row 10 the
            // last shown.
            state.firstLine = row - shown + 1;
        }
    }
    int width = format_.right - format_.left;
    bool wraps = (style_ & ES_MULTILINE) && !(style_ & ES_AUTOHSCROLL);
    int x = XInLine(line, state.caret);
    // Wrapped text never scrolls sideways, and a single line that fits its width goes back to 0.
    if (wraps || (!(style_ & ES_MULTILINE) && LineWidth(line) <= width)) {
        state.scrollX = 0;
    } else if (x < state.scrollX) {
        // Jump a third of the width at a time, so the caret does not crawl along the edge.
        state.scrollX = std::max(0, x - width / 3);
    } else if (x > state.scrollX + width) {
        // Example: width 90, caret x 200 and scrollX 0 give 200 - 90 + 30 = 140, leaving the caret
        // 60 pixels from the left edge.
        state.scrollX = x - width + width / 3;
    }
    return state.firstLine != oldFirst || state.scrollX != oldScroll;
}

bool EditView::Fits(const std::string& text) const {
    // Measured as masked, since that is what would be drawn.
    std::string shown = mask_ ? std::string(text.size(), mask_) : text;
    if (!(style_ & ES_MULTILINE)) {
        return (style_ & ES_AUTOHSCROLL) ||
               Width(shown, 0, shown.size()) <= format_.right - format_.left;
    }
    if (style_ & ES_AUTOVSCROLL) {
        return true;
    }
    // Laid out at the current format width.
    return static_cast<int>(Layout(shown).size()) <= VisibleLines();
}
