// Command enablers: asked for each command before its menu item shows, so a command's handler
// owner decides whether it is available now.
#pragma once

#include "platform/win_types.h"

class TCommandEnabler {
public:
    explicit TCommandEnabler(UINT id) : id_(id) {}
    virtual ~TCommandEnabler() = default;

    UINT GetId() const { return id_; }
    virtual void Enable(bool enable = true);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int state);
    bool IsEnabled() const { return enabled_; }

private:
    UINT id_;
    bool enabled_ = false;
};

// Enables, grays and checks one item of a menu, by position.
class TMenuItemEnabler : public TCommandEnabler {
public:
    TMenuItemEnabler(HMENU menu, UINT id, int position)
        : TCommandEnabler(id), menu_(menu), position_(position) {}

    void Enable(bool enable = true) override;
    void SetCheck(int state) override;

private:
    HMENU menu_;
    int position_;
};
