#pragma once
// The system's facts from the Windows API: WOW64, the registry, the environment, the code page.
#include "platform/SystemInfo.h"

namespace kelvo::win32 {

class Win32SystemInfo : public SystemInfo {
 public:
  bool Is64BitWindows() const override;
  bool SqlServerInstanceRegistered(const Text& name) const override;
  Text ExpandEnvironmentVariables(const Text& text) const override;
  Text FromAnsiCodePage(std::string_view bytes) const override;
};

}  // namespace kelvo::win32
