#pragma once
// What the controls of one window share: DPI, fonts, colours and the button glyphs.
#include <windows.h>

#include <array>

#include "platform/StringSource.h"
#include "win32/Handles.h"
#include "win32/ui/CheckGlyph.h"
#include "win32/ui/Dpi.h"
#include "win32/ui/FontCache.h"
#include "win32/ui/HtmlRenderer.h"

namespace kelvo::win32 {

struct Theme {
  UINT dpi = 96;
  FontCache fonts;
  CheckGlyphs checks;
  HtmlStyle text{u"Segoe UI", 15, RGB(0, 0, 0)};  // the window's font
  // png24black as resolved from the icon holder; indexes without a picture stay empty.
  std::array<HBITMAP, 6> glyphs{};
  // Resource strings in the interface language: names and actions told to screen readers.
  const StringSource* strings = nullptr;

  Text String(int id) const { return strings != nullptr ? strings->Load(id) : Text(); }

  int S(int value96) const { return Scale(value96, dpi); }
  HFONT Font(bool bold = false, bool underline = false) {
    return fonts.Get({text.fontName, text.fontHeight96, bold, underline});
  }
};

inline constexpr COLORREF kNoColor = 0xFFFFFFFF;  // no border
inline constexpr COLORREF kPageColor = RGB(255, 255, 255);
inline constexpr COLORREF kBarColor = RGB(0xF5, 0xF5, 0xF5);
inline constexpr COLORREF kWaitPanelColor = RGB(255, 251, 240);
inline constexpr COLORREF kAccentColor = RGB(0x1E, 0x6F, 0xB8);
inline constexpr COLORREF kBorderColor = RGB(0xC8, 0xC8, 0xC8);

void FillSolid(HDC dc, const RECT& area, COLORREF color);

}  // namespace kelvo::win32
