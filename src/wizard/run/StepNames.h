#pragma once
// The run's steps as the finished page, the plan, the wait panel and the log name them, in the
// interface language.
#include <vector>

#include "platform/StringSource.h"
#include "wizard/run/RunPlan.h"

namespace kelvo {

Text StepName(StepKind kind, const StringSource& strings);

// The steps done, in the order they were done, one ", " between two; empty when none.
Text DoneStepNames(const std::vector<StepKind>& done, const StringSource& strings);

}  // namespace kelvo
