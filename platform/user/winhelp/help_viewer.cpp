/*
 * Runs the one help viewer window. ShowHelpTopic makes the window or reuses it, swaps its menu
 * when another file comes in, and hands the topic to Show, which records the Back history, resets
 * the scroll and asks for a repaint. All state lives in the window layer's HelpViewerState,
 * reached through State(), and each handler recomputes the page layout from the current client
 * size instead of keeping it. Menu commands, scroll-bar requests, the wheel and keys all end in
 * Show or ScrollTo. WM_DESTROY frees the menu and resets the state, so the next call builds a new
 * window.
 */
#include "platform/user/winhelp/help_viewer.h"

#include <algorithm>

#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/menus/menu.h"
#include "platform/user/message_loop.h"
#include "platform/user/paint.h"
#include "platform/user/scrollbar.h"
#include "platform/user/virtual_keys.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_messages.h"
#include "platform/user/window_position.h"
#include "platform/user/winhelp/help_page.h"

namespace {

// The class name the platform's help program gives its main window.
constexpr const char* kViewerClass = "MS_WINHELP";

// The viewer's commands; the topics of the Topics menu follow kFirstTopic in file order.
constexpr UINT kContents = 100;
constexpr UINT kBack = 101;
constexpr UINT kExit = 102;
constexpr UINT kFirstTopic = 1000;

HelpViewerState& State() {
    return User().helpViewer;
}

// Null when no file is held or the stored index is past the file's topics, so callers check it
// before laying out or drawing.
const HelpTopic* ShownTopic() {
    const HelpViewerState& s = State();
    if (!s.file || s.topic >= s.file->Topics().size()) {
        return nullptr;
    }
    return &s.file->Topics()[s.topic];
}

// The file's own title wins. Otherwise the caption is the name's last path part up to its first
// dot, plus " Help": "docs/app.v2.hlp" gives "app Help". A name with no '/' gives npos + 1 = 0,
// which keeps the whole name.
std::string Caption(const HelpViewerState& s) {
    if (s.file && !s.file->Title().empty()) {
        return s.file->Title();
    }
    std::string stem = s.name.substr(s.name.find_last_of('/') + 1);
    return stem.substr(0, stem.find('.')) + " Help";
}

// Command ids follow the file's topic order, with topic i getting kFirstTopic + i (the fourth
// topic is 1003). Command undoes this by subtraction.
HMENU MakeMenu(const HelpFile& file) {
    HMENU fileMenu = CreatePopupMenu();
    AppendMenuA(fileMenu, MF_STRING, kExit, "E&xit");
    HMENU topics = CreatePopupMenu();
    auto all = file.Topics();
    for (size_t i = 0; i < all.size(); ++i) {
        AppendMenuA(topics, MF_STRING, kFirstTopic + i, all[i].title.c_str());
    }
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(fileMenu), "&File");
    AppendMenuA(bar, MF_STRING, kContents, "&Contents");
    AppendMenuA(bar, MF_STRING, kBack, "&Back");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(topics), "&Topics");
    return bar;
}

// With no topic shown, a default-built layout is returned.
HelpPageLayout CurrentLayout(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const HelpTopic* topic = ShownTopic();
    return topic ? LayoutHelpPage(*topic, client.right, client.bottom) : HelpPageLayout{};
}

// The scroll bar follows the text: its range is the text's height, its page what the window
// shows of it; the position stays within what can be scrolled.
void UpdateScrollBar(HWND window) {
    HelpPageLayout layout = CurrentLayout(window);
    int page = std::max<int>(layout.body.bottom - layout.body.top, 0);
    HelpViewerState& s = State();
    // For example, text 1000 pixels high in a 300-pixel body gives range 0..999, page 300 and a
    // scroll clamped to 0..700. Text shorter than the body leaves 0 as the only position.
    s.scroll = std::clamp(s.scroll, 0, std::max(layout.textHeight - page, 0));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(layout.textHeight - 1, 0);
    info.nPage = static_cast<UINT>(page);
    info.nPos = s.scroll;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

// Any value may be passed, even a negative one or one past the end, because UpdateScrollBar clamps
// it before the repaint reads it.
void ScrollTo(HWND window, int position) {
    State().scroll = position;
    UpdateScrollBar(window);
    InvalidateRect(window, nullptr, FALSE);
}

void Scroll(HWND window, WORD request, int thumb) {
    HelpPageLayout layout = CurrentLayout(window);
    // A page step keeps one line of the old view on screen: with 16-pixel lines, a 300-pixel body
    // steps 284. The step is at least 1 when the body is shorter than a line.
    int page = std::max<int>(layout.body.bottom - layout.body.top - HelpLineHeight(), 1);
    int at = State().scroll;
    switch (request) {
        case SB_LINEUP:
            ScrollTo(window, at - HelpLineHeight());
            break;
        case SB_LINEDOWN:
            ScrollTo(window, at + HelpLineHeight());
            break;
        case SB_PAGEUP:
            ScrollTo(window, at - page);
            break;
        case SB_PAGEDOWN:
            ScrollTo(window, at + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(window, thumb);
            break;
        case SB_TOP:
            ScrollTo(window, 0);
            break;
        case SB_BOTTOM:
            // textHeight is past the last position, and the clamp in UpdateScrollBar brings it
            // back to the text height less the page.
            ScrollTo(window, layout.textHeight);
            break;
        default:
            break;
    }
}

// Maps the arrow, page, Home and End keys to the scroll-bar requests. It returns false for any
// other key, so ViewerProc passes that key on to DefWindowProcA.
bool ScrollByKey(HWND window, WPARAM key) {
    struct KeyScroll {
        WPARAM key;
        WORD request;
    };
    constexpr KeyScroll kKeys[] = {{VK_UP, SB_LINEUP},    {VK_DOWN, SB_LINEDOWN},
                                   {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN},
                                   {VK_HOME, SB_TOP},     {VK_END, SB_BOTTOM}};
    for (const KeyScroll& k : kKeys) {
        if (k.key == key) {
            Scroll(window, k.request, 0);
            return true;
        }
    }
    return false;
}

// Back is grayed when there is nothing to go back to.
void UpdateBack(HWND window) {
    EnableMenuItem(GetMenu(window), kBack,
                   MF_BYCOMMAND | (State().back.empty() ? MF_GRAYED : MF_ENABLED));
    // The bar is redrawn because Back is an item of the bar itself, not of a popup.
    DrawMenuBar(window);
}

void Show(HWND window, size_t topic, bool remember) {
    HelpViewerState& s = State();
    // Only a real change of topic is pushed, so showing the shown topic again adds no duplicate
    // Back entry.
    if (remember && topic != s.topic) {
        s.back.push_back(s.topic);
    }
    s.topic = topic;
    s.scroll = 0;
    UpdateBack(window);
    // The scroll bar is rebuilt after the topic changes because its range comes from the new
    // topic's text.
    UpdateScrollBar(window);
    InvalidateRect(window, nullptr, FALSE);
}

void Command(HWND window, UINT command) {
    HelpViewerState& s = State();
    if (command == kExit) {
        DestroyWindow(window);
    } else if (command == kContents && s.file) {
        // The contents topic's index is its distance from the start of Topics(), and it is
        // remembered like any other jump.
        Show(window, static_cast<size_t>(&s.file->Contents() - s.file->Topics().data()), true);
    } else if (command == kBack && !s.back.empty()) {
        size_t previous = s.back.back();
        s.back.pop_back();
        // Going back does not remember, so Back walks down the list instead of bouncing between
        // two topics.
        Show(window, previous, false);
    } else if (command >= kFirstTopic && s.file &&
               command - kFirstTopic < s.file->Topics().size()) {
        // The kFirstTopic test keeps the unsigned subtraction from wrapping. With three topics,
        // only ids 1000 to 1002 get here.
        Show(window, command - kFirstTopic, true);
    }
}

void Paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    // BeginPaint and EndPaint stay paired even when there is no topic to draw.
    if (const HelpTopic* topic = ShownTopic()) {
        PaintHelpPage(dc, CurrentLayout(window), *topic, State().scroll);
    }
    EndPaint(window, &ps);
}

LRESULT ViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return TRUE;  // the page covers the client area
        // A new size changes the body height, and with it the page and the largest scroll
        // position.
        case WM_SIZE:
            UpdateScrollBar(window);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_VSCROLL:
            // The thumb position is read as a signed 16-bit value from the high word.
            Scroll(window, LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
            return 0;
        case WM_MOUSEWHEEL: {
            // The high word is a signed wheel delta. Each full WHEEL_DELTA notch forward moves
            // three lines toward the top, and each notch backward moves three lines down.
            int notches = static_cast<SHORT>(HIWORD(wParam)) / WHEEL_DELTA;
            ScrollTo(window, State().scroll - notches * 3 * HelpLineHeight());
            return 0;
        }
        case WM_KEYDOWN:
            if (ScrollByKey(window, wParam)) {
                return 0;
            }
            break;
        case WM_COMMAND:
            Command(window, LOWORD(wParam));
            return 0;
        case WM_DESTROY:
            if (HMENU menu = GetMenu(window)) {
                DestroyMenu(menu);
            }
            // Resetting the state nulls window, so the next ShowHelpTopic builds a new viewer.
            // Exit and CloseHelpViewer both end here.
            State() = HelpViewerState{};
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The class goes with every reset of the layer, so it is registered again when missing.
void RegisterViewerClass() {
    WNDCLASSA existing;
    if (GetClassInfoA(nullptr, kViewerClass, &existing)) {
        return;
    }
    WNDCLASSA c{};
    c.lpfnWndProc = ViewerProc;
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.lpszClassName = kViewerClass;
    RegisterClassA(&c);
}

// The caption starts empty because ShowHelpTopic sets it right after. The window comes with a
// vertical scroll bar and the file's menu.
HWND MakeViewer(const HelpFile& file) {
    RegisterViewerClass();
    return CreateWindowExA(0, kViewerClass, "", WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
                           CW_USEDEFAULT, 480, 400, nullptr, MakeMenu(file), nullptr, nullptr);
}

}  // namespace

void ShowHelpTopic(const std::string& name, HelpFile file, size_t topic) {
    HelpViewerState& s = State();
    // Files are matched by the name the program gave. A freshly made window never counts as the
    // same file.
    bool sameFile = s.window && s.name == name;
    if (!s.window) {
        s.window = MakeViewer(file);
        if (!s.window) {
            return;
        }
    } else if (!sameFile) {
        // Another file: its own topics, and nothing to go back to.
        HMENU old = GetMenu(s.window);
        // The new menu is set before the old one is destroyed, so the window never holds a
        // destroyed menu.
        SetMenu(s.window, MakeMenu(file));
        DestroyMenu(old);
        s.back.clear();
    }
    s.name = name;
    // The file is stored before Show, whose layout and scroll-bar code read it from the state.
    s.file = std::move(file);
    HWND window = s.window;
    SetWindowTextA(window, Caption(s).c_str());
    // History is kept only within one file, since a topic index means nothing in another.
    Show(window, topic, sameFile);
    // A minimized viewer is restored, not just shown.
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window);
}

void CloseHelpViewer() {
    if (State().window) {
        DestroyWindow(State().window);
    }
}

const HelpViewerState& CurrentHelpViewer() {
    return State();
}
