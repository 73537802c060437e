#pragma once
// Writes language data in gettext PO syntax, the way msgfmt reads it back.
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace kelvo {

// `keyword "text"` as PO lines, UTF-8, with msgfmt's escapes. A text with line ends inside is
// written as `keyword ""` and one quoted line per line end, as translators' tools do.
std::string PoField(std::string_view keyword, TextView text);

}  // namespace kelvo
