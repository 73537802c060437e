#pragma once
// What the installation run came to, for the finished page, the restart notice and the process's
// exit code.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "wizard/run/RunPlan.h"

namespace kelvo {

// The process's exit codes, as the standard installers use them.
namespace exit_code {
inline constexpr int kSuccess = 0;
inline constexpr int kBadSwitch = 87;
inline constexpr int kNoActionRestart = 350;  // nothing was done: a restart is needed first
inline constexpr int kCancelled = 1602;
inline constexpr int kFailed = 1603;
inline constexpr int kAnotherInstallation = 1618;
inline constexpr int kRestartInitiated = 1641;
inline constexpr int kRestartRequired = 3010;
}  // namespace exit_code

// Windows Installer's codes as the installers end with them.
inline constexpr std::uint32_t kInstallerUserExit = 1602;
inline constexpr std::uint32_t kInstallerAlreadyRunning = 1618;
inline constexpr std::uint32_t kInstallerRestartInitiated = 1641;
inline constexpr std::uint32_t kInstallerRestartRequired = 3010;

// A step that failed, as the finished page lists it.
struct FailedStep {
  Text name;  // the step, in the interface language
  Text
      reason;  // why, in words of the interface language: "mit dem Exit-Code 1603 beendet (Fehler)"
  // The installer's own one-line reason and the file it was read from (the SQL installer's
  // summary); empty when there is none.
  Text ownReason{};
  Text ownReasonFile{};
  // The installer's step; none for what is not an installer (the medium's check).
  std::optional<StepKind> step{};
  // The installer ran and ended with a failure, so it may have left its own summary.
  bool ran = false;
};

class RunOutcome {
 public:
  // A new run starts with no failures; a restart asked for earlier is still needed.
  void BeginRun() {
    failedSteps_.clear();
    stopCode_ = 0;
  }
  // A step that was missing, could not be started or ended with a failure code.
  void StepFailed(FailedStep step) { failedSteps_.push_back(std::move(step)); }
  void RestartAsked() { restartNeeded_ = true; }
  // A step ended with a code that stops the run and that deployment tools act on (1641 the
  // restart is under way, 1618 retry later, 1602 cancelled): the wizard ends with it too.
  void StoppedWith(int code) { stopCode_ = code; }
  // Something failed before any step could run (language data, the window, the settings).
  void FailedBeforeRun() { failedBeforeRun_ = true; }
  void Finished() { finished_ = true; }

  bool Failed() const { return !failedSteps_.empty() || failedBeforeRun_; }
  // The run came to the finished page.
  bool ReachedEnd() const { return finished_; }
  bool RestartNeeded() const { return restartNeeded_; }
  const std::vector<FailedStep>& FailedSteps() const { return failedSteps_; }
  // The failed steps' names, separated by ", ".
  Text FailedStepList() const {
    Text list;
    for (const FailedStep& step : failedSteps_) list += (list.empty() ? u"" : u", ") + step.name;
    return list;
  }

  // A restart under way is said first, whatever else came; the code that stopped the run when
  // its step is the only failure; 1603 for any other failure; 1602 when the wizard ended before
  // the run's end.
  int ExitCode() const {
    if (stopCode_ == exit_code::kRestartInitiated) return stopCode_;
    if (stopCode_ != 0 && failedSteps_.size() <= 1 && !failedBeforeRun_) return stopCode_;
    if (Failed()) return exit_code::kFailed;
    if (!finished_) return exit_code::kCancelled;
    return restartNeeded_ ? exit_code::kRestartRequired : exit_code::kSuccess;
  }

 private:
  std::vector<FailedStep> failedSteps_;
  int stopCode_ = 0;
  bool failedBeforeRun_ = false;
  bool restartNeeded_ = false;
  bool finished_ = false;
};

}  // namespace kelvo
