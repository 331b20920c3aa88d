// TDecoratedFrame: a frame with decorations (a status bar) below its client. With menu
// tracking on, the status bar shows the string-table text of the highlighted menu command,
// and nothing once the menu closes or for a command without text. Its status bar's mode
// indicators follow a lock key at once (and, through the frame's idle time, also while a menu
// or a modal dialog of the frame runs its own loop).
#pragma once

#include <vector>

#include "framework/frame_window.h"

class TGadgetWindow;
class TStatusBar;

class TDecoratedFrame : public TFrameWindow {
public:
    enum TLocation { Bottom };

    TDecoratedFrame(TWindow* parent, const char* title, TWindow* client,
                    bool trackMenuSelection = false, HINSTANCE module = nullptr);

    DECLARE_RESPONSE_TABLE(TDecoratedFrame);

    // The frame takes the decoration as a child; later ones go below earlier ones.
    void Insert(TGadgetWindow& decoration, TLocation location = Bottom);
    // The first status bar among the decorations, or null.
    TStatusBar* GetStatusBar() const;

    bool PreProcessMsg(MSG& message) override;

protected:
    void Layout() override;
    int DecorationHeight() const override;
    void EvMenuSelect(WPARAM wParam, LPARAM lParam);

private:
    bool trackMenuSelection_;
    std::vector<TGadgetWindow*> bottom_;
};
