#pragma once
#include "platform/Text.h"

namespace kelvo {

// The task-bar entry and the caption of message boxes without a caption of their own type.
// The window's caption strip reads "Kelvo Installation", without the hyphen.
inline constexpr TextView kApplicationTitle = u"Kelvo-Installation";

}  // namespace kelvo
