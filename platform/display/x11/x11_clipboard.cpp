#include "platform/display/x11/x11_clipboard.h"

#include <poll.h>
#include <initializer_list>

#include <chrono>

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

long MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<long>(left.count()) : 0;
}

}  // namespace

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
        XChangeProperty(x_.X(), request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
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
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    while (!x_.Lost()) {
        XEvent event;
        // Requests for what this program owns are answered while it waits for another's.
        while (XCheckTypedEvent(x_.X(), SelectionRequest, &event)) {
            Answer(event.xselectionrequest);
        }
        if (XCheckTypedWindowEvent(x_.X(), window_, SelectionNotify, &event)) {
            if (event.xselection.selection != selection) {
                continue;
            }
            if (event.xselection.property == None) {
                return std::nullopt;  // the owner cannot give this type
            }
            return ReadProperty(target);
        }
        long left = MillisecondsLeft(deadline);
        if (left == 0) {
            return std::nullopt;
        }
        pollfd fd{x_.Fd(), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
    return std::nullopt;
}

std::optional<std::string> Clipboard::ReadProperty(Atom expectedType) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Up to 4 MB: far more than any field of this program holds.
    int status = XGetWindowProperty(x_.X(), window_, x_.Names().transferProperty, 0, 1 << 20, True,
                                    AnyPropertyType, &type, &format, &count, &after, &data);
    std::optional<std::string> text;
    if (status == Success && type == expectedType && format == 8 && data) {
        text = std::string(reinterpret_cast<const char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    return text;
}

}  // namespace x11
