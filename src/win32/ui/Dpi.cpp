#include "win32/ui/Dpi.h"

#include "win32/platform/SystemFunction.h"

namespace kelvo::win32 {

UINT WindowDpi(HWND window) {
  // Looked up at run time: the program also starts on systems without per-monitor DPI.
  static const auto getDpiForWindow =
      SystemFunction<decltype(::GetDpiForWindow)>(L"user32.dll", "GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi != 0) return dpi;
  }
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace kelvo::win32
