#include "platform/resources/resource_registry.h"

#include <strings.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::vector<Resource>& Registry() {
    static std::vector<Resource> entries;
    return entries;
}

// Copies of data that was not 4-byte aligned. A BMP file's DIB starts 14 bytes into the file,
// and callers read it as a BITMAPINFOHEADER, whose fields need the alignment.
std::vector<std::unique_ptr<DWORD[]>>& AlignedCopies() {
    static std::vector<std::unique_ptr<DWORD[]>> copies;
    return copies;
}

Resource Aligned(const Resource& resource) {
    if (reinterpret_cast<std::uintptr_t>(resource.data) % alignof(DWORD) == 0) {
        return resource;
    }
    auto copy = std::make_unique<DWORD[]>((resource.size + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(copy.get(), resource.data, resource.size);
    Resource aligned = resource;
    aligned.data = copy.get();
    AlignedCopies().push_back(std::move(copy));
    return aligned;
}

// Handles are the entry's index plus one, so that null stays "none".
HRSRC HandleOf(size_t index) {
    return reinterpret_cast<HRSRC>(static_cast<std::uintptr_t>(index + 1));
}

const Resource* EntryOf(const void* handle) {
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value == 0 || value > Registry().size()) {
        return nullptr;
    }
    return &Registry()[value - 1];
}

// "#123" names id 123, as resource compilers write numeric names in text form.
bool ParseNumericName(const char* text, WORD& id) {
    if (text[0] != '#' || text[1] == '\0') {
        return false;
    }
    const char* end = text + std::strlen(text);
    auto [rest, error] = std::from_chars(text + 1, end, id);
    return error == std::errc() && rest == end;
}

bool NameMatches(const ResourceName& declared, LPCSTR wanted) {
    if (IS_INTRESOURCE(wanted)) {
        auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(wanted));
        return declared.text == nullptr && declared.id == id;
    }
    WORD numeric = 0;
    if (ParseNumericName(wanted, numeric)) {
        return declared.text == nullptr && declared.id == numeric;
    }
    return declared.text != nullptr && strcasecmp(declared.text, wanted) == 0;
}

// Index of the newest matching entry, or -1.
std::ptrdiff_t FindIndex(WORD type, LPCSTR name) {
    const auto& entries = Registry();
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i].type == type && NameMatches(entries[i].name, name)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

}  // namespace

void RegisterResources(std::span<const Resource> resources) {
    for (const Resource& resource : resources) {
        Registry().push_back(Aligned(resource));
    }
}

void ResetResources() {
    Registry().clear();
    AlignedCopies().clear();
}

const Resource* LookupResource(WORD type, LPCSTR name) {
    if (name == nullptr) {
        return nullptr;
    }
    std::ptrdiff_t index = FindIndex(type, name);
    return index < 0 ? nullptr : &Registry()[static_cast<size_t>(index)];
}

std::span<const Resource> RegisteredResources() {
    return Registry();
}

HRSRC FindResourceA(HMODULE, LPCSTR name, LPCSTR type) {
    // Types are only ever numbers here; a named type finds nothing.
    if (name == nullptr || type == nullptr || !IS_INTRESOURCE(type)) {
        return nullptr;
    }
    auto typeId = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
    std::ptrdiff_t index = FindIndex(typeId, name);
    return index < 0 ? nullptr : HandleOf(static_cast<size_t>(index));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    // The data is already in memory; the loaded handle is the same entry.
    return EntryOf(resource) != nullptr ? reinterpret_cast<HGLOBAL>(resource) : nullptr;
}

const void* LockResource(HGLOBAL loaded) {
    const Resource* entry = EntryOf(loaded);
    return entry != nullptr ? entry->data : nullptr;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const Resource* entry = EntryOf(resource);
    return entry != nullptr ? entry->size : 0;
}

BOOL FreeResource(HGLOBAL) {
    return FALSE;  // nothing to free: the platform answers FALSE on success here
}
