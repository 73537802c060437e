#pragma once
// The one line that says why the SQL installer failed, read from its summary (Summary.txt).
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/Text.h"

namespace kelvo {

// A longer line is cut to this many characters and ends with "…".
inline constexpr std::size_t kSummaryReasonLength = 300;

// The summary's "Exit message", else its first "Error description", else its "Final result";
// none when it holds none of them with a value. `head` is the file's start (the whole file when
// `tail` is empty) and `tail` its end, from an even offset (see PartsToRead). The file is UTF-8,
// with or without its mark, or UTF-16 with its mark. A line without its line break is not taken:
// the file may have been cut off there, or the part read ends in it.
std::optional<Text> SummaryReason(std::string_view head, std::string_view tail);

}  // namespace kelvo
