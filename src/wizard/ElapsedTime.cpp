#include "wizard/ElapsedTime.h"

#include "dialogs/ReplaceTokens.h"

namespace kelvo {

namespace {

Text TwoDigits(std::uint64_t value) {
  return (value < 10 ? u"0" : u"") + DecimalText(static_cast<std::int64_t>(value));
}

}  // namespace

Text ElapsedText(const Text& pattern, std::uint64_t seconds) {
  const std::uint64_t hours = seconds / 3600;
  const std::uint64_t minutes = seconds / 60 % 60;
  Text time = hours > 0 ? DecimalText(static_cast<std::int64_t>(hours)) + u":" + TwoDigits(minutes)
                        : DecimalText(static_cast<std::int64_t>(minutes));
  time += u":" + TwoDigits(seconds % 60);
  return ReplaceTokens(pattern, u"[s]", time, 1, false);
}

}  // namespace kelvo
