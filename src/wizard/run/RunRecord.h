#pragma once
// The record of the last run that started a step or paused for a restart, for detection rules:
// HKLM\SOFTWARE\Kelvo\KelvoInstall.
#include <cstdint>

#include "platform/RunLogFile.h"
#include "platform/Text.h"
#include "wizard/run/RunResult.h"

namespace kelvo {

struct RunRecord {
  Text state;  // "complete", "paused", "failed"
  std::uint32_t exitCode = 0;
  Text finished;  // local time, yyyy-MM-ddTHH:mm:ss
  Text log;       // the log's path; empty when there is none
  Text version;   // the wizard's
};

// None when the run started nothing and did not pause: an earlier record stays as it was.
std::optional<RunRecord> MakeRunRecord(const RunResult& result, int exitCode,
                                       const LocalTime& finished, const Text& log,
                                       const Text& version);

// "yyyy-MM-ddTHH:mm:ss".
Text IsoLocalTime(const LocalTime& time);

}  // namespace kelvo
