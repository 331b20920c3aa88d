// Device contexts that give their DC back when they go: on a window's client area, for one
// paint, in memory, and on the whole screen. Objects selected through them are deselected
// first, so the drawing objects can be deleted after.
#pragma once

#include "framework/gdi_objects.h"
#include "platform/user/user.h"

class TDC {
public:
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;
    virtual ~TDC() = default;

    HDC GetHDC() const { return dc_; }
    operator HDC() const { return dc_; }

    void SelectObject(const TFont& font);
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TBitmap& bitmap);
    void SelectObject(const TPalette& palette, bool forceBackground = false);
    // Puts back the objects the DC had before the first selection through this object.
    void RestoreObjects();

protected:
    explicit TDC(HDC dc);
    TDC() = default;
    // For DCs that can only be had once their own members exist.
    void Attach(HDC dc);
    // Derived destructors call this before they give the DC back.
    void Release();

private:
    void Remember(DWORD kind, HGDIOBJ previous);

    HDC dc_ = nullptr;
    HGDIOBJ original_[5] = {};  // font, pen, brush, bitmap, palette before the first selection
};

class TClientDC : public TDC {
public:
    explicit TClientDC(HWND window);
    ~TClientDC() override;

private:
    HWND window_;
};

class TScreenDC : public TDC {
public:
    TScreenDC();
    ~TScreenDC() override;
};

class TPaintDC : public TDC {
public:
    explicit TPaintDC(HWND window);
    ~TPaintDC() override;

    PAINTSTRUCT Ps{};

private:
    HWND window_;
};

class TMemoryDC : public TDC {
public:
    // Like reference; a null handle makes one like the screen.
    explicit TMemoryDC(HDC reference = nullptr);
    ~TMemoryDC() override;
};
