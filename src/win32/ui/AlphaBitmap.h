#pragma once
// The button glyphs from the program's resources as premultiplied 32-bit bitmaps, drawn with
// their alpha channel.
#include <windows.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

// The glyph's coverage runs as a black 32-bit DIB section; empty when there is no such resource
// or its runs do not fill the square.
UniqueBitmap LoadAlphaBitmap(HINSTANCE module, int resourceId);

// Draws a premultiplied 32-bit bitmap with its alpha channel, scaled to size x size, the whole
// faded by `opacity` (255: not at all).
void DrawAlphaBitmap(HDC dc, HBITMAP bitmap, int x, int y, int size, BYTE opacity);

}  // namespace kelvo::win32
