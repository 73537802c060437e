#pragma once
// Reads language data in gettext PO syntax (UTF-8, or UTF-16 after its byte-order mark) without
// any gettext library: contexts, multi-line strings, msgfmt's escapes, comments, the fuzzy flag,
// plural forms (first form).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

struct PoEntry {
  std::optional<std::string> context;  // UTF-8 as in the file
  Text msgid;
  Text msgstr;
  bool fuzzy = false;
  int line = 0;  // where the entry starts
};

struct PoError {
  int line = 0;      // 1-based, inside the input
  std::string what;  // English, for the operator
};

struct PoParseResult {
  std::vector<PoEntry> entries;  // without the header entry; never empty on success
  std::optional<PoError> error;
};

// Parses the whole input; on an error no entries are returned.
PoParseResult ParsePo(std::string_view bytes);

}  // namespace kelvo
