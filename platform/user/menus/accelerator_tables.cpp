/*
 * Maps accelerator handles to tables in an ordered map keyed by a counter that starts at
 * 0x00200001 and only grows, so a destroyed handle is never given out again. Resource tables are
 * found again by the address of their entries, so loading one resource twice gives one handle.
 * Run-time tables keep their entries in owned, and a non-empty owned is what sets them apart from
 * resources.
 */
#include "platform/user/menus/accelerator_tables.h"

HACCEL AcceleratorTables::AddResource(const AcceleratorTable* resource) {
    for (const auto& [handle, entry] : tables_) {
        if (entry->owned.empty() && entry->table.entries.data() == resource->entries.data()) {
            return reinterpret_cast<HACCEL>(handle);
        }
    }
    auto entry = std::make_unique<Entry>();
    entry->table = *resource;
    // Post-increment: the first table gets 0x00200001 and the next 0x00200002.
    std::uintptr_t handle = next_++;
    tables_[handle] = std::move(entry);
    return reinterpret_cast<HACCEL>(handle);
}

HACCEL AcceleratorTables::AddCopy(std::vector<ACCEL> entries) {
    auto entry = std::make_unique<Entry>();
    entry->owned = std::move(entries);
    entry->table.entries = entry->owned;
    std::uintptr_t handle = next_++;
    tables_[handle] = std::move(entry);
    return reinterpret_cast<HACCEL>(handle);
}

const AcceleratorTable* AcceleratorTables::Find(HACCEL handle) const {
    auto it = tables_.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == tables_.end() ? nullptr : &it->second->table;
}

// An unknown or already destroyed handle gives false. Destroying a resource's handle drops it, so
// the next load of that resource gets a new handle.
bool AcceleratorTables::Destroy(HACCEL handle) {
    return tables_.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0;
}
