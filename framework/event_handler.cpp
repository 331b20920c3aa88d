// One step from a message to the typed handler that the response tables name.
#include "framework/event_handler.h"

#include "framework/command_enabler.h"

// One shared empty table, made on the first call and kept for the life of the program.
const TResponseTable& TEventHandler::ResponseTable() {
    static const TResponseTable root{};
    return root;
}

// Virtual, so each Handle method below searches the table of the object's most derived class that
// overrides this.
const TResponseTable& TEventHandler::GetResponseTable() const {
    return ResponseTable();
}

bool TEventHandler::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const TResponseEntry* entry = GetResponseTable().FindMessage(message);
    if (!entry) {
        return false;
    }
    // Only plain messages return the handler's value to the caller; commands and notifications
    // discard it.
    result = entry->thunk(*this, wParam, lParam);
    return true;
}

bool TEventHandler::HandleCommand(UINT id, WPARAM wParam, LPARAM lParam) {
    const TResponseEntry* entry = GetResponseTable().FindCommand(id);
    if (!entry) {
        return false;
    }
    entry->thunk(*this, wParam, lParam);
    return true;
}

bool TEventHandler::HandleNotify(UINT id, UINT code, WPARAM wParam, LPARAM lParam) {
    const TResponseEntry* entry = GetResponseTable().FindNotify(id, code);
    if (!entry) {
        return false;
    }
    entry->thunk(*this, wParam, lParam);
    return true;
}

bool TEventHandler::HandleEnable(TCommandEnabler& enabler) {
    const TResponseTable& table = GetResponseTable();
    // An enabler entry wins: it alone decides the item's state, and true is returned whatever it
    // set.
    if (const TResponseEntry* entry = table.FindEnabler(enabler.GetId())) {
        entry->enabler(*this, enabler);
        return true;
    }
    // A command that has a handler but no enabler is switched on.
    if (table.FindCommand(enabler.GetId())) {
        enabler.Enable(true);
        return true;
    }
    return false;
}
