/*
 * Resolves string ids against every registered RT_STRING entry, whose data must be a StringTable.
 * FindString returns the stored pointer, and LoadStringA copies a bounded prefix of that text into
 * the caller's buffer.
 */
#include "platform/resources/string_table.h"

#include <algorithm>
#include <cstring>

#include "platform/resources/resource_registry.h"

const char* FindString(UINT id) {
    std::span<const Resource> all = RegisteredResources();
    // Walking from the newest registration lets a later table hide an id from an earlier one.
    // Within one table, the first matching entry wins.
    for (size_t i = all.size(); i-- > 0;) {
        if (all[i].type != RT_STRING) {
            continue;
        }
        for (const StringTableEntry& entry :
             static_cast<const StringTable*>(all[i].data)->entries) {
            if (entry.id == id) {
                return entry.text;
            }
        }
    }
    return nullptr;
}

int LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int bufferMax) {
    if (buffer == nullptr || bufferMax <= 0) {
        return 0;
    }
    const char* text = FindString(id);
    if (text == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // Bound: the caller's buffer, less one for the NUL.
    size_t room = static_cast<size_t>(bufferMax) - 1;
    size_t length = std::min(std::strlen(text), room);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
