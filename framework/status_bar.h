// TStatusBar: a message area on the left and, on the right, the mode indicators of the
// keyboard (CAPS, NUM, SCRL, OVR), shown while their key is toggled on.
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
    // Whether the indicator shows its label now (false when the bar has no such indicator).
    bool IndicatorShown(TModeIndicator indicator) const;

    // The indicators follow the keyboard's toggles whenever the program is idle.
    void IdleAction() override;

private:
    TTextGadget* message_;
};
