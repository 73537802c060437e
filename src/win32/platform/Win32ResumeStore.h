#pragma once
// The state of a run that waits for a restart, and its RunOnce entry, under HKEY_CURRENT_USER.
#include "platform/ResumeStore.h"

namespace kelvo::win32 {

class Win32ResumeStore : public ResumeStore {
 public:
  std::optional<Text> Load() const override;
  SystemError Save(const Text& state) override;
  SystemError AddRunOnce(const Text& commandLine) override;
  void Clear() override;
  Text Session() override;
  SystemError RestartSystem() override;
};

}  // namespace kelvo::win32
