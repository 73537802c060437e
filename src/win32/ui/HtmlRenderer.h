#pragma once
// Lays out and draws the labels' HTML subset with word wrap at a given width.
#include <windows.h>

#include "platform/Text.h"
#include "win32/ui/FontCache.h"

namespace kelvo::win32 {

struct HtmlStyle {
  std::u16string fontName;
  int fontHeight96 = 0;
  COLORREF color = RGB(0, 0, 0);
};

enum class HtmlAlign { Left, Center };

// Draws the text into `box` (or only measures it when `draw` is false) and returns the size the
// wrapped text takes: its widest line's width and its lines' height.
SIZE RenderHtml(HDC dc, FontCache& fonts, const HtmlStyle& style, TextView html, const RECT& box,
                bool draw, HtmlAlign align = HtmlAlign::Left);

}  // namespace kelvo::win32
