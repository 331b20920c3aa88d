// What can own a response table: windows and the application object.
#pragma once

#include "framework/response_table.h"

class TEventHandler {
public:
    virtual ~TEventHandler() = default;

    // The table of this class (empty here: the root of every chain).
    static const TResponseTable& ResponseTable();
    virtual const TResponseTable& GetResponseTable() const;

    // Runs this object's handler, if it has one, and says whether it did.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HandleCommand(UINT id, WPARAM wParam, LPARAM lParam);
    bool HandleNotify(UINT id, UINT code, WPARAM wParam, LPARAM lParam);
    // Asks the command's enabler; with no enabler, a handler for the command enables it.
    // False when this object knows nothing of the command.
    bool HandleEnable(TCommandEnabler& enabler);
};
