/*
 * Compares a saved run's session and restart records with the present ones, to tell whether the
 * restart it paused for is still owed and whether another restart could help.
 */
#include "wizard/restart/RestartRule.h"

#include <algorithm>

namespace kelvo {

namespace {

bool Contains(const std::vector<Text>& list, const Text& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Text OwedRestart(const ResumeState& state, TextView currentSession) {
  // The same non-empty session means Windows has not restarted since the save; the text names who
  // asked, or "the run" when nobody was recorded.
  if (state.session.empty() || currentSession.empty() || state.session != currentSession) {
    return {};
  }
  return Concat(
      {state.restartAskedBy.empty() ? TextView(u"the run") : TextView(state.restartAskedBy),
       u" asked for a restart before the run was saved; Windows has not restarted "
       u"since"});
}

std::vector<Text> SurvivedRestart(const std::vector<Text>& pending,
                                  const std::vector<Text>& restartedFor) {
  std::vector<Text> survived;
  for (const Text& reason : pending) {
    if (Contains(restartedFor, reason)) survived.push_back(reason);
  }
  return survived;
}

// An empty pending list gives false.
bool RestartWorthTrying(const std::vector<Text>& pending, const std::vector<Text>& restartedFor) {
  return std::any_of(pending.begin(), pending.end(),
                     [&](const Text& reason) { return !Contains(restartedFor, reason); });
}

}  // namespace kelvo
