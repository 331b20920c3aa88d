// Version information: the fixed file info, and reading a version block out of an executable.
//
// The block is a tree of named nodes (see version_block.h for how a program declares one and
// for the byte layout). Paths name nodes from the root, each part after a backslash:
//   "\"                                    the VS_FIXEDFILEINFO
//   "\VarFileInfo\Translation"             language and code-page pairs, one DWORD each
//                                          (language in the low word)
//   "\StringFileInfo\040904E4\ProductName" a NUL-terminated text
// Names are compared without case.
#pragma once

#include "platform/win_types.h"

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003F;

constexpr DWORD VS_FF_DEBUG = 0x01;
constexpr DWORD VS_FF_PRERELEASE = 0x02;
constexpr DWORD VS_FF_PATCHED = 0x04;
constexpr DWORD VS_FF_PRIVATEBUILD = 0x08;
constexpr DWORD VS_FF_INFOINFERRED = 0x10;
constexpr DWORD VS_FF_SPECIALBUILD = 0x20;

constexpr DWORD VOS__WINDOWS32 = 0x00000004;
constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;

constexpr DWORD VFT_UNKNOWN = 0x00000000;
constexpr DWORD VFT_APP = 0x00000001;
constexpr DWORD VFT_DLL = 0x00000002;
constexpr DWORD VFT2_UNKNOWN = 0x00000000;

struct VS_FIXEDFILEINFO {
    DWORD dwSignature = VS_FFI_SIGNATURE;
    DWORD dwStrucVersion = VS_FFI_STRUCVERSION;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = VS_FFI_FILEFLAGSMASK;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = VOS__WINDOWS32;
    DWORD dwFileType = VFT_APP;
    DWORD dwFileSubtype = VFT2_UNKNOWN;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// The size of the version block that the file carries, or 0 when it has none or cannot be
// read. handle, when given, is set to 0 (kept for callers written against the platform).
DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle);

// Copies the file's version block into data. Fails when the file has none, or when size is
// smaller than the block: VerQueryValueA takes no size, so a cut block must never reach it.
BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, void* data);

// Finds the node that subBlock names in a block read by GetFileVersionInfoA. On success value
// points at the node's value inside the block and length is its size: characters with the
// terminating NUL for a text, bytes otherwise. A node without a value (a mere group such as
// "\StringFileInfo") is not found.
BOOL VerQueryValueA(const void* block, LPCSTR subBlock, void** value, UINT* length);

#define GetFileVersionInfoSize GetFileVersionInfoSizeA
#define GetFileVersionInfo GetFileVersionInfoA
#define VerQueryValue VerQueryValueA
