/*
 * Parses the nodes of a version block, checking every offset against the span. ParseVersionNode
 * reads one node's head, key, value and child offsets within a limit. FindVersionChild walks a
 * parent's children on 4-byte boundaries to find a key without case. ParseVersionRoot adds the
 * checks that make a node the root. Results hold offsets and a key view into the caller's span, so
 * the span must outlive them.
 */
#include "platform/resources/version_node.h"

#include <strings.h>

#include <cstring>

#include "platform/resources/little_endian.h"
#include "platform/resources/version_info.h"

namespace {

constexpr size_t kNodeHeadSize = 6;

// Rounds up to a multiple of 4: 22 becomes 24, and 24 stays 24.
size_t AlignUp4(size_t offset) {
    return (offset + 3) & ~static_cast<size_t>(3);
}

// Sizes are compared first, so strncasecmp reads at most the views' own bytes and needs no NUL in
// either.
bool KeysEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::optional<VersionNode> ParseVersionNode(std::span<const BYTE> block, size_t start,
                                            size_t limit) {
    // The six head bytes must fit below limit before any of them is read.
    if (limit > block.size() || start > limit || limit - start < kNodeHeadSize) {
        return std::nullopt;
    }
    VersionNode node;
    node.start = start;
    WORD length = ReadLe16(block, start);
    node.valueLength = ReadLe16(block, start + 2);
    node.type = ReadLe16(block, start + 4);
    if (length < kNodeHeadSize || length > limit - start) {
        return std::nullopt;
    }
    node.end = start + length;
    const BYTE* keyStart = block.data() + start + kNodeHeadSize;
    const void* nul = std::memchr(keyStart, 0, node.end - start - kNodeHeadSize);
    if (nul == nullptr) {
        return std::nullopt;
    }
    size_t keyLength = static_cast<size_t>(static_cast<const BYTE*>(nul) - keyStart);
    node.key = std::string_view(reinterpret_cast<const char*>(keyStart), keyLength);
    // The value follows the key's NUL on a 4-byte boundary. For the root, 6 head bytes, 15 key
    // bytes and the NUL come to 22, so the fixed file info starts at 24; being 52 bytes, it puts
    // the children at 76.
    node.valueStart = AlignUp4(start + kNodeHeadSize + keyLength + 1);
    if (node.valueStart > node.end || node.valueLength > node.end - node.valueStart) {
        return std::nullopt;
    }
    // A text value must end in its NUL, or callers would read past it.
    if (node.type == 1 && node.valueLength > 0 &&
        block[node.valueStart + node.valueLength - 1] != 0) {
        return std::nullopt;
    }
    node.childrenStart = AlignUp4(node.valueStart + node.valueLength);
    return node;
}

std::optional<VersionNode> FindVersionChild(std::span<const BYTE> block, const VersionNode& parent,
                                            std::string_view name) {
    // Every child is at least a node head long, so the walk ends within the parent.
    for (size_t at = parent.childrenStart; at < parent.end;) {
        std::optional<VersionNode> child = ParseVersionNode(block, at, parent.end);
        if (!child) {
            // A child that does not parse ends the search instead of being skipped, since its
            // length cannot be relied on to find the next one.
            return std::nullopt;
        }
        if (KeysEqual(child->key, name)) {
            return child;
        }
        at = AlignUp4(child->end);
    }
    return std::nullopt;
}

std::optional<VersionNode> ParseVersionRoot(std::span<const BYTE> block) {
    std::optional<VersionNode> root = ParseVersionNode(block, 0, block.size());
    if (!root || root->key != "VS_VERSION_INFO" || root->valueLength != sizeof(VS_FIXEDFILEINFO) ||
        ReadLe32(block, root->valueStart) != VS_FFI_SIGNATURE) {
        return std::nullopt;
    }
    return root;
}
