#pragma once
// The state of a run that waits for a restart, and its RunOnce entry, in the hive its scope
// names; for the machine's entry, the wizard's copy in a folder only administrators may write.
#include <windows.h>

#include "platform/ResumeStore.h"
#include "wizard/restart/ResumeScope.h"

namespace kelvo::win32 {

class Win32ResumeStore : public ResumeStore {
 public:
  explicit Win32ResumeStore(ResumeScope scope = ResumeScope::Operator)
      : scope_(scope),
        root_(scope == ResumeScope::Operator ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE) {}
  std::optional<Text> Load() const override;
  SystemError Save(const Text& state) override;
  Text EntryProgram(Text& whyNone) override;
  SystemError AddRunOnce(const Text& commandLine) override;
  void Clear() override;
  Text Session() override;
  SystemError RestartSystem() override;

 private:
  ResumeScope scope_;
  HKEY root_;
};

}  // namespace kelvo::win32
