/*
 * Maps a run's flags and final exit code to the state the registry record and the result file
 * carry, and names states and step outcomes in English for tools.
 */
#include "wizard/run/RunResult.h"

#include "wizard/run/RunOutcome.h"

namespace kelvo {

RunState StateOfRun(const RunResult& result, int exitCode) {
  // Paused needs both the saved run and a restart code (3010, 1641 or 350), so a paused run ending
  // with 1602 is failed. A completed run counts as complete only with 0 or 3010.
  if (result.paused && RestartNeeded(exitCode)) return RunState::Paused;
  if (result.completed &&
      (exitCode == exit_code::kSuccess || exitCode == exit_code::kRestartRequired)) {
    return RunState::Complete;
  }
  return RunState::Failed;
}

TextView RunStateName(RunState state) {
  switch (state) {
    case RunState::Complete:
      return u"complete";
    case RunState::Paused:
      return u"paused";
    case RunState::Failed:
      break;
  }
  return u"failed";
}

TextView OutcomeName(ExitReading reading) {
  switch (reading) {
    case ExitReading::Success:
      return u"success";
    case ExitReading::RestartRequired:
      return u"restart-required";
    case ExitReading::RestartInitiated:
      return u"restart-started";
    case ExitReading::AnotherInstallation:
      return u"another-installation";
    case ExitReading::Cancelled:
      return u"cancelled";
    case ExitReading::Failure:
      break;
  }
  return u"failed";
}

bool RestartNeeded(int exitCode) {
  return exitCode == exit_code::kRestartRequired || exitCode == exit_code::kRestartInitiated ||
         exitCode == exit_code::kNoActionRestart;
}

}  // namespace kelvo
