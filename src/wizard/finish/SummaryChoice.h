#pragma once
// Which of the SQL installer's summaries tells about the step that just ran.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/SetupSummaries.h"

namespace kelvo {

// FAT stamps a file's time to 2 seconds: a summary written in the step's first moments may
// carry a time a little before its start.
inline constexpr std::uint64_t kSummaryTimeSlack = 2 * 10'000'000;

// The newest of the summaries in a version folder ("160": digits only; the instance folders
// beside them hold none of a run) written since the step started, less the slack; of two as
// new the later listed. Its path; none when no summary is the step's.
std::optional<Text> ChosenSummary(const std::vector<SummaryOnDisk>& found,
                                  std::uint64_t stepStarted);

}  // namespace kelvo
