#pragma once
// The shell's Program Files folder, opening addresses and system sounds.
#include <windows.h>

#include "platform/Shell.h"

namespace kelvo::win32 {

class Win32Shell : public Shell {
 public:
  // The window that owns whatever the shell shows for these calls.
  void SetOwner(HWND owner) { owner_ = owner; }
  Text ProgramFilesFolder() override;
  Text SystemFolder() override;
  void OpenAddress(const Text& address) override;
  void Beep(unsigned type) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace kelvo::win32
