// Drawing objects that own their handle and delete it exactly once, when the object goes.
#pragma once

#include "platform/gdi/gdi.h"

class TDib;

class TGdiObject {
public:
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;
    virtual ~TGdiObject();

    HGDIOBJ GetHandle() const { return handle_; }

protected:
    // Takes ownership of a handle that was just made; a null handle is a failure to make it,
    // which throws xmsg naming what.
    TGdiObject(HGDIOBJ handle, const char* what);

private:
    HGDIOBJ handle_;
};

class TFont : public TGdiObject {
public:
    explicit TFont(const LOGFONTA& font);
    // A font by face and height in logical units (negative: character height).
    TFont(const char* face, int height, int weight = 400, bool italic = false);
    operator HFONT() const { return reinterpret_cast<HFONT>(GetHandle()); }
    LOGFONTA GetObject() const;
};

class TPen : public TGdiObject {
public:
    TPen(COLORREF color, int width = 1, int style = PS_SOLID);
    operator HPEN() const { return reinterpret_cast<HPEN>(GetHandle()); }
};

class TBrush : public TGdiObject {
public:
    explicit TBrush(COLORREF color);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(GetHandle()); }
};

class TPalette : public TGdiObject {
public:
    // The colour table of a palette-based picture.
    explicit TPalette(const TDib& dib);
    operator HPALETTE() const { return reinterpret_cast<HPALETTE>(GetHandle()); }
    UINT GetNumEntries() const;
};

class TBitmap : public TGdiObject {
public:
    // Takes ownership of a bitmap made elsewhere.
    explicit TBitmap(HBITMAP bitmap);
    // A device bitmap with the picture of the resource.
    TBitmap(HINSTANCE module, int resourceId);
    // A device bitmap holding the picture of dib.
    explicit TBitmap(const TDib& dib);
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(GetHandle()); }
    int Width() const;
    int Height() const;
};
