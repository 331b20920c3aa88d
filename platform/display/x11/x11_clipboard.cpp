#include "platform/display/x11/x11_clipboard.h"

#include <poll.h>
#include <initializer_list>

#include <chrono>
#include <cstddef>

#include "platform/display/x11/code_page.h"

namespace x11 {

namespace {

// How long a paste waits for the owner of the selection to answer.
constexpr int kAnswerWaitMs = 1000;

std::string LinesForX(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            out += text[i];
        }
    }
    return out;
}

std::string LinesForProgram(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

// The most a paste takes: far more than any field of this program holds.
constexpr std::size_t kMostBytes = 32u << 20;

struct PropertyBytes {
    Atom type = None;  // None: there is no such property
    int format = 0;
    std::string bytes;  // of a property of 8-bit items
    bool tooLarge = false;
};

// A whole property, read in parts as large as the server gives them, and deleted once read.
PropertyBytes TakeProperty(XDisplay* d, ::Window window, Atom property) {
    PropertyBytes p;
    long offset = 0;  // in units of 4 bytes
    unsigned long after = 0;
    do {
        unsigned long count = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, window, property, offset, kMostBytes / 4, True, AnyPropertyType,
                               &p.type, &p.format, &count, &after, &data) != Success) {
            p.type = None;
            return p;
        }
        if (p.format == 8 && data) {
            p.bytes.append(reinterpret_cast<const char*>(data), count);
            offset += static_cast<long>(count / 4);
        }
        if (data) {
            XFree(data);
        }
        // Deleted by the read that reaches its end; one left unread is deleted here (never
        // after that read: the owner may have put the next piece there already).
        if (after > 0 && (p.format != 8 || p.bytes.size() > kMostBytes)) {
            p.tooLarge = true;
            XDeleteProperty(d, window, property);
            return p;
        }
    } while (after > 0);
    return p;
}

long MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<long>(left.count()) : 0;
}

}  // namespace

Clipboard::Clipboard(Connection& connection, ::Window window)
    : x_(connection), window_(window), sends_(connection) {
    // The pieces of a large paste are announced as changes of the window's property.
    XSelectInput(x_.X(), window_, PropertyChangeMask);
}

void Clipboard::SetText(const std::string& text) {
    text_ = text;
    if (x_.Lost()) {
        return;
    }
    for (Atom selection : {x_.Names().clipboard, static_cast<Atom>(XA_PRIMARY)}) {
        XSetSelectionOwner(x_.X(), selection, window_, CurrentTime);
    }
    ownsClipboard_ = XGetSelectionOwner(x_.X(), x_.Names().clipboard) == window_;
    ownsPrimary_ = XGetSelectionOwner(x_.X(), XA_PRIMARY) == window_;
}

std::string Clipboard::Text() {
    if (ownsClipboard_ || x_.Lost()) {
        return text_;
    }
    for (Atom selection : {x_.Names().clipboard, static_cast<Atom>(XA_PRIMARY)}) {
        if (XGetSelectionOwner(x_.X(), selection) == None) {
            continue;
        }
        if (selection == XA_PRIMARY && ownsPrimary_) {
            return text_;
        }
        if (auto utf8 = Fetch(selection, x_.Names().utf8String)) {
            return LinesForProgram(CodePageFromUtf8(*utf8));
        }
        if (auto latin1 = Fetch(selection, XA_STRING)) {
            return LinesForProgram(CodePageFromLatin1(*latin1));
        }
    }
    return std::string();
}

bool Clipboard::Handle(const XEvent& event) {
    if (event.type == SelectionRequest) {
        Answer(event.xselectionrequest);
        return true;
    }
    if (event.type == PropertyNotify) {
        return sends_.Handle(event.xproperty);
    }
    if (event.type == SelectionClear) {
        if (event.xselectionclear.selection == x_.Names().clipboard) {
            ownsClipboard_ = false;
        } else if (event.xselectionclear.selection == XA_PRIMARY) {
            ownsPrimary_ = false;
        }
        return true;
    }
    return false;
}

void Clipboard::Answer(const XSelectionRequestEvent& request) {
    const Atoms& names = x_.Names();
    // Old clients name no property: the answer then goes in one named after the target.
    Atom property = request.property != None ? request.property : request.target;
    std::string forX = LinesForX(text_);
    if (request.target == names.targets) {
        Atom targets[] = {names.targets, names.utf8String, XA_STRING};
        XChangeProperty(x_.X(), request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(targets), 3);
    } else if (request.target == names.utf8String || request.target == XA_STRING) {
        std::string data =
            request.target == XA_STRING ? Latin1FromCodePage(forX) : Utf8FromCodePage(forX);
        if (data.size() > sends_.PieceLimit()) {
            sends_.Start(request.requestor, property, request.target, std::move(data));
        } else {
            XChangeProperty(x_.X(), request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data.data()),
                            static_cast<int>(data.size()));
        }
    } else {
        property = None;  // a type this program cannot give
    }
    XEvent answer{};
    answer.xselection.type = SelectionNotify;
    answer.xselection.display = request.display;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    answer.xselection.property = property;
    answer.xselection.time = request.time;
    XSendEvent(x_.X(), request.requestor, False, NoEventMask, &answer);
    XFlush(x_.X());
}

std::optional<std::string> Clipboard::Fetch(Atom selection, Atom target) {
    Atom property = x_.Names().transferProperty;
    XDeleteProperty(x_.X(), window_, property);
    XConvertSelection(x_.X(), selection, target, property, window_, CurrentTime);
    XFlush(x_.X());
    XEvent event;
    do {
        if (!WaitFor(SelectionNotify, event)) {
            return std::nullopt;
        }
    } while (event.xselection.selection != selection);
    if (event.xselection.property == None) {
        return std::nullopt;  // the owner cannot give this type
    }
    // Read and deleted: for a transfer in pieces the deletion asks for the first piece.
    PropertyBytes answer = TakeProperty(x_.X(), window_, property);
    if (answer.type == x_.Names().incr) {
        return FetchPieces(target);
    }
    if (answer.type != target || answer.format != 8 || answer.tooLarge) {
        return std::nullopt;
    }
    return answer.bytes;
}

std::optional<std::string> Clipboard::FetchPieces(Atom target) {
    std::string text;
    XEvent event;
    // Each wait is bounded: an owner that stops sending ends the paste.
    while (WaitFor(PropertyNotify, event)) {
        if (event.xproperty.atom != x_.Names().transferProperty ||
            event.xproperty.state != PropertyNewValue) {
            continue;
        }
        PropertyBytes piece = TakeProperty(x_.X(), window_, x_.Names().transferProperty);
        if (piece.type == None || piece.type == x_.Names().incr) {
            continue;  // a piece already read at an earlier notice, or the INCR mark itself
        }
        if (piece.type != target || piece.format != 8 || piece.tooLarge ||
            text.size() + piece.bytes.size() > kMostBytes) {
            return std::nullopt;
        }
        if (piece.bytes.empty()) {
            return text;  // the empty piece ends the transfer
        }
        text += piece.bytes;
    }
    return std::nullopt;
}

bool Clipboard::WaitFor(int type, XEvent& event) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    while (!x_.Lost()) {
        XEvent request;
        // Requests for what this program owns are answered while it waits for another's.
        while (XCheckTypedEvent(x_.X(), SelectionRequest, &request)) {
            Answer(request.xselectionrequest);
        }
        if (XCheckTypedWindowEvent(x_.X(), window_, type, &event)) {
            return true;
        }
        long left = MillisecondsLeft(deadline);
        if (left == 0) {
            return false;
        }
        pollfd fd{x_.Fd(), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
    return false;
}

}  // namespace x11
