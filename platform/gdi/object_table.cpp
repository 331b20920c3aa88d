/*
 * Maps GDI handles to owned objects through a vector of slots, each with a generation number. A
 * handle packs the slot index in its low 16 bits and the generation above them. Removal bumps the
 * generation and queues the slot for reuse, so a stale handle fails the generation check.
 * Selection counts sit on the objects themselves, changed through RetainGdiObject and
 * ReleaseGdiObject, and DeleteObject consults them.
 */
#include "platform/gdi/object_table.h"

#include <vector>

namespace {

struct Slot {
    std::unique_ptr<GdiObject> object;
    std::uint16_t generation = 1;
};

constexpr std::uintptr_t kSlotMask = 0xFFFF;

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used, so no handle is null
    std::vector<std::uint32_t> freeSlots;
};

Table& TheTable() {
    static Table table;
    return table;
}

Slot* FindSlot(HGDIOBJ handle) {
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    // For example, handle 0x20005 names slot 5, and only while that slot's generation is 2.
    std::uintptr_t index = value & kSlotMask;
    Table& table = TheTable();
    if (index == 0 || index >= table.slots.size()) {
        return nullptr;
    }
    Slot& slot = table.slots[index];
    if (slot.object == nullptr || (value >> 16) != slot.generation) {
        return nullptr;
    }
    return &slot;
}

}  // namespace

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) {
    Table& table = TheTable();
    std::uint32_t index;
    // The most recently freed slot is reused first.
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        // Indexes 1 through 65535 are all in use once the vector holds 65536 slots.
        if (table.slots.size() > kSlotMask) {
            return nullptr;  // 65535 live objects: the platform runs out too
        }
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = std::move(object);
    auto value = (static_cast<std::uintptr_t>(slot.generation) << 16) | index;
    return reinterpret_cast<HGDIOBJ>(value);
}

GdiObject* FindGdiObject(HGDIOBJ handle) {
    Slot* slot = FindSlot(handle);
    return slot != nullptr ? slot->object.get() : nullptr;
}

void RemoveGdiObject(HGDIOBJ handle) {
    Slot* slot = FindSlot(handle);
    if (slot == nullptr) {
        return;
    }
    slot->object.reset();
    // Generation 0 is skipped so a freed slot's next handle never equals a stale one.
    slot->generation =
        static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
    auto index = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle) & kSlotMask);
    TheTable().freeSlots.push_back(index);
}

void RetainGdiObject(HGDIOBJ handle) {
    if (GdiObject* object = FindGdiObject(handle)) {
        ++object->selections;
    }
}

void ReleaseGdiObject(HGDIOBJ handle) {
    // The count never drops below zero, even for an unbalanced release.
    if (GdiObject* object = FindGdiObject(handle); object != nullptr && object->selections > 0) {
        --object->selections;
    }
}

void ClearGdiObjectTable() {
    Table& table = TheTable();
    // Device contexts release their selections as they go; clear them out of the table
    // first so those releases find nothing.
    std::vector<std::unique_ptr<GdiObject>> doomed;
    for (Slot& slot : table.slots) {
        if (slot.object != nullptr) {
            doomed.push_back(std::move(slot.object));
        }
    }
    table.slots.clear();
    table.slots.emplace_back();
    table.freeSlots.clear();
    // The objects are destroyed here, after the table is already empty.
    doomed.clear();
}
