#pragma once
// The wait panel's progress: the running step, a marquee bar and the step's and the run's
// elapsed times, as child windows of the panel (their window texts are what screen readers and
// tests read).
#include <cstdint>

#include "platform/Text.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

// Stable control ids of the three children.
inline constexpr int kRunStepId = 1070;
inline constexpr int kRunBarId = 1071;
inline constexpr int kRunElapsedId = 1072;

class WaitProgress {
 public:
  explicit WaitProgress(Theme& theme) : theme_(theme) {}
  WaitProgress(const WaitProgress&) = delete;
  WaitProgress& operator=(const WaitProgress&) = delete;

  // The children go below the panel's caption band; they are destroyed with the panel.
  void Create(HWND panel);
  void Place();
  void ApplyFont();
  // The run's time counts from now.
  void StartRun();
  // Names the step and starts counting its time from now.
  void Start(const Text& step, const Text& elapsedPattern);
  // Shows the times since Start and StartRun; called every second while the panel is shown.
  void Tick();

 private:
  Theme& theme_;
  HWND panel_ = nullptr;
  HWND step_ = nullptr;
  HWND bar_ = nullptr;
  HWND elapsed_ = nullptr;
  Text pattern_;
  std::uint64_t runStartedMs_ = 0;
  std::uint64_t stepStartedMs_ = 0;
};

// The height of the wait panel's caption band above the progress, at 96 DPI.
inline constexpr int kWaitCaptionBand = 48;

}  // namespace kelvo::win32
