#pragma once
// A module's version from its own version record, read without version.dll: that library is no
// known DLL, so importing it would load a copy lying beside the program before the program runs.
#include <windows.h>

#include <cstddef>
#include <optional>

#include "platform/Text.h"

namespace kelvo::win32 {

// The fixed part of a version record (VS_VERSIONINFO), or nothing when the bytes are no such
// record.
std::optional<VS_FIXEDFILEINFO> FixedFileInfo(const void* record, std::size_t size);

// The module's file version as "major.minor.build.revision"; empty without a version record.
Text ModuleFileVersion(HMODULE module);

}  // namespace kelvo::win32
