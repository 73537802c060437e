#pragma once
// The finished page after a run that did not simply succeed: a restart still owed, or steps that
// failed, each with its reason and what to do next, what "Beenden" does now, and the link to the
// run log.
#include "platform/StringSource.h"
#include "platform/WizardView.h"
#include "wizard/run/RunOutcome.h"

namespace kelvo {

// Empty after a good run that owes no restart. `logPath` empty: there is no log to link.
FinishedReport MakeFinishedReport(const RunOutcome& outcome, const Text& logPath,
                                  const StringSource& strings);

}  // namespace kelvo
