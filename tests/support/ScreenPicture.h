#pragma once
// What is on the screen in an area: its colours, or as dark and light pixels, enough to see
// text and lines.
#include <windows.h>

#include <string>
#include <vector>

namespace kelvo::test {

// The colours of a screen area, row by row.
struct ColourPicture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Dark pixels of a screen area, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> dark;
  bool operator==(const Picture&) const = default;
};

ColourPicture CaptureColours(const RECT& area);
Picture Capture(const RECT& area);

// The window, brought to the top and repainted, as it is on the screen, into a BMP file.
void SaveWindowPicture(HWND window, const std::wstring& path);

}  // namespace kelvo::test
