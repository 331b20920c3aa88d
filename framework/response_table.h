// Response tables: which member function handles which message, command, command enabler or
// child notification. Each class declares its own table beside the class; a table points at its
// base class's table, so handlers are inherited and a derived class overrides one by naming the
// same message, command or notification again.
//
//   class TClient : public TWindow {
//   public:
//       DECLARE_RESPONSE_TABLE(TClient);
//       void CmAdd();
//       void CeAdd(TCommandEnabler& ce);
//       void EvTimer(UINT id);
//   };
//   DEFINE_RESPONSE_TABLE(TClient, TWindow,
//       EV_COMMAND(24322, CmAdd),
//       EV_COMMAND_ENABLE(24322, CeAdd),
//       EV_WM_TIMER(EvTimer));
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/user/user.h"

class TEventHandler;
class TCommandEnabler;

enum class TEntryKind : std::uint8_t { Message, Command, Enabler, Notify };

using TMessageThunk = LRESULT (*)(TEventHandler& handler, WPARAM wParam, LPARAM lParam);
using TEnablerThunk = void (*)(TEventHandler& handler, TCommandEnabler& enabler);

struct TResponseEntry {
    TEntryKind kind = TEntryKind::Message;
    UINT message = 0;  // Message entries
    UINT id = 0;       // Command, Enabler and Notify entries: the command or control id
    UINT code = 0;     // Notify entries: the notification code
    TMessageThunk thunk = nullptr;
    TEnablerThunk enabler = nullptr;
};

struct TResponseTable {
    const TResponseTable* base = nullptr;
    std::vector<TResponseEntry> entries;

    // The first entry, in this table and then down the base tables, of that kind that accepts
    // the message, command or notification.
    const TResponseEntry* FindMessage(UINT message) const;
    const TResponseEntry* FindCommand(UINT id) const;
    const TResponseEntry* FindEnabler(UINT id) const;
    const TResponseEntry* FindNotify(UINT id, UINT code) const;
};

namespace framework {

template <class>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using Class = C;
};
template <auto Method>
using ClassOf = typename MemberOf<decltype(Method)>::Class;

// Handlers may sit in classes that reach TEventHandler through a virtual base, which only a
// dynamic cast can cross.
template <auto Method>
ClassOf<Method>& Self(TEventHandler& handler) {
    return dynamic_cast<ClassOf<Method>&>(handler);
}

// A handler takes the raw parameters or nothing, and answers or not.
template <auto Method>
LRESULT RawThunk(TEventHandler& handler, WPARAM wParam, LPARAM lParam) {
    auto& self = Self<Method>(handler);
    if constexpr (std::is_invocable_r_v<LRESULT, decltype(Method), decltype(self), WPARAM,
                                        LPARAM>) {
        return (self.*Method)(wParam, lParam);
    } else if constexpr (std::is_invocable_v<decltype(Method), decltype(self), WPARAM, LPARAM>) {
        (self.*Method)(wParam, lParam);
        return 0;
    } else {
        (self.*Method)();
        return 0;
    }
}

template <auto Method>
void EnablerThunk(TEventHandler& handler, TCommandEnabler& enabler) {
    (Self<Method>(handler).*Method)(enabler);
}

inline POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                 static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}

// Typed handlers for the messages the program's classes take apart most often.
template <auto Method>
LRESULT TimerThunk(TEventHandler& handler, WPARAM wParam, LPARAM) {
    (Self<Method>(handler).*Method)(static_cast<UINT>(wParam));
    return 0;
}
template <auto Method>
LRESULT MouseThunk(TEventHandler& handler, WPARAM wParam, LPARAM lParam) {
    (Self<Method>(handler).*Method)(static_cast<UINT>(wParam), PointOf(lParam));
    return 0;
}
template <auto Method>
LRESULT SizeThunk(TEventHandler& handler, WPARAM wParam, LPARAM lParam) {
    POINT p = PointOf(lParam);
    (Self<Method>(handler).*Method)(static_cast<UINT>(wParam), SIZE{p.x, p.y});
    return 0;
}
template <auto Method>
LRESULT KeyThunk(TEventHandler& handler, WPARAM wParam, LPARAM lParam) {
    auto bits = static_cast<std::uintptr_t>(lParam);
    (Self<Method>(handler).*Method)(static_cast<UINT>(wParam), LOWORD(bits), HIWORD(bits));
    return 0;
}
template <auto Method>
LRESULT FocusThunk(TEventHandler& handler, WPARAM wParam, LPARAM) {
    (Self<Method>(handler).*Method)(reinterpret_cast<HWND>(wParam));
    return 0;
}

template <auto Method>
TResponseEntry MessageEntry(UINT message, TMessageThunk thunk = &RawThunk<Method>) {
    return TResponseEntry{TEntryKind::Message, message, 0, 0, thunk, nullptr};
}
template <auto Method>
TResponseEntry CommandEntry(UINT id) {
    return TResponseEntry{TEntryKind::Command, WM_COMMAND, id, 0, &RawThunk<Method>, nullptr};
}
template <auto Method>
TResponseEntry EnablerEntry(UINT id) {
    return TResponseEntry{TEntryKind::Enabler, 0, id, 0, nullptr, &EnablerThunk<Method>};
}
template <auto Method>
TResponseEntry NotifyEntry(UINT id, UINT code) {
    return TResponseEntry{TEntryKind::Notify, WM_COMMAND, id, code, &RawThunk<Method>, nullptr};
}

}  // namespace framework

// In a public part of the class.
#define DECLARE_RESPONSE_TABLE(cls)               \
    static const TResponseTable& ResponseTable(); \
    const TResponseTable& GetResponseTable() const override

// In the class's source file. TMyClass names the class inside the entries.
#define DEFINE_RESPONSE_TABLE(cls, base, ...)                                     \
    const TResponseTable& cls::ResponseTable() {                                  \
        using TMyClass = cls;                                                     \
        static const TResponseTable table{&base::ResponseTable(), {__VA_ARGS__}}; \
        return table;                                                             \
    }                                                                             \
    const TResponseTable& cls::GetResponseTable() const {                         \
        return ResponseTable();                                                   \
    }

// Commands from menus, accelerators and push buttons: void Method().
#define EV_COMMAND(id, method) framework::CommandEntry<&TMyClass::method>(id)
// Whether a command can run now: void Method(TCommandEnabler&).
#define EV_COMMAND_ENABLE(id, method) framework::EnablerEntry<&TMyClass::method>(id)
// A child control's notification code: void Method().
#define EV_CHILD_NOTIFY(id, code, method) framework::NotifyEntry<&TMyClass::method>(id, code)
// Any message: LRESULT Method(WPARAM, LPARAM), or void Method().
#define EV_MESSAGE(message, method) framework::MessageEntry<&TMyClass::method>(message)

// Typed messages.
#define EV_WM_TIMER(method) \
    framework::MessageEntry<&TMyClass::method>(WM_TIMER, &framework::TimerThunk<&TMyClass::method>)
#define EV_WM_MOUSE(message, method) \
    framework::MessageEntry<&TMyClass::method>(message, &framework::MouseThunk<&TMyClass::method>)
#define EV_WM_SIZE(method) \
    framework::MessageEntry<&TMyClass::method>(WM_SIZE, &framework::SizeThunk<&TMyClass::method>)
#define EV_WM_KEY(message, method) \
    framework::MessageEntry<&TMyClass::method>(message, &framework::KeyThunk<&TMyClass::method>)
#define EV_WM_FOCUS(message, method) \
    framework::MessageEntry<&TMyClass::method>(message, &framework::FocusThunk<&TMyClass::method>)
