#pragma once
// The run the wizard saves for a restart, as it lies in the operator's hive: its state and its
// RunOnce entry.
#include <optional>

#include "platform/Text.h"
#include "support/RegistryFixtures.h"

namespace kelvo::test {

// Both values are put back as they were when the object ends, whatever the wizard wrote.
class SavedRunRestored {
 public:
  SavedRunRestored();
  // Plants a state of the test's own making.
  void PlantState(TextView state) { state_.SetText(REG_SZ, state); }

 private:
  ScopedRegistryValue state_;
  ScopedRegistryValue entry_;
};

// What a restart of Windows does to the wizard's mark of the session: the volatile key is gone.
void EndWindowsSession();

// What the wizard left; none when it is not there.
std::optional<Text> SavedRunState();
std::optional<Text> SavedRunEntry();

}  // namespace kelvo::test
