// Accelerator tables: keys that send commands without going through a menu.
//
//   constexpr ACCEL kKeys[] = {{FVIRTKEY, 0x2D, 24322}, {FVIRTKEY, 0x2E, 24325}};
//   constexpr AcceleratorTable kMainKeys{.entries = kKeys};
#pragma once

#include <span>

#include "platform/resources/resource_types.h"

// Flags of an entry: key is a virtual-key code (else a character), and the modifiers that
// must be held.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

struct AcceleratorTable {
    std::span<const ACCEL> entries{};
};

constexpr Resource AcceleratorResource(WORD id, const AcceleratorTable& table) {
    return Resource{RT_ACCELERATOR, ResourceName{id, nullptr}, &table, sizeof table};
}

const AcceleratorTable* FindAcceleratorTable(HINSTANCE instance, LPCSTR name);

// The entry that a key press matches, or null. virtualKey is the pressed key's code; shift,
// control and alt tell which modifiers are down. An entry matches when its key is the pressed
// virtual key and its modifier flags equal the held modifiers exactly.
const ACCEL* MatchAccelerator(const AcceleratorTable& table, WORD virtualKey, bool shift,
                              bool control, bool alt);
