/*
 * Builds the CMTrace log line for one entry and chooses the log format. CmTraceLine passes the
 * entry through Message, then writes the time to the millisecond with a signed bias, the date
 * month first, the severity's number and the thread id. ChosenLogFormat prefers the switch, then
 * the settings value, and otherwise falls back to plain.
 */
#include "wizard/run/CmTraceFormat.h"

#include <cstdlib>

namespace kelvo {

namespace {

constexpr TextView kMessageEnd = u"]LOG]!>";

// The text as the message part holds it: line breaks as CR LF; the part's own end marker, which
// would cut the entry short, with its ">" spelt as the XML entity.
Text Message(TextView entry) {
  Text message;
  for (const char16_t c : entry) {
    // A lone CR is dropped and each LF becomes CR LF, so "a\r\nb" and "a\nb" both give "a\r\nb".
    if (c == u'\r') continue;
    message += c == u'\n' ? TextView(u"\r\n") : TextView(&c, 1);
  }
  // The search goes on from the same index: "x]LOG]!>y" becomes "x]LOG]!&gt;y", which no longer
  // matches there, so the loop moves past each marker.
  for (auto at = message.find(kMessageEnd); at != Text::npos; at = message.find(kMessageEnd, at)) {
    message.replace(at + kMessageEnd.size() - 1, 1, u"&gt;");
  }
  return message;
}

}  // namespace

Text CmTraceLine(TextView entry, const LocalTime& t, LogSeverity severity, std::uint32_t thread) {
  // The sign is written separately and the magnitude padded to three places, so -60 gives "-" then
  // 60 in three places.
  const Text bias =
      Concat({t.biasMinutes < 0 ? u"-" : u"+", PaddedDecimal(std::abs(t.biasMinutes), 3)});
  return Concat({u"<![LOG[",
                 Message(entry),
                 kMessageEnd,
                 u"<time=\"",
                 PaddedDecimal(t.hour, 2),
                 u":",
                 PaddedDecimal(t.minute, 2),
                 u":",
                 PaddedDecimal(t.second, 2),
                 u".",
                 PaddedDecimal(t.millisecond, 3),
                 bias,
                 u"\" date=\"",
                 PaddedDecimal(t.month, 2),
                 u"-",
                 PaddedDecimal(t.day, 2),
                 u"-",
                 PaddedDecimal(t.year, 4),
                 u"\" component=\"KelvoInstall\" context=\"\" type=\"",
                 DecimalText(static_cast<int>(severity)),
                 u"\" thread=\"",
                 DecimalText(static_cast<std::int64_t>(thread)),
                 u"\" file=\"\">\r\n"});
}

std::optional<LogFormat> ParseLogFormat(TextView text) {
  const Text name = AsciiUpper(text);
  if (name == u"PLAIN") return LogFormat::Plain;
  if (name == u"CMTRACE") return LogFormat::CmTrace;
  return std::nullopt;
}

LogFormat ChosenLogFormat(const std::optional<LogFormat>& given, const Text& setting, Text& note) {
  // An empty setting gives plain without a note. Only a non-empty, unrecognised value writes
  // `note`; otherwise it is left untouched.
  if (given) return *given;
  if (setting.empty()) return LogFormat::Plain;
  if (const auto format = ParseLogFormat(setting)) return *format;
  note = Concat({u"Settings file: [Log] Format=", setting,
                 u" is neither plain nor cmtrace; the log is plain"});
  return LogFormat::Plain;
}

}  // namespace kelvo
