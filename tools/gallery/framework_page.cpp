/*
 * Builds a gallery page whose three buttons open demos made with the class framework. The first is
 * a decorated frame with a menu, an Esc accelerator, menu hints and lock indicators on a status
 * bar. It runs as a separate application whose message loop nests inside the gallery's. The other
 * two are dialogs that edit one global record: one through a transfer buffer, the other through
 * elements copied in and out by hand. The menu, keys, hints and both templates are registered with
 * the page class. WriteFrameworkScreenshots drives the frame from an idle hook, one step per idle
 * turn, taking pictures and checking that Esc closes it.
 */
#include "tools/gallery/framework_page.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "dialogs/ttdialog.h"
#include "framework/application.h"
#include "framework/controls.h"
#include "framework/dc.h"
#include "framework/decorated_frame.h"
#include "framework/status_bar.h"
#include "platform/display/headless/headless_input.h"
#include "platform/display/headless/headless_platform.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_registry.h"
#include "platform/resources/string_table.h"
#include "platform/user/idle_hook.h"
#include "platform/user/menus/menu.h"
#include "tools/gallery/gallery_window.h"

namespace {

// Shared by RegisterFrameworkPageClass and MakeFrameworkPage.
constexpr const char* kPageClass = "GalleryFrameworkPage";
// kCmRecord and kCmElements serve both the frame's menu and the page's buttons, so PageProc and
// TDemoFrame's response table answer the same ids.
constexpr UINT kCmRecord = 7001;
constexpr UINT kCmElements = 7002;
// On the menu, but absent from the response table and the hint table, so choosing it gets no
// answer.
constexpr UINT kCmOrphan = 7003;
constexpr UINT kCmClose = 7004;
constexpr UINT kCmFrame = 7005;
// The menu and the accelerator table are both registered under this id, and TDemoFrame loads both
// by it.
constexpr WORD kMenu = 7000;
constexpr WORD kRecordDialog = 7100;
constexpr WORD kElementDialog = 7101;

constexpr MenuItemTemplate kDemoItems[] = {
    {.text = "&Record Dialog...", .id = kCmRecord},
    {.text = "&Element Dialog...", .id = kCmElements},
    {.text = "&Unhandled Command", .id = kCmOrphan},
    kMenuSeparator,
    {.text = "&Close\tEsc", .id = kCmClose},
};
constexpr MenuItemTemplate kBar[] = {{.text = "&Demo", .popup = kDemoItems}};
constexpr MenuTemplate kDemoMenu{.items = kBar};
// Esc as a virtual key sends kCmClose, matching the Esc shown on the Close item.
constexpr ACCEL kKeys[] = {{FVIRTKEY, VK_ESCAPE, kCmClose}};
constexpr AcceleratorTable kDemoKeys{.entries = kKeys};
// Hints keyed by command id, so the hint for a highlighted menu item is found by that item's id.
constexpr StringTableEntry kHints[] = {
    {kCmRecord, "Edits a record through the record transfer"},
    {kCmElements, "Edits the same texts through element transfer"},
    {kCmClose, "Closes this window"},
};
constexpr StringTable kHintTable{.entries = kHints};

// Both dialog templates use these items. Ids 101 to 103 match the controls that AddDemoControls
// attaches, and 1 and 2 are the values of IDOK and IDCANCEL.
constexpr DialogItemTemplate kRecordItems[] = {
    {.className = "STATIC", .text = "&Host Name:", .rect = {8, 9, 44, 8}, .style = 0x50020000},
    {.className = "EDIT", .id = 101, .rect = {54, 7, 100, 12}, .style = 0x50810080},
    {.className = "STATIC", .text = "&Port:", .rect = {8, 25, 44, 8}, .style = 0x50020000},
    {.className = "EDIT", .id = 102, .rect = {54, 23, 30, 12}, .style = 0x50810000},
    {.className = "BUTTON",
     .id = 103,
     .text = "Pop-up &Notification",
     .rect = {54, 40, 90, 10},
     .style = 0x50010003},
    {.className = "BUTTON", .id = 1, .text = "OK", .rect = {164, 6, 44, 14}, .style = 0x50010001},
    {.className = "BUTTON",
     .id = 2,
     .text = "Cancel",
     .rect = {164, 24, 44, 14},
     .style = 0x50010000},
};
constexpr DialogTemplate kRecord{.style = 0x90C800C0,
                                 .rect = {20, 20, 216, 58},
                                 .caption = "Record Transfer",
                                 .font = {8, "MS Sans Serif"},
                                 .items = kRecordItems};
// Same items as kRecord, offset by 10 units and under its own caption, so the two demos differ
// only in how data moves.
constexpr DialogTemplate kElements{.style = 0x90C800C0,
                                   .rect = {30, 30, 216, 58},
                                   .caption = "Element Transfer",
                                   .font = {8, "MS Sans Serif"},
                                   .items = kRecordItems};
// RegisterFrameworkPageClass registers all five at once.
constexpr Resource kResources[] = {
    MenuResource(kMenu, kDemoMenu),
    AcceleratorResource(kMenu, kDemoKeys),
    StringTableResource(kHintTable, 70),
    DialogResource(kRecordDialog, kRecord),
    DialogResource(kElementDialog, kElements),
};

// What both demos edit, kept between runs.
#pragma pack(push, 1)
struct DemoRecord {
    // Holds 40 bytes including the terminator; its TEdit gets the same size.
    char host[40];
    char port[8];
    // Under pack(1) the three fields lie back to back, 40 + 8 + 4 = 52 bytes, in the order of the
    // controls made by AddDemoControls.
    std::uint32_t notify;
};
#pragma pack(pop)
// Shared by both demos and by the client's painting, and it outlives every dialog, so values
// accepted in one demo show up in the other.
DemoRecord g_record{"pop.example.org", "110", 1};

// Both demos edit the record's fields with the same controls, made in field order.
void AddDemoControls(TDialog* dialog) {
    // Each TEdit gets the size of the field it maps to, 40 and 8 bytes.
    new TEdit(dialog, 101, sizeof g_record.host);
    new TEdit(dialog, 102, sizeof g_record.port);
    new TCheckBox(dialog, 103);
}

class TRecordDemo : public TDialog {
public:
    // The controls are added before SetTransferBuffer, since the buffer's layout follows the order
    // in which they were made.
    explicit TRecordDemo(TWindow* parent) : TDialog(parent, kRecordDialog) {
        AddDemoControls(this);
        SetTransferBuffer(&g_record);
    }
};

class TElementDemo : public TTDialog {
public:
    explicit TElementDemo(TWindow* parent) : TTDialog(parent, kElementDialog) {
        AddDemoControls(this);
        // Element values are seeded from g_record here rather than through a transfer buffer.
        Elements.Element(101).Text = g_record.host;
        Elements.Element(102).Text = g_record.port;
        // notify is narrowed to the element's 16-bit Check.
        Elements.Element(103).Check = static_cast<std::uint16_t>(g_record.notify);
    }
    // Copies back only when the base close ended with IDOK and the window is really gone. Cancel,
    // or a close that leaves the handle alive, leaves g_record as it was.
    void CloseWindow(int retVal) override {
        TTDialog::CloseWindow(retVal);
        if (retVal == IDOK && !GetHandle()) {
            // Bounded by the record's fields.
            std::snprintf(g_record.host, sizeof g_record.host, "%s",
                          Elements.Element(101).Text.c_str());
            std::snprintf(g_record.port, sizeof g_record.port, "%s",
                          Elements.Element(102).Text.c_str());
            g_record.notify = Elements.Element(103).Check;
        }
    }
};

class TDemoClient : public TWindow {
public:
    // A 440 by 120 client leaves a 12-pixel margin around the 416 by 96 text rectangle that Paint
    // uses.
    TDemoClient() : TWindow(nullptr, "Demo client") {
        Attr.W = 440;
        Attr.H = 120;
    }

protected:
    void Paint(TDC& dc, bool, RECT&) override {
        RECT r{12, 12, 428, 108};
        SetBkMode(dc, TRANSPARENT);
        TFont font("MS Sans Serif", -11);
        dc.SelectObject(font);
        // The longest text fits: 90 fixed characters plus "off", a 39-character host and a
        // 7-character port make 139, plus the terminator gives 140 of 192.
        char text[192];
        std::snprintf(text, sizeof text,
                      "Host: %s\nPort: %s\nNotification: %s\n\nMove over the menu to see its "
                      "hints; Esc closes this window.",
                      g_record.host, g_record.port, g_record.notify ? "on" : "off");
        // DT_NOPREFIX keeps an & in the host from turning into an underline. Without
        // DT_SINGLELINE, the \n separators break the lines.
        DrawTextA(dc, text, -1, &r, DT_LEFT | DT_NOPREFIX);
        // Puts the original font back before font is destroyed at the end of the scope, so the DC
        // is never left holding a deleted font.
        dc.RestoreObjects();
    }
};

class TDemoFrame : public TDecoratedFrame {
public:
    TDemoFrame() : TDecoratedFrame(nullptr, "Framework Demo", new TDemoClient(), true) {
        Attr.X = 120;
        Attr.Y = 90;
        // The maximize box is removed. WS_CLIPCHILDREN keeps the frame's own painting off its
        // client and status bar.
        Attr.Style = (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) | WS_CLIPCHILDREN;
        SetShrinkToClient(true);
        SetMenuDescr(TMenuDescr(kMenu));
        // Uses the same id as the menu, so the Esc key arrives together with the menu.
        Attr.AccelTable = kMenu;
        // A recessed status bar with indicators for Caps Lock, Num Lock, Scroll Lock and overtype.
        // Insert adds it to the frame's decorations.
        auto* bar = new TStatusBar(this, TGadget::Recessed,
                                   TStatusBar::CapsLock | TStatusBar::NumLock |
                                       TStatusBar::ScrollLock | TStatusBar::Overtype,
                                   new TGadgetWindowFont(10));
        Insert(*bar);
    }
    DECLARE_RESPONSE_TABLE(TDemoFrame);

    void CmRecord() { Run<TRecordDemo>(); }
    void CmElements() { Run<TElementDemo>(); }
    void CmClose() { CloseWindow(); }

private:
    // Runs Demo as a modal dialog on the stack. On OK the client is invalidated so Paint shows the
    // updated g_record; Cancel leaves the picture alone.
    template <class Demo>
    void Run() {
        Demo demo(this);
        if (demo.Execute() == IDOK) {
            GetClientWindow()->Invalidate();
        }
    }
};
// Only three commands are routed here; kCmOrphan is not among them.
DEFINE_RESPONSE_TABLE(TDemoFrame, TDecoratedFrame, EV_COMMAND(kCmRecord, CmRecord),
                      EV_COMMAND(kCmElements, CmElements), EV_COMMAND(kCmClose, CmClose));

// The demo frame is the main window of an application of its own, whose loop runs nested in
// the gallery's while the frame is open. Its keys so meet the framework's filtering, the
// frame's accelerators among them (Esc closes it), as they do in the program.
class TDemoApp : public TApplication {
public:
    TDemoApp() : TApplication("Framework Demo") {}
    // Valid only while the application exists. The cast holds because the only main window
    // BuildMainWindow sets is a TDemoFrame.
    TDemoFrame* Frame() const { return static_cast<TDemoFrame*>(GetMainWindow()); }

protected:
    void BuildMainWindow() override { SetMainWindow(new TDemoFrame()); }
    // The gallery's own modeless dialogs keep their keys while this loop runs.
    bool FilterAppMessage(MSG& message) override { return IsGalleryDialogMessage(&message); }
};

// RunDemoFrame, the idle steps and the Frame accessor all reach the demo through this pointer; it
// is null outside the nested loop.
TDemoApp* g_demo = nullptr;  // while its loop runs

// Re-entry guard: a second request while the loop runs brings the open frame forward instead of
// nesting another loop.
void RunDemoFrame() {
    if (g_demo) {
        SetActiveWindow(g_demo->Frame()->GetHandle());
        return;
    }
    // app lives on this stack frame for the whole nested loop, and g_demo points at it exactly
    // that long.
    TDemoApp app;
    g_demo = &app;
    int code = app.Run();
    g_demo = nullptr;
    // The loop ends at the first quit. With the frame still open it was not the frame's own
    // but the gallery's (its window closed, or it was told to end), whose loop must see it too;
    // the frame goes with the application.
    if (app.Frame()->GetHandle()) {
        PostQuitMessage(code);
    }
}

// Commands from the page's buttons. The frame nests its own loop; the two dialogs run without a
// parent, and their result is ignored.
LRESULT PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        switch (LOWORD(wParam)) {
            case kCmFrame:
                RunDemoFrame();
                return 0;
            case kCmRecord:
                TRecordDemo(nullptr).Execute();
                return 0;
            case kCmElements:
                TElementDemo(nullptr).Execute();
                return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// Registers the resources along with the page class, so the menu, keys, hints and templates exist
// before any button is pressed.
void RegisterFrameworkPageClass(HINSTANCE instance) {
    RegisterResources(kResources);
    WNDCLASSA wc{};
    wc.lpfnWndProc = PageProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = kPageClass;
    RegisterClassA(&wc);
}

void MakeFrameworkPage(HWND parent, const RECT& area, HINSTANCE instance) {
    // The page is sized to area and becomes the parent of the buttons below.
    HWND page = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, parent, nullptr,
                                instance, nullptr);
    struct Button {
        const char* text;
        UINT id;
    };
    const Button buttons[] = {{"&Decorated Frame...", kCmFrame},
                              {"&Record Dialog...", kCmRecord},
                              {"&Element Dialog...", kCmElements}};
    // Buttons are 112 wide with a 4-pixel gap, so x runs 8, 124, 240.
    int x = 8;
    for (const Button& b : buttons) {
        // The command id travels in the HMENU slot, so a click sends WM_COMMAND with that id to
        // the page, where PageProc answers it.
        CreateWindowExA(0, "BUTTON", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, 8, 112, 24,
                        page, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(b.id)), instance,
                        nullptr);
        x += 116;
    }
}

// The demo frame is pictured from inside its own loop, as a person would see it: with a menu
// hint, narrow with a long hint, with each dialog open; then Esc closes it, as its accelerator
// says. False when a picture is missing or Esc did not close the frame.
bool WriteFrameworkScreenshots(const std::string& directory) {
    // Stays true only while every shot succeeds. Because written comes last in the &&, each shot
    // is still taken after an earlier failure.
    bool written = true;
    auto shoot = [&](const char* caption, const char* name) {
        HWND w = headless::FindTopLevel(caption);
        written = w && headless::ScreenshotWindow(w, directory + "/" + name) && written;
    };
    // Reads g_demo on each call, so it is used only from steps, which run only while g_demo is
    // set.
    auto frame = [] { return g_demo->Frame()->GetHandle(); };
    // Makes the frame show a menu item's hint without opening the menu: the popup is announced
    // first, then the item is reported as highlighted.
    auto hint = [&](WORD command) {
        HMENU demo = GetSubMenu(g_demo->Frame()->GetMenu(), 0);
        SendMessageA(frame(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(demo), 0);
        SendMessageA(frame(), WM_MENUSELECT, MAKEWPARAM(command, MF_HILITE),
                     reinterpret_cast<LPARAM>(demo));
    };
    // The frame's size before narrowing, kept so it can be restored.
    RECT wide{};
    bool escPressed = false;
    bool escFailed = false;
    // One step each time a loop runs dry, also inside the dialogs' own loops.
    const std::vector<std::function<void()>> steps = {
        [&] { hint(kCmRecord); },
        [&] {
            // The kCmRecord hint was set on the previous turn, so this picture shows it.
            shoot("Framework Demo", "framework_frame.png");
            GetWindowRect(frame(), &wide);
            // Only the width changes, to 300; the height stays as it was.
            SetWindowPos(frame(), nullptr, 0, 0, 300, wide.bottom - wide.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            hint(kCmElements);
        },
        [&] {
            shoot("Framework Demo", "framework_frame_narrow.png");
            // A 0xFFFF flag with a null menu reports the menu as closed, which clears the hint
            // before the width is restored.
            SendMessageA(frame(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
            SetWindowPos(frame(), nullptr, 0, 0, wide.right - wide.left, wide.bottom - wide.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // Posted rather than sent, so this step returns and the record dialog opens from the
            // frame's loop; the next step then runs inside that dialog's own loop.
            PostMessageA(frame(), WM_COMMAND, kCmRecord, 0);
        },
        [&] {
            shoot("Record Transfer", "framework_record.png");
            // Cancel leaves g_record untouched, so the element dialog shows the same values.
            PostMessageA(headless::FindTopLevel("Record Transfer"), WM_COMMAND, IDCANCEL, 0);
        },
        [&] { PostMessageA(frame(), WM_COMMAND, kCmElements, 0); },
        [&] {
            shoot("Element Transfer", "framework_elements.png");
            PostMessageA(headless::FindTopLevel("Element Transfer"), WM_COMMAND, IDCANCEL, 0);
        },
        [&] {
            // Esc goes through the input path, so the frame's accelerator, not a direct message,
            // has to close it. If it does, the loop ends and the last step never runs.
            headless::Key(VK_ESCAPE);
            escPressed = true;
        },
        [&] {
            escFailed = true;  // still open: close it the other way, so the loop ends
            PostMessageA(frame(), WM_CLOSE, 0, 0);
        },
    };
    size_t next = 0;
    // The hook captures locals by reference and is cleared right after RunDemoFrame returns,
    // before they go out of scope.
    SetIdleHook([&] {
        // No step runs unless g_demo is set. Once the steps run out nothing more is posted, and
        // the loop can wait for input.
        if (g_demo && next < steps.size()) {
            steps[next++]();
            PostMessageA(nullptr, WM_NULL, 0, 0);  // the loop comes round for the next step
        }
    });
    // Blocks until the demo's loop ends, by Esc or by the fallback WM_CLOSE.
    RunDemoFrame();
    SetIdleHook({});
    if (escFailed) {
        std::fprintf(stderr, "gallery: Esc did not close the framework's demo frame\n");
    }
    // Success needs every picture, the Esc step reached and no fallback close.
    return written && escPressed && !escFailed;
}
