#pragma once
// The fonts of one window at its current DPI, created on first use and kept until the DPI
// changes.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "win32/Handles.h"

namespace kelvo::win32 {

struct FontKey {
  std::u16string name;
  int height96 = 0;  // character height in pixels at 96 DPI
  bool bold = false;
  bool underline = false;
  auto operator<=>(const FontKey&) const = default;
};

class FontCache {
 public:
  void SetDpi(UINT dpi);
  UINT Dpi() const { return dpi_; }
  HFONT Get(const FontKey& key);

 private:
  UINT dpi_ = 96;
  std::map<FontKey, UniqueFont> fonts_;
};

}  // namespace kelvo::win32
