#pragma once
// Where a run that waits for a restart leaves its state, and how it comes back: an interactive
// run under the operator's own hive, so that no other account's logon starts it; an unattended
// one with an administrator's rights for the machine, with an entry that the next
// administrator's logon runs; one as the system's own account for the machine, without an
// entry: no logon runs one.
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
  // The program a RunOnce entry starts, made ready for it; empty, with why in English for the
  // log, when no entry is made.
  virtual Text EntryProgram(Text& whyNone) = 0;
  // The RunOnce entry that starts `commandLine` at the next logon.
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
