// Declaring a version block as part of the program's resources.
//
// A program declares its version as constant data and registers VersionResource<kVersion>():
//
//   constexpr VersionString kUsEnglish[] = {{"ProductName", "boxpeek"},
//                                           {"ProductVersion", "0.5c"}};
//   constexpr VersionStringTable kTables[] = {{"040904E4", kUsEnglish}};
//   constexpr VersionTranslation kTranslations[] = {{0x0409, 0x04E4}};
//   constexpr VersionInfo kVersion{.fixed = {...}, .stringTables = kTables,
//                                  .translations = kTranslations};
//
// The block is encoded at compile time into a byte array of the executable (layout in
// version_block_layout.h), which GetFileVersionInfoA finds again by scanning the file.
#pragma once

#include <array>
#include <cstddef>

#include "platform/resources/resource_types.h"
#include "platform/resources/version_block_encoder.h"

// The encoded image of one declared version, as static bytes of the executable.
template <const VersionInfo& info>
struct VersionImage {
    static constexpr std::size_t kSize = version_block::MeasureImage(info);
    alignas(8) static constexpr std::array<BYTE, kSize> kBytes =
        version_block::EncodeImage<kSize>(info);
};

template <const VersionInfo& info>
constexpr Resource VersionResource() {
    return Resource{RT_VERSION, ResourceName{1, nullptr},
                    VersionImage<info>::kBytes.data() + kVersionImageHeaderSize,
                    static_cast<DWORD>(VersionImage<info>::kSize - kVersionImageHeaderSize)};
}
