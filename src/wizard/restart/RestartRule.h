#pragma once
// Whether a restart is still owed, and whether the wizard may restart again: a run paused for a
// restart counts the restarts it started and for which pending-restart records.
#include <vector>

#include "platform/Text.h"
#include "wizard/restart/ResumeState.h"

namespace kelvo {

// The pending-restart reason a run taken in the session it was saved in still carries: the
// restart it was paused for has not happened. Empty when it has, or when either session is
// unknown.
Text OwedRestart(const ResumeState& state, TextView currentSession);

// The pending records that were there when the wizard restarted for them and are there still.
std::vector<Text> SurvivedRestart(const std::vector<Text>& pending,
                                  const std::vector<Text>& restartedFor);
// At most one restart per reason: true while a pending record is one the wizard has not
// restarted for yet.
bool RestartWorthTrying(const std::vector<Text>& pending, const std::vector<Text>& restartedFor);

}  // namespace kelvo
