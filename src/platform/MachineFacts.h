#pragma once
// What the checks before the database server's installation read from the machine. Plain facts:
// every rule over them lives in the wizard.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"

namespace kelvo {

enum class PasswordPolicyAnswer {
  Accepted,
  Refused,
  NoAnswer,  // the system cannot tell (no policy service, no such function)
};

struct PasswordPolicyVerdict {
  PasswordPolicyAnswer answer = PasswordPolicyAnswer::NoAnswer;
  // The system's reason for a refusal, or why it gave no answer; never the password.
  Text detail;
};

// The volume a path lies on.
struct VolumeFacts {
  bool known = false;                        // false: the volume could not be queried at all
  Text root;                                 // "C:\", "\\server\share\"
  std::optional<std::uint64_t> freeBytes{};  // available to this user
  bool removable = false;                    // removable disk or optical drive
  bool network = false;                      // a network drive or share
  bool readOnly = false;
  bool compressed = false;  // the volume compresses new files
  std::optional<std::uint32_t> physicalSectorBytes{};
};

// A folder that may not exist yet: its attributes come from the nearest folder that does.
struct FolderFacts {
  Text existing;  // the folder itself or its nearest existing parent; empty: none exists
  bool compressed = false;
  bool encrypted = false;
  std::vector<Text> databaseFiles{};  // names of the *.mdf and *.ldf files in the folder itself
};

class MachineFacts {
 public:
  virtual ~MachineFacts() = default;
  // Each reason the system records for a pending restart, by its registry name, e.g.
  // "HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\PendingFileRenameOperations".
  virtual std::vector<Text> PendingRestartReasons() const = 0;
  // The system drive's root, "C:\".
  virtual Text SystemDrive() const = 0;
  virtual VolumeFacts Volume(const Text& path) const = 0;
  virtual FolderFacts Folder(const Text& folder) const = 0;
  virtual bool ServiceExists(const Text& name) const = 0;
  // The machine's password policy's answer for an account's new password.
  virtual PasswordPolicyVerdict ValidatePassword(const Text& account,
                                                 const Text& password) const = 0;
};

}  // namespace kelvo
