#include "win32/ui/BufferedPaint.h"

#include <algorithm>

namespace kelvo::win32 {

namespace {

// A band's bitmap holds at most this much: a few bands for a whole page, one for a control.
constexpr int kBandBytes = 256 * 1024;

}  // namespace

BufferedPaint::BufferedPaint(HWND window, const RECT* drawn)
    : paint_(window), memory_(paint_.dc()) {
  ::GetClientRect(window, &client_);
  if (!::IntersectRect(&area_, &paint_.area(), &client_)) return;
  if (drawn != nullptr && !::IntersectRect(&area_, &area_, drawn)) return;
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;
  bandHeight_ = std::clamp(kBandBytes / (width * 4), 1, height);
  bitmap_.reset(::CreateCompatibleBitmap(paint_.dc(), width, bandHeight_));
  oldBitmap_ = ::SelectObject(memory_.get(), bitmap_.get());
  bandTop_ = area_.top;
}

BufferedPaint::~BufferedPaint() {
  if (oldBitmap_ != nullptr) ::SelectObject(memory_.get(), oldBitmap_);
}

bool BufferedPaint::NextBand() {
  if (bitmap_.get() == nullptr) return false;
  if (painting_) {
    ::RestoreDC(memory_.get(), saved_);
    const int rows = std::min(bandHeight_, static_cast<int>(area_.bottom) - bandTop_);
    ::BitBlt(paint_.dc(), area_.left, bandTop_, area_.right - area_.left, rows, memory_.get(),
             area_.left, bandTop_, SRCCOPY);
    bandTop_ += bandHeight_;
  }
  painting_ = bandTop_ < area_.bottom;
  if (!painting_) return false;
  // The bitmap's first pixel is the band's top left: the painting keeps client coordinates.
  ::SetViewportOrgEx(memory_.get(), -area_.left, -bandTop_, nullptr);
  saved_ = ::SaveDC(memory_.get());
  return true;
}

}  // namespace kelvo::win32
