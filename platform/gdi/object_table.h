// The table behind every GDI handle: small integers naming pens, brushes, fonts, bitmaps,
// palettes and device contexts. Internal to GDI.
//
// A handle is (generation << 16) | slot, so a handle kept after its object was deleted does not
// name whatever later reuses the slot.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win_types.h"

enum class GdiKind : std::uint8_t { Pen, Brush, Font, Bitmap, Palette, Dc };

struct GdiObject {
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    const GdiKind kind;
    bool stock = false;
    // Device contexts and their saved states that hold this object; while non-zero it cannot
    // be deleted.
    int selections = 0;
};

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);
GdiObject* FindGdiObject(HGDIOBJ handle);
// Destroys the object and frees its slot; the caller has checked the ownership rules.
void RemoveGdiObject(HGDIOBJ handle);

template <typename T>
T* FindGdiObjectAs(HGDIOBJ handle) {
    GdiObject* object = FindGdiObject(handle);
    return object != nullptr && object->kind == T::kKind ? static_cast<T*>(object) : nullptr;
}

// Selection bookkeeping: a null or unknown handle is ignored.
void RetainGdiObject(HGDIOBJ handle);
void ReleaseGdiObject(HGDIOBJ handle);

// Drops every object, stock ones included; GdiReset recreates the stock ones.
void ClearGdiObjectTable();

template <typename H>
H HandleCast(HGDIOBJ h) {
    return reinterpret_cast<H>(h);
}
template <typename H>
HGDIOBJ ToGdiObject(H h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
