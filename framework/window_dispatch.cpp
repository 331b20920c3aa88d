// From a window handle to its object, and from a message to its handler: the response tables
// first, then the window class's own procedure. Commands travel from the focus window up.
#include <unordered_map>

#include "framework/application.h"
#include "framework/command_enabler.h"
#include "framework/window.h"

namespace {

std::unordered_map<HWND, TWindow*>& Objects() {
    static std::unordered_map<HWND, TWindow*> objects;
    return objects;
}

TWindow* ObjectOf(HWND window) {
    auto it = Objects().find(window);
    return it == Objects().end() ? nullptr : it->second;
}

}  // namespace

TWindow* TWindow::creating_ = nullptr;

TWindow* TWindow::FromHandle(HWND window) {
    return ObjectOf(window);
}

LRESULT TWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindow* object = ObjectOf(window);
    if (!object && creating_) {
        object = creating_;
        creating_ = nullptr;
        object->Attach(window);
    }
    if (!object) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    LRESULT result = object->ReceiveMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY && ObjectOf(window) == object) {
        object->Detach();
    }
    return result;
}

void TWindow::Attach(HWND window) {
    handle_ = window;
    Objects()[window] = this;
    auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    if (procedure == &TWindow::WindowProcedure) {
        classProc_ = &DefWindowProcA;
        return;
    }
    // A window of a class the framework did not register (a control, a dialog): its own
    // procedure stays the default, and it paints itself unless asked otherwise.
    classProc_ = procedure;
    ownPaint_ = false;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWindow::WindowProcedure));
}

void TWindow::Detach() {
    if (classProc_ != &DefWindowProcA && IsWindow(handle_)) {
        SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
    }
    Objects().erase(handle_);
    handle_ = nullptr;
}

LRESULT TWindow::ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    Current saved = current_;
    current_ = Current{message, wParam, lParam};
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        result = EvCommand(wParam, lParam);
    } else if (!HandleMessage(message, wParam, lParam, result)) {
        result = DefaultProcessing();
    }
    current_ = saved;
    return result;
}

LRESULT TWindow::DefaultProcessing() {
    const Current& m = current_;
    if (m.message != WM_COMMAND && IsMainWindow()) {
        LRESULT result = 0;
        if (GetApplication()->HandleMessage(m.message, m.wParam, m.lParam, result)) {
            return result;
        }
    }
    return CallWindowProcA(classProc_ ? classProc_ : &DefWindowProcA, handle_, m.message, m.wParam,
                           m.lParam);
}

LRESULT TWindow::EvCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    if (lParam != 0) {  // from a control
        if (HandleNotify(id, code, wParam, lParam)) {
            return 0;
        }
        // A push button's click (code 0) is a command like a menu item's.
        if (code == 0 && RouteCommand(id, wParam, lParam)) {
            return 0;
        }
        return DefaultProcessing();
    }
    return RouteCommand(id, wParam, lParam) ? 0 : DefaultProcessing();
}

namespace {

// The objects a command passes: the focus window's and its parents' up to top, then top.
template <class Visit>
bool AlongCommandRoad(TWindow& top, Visit visit) {
    HWND focus = GetFocus();
    if (focus && IsChild(top.GetHandle(), focus)) {
        for (HWND at = focus; at && at != top.GetHandle(); at = GetParent(at)) {
            if (TWindow* object = ObjectOf(at); object && visit(*object)) {
                return true;
            }
        }
    }
    if (visit(top)) {
        return true;
    }
    TApplication* app = top.GetApplication();
    return top.IsMainWindow() && app && visit(*app);
}

}  // namespace

bool TWindow::RouteCommand(UINT id, WPARAM wParam, LPARAM lParam) {
    return AlongCommandRoad(
        *this, [&](TEventHandler& handler) { return handler.HandleCommand(id, wParam, lParam); });
}

void TWindow::RouteCommandEnable(TCommandEnabler& enabler) {
    if (!AlongCommandRoad(*this,
                          [&](TEventHandler& handler) { return handler.HandleEnable(enabler); })) {
        enabler.Enable(false);
    }
}
