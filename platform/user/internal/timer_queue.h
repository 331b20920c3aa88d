// The timers of all windows, ordered by when each is next due. WM_TIMER is made from the
// earliest due timer only when the queue is otherwise empty; taking it schedules the timer's
// next period from that moment, so a late timer fires once, not once per period missed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "platform/user/timer.h"

class TimerQueue {
public:
    struct Due {
        HWND window;
        UINT_PTR id;
        TIMERPROC procedure;
    };

    void Set(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC procedure, std::uint64_t now);
    bool Kill(HWND window, UINT_PTR id);
    void KillAllOf(HWND window);
    void Clear();

    std::optional<std::uint64_t> NextDeadline() const;
    // The earliest timer due at now whose window accepts; with take, its next period starts.
    std::optional<Due> FindDue(std::uint64_t now, const std::function<bool(HWND)>& accepts,
                               bool take);
    // The procedure of a live timer, or null.
    TIMERPROC ProcedureOf(HWND window, UINT_PTR id) const;
    // A timer id no thread timer (null window) uses yet.
    UINT_PTR FreshThreadTimerId();

private:
    // Windows as numbers, so that the ordering is defined.
    using Key = std::pair<std::uintptr_t, UINT_PTR>;
    static Key KeyOf(HWND window, UINT_PTR id) {
        return {reinterpret_cast<std::uintptr_t>(window), id};
    }
    struct Timer {
        UINT periodMs;
        std::uint64_t deadline;
        std::uint64_t order;  // ties between equal deadlines go to the one armed first
        TIMERPROC procedure;
    };
    void Schedule(const Key& key, Timer& timer, std::uint64_t deadline);

    std::map<Key, Timer> timers_;
    std::set<std::tuple<std::uint64_t, std::uint64_t, Key>> deadlines_;
    std::uint64_t nextOrder_ = 0;
    UINT_PTR nextThreadTimerId_ = 0x7FFF;
};
