#pragma once
// Reading and writing a file whole.
#include <string_view>

#include "localizer/LocalizerPlatform.h"
#include "platform/SystemError.h"

namespace kelvo::win32 {

// The whole file; Missing when there is no file of that name, Unreadable when there is one that
// cannot be opened or read (locked, a folder), TooLarge past maxBytes.
FileBytes ReadFileBytes(const Text& path, std::size_t maxBytes);

// Creates or replaces the file with these bytes.
SystemError WriteFileBytes(const Text& path, std::string_view bytes);

}  // namespace kelvo::win32
