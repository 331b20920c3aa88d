/*
 * Keeps one record per top-level window (rect, shown flag, title, surface) in a map, plus a
 * separate list that gives the stacking order with the topmost first. The window layer updates
 * both through the DisplayDriver calls, and BottomToTop and Find read them back for drawing.
 * Waiting never sleeps: it returns at once, jumps the virtual clock to the deadline, or throws
 * Stalled.
 */
#include "platform/display/headless/headless_driver.h"

#include <algorithm>

namespace headless {

void HeadlessDriver::CreateTopLevel(HWND window, const RECT& rect, const Surface& surface) {
    // A new record starts hidden and untitled; the surface is kept by pointer, so it has to
    // outlive the record.
    windows_[window] = TopLevel{rect, false, "", &surface};
    // The front of stacking_ is the top, so a new window opens above all others.
    stacking_.insert(stacking_.begin(), window);
}

void HeadlessDriver::DestroyTopLevel(HWND window) {
    windows_.erase(window);
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), window), stacking_.end());
}

void HeadlessDriver::ShowTopLevel(HWND window, bool shown) {
    // Show, move and title calls for a window with no record are ignored.
    auto it = windows_.find(window);
    if (it != windows_.end()) {
        it->second.shown = shown;
    }
}

void HeadlessDriver::MoveTopLevel(HWND window, const RECT& rect) {
    auto it = windows_.find(window);
    if (it != windows_.end()) {
        it->second.rect = rect;
    }
}

void HeadlessDriver::SetTopLevelTitle(HWND window, const char* title) {
    auto it = windows_.find(window);
    if (it != windows_.end()) {
        // A null title is stored as empty.
        it->second.title = title ? title : "";
    }
}

void HeadlessDriver::RestackTopLevels(const std::vector<HWND>& topFirst) {
    // Replaces the order wholesale; BottomToTop skips a listed handle that has no record, and a
    // record left out of the list is not drawn.
    stacking_ = topFirst;
}

void HeadlessDriver::WaitForInput(std::optional<std::uint64_t> deadlineMs) {
    if (HasQueuedInput()) {
        return;
    }
    if (!deadlineMs) {
        throw Stalled("a message loop is waiting, but no input is queued and no timer is set");
    }
    // A deadline equal to the limit is still allowed; only one past it throws.
    if (*deadlineMs > timeLimit_) {
        throw Stalled("a message loop would wait past the virtual time limit");
    }
    clock_.AdvanceTo(*deadlineMs);
}

std::vector<std::pair<HWND, HeadlessDriver::TopLevel>> HeadlessDriver::BottomToTop() const {
    std::vector<std::pair<HWND, TopLevel>> order;
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        auto found = windows_.find(*it);
        if (found != windows_.end()) {
            order.emplace_back(found->first, found->second);
        }
    }
    return order;
}

const HeadlessDriver::TopLevel* HeadlessDriver::Find(HWND window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

}  // namespace headless
