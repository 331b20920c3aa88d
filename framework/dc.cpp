/*
 * Wraps a device context handle and tracks what was selected into it. Each SelectObject records
 * the object it displaced, only the first time per kind, so RestoreObjects can put the DC back as
 * it was. Derived classes get the DC, call Release in their destructor to restore the objects,
 * then give the DC back in the way that matches how it was obtained.
 */
#include "framework/dc.h"

#include "classlib/xmsg.h"

namespace {

enum Slot { kFont, kPen, kBrush, kBitmap, kPalette };

// A null handle throws xmsg, so a constructed TDC always holds a DC.
HDC Checked(HDC dc) {
    if (!dc) {
        throw xmsg("Could not get a device context");
    }
    return dc;
}

}  // namespace

TDC::TDC(HDC dc) : dc_(Checked(dc)) {}

void TDC::Attach(HDC dc) {
    dc_ = Checked(dc);
}

void TDC::Remember(DWORD slot, HGDIOBJ previous) {
    // Only the first displaced object is kept: after selecting font A then B, the slot holds the
    // DC's own font, not A.
    if (!original_[slot]) {
        original_[slot] = previous;
    }
}

void TDC::SelectObject(const TFont& font) {
    Remember(kFont, ::SelectObject(dc_, font.GetHandle()));
}

void TDC::SelectObject(const TPen& pen) {
    Remember(kPen, ::SelectObject(dc_, pen.GetHandle()));
}

void TDC::SelectObject(const TBrush& brush) {
    Remember(kBrush, ::SelectObject(dc_, brush.GetHandle()));
}

void TDC::SelectObject(const TBitmap& bitmap) {
    Remember(kBitmap, ::SelectObject(dc_, bitmap.GetHandle()));
}

void TDC::SelectObject(const TPalette& palette, bool forceBackground) {
    // Palettes go through SelectPalette, since SelectObject does not select them; the previous
    // palette is stored as a GDI object in the same table.
    HPALETTE previous = SelectPalette(dc_, palette, forceBackground ? TRUE : FALSE);
    Remember(kPalette, AsGdiObject(previous));
}

void TDC::RestoreObjects() {
    // Font through bitmap are consecutive enum values, so this covers four slots; the palette
    // needs SelectPalette and is handled after.
    for (int slot = kFont; slot <= kBitmap; ++slot) {
        if (original_[slot]) {
            ::SelectObject(dc_, original_[slot]);
            original_[slot] = nullptr;
        }
    }
    if (original_[kPalette]) {
        SelectPalette(dc_, reinterpret_cast<HPALETTE>(original_[kPalette]), FALSE);
        original_[kPalette] = nullptr;
    }
}

void TDC::Release() {
    RestoreObjects();
}

TClientDC::TClientDC(HWND window) : TDC(GetDC(window)), window_(window) {}

TClientDC::~TClientDC() {
    Release();
    ReleaseDC(window_, GetHDC());
}

TScreenDC::TScreenDC() : TDC(GetDC(nullptr)) {}

TScreenDC::~TScreenDC() {
    Release();
    ReleaseDC(nullptr, GetHDC());
}

// TDC is default-constructed first because BeginPaint fills Ps, a member that only exists once the
// base is built.
TPaintDC::TPaintDC(HWND window) : window_(window) {
    Attach(BeginPaint(window, &Ps));
}

TPaintDC::~TPaintDC() {
    Release();
    EndPaint(window_, &Ps);
}

TMemoryDC::TMemoryDC(HDC reference) : TDC(CreateCompatibleDC(reference)) {}

TMemoryDC::~TMemoryDC() {
    Release();
    DeleteDC(GetHDC());
}
