#pragma once
// The browse button's folder, drawn as shapes at the size of its square, so that it is as crisp
// at 150 % as at 100 %.
#include <windows.h>

namespace kelvo::win32 {

void DrawFolderGlyph(HDC dc, const RECT& square);

}  // namespace kelvo::win32
