#pragma once
// One language's texts as the run time applies them: untranslated items (empty or fuzzy
// msgstr) carry their native text, the msgid.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "localizer/PoParser.h"

namespace kelvo {

struct LanguageData {
  // "FormName.Component.Property" with its text, in the order of the file.
  std::vector<std::pair<std::string, Text>> properties;
  std::map<int, Text> strings;  // resource strings by number
};

// Entries whose context is neither a property path nor a number are left out.
LanguageData ToLanguageData(std::vector<PoEntry> entries);

}  // namespace kelvo
