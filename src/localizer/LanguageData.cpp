#include "localizer/LanguageData.h"

#include <charconv>

namespace kelvo {

namespace {

std::optional<int> ResourceNumber(std::string_view context) {
  int number = 0;
  const auto* end = context.data() + context.size();
  const auto [ptr, ec] = std::from_chars(context.data(), end, number);
  if (context.empty() || context.front() == '-' || ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

LanguageData ToLanguageData(std::vector<PoEntry> entries) {
  LanguageData data;
  for (auto& entry : entries) {
    if (!entry.context) continue;
    Text text =
        (entry.msgstr.empty() || entry.fuzzy) ? std::move(entry.msgid) : std::move(entry.msgstr);
    if (const auto number = ResourceNumber(*entry.context)) {
      data.strings[*number] = std::move(text);
    } else if (entry.context->find('.') != std::string::npos) {
      data.properties.emplace_back(std::move(*entry.context), std::move(text));
    }
  }
  return data;
}

}  // namespace kelvo
