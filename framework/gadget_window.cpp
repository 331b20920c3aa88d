/*
 * Lays out and paints a strip of gadgets in its own font. Both Insert and a resize run
 * LayoutGadgets. It measures each visible gadget with the font selected into a client DC and gives
 * the fixed gadgets their desired width. The stretching ones share what remains, each gadget's
 * bounds are stored, and the strip is invalidated if any bounds changed. Paint then draws each
 * visible gadget in its stored bounds. Before the window has a handle, layout does nothing, and
 * the first WM_SIZE places the gadgets.
 */
#include "framework/gadget_window.h"

#include <algorithm>

#include "framework/dc.h"

namespace {

constexpr int kEdge = 2;  // space around the row of gadgets and between gadgets
constexpr int kRing = 1;  // the recessed ring
constexpr int kPad = 1;   // between ring and text, above and below

// Negative, so the font is matched by character height; at 96 dpi, 8 points give (768 + 36) / 72 =
// 11, so -11.
int PixelHeightOf(int pointSize) {
    TScreenDC screen;
    // Points are 1/72 inch; rounded to the nearest pixel.
    return -((pointSize * GetDeviceCaps(screen, LOGPIXELSY) + 36) / 72);
}

}  // namespace

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("MS Sans Serif", PixelHeightOf(pointSize), bold ? 700 : 400, italic) {}

DEFINE_RESPONSE_TABLE(TGadgetWindow, TWindow, EV_MESSAGE(WM_SIZE, EvSize));

TGadgetWindow::TGadgetWindow(TWindow* parent, TFont* font, HINSTANCE module)
    : TWindow(parent, nullptr, module), font_(font ? font : new TGadgetWindowFont()) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

TGadgetWindow::~TGadgetWindow() = default;

const char* TGadgetWindow::GetClassName() {
    return "GadgetWindow";
}

void TGadgetWindow::GetWindowClass(WNDCLASSA& windowClass) {
    TWindow::GetWindowClass(windowClass);
    // A class brush given as a system colour must be the colour index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

void TGadgetWindow::Insert(TGadget* gadget) {
    gadgets_.emplace_back(gadget);
    LayoutGadgets();
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (const auto& gadget : gadgets_) {
        if (gadget->GetId() == id) {
            return gadget.get();
        }
    }
    return nullptr;
}

int TGadgetWindow::GetDesiredHeight() const {
    TScreenDC screen;
    screen.SelectObject(*font_);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    // For example, a 13-pixel font gives 13 + 2 * (1 + 1) + 2 * 2 = 21.
    return metrics.tmHeight + 2 * (kRing + kPad) + 2 * kEdge;
}

void TGadgetWindow::LayoutGadgets() {
    if (!GetHandle()) {
        return;
    }
    RECT area{};
    GetClientRect(GetHandle(), &area);
    TClientDC dc(GetHandle());
    dc.SelectObject(*font_);
    int fixed = 0;
    int stretching = 0;
    int shown = 0;
    for (const auto& gadget : gadgets_) {
        if (gadget->IsVisible()) {
            fixed += gadget->Stretches() ? 0 : gadget->DesiredWidth(dc);
            stretching += gadget->Stretches() ? 1 : 0;
            ++shown;
        }
    }
    // One kEdge before each shown gadget and one after the last.
    int gaps = kEdge * (shown + 1);
    // For example, a strip 300 wide with 100 of fixed widths and 3 shown gadgets leaves 300 - 100
    // - 8 = 192.
    int spare = area.right - fixed - gaps;
    int x = kEdge;
    bool moved = false;
    for (const auto& gadget : gadgets_) {
        RECT bounds{0, 0, 0, 0};
        if (gadget->IsVisible()) {
            // The spare is split evenly and the remainder of the division stays unused, so 193
            // among 2 gives 96 each; a negative spare gives width 0.
            int width = gadget->Stretches() ? std::max(spare / std::max(stretching, 1), 0)
                                            : gadget->DesiredWidth(dc);
            bounds = RECT{x, kEdge, x + width, area.bottom - kEdge};
            x += width + kEdge;
        }
        // A hidden gadget gets an empty rectangle, so hiding or showing one also counts as a move.
        moved = moved || !EqualRect(&bounds, &gadget->GetBounds());
        gadget->SetBounds(bounds);
    }
    if (moved) {
        Invalidate();
    }
}

void TGadgetWindow::InvalidateGadget(const TGadget& gadget) {
    if (GetHandle()) {
        InvalidateRect(GetHandle(), &gadget.GetBounds(), TRUE);
    }
}

void TGadgetWindow::Paint(TDC& dc, bool, RECT&) {
    dc.SelectObject(*font_);
    for (const auto& gadget : gadgets_) {
        if (gadget->IsVisible()) {
            gadget->Paint(dc);
        }
    }
    dc.RestoreObjects();
}

void TGadgetWindow::EvSize() {
    LayoutGadgets();
    DefaultProcessing();
}
