// Gadgets: the small boxes a gadget window lays out in a row, here boxes of text.
#pragma once

#include <string>

#include "platform/win_types.h"

class TDC;

class TGadget {
public:
    enum TBorderStyle { None, Recessed };

    explicit TGadget(int id = 0, TBorderStyle border = Recessed) : id_(id), border_(border) {}
    virtual ~TGadget() = default;

    int GetId() const { return id_; }
    TBorderStyle GetBorderStyle() const { return border_; }
    const RECT& GetBounds() const { return bounds_; }
    void SetBounds(const RECT& bounds) { bounds_ = bounds; }
    // A stretching gadget takes the width the others leave.
    bool Stretches() const { return stretch_; }
    void SetStretch(bool on) { stretch_ = on; }
    // A hidden gadget takes no room in the row and draws nothing.
    bool IsVisible() const { return visible_; }
    void SetVisible(bool on) { visible_ = on; }

    // Width in pixels with the window's font selected into dc.
    virtual int DesiredWidth(HDC dc) const;
    virtual void Paint(TDC& dc);

private:
    int id_;
    TBorderStyle border_;
    RECT bounds_{0, 0, 0, 0};
    bool stretch_ = false;
    bool visible_ = true;
};

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center };

    // numChars: how many average characters wide; 0 sizes the box to the text it starts with,
    // whatever it shows later.
    TTextGadget(int id, TBorderStyle border, TAlign align, int numChars, const char* text = "");

    const std::string& GetText() const { return text_; }
    // False when the text did not change.
    bool SetText(const char* text);

    int DesiredWidth(HDC dc) const override;
    // The width the present text needs to show whole.
    int TextWidth(HDC dc) const;
    // What of the text shows in the gadget's bounds: all of it, or its start with an ellipsis.
    std::string ShownText(HDC dc) const;
    void Paint(TDC& dc) override;

private:
    RECT TextArea() const;

    TAlign align_;
    int numChars_;
    std::string text_;
    std::string widthText_;
};
