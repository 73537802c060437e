#pragma once
// What the wizard asks of the running system beyond files and processes.
#include <string_view>

#include "platform/Text.h"

namespace kelvo {

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // True on 64-bit Windows, also when this 32-bit program runs there.
  virtual bool Is64BitWindows() const = 0;
  // True when a SQL Server instance of that name is registered, in either registry view.
  virtual bool SqlServerInstanceRegistered(const Text& name) const = 0;
  // Each %NAME% replaced by the environment's value; unknown names stay as they are.
  virtual Text ExpandEnvironmentVariables(const Text& text) const = 0;
  // Bytes in the system's ANSI code page, as text.
  virtual Text FromAnsiCodePage(std::string_view bytes) const = 0;
};

}  // namespace kelvo
