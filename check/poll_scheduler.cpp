#include "check/poll_scheduler.h"

#include "net/pop3.h"

short CountdownFor(short pollMinutes) {
    return static_cast<short>(pollMinutes * kTicksPerPollUnit);  // kept in 16 bits: it wraps
}

void CheckMailbox(MailBox& box, CheckWindow& window) {
    SOCKET connection = INVALID_SOCKET;
    short result = Pop3Connect(box.host, box.port, &connection);
    if (result < 0) {
        box.status = result;
        window.RefreshStatus();
    } else {
        box.status = kStatusChecking;
        window.RefreshStatus();
        box.status = Pop3Dialogue(connection, box.user, box.password);
        closesocket(connection);
        window.RefreshStatus();
    }
    WSACleanup();  // every mailbox has its own start and clean-up of the library
}

void PollScheduler::Start() {
    m_.countdown = 1;
    window_.ArmTimer(kFirstTickMs);
}

void PollScheduler::TimerTick() {
    if (window_.MainWindowExists()) {
        window_.StopTimer();
    }
    m_.countdown = static_cast<short>(m_.countdown - 1);
    if (m_.countdown <= 0) {
        CheckAllMailboxes();
        return;
    }
    // With an empty list the timer rests until Check For Mail or accepted preferences.
    if (m_.mailBoxes.Count() != 0 && window_.MainWindowExists()) {
        window_.ArmTimer(kTickMs);
    }
}

void PollScheduler::CheckAllMailboxes() {
    if (window_.MainWindowExists()) {
        window_.StopTimer();
    }
    m_.checking = 1;  // the close query refuses from here until the cycle has ended
    bool newMail = false;
    for (unsigned i = 0; i < m_.mailBoxes.Count(); ++i) {
        MailBox& box = m_.mailBoxes[i];
        short before = box.status;
        CheckMailbox(box, window_);
        if (m_.popupNotify != 0 && box.status >= 1 && box.status > before) {
            newMail = true;
        }
    }
    if (newMail) {
        window_.ShowNewMail();
    }
    ArmIfDue();
    m_.checking = 0;
}

void PollScheduler::RestartCountdown() {
    window_.StopTimer();
    ArmIfDue();
}

void PollScheduler::ArmIfDue() {
    m_.countdown = CountdownFor(m_.pollMinutes);
    if (m_.countdown > 0 && m_.mailBoxes.Count() != 0) {
        window_.ArmTimer(kTickMs);
    }
}
