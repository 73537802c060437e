/*
 * Clamps the wanted size to the work area, then centres it: a 2000-wide window in a work area from
 * 0 to 1920 shrinks to 1920 at left 0, and an 800-wide one gets left 560.
 */
#include "wizard/pages/WindowPlacement.h"

#include <algorithm>

namespace kelvo {

ScreenBox CentredInWorkArea(int width, int height, const ScreenBox& work) {
  const int w = std::clamp(width, 0, std::max(0, work.Width()));
  const int h = std::clamp(height, 0, std::max(0, work.Height()));
  const int left = work.left + (work.Width() - w) / 2;
  const int top = work.top + (work.Height() - h) / 2;
  return {left, top, left + w, top + h};
}

}  // namespace kelvo
