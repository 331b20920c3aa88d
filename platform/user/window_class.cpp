/*
 * Keeps every window class in one process-wide registry and implements registering, looking up,
 * unregistering and reading or changing classes on top of it. Lookups go through Registry(), which
 * adds the standard controls the first time it is reached, so they exist before any user class.
 * Each class gets the next atom from 0xC000 upward and can be found by that atom or by its name
 * without case. Windows count against their class so a class in use cannot be unregistered, and
 * the Get/SetClassLong calls reach a class through any of its windows.
 */
#include "platform/user/window_class.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/user/controls/standard_controls.h"
#include "platform/user/internal/user_state.h"
#include "platform/user/internal/window_class_record.h"

namespace {

// Class atoms come from the range the platform gives to registered names.
constexpr ATOM kFirstAtom = 0xC000;

// The registry owns the records, so a pointer from FindWindowClass stays valid until that class is
// unregistered or the registry is reset.
struct ClassRegistry {
    std::vector<std::unique_ptr<WindowClassRecord>> classes;
    // Atoms only grow, so a later class never gets an unregistered class's atom until a reset.
    ATOM nextAtom = kFirstAtom;
    bool standardClassesRegistered = false;
};

ClassRegistry& Storage() {
    static ClassRegistry registry;
    return registry;
}

// The standard controls are there from the first look at the registry on, and again after a
// reset. Their registration comes back here, so the flag is set before it starts.
ClassRegistry& Registry() {
    ClassRegistry& registry = Storage();
    if (!registry.standardClassesRegistered) {
        // The flag is set first because RegisterStandardControls registers through Register and
        // FindWindowClass, which call Registry again; without it the call would recurse.
        registry.standardClassesRegistered = true;
        RegisterStandardControls();
    }
    return registry;
}

ATOM Register(const WNDCLASSEXA& d) {
    // Rejects a missing procedure, a null, empty or atom-form name, and negative extra byte
    // counts.
    if (!d.lpfnWndProc || !d.lpszClassName || IS_INTRESOURCE(d.lpszClassName) ||
        d.lpszClassName[0] == '\0' || d.cbWndExtra < 0 || d.cbClsExtra < 0) {
        return 0;
    }
    // Names are unique without case, so "MyClass" blocks "MYCLASS".
    if (FindWindowClass(d.lpszClassName)) {
        return 0;
    }
    auto record = std::make_unique<WindowClassRecord>();
    record->name = d.lpszClassName;
    record->atom = Registry().nextAtom++;
    record->style = d.style;
    record->proc = d.lpfnWndProc;
    record->classExtraBytes = d.cbClsExtra;
    record->windowExtraBytes = d.cbWndExtra;
    record->instance = d.hInstance;
    record->icon = d.hIcon;
    record->smallIcon = d.hIconSm;
    record->cursor = d.hCursor;
    record->background = d.hbrBackground;
    record->menuName = d.lpszMenuName;
    ATOM atom = record->atom;
    Registry().classes.push_back(std::move(record));
    return atom;
}

WindowClassRecord* ClassOf(HWND window) {
    Window* w = FindWindowObject(window);
    return w ? w->windowClass : nullptr;
}

}  // namespace

WindowClassRecord* FindWindowClass(LPCSTR name) {
    if (!name) {
        return nullptr;
    }
    for (auto& record : Registry().classes) {
        // An atom-form name (MAKEINTRESOURCEA) matches the record's atom; a string matches the
        // name without case.
        if (IS_INTRESOURCE(name) ? record->atom == reinterpret_cast<ULONG_PTR>(name)
                                 : strcasecmp(record->name.c_str(), name) == 0) {
            return record.get();
        }
    }
    return nullptr;
}

void ResetWindowClasses() {
    // Replacing the registry clears the standard-controls flag, so the next lookup registers them
    // again and atoms restart at 0xC000.
    Storage() = ClassRegistry{};
}

ATOM RegisterClassA(const WNDCLASSA* d) {
    if (!d) {
        return 0;
    }
    // The plain form has no small icon, so the extended form gets a null one.
    WNDCLASSEXA ex{sizeof(WNDCLASSEXA), d->style,        d->lpfnWndProc,   d->cbClsExtra,
                   d->cbWndExtra,       d->hInstance,    d->hIcon,         d->hCursor,
                   d->hbrBackground,    d->lpszMenuName, d->lpszClassName, nullptr};
    return Register(ex);
}

ATOM RegisterClassExA(const WNDCLASSEXA* d) {
    return d ? Register(*d) : 0;
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE) {
    WindowClassRecord* record = FindWindowClass(name);
    // windowCount rises when a window of the class is created; while it is above zero the record
    // stays.
    if (!record || record->windowCount > 0) {
        return FALSE;
    }
    auto& classes = Registry().classes;
    classes.erase(std::find_if(classes.begin(), classes.end(),
                               [&](const auto& c) { return c.get() == record; }));
    return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR name, WNDCLASSEXA* d) {
    WindowClassRecord* r = FindWindowClass(name);
    // On success the filled-in class name is the name pointer passed in, not the stored string, so
    // a lookup by atom gives back the atom form.
    if (!r || !d) {
        return FALSE;
    }
    *d = WNDCLASSEXA{sizeof(WNDCLASSEXA), r->style,    r->proc, r->classExtraBytes,
                     r->windowExtraBytes, r->instance, r->icon, r->cursor,
                     r->background,       r->menuName, name,    r->smallIcon};
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA* d) {
    WNDCLASSEXA ex;
    if (!d || !GetClassInfoExA(instance, name, &ex)) {
        return FALSE;
    }
    *d = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                   ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
    return TRUE;
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
    WindowClassRecord* r = ClassOf(window);
    if (!r || !buffer || size <= 0) {
        return 0;
    }
    // Bounded by the caller's buffer, NUL included.
    size_t count = std::min(r->name.size(), static_cast<size_t>(size - 1));
    // Example: a class named "MyClass" (7 characters) with size 4 copies 3 characters, puts the
    // NUL at buffer[3] and returns 3.
    std::memcpy(buffer, r->name.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

ULONG_PTR GetClassLongPtrA(HWND window, int index) {
    WindowClassRecord* r = ClassOf(window);
    if (!r) {
        return 0;
    }
    switch (index) {
        case GCLP_MENUNAME:
            return reinterpret_cast<ULONG_PTR>(r->menuName);
        case GCLP_HBRBACKGROUND:
            return reinterpret_cast<ULONG_PTR>(r->background);
        case GCLP_HCURSOR:
            return reinterpret_cast<ULONG_PTR>(r->cursor);
        case GCLP_HICON:
            return reinterpret_cast<ULONG_PTR>(r->icon);
        case GCLP_HICONSM:
            return reinterpret_cast<ULONG_PTR>(r->smallIcon);
        case GCLP_HMODULE:
            return reinterpret_cast<ULONG_PTR>(r->instance);
        case GCL_CBWNDEXTRA:
            return static_cast<ULONG_PTR>(r->windowExtraBytes);
        case GCL_CBCLSEXTRA:
            return static_cast<ULONG_PTR>(r->classExtraBytes);
        case GCLP_WNDPROC:
            return reinterpret_cast<ULONG_PTR>(r->proc);
        case GCL_STYLE:
            return r->style;
        case GCW_ATOM:
            return r->atom;
        default:
            return 0;
    }
}

ULONG_PTR SetClassLongPtrA(HWND window, int index, LONG_PTR value) {
    WindowClassRecord* r = ClassOf(window);
    if (!r) {
        return 0;
    }
    // The old value is read before the switch. Indexes that cannot be set, such as the atom, the
    // menu name or the extra byte counts, leave the class unchanged and return 0 instead.
    ULONG_PTR previous = GetClassLongPtrA(window, index);
    switch (index) {
        case GCLP_HBRBACKGROUND:
            r->background = reinterpret_cast<HBRUSH>(value);
            break;
        case GCLP_HCURSOR:
            r->cursor = reinterpret_cast<HCURSOR>(value);
            break;
        case GCLP_HICON:
            r->icon = reinterpret_cast<HICON>(value);
            break;
        case GCLP_HICONSM:
            r->smallIcon = reinterpret_cast<HICON>(value);
            break;
        case GCLP_WNDPROC:
            // Window::proc is copied from the class when a window is created, so this does not
            // rewrite that copy in windows that already exist.
            r->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GCL_STYLE:
            r->style = static_cast<UINT>(value);
            break;
        default:
            return 0;
    }
    return previous;
}

DWORD GetClassLongA(HWND window, int index) {
    // Pointer-sized values such as handles and the procedure are cut to their low 32 bits.
    return static_cast<DWORD>(GetClassLongPtrA(window, index));
}

DWORD SetClassLongA(HWND window, int index, LONG value) {
    if (index == GCLP_WNDPROC) {
        return 0;  // a procedure does not fit in 32 bits here
    }
    return static_cast<DWORD>(SetClassLongPtrA(window, index, value));
}
