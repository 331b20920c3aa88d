// VerQueryValueA: finding a value in a version block by its path.
#include <string_view>

#include "platform/resources/little_endian.h"
#include "platform/resources/version_info.h"
#include "platform/resources/version_node.h"

BOOL VerQueryValueA(const void* block, LPCSTR subBlock, void** value, UINT* length) {
    if (block == nullptr || subBlock == nullptr || value == nullptr || length == nullptr) {
        return FALSE;
    }
    // The block carries its own length in the root node; GetFileVersionInfoA checked it.
    const auto* bytes = static_cast<const BYTE*>(block);
    std::span<const BYTE> whole(bytes, ReadLe16(std::span<const BYTE>(bytes, 2), 0));
    std::optional<VersionNode> node = ParseVersionRoot(whole);
    if (!node) {
        return FALSE;
    }
    std::string_view path(subBlock);
    while (!path.empty()) {
        size_t separator = path.find('\\');
        std::string_view part = path.substr(0, separator);
        path =
            separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        if (part.empty()) {
            continue;  // leading, doubled or trailing backslashes
        }
        node = FindVersionChild(whole, *node, part);
        if (!node) {
            return FALSE;
        }
    }
    if (node->valueLength == 0) {
        return FALSE;
    }
    // The caller owns the block (it was read into the caller's buffer), and may change the
    // value in place, as readers of the translation array do.
    *value = const_cast<BYTE*>(bytes + node->valueStart);
    *length = node->valueLength;
    return TRUE;
}
