// The version block's declaration structures and its byte layout.
//
// Image in the executable: a 16-byte marker, the block's length as a DWORD and again inverted
// (so that a scan of the file can tell a real block from a chance match), then the block.
//
// Block layout: a tree of nodes, each starting on a 4-byte boundary of the block:
//   WORD  length       bytes of the node, its value and its children (without end padding)
//   WORD  valueLength  bytes of the value
//   WORD  type         1 for a NUL-terminated text value, 0 for binary data
//   char  key[]        NUL-terminated
//   padding to 4, the value, padding to 4, then the children.
// The root is "VS_VERSION_INFO" with the VS_FIXEDFILEINFO as its value; its children are
// "StringFileInfo" (one child per string table, named by 8 hex digits of language and code
// page, whose children are the key/text pairs) and "VarFileInfo" with its "Translation" array.
// All numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/resources/version_info.h"

struct VersionString {
    const char* key = "";
    const char* value = "";
};

struct VersionStringTable {
    const char* name = "040904E4";  // language then code page, 8 hex digits
    std::span<const VersionString> strings{};
};

struct VersionTranslation {
    WORD language = 0;
    WORD codePage = 0;
};

struct VersionInfo {
    VS_FIXEDFILEINFO fixed{};
    std::span<const VersionStringTable> stringTables{};
    std::span<const VersionTranslation> translations{};
};

constexpr std::size_t kVersionMarkerSize = 16;
constexpr std::size_t kVersionImageHeaderSize = kVersionMarkerSize + 8;
constexpr std::array<BYTE, kVersionMarkerSize> kVersionMarker = {
    0x89, 'b', 'o', 'x', 'p', 'e', 'e', 'k', '-', 'v', 'e', 'r', 0x0D, 0x0A, 0x1A, 0x0A};
