#include "support/ScreenPicture.h"

#include <cstdint>

#include "win32/Handles.h"

namespace kelvo::test {

ColourPicture CaptureColours(const RECT& area) {
  ColourPicture picture{area.right - area.left, area.bottom - area.top, {}};
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  {
    const win32::MemoryDC memory(screen);
    const win32::UniqueBitmap bitmap(
        ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win32::SelectObjectScope select(memory.get(), bitmap.get());
    ::BitBlt(memory.get(), 0, 0, picture.width, picture.height, screen, area.left, area.top,
             SRCCOPY);
    ::GdiFlush();
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    const auto count =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    for (std::size_t i = 0; i < count; ++i) {
      const auto* p = pixels + i * 4;
      picture.pixels.push_back(RGB(p[2], p[1], p[0]));
    }
  }
  ::ReleaseDC(nullptr, screen);
  return picture;
}

Picture Capture(const RECT& area) {
  const ColourPicture colours = CaptureColours(area);
  Picture picture{colours.width, colours.height, {}};
  for (const COLORREF colour : colours.pixels) {
    picture.dark.push_back(GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 96);
  }
  return picture;
}

}  // namespace kelvo::test
