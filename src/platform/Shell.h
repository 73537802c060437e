#pragma once
// The remaining system services of the wizard.
#include "platform/Text.h"

namespace kelvo {

class Shell {
 public:
  virtual ~Shell() = default;
  // The shell's Program Files folder (32-bit on 64-bit Windows), no trailing backslash;
  // empty when the look-up fails.
  virtual Text ProgramFilesFolder() = 0;
  // The system folder, no trailing backslash; empty when the look-up fails.
  virtual Text SystemFolder() = 0;
  // Opens an address with the program registered for it; the outcome is not reported.
  virtual void OpenAddress(const Text& address) = 0;
  // Plays a system sound of the given MessageBeep type.
  virtual void Beep(unsigned type) = 0;
};

}  // namespace kelvo
