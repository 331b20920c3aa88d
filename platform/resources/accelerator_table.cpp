/*
 * Looks up accelerator tables among the registered resources and picks the entry that a key press
 * with given modifiers triggers.
 */
#include "platform/resources/accelerator_table.h"

#include "platform/resources/resource_registry.h"

const AcceleratorTable* FindAcceleratorTable(HINSTANCE, LPCSTR name) {
    const Resource* resource = LookupResource(RT_ACCELERATOR, name);
    return resource != nullptr ? static_cast<const AcceleratorTable*>(resource->data) : nullptr;
}

const ACCEL* MatchAccelerator(const AcceleratorTable& table, WORD virtualKey, bool shift,
                              bool control, bool alt) {
    // Only virtual-key entries take part: character entries would match WM_CHAR, which no
    // table of this program uses.
    auto held =
        static_cast<BYTE>((shift ? FSHIFT : 0) | (control ? FCONTROL : 0) | (alt ? FALT : 0));
    // The first matching entry wins, so a later entry for the same key and modifiers is never
    // returned.
    for (const ACCEL& entry : table.entries) {
        if ((entry.fVirt & FVIRTKEY) == 0 || entry.key != virtualKey) {
            continue;
        }
        // FNOINVERT lies outside this mask and does not affect matching. Holding Ctrl and Shift
        // gives FSHIFT|FCONTROL, which an entry with FCONTROL alone does not match.
        if ((entry.fVirt & (FSHIFT | FCONTROL | FALT)) == held) {
            return &entry;
        }
    }
    return nullptr;
}
