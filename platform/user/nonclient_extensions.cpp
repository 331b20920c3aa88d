/*
 * Holds the one registered set of frame hooks in a function-local static; each set replaces it
 * whole.
 */
#include "platform/user/nonclient_extensions.h"

namespace {

NonClientExtensions& Registered() {
    static NonClientExtensions extensions;
    return extensions;
}

}  // namespace

void SetNonClientExtensions(const NonClientExtensions& extensions) {
    Registered() = extensions;
}

const NonClientExtensions& GetNonClientExtensions() {
    return Registered();
}
