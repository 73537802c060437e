#pragma once
// The machine's facts for the checks before the database server's installation, from the
// Windows API.
#include "platform/MachineFacts.h"

namespace kelvo::win32 {

class Win32MachineFacts : public MachineFacts {
 public:
  std::vector<Text> PendingRestartReasons() const override;
  Text SystemDrive() const override;
  VolumeFacts Volume(const Text& path) const override;
  FolderFacts Folder(const Text& folder) const override;
  bool ServiceExists(const Text& name) const override;
  PasswordPolicyVerdict ValidatePassword(const Text& account, const Text& password) const override;
};

}  // namespace kelvo::win32
