// A tiny program with no version block: reading its version information must find none.
#include "platform/resources/resource_registry.h"

int main() {
    ResetResources();
    return 0;
}
