#pragma once
// The log line of CMTrace and the log viewers of the deployment tools:
//   <![LOG[text]LOG]!><time="HH:mm:ss.fff+bias" date="MM-dd-yyyy" component="KelvoInstall"
//   context="" type="1|2|3" thread="id" file="">
// One entry is one line of the format, also one of several lines of text.
#include <cstdint>
#include <optional>

#include "platform/RunLogFile.h"
#include "platform/Text.h"
#include "wizard/run/Switches.h"

namespace kelvo {

enum class LogSeverity { Info = 1, Warning = 2, Error = 3 };

// With its CR LF end.
Text CmTraceLine(TextView entry, const LocalTime& time, LogSeverity severity, std::uint32_t thread);

// "plain", "cmtrace" in any case; none for anything else.
std::optional<LogFormat> ParseLogFormat(TextView text);

// /logformat=, else [Log] Format, else plain; `note` gets why the settings' value is not taken.
LogFormat ChosenLogFormat(const std::optional<LogFormat>& given, const Text& setting, Text& note);

}  // namespace kelvo
