#include "tools/gallery/gallery_resources.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/dib.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_registry.h"
#include "platform/user/bwcc/custom_controls.h"

namespace {

constexpr std::uint32_t kTransparent = 0x00000000;  // 0xAARRGGBB
constexpr std::uint32_t kOutline = 0xFF404040;
constexpr std::uint32_t kPaper = 0xFFFFFFFF;
constexpr std::uint32_t kNewMail = 0xFFD02020;

// The envelope with its flap, on a 32-unit square; u and v are the pixel's centre in those
// units, and pixel how many units one pixel spans, so that its lines stay a pixel wide at every
// size. The red dot in the top-right corner is drawn only when newMail is set.
std::uint32_t EnvelopeAt(float u, float v, float pixel, bool newMail) {
    if (newMail) {
        float du = u - 25.0f;
        float dv = v - 8.0f;
        float distance = std::sqrt(du * du + dv * dv);
        if (distance < 5.5f) {
            return distance < 4.5f ? kNewMail : kPaper;
        }
    }
    constexpr float kLeft = 2.0f, kRight = 30.0f, kTop = 9.0f, kBottom = 26.0f;
    if (u < kLeft || u > kRight || v < kTop || v > kBottom) {
        return kTransparent;
    }
    bool edge = u < kLeft + pixel || u > kRight - pixel || v < kTop + pixel || v > kBottom - pixel;
    // The flap's two sides run from the top corners to the middle.
    float flapV = kTop + (14.0f - std::abs(u - 16.0f)) * 0.65f;
    bool flap = std::abs(v - flapV) < 0.7f * pixel;
    return edge || flap ? kOutline : kPaper;
}

void PutLe16(std::vector<BYTE>& out, unsigned value) {
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>(value >> 8 & 0xFF));
}

void PutLe32(std::vector<BYTE>& out, std::uint32_t value) {
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

// One icon image: its header (twice the height, for the picture and its mask), the 32-bit
// picture with alpha and the 1-bit AND mask, both bottom-up.
std::vector<BYTE> IconImageBytes(int size) {
    std::vector<BYTE> out;
    PutLe32(out, 40);
    PutLe32(out, static_cast<std::uint32_t>(size));
    PutLe32(out, static_cast<std::uint32_t>(2 * size));
    PutLe16(out, 1);
    PutLe16(out, 32);
    for (int i = 0; i < 6; ++i) {
        PutLe32(out, 0);
    }
    float scale = 32.0f / static_cast<float>(size);
    auto at = [&](int x, int y) {
        return EnvelopeAt((static_cast<float>(x) + 0.5f) * scale,
                          (static_cast<float>(y) + 0.5f) * scale, scale, true);
    };
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            PutLe32(out, at(x, y));
        }
    }
    int maskStride = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        std::vector<BYTE> row(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < size; ++x) {
            if (at(x, y) == kTransparent) {
                row[static_cast<size_t>(x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// An .ico file with the envelope at 32 and 16 pixels.
std::vector<BYTE> IconFile() {
    const int sizes[] = {32, 16};
    std::vector<std::vector<BYTE>> images;
    for (int size : sizes) {
        images.push_back(IconImageBytes(size));
    }
    std::vector<BYTE> out;
    PutLe16(out, 0);
    PutLe16(out, 1);  // an icon, not a cursor
    PutLe16(out, static_cast<unsigned>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<BYTE>(sizes[i]));
        out.push_back(static_cast<BYTE>(sizes[i]));
        out.push_back(0);
        out.push_back(0);
        PutLe16(out, 1);
        PutLe16(out, 32);
        PutLe32(out, static_cast<std::uint32_t>(images[i].size()));
        PutLe32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

// A picture button's face: a raised button with the envelope on it; the pressed face is
// pushed in, the envelope a pixel down and right, with the new-mail dot.
// The size of the button in the dialog, 28 by 21 dialog units in its 8-point font.
constexpr int kFaceWidth = 42;
constexpr int kFaceHeight = 32;

std::vector<std::uint32_t> ButtonFace(bool pressed) {
    constexpr std::uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF, kShadow = 0x808080,
                            kDark = 0x000000;
    std::vector<std::uint32_t> dib(sizeof(BITMAPINFOHEADER) / 4 + kFaceWidth * kFaceHeight);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kFaceWidth;
    header.biHeight = -kFaceHeight;  // top-down
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::memcpy(dib.data(), &header, sizeof header);
    std::uint32_t* pixels = dib.data() + sizeof header / 4;
    int shift = pressed ? 1 : 0;
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            bool outer = x == kFaceWidth - 1 || y == kFaceHeight - 1;
            bool inner = x == kFaceWidth - 2 || y == kFaceHeight - 2;
            bool lit = x == 0 || y == 0;
            std::uint32_t c = kFace;
            if (pressed) {
                c = lit ? kDark : (x == 1 || y == 1) ? kShadow : outer ? kLight : kFace;
            } else {
                c = outer ? kDark : lit ? kLight : inner ? kShadow : kFace;
            }
            float u = static_cast<float>(x - 5 - shift) + 0.5f;
            float v = static_cast<float>(y - 1 - shift) + 0.5f;
            std::uint32_t envelope = EnvelopeAt(u, v, 1.0f, pressed);
            if (envelope != kTransparent && x > 2 && y > 2 && x < kFaceWidth - 3 &&
                y < kFaceHeight - 3) {
                c = envelope & 0xFFFFFF;
            }
            pixels[y * kFaceWidth + x] = c;
        }
    }
    return dib;
}

}  // namespace

void RegisterGalleryResources() {
    static const std::vector<BYTE> icon = IconFile();
    static const std::vector<std::uint32_t> normal = ButtonFace(false);
    static const std::vector<std::uint32_t> pressed = ButtonFace(true);
    static const Resource resources[] = {
        IconResource(kGalleryIconId, icon),
        Resource{RT_BITMAP, ResourceName{kPictureButtonId + kPictureNormalOffset, nullptr},
                 normal.data(), static_cast<DWORD>(normal.size() * 4)},
        Resource{RT_BITMAP, ResourceName{kPictureButtonId + kPicturePressedOffset, nullptr},
                 pressed.data(), static_cast<DWORD>(pressed.size() * 4)},
    };
    RegisterResources(resources);
}
