// Reading the version block out of an executable file: GetFileVersionInfoSizeA and
// GetFileVersionInfoA scan the file for the image marker that the encoder wrote.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/resources/little_endian.h"
#include "platform/resources/version_block_layout.h"
#include "platform/resources/version_info.h"
#include "platform/resources/version_node.h"

namespace {

constexpr size_t kChunkSize = 1 << 20;
constexpr DWORD kLargestBlock = 0xFFFF;  // a node length is one WORD

// This code's own copy of the marker is kept inverted: a plain copy would sit in every
// executable that reads versions and would be found ahead of the real block.
constexpr std::array<BYTE, kVersionMarkerSize> InvertedMarker() {
    std::array<BYTE, kVersionMarkerSize> inverted{};
    for (size_t i = 0; i < kVersionMarkerSize; ++i) {
        inverted[i] = static_cast<BYTE>(~kVersionMarker[i]);
    }
    return inverted;
}
constexpr std::array<BYTE, kVersionMarkerSize> kInvertedMarker = InvertedMarker();

class File {
public:
    explicit File(const char* path) : fd_(open(path, O_RDONLY | O_CLOEXEC)) {
        // Only a regular file has an end to scan to; a device or pipe could be endless.
        struct stat info {};
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~File() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Reads exactly size bytes at offset, or fails.
    bool ReadAt(off_t offset, BYTE* out, size_t size) const {
        while (size > 0) {
            ssize_t got = pread(fd_, out, size, offset);
            if (got <= 0) {
                return false;
            }
            out += got;
            size -= static_cast<size_t>(got);
            offset += got;
        }
        return true;
    }
    ssize_t Read(BYTE* out, size_t size) const { return read(fd_, out, size); }

private:
    int fd_;
};

// The block whose image header starts at offset, if the header and the block check out.
std::optional<std::vector<BYTE>> ReadBlockAt(const File& file, off_t offset) {
    BYTE lengths[8];
    if (!file.ReadAt(offset + static_cast<off_t>(kVersionMarkerSize), lengths, sizeof lengths)) {
        return std::nullopt;
    }
    DWORD length = ReadLe32(lengths, 0);
    if (ReadLe32(lengths, 4) != static_cast<DWORD>(~length) || length > kLargestBlock) {
        return std::nullopt;
    }
    std::vector<BYTE> block(length);
    if (!file.ReadAt(offset + static_cast<off_t>(kVersionImageHeaderSize), block.data(), length)) {
        return std::nullopt;
    }
    std::optional<VersionNode> root = ParseVersionRoot(block);
    if (!root || root->end != block.size()) {
        return std::nullopt;
    }
    return block;
}

std::optional<std::vector<BYTE>> FindVersionBlock(const char* path) {
    if (path == nullptr) {
        return std::nullopt;
    }
    File file(path);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::array<BYTE, kVersionMarkerSize> marker{};
    for (size_t i = 0; i < kVersionMarkerSize; ++i) {
        marker[i] = static_cast<BYTE>(~kInvertedMarker[i]);
    }
    // The window keeps the last marker-size-minus-one bytes of the previous chunk, so a marker
    // that straddles two reads is still seen once.
    std::vector<BYTE> window(kChunkSize + kVersionMarkerSize - 1);
    size_t carried = 0;
    off_t windowStart = 0;
    for (;;) {
        ssize_t got = file.Read(window.data() + carried, kChunkSize);
        if (got <= 0) {
            return std::nullopt;  // end of file or a read error: no block
        }
        size_t filled = carried + static_cast<size_t>(got);
        auto begin = window.begin();
        auto end = begin + static_cast<std::ptrdiff_t>(filled);
        for (auto hit = std::search(begin, end, marker.begin(), marker.end()); hit != end;
             hit = std::search(hit + 1, end, marker.begin(), marker.end())) {
            off_t offset = windowStart + static_cast<off_t>(hit - begin);
            if (auto block = ReadBlockAt(file, offset)) {
                return block;
            }
        }
        carried = std::min(filled, kVersionMarkerSize - 1);
        std::memmove(window.data(), window.data() + filled - carried, carried);
        windowStart += static_cast<off_t>(filled - carried);
    }
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle) {
    if (handle != nullptr) {
        *handle = 0;
    }
    std::optional<std::vector<BYTE>> block = FindVersionBlock(path);
    return block ? static_cast<DWORD>(block->size()) : 0;
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD size, void* data) {
    if (data == nullptr) {
        return FALSE;
    }
    std::optional<std::vector<BYTE>> block = FindVersionBlock(path);
    if (!block || block->size() > size) {
        return FALSE;
    }
    std::memcpy(data, block->data(), block->size());
    return TRUE;
}
