// TGadgetWindow: a strip that lays out its gadgets in a row, in the face colour, with its own
// font; decorated frames put one at their bottom.
#pragma once

#include <memory>
#include <vector>

#include "framework/gadget.h"
#include "framework/gdi_objects.h"
#include "framework/window.h"

// The font of gadget windows: the dialog face at a point size.
class TGadgetWindowFont : public TFont {
public:
    explicit TGadgetWindowFont(int pointSize = 8, bool bold = false, bool italic = false);
};

class TGadgetWindow : public TWindow {
public:
    // Takes ownership of font; null uses an 8-point TGadgetWindowFont.
    explicit TGadgetWindow(TWindow* parent = nullptr, TFont* font = nullptr,
                           HINSTANCE module = nullptr);
    ~TGadgetWindow() override;

    DECLARE_RESPONSE_TABLE(TGadgetWindow);

    // Takes ownership; gadgets are laid out left to right in insertion order.
    void Insert(TGadget* gadget);
    TGadget* GadgetWithId(int id) const;
    // The height the strip wants: its font's text with the gadgets' rings and spacing.
    int GetDesiredHeight() const;
    const TFont& GetFont() const { return *font_; }
    // Redraws one gadget.
    void InvalidateGadget(const TGadget& gadget);

protected:
    const char* GetClassName() override;
    void GetWindowClass(WNDCLASSA& windowClass) override;
    void Paint(TDC& dc, bool erase, RECT& rect) override;
    // Places the visible gadgets left to right; the strip is drawn again when one moved.
    virtual void LayoutGadgets();
    void EvSize();

private:
    std::unique_ptr<TFont> font_;
    std::vector<std::unique_ptr<TGadget>> gadgets_;
};
