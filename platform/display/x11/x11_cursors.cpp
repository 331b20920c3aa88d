/*
 * Turns the window layer's pointer shapes into X cursors and keeps each one made. System shapes
 * are looked up in the theme table, first by theme name through Xcursor and then by core font
 * glyph. The program's own pictures are premultiplied into Xcursor images and cached under the
 * picture's address beside a copy of the picture, so a changed picture is remade. Both caches are
 * freed together when the object goes, unless the connection was lost.
 */
#include "platform/display/x11/x11_cursors.h"

namespace x11 {

namespace {

struct ThemeName {
    SystemCursor shape;
    const char* name;    // in the cursor theme
    unsigned fontGlyph;  // in the core cursor font, when the theme has none
};

// The shapes that come from the theme or font; Hidden is not listed, as it is made from a picture
// instead.
constexpr ThemeName kThemeNames[] = {
    {SystemCursor::Arrow, "left_ptr", XC_left_ptr},
    {SystemCursor::IBeam, "xterm", XC_xterm},
    {SystemCursor::Wait, "watch", XC_watch},
    {SystemCursor::Cross, "crosshair", XC_crosshair},
    {SystemCursor::UpArrow, "sb_up_arrow", XC_sb_up_arrow},
    {SystemCursor::SizeNWSE, "bottom_right_corner", XC_bottom_right_corner},
    {SystemCursor::SizeNESW, "bottom_left_corner", XC_bottom_left_corner},
    {SystemCursor::SizeWE, "sb_h_double_arrow", XC_sb_h_double_arrow},
    {SystemCursor::SizeNS, "sb_v_double_arrow", XC_sb_v_double_arrow},
    {SystemCursor::SizeAll, "fleur", XC_fleur},
    {SystemCursor::No, "crossed_circle", XC_X_cursor},
    {SystemCursor::Hand, "hand2", XC_hand2},
    {SystemCursor::AppStarting, "left_ptr_watch", XC_watch},
    {SystemCursor::Help, "question_arrow", XC_question_arrow},
};

bool SamePicture(const CursorImage& a, const CursorImage& b) {
    return a.width == b.width && a.height == b.height && a.hotSpot.x == b.hotSpot.x &&
           a.hotSpot.y == b.hotSpot.y && a.pixels == b.pixels;
}

}  // namespace

// With the server gone no Xlib call may be made, so the cursors are left unfreed.
Cursors::~Cursors() {
    if (x_.Lost()) {
        return;
    }
    for (auto& [shape, cursor] : system_) {
        XFreeCursor(x_.X(), cursor);
    }
    for (auto& [address, entry] : images_) {
        XFreeCursor(x_.X(), entry.second);
    }
}

// A shape's cursor is made on the first request and the same value is returned afterwards, 0
// included when nothing could be made.
Cursor Cursors::System(SystemCursor shape) {
    auto it = system_.find(shape);
    if (it != system_.end()) {
        return it->second;
    }
    Cursor cursor = 0;
    if (shape == SystemCursor::Hidden) {
        // A single pixel of value 0 has alpha 0, so the pointer is fully transparent.
        cursor = FromImage(CursorImage{1, 1, POINT{0, 0}, {0u}});
    }
    for (const ThemeName& t : kThemeNames) {
        if (t.shape == shape) {
            cursor = XcursorLibraryLoadCursor(x_.X(), t.name);
            if (!cursor) {
                cursor = XCreateFontCursor(x_.X(), t.fontGlyph);
            }
        }
    }
    system_[shape] = cursor;
    return cursor;
}

// Xcursor takes premultiplied ARGB; the program's pictures have straight alpha. 0 when the
// picture cannot be made into a cursor.
Cursor Cursors::FromImage(const CursorImage& picture) {
    // A picture with no area, or with fewer pixels than width times height, gives no cursor.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width * picture.height)) {
        return 0;
    }
    XcursorImage* image = XcursorImageCreate(picture.width, picture.height);
    if (!image) {
        return 0;
    }
    image->xhot = static_cast<XcursorDim>(picture.hotSpot.x);
    image->yhot = static_cast<XcursorDim>(picture.hotSpot.y);
    // Each channel is scaled by alpha over 255; for 0x80FF0000, alpha 128 turns red 255 into
    // 255*128/255 = 128, giving 0x80800000.
    for (size_t i = 0; i < static_cast<size_t>(picture.width * picture.height); ++i) {
        std::uint32_t p = picture.pixels[i];
        std::uint32_t a = p >> 24;
        auto scale = [a](std::uint32_t channel) { return channel * a / 255; };
        image->pixels[i] = (a << 24) | (scale(p >> 16 & 0xFF) << 16) | (scale(p >> 8 & 0xFF) << 8) |
                           scale(p & 0xFF);
    }
    Cursor cursor = XcursorImageLoadCursor(x_.X(), image);
    XcursorImageDestroy(image);
    return cursor;
}

// The Image shape without a picture falls back to the arrow, as does a picture that cannot be made
// into a cursor.
Cursor Cursors::For(const CursorShape& wanted) {
    if (wanted.shape != SystemCursor::Image || !wanted.image) {
        return System(wanted.shape == SystemCursor::Image ? SystemCursor::Arrow : wanted.shape);
    }
    auto it = images_.find(wanted.image);
    // The same address with different pixels, size or hot spot means a new picture, so the old
    // cursor is freed and a new one made.
    if (it != images_.end() && SamePicture(it->second.first, *wanted.image)) {
        return it->second.second;
    }
    if (it != images_.end()) {
        XFreeCursor(x_.X(), it->second.second);
        images_.erase(it);
    }
    Cursor cursor = FromImage(*wanted.image);
    if (!cursor) {
        return System(SystemCursor::Arrow);
    }
    // Only a cursor that was made is cached, so a failed picture is tried again on its next use.
    images_[wanted.image] = {*wanted.image, cursor};
    return cursor;
}

}  // namespace x11
