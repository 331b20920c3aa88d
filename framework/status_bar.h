// TStatusBar: a message area on the left and, on the right, the mode indicators of the
// keyboard (CAPS, NUM, SCRL, OVR), shown while their key is toggled on. A message too long for
// its area takes the whole bar while it shows.
#pragma once

#include "framework/gadget_window.h"

class TStatusBar : public TGadgetWindow {
public:
    enum TModeIndicator : UINT { CapsLock = 1, NumLock = 2, ScrollLock = 4, Overtype = 8 };

    // modeIndicators: an OR of TModeIndicator; font as TGadgetWindow takes it.
    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle border = TGadget::Recessed,
                        UINT modeIndicators = 0, TFont* font = nullptr, HINSTANCE module = nullptr);

    // The message area's text.
    void SetText(const char* text);
    const std::string& GetText() const;
    // Whether the indicator shows its label now (false when the bar has no such indicator, or
    // the message has the bar).
    bool IndicatorShown(TModeIndicator indicator) const;

    // Makes the indicators say what the keyboard's toggles are now.
    void UpdateModeIndicators();
    // Whenever the program is idle, the indicators catch up with the keyboard.
    void IdleAction() override;

protected:
    void LayoutGadgets() override;

private:
    bool MessageFits();
    void ShowIndicators(bool on);

    TTextGadget* message_;
};
