#pragma once
// The system's folder chooser (the common item dialog picking folders: no MAX_PATH bound of its
// own), started in a given folder.
#include <windows.h>

#include <optional>

#include "platform/Text.h"

namespace kelvo::win32 {

// The full path of the file-system folder the operator chose; nothing when cancelled or when
// the chooser cannot be shown. It opens in `start` when that names a folder.
std::optional<Text> ChooseFolder(HWND owner, const Text& start);

}  // namespace kelvo::win32
