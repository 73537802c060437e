#pragma once
// The window's process starter (LMDStarter1). It keeps nothing from one start to the next: each
// start names its program, parameters and folder, so none can leak into a later one.
#include "platform/ProcessLauncher.h"

namespace kelvo {

class ProcessStarter {
 public:
  explicit ProcessStarter(ProcessLauncher& launcher) : launcher_(launcher) {}

  LaunchResult Execute(const LaunchRequest& request) const { return launcher_.Launch(request); }

 private:
  ProcessLauncher& launcher_;
};

}  // namespace kelvo
