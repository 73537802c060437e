#pragma once
// WM_PAINT into an off-screen bitmap, copied to the window at the end: no flicker. The bitmap
// covers only the part to be painted, in the window's client coordinates; painting beyond it
// is clipped.
#include <windows.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

class BufferedPaint {
 public:
  explicit BufferedPaint(HWND window);
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  HDC dc() const { return memory_.get(); }
  const RECT& client() const { return client_; }

 private:
  PaintScope paint_;
  RECT client_{};
  RECT area_{};  // what is painted: the invalid part of the client area
  MemoryDC memory_;
  UniqueBitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace kelvo::win32
