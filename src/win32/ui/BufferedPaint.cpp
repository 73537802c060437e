#include "win32/ui/BufferedPaint.h"

namespace kelvo::win32 {

BufferedPaint::BufferedPaint(HWND window) : paint_(window), memory_(paint_.dc()) {
  ::GetClientRect(window, &client_);
  bitmap_.reset(::CreateCompatibleBitmap(paint_.dc(), client_.right > 0 ? client_.right : 1,
                                         client_.bottom > 0 ? client_.bottom : 1));
  oldBitmap_ = ::SelectObject(memory_.get(), bitmap_.get());
}

BufferedPaint::~BufferedPaint() {
  ::BitBlt(paint_.dc(), 0, 0, client_.right, client_.bottom, memory_.get(), 0, 0, SRCCOPY);
  ::SelectObject(memory_.get(), oldBitmap_);
}

}  // namespace kelvo::win32
