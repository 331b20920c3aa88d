// Text tests: a GDI test with font helpers and the bounds of what text changed.
#pragma once

#include <cstring>

#include "tests/platform/gdi/gdi_fixture.h"

class TextTest : public GdiTest {
protected:
    static HFONT MakeFont(LONG height, LONG weight = FW_NORMAL, const char* face = "MS Sans Serif",
                          BYTE italic = 0, BYTE underline = 0) {
        LOGFONTA lf{};
        lf.lfHeight = height;
        lf.lfWeight = weight;
        lf.lfItalic = italic;
        lf.lfUnderline = underline;
        lf.lfCharSet = DEFAULT_CHARSET;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        return CreateFontIndirectA(&lf);
    }

    // Selects a new font into the test's DC, and gives the old one back at the end.
    void UseFont(HFONT font) {
        HFONT old = SelectObject(dc_, font);
        if (oldFont_ == nullptr) {
            oldFont_ = old;
        } else {
            DeleteObject(old);
        }
    }
    void TearDown() override {
        if (oldFont_ != nullptr) {
            DeleteObject(SelectObject(dc_, oldFont_));
        }
        GdiTest::TearDown();
    }

    // The smallest rectangle holding every pixel that is not the background; empty if none.
    RECT ChangedBounds() const {
        RECT r{surface_.width, surface_.height, 0, 0};
        for (int y = 0; y < surface_.height; ++y) {
            for (int x = 0; x < surface_.width; ++x) {
                if (Pixel(x, y) != kBackground) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
            }
        }
        return r.left < r.right ? r : RECT{0, 0, 0, 0};
    }

    TEXTMETRICA Metrics() const {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc_, &tm);
        return tm;
    }
    SIZE Extent(const char* text) const {
        SIZE size{};
        GetTextExtentPoint32A(dc_, text, static_cast<int>(std::strlen(text)), &size);
        return size;
    }

    HFONT oldFont_ = nullptr;
};

inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
