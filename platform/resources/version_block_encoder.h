// Compile-time encoding of a VersionInfo into the image that version_block.h describes.
// Included by version_block.h only; the functions run at compile time, so they live here.
#pragma once

#include <array>
#include <cstddef>

#include "platform/resources/version_block_layout.h"

namespace version_block {

// Writes bytes at increasing positions, or only counts them when there is no output.
class Writer {
public:
    // With a null out, the writer only counts. MeasureImage and EncodeImage run the same
    // WriteImage, so both passes reach the same positions, and the count becomes the array's size.
    constexpr explicit Writer(BYTE* out) : out_(out) {}

    constexpr std::size_t Position() const { return position_; }
    constexpr void Byte(BYTE value) {
        if (out_ != nullptr) {
            out_[position_] = value;
        }
        ++position_;
    }
    constexpr void Word(WORD value) {
        Byte(static_cast<BYTE>(value & 0xFF));
        Byte(static_cast<BYTE>(value >> 8));
    }
    constexpr void Dword(DWORD value) {
        Word(static_cast<WORD>(value & 0xFFFF));
        Word(static_cast<WORD>(value >> 16));
    }
    constexpr void Text(const char* text) {
        for (; *text != '\0'; ++text) {
            Byte(static_cast<BYTE>(*text));
        }
        Byte(0);
    }
    // The padding is relative to the writer's position, which includes the 24-byte image header.
    // Since 24 is a multiple of 4, the boundaries also fall on 4-byte boundaries of the block.
    constexpr void Align() {
        while (position_ % 4 != 0) {
            Byte(0);
        }
    }
    // PatchWord leaves the position unchanged. It fills in a length that is known only after the
    // node's value and children have been written.
    constexpr void PatchWord(std::size_t at, WORD value) {
        if (out_ != nullptr) {
            out_[at] = static_cast<BYTE>(value & 0xFF);
            out_[at + 1] = static_cast<BYTE>(value >> 8);
        }
    }

private:
    BYTE* out_;
    std::size_t position_ = 0;
};

constexpr std::size_t TextLength(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

// Writes a node's head (and leaves the writer where its value goes); returns its start.
constexpr std::size_t BeginNode(Writer& w, const char* key, std::size_t valueLength, WORD type) {
    // Aligning first puts the padding that ends the previous node outside that node's length.
    w.Align();
    std::size_t start = w.Position();
    w.Word(0);  // patched by EndNode
    w.Word(static_cast<WORD>(valueLength));
    w.Word(type);
    w.Text(key);
    // For "Translation", the 6 head bytes plus 12 key bytes make 18, which pads to 20. One
    // translation then adds 4 value bytes, so EndNode writes a length of 24.
    w.Align();
    return start;
}

constexpr void EndNode(Writer& w, std::size_t start) {
    // The length runs from the head to the current position, so it includes children but not the
    // padding that the next node adds.
    w.PatchWord(start, static_cast<WORD>(w.Position() - start));
}

constexpr void WriteFixed(Writer& w, const VS_FIXEDFILEINFO& f) {
    for (DWORD value :
         {f.dwSignature, f.dwStrucVersion, f.dwFileVersionMS, f.dwFileVersionLS,
          f.dwProductVersionMS, f.dwProductVersionLS, f.dwFileFlagsMask, f.dwFileFlags, f.dwFileOS,
          f.dwFileType, f.dwFileSubtype, f.dwFileDateMS, f.dwFileDateLS}) {
        w.Dword(value);
    }
}

constexpr void WriteStringFileInfo(Writer& w, const VersionInfo& info) {
    std::size_t group = BeginNode(w, "StringFileInfo", 0, 1);
    for (const VersionStringTable& table : info.stringTables) {
        std::size_t tableNode = BeginNode(w, table.name, 0, 1);
        for (const VersionString& s : table.strings) {
            // A text's valueLength counts its NUL: "0.5c" gives 5.
            std::size_t entry = BeginNode(w, s.key, TextLength(s.value) + 1, 1);
            w.Text(s.value);
            EndNode(w, entry);
        }
        EndNode(w, tableNode);
    }
    EndNode(w, group);
}

constexpr void WriteVarFileInfo(Writer& w, const VersionInfo& info) {
    std::size_t group = BeginNode(w, "VarFileInfo", 0, 1);
    std::size_t node = BeginNode(w, "Translation", 4 * info.translations.size(), 0);
    for (const VersionTranslation& t : info.translations) {
        w.Word(t.language);
        w.Word(t.codePage);
    }
    EndNode(w, node);
    EndNode(w, group);
}

constexpr void WriteImage(Writer& w, const VersionInfo& info, std::size_t imageSize) {
    for (BYTE b : kVersionMarker) {
        w.Byte(b);
    }
    // In the measuring pass imageSize is 0, so these words are meaningless, but nothing is stored.
    auto blockSize = static_cast<DWORD>(imageSize - kVersionImageHeaderSize);
    w.Dword(blockSize);
    w.Dword(~blockSize);
    std::size_t root = BeginNode(w, "VS_VERSION_INFO", sizeof(VS_FIXEDFILEINFO), 0);
    WriteFixed(w, info.fixed);
    WriteStringFileInfo(w, info);
    // VarFileInfo is left out when no translations are declared.
    if (!info.translations.empty()) {
        WriteVarFileInfo(w, info);
    }
    EndNode(w, root);
}

constexpr std::size_t MeasureImage(const VersionInfo& info) {
    Writer counter(nullptr);
    WriteImage(counter, info, 0);
    return counter.Position();
}

template <std::size_t size>
constexpr std::array<BYTE, size> EncodeImage(const VersionInfo& info) {
    // The root's length is a WORD, so the block after the header must fit in 0xFFFF bytes.
    static_assert(size - kVersionImageHeaderSize <= 0xFFFF, "a version block holds 64 KiB");
    std::array<BYTE, size> bytes{};
    Writer writer(bytes.data());
    WriteImage(writer, info, size);
    return bytes;
}

}  // namespace version_block
