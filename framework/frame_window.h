// TFrameWindow: a top-level window around one client window, with a menu bar from a menu
// resource, an accelerator table, an icon, and optionally sized to fit its client. It runs the
// command enablers before each popup of its menu opens, and turns its accelerator keys into
// commands unless their item is then grayed. While its menu or a modal dialog it owns runs a
// loop of its own, that loop's idle time is the frame's idle time.
#pragma once

#include "framework/window.h"

// Which menu resource a frame shows.
class TMenuDescr {
public:
    explicit TMenuDescr(int menuId, HINSTANCE module = nullptr) : id_(menuId), module_(module) {}
    int GetId() const { return id_; }
    HINSTANCE GetModule() const { return module_; }

private:
    int id_;
    HINSTANCE module_;
};

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr,
                 bool shrinkToClient = false, HINSTANCE module = nullptr);
    ~TFrameWindow() override;

    DECLARE_RESPONSE_TABLE(TFrameWindow);

    TWindow* GetClientWindow() const { return client_; }
    // Sizes the frame around its client's window when the frame is set up.
    void SetShrinkToClient(bool on) { shrinkToClient_ = on; }
    void SetMenuDescr(const TMenuDescr& descr);
    HMENU GetMenu() const { return menu_; }
    void SetIcon(HINSTANCE module, int iconId);

    bool PreProcessMsg(MSG& message) override;

protected:
    void SetupWindow() override;
    void CleanupWindow() override;
    // Places the client (and, in derived frames, the decorations) in the client area.
    virtual void Layout();
    // Height the decorations take below the client; none here.
    virtual int DecorationHeight() const;

    void EvSize();
    void EvInitMenu(WPARAM wParam, LPARAM lParam);
    void EvInitMenuPopup(WPARAM wParam, LPARAM lParam);
    void EvEnterIdle(WPARAM wParam, LPARAM lParam);

private:
    void LoadMenuBar();
    bool OfferToFilter(UINT message, WPARAM wParam, LPARAM lParam);
    void ShrinkToClient(SIZE client);

    TWindow* client_;
    bool shrinkToClient_;
    HMENU menu_ = nullptr;
    HINSTANCE iconModule_ = nullptr;
    int iconId_ = 0;
    HICON icon_ = nullptr;
    HACCEL accelerators_ = nullptr;
};
