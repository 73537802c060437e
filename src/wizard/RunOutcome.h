#pragma once
// What the installation run came to, for the finished page, the restart notice and the process's
// exit code.
#include <cstdint>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

// The process's exit codes, as the standard installers use them.
namespace exit_code {
inline constexpr int kSuccess = 0;
inline constexpr int kBadSwitch = 87;
inline constexpr int kCancelled = 1602;
inline constexpr int kFailed = 1603;
inline constexpr int kRestartRequired = 3010;
}  // namespace exit_code

// Windows Installer's "restart required" and "restart started" codes.
inline constexpr std::uint32_t kInstallerRestartRequired = 3010;
inline constexpr std::uint32_t kInstallerRestartInitiated = 1641;

class RunOutcome {
 public:
  // A new run starts with no failures; a restart asked for earlier is still needed.
  void BeginRun() { failedSteps_.clear(); }
  // A step that was missing, could not be started or ended with a failure code.
  void StepFailed(const Text& stepName) { failedSteps_.push_back(stepName); }
  void RestartAsked() { restartNeeded_ = true; }
  void Finished() { finished_ = true; }

  bool Failed() const { return !failedSteps_.empty(); }
  // The run came to the finished page.
  bool ReachedEnd() const { return finished_; }
  bool RestartNeeded() const { return restartNeeded_; }
  // The failed steps' names, separated by ", ".
  Text FailedStepList() const {
    Text list;
    for (const Text& step : failedSteps_) list += (list.empty() ? u"" : u", ") + step;
    return list;
  }

  // 1603 for a failed run, whatever came after; 1602 when the wizard ended before its end.
  int ExitCode() const {
    if (Failed()) return exit_code::kFailed;
    if (!finished_) return exit_code::kCancelled;
    return restartNeeded_ ? exit_code::kRestartRequired : exit_code::kSuccess;
  }

 private:
  std::vector<Text> failedSteps_;
  bool restartNeeded_ = false;
  bool finished_ = false;
};

}  // namespace kelvo
