#pragma once
// The registry's records of a restart the system still waits for.
#include <vector>

#include "platform/Text.h"

namespace kelvo::win32 {

// Each record found, by its registry name ("HKLM\...\Key" or "HKLM\...\Key\Value"), read in the
// 64-bit view, where the system keeps them.
std::vector<Text> PendingRestartReasons();

}  // namespace kelvo::win32
