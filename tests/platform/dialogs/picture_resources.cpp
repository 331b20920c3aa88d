/*
 * Builds two square 32-bit pictures in memory and registers them as bitmap resources 1450 and
 * 2450; the two differ only in their face colour. Each one is a packed DIB: a BITMAPINFOHEADER
 * followed directly by the pixels, with no colour table. The buffers are function-local statics,
 * so the pointers passed to RegisterResources stay valid.
 */
#include "tests/platform/dialogs/picture_resources.h"

#include <cstring>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/resources/resource_registry.h"

namespace {

// A 32-bit top-down DIB: the header, then the pixels as 0x00RRGGBB.
std::vector<std::uint32_t> MakePicture(std::uint32_t face) {
    // Sized in 32-bit words: the 40-byte header takes 10 words, then there is one word per pixel.
    std::vector<std::uint32_t> dib(sizeof(BITMAPINFOHEADER) / 4 + kPictureSize * kPictureSize);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kPictureSize;
    // A negative height makes the rows top-down, so y = 0 is the top row.
    header.biHeight = -kPictureSize;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::memcpy(dib.data(), &header, sizeof header);
    std::uint32_t* pixels = dib.data() + sizeof header / 4;
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            bool envelope = x >= 6 && x < 30 && y >= 10 && y < 26;
            // The border and two diagonals are black; for example, x = 18 gives (18 - 6) * 8 / 12
            // = 8, so pixel (18, 18) lies on the first diagonal.
            bool edge = envelope && (x == 6 || x == 29 || y == 10 || y == 25 ||
                                     (y - 10) == (x - 6) * 8 / 12 || (y - 10) == (29 - x) * 8 / 12);
            pixels[y * kPictureSize + x] = edge ? 0x000000 : envelope ? 0xFFFFFF : face;
        }
    }
    return dib;
}

}  // namespace

void RegisterPictureResources() {
    static const std::vector<std::uint32_t> normal = MakePicture(kNormalPictureFace);
    static const std::vector<std::uint32_t> pressed = MakePicture(kPressedPictureFace);
    static const Resource resources[] = {
        Resource{RT_BITMAP, ResourceName{1450, nullptr}, normal.data(),
                 static_cast<DWORD>(normal.size() * 4)},
        Resource{RT_BITMAP, ResourceName{2450, nullptr}, pressed.data(),
                 static_cast<DWORD>(pressed.size() * 4)},
    };
    RegisterResources(resources);
}
