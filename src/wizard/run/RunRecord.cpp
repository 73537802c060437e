#include "wizard/run/RunRecord.h"

#include "wizard/run/RunLog.h"

namespace kelvo {

Text IsoLocalTime(const LocalTime& time) {
  // The log's own stamp, with the date and the time joined as ISO 8601 joins them.
  Text stamp = TimeStamp(time);
  stamp[stamp.find(u' ')] = u'T';
  return stamp;
}

std::optional<RunRecord> MakeRunRecord(const RunResult& result, int exitCode,
                                       const LocalTime& finished, const Text& log,
                                       const Text& version) {
  if (!result.stepStarted && !result.paused) return std::nullopt;
  return RunRecord{.state = Text(RunStateName(StateOfRun(result, exitCode))),
                   .exitCode = static_cast<std::uint32_t>(exitCode),
                   .finished = IsoLocalTime(finished),
                   .log = log,
                   .version = version};
}

}  // namespace kelvo
