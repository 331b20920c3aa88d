/*
 * Keeps the timers in two containers that must stay in step. timers_ maps each (window, id) to its
 * period, procedure and current deadline. deadlines_ holds the same keys sorted by (deadline,
 * order, key), so the earliest due timer comes first. Whenever a deadline changes, the set entry
 * is first erased using the stored deadline and order, and the new entry is then inserted; this is
 * why Timer keeps both values.
 */
#include "platform/user/internal/timer_queue.h"

#include <algorithm>

void TimerQueue::Schedule(const Key& key, Timer& timer, std::uint64_t deadline) {
    // The old entry has to be erased before the fields are overwritten; otherwise a stale entry
    // would stay in the set.
    deadlines_.erase({timer.deadline, timer.order, key});
    timer.deadline = deadline;
    // A fresh order puts a rescheduled timer behind any others that have the same deadline.
    timer.order = nextOrder_++;
    deadlines_.insert({timer.deadline, timer.order, key});
}

void TimerQueue::Set(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure,
                     std::uint64_t now) {
    periodMs = std::max(periodMs, USER_TIMER_MINIMUM);
    Key key = KeyOf(window, id);
    // try_emplace leaves an existing timer in place, so setting the same window and id again
    // changes its period and procedure and restarts it from now, rather than adding a second
    // timer.
    auto [it, inserted] = timers_.try_emplace(key, Timer{periodMs, 0, 0, procedure});
    if (inserted) {
        it->second.deadline = now + periodMs;
        it->second.order = nextOrder_++;
        deadlines_.insert({it->second.deadline, it->second.order, key});
        return;
    }
    it->second.periodMs = periodMs;
    it->second.procedure = procedure;
    Schedule(key, it->second, now + periodMs);
}

bool TimerQueue::Kill(HWND window, UINT_PTR id) {
    auto it = timers_.find(KeyOf(window, id));
    if (it == timers_.end()) {
        return false;
    }
    deadlines_.erase({it->second.deadline, it->second.order, it->first});
    timers_.erase(it);
    return true;
}

void TimerQueue::KillAllOf(HWND window) {
    // The map sorts by window first, so all of one window's timers are next to each other,
    // starting at the lowest id.
    auto it = timers_.lower_bound(KeyOf(window, 0));
    while (it != timers_.end() && it->first.first == KeyOf(window, 0).first) {
        deadlines_.erase({it->second.deadline, it->second.order, it->first});
        it = timers_.erase(it);
    }
}

void TimerQueue::Clear() {
    timers_.clear();
    deadlines_.clear();
}

std::optional<std::uint64_t> TimerQueue::NextDeadline() const {
    if (deadlines_.empty()) {
        return std::nullopt;
    }
    return std::get<0>(*deadlines_.begin());
}

std::optional<TimerQueue::Due> TimerQueue::FindDue(std::uint64_t now,
                                                   const std::function<bool(HWND)>& accepts,
                                                   bool take) {
    for (const auto& [deadline, order, key] : deadlines_) {
        if (deadline > now) {
            break;
        }
        // A timer whose window refuses it stays due and is not rescheduled, so a later due timer
        // may be returned before it.
        if (!accepts(reinterpret_cast<HWND>(key.first))) {
            continue;
        }
        Key found = key;  // the set entry goes away when the timer is rescheduled
        Timer& timer = timers_.at(found);
        Due due{reinterpret_cast<HWND>(found.first), found.second, timer.procedure};
        if (take) {
            Schedule(found, timer, now + timer.periodMs);
        }
        // Schedule has erased the set entry the loop stands on, so the loop must end here.
        return due;
    }
    return std::nullopt;
}

TIMERPROC TimerQueue::ProcedureOf(HWND window, UINT_PTR id) const {
    auto it = timers_.find(KeyOf(window, id));
    return it == timers_.end() ? nullptr : it->second.procedure;
}

UINT_PTR TimerQueue::FreshThreadTimerId() {
    // The counter is increased before each check, so an id is never handed out twice in a row, and
    // ids already held by thread timers are skipped.
    while (timers_.count(KeyOf(nullptr, ++nextThreadTimerId_)) != 0) {
    }
    return nextThreadTimerId_;
}
