#pragma once
// The finished page after a run in which steps failed: it says that the installation is
// incomplete, lists each failed step with its reason, says what "Beenden" does now and links
// the run log.
#include <vector>

#include "platform/StringSource.h"
#include "platform/WizardView.h"
#include "wizard/RunOutcome.h"

namespace kelvo {

// Empty after a good run. `logPath` empty: there is no log to link.
FinishedReport MakeFinishedReport(const std::vector<FailedStep>& failed, const Text& logPath,
                                  const StringSource& strings);

}  // namespace kelvo
