/*
 * Draws each message box picture pixel by pixel from a shape test and a mark function, with no
 * stored bitmap. PictureFor turns the MB_ICON bits into a Picture: a test of whether a point lies
 * in the shape, the fill and outline colours, whether there is a shadow, and a function that gives
 * the mark's colour for a pixel. PixelOf settles each pixel of the 32 by 32 square: outline where
 * the shape meets the outside, then the mark, then the fill, and outside the shape either shadow
 * or nothing. DrawMessageBoxIcon sets only the pixels that get a colour, so the background shows
 * around the shape.
 */
#include "platform/user/message_box_icons.h"

#include <cmath>
#include <optional>

#include "platform/gdi/gdi.h"
#include "platform/user/internal/pixel_picture.h"
#include "platform/user/message_box_constants.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);

// Small letters: '#' is a pixel of the letter.
constexpr PixelPicture kQuestionMark{
    {"...######...", "..########..", ".###....###.", ".###....###.", "........###.", ".......###..",
     "......###...", ".....###....", ".....###....", ".....###....", "............", ".....###....",
     ".....###....", ".....###...."}};
constexpr PixelPicture kLetterI{{"..###.", "..###.", "..###.", "......", ".####.", "..###.",
                                 "..###.", "..###.", "..###.", "..###.", "..###.", "..###.",
                                 "..###.", ".#####"}};
constexpr PixelPicture kExclamationMark{{"####", "####", "####", "####", "####", ".##.", ".##.",
                                         ".##.", ".##.", "....", "....", "####", "####", "####"}};

// The letter's top-left pixel sits at (left, top) in the picture; for example, the question mark
// placed at (10, 5) spans columns 10 to 21 and rows 5 to 18.
bool InLetter(const PixelPicture& letter, int left, int top, int px, int py) {
    return letter.At(px - left, py - top) == '#';
}

// Each picture is a shape (whose edge is outlined) and what lies on it, tested per pixel at
// the pixel's centre.
struct Picture {
    bool (*inside)(double x, double y);
    COLORREF fill;
    COLORREF outline;
    bool shadow;  // a grey shadow down and to the right, as the balloons and the disk have
    std::optional<COLORREF> (*mark)(int px, int py);
};

// This is a circle of radius 15 about the centre of the square. Pixel 0 of row 15 has its centre
// at (0.5, 15.5), exactly 15 away, so it is inside and becomes outline. Pixel 31's centre is 16
// away, so it is outside.
bool InDisk(double x, double y) {
    return std::hypot(x - 15.5, y - 15.5) <= 15.0;
}

struct Corner {
    double x;
    double y;
};

// Which side of the line from a to b the point lies on.
double Side(double x, double y, Corner a, Corner b) {
    // The cross product of b - a and the point - a: positive on one side of the line, negative on
    // the other, zero on it.
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

bool InTriangle(double x, double y, Corner a, Corner b, Corner c) {
    double ab = Side(x, y, a, b);
    double bc = Side(x, y, b, c);
    double ca = Side(x, y, c, a);
    // Because either all-same sign is accepted, the corners may be given in either winding, and
    // points on an edge count as inside.
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool InBalloon(double x, double y) {
    // An ellipse 15 across and 12 down about (15.5, 12.5), ending at y 24.5 so that the lower rows
    // are left for the tail.
    double dx = (x - 15.5) / 15.0;
    double dy = (y - 12.5) / 12.0;
    if (dx * dx + dy * dy <= 1.0) {
        return true;
    }
    // The tail points down to the left, from under the balloon.
    return InTriangle(x, y, {8.0, 19.0}, {16.0, 22.0}, {5.0, 31.0});
}

bool InWarningTriangle(double x, double y) {
    return InTriangle(x, y, {16.0, 0.5}, {31.5, 30.0}, {0.5, 30.0});
}

std::optional<COLORREF> Cross(int px, int py) {
    double dx = px + 0.5 - 15.5;
    double dy = py + 0.5 - 15.5;
    // The cross is two bars about 3.2 wide along the diagonals, cut to within 7 of the centre.
    // Pixel (22, 8) has dx 7 and dy -7, so it is white; pixel (23, 7) has dx 8, so it is not.
    bool onBar = std::abs(dx - dy) <= 1.6 || std::abs(dx + dy) <= 1.6;
    if (onBar && std::abs(dx) <= 7.0 && std::abs(dy) <= 7.0) {
        return kWhite;
    }
    return std::nullopt;
}

std::optional<COLORREF> Question(int px, int py) {
    return InLetter(kQuestionMark, 10, 5, px, py) ? std::optional<COLORREF>(kBlue) : std::nullopt;
}

std::optional<COLORREF> Information(int px, int py) {
    return InLetter(kLetterI, 13, 5, px, py) ? std::optional<COLORREF>(kBlue) : std::nullopt;
}

std::optional<COLORREF> Exclamation(int px, int py) {
    return InLetter(kExclamationMark, 14, 11, px, py) ? std::optional<COLORREF>(kBlack)
                                                      : std::nullopt;
}

std::optional<Picture> PictureFor(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return Picture{InDisk, kRed, kDarkRed, true, Cross};
        case MB_ICONQUESTION:
            return Picture{InBalloon, kWhite, kBlack, true, Question};
        case MB_ICONEXCLAMATION:
            return Picture{InWarningTriangle, kYellow, kBlack, false, Exclamation};
        case MB_ICONASTERISK:
            return Picture{InBalloon, kWhite, kBlack, true, Information};
        default:
            return std::nullopt;
    }
}

bool Inside(const Picture& p, int px, int py) {
    // Shapes are tested at the pixel's centre, hence the half added to each coordinate.
    return p.inside(px + 0.5, py + 0.5);
}

std::optional<COLORREF> PixelOf(const Picture& p, int px, int py) {
    if (Inside(p, px, py)) {
        // A pixel that is inside but has any of its four neighbours outside is outline. This makes
        // the outline one pixel thick, and it is drawn over any mark that reaches the edge.
        bool edge = !Inside(p, px - 1, py) || !Inside(p, px + 1, py) || !Inside(p, px, py - 1) ||
                    !Inside(p, px, py + 1);
        if (edge) {
            return p.outline;
        }
        if (auto mark = p.mark(px, py)) {
            return mark;
        }
        return p.fill;
    }
    // An outside pixel whose point two up and two left is inside is shadow. This gives a copy of
    // the shape offset two pixels down and right, showing only where the shape itself is absent.
    if (p.shadow && Inside(p, px - 2, py - 2)) {
        return kShadow;
    }
    return std::nullopt;
}

}  // namespace

void DrawMessageBoxIcon(HDC dc, int x, int y, UINT type) {
    std::optional<Picture> picture = PictureFor(type);
    if (!picture) {
        return;
    }
    // Only these 32 by 32 pixels are visited, so any shadow past the square is not drawn.
    for (int py = 0; py < kMessageBoxIconSize; ++py) {
        for (int px = 0; px < kMessageBoxIconSize; ++px) {
            if (auto color = PixelOf(*picture, px, py)) {
                SetPixelV(dc, x + px, y + py, *color);
            }
        }
    }
}
