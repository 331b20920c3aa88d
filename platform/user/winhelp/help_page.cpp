/*
 * Lays out and draws a help topic's page: a title band, a one-pixel shadow line under it, and the
 * word-wrapped body below. LayoutHelpPage measures with a screen DC and the page fonts.
 * PaintHelpPage draws into the given DC from that layout and a scroll offset, so both calls need
 * the same topic and window size. HelpLineHeight measures the body font so that scrolling moves by
 * one text line.
 */
#include "platform/user/winhelp/help_page.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/user/paint.h"

namespace {

constexpr int kMargin = 10;
constexpr int kTitlePadding = 8;

// Help text is larger than the dialogs' 8 points, for reading: 10 points, the title 12 bold.
class PageFont {
public:
    // Owns its font; it is deleted in the destructor, and copying is disabled so it is deleted
    // only once.
    explicit PageFont(bool title) {
        LOGFONTA font{};
        font.lfHeight = title ? -16 : -13;
        font.lfWeight = title ? FW_BOLD : FW_NORMAL;
        std::strcpy(font.lfFaceName, "MS Sans Serif");
        font_ = CreateFontIndirectA(&font);
    }
    ~PageFont() { DeleteObject(font_); }
    PageFont(const PageFont&) = delete;
    PageFont& operator=(const PageFont&) = delete;
    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};

constexpr UINT kBodyFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

int LineHeight(HDC dc) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    return tm.tmHeight;
}

}  // namespace

int HelpLineHeight() {
    // The screen DC is used only to measure text.
    HDC dc = GetDC(nullptr);
    PageFont body(false);
    HFONT old = SelectObject(dc, body.Handle());
    int height = LineHeight(dc);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return height;
}

HelpPageLayout LayoutHelpPage(const HelpTopic& topic, int width, int height) {
    HelpPageLayout layout;
    HDC dc = GetDC(nullptr);
    PageFont title(true);
    PageFont body(false);
    HFONT old = SelectObject(dc, title.Handle());
    // The band is one title line plus padding above and below. A 20-pixel line gives a 36-pixel
    // band, and the body starts at 37, below the shadow line.
    int band = LineHeight(dc) + 2 * kTitlePadding;
    layout.title = RECT{0, 0, width, band};
    // When height is too small, the body ends up empty instead of inverted.
    layout.body = RECT{0, band + 1, width, std::max(height, band + 1)};
    SelectObject(dc, body.Handle());
    // The wrap width is at least one pixel. A width of 10 gives right = max(-10, 11) = 11.
    RECT text{kMargin, 0, std::max(width - 2 * kMargin, kMargin + 1), 0};
    DrawTextA(dc, topic.body.c_str(), -1, &text, kBodyFormat | DT_CALCRECT);
    // The measured height includes the top and bottom margins.
    layout.textHeight = text.bottom - text.top + 2 * kMargin;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return layout;
}

void PaintHelpPage(HDC dc, const HelpPageLayout& layout, const HelpTopic& topic, int scroll) {
    PageFont title(true);
    PageFont body(false);
    FillRect(dc, &layout.title, GetSysColorBrush(COLOR_WINDOW));
    RECT line{layout.title.left, layout.title.bottom, layout.title.right, layout.title.bottom + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DSHADOW));
    FillRect(dc, &layout.body, GetSysColorBrush(COLOR_WINDOW));

    // Restoring the DC undoes the background mode, text color, font and clip set below.
    int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SelectObject(dc, title.Handle());
    RECT titleText{kMargin, layout.title.top, layout.title.right - kMargin, layout.title.bottom};
    DrawTextA(dc, topic.title.c_str(), -1, &titleText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, body.Handle());
    IntersectClipRect(dc, layout.body.left, layout.body.top, layout.body.right, layout.body.bottom);
    // The scroll offset moves the text up, and the clip set above keeps it out of the title band.
    RECT text{kMargin, layout.body.top + kMargin - scroll, layout.body.right - kMargin,
              layout.body.top + kMargin - scroll + layout.textHeight};
    DrawTextA(dc, topic.body.c_str(), -1, &text, kBodyFormat);
    RestoreDC(dc, saved);
}
