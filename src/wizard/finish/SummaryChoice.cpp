#include "wizard/finish/SummaryChoice.h"

namespace kelvo {

namespace {

bool IsVersionFolder(TextView name) {
  return !name.empty() && name.find_first_not_of(u"0123456789") == TextView::npos;
}

}  // namespace

std::optional<Text> ChosenSummary(const std::vector<SummaryOnDisk>& found,
                                  std::uint64_t stepStarted) {
  const std::uint64_t earliest =
      stepStarted > kSummaryTimeSlack ? stepStarted - kSummaryTimeSlack : 0;
  const SummaryOnDisk* newest = nullptr;
  for (const SummaryOnDisk& summary : found) {
    if (!IsVersionFolder(summary.folder) || summary.written < earliest) continue;
    if (newest == nullptr || summary.written >= newest->written) newest = &summary;
  }
  if (newest == nullptr) return std::nullopt;
  return newest->path;
}

}  // namespace kelvo
