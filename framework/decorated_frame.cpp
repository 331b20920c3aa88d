/*
 * A frame that stacks decorations, such as a status bar, along the bottom of its client area and
 * keeps them laid out. Insert adopts a decoration and, when the frame already has a window,
 * creates it and lays out again. Layout lets the frame place its client, then puts the decorations
 * at the bottom, each at its desired height. Menu selection writes a hint into the first status
 * bar, and key messages refresh its mode indicators before the frame's own filtering.
 */
#include "framework/decorated_frame.h"

#include "framework/status_bar.h"
#include "platform/resources/string_table.h"
#include "platform/user/menus/menu.h"

DEFINE_RESPONSE_TABLE(TDecoratedFrame, TFrameWindow, EV_MESSAGE(WM_MENUSELECT, EvMenuSelect));

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client,
                                 bool trackMenuSelection, HINSTANCE module)
    : TFrameWindow(parent, title, client, false, module), trackMenuSelection_(trackMenuSelection) {}

// The location is not used; every decoration goes into the bottom list, and its style is
// overwritten, not combined.
void TDecoratedFrame::Insert(TGadgetWindow& decoration, TLocation) {
    Adopt(&decoration);
    decoration.Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    bottom_.push_back(&decoration);
    if (GetHandle()) {
        decoration.Create();
        Layout();
    }
}

TStatusBar* TDecoratedFrame::GetStatusBar() const {
    for (TGadgetWindow* decoration : bottom_) {
        if (auto* bar = dynamic_cast<TStatusBar*>(decoration)) {
            return bar;
        }
    }
    return nullptr;
}

int TDecoratedFrame::DecorationHeight() const {
    int height = 0;
    for (TGadgetWindow* decoration : bottom_) {
        height += decoration->GetDesiredHeight();
    }
    return height;
}

void TDecoratedFrame::Layout() {
    TFrameWindow::Layout();
    RECT area{};
    GetClientRect(GetHandle(), &area);
    // Decorations fill the bottom strip from top to bottom in insertion order: in a 400-pixel
    // client, heights 20 and 25 place the first at 355 and the second at 380.
    int y = area.bottom - DecorationHeight();
    for (TGadgetWindow* decoration : bottom_) {
        int height = decoration->GetDesiredHeight();
        // A decoration without a window is not moved but still takes its height, so the ones after
        // it keep their places.
        if (decoration->GetHandle()) {
            MoveWindow(decoration->GetHandle(), 0, y, area.right, height, TRUE);
        }
        y += height;
    }
}

void TDecoratedFrame::EvMenuSelect(WPARAM wParam, LPARAM lParam) {
    TStatusBar* bar = trackMenuSelection_ ? GetStatusBar() : nullptr;
    if (bar) {
        UINT id = LOWORD(wParam);
        UINT flags = HIWORD(wParam);
        // WM_MENUSELECT with flags 0xFFFF and a zero menu handle means the menu closed; the bar is
        // then cleared.
        bool closed = flags == 0xFFFF && lParam == 0;
        // A popup's own title and a separator have no command, so no hint.
        char hint[256] = "";
        if (!closed && !(flags & (MF_POPUP | MF_SEPARATOR)) && id != 0) {
            // The command id also serves as the string-table id; the hint starts empty, so the bar
            // is cleared when no string is loaded.
            LoadStringA(GetModule(), id, hint, sizeof hint);  // cut to the buffer
        }
        bar->SetText(hint);
    }
    // The message still gets default processing after the hint is shown.
    DefaultProcessing();
}

// A lock key is shown as soon as the loop takes it, not when the queue next runs dry: more
// input may be waiting behind it.
bool TDecoratedFrame::PreProcessMsg(MSG& message) {
    bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
               message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP;
    if (TStatusBar* bar = GetStatusBar(); bar && key) {
        bar->UpdateModeIndicators();
    }
    // The indicators are refreshed without using up the key; the frame's own filtering decides
    // whether the message is handled.
    return TFrameWindow::PreProcessMsg(message);
}
