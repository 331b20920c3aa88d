/*
 * Sizes and draws the boxes of a gadget window's row. The window measures each gadget with
 * DesiredWidth while its font is selected, stores the bounds it chose, then calls Paint. Paint
 * draws a sunken ring inside the bounds of a recessed gadget. A text gadget then draws its text
 * inside a kTextMargin on each side, cut back to a start with an ellipsis when it is too wide.
 */
#include "framework/gadget.h"

#include "framework/dc.h"
#include "platform/user/draw_edge.h"

namespace {

// Inside the recessed ring, text keeps this much room on either side.
constexpr int kTextMargin = 4;

int ExtentOf(HDC dc, const std::string& text) {
    SIZE extent{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

}  // namespace

int TGadget::DesiredWidth(HDC) const {
    // A plain gadget is only its two margins wide: 8 pixels.
    return 2 * kTextMargin;
}

void TGadget::Paint(TDC& dc) {
    if (border_ == Recessed) {
        RECT ring = bounds_;
        DrawEdge(dc, &ring, BDR_SUNKENOUTER, BF_RECT);
    }
}

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, int numChars, const char* text)
    : TGadget(id, border),
      align_(align),
      numChars_(numChars),
      text_(text ? text : ""),
      widthText_(text_) {}

bool TTextGadget::SetText(const char* text) {
    std::string next = text ? text : "";
    // Equal text leaves the gadget as it was and reports no change.
    if (next == text_) {
        return false;
    }
    text_ = std::move(next);
    return true;
}

int TTextGadget::DesiredWidth(HDC dc) const {
    SIZE extent{0, 0};
    if (numChars_ > 0) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        // For example, 10 characters at an average width of 6 give 60, plus 8 for the margins: 68.
        extent.cx = numChars_ * metrics.tmAveCharWidth;
    } else {
        GetTextExtentPoint32A(dc, widthText_.c_str(), static_cast<int>(widthText_.size()), &extent);
    }
    return extent.cx + 2 * kTextMargin;
}

int TTextGadget::TextWidth(HDC dc) const {
    return ExtentOf(dc, text_) + 2 * kTextMargin;
}

// A text cut in the middle of a letter reads as a fault; one that ends in an ellipsis says
// that there is more, as the platform's own controls say it.
std::string TTextGadget::ShownText(HDC dc) const {
    RECT area = TextArea();
    int width = area.right - area.left;
    if (ExtentOf(dc, text_) <= width) {
        return text_;
    }
    std::string start = text_;
    // Drops one character at a time, then any trailing spaces, so the ellipsis never follows a
    // space: "Ready now" becomes "Ready..." and not "Ready ...". If even "..." alone does not fit,
    // nothing is shown.
    while (!start.empty()) {
        start.pop_back();
        while (!start.empty() && start.back() == ' ') {
            start.pop_back();
        }
        if (ExtentOf(dc, start + "...") <= width) {
            return start + "...";
        }
    }
    return "";
}

RECT TTextGadget::TextArea() const {
    RECT inside = GetBounds();
    inside.left += kTextMargin;
    inside.right -= kTextMargin;
    return inside;
}

void TTextGadget::Paint(TDC& dc) {
    TGadget::Paint(dc);
    RECT inside = TextArea();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // DT_VCENTER centres vertically only together with DT_SINGLELINE.
    UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (align_ == Center ? DT_CENTER : DT_LEFT);
    std::string shown = ShownText(dc);
    DrawTextA(dc, shown.c_str(), -1, &inside, format);
}
