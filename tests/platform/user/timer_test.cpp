// Timers on the headless display's virtual clock: lowest priority, one WM_TIMER however late,
// periods counted from when the last one was taken.
#include "tests/platform/user/window_test_support.h"

namespace {

// Each test gets one 100 by 100 top-level window; its first paint is pumped and the log cleared in
// SetUp, so only the test's own messages are counted.
class Timers : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        RegisterRecordingClass();
        window_ = MakeTopLevel("Timers", RECT{0, 0, 100, 100});
        headless::Pump();  // the first paint
        MessageLog().clear();
    }

    int TicksOf(UINT_PTR id) {
        int ticks = 0;
        for (const Received& r : MessageLog()) {
            // Adds 1 for each WM_TIMER to window_ whose wParam matches the id, and 0 for anything
            // else.
            ticks += r.window == window_ && r.message == WM_TIMER && r.wParam == id;
        }
        return ticks;
    }

    HWND window_ = nullptr;
};

// The timer, the invalidation and the posted message are all due at once, yet they arrive in the
// order posted, then paint, then timer.
TEST_F(Timers, TimerComesAfterPostedMessagesAndPaints) {
    SetTimer(window_, 1, 100, nullptr);
    headless::AdvanceClock(100);
    InvalidateRect(window_, nullptr, FALSE);
    PostMessageA(window_, WM_USER, 0, 0);
    headless::Pump();
    EXPECT_EQ(MessagesOf(window_, {WM_NCPAINT, WM_ERASEBKGND}),
              (std::vector<std::string>{"WM_USER", "WM_PAINT", "WM_TIMER"}));
}

// Ten overdue periods collapse into one tick, and the next deadline is 100 ms after the tick was
// taken: 99 ms later nothing has come, 1 ms more brings the second tick.
TEST_F(Timers, LateTimerGivesOneTickAndItsNextPeriodStartsWhenTaken) {
    ASSERT_EQ(SetTimer(window_, 7, 100, nullptr), 7u);
    headless::AdvanceClock(1000);  // ten periods late
    headless::Pump();
    EXPECT_EQ(TicksOf(7), 1);
    headless::AdvanceClock(99);
    headless::Pump();
    EXPECT_EQ(TicksOf(7), 1);
    headless::AdvanceClock(1);
    headless::Pump();
    EXPECT_EQ(TicksOf(7), 2);
}

TEST_F(Timers, TicksOverLongStretchesOfVirtualTime) {
    struct Case {
        UINT period;
        std::uint64_t duration;
        int ticks;
    };
    // Worked: 900000 / 30000 = 30; 999 ms falls short of 1000; a deadline reached exactly still
    // fires; a 1 ms period runs at 10 ms, so 100 ms gives 10 ticks.
    const Case cases[] = {
        {30000, 15 * 60 * 1000, 30},  // a check interval of 30-second ticks
        {1000, 999, 0},
        {7000, 7000, 1},
        {10, 1000, 100},
        {1, 100, 10},  // raised to the 10 ms minimum
    };
    for (const Case& c : cases) {
        MessageLog().clear();
        SetTimer(window_, 1, c.period, nullptr);
        headless::RunFor(c.duration);
        // Killed after each case so the next SetTimer with id 1 starts from a fresh period.
        KillTimer(window_, 1);
        EXPECT_EQ(TicksOf(1), c.ticks) << c.period << " ms for " << c.duration << " ms";
    }
}

TEST_F(Timers, KillStopsAndSettingAgainRestartsThePeriod) {
    SetTimer(window_, 1, 100, nullptr);
    headless::AdvanceClock(60);
    // Worked: armed again at 60, so it is due at 160; at 120 it has not fired, at 160 it has.
    SetTimer(window_, 1, 100, nullptr);  // again: 100 ms from now
    headless::AdvanceClock(60);
    headless::Pump();
    EXPECT_EQ(TicksOf(1), 0);
    headless::AdvanceClock(40);
    headless::Pump();
    EXPECT_EQ(TicksOf(1), 1);
    EXPECT_TRUE(KillTimer(window_, 1));
    // A second kill, or a kill of an id never set, fails.
    EXPECT_FALSE(KillTimer(window_, 1));
    EXPECT_FALSE(KillTimer(window_, 2));
    headless::RunFor(1000);
    EXPECT_EQ(TicksOf(1), 1);
}

TEST_F(Timers, TimerIdsArePerWindow) {
    HWND other = MakeTopLevel("Other", RECT{0, 0, 50, 50});
    SetTimer(window_, 1, 100, nullptr);
    SetTimer(other, 1, 7000, nullptr);
    KillTimer(other, 1);
    headless::RunFor(100);
    EXPECT_EQ(TicksOf(1), 1) << "killing the other window's timer 1 leaves this one";
}

// Id 3 is due at 30 and goes first although it is 20 ms late; ids 2 and 1, both due at 50, follow
// in the order they were set.
TEST_F(Timers, EarlierDeadlineFirstAndTiesInTheOrderArmed) {
    SetTimer(window_, 2, 50, nullptr);
    SetTimer(window_, 3, 30, nullptr);
    SetTimer(window_, 1, 50, nullptr);
    headless::AdvanceClock(50);
    headless::Pump();
    std::vector<WPARAM> ids;
    for (const Received& r : MessageLog()) {
        if (r.message == WM_TIMER) {
            ids.push_back(r.wParam);
        }
    }
    EXPECT_EQ(ids, (std::vector<WPARAM>{3, 2, 1}));
}

TEST_F(Timers, TimerProcedureIsCalledInsteadOfTheWindow) {
    // Static because the callbacks must be captureless lambdas to convert to a timer procedure
    // pointer.
    static std::vector<std::pair<UINT_PTR, DWORD>> s_calls;
    s_calls.clear();
    SetTimer(window_, 5, 100, [](HWND, UINT message, UINT_PTR id, DWORD time) {
        EXPECT_EQ(message, WM_TIMER);
        s_calls.emplace_back(id, time);
    });
    UINT_PTR threadTimer = SetTimer(nullptr, 0, 250, [](HWND w, UINT, UINT_PTR id, DWORD time) {
        EXPECT_EQ(w, nullptr);
        s_calls.emplace_back(id, time);
    });
    EXPECT_NE(threadTimer, 0u);
    EXPECT_NE(SetTimer(nullptr, 0, 250, nullptr), threadTimer) << "thread timers get new ids";
    DWORD start = GetTickCount();
    headless::RunFor(250);
    EXPECT_EQ(TicksOf(5), 0);
    ASSERT_EQ(s_calls.size(), 3u);
    // The time argument is the tick count at the deadline: the window timer at 100 and 200, the
    // thread timer at 250.
    EXPECT_EQ(s_calls[0], std::make_pair(UINT_PTR{5}, start + 100));
    EXPECT_EQ(s_calls[1], std::make_pair(UINT_PTR{5}, start + 200));
    EXPECT_EQ(s_calls[2], std::make_pair(threadTimer, start + 250));
}

TEST_F(Timers, DestroyedWindowTakesItsTimersAlong) {
    SetTimer(window_, 1, 100, nullptr);
    DestroyWindow(window_);
    // No timer is left waiting, and a destroyed handle can no longer take a new one, so SetTimer
    // answers 0.
    EXPECT_FALSE(NextTimerDeadline().has_value());
    EXPECT_EQ(SetTimer(window_, 1, 100, nullptr), 0u);
}

TEST_F(Timers, WaitingLoopMovesTheVirtualClockToTheNextTimer) {
    DWORD start = GetTickCount();
    SetTimer(window_, 1, 30000, nullptr);
    MSG m;
    // With nothing queued, the wait moves the virtual clock straight to the 30 second deadline.
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(GetTickCount() - start, 30000u);
    EXPECT_EQ(m.time, GetTickCount());
    EXPECT_EQ(GetMessageTime(), GetTickCount());
}

TEST_F(Timers, WaitingForWhatCanNeverComeFailsInsteadOfHanging) {
    MSG m;
    // With no timer and no message nothing can ever arrive, so the wait throws; the second time
    // the only timer is due after the time limit, so it throws again.
    EXPECT_THROW(GetMessageA(&m, nullptr, 0, 0), headless::Stalled);
    headless::Driver().SetTimeLimit(headless::Now() + 1000);
    SetTimer(window_, 1, 5000, nullptr);
    EXPECT_THROW(GetMessageA(&m, nullptr, 0, 0), headless::Stalled);
}

}  // namespace
