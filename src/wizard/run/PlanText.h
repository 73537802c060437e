#pragma once
// The run's plan as an administrator reads it before approving it: per step the program, its
// working folder and its command line with every secret masked, then the folders that would be
// created and the checks that would run.
#include "platform/FileSystem.h"
#include "platform/StringSource.h"
#include "wizard/run/RunPlan.h"

namespace kelvo {

// Lines end in CR LF; the texts are in the interface language.
Text PlanText(const RunPlan& plan, const StringSource& strings, const FileSystem& files);

}  // namespace kelvo
