/*
 * Turns run steps into their names in the interface language, one step at a time or as a
 * comma-joined list of the steps done.
 */
#include "wizard/run/StepNames.h"

#include "wizard/strings/ResourceStrings.h"

namespace kelvo {

Text StepName(StepKind kind, const StringSource& strings) {
  // Every kind other than SqlServer takes the program files' name.
  return strings.Load(kind == StepKind::SqlServer ? res::kStepSqlServer : res::kStepProgramFiles);
}

Text DoneStepNames(const std::vector<StepKind>& done, const StringSource& strings) {
  std::vector<Text> names;
  for (const StepKind kind : done) names.push_back(StepName(kind, strings));
  return Joined(names, u", ");
}

}  // namespace kelvo
