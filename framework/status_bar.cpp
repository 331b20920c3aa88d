#include "framework/status_bar.h"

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
        InvalidateGadget(*message_);
    }
}

const std::string& TStatusBar::GetText() const {
    return message_->GetText();
}

bool TStatusBar::IndicatorShown(TModeIndicator indicator) const {
    auto* gadget = static_cast<TTextGadget*>(GadgetWithId(static_cast<int>(indicator)));
    return gadget && !gadget->GetText().empty();
}

void TStatusBar::IdleAction() {
    for (const Indicator& indicator : kIndicators) {
        auto* gadget = static_cast<TTextGadget*>(GadgetWithId(static_cast<int>(indicator.which)));
        if (gadget && gadget->SetText(Toggled(indicator.key) ? indicator.label : "")) {
            InvalidateGadget(*gadget);
        }
    }
    TGadgetWindow::IdleAction();
}
