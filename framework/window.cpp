// TWindow: the object tree, creating and destroying windows, the close checks and the hooks.
#include "framework/window.h"

#include <algorithm>
#include <string>

#include "classlib/xmsg.h"
#include "framework/application.h"
#include "framework/dc.h"

// These defaults cover painting, owner-draw requests, close, destroy and cursor messages. A
// derived table that names one of these messages again replaces the handler for its class.
DEFINE_RESPONSE_TABLE(TWindow, TEventHandler, EV_MESSAGE(WM_PAINT, EvPaint),
                      EV_MESSAGE(WM_DRAWITEM, EvDrawItem),
                      EV_MESSAGE(WM_MEASUREITEM, EvMeasureItem),
                      EV_MESSAGE(WM_DELETEITEM, EvDeleteItem), EV_MESSAGE(WM_CLOSE, EvClose),
                      EV_MESSAGE(WM_DESTROY, EvDestroy), EV_MESSAGE(WM_SETCURSOR, EvSetCursor));

TWindow::TWindow(TWindow* parent, const char* title, HINSTANCE module)
    : parent_(parent), title_(title ? title : ""), module_(module) {
    // A child joins its parent's list as it is constructed. That order is the one CreateChildren,
    // TransferData, CanClose and IdleAction walk. A child given no module takes its parent's.
    if (parent_) {
        parent_->AddChild(this);
        module_ = module ? module : parent_->module_;
    } else {
        // A top-level window replaces the child default of WS_CHILD | WS_VISIBLE, and leaves
        // position and size to the system.
        Attr.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
    }
}

TWindow::~TWindow() {
    if (handle_) {
        DestroyWindow(handle_);
    }
    // Each child's destructor takes itself off the list.
    while (!children_.empty()) {
        delete children_.back();
    }
    // cursorOwned_ is set only for a cursor loaded from a non-null module, so system cursors are
    // never destroyed here.
    if (cursorOwned_) {
        DestroyCursor(cursor_);
    }
    // This keeps the parent's list free of deleted objects, also when a child is deleted on its
    // own.
    if (parent_) {
        parent_->RemoveChild(this);
    }
}

void TWindow::AddChild(TWindow* child) {
    children_.push_back(child);
}

void TWindow::Adopt(TWindow* child) {
    // Adopting a window that is already a child does nothing, so it is never listed twice.
    if (child->parent_ == this) {
        return;
    }
    if (child->parent_) {
        child->parent_->RemoveChild(child);
    }
    child->parent_ = this;
    AddChild(child);
    if (!child->module_) {
        child->module_ = module_;
    }
}

void TWindow::RemoveChild(TWindow* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Only direct children are searched. With duplicate ids, the earliest-created child is returned.
TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* child : children_) {
        if (child->Attr.Id == id) {
            return child;
        }
    }
    return nullptr;
}

void TWindow::SetCaption(const char* title) {
    title_ = title ? title : "";
    if (handle_) {
        SetWindowTextA(handle_, title_.c_str());
    }
}

const char* TWindow::GetClassName() {
    return "BoxpeekWindow";
}

void TWindow::GetWindowClass(WNDCLASSA& windowClass) {
    // The structure is reset first, so an override that calls this and then changes fields starts
    // from these defaults.
    windowClass = WNDCLASSA{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &TWindow::WindowProcedure;
    windowClass.hInstance = module_;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = GetClassName();
}

void TWindow::RegisterClassIfNeeded() {
    WNDCLASSA existing{};
    // When the class already exists for this module, registration is skipped. GetWindowClass then
    // does not run again, so the first registration's settings stay.
    if (GetClassInfoA(module_, GetClassName(), &existing)) {
        return;
    }
    WNDCLASSA windowClass{};
    GetWindowClass(windowClass);
    if (!RegisterClassA(&windowClass)) {
        throw xmsg(std::string("Could not register the window class ") + GetClassName());
    }
}

void TWindow::Create() {
    if (handle_) {
        return;
    }
    RegisterClassIfNeeded();
    HWND parentHandle = parent_ ? parent_->handle_ : nullptr;
    // For a child, the menu argument carries the control id. For example, Attr.Id 24322 becomes
    // the id that GetDlgItem finds and WM_COMMAND reports. Top-level windows pass no menu.
    auto menu = (Attr.Style & WS_CHILD)
                    ? reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(static_cast<UINT>(Attr.Id)))
                    : nullptr;
    // creating_ is set only around CreateWindowExA, so messages sent during creation can find this
    // object before Bind runs. It is cleared whether or not creation succeeded.
    creating_ = this;
    HWND made = CreateWindowExA(Attr.ExStyle, GetClassName(), title_.c_str(), Attr.Style, Attr.X,
                                Attr.Y, Attr.W, Attr.H, parentHandle, menu, module_, nullptr);
    creating_ = nullptr;
    if (!made) {
        throw xmsg(std::string("Could not create the window \"") + title_ + "\" of class " +
                   GetClassName());
    }
    // Bind runs SetupWindow, which creates the children only after this handle exists; they need
    // it as their parent handle.
    Bind(made);
}

void TWindow::Bind(HWND window) {
    // Attach runs only when this handle is not already held; SetupWindow runs either way.
    if (handle_ != window) {
        Attach(window);
    }
    SetupWindow();
}

void TWindow::CreateChildren() {
    // Indexing stays valid if the vector reallocates, and children appended during the loop are
    // still reached.
    for (size_t i = 0; i < children_.size(); ++i) {  // set-up may add children
        TWindow* child = children_[i];
        // Children that already have a window, or that opted out, are skipped, so a second pass
        // creates nothing twice.
        if (child->handle_ || !child->autoCreate_) {
            continue;
        }
        if (!child->fromResource_) {
            child->Create();
            continue;
        }
        // A resource child is found among this window's dialog items by its id; a missing item
        // throws.
        HWND item = GetDlgItem(handle_, child->Attr.Id);
        if (!item) {
            throw xmsg("Dialog item " + std::to_string(child->Attr.Id) + " is missing");
        }
        child->Bind(item);
    }
}

void TWindow::SetupWindow() {
    CreateChildren();
}

void TWindow::CleanupWindow() {}

void TWindow::Paint(TDC&, bool, RECT&) {}

void TWindow::Destroy(int) {
    if (handle_) {
        DestroyWindow(handle_);
    }
}

bool TWindow::CanClose() {
    // all_of stops at the first child that refuses, so later children are not asked.
    return std::all_of(children_.begin(), children_.end(),
                       [](TWindow* child) { return child->CanClose(); });
}

void TWindow::CloseWindow(int retVal) {
    if (CanClose()) {
        Destroy(retVal);
    }
}

UINT TWindow::Transfer(void*, TTransferDirection) {
    return 0;
}

void TWindow::TransferData(TTransferDirection direction) {
    if (!transferBuffer_) {
        return;
    }
    // Each enabled child gets the address just past the previous field, and its returned size
    // moves the pointer on. For example, sizes 4 and 2 put the fields at offsets 0 and 4, and a
    // third at 6. Disabled children take no space.
    auto* field = static_cast<BYTE*>(transferBuffer_);
    for (TWindow* child : children_) {
        if (child->transferEnabled_) {
            field += child->Transfer(field, direction);
        }
    }
}

bool TWindow::PreProcessMsg(MSG&) {
    return false;
}

void TWindow::IdleAction() {
    for (TWindow* child : children_) {
        child->IdleAction();
    }
}

void TWindow::SetCursor(HINSTANCE module, LPCSTR cursorId) {
    if (cursorOwned_) {
        DestroyCursor(cursor_);
    }
    cursor_ = LoadCursorA(module, cursorId);
    // A null module means a shared system cursor, which must not be destroyed.
    cursorOwned_ = module != nullptr && cursor_ != nullptr;
    if (!handle_ || !cursor_) {
        return;
    }
    // Shown at once while the pointer is over the window or the window holds the mouse.
    POINT at{};
    GetCursorPos(&at);
    // Otherwise the cursor takes effect at the next WM_SETCURSOR.
    if (GetCapture() == handle_ || WindowFromPoint(at) == handle_) {
        ::SetCursor(cursor_);
    }
}

void TWindow::SetCursor(HINSTANCE module, int cursorId) {
    SetCursor(module, MAKEINTRESOURCEA(static_cast<WORD>(cursorId)));
}

UINT_PTR TWindow::SetTimer(UINT_PTR id, UINT periodMs) {
    // Without a window the answer is 0, the same as a failed timer.
    return handle_ ? ::SetTimer(handle_, id, periodMs, nullptr) : 0;
}

void TWindow::KillTimer(UINT_PTR id) {
    if (handle_) {
        ::KillTimer(handle_, id);
    }
}

void TWindow::Invalidate(bool erase) {
    if (handle_) {
        InvalidateRect(handle_, nullptr, erase ? TRUE : FALSE);
    }
}

void TWindow::Show(int command) {
    if (handle_) {
        ShowWindow(handle_, command);
    }
}

LRESULT TWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return handle_ ? ::SendMessageA(handle_, message, wParam, lParam) : 0;
}

void TWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (handle_) {
        ::PostMessageA(handle_, message, wParam, lParam);
    }
}

TApplication* TWindow::GetApplication() const {
    return GetApplicationObject();
}

bool TWindow::IsMainWindow() const {
    TApplication* app = GetApplication();
    return app && app->GetMainWindow() == this;
}

void TWindow::EvPaint() {
    // A control with framework painting off keeps its class's own painting.
    if (!ownPaint_) {
        DefaultProcessing();
        return;
    }
    TPaintDC dc(handle_);
    Paint(dc, dc.Ps.fErase != FALSE, dc.Ps.rcPaint);
}

void TWindow::EvClose() {
    // Other windows close through CloseWindow. The main window asks the application's QueryClose
    // instead and then destroys itself directly, bypassing CloseWindow and CanClose.
    if (!IsMainWindow()) {
        CloseWindow();
        return;
    }
    if (GetApplication()->QueryClose()) {
        Destroy();
    }
}

void TWindow::EvDestroy() {
    CleanupWindow();
    // Posting the quit message ends the application's message loop once the main window is gone.
    if (IsMainWindow()) {
        PostQuitMessage(0);
    }
    DefaultProcessing();
}

LRESULT TWindow::EvSetCursor(WPARAM wParam, LPARAM lParam) {
    // The hit-test code is read as signed because some codes are negative.
    auto hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    // The custom cursor applies only when the message is for this window itself and the pointer is
    // over the client area. TRUE tells the system the cursor is set; otherwise the class cursor
    // applies.
    if (cursor_ && reinterpret_cast<HWND>(wParam) == handle_ && hit == HTCLIENT) {
        ::SetCursor(cursor_);
        return TRUE;
    }
    return DefaultProcessing();
}
