#pragma once
// The registry's records of a restart the system still waits for.
#include <vector>

#include "platform/Text.h"

namespace kelvo::win32 {

// Each record found, by its registry name: the places the core's rule names, read in the
// 64-bit view and judged by that rule.
std::vector<Text> PendingRestartReasons();

}  // namespace kelvo::win32
