#pragma once
// The running step's elapsed time as the wait panel shows it.
#include <cstdint>

#include "platform/Text.h"

namespace kelvo {

// "m:ss", from one hour on "h:mm:ss"; put in place of the pattern's "[s]".
Text ElapsedText(const Text& pattern, std::uint64_t seconds);

}  // namespace kelvo
