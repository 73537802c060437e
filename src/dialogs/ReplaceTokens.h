#pragma once
// Replaces a search text inside a text, every occurrence or a given number of them, with exact
// or ASCII case-insensitive matching. The message dialogs use it for "[LF]" and "[s]".
#include <cstdint>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

// count 0: every occurrence; count > 0: at most that many replacements; count < 0: none.
// Every search starts again at the first character, so an occurrence that a replacement forms
// with the characters around it is replaced too. "|||" is reserved as a placeholder: it stands
// in for a replacement that contains the search text, and every "|||" of the text becomes that
// replacement (or vanishes when the caller passes "|||" itself as the replacement).
Text ReplaceTokens(Text text, Text search, Text replacement, std::int32_t count,
                   bool caseSensitive);

// Each argument fills the first "[s]" left, in order.
Text FillArguments(Text text, const std::vector<Text>& args);

}  // namespace kelvo
