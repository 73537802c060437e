#pragma once
// The start page's hint names the system administrator's password; it shows the one in use.
#include <string_view>

#include "platform/Text.h"

namespace kelvo {

// The hint's HTML caption with "QelBurow", the built-in password, replaced by `password`,
// whose "<", ">" and "&" are written as entities so that the label shows them as typed.
Text HintWithPassword(const Text& caption, const Text& password);

// The caption a control shows: the hint's with the configured password, when there is one.
Text CaptionShown(std::string_view control, const Text& caption, const Text& password);

}  // namespace kelvo
