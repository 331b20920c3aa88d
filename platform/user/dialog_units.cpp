/*
 * Turns a dialog template's layout into pixels. The template's font is made at its point size for
 * a 96 dots-per-inch screen and measured for its base units. Positions and sizes then scale by a
 * quarter of the average character width across and an eighth of the cell height down. Every
 * multiply-and-divide goes through ScaleRounded, in 64-bit arithmetic.
 */
#include "platform/user/dialog_units.h"

#include <cstdlib>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_state.h"
#include "platform/user/paint.h"

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// The letters the platform measures to find a font's average character width.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

int ScaleRounded(int value, int numerator, int denominator) {
    if (denominator == 0) {
        return 0;
    }
    // Worked in long long so value times numerator cannot overflow an int: 7*3/2 gives (21+1)/2 =
    // 11, and -7*3/2 gives -11.
    long long product = static_cast<long long>(value) * numerator;
    long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude =
        (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

HFONT CreateTemplateFont(DWORD dialogStyle, const DialogFont& font) {
    if (!(dialogStyle & DS_SETFONT) || font.face == nullptr || font.face[0] == '\0') {
        return nullptr;
    }
    LOGFONTA description{};
    // A negative height asks for the characters' own height, as point sizes mean.
    description.lfHeight = -ScaleRounded(font.pointSize, kScreenDpi, kPointsPerInch);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // Bounded by the face-name field, its last byte kept for the terminator.
    std::strncpy(description.lfFaceName, font.face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&description);
}

SIZE FontBaseUnits(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font ? AsGdiObject(font) : GetStockObject(SYSTEM_FONT));
    SIZE letters{0, 0};
    // sizeof minus 1 drops the terminator, so all 52 letters are measured.
    GetTextExtentPoint32A(dc, kAlphabet, static_cast<int>(sizeof kAlphabet - 1), &letters);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    // The width of the 52 letters over 52, rounded.
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT DialogUnitsToPixels(const DialogRect& units, SIZE base) {
    int left = ScaleRounded(units.x, base.cx, 4);
    int top = ScaleRounded(units.y, base.cy, 8);
    // Right and bottom add a separately rounded size to the rounded origin: base.cx 7, x 10, cx 50
    // gives left 18, width 88, right 106.
    return RECT{left, top, left + ScaleRounded(units.cx, base.cx, 4),
                top + ScaleRounded(units.cy, base.cy, 8)};
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    DialogState* state = FindDialogState(dialog);
    if (!state || !rect) {
        return FALSE;
    }
    SIZE base = state->baseUnits;
    // Unlike DialogUnitsToPixels, each edge is scaled on its own, using the base units stored in
    // the dialog's state.
    rect->left = ScaleRounded(rect->left, base.cx, 4);
    rect->right = ScaleRounded(rect->right, base.cx, 4);
    rect->top = ScaleRounded(rect->top, base.cy, 8);
    rect->bottom = ScaleRounded(rect->bottom, base.cy, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    // The system font's base units, the same measure a template without DS_SETFONT uses.
    SIZE base = FontBaseUnits(nullptr);
    return MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy));
}
