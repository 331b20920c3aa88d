// The string table: texts found by number, as menu hints and messages are.
#pragma once

#include <span>

#include "platform/resources/resource_types.h"

struct StringTableEntry {
    UINT id = 0;
    const char* text = "";
};

// A program may register several tables; LoadStringA searches them all, newest first.
struct StringTable {
    std::span<const StringTableEntry> entries{};
};

constexpr Resource StringTableResource(const StringTable& table, WORD number = 1) {
    return Resource{RT_STRING, ResourceName{number, nullptr}, &table, sizeof table};
}

// Copies string id into buffer, cut to bufferMax - 1 characters and NUL-terminated. Returns the
// number of characters copied (without the NUL), or 0 when there is no such string or no room.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);
#define LoadString LoadStringA

// The string itself, or null; for callers inside the layer that need no copy.
const char* FindString(UINT id);
