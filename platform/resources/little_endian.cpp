/*
 * Builds values byte by byte, so the result does not depend on the host's byte order: bytes 0x34
 * 0x12 read as 0x1234.
 */
#include "platform/resources/little_endian.h"

WORD ReadLe16(std::span<const BYTE> bytes, size_t offset) {
    return static_cast<WORD>(bytes[offset] | (bytes[offset + 1] << 8));
}

DWORD ReadLe32(std::span<const BYTE> bytes, size_t offset) {
    return static_cast<DWORD>(bytes[offset]) | (static_cast<DWORD>(bytes[offset + 1]) << 8) |
           (static_cast<DWORD>(bytes[offset + 2]) << 16) |
           (static_cast<DWORD>(bytes[offset + 3]) << 24);
}
