#pragma once
// The box of a check box or radio item at the window's DPI: drawn by the system's visual style
// where one is active, as the system's own boxes are, otherwise by hand in the system's colours
// (the classic and high-contrast looks).
#include <windows.h>
// After windows.h, which it needs.
#include <uxtheme.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

// A visual style opened from uxtheme, which is looked up at run time.
struct VisualStyleTraits {
  static HTHEME Invalid() { return nullptr; }
  static bool IsValid(HTHEME h) { return h != nullptr; }
  static void Close(HTHEME h);
};
using UniqueVisualStyle = UniqueHandle<HTHEME, VisualStyleTraits>;

struct CheckLook {
  bool radio = false;
  bool checked = false;
  bool enabled = true;
};

// One window's boxes; the visual style is opened for the DPI at the first box drawn.
class CheckGlyphs {
 public:
  // Draws the box centred in `box`, a square of the box's size at `dpi`.
  void Draw(HDC dc, const RECT& box, UINT dpi, const CheckLook& look);
  // After the system's visual style changed: it is opened again at the next box.
  void Forget();

 private:
  // The visual style for `dpi`; null without one.
  HTHEME StyleFor(UINT dpi);

  UniqueVisualStyle style_;
  UINT styleDpi_ = 0;
  bool opened_ = false;
};

}  // namespace kelvo::win32
