#pragma once
// The user's display settings for the programs started while an object lives: the system's DPI
// and whether a visual style is active. The earlier settings come back at the end.
#include <windows.h>

#include <optional>
#include <string>

namespace kelvo::test {

class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi);
  ~SystemDpi();
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;

 private:
  std::optional<DWORD> earlier_;
};

// On: the system's visual style, as Windows has it; off: the classic look without one, as in
// Windows' high-contrast modes.
class VisualStyle {
 public:
  explicit VisualStyle(bool active);
  ~VisualStyle();
  VisualStyle(const VisualStyle&) = delete;
  VisualStyle& operator=(const VisualStyle&) = delete;

 private:
  std::optional<std::wstring> earlier_;
};

}  // namespace kelvo::test
