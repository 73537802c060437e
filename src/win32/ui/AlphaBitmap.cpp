#include "win32/ui/AlphaBitmap.h"

namespace kelvo::win32 {

UniqueBitmap LoadAlphaBitmap(HINSTANCE module, int resourceId) {
  return UniqueBitmap(static_cast<HBITMAP>(
      ::LoadImageW(module, MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

void DrawAlphaBitmap(HDC dc, HBITMAP bitmap, int x, int y, int size) {
  BITMAP info{};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  MemoryDC source(dc);
  SelectObjectScope select(source.get(), bitmap);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::AlphaBlend(dc, x, y, size, size, source.get(), 0, 0, info.bmWidth, info.bmHeight, blend);
}

}  // namespace kelvo::win32
