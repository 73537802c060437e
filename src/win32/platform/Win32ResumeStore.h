#pragma once
// The state of a run that waits for a restart, and its RunOnce entry, under HKEY_CURRENT_USER;
// for a run as the system's own account, the state under HKEY_LOCAL_MACHINE and no entry: no
// logon ever runs SYSTEM's, and a deployment tool starts its command again.
#include <windows.h>

#include "platform/ResumeStore.h"

namespace kelvo::win32 {

class Win32ResumeStore : public ResumeStore {
 public:
  explicit Win32ResumeStore(bool asSystem = false)
      : root_(asSystem ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER) {}
  bool RunsAtLogon() const override { return root_ == HKEY_CURRENT_USER; }
  std::optional<Text> Load() const override;
  SystemError Save(const Text& state) override;
  SystemError AddRunOnce(const Text& commandLine) override;
  void Clear() override;
  Text Session() override;
  SystemError RestartSystem() override;

 private:
  HKEY root_;
};

}  // namespace kelvo::win32
