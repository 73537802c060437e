#include "win32/ui/AlphaBitmap.h"

#include <cstdint>

#include "icons/CoverageRuns.h"

namespace kelvo::win32 {

UniqueBitmap LoadAlphaBitmap(HINSTANCE module, int resourceId) {
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), RT_RCDATA);
  if (found == nullptr) return {};
  const void* bytes = ::LockResource(::LoadResource(module, found));
  if (bytes == nullptr) return {};
  const Coverage coverage = ExpandCoverageRuns(
      {static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, found)});
  if (coverage.side == 0) return {};
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), coverage.side, -coverage.side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return {};
  // Premultiplied black: the colour bytes stay 0 and the alpha byte is the coverage.
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (const std::uint8_t alpha : coverage.alpha) *pixels++ = std::uint32_t{alpha} << 24;
  return bitmap;
}

void DrawAlphaBitmap(HDC dc, HBITMAP bitmap, int x, int y, int size, BYTE opacity) {
  BITMAP info{};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  MemoryDC source(dc);
  SelectObjectScope select(source.get(), bitmap);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
  // gdi32's own entry: msimg32 is no known DLL, and a copy beside the program would be loaded.
  ::GdiAlphaBlend(dc, x, y, size, size, source.get(), 0, 0, info.bmWidth, info.bmHeight, blend);
}

}  // namespace kelvo::win32
