// The process's resource registry and the raw-bytes interface on top of it.
//
// There is one executable image per process, so every module handle (null included) names the
// same registry. A later registration of the same type and name hides an earlier one.
#pragma once

#include <span>

#include "platform/resources/resource_types.h"

// Adds the entries to the registry. Their data must be static: it is kept by reference, except
// that data not aligned to 4 bytes is copied so that it can be read as the structures it holds.
void RegisterResources(std::span<const Resource> resources);
// Forgets every registration; handles given out before become invalid. For tests.
void ResetResources();

// The registered entry of that type and name, or null. name is an integer id made with
// MAKEINTRESOURCE, "#123" for id 123, or a text compared without case.
const Resource* LookupResource(WORD type, LPCSTR name);
// Every registered entry, oldest first; valid until the next registration or reset.
std::span<const Resource> RegisteredResources();

// Raw access, as the platform offers it. type is MAKEINTRESOURCE(RT_...).
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Registered data is never unloaded; kept for callers written against the platform.
BOOL FreeResource(HGLOBAL loaded);
#define FindResource FindResourceA
