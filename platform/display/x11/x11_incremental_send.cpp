#include "platform/display/x11/x11_incremental_send.h"

#include <algorithm>

namespace x11 {

namespace {

// A requestor that has not read a piece for this long has given up or gone away.
constexpr auto kStaleAfter = std::chrono::seconds(30);
// The part of a request that is not the property's bytes, with room to spare.
constexpr std::size_t kRequestHeader = 64;

}  // namespace

std::size_t IncrementalSends::PieceLimit() const {
    // In units of 4 bytes; the plain limit, which every server takes without big requests.
    return static_cast<std::size_t>(XMaxRequestSize(x_.X())) * 4 - kRequestHeader;
}

void IncrementalSends::Start(::Window requestor, Atom property, Atom type, std::string data) {
    DropStale();
    // A requestor that asks again into the same property starts over.
    for (std::size_t i = 0; i < sends_.size(); ++i) {
        if (sends_[i].requestor == requestor && sends_[i].property == property) {
            sends_.erase(sends_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Its deletions of the property are what move the transfer on.
    XSelectInput(x_.X(), requestor, PropertyChangeMask);
    long size = static_cast<long>(data.size());  // a lower bound of what is coming
    XChangeProperty(x_.X(), requestor, property, x_.Names().incr, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&size), 1);
    sends_.push_back(Send{requestor, property, type, std::move(data), 0, false,
                          std::chrono::steady_clock::now()});
}

bool IncrementalSends::Handle(const XPropertyEvent& event) {
    auto it = std::find_if(sends_.begin(), sends_.end(), [&](const Send& s) {
        return s.requestor == event.window && s.property == event.atom;
    });
    if (it == sends_.end()) {
        return false;
    }
    if (event.state != PropertyDelete) {
        return true;  // the piece just put there, or the INCR mark
    }
    Send& send = *it;
    if (send.ended) {
        Finish(static_cast<std::size_t>(it - sends_.begin()));
        return true;
    }
    std::size_t piece = std::min(send.data.size() - send.sent, PieceLimit());
    // The last piece is followed by an empty one, which says the transfer is complete.
    send.ended = piece == 0;
    XChangeProperty(x_.X(), send.requestor, send.property, send.type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(send.data.data() + send.sent),
                    static_cast<int>(piece));
    send.sent += piece;
    send.started = std::chrono::steady_clock::now();
    XFlush(x_.X());
    return true;
}

void IncrementalSends::Finish(std::size_t index) {
    ::Window requestor = sends_[index].requestor;
    sends_.erase(sends_.begin() + static_cast<std::ptrdiff_t>(index));
    bool more = std::any_of(sends_.begin(), sends_.end(),
                            [&](const Send& s) { return s.requestor == requestor; });
    if (!more && !x_.Lost()) {
        XSelectInput(x_.X(), requestor, NoEventMask);
    }
}

void IncrementalSends::DropStale() {
    auto now = std::chrono::steady_clock::now();
    for (std::size_t i = sends_.size(); i-- > 0;) {
        if (now - sends_[i].started > kStaleAfter) {
            Finish(i);
        }
    }
}

}  // namespace x11
