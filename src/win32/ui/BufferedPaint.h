#pragma once
// WM_PAINT into an off-screen bitmap, copied to the window band by band: no flicker, and the
// buffer stays small however large the window (a whole page would take 2 MB, as much again as
// Wine's own picture of the window). A band covers only the part to be painted, in the window's
// client coordinates; painting beyond it is clipped, and GetClipBox tells a painter the band.
//
//   for (BufferedPaint paint(window); paint.NextBand();) Paint(paint.dc(), paint.client());
#include <windows.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

class BufferedPaint {
 public:
  // `drawn`: the part of the client area the painter draws; the rest stays as it is.
  explicit BufferedPaint(HWND window, const RECT* drawn = nullptr);
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  // Copies the band painted last to the window and readies the next; false once all are copied.
  // Each band starts from the same state of the DC, whatever the painter left in it.
  bool NextBand();
  HDC dc() const { return memory_.get(); }
  const RECT& client() const { return client_; }

 private:
  PaintScope paint_;
  RECT client_{};
  RECT area_{};  // what is painted: the invalid part of the client area
  int bandHeight_ = 0;
  int bandTop_ = 0;
  bool painting_ = false;  // a band is being painted
  int saved_ = 0;          // the DC's state before the band
  MemoryDC memory_;
  UniqueBitmap bitmap_;
  HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace kelvo::win32
