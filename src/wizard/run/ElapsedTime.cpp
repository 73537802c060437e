/*
 * Formats seconds as the wait panel's clock text and fills the step's and the run's durations into
 * a pattern.
 */
#include "wizard/run/ElapsedTime.h"

#include "dialogs/ReplaceTokens.h"

namespace kelvo {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on prepending to a temporary string.
Text TwoDigits(std::uint64_t value) {
  Text text;
  // Pads only single digits: 0 to 9 gain a leading 0.
  if (value < 10) text.push_back(u'0');
  text += DecimalText(static_cast<std::int64_t>(value));
  return text;
}

}  // namespace

Text DurationText(std::uint64_t seconds) {
  // Hours never wrap at 24: 3725 gives "1:02:05", 65 gives "1:05", 90000 gives "25:00:00".
  const std::uint64_t hours = seconds / 3600;
  const std::uint64_t minutes = seconds / 60 % 60;
  Text time;
  if (hours > 0) {
    time += DecimalText(static_cast<std::int64_t>(hours));
    time += u':';
    time += TwoDigits(minutes);
  } else {
    time += DecimalText(static_cast<std::int64_t>(minutes));
  }
  time += u':';
  time += TwoDigits(seconds % 60);
  return time;
}

Text ElapsedText(const Text& pattern, std::uint64_t stepSeconds, std::uint64_t runSeconds) {
  return FillArguments(pattern, {DurationText(stepSeconds), DurationText(runSeconds)});
}

}  // namespace kelvo
