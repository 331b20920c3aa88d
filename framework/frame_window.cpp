// TFrameWindow: menu bar, accelerators, icon, the client's place and the frame's size.
#include "framework/frame_window.h"

#include <string>

#include "classlib/xmsg.h"
#include "framework/application.h"
#include "framework/command_enabler.h"
#include "platform/user/menus/accelerator.h"
#include "platform/user/menus/menu.h"

DEFINE_RESPONSE_TABLE(TFrameWindow, TWindow, EV_MESSAGE(WM_SIZE, EvSize),
                      EV_MESSAGE(WM_INITMENU, EvInitMenu),
                      EV_MESSAGE(WM_INITMENUPOPUP, EvInitMenuPopup),
                      EV_MESSAGE(WM_ENTERIDLE, EvEnterIdle));

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, bool shrinkToClient,
                           HINSTANCE module)
    : TWindow(parent, title, module), client_(client), shrinkToClient_(shrinkToClient) {
    Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    if (client_) {
        Adopt(client_);
        client_->EnableAutoCreate();
        client_->Attr.Style = (client_->Attr.Style & ~(WS_POPUP | WS_OVERLAPPEDWINDOW)) | WS_CHILD |
                              WS_VISIBLE | WS_CLIPSIBLINGS;
    }
}

TFrameWindow::~TFrameWindow() {
    if (icon_) {
        DestroyIcon(icon_);
    }
}

void TFrameWindow::SetMenuDescr(const TMenuDescr& descr) {
    Attr.Menu = descr.GetId();
    if (GetHandle()) {
        LoadMenuBar();
    }
}

void TFrameWindow::SetIcon(HINSTANCE module, int iconId) {
    iconModule_ = module;
    iconId_ = iconId;
}

void TFrameWindow::LoadMenuBar() {
    HMENU old = menu_;
    menu_ = nullptr;
    if (Attr.Menu) {
        menu_ = LoadMenuA(GetModule(), MAKEINTRESOURCEA(static_cast<WORD>(Attr.Menu)));
        if (!menu_) {
            throw xmsg("Menu resource " + std::to_string(Attr.Menu) + " is missing");
        }
    }
    SetMenu(GetHandle(), menu_);
    if (old) {
        DestroyMenu(old);
    }
}

void TFrameWindow::SetupWindow() {
    TWindow::SetupWindow();
    // Taken before the menu bar arrives, which makes the frame lay its client out again.
    RECT client{};
    if (client_ && client_->GetHandle()) {
        GetWindowRect(client_->GetHandle(), &client);
    }
    if (Attr.AccelTable) {
        accelerators_ =
            LoadAcceleratorsA(GetModule(), MAKEINTRESOURCEA(static_cast<WORD>(Attr.AccelTable)));
        if (!accelerators_) {
            throw xmsg("Accelerator table " + std::to_string(Attr.AccelTable) + " is missing");
        }
    }
    if (iconId_ && !icon_) {
        icon_ = LoadIconA(iconModule_, MAKEINTRESOURCEA(static_cast<WORD>(iconId_)));
        if (icon_) {
            SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
            SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
        }
    }
    if (Attr.Menu) {
        LoadMenuBar();
    }
    if (shrinkToClient_ && client_ && client_->GetHandle()) {
        ShrinkToClient(SIZE{client.right - client.left, client.bottom - client.top});
    }
    Layout();
}

void TFrameWindow::CleanupWindow() {
    if (menu_) {
        SetMenu(GetHandle(), nullptr);
        DestroyMenu(menu_);
        menu_ = nullptr;
    }
    TWindow::CleanupWindow();
}

int TFrameWindow::DecorationHeight() const {
    return 0;
}

// The frame takes the size that gives the client's window exactly its present size, with the
// decorations below it.
void TFrameWindow::ShrinkToClient(SIZE client) {
    RECT want{0, 0, client.cx, client.cy + DecorationHeight()};
    AdjustWindowRectEx(&want, static_cast<DWORD>(GetWindowLongA(GetHandle(), GWL_STYLE)),
                       menu_ ? TRUE : FALSE,
                       static_cast<DWORD>(GetWindowLongA(GetHandle(), GWL_EXSTYLE)));
    SetWindowPos(GetHandle(), nullptr, 0, 0, want.right - want.left, want.bottom - want.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFrameWindow::Layout() {
    if (!client_ || !client_->GetHandle()) {
        return;
    }
    RECT area{};
    GetClientRect(GetHandle(), &area);
    MoveWindow(client_->GetHandle(), 0, 0, area.right, area.bottom - DecorationHeight(), TRUE);
}

void TFrameWindow::EvSize() {
    Layout();
    DefaultProcessing();
}

bool TFrameWindow::OfferToFilter(UINT message, WPARAM wParam, LPARAM lParam) {
    TApplication* app = GetApplication();
    if (!app || !IsMainWindow()) {
        return false;
    }
    DWORD position = GetMessagePos();
    MSG m{GetHandle(),
          message,
          wParam,
          lParam,
          GetMessageTime(),
          POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    return app->FilterMenuMessage(m);
}

void TFrameWindow::EvInitMenu(WPARAM wParam, LPARAM lParam) {
    if (!OfferToFilter(WM_INITMENU, wParam, lParam)) {
        DefaultProcessing();
    }
}

void TFrameWindow::EvEnterIdle(WPARAM wParam, LPARAM lParam) {
    if (wParam == MSGF_MENU && OfferToFilter(WM_ENTERIDLE, wParam, lParam)) {
        return;
    }
    // A menu or a modal dialog of the frame runs its own loop, which the application's idle
    // time never reaches; the loop tells its owner when it waits, and that is idle time too.
    IdleAction();
    DefaultProcessing();
}

void TFrameWindow::EvInitMenuPopup(WPARAM wParam, LPARAM lParam) {
    auto popup = reinterpret_cast<HMENU>(wParam);
    bool systemMenu = HIWORD(static_cast<std::uintptr_t>(lParam)) != 0;
    int count = systemMenu ? 0 : GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        UINT id = GetMenuItemID(popup, position);
        UINT state = GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION);
        if (id == 0xFFFFFFFF || (state & MF_SEPARATOR)) {
            continue;  // opens a popup of its own, or a separator
        }
        TMenuItemEnabler enabler(popup, id, position);
        RouteCommandEnable(enabler);
    }
    DefaultProcessing();
}

// The platform's own translation, so that a key runs its command exactly as the menu item
// would: the enablers run first (WM_INITMENUPOPUP reaches EvInitMenuPopup), a command they
// gray does nothing, and the command is sent at once rather than queued.
bool TFrameWindow::PreProcessMsg(MSG& message) {
    return accelerators_ && TranslateAcceleratorA(GetHandle(), accelerators_, &message) != 0;
}
