#pragma once
// The run the wizard saves for a restart, as it lies in the registry: its state and its RunOnce
// entry, in the operator's hive (interactive runs) or the machine's (unattended runs with an
// administrator's rights, as every run under Wine has), and the wizard's copy the machine's
// entry starts.
#include <optional>

#include "platform/Text.h"
#include "support/RegistryFixtures.h"

namespace kelvo::test {

// The values are put back as they were when the object ends, whatever the wizard wrote, and the
// wizard's copy is removed.
class SavedRunRestored {
 public:
  SavedRunRestored();
  ~SavedRunRestored();
  SavedRunRestored(const SavedRunRestored&) = delete;
  SavedRunRestored& operator=(const SavedRunRestored&) = delete;
  // Plants a state of the test's own making where an unattended run looks for it.
  void PlantState(TextView state) { machineState_.SetText(REG_SZ, state); }

 private:
  ScopedRegistryValue state_;
  ScopedRegistryValue entry_;
  ScopedRegistryValue machineState_;
  ScopedRegistryValue machineEntry_;
};

// What a restart of Windows does to the wizard's mark of the session: the volatile key is gone.
void EndWindowsSession();

// What the wizard left, in either hive; none when it is not there.
std::optional<Text> SavedRunState();
std::optional<Text> SavedRunEntry();

// The wizard's copy that the machine's entry starts, for a program named `name`.
Text CachedWizardPath(TextView name = u"KelvoInstall.exe");
// The setting that makes a test build of the wizard trust the folders it made for its copy:
// Wine names the Unix user as their owner, where Windows names the administrators.
inline constexpr TextView kTrustedCacheOwner = u"S-1-5-32-544";

}  // namespace kelvo::test
