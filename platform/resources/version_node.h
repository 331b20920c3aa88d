// Walking the nodes of a version block (layout in version_block_layout.h), with every offset
// checked against the bytes, so that a damaged block is refused instead of read past its end.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/win_types.h"

struct VersionNode {
    size_t start = 0;
    size_t end = 0;  // start + length
    std::string_view key;
    size_t valueStart = 0;
    WORD valueLength = 0;
    WORD type = 0;
    size_t childrenStart = 0;  // may equal or pass end: no children
};

// The node at start, which must lie within [start, limit) of block.
std::optional<VersionNode> ParseVersionNode(std::span<const BYTE> block, size_t start,
                                            size_t limit);

// The child of parent whose key equals name without case.
std::optional<VersionNode> FindVersionChild(std::span<const BYTE> block, const VersionNode& parent,
                                            std::string_view name);

// The root node, checked to be a version root with its fixed file info; nothing otherwise.
std::optional<VersionNode> ParseVersionRoot(std::span<const BYTE> block);
