#include "framework/gadget.h"

#include "framework/dc.h"
#include "platform/user/draw_edge.h"

namespace {

// Inside the recessed ring, text keeps this much room on either side.
constexpr int kTextMargin = 4;

}  // namespace

int TGadget::DesiredWidth(HDC) const {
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
        extent.cx = numChars_ * metrics.tmAveCharWidth;
    } else {
        GetTextExtentPoint32A(dc, widthText_.c_str(), static_cast<int>(widthText_.size()), &extent);
    }
    return extent.cx + 2 * kTextMargin;
}

void TTextGadget::Paint(TDC& dc) {
    TGadget::Paint(dc);
    RECT inside = GetBounds();
    inside.left += kTextMargin;
    inside.right -= kTextMargin;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (align_ == Center ? DT_CENTER : DT_LEFT);
    DrawTextA(dc, text_.c_str(), -1, &inside, format);
}
