// The check cycle with a fake timer, grid and message box, and real probes against scripted
// POP3 servers on loopback.
#include "check/poll_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/winsock/winsock.h"
#include "tests/support/script_server.h"

namespace {

class FakeWindow : public CheckWindow {
public:
    explicit FakeWindow(const MailBoxList& boxes, const int& checking)
        : boxes_(boxes), checking_(checking) {}

    bool exists = true;
    std::vector<std::string> events;            // "stop", "arm 30000", "new mail"
    std::vector<std::vector<short>> refreshes;  // every status at each refresh
    int checkingDuringNewMail = -1;

    bool MainWindowExists() override { return exists; }
    void StopTimer() override { events.push_back("stop"); }
    void ArmTimer(unsigned ms) override { events.push_back("arm " + std::to_string(ms)); }
    void RefreshStatus() override {
        std::vector<short> statuses;
        for (unsigned i = 0; i < boxes_.Count(); ++i) {
            statuses.push_back(boxes_[i].status);
        }
        refreshes.push_back(statuses);
        EXPECT_EQ(checking_, 1) << "a refresh happens only inside a cycle";
    }
    void ShowNewMail() override {
        events.push_back("new mail");
        checkingDuringNewMail = checking_;
    }

private:
    const MailBoxList& boxes_;
    const int& checking_;
};

// A POP3 server that has `count` messages for anyone.
std::unique_ptr<ScriptServer> ServerWith(int count) {
    return std::make_unique<ScriptServer>(std::vector<ScriptStep>{
        Send("+OK ready\r\n"), ReadLine(), Send("+OK\r\n"), ReadLine(), Send("+OK\r\n"), ReadLine(),
        Send("+OK " + std::to_string(count) + " 100\r\n"), ReadLine(), Send("+OK bye\r\n"),
        ReadUntilClose()});
}

class CheckCycle : public testing::Test {
protected:
    int checking = 0;
    int popupNotify = 1;
    short pollMinutes = 60;
    short countdown = 0;
    MailBoxList mailBoxes{kMailBoxFirstCapacity, kMailBoxGrowthStep};
    FakeWindow window{mailBoxes, checking};
    PollScheduler scheduler{{checking, popupNotify, pollMinutes, countdown, mailBoxes}, window};
    std::vector<std::unique_ptr<ScriptServer>> servers;

    // Adds a mailbox served by a scripted server with `count` messages, or, for count < 0,
    // one on a port where nothing listens.
    void AddMailbox(int count, short status = -1) {
        MailBox box;
        SetField(box.host, "127.0.0.1");
        SetField(box.user, "ann");
        SetField(box.password, "secret");
        box.status = status;
        if (count >= 0) {
            servers.push_back(ServerWith(count));
            box.port = servers.back()->Port();
        } else {
            box.port = UnusedPort();
        }
        mailBoxes.Add(box);
    }

    // Points mailbox i at a fresh server for the next cycle.
    void Serve(unsigned i, int count) {
        servers.push_back(ServerWith(count));
        mailBoxes[i].port = servers.back()->Port();
    }

    int NewMailBoxes() const {
        return static_cast<int>(std::count(window.events.begin(), window.events.end(), "new mail"));
    }
};

TEST(Countdown, IsKeptInSixteenSignedBits) {
    struct Case {
        short pollMinutes;
        short countdown;
    };
    const Case cases[] = {
        {1, 30},    {60, 1800},    {0, 0},
        {-1, -30},  {1092, 32760}, {1093, -32746},  // 32790 wraps below zero: no timer
        {2185, 14},                                 // 65550 wraps to 14 ticks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownFor(c.pollMinutes), c.countdown) << c.pollMinutes;
    }
}

TEST_F(CheckCycle, ChecksEveryMailboxInOrderShowingEachStep) {
    AddMailbox(3);
    AddMailbox(-1);  // refused: a failed mailbox does not stop the cycle
    AddMailbox(2);
    scheduler.CheckAllMailboxes();

    const std::vector<std::vector<short>> expected = {
        {-6, -1, -1},  // "Checking..." between connect and dialogue
        {3, -1, -1},  {3, -4, -1}, {3, -4, -6}, {3, -4, 2},
    };
    EXPECT_EQ(window.refreshes, expected);
    // Two mailboxes gained mail: one box, while the cycle still counts as checking.
    EXPECT_EQ(window.events, (std::vector<std::string>{"stop", "new mail", "arm 30000"}));
    EXPECT_EQ(window.checkingDuringNewMail, 1);
    EXPECT_EQ(checking, 0);
    EXPECT_EQ(countdown, 1800);
    EXPECT_EQ(WinsockOpenUses(), 0) << "every mailbox ends its use of the sockets library";
    for (auto& server : servers) {
        EXPECT_EQ(server->Received(), "USER ann\r\nPASS secret\r\nSTAT\r\nQUIT\r\n");
    }
}

TEST_F(CheckCycle, NewMailRule) {
    struct Case {
        short before;
        int now;
        int popupNotify;
        bool box;
    };
    const Case cases[] = {
        {3, 3, 1, false},   // the same count
        {3, 5, 1, true},    // more
        {-5, 2, 1, true},   // failed before, mail now
        {-1, 1, 1, true},   // the first check of a run announces waiting mail
        {3, 0, 1, false},   // fewer
        {0, 1, 1, true},    // fell to 0, rose again
        {-1, 0, 1, false},  // no mail is never news
        {3, 5, 0, false},   // notification off: statuses only
    };
    for (const Case& c : cases) {
        while (mailBoxes.Count() != 0) {
            mailBoxes.Detach(0);
        }
        window.events.clear();
        popupNotify = c.popupNotify;
        AddMailbox(c.now, c.before);
        scheduler.CheckAllMailboxes();
        EXPECT_EQ(mailBoxes[0].status, c.now);
        EXPECT_EQ(NewMailBoxes(), c.box ? 1 : 0)
            << "before " << c.before << ", now " << c.now << ", notify " << c.popupNotify;
    }
}

TEST_F(CheckCycle, CountsOnlyRiseAgainstTheLastCheck) {
    AddMailbox(3);
    scheduler.CheckAllMailboxes();
    Serve(0, 3);
    scheduler.CheckAllMailboxes();
    Serve(0, 5);
    scheduler.CheckAllMailboxes();
    EXPECT_EQ(NewMailBoxes(), 2) << "the first check (3 after none) and the rise to 5";
}

TEST_F(CheckCycle, StartsAboutASecondAfterStartUpAndRestsOnAnEmptyList) {
    scheduler.Start();
    EXPECT_EQ(countdown, 1);
    EXPECT_EQ(window.events, (std::vector<std::string>{"arm 1000"}));
    window.events.clear();
    scheduler.TimerTick();  // the first cycle checks nothing and arms no timer
    EXPECT_EQ(window.events, (std::vector<std::string>{"stop", "stop"}));
    EXPECT_EQ(countdown, 1800);
    EXPECT_TRUE(window.refreshes.empty());
}

TEST_F(CheckCycle, TicksCountDownToTheNextCycle) {
    pollMinutes = 1;
    AddMailbox(-1);
    countdown = CountdownFor(pollMinutes);
    for (int tick = 1; tick < 30; ++tick) {
        window.events.clear();
        scheduler.TimerTick();
        ASSERT_EQ(window.events, (std::vector<std::string>{"stop", "arm 30000"})) << tick;
        ASSERT_TRUE(window.refreshes.empty()) << "no check before the 30th tick";
    }
    EXPECT_EQ(countdown, 1);
    scheduler.TimerTick();
    EXPECT_EQ(window.refreshes.size(), 1u) << "the 30th tick, 15 minutes on, checks";
    EXPECT_EQ(countdown, 30);
}

TEST_F(CheckCycle, AnEmptiedListStopsTheTimerUntilAskedAgain) {
    AddMailbox(-1);
    countdown = 5;
    mailBoxes.Detach(0);  // the last mailbox is deleted while the countdown runs
    scheduler.TimerTick();
    EXPECT_EQ(window.events, (std::vector<std::string>{"stop"}));
    AddMailbox(-1);  // adding alone does not restart it
    EXPECT_EQ(window.events, (std::vector<std::string>{"stop"}));
    scheduler.CheckAllMailboxes();  // Check For Mail does
    EXPECT_EQ(window.events.back(), "arm 30000");
}

TEST_F(CheckCycle, IntervalsThatGiveNoPositiveCountdownArmNothing) {
    AddMailbox(-1);
    for (short minutes : {short{0}, short{-1}, short{1093}}) {
        window.events.clear();
        pollMinutes = minutes;
        scheduler.CheckAllMailboxes();
        EXPECT_EQ(window.events, (std::vector<std::string>{"stop"})) << minutes;
        window.events.clear();
        scheduler.RestartCountdown();
        EXPECT_EQ(window.events, (std::vector<std::string>{"stop"})) << minutes;
    }
    pollMinutes = 2185;
    scheduler.CheckAllMailboxes();
    EXPECT_EQ(countdown, 14);
    EXPECT_EQ(window.events.back(), "arm 30000");
}

TEST_F(CheckCycle, AcceptedPreferencesRestartAFullInterval) {
    AddMailbox(-1);
    countdown = 3;
    pollMinutes = 2;
    scheduler.RestartCountdown();
    EXPECT_EQ(countdown, 60);
    EXPECT_EQ(window.events, (std::vector<std::string>{"stop", "arm 30000"}));
    EXPECT_EQ(checking, 0);
}

TEST_F(CheckCycle, WithoutAMainWindowTheTimerIsLeftAlone) {
    window.exists = false;
    AddMailbox(-1);
    countdown = 3;
    scheduler.TimerTick();
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(countdown, 2);
}

}  // namespace
