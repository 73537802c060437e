#pragma once
// PNG artwork from the program's resources, decoded with WIC into premultiplied 32-bit bitmaps.
#include <windows.h>

#include "win32/Handles.h"

namespace kelvo::win32 {

// Decodes the RCDATA resource and scales it to size x size; empty on failure.
UniqueBitmap LoadPngResource(HINSTANCE module, int resourceId, int size);

// Draws a premultiplied 32-bit bitmap with its alpha channel.
void DrawAlphaBitmap(HDC dc, HBITMAP bitmap, int x, int y);

}  // namespace kelvo::win32
