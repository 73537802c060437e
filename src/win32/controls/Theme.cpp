#include "win32/controls/Theme.h"

namespace kelvo::win32 {

void FillSolid(HDC dc, const RECT& area, COLORREF color) {
  const COLORREF old = ::SetBkColor(dc, color);
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  ::SetBkColor(dc, old);
}

}  // namespace kelvo::win32
