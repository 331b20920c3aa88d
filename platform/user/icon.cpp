/*
 * Loads a program's icon resource as a large and a small straight-alpha picture and files both in
 * the user state's cursor table under a new handle, so DestroyIcon goes through DestroyCursor.
 * IconPicture chooses the small picture whenever the wanted size fits within it. DrawIconEx scales
 * the chosen picture to the requested size by nearest neighbour and blends each pixel over what
 * the DC already shows.
 */
#include "platform/user/icon.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/pixel.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_types.h"
#include "platform/user/cursor.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/system_metrics.h"

namespace {

std::unique_ptr<CursorImage> Picture(LPCSTR name, int size) {
    // Null when the program has no icon group of that name at that size.
    auto image = LoadIconImage(RT_GROUP_ICON, name, size);
    if (!image) {
        return nullptr;
    }
    return std::make_unique<CursorImage>(
        CursorImage{image->width, image->height, image->hotSpot, std::move(image->pixels)});
}

std::uint8_t Blend(std::uint32_t over, std::uint32_t under, std::uint32_t alpha, int shift) {
    auto a = (over >> shift) & 0xFF;
    auto b = (under >> shift) & 0xFF;
    // An integer blend that truncates: over 200, under 100, alpha 128 gives (25600+12700)/255 =
    // 150.
    return static_cast<std::uint8_t>((a * alpha + b * (255 - alpha)) / 255);
}

// One pixel of the picture over what the DC shows there, by its alpha.
void Put(HDC dc, int x, int y, std::uint32_t argb) {
    std::uint32_t alpha = argb >> 24;
    // Fully transparent pixels leave the DC alone, and opaque ones skip the GetPixel read.
    if (alpha == 0) {
        return;
    }
    std::uint32_t rgb = argb & 0xFFFFFF;
    if (alpha < 255) {
        COLORREF under = GetPixel(dc, x, y);
        // A pixel that cannot be read back, such as one off the DC's surface, is skipped.
        if (under == CLR_INVALID) {
            return;
        }
        std::uint32_t u = (GetRValue(under) << 16) | (GetGValue(under) << 8) | GetBValue(under);
        rgb = (std::uint32_t{Blend(rgb, u, alpha, 16)} << 16) |
              (std::uint32_t{Blend(rgb, u, alpha, 8)} << 8) | Blend(rgb, u, alpha, 0);
    }
    SetPixelV(
        dc, x, y,
        RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb)));
}

}  // namespace

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    auto large = Picture(name, GetSystemMetrics(SM_CXICON));
    if (!large) {
        return nullptr;
    }
    UserState& user = User();
    // Handles count up from at least 0x20000, so each icon gets a new one.
    user.nextCursor = std::max<std::uintptr_t>(user.nextCursor, 0x20000);
    std::uintptr_t handle = user.nextCursor++;
    CursorRecord& record = user.cursors[handle];
    // The small picture may be null; IconPicture then always hands out the large one.
    record.small = Picture(name, GetSystemMetrics(SM_CXSMICON));
    record.image = std::move(large);
    record.shape = CursorShape{SystemCursor::Image, record.image.get()};
    return reinterpret_cast<HICON>(handle);
}

const CursorImage* IconPicture(HICON icon, int size) {
    auto it = User().cursors.find(reinterpret_cast<std::uintptr_t>(icon));
    if (it == User().cursors.end() || !it->second.image) {
        return nullptr;
    }
    const CursorRecord& record = it->second;
    // With a 32-pixel large and a 16-pixel small picture, size 0 or 20 chooses the large one and
    // size 16 the small one.
    int wanted = size > 0 ? size : record.image->width;
    return (record.small && wanted <= record.small->width) ? record.small.get()
                                                           : record.image.get();
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT) {
    const CursorImage* found = dc ? IconPicture(icon, width) : nullptr;
    if (!found) {
        return FALSE;
    }
    const CursorImage& picture = *found;
    // A width or height of 0 means the chosen picture's own size.
    width = width > 0 ? width : picture.width;
    height = height > 0 ? height : picture.height;
    for (int row = 0; row < height; ++row) {
        // Nearest neighbour: drawing 32 rows at height 64, row 63 reads source row 63*32/64 = 31.
        int sourceRow = row * picture.height / height;
        for (int col = 0; col < width; ++col) {
            int sourceCol = col * picture.width / width;
            Put(dc, x + col, y + row,
                picture.pixels[static_cast<size_t>(sourceRow) * picture.width + sourceCol]);
        }
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

BOOL DestroyIcon(HICON icon) {
    return DestroyCursor(icon);
}
