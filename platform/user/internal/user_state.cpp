/*
 * A function-local static holds the layer's state; ResetUserState has the display destroy each
 * top-level window before replacing the state with a fresh one.
 */
#include "platform/user/internal/user_state.h"

#include "platform/display/display_driver.h"
#include "platform/user/user_reset.h"

UserState& User() {
    static UserState state;
    return state;
}

void ResetUserState() {
    UserState& user = User();
    Window* desktop = user.windows.Desktop();
    for (Window* topLevel : desktop->children) {
        Display().DestroyTopLevel(topLevel->handle);
    }
    user = UserState{};
    ResetWindowClasses();
}
