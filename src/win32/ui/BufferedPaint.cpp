#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

BufferedPaint::BufferedPaint(HWND window) : paint_(window), memory_(paint_.dc()) {
  ::GetClientRect(window, &client_);
  if (!::IntersectRect(&area_, &paint_.area(), &client_)) area_ = {0, 0, 1, 1};
  bitmap_.reset(
      ::CreateCompatibleBitmap(paint_.dc(), area_.right - area_.left, area_.bottom - area_.top));
  oldBitmap_ = ::SelectObject(memory_.get(), bitmap_.get());
  // The bitmap's first pixel is the area's top left: the painting keeps client coordinates.
  ::SetViewportOrgEx(memory_.get(), -area_.left, -area_.top, nullptr);
}

BufferedPaint::~BufferedPaint() {
  ::BitBlt(paint_.dc(), area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
           memory_.get(), area_.left, area_.top, SRCCOPY);
  ::SelectObject(memory_.get(), oldBitmap_);
}

}  // namespace kelvo::win32
