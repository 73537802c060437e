#pragma once
// Where a run that waits for a restart leaves its state, and how it comes back: both under the
// operator's own registry hive, so that no other account's logon starts it. A run as the
// system's own account keeps its state for the machine and has no entry: no logon runs one.
#include <optional>

#include "platform/SystemError.h"
#include "platform/Text.h"

namespace kelvo {

class ResumeStore {
 public:
  virtual ~ResumeStore() = default;
  // The saved state as it was saved; none when there is none or it cannot be read.
  virtual std::optional<Text> Load() const = 0;
  virtual SystemError Save(const Text& state) = 0;
  // Whether a RunOnce entry would ever run: not for the system's own account.
  virtual bool RunsAtLogon() const = 0;
  // The RunOnce entry that starts `commandLine` at the operator's next logon.
  virtual SystemError AddRunOnce(const Text& commandLine) = 0;
  // Removes the state and the RunOnce entry; either may be missing.
  virtual void Clear() = 0;
  // A mark of this Windows session, the same until the system restarts, made at its first use;
  // empty when none can be kept.
  virtual Text Session() = 0;
  // Starts the system's restart, planned, for an application's installation.
  virtual SystemError RestartSystem() = 0;
};

}  // namespace kelvo
