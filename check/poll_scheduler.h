// The poll scheduler and check cycle: every mailbox checked in list order on timer 1, each
// outcome stored in its status, and one "You Have New Mail!" when a check finds more mail.
//
// The members belong to the application object; the scheduler works on them by reference.
// Timer 1 is in effect one-shot: every tick, cycle and accepted preferences dialog stops it and
// arms it again only when the rules allow, so at most one tick is ever pending.
#pragma once

#include "check/check_window.h"
#include "store/mailbox.h"

constexpr unsigned kFirstTickMs = 1000;
constexpr unsigned kTickMs = 30000;
constexpr short kTicksPerPollUnit = 30;

// pollMinutes x 30 in 16 signed bits: it wraps above 1092, and zero or less arms no timer.
short CountdownFor(short pollMinutes);

// One mailbox's check as the cycle runs it: connect, "Checking..." while the login dialogue
// runs, the outcome in box.status, a refresh after each change, and the library released.
void CheckMailbox(MailBox& box, CheckWindow& window);

struct PollMembers {
    int& checking;
    int& popupNotify;
    short& pollMinutes;
    short& countdown;
    MailBoxList& mailBoxes;
};

class PollScheduler {
public:
    PollScheduler(PollMembers members, CheckWindow& window) : m_(members), window_(window) {}

    // At start-up, once the main window exists: the first check about a second later.
    void Start();

    // Each tick of timer 1.
    void TimerTick();

    // The check of every mailbox: from TimerTick, or the Check For Mail command.
    void CheckAllMailboxes();

    // After the preferences dialog closed with OK: a full interval from now.
    void RestartCountdown();

private:
    void ArmIfDue();

    PollMembers m_;
    CheckWindow& window_;
};
