#pragma once
// What is on the screen in an area, as dark and light pixels: enough to see text and lines.
#include <windows.h>

#include <vector>

namespace kelvo::test {

// Dark pixels of a screen area, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<bool> dark;
  bool operator==(const Picture&) const = default;
};

Picture Capture(const RECT& area);

}  // namespace kelvo::test
