// What the check cycle needs of the window side: timer 1 of the main window, the grid's
// status refresh and the new-mail box. The application implements it; tests fake it.
#pragma once

class CheckWindow {
public:
    virtual ~CheckWindow() = default;

    // Whether the main window exists (it owns timer 1).
    virtual bool MainWindowExists() = 0;
    virtual void StopTimer() = 0;
    virtual void ArmTimer(unsigned milliseconds) = 0;

    // Rewrites the grid's rows from the mailbox records; the repaint comes later.
    virtual void RefreshStatus() = 0;

    // "You Have New Mail!", system-modal, owned by the main window; returns when dismissed.
    virtual void ShowNewMail() = 0;
};
