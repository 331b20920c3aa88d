// A tiny program that carries a version block, for the tests that read version information
// out of an executable file. Running it does nothing but register its resources.
#include "platform/resources/resource_registry.h"
#include "platform/resources/version_block.h"

namespace {

constexpr VersionString kUsEnglish[] = {
    {"CompanyName", "QUAYLINE-9"},
    {"FileDescription", "boxpeek mailbox watcher"},
    {"ProductName", "boxpeek"},
    {"ProductVersion", "0.5c"},
    {"LegalCopyright", "Copyright (c) the boxpeek developers"},
    {"Comments", ""},
};
constexpr VersionStringTable kTables[] = {{"040904E4", kUsEnglish}};
constexpr VersionTranslation kTranslations[] = {{0x0409, 0x04E4}};

constexpr VersionInfo kVersion{
    .fixed = {.dwFileVersionMS = 0x00000005,
              .dwFileVersionLS = 0x00000003,
              .dwProductVersionMS = 0x00000005,
              .dwProductVersionLS = 0x00000003,
              .dwFileFlags = VS_FF_PRERELEASE},
    .stringTables = kTables,
    .translations = kTranslations,
};

const Resource kResources[] = {VersionResource<kVersion>()};

}  // namespace

int main() {
    RegisterResources(kResources);
    return 0;
}
