/*
 * Works out where menu items lie: a bar's items in one row from the left edge, a popup's items
 * stacked downward inside a border. Each layout function creates its own MeasuringDC for the
 * length of the call, so every width and height comes from the menu font in a screen DC.
 * MenuItemUnder then scans the rectangles these layouts return, so a hit always matches a drawn
 * position.
 */
#include "platform/user/menus/menu_metrics.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/resources/menu_template.h"
#include "platform/user/menus/menu_object.h"
#include "platform/user/paint.h"
#include "platform/user/rect_functions.h"
#include "platform/user/system_metrics.h"

namespace {

// Text widths come from a screen DC with the menu font, as drawing will use.
class MeasuringDC {
public:
    // dc_ is declared before old_, so the DC exists before the font is selected into it and the
    // previous font is kept for the destructor.
    MeasuringDC() : dc_(GetDC(nullptr)), old_(SelectObject(dc_, MenuFont())) {}
    ~MeasuringDC() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    // Copying is refused so the DC is restored and released exactly once.
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;

    // The width of a label as DrawTextA shows it: the '&' marks take no room.
    int LabelWidth(std::string_view label) const {
        RECT r{0, 0, 0, 0};
        // DT_CALCRECT only measures, widening r from its zero origin to the text's extent without
        // drawing.
        DrawTextA(dc_, label.data(), static_cast<int>(label.size()), &r,
                  DT_SINGLELINE | DT_CALCRECT);
        return r.right - r.left;
    }
    int ShortcutWidth(std::string_view text) const {
        SIZE size{0, 0};
        // Unlike LabelWidth, every character counts here, '&' included; an empty shortcut measures
        // 0.
        GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    int LineHeight() const {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc_, &tm);
        return tm.tmHeight;
    }

private:
    HDC dc_;
    HFONT old_;
};

}  // namespace

HFONT MenuFont() {
    return reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

std::vector<RECT> LayoutMenuBar(HMENU menu, const RECT& bar) {
    std::vector<RECT> rects;
    MenuObject* m = FindMenu(menu);
    if (!m) {
        return rects;
    }
    MeasuringDC measure;
    int x = bar.left;
    // A line below the items belongs to the bar, not to them.
    int bottom = bar.bottom - 1;
    for (const MenuItem& item : m->items) {
        // A separator on the bar is just padding wide. A text item is its label plus padding on
        // both sides: a label of 30 gives 42.
        int width = item.IsSeparator()
                        ? MenuMetrics::kBarItemPadding
                        : measure.LabelWidth(SplitMenuItemText(item.text.c_str()).label) +
                              2 * MenuMetrics::kBarItemPadding;
        RECT r{x, bar.top, x + width, bottom};
        // An item running past the right edge is given an empty rectangle, which no point falls
        // in. x still advances, so every later item falls outside too.
        if (r.right > bar.right) {
            r = RECT{0, 0, 0, 0};
        }
        rects.push_back(r);
        x += width;
    }
    return rects;
}

PopupLayout LayoutPopup(HMENU menu) {
    PopupLayout layout;
    MenuObject* m = FindMenu(menu);
    if (!m) {
        return layout;
    }
    MeasuringDC measure;
    // Each text item is a line of text plus 4, but no less than SM_CYMENU minus 2. With a line
    // height of 13 and SM_CYMENU of 20, that is max(17, 18) = 18.
    int itemHeight = std::max(measure.LineHeight() + 4, GetSystemMetrics(SM_CYMENU) - 2);
    int labels = 0;
    int shortcuts = 0;
    for (const MenuItem& item : m->items) {
        if (item.IsSeparator()) {
            continue;
        }
        MenuItemText parts = SplitMenuItemText(item.text.c_str());
        labels = std::max(labels, measure.LabelWidth(parts.label));
        shortcuts = std::max(shortcuts, measure.ShortcutWidth(parts.shortcut));
    }
    // The shortcut gap is added only when some item has a shortcut. Labels of 60 with shortcuts of
    // 40 give 16+60+16+40+16 = 148, and without shortcuts 16+60+16 = 92.
    int inner = MenuMetrics::kCheckColumn + labels +
                (shortcuts > 0 ? MenuMetrics::kShortcutGap + shortcuts : 0) +
                MenuMetrics::kArrowColumn;
    const int border = MenuMetrics::kPopupBorder;
    int y = border;
    for (const MenuItem& item : m->items) {
        int height = item.IsSeparator() ? MenuMetrics::kSeparatorHeight : itemHeight;
        layout.items.push_back(RECT{border, y, border + inner, y + height});
        y += height;
    }
    // y already holds the top border and every item, so one more border closes the bottom. Items
    // of 18, 9 and 18 give a height of 3+45+3 = 51 and a width of 148+6 = 154.
    layout.size = SIZE{inner + 2 * border, y + border};
    return layout;
}

// The lowest index whose rectangle holds the point wins; an empty list or a miss gives -1.
int MenuItemUnder(const std::vector<RECT>& items, POINT point) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (PtInRect(&items[i], point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
