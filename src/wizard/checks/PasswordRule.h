#pragma once
// The usual password complexity rule, for where the machine's own policy gives no answer.
#include <optional>

#include "platform/Text.h"

namespace kelvo {

inline constexpr std::size_t kComplexPasswordLength = 8;

// Why the password fails the rule (8 or more characters, three of the four classes upper case,
// lower case, digits and other characters, the account's name not in it), in English and
// without the password; none when it passes.
std::optional<Text> ComplexityFailure(TextView password, TextView account);

}  // namespace kelvo
