#include "win32/dialogs/DialogMetrics.h"

#include <algorithm>
#include <string>

#include "win32/Handles.h"
#include "win32/WideText.h"

namespace kelvo::win32 {

DialogTemplate::Font MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  const LOGFONTW& font = metrics.lfMessageFont;
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  const int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  const int points = std::max(1, ::MulDiv(height, 72, dpi));
  return {std::wstring(font.lfFaceName), static_cast<WORD>(points),
          static_cast<WORD>(font.lfWeight), font.lfItalic, font.lfCharSet};
}

const wchar_t* SystemIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Warning:
      return IDI_WARNING;
    case DialogIcon::Error:
      return IDI_ERROR;
    case DialogIcon::Information:
      return IDI_INFORMATION;
    case DialogIcon::Question:
      return IDI_QUESTION;
    case DialogIcon::Shield:
      return IDI_SHIELD;
    case DialogIcon::None:
      break;
  }
  return nullptr;
}

int DluX(HWND dialog, int units) {
  RECT r{0, 0, units, units};
  ::MapDialogRect(dialog, &r);
  return r.right;
}

int DluY(HWND dialog, int units) {
  RECT r{0, 0, units, units};
  ::MapDialogRect(dialog, &r);
  return r.bottom;
}

SIZE MeasureText(HDC dc, HFONT font, const Text& text, int maxWidth, UINT format) {
  SelectObjectScope selected(dc, font);
  RECT r{0, 0, maxWidth, 0};
  const std::wstring_view wide = WideView(text);
  ::DrawTextW(dc, wide.data(), static_cast<int>(wide.size()), &r, format | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace kelvo::win32
