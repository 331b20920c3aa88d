// A top-level window's icon reaches the window manager as _NET_WM_ICON: each size the desktop
// may show (32 and 16 pixels), row after row of ARGB pixels with the icon's own transparency;
// a window without an icon has no such property.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/resources/icon_resource.h"
#include "platform/resources/resource_registry.h"
#include "tests/platform/display/x11/x11_test_support.h"

namespace {

constexpr WORD kIconId = 1201;

// Each picture of the icon has three coloured quadrants and a transparent one (bottom right),
// in colours of its own, so the 16-pixel picture shows as the icon's own and not as the
// 32-pixel one scaled down. The large one has 32 bits a pixel and a half-transparent bottom
// left, whose colour must reach the window manager as it is, not mixed with a background.
struct Picture {
    int size;
    int bits;                                     // 24 with an AND mask, or 32 with alpha
    std::uint32_t topLeft, topRight, bottomLeft;  // 0xRRGGBB
    std::uint32_t bottomLeftAlpha;
};
constexpr Picture kPictures[] = {{32, 32, 0xFF0000, 0x00FF00, 0x3060A0, 0x80},
                                 {16, 24, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFF}};

bool Transparent(const Picture& p, int x, int y) {
    return x >= p.size / 2 && y >= p.size / 2;
}

std::uint32_t ColourAt(const Picture& p, int x, int y) {
    bool top = y < p.size / 2;
    bool left = x < p.size / 2;
    return top ? (left ? p.topLeft : p.topRight) : p.bottomLeft;
}

std::uint32_t AlphaAt(const Picture& p, int x, int y) {
    if (Transparent(p, x, y)) {
        return 0;
    }
    return (y >= p.size / 2) ? p.bottomLeftAlpha : 0xFF;
}

void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// The pictures as one .ico file, each with an AND mask.
std::vector<unsigned char> IconFile() {
    std::vector<std::vector<unsigned char>> images;
    for (const Picture& p : kPictures) {
        std::vector<unsigned char> image;
        PutLe(image, 40, 4);  // BITMAPINFOHEADER
        PutLe(image, static_cast<std::uint32_t>(p.size), 4);
        PutLe(image, static_cast<std::uint32_t>(p.size * 2), 4);  // the colours and the mask
        PutLe(image, 1, 2);
        PutLe(image, static_cast<std::uint32_t>(p.bits), 2);
        for (int i = 0; i < 6; ++i) {
            PutLe(image, 0, 4);
        }
        for (int y = p.size - 1; y >= 0; --y) {  // bottom row first, blue green red (alpha)
            for (int x = 0; x < p.size; ++x) {
                if (p.bits == 32) {
                    PutLe(image, AlphaAt(p, x, y) << 24 | ColourAt(p, x, y), 4);
                } else {
                    PutLe(image, ColourAt(p, x, y), 3);
                }
            }
        }
        for (int y = p.size - 1; y >= 0; --y) {  // mask rows of 32 bits: 1 is transparent
            std::uint32_t bits = 0;
            for (int x = 0; x < p.size; ++x) {
                bits |= (Transparent(p, x, y) ? 1u : 0u) << (31 - x);
            }
            for (int shift : {24, 16, 8, 0}) {
                image.push_back(static_cast<unsigned char>(bits >> shift));
            }
        }
        images.push_back(image);
    }
    std::vector<unsigned char> f;
    PutLe(f, 0, 2);
    PutLe(f, 1, 2);  // an icon
    PutLe(f, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        f.push_back(static_cast<unsigned char>(kPictures[i].size));
        f.push_back(static_cast<unsigned char>(kPictures[i].size));
        PutLe(f, 0, 2);  // colours, reserved
        PutLe(f, 1, 2);  // planes
        PutLe(f, static_cast<std::uint32_t>(kPictures[i].bits), 2);
        PutLe(f, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLe(f, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) {
        f.insert(f.end(), image.begin(), image.end());
    }
    return f;
}

// _NET_WM_ICON's pictures by size; empty when the property is malformed.
std::map<long, std::vector<std::uint32_t>> PicturesOf(const std::vector<long>& icon) {
    std::map<long, std::vector<std::uint32_t>> pictures;
    for (size_t i = 0; i + 2 <= icon.size();) {
        long width = icon[i];
        long height = icon[i + 1];
        size_t count = static_cast<size_t>(width * height);
        if (width <= 0 || height != width || i + 2 + count > icon.size()) {
            return {};
        }
        auto& pixels = pictures[width];
        for (size_t k = 0; k < count; ++k) {
            pixels.push_back(static_cast<std::uint32_t>(icon[i + 2 + k]));
        }
        i += 2 + count;
    }
    return pictures;
}

// Where the property's picture differs from the icon's (a transparent pixel's colour does not
// count); empty when nowhere.
std::string FirstDifference(const Picture& p, const std::vector<std::uint32_t>& argb) {
    if (argb.size() != static_cast<size_t>(p.size * p.size)) {
        return "no picture of that size";
    }
    for (int y = 0; y < p.size; ++y) {
        for (int x = 0; x < p.size; ++x) {
            std::uint32_t got = argb[static_cast<size_t>(y * p.size + x)];
            std::uint32_t expected =
                Transparent(p, x, y) ? 0 : AlphaAt(p, x, y) << 24 | ColourAt(p, x, y);
            if (Transparent(p, x, y) ? (got >> 24) != 0 : got != expected) {
                char text[80];
                std::snprintf(text, sizeof text, "at %d,%d: %08X, not %08X", x, y, got, expected);
                return text;
            }
        }
    }
    return "";
}

class X11Icon : public X11Test {
protected:
    void SetUp() override {
        X11Test::SetUp();
        static const std::vector<unsigned char> file = IconFile();
        static const Resource resources[] = {IconResource(kIconId, file)};
        RegisterResources(resources);
    }
    void TearDown() override {
        X11Test::TearDown();
        ResetResources();
    }
};

TEST_F(X11Icon, TheWindowManagerGetsTheIconsPixels) {
    HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(kIconId));
    ASSERT_NE(icon, nullptr);
    HBRUSH white = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    RegisterRecordingClass(0, white);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hIcon = icon;
    wc.hbrBackground = white;
    wc.lpszClassName = "WithIcon";
    ASSERT_NE(RegisterClassA(&wc), 0);

    struct Case {
        const char* name;
        const char* className;
        bool setIcon;  // WM_SETICON before it shows
        bool hasIcon;
    };
    const Case cases[] = {
        {"the class's icon", "WithIcon", false, true},
        {"an icon of its own", kRecordingClass, true, true},
        {"no icon", kRecordingClass, false, false},
    };
    for (const Case& c : cases) {
        HWND w = CreateWindowExA(0, c.className, c.name, WS_OVERLAPPEDWINDOW, 50, 50, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        if (c.setIcon) {
            SendMessageA(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        }
        ShowWindow(w, SW_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return driver_->HasShown(w); })) << c.name;
        PeerView v = Look(w);
        EXPECT_EQ(v.hasIcon, c.hasIcon) << c.name;
        if (c.hasIcon) {
            auto pictures = PicturesOf(v.icon);
            for (const Picture& p : kPictures) {
                EXPECT_EQ(FirstDifference(p, pictures[p.size]), "")
                    << c.name << ", " << p.size << " pixels";
            }
        }
        DestroyWindow(w);
    }
}

}  // namespace
