// Selections too large for one request to the server, given to another program piece by
// piece: the requestor's property is first marked INCR, and each time the requestor deletes
// it, the next piece goes in; an empty piece ends the transfer.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/x11/x11_connection.h"

namespace x11 {

class IncrementalSends {
public:
    explicit IncrementalSends(Connection& connection) : x_(connection) {}

    // The most bytes one property change may carry on this server.
    std::size_t PieceLimit() const;
    // Marks requestor's property as an incremental transfer of data (of type) and waits for
    // it to be read; the caller then tells the requestor the selection is there.
    void Start(::Window requestor, Atom property, Atom type, std::string data);
    // Goes on with a transfer when its requestor has deleted the property; false for a
    // property change that belongs to no transfer.
    bool Handle(const XPropertyEvent& event);

private:
    struct Send {
        ::Window requestor = 0;
        Atom property = 0;
        Atom type = 0;
        std::string data;
        std::size_t sent = 0;
        bool ended = false;  // the empty piece is on its way
        std::chrono::steady_clock::time_point started;
    };

    // Forgets transfers whose requestor stopped reading (it may be gone).
    void DropStale();
    void Finish(std::size_t index);

    Connection& x_;
    std::vector<Send> sends_;
};

}  // namespace x11
