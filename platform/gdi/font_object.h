// What a font holds inside GDI: the logical font as asked, and the face that draws it once
// the font is first used. Internal.
#pragma once

#include "platform/gdi/fonts.h"
#include "platform/gdi/object_table.h"

class FontFace;

struct FontObject : GdiObject {
    static constexpr GdiKind kKind = GdiKind::Font;
    explicit FontObject(const LOGFONTA& l) : GdiObject(kKind), log(l) {}
    LOGFONTA log;
    FontFace* face = nullptr;  // owned by the face cache; found on first use
};
