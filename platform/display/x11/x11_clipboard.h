// Copy and paste with other programs through the CLIPBOARD and PRIMARY selections, as UTF-8
// (UTF8_STRING) or Latin-1 (STRING). Copying makes the program the owner of both selections,
// which then answers the requests for them; pasting asks the owner and waits a bounded time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/x11/x11_connection.h"

namespace x11 {

class Clipboard {
public:
    // window: a window of the program's own that never shows, to own and receive selections.
    Clipboard(Connection& connection, ::Window window) : x_(connection), window_(window) {}

    // Text in the program's code page, lines ending in CR LF as the program writes them.
    void SetText(const std::string& text);
    std::string Text();

    // Answers another program's request, or notes that it took a selection over; false for
    // any other event.
    bool Handle(const XEvent& event);

private:
    void Answer(const XSelectionRequestEvent& request);
    std::optional<std::string> Fetch(Atom selection, Atom target);
    std::optional<std::string> ReadProperty(Atom expectedType);

    Connection& x_;
    ::Window window_;
    std::string text_;  // what the program copied, while it owns the selections
    bool ownsClipboard_ = false;
    bool ownsPrimary_ = false;
};

}  // namespace x11
