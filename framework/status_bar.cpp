#include "framework/status_bar.h"

#include "framework/dc.h"

namespace {

struct Indicator {
    TStatusBar::TModeIndicator which;
    BYTE key;
    const char* label;
};

// Left to right, as they show.
constexpr Indicator kIndicators[] = {
    {TStatusBar::CapsLock, VK_CAPITAL, "CAPS"},
    {TStatusBar::NumLock, VK_NUMLOCK, "NUM"},
    {TStatusBar::ScrollLock, VK_SCROLL, "SCRL"},
    {TStatusBar::Overtype, VK_INSERT, "OVR"},
};

// Indicator gadgets carry their flag as their id; the message area has id 0.
constexpr int kMessageId = 0;

bool Toggled(BYTE key) {
    return (GetKeyState(key) & 1) != 0;
}

}  // namespace

TStatusBar::TStatusBar(TWindow* parent, TGadget::TBorderStyle border, UINT modeIndicators,
                       TFont* font, HINSTANCE module)
    : TGadgetWindow(parent, font, module),
      message_(new TTextGadget(kMessageId, border, TTextGadget::Left, 0)) {
    message_->SetStretch(true);
    Insert(message_);
    for (const Indicator& indicator : kIndicators) {
        if (modeIndicators & indicator.which) {
            // As wide as its label, and empty while its key is off.
            auto* gadget = new TTextGadget(static_cast<int>(indicator.which), border,
                                           TTextGadget::Center, 0, indicator.label);
            Insert(gadget);
            gadget->SetText("");
        }
    }
}

void TStatusBar::SetText(const char* text) {
    if (message_->SetText(text)) {
        LayoutGadgets();
        InvalidateGadget(*message_);
    }
}

const std::string& TStatusBar::GetText() const {
    return message_->GetText();
}

bool TStatusBar::IndicatorShown(TModeIndicator indicator) const {
    auto* gadget = static_cast<TTextGadget*>(GadgetWithId(static_cast<int>(indicator)));
    return gadget && gadget->IsVisible() && !gadget->GetText().empty();
}

void TStatusBar::UpdateModeIndicators() {
    for (const Indicator& indicator : kIndicators) {
        auto* gadget = static_cast<TTextGadget*>(GadgetWithId(static_cast<int>(indicator.which)));
        if (gadget && gadget->SetText(Toggled(indicator.key) ? indicator.label : "")) {
            InvalidateGadget(*gadget);
        }
    }
}

void TStatusBar::IdleAction() {
    UpdateModeIndicators();
    TGadgetWindow::IdleAction();
}

// The message area leaves the right of the bar to the indicators. A longer message, as a menu
// hint in a narrow frame is, would lose its end under them, and a hint is only worth showing
// whole; so while such a message shows, it takes the whole bar and the indicators step aside.
// They come back as soon as the message fits again, at the latest when the menu closes and its
// hint is cleared. Whenever there is room they stay in view, so they keep following the
// keyboard also while a menu is open.
void TStatusBar::LayoutGadgets() {
    ShowIndicators(true);
    TGadgetWindow::LayoutGadgets();
    if (!MessageFits()) {
        ShowIndicators(false);
        TGadgetWindow::LayoutGadgets();
    }
}

bool TStatusBar::MessageFits() {
    if (!GetHandle() || message_->GetText().empty()) {
        return true;
    }
    TClientDC dc(GetHandle());
    dc.SelectObject(GetFont());
    const RECT& area = message_->GetBounds();
    return message_->TextWidth(dc) <= area.right - area.left;
}

void TStatusBar::ShowIndicators(bool on) {
    for (const Indicator& indicator : kIndicators) {
        if (TGadget* gadget = GadgetWithId(static_cast<int>(indicator.which))) {
            gadget->SetVisible(on);
        }
    }
}
