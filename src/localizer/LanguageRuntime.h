#pragma once
// What the wizard asks of the localisation run time.
#include "platform/Text.h"

namespace kelvo {

class LanguageRuntime {
 public:
  virtual ~LanguageRuntime() = default;
  virtual bool Initialized() const = 0;
  // Reports its own failures to the operator and returns normally in every case.
  virtual void SwitchToExt(const Text& extension) = 0;
  // True once a failure has been reported: an unattended run must not go on as if none had.
  virtual bool FailureReported() const = 0;
};

}  // namespace kelvo
