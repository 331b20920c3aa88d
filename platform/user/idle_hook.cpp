/*
 * Stores the hook, shared, in the user state; empty clears it.
 */
#include "platform/user/idle_hook.h"

#include "platform/user/internal/user_state.h"

void SetIdleHook(std::function<void()> hook) {
    User().idleHook = hook ? std::make_shared<std::function<void()>>(std::move(hook)) : nullptr;
}
