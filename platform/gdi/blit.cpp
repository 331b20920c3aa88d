/*
 * BitBlt and StretchBlt share one routine, Blit. Blit resolves the DCs, passes operations that
 * never read the source to PatBlt, and folds a negative destination size into a mirrored source.
 * It then builds a Mapping from destination device pixels to source pixels. For each clipped piece
 * of the destination, it mixes the brush pattern, the converted source pixel and the destination
 * pixel with MixRop3. SourceConverter translates pixels between monochrome and colour DCs.
 */
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/fill.h"
#include "platform/gdi/pen_brush_objects.h"
#include "platform/gdi/raster.h"

namespace {

// Turns a source pixel into what it means on the destination.
class SourceConverter {
public:
    // When both DCs are colour or both are monochrome, pixels pass unchanged. A monochrome source
    // takes the destination's text colour for 0 and its background colour for anything else.
    SourceConverter(const DeviceContext& source, const DeviceContext& dest)
        : toColour_(source.monochrome && !dest.monochrome),
          toMono_(!source.monochrome && dest.monochrome),
          black_(dest.PixelOf(dest.state.textColor)),
          white_(dest.PixelOf(dest.state.bkColor)),
          sourceBackground_(source.PixelOf(source.state.bkColor)) {}

    bool Identity() const { return !toColour_ && !toMono_; }

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (toColour_) {
            return pixel == 0 ? black_ : white_;
        }
        if (toMono_) {
            // A colour source going into a monochrome DC becomes white where it equals the source
            // DC's background colour, and black everywhere else.
            return pixel == sourceBackground_ ? 0xFFFFFF : 0;
        }
        return pixel;
    }

private:
    bool toColour_;
    bool toMono_;
    std::uint32_t black_;
    std::uint32_t white_;
    std::uint32_t sourceBackground_;
};

struct Mapping {
    LONG destX, destY, destW, destH;  // device, positive sizes
    LONG srcX, srcY, srcW, srcH;      // device, may be negative (mirror)
    // Example: destW 100 and srcW 50 give offset 99 -> 99*50/100 = 49. With srcW -50, offset 0
    // gives -1 and offset 99 gives -50, so the pixels run from srcX-1 down to srcX-50.
    LONG SourceX(LONG dx) const { return srcX + MapOffset(dx - destX, destW, srcW); }
    LONG SourceY(LONG dy) const { return srcY + MapOffset(dy - destY, destH, srcH); }

    static LONG MapOffset(LONG offset, LONG destSize, LONG srcSize) {
        if (srcSize >= 0) {
            // The product is taken in long long so that it cannot overflow LONG before the
            // division.
            return static_cast<LONG>(static_cast<long long>(offset) * srcSize / destSize);
        }
        // Mirrored: the first destination pixel takes the source's last one.
        return -1 - static_cast<LONG>(static_cast<long long>(offset) * -srcSize / destSize);
    }
};

BOOL Blit(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int sx, int sy,
          int sw, int sh, DWORD rop) {
    DeviceContext* dest = FindDc(destHandle);
    if (dest == nullptr) {
        return FALSE;
    }
    // For an operation that does not use the source, sourceHandle may be null and is never looked
    // up.
    bool usesSource = Rop3UsesSource(rop);
    DeviceContext* source = usesSource ? FindDc(sourceHandle) : nullptr;
    if (usesSource && (source == nullptr || source->surface == nullptr)) {
        return FALSE;
    }
    if (!usesSource) {
        return PatBlt(destHandle, x, y, width, height, rop);
    }
    // A negative destination size mirrors as a negative source size does.
    if (width < 0) {
        x += width;
        width = -width;
        sx += sw;
        sw = -sw;
    }
    if (height < 0) {
        y += height;
        height = -height;
        sy += sh;
        sh = -sh;
    }
    // A zero size anywhere succeeds without drawing anything.
    if (width == 0 || height == 0 || sw == 0 || sh == 0) {
        return TRUE;
    }
    // Only the positions go through the DCs' origins; the sizes are taken as device units
    // unchanged.
    Mapping map{dest->DeviceX(x),    dest->DeviceY(y),    width, height,
                source->DeviceX(sx), source->DeviceY(sy), sw,    sh};
    const Surface& from = *source->surface;
    // Copy from a snapshot when both sides share a surface, so overlapping moves read the old
    // pixels.
    std::vector<std::uint32_t> snapshot;
    const std::uint32_t* fromPixels = from.pixels.data();
    if (source->surface == dest->surface) {
        snapshot = from.pixels;
        fromPixels = snapshot.data();
    }
    SourceConverter convert(*source, *dest);
    const BrushObject* brush = FindGdiObjectAs<BrushObject>(dest->state.brush);
    bool usesPattern = Rop3UsesPattern(rop);
    // The fast path needs SRCCOPY, no conversion, and equal positive sizes, so destination column
    // d reads source column d - destX + srcX.
    bool plainCopy = rop == SRCCOPY && convert.Identity() && sw == width && sh == height;
    RECT destRect{map.destX, map.destY, map.destX + width, map.destY + height};
    ForEachClipped(*dest, destRect, [&](const RECT& piece) {
        for (LONG dy = piece.top; dy < piece.bottom; ++dy) {
            LONG srcRow = map.SourceY(dy);
            // Rows and columns that map outside the source leave the destination pixel as it was.
            if (srcRow < 0 || srcRow >= from.height) {
                continue;  // nothing to read there: the destination stays
            }
            const std::uint32_t* in = fromPixels + static_cast<size_t>(srcRow) * from.width;
            std::uint32_t* out = dest->surface->Row(dy);
            if (plainCopy) {
                // Clamps this piece to the columns whose source column falls inside 0..from.width.
                LONG first = std::max(piece.left, map.destX - map.srcX);
                LONG last = std::min(piece.right, map.destX - map.srcX + from.width);
                if (first < last) {
                    std::memcpy(out + first, in + (first - map.destX + map.srcX),
                                static_cast<size_t>(last - first) * sizeof(std::uint32_t));
                }
                continue;
            }
            for (LONG dx = piece.left; dx < piece.right; ++dx) {
                LONG srcCol = map.SourceX(dx);
                if (srcCol < 0 || srcCol >= from.width) {
                    continue;
                }
                std::uint32_t pattern = 0;
                // With a pattern operation, a pixel where the brush gives no colour (or there is
                // no brush) is skipped.
                if (usesPattern &&
                    (brush == nullptr || !BrushPixelAt(*brush, *dest, dx, dy, &pattern))) {
                    continue;
                }
                out[dx] = MixRop3(rop, pattern, convert(in[srcCol]), out[dx]);
            }
        }
    });
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    return Blit(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return Blit(dest, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                rop);
}

// Returns 0 for an unknown DC or a mode outside 1..4. Otherwise it returns COLORONCOLOR, whatever
// the mode, and nothing is stored.
int SetStretchBltMode(HDC dc, int mode) {
    if (FindDc(dc) == nullptr || mode < BLACKONWHITE || mode > HALFTONE) {
        return 0;
    }
    return COLORONCOLOR;
}
