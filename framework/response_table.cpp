// Looking handlers up: this class's entries first, then its bases', so a derived class's entry
// for the same message hides the base's.
#include "framework/response_table.h"

namespace {

// Find walks from the given table down through each base, testing entries in declaration order.
// The first match wins, so an earlier entry in the same table also hides a later one for the same
// key.
template <class Accepts>
const TResponseEntry* Find(const TResponseTable* table, Accepts accepts) {
    for (; table; table = table->base) {
        for (const TResponseEntry& entry : table->entries) {
            if (accepts(entry)) {
                return &entry;
            }
        }
    }
    // Null when no table in the chain has a matching entry, and also when the starting table is
    // null.
    return nullptr;
}

}  // namespace

const TResponseEntry* TResponseTable::FindMessage(UINT message) const {
    return Find(this, [&](const TResponseEntry& e) {
        return e.kind == TEntryKind::Message && e.message == message;
    });
}

const TResponseEntry* TResponseTable::FindCommand(UINT id) const {
    return Find(
        this, [&](const TResponseEntry& e) { return e.kind == TEntryKind::Command && e.id == id; });
}

const TResponseEntry* TResponseTable::FindEnabler(UINT id) const {
    return Find(
        this, [&](const TResponseEntry& e) { return e.kind == TEntryKind::Enabler && e.id == id; });
}

const TResponseEntry* TResponseTable::FindNotify(UINT id, UINT code) const {
    return Find(this, [&](const TResponseEntry& e) {
        // A Notify entry needs both the control id and the notification code to match, so a
        // Command entry with the same id never answers here.
        return e.kind == TEntryKind::Notify && e.id == id && e.code == code;
    });
}
