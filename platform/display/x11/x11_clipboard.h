// Copy and paste with other programs through the CLIPBOARD and PRIMARY selections, as UTF-8
// (UTF8_STRING) or Latin-1 (STRING). Copying makes the program the owner of both selections,
// which then answers the requests for them; pasting asks the owner and waits a bounded time.
// Texts larger than one request to the server go piece by piece (INCR), both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/x11/x11_connection.h"
#include "platform/display/x11/x11_incremental_send.h"

namespace x11 {

class Clipboard {
public:
    // window: a window of the program's own that never shows, to own and receive selections.
    Clipboard(Connection& connection, ::Window window);

    // Text in the program's code page, lines ending in CR LF as the program writes them.
    void SetText(const std::string& text);
    std::string Text();

    // Answers another program's request, goes on with a transfer in pieces, or notes that
    // another program took a selection over; false for any other event.
    bool Handle(const XEvent& event);

private:
    void Answer(const XSelectionRequestEvent& request);
    std::optional<std::string> Fetch(Atom selection, Atom target);
    // After the owner marked the transfer INCR: its pieces until the empty one.
    std::optional<std::string> FetchPieces(Atom target);
    // Waits, answering requests for the program's own selections meanwhile, for an event on
    // the program's selection window of that type; false when none came in time.
    bool WaitFor(int type, XEvent& event);

    Connection& x_;
    ::Window window_;
    IncrementalSends sends_;
    std::string text_;  // what the program copied, while it owns the selections
    bool ownsClipboard_ = false;
    bool ownsPrimary_ = false;
};

}  // namespace x11
