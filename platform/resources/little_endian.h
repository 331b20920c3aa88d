// Reading little-endian fields out of byte blocks (resource and file formats).
#pragma once

#include <cstddef>
#include <span>

#include "platform/win_types.h"

// The caller has checked that the field lies within the bytes.
WORD ReadLe16(std::span<const BYTE> bytes, size_t offset);
DWORD ReadLe32(std::span<const BYTE> bytes, size_t offset);
