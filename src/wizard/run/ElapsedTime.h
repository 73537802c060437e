#pragma once
// The run's elapsed times as the wait panel shows them.
#include <cstdint>

#include "platform/Text.h"

namespace kelvo {

// "m:ss", from one hour on "h:mm:ss".
Text DurationText(std::uint64_t seconds);

// The pattern with the running step's time in its first "[s]" and the whole run's in its second.
Text ElapsedText(const Text& pattern, std::uint64_t stepSeconds, std::uint64_t runSeconds);

}  // namespace kelvo
