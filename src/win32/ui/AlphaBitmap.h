#pragma once
// Premultiplied 32-bit artwork from the program's resources, drawn with its alpha channel.
#include <windows.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

// The bitmap resource as a 32-bit DIB section; empty when there is none.
UniqueBitmap LoadAlphaBitmap(HINSTANCE module, int resourceId);

// Draws a premultiplied 32-bit bitmap with its alpha channel, scaled to size x size.
void DrawAlphaBitmap(HDC dc, HBITMAP bitmap, int x, int y, int size);

}  // namespace kelvo::win32
