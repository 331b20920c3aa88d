/*
 * Builds font objects: CreateFontA packs its arguments into a LOGFONTA for CreateFontIndirectA,
 * which stores a copy with a terminated face name in a new FontObject in the GDI object table and
 * returns its handle; a null LOGFONTA gives a null handle.
 */
#include <cstring>
#include <memory>

#include "platform/gdi/font_object.h"
#include "platform/gdi/fonts.h"

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (font == nullptr) {
        return nullptr;
    }
    LOGFONTA copy = *font;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';  // a name that filled the field is cut, not run on
    return HandleCast<HFONT>(AddGdiObject(std::make_unique<FontObject>(copy)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    // Zero-initialized, so a null face name, or one shorter than the field, leaves a terminated
    // empty or padded name.
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    // Any nonzero flag becomes 1; the remaining DWORD arguments keep only their low byte.
    font.lfItalic = static_cast<BYTE>(italic != 0);
    font.lfUnderline = static_cast<BYTE>(underline != 0);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (faceName != nullptr) {
        // Bounded by the face-name field, one byte kept for the terminator.
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&font);
}
