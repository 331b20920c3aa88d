// Resource types, names and the entry through which a program declares one resource.
//
// A program's resources are data compiled into its executable. It lists them as Resource
// entries (built with the helpers beside each kind: DialogResource, MenuResource, ...) and hands
// the list to RegisterResources once at start-up; the layer then finds them by type and name.
#pragma once

#include "platform/win_types.h"

// Resource type numbers, as the platform numbers them.
constexpr WORD RT_CURSOR = 1;
constexpr WORD RT_BITMAP = 2;
constexpr WORD RT_ICON = 3;
constexpr WORD RT_MENU = 4;
constexpr WORD RT_DIALOG = 5;
constexpr WORD RT_STRING = 6;
constexpr WORD RT_ACCELERATOR = 9;
constexpr WORD RT_RCDATA = 10;
constexpr WORD RT_GROUP_CURSOR = 12;
constexpr WORD RT_GROUP_ICON = 14;
constexpr WORD RT_VERSION = 16;

// Integer names travel as MAKEINTRESOURCEA(id) (platform/win_types.h).
#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif

// A resource's name: an integer id, or a text compared without case when text is set.
// Kept as two fields rather than one pointer so that tables of entries stay constant data.
struct ResourceName {
    WORD id = 0;
    const char* text = nullptr;
};

// One declared resource. data points at static storage that outlives the registration: the
// bytes of a binary resource (bitmap DIB, icon or cursor file, version block, raw data), or the
// C++ structure of a structured one (DialogTemplate, MenuTemplate, AcceleratorTable,
// StringTable); size is the byte count of either.
struct Resource {
    WORD type = 0;
    ResourceName name{};
    const void* data = nullptr;
    DWORD size = 0;
};
