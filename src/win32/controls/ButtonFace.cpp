#include "win32/controls/ButtonFace.h"

#include "win32/WideText.h"
#include "win32/ui/BufferedPaint.h"
#include "wizard/handlers/PageKeys.h"

namespace kelvo::win32 {

bool ButtonFace::SetCaption(const Text& caption) {
  if (caption_ == caption) return false;
  caption_ = caption;
  return captionShown_;
}

void ButtonFace::SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph) {
  glyph_ = std::move(painter);
  glyphSize96_ = glyphSize96;
  captionLeftOfGlyph_ = captionLeftOfGlyph;
}

bool ButtonFace::SetAccessKey(char16_t key, bool cueShown) {
  if (accessKey_ == key && cueShown_ == cueShown) return false;
  // The letter is underlined only while the cues are shown.
  const bool drawnChange = cueShown || cueShown_;
  accessKey_ = key;
  cueShown_ = cueShown;
  return drawnChange;
}

void ButtonFace::Paint(HDC dc, const RECT& area, ButtonState state) const {
  const bool hot = state.hot && state.enabled;
  const COLORREF face =
      state.pressed && hot ? look_.pressedFace : (hot ? look_.hotFace : look_.face);
  FillSolid(dc, area, face);
  if (hot && look_.hotBorder != kNoColor) {
    UniqueBrush border(::CreateSolidBrush(look_.hotBorder));
    ::FrameRect(dc, &area, border.get());
  }
  // A disabled button is greyed; its glyph painter is told by the colour.
  COLORREF textColor = hot ? look_.hotText : look_.text;
  if (!state.enabled) textColor = kDisabledTextColor;

  SelectObjectScope font(dc, theme_.Font());
  // Without keyboard cues the letter is not marked at all (not every DrawText hides it).
  const Text shown =
      captionShown_ ? MarkAccessKey(caption_, cueShown_ ? accessKey_ : char16_t{0}) : Text();
  const UINT format = DT_SINGLELINE | DT_NOCLIP;
  RECT measured{};
  ::DrawTextW(dc, Wide(shown), static_cast<int>(shown.size()), &measured, format | DT_CALCRECT);
  const SIZE textSize{measured.right - measured.left, measured.bottom - measured.top};
  const int glyph = glyph_ ? theme_.S(glyphSize96_) : 0;
  const int gap = glyph > 0 && !shown.empty() ? theme_.S(6) : 0;
  const int total = glyph + gap + textSize.cx;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const int x = area.left + (width - total) / 2;
  const int glyphX = captionLeftOfGlyph_ ? x + textSize.cx + gap : x;
  const int textX = captionLeftOfGlyph_ ? x : x + glyph + gap;
  if (glyph_) {
    const int glyphY = area.top + (height - glyph) / 2;
    glyph_(dc, RECT{glyphX, glyphY, glyphX + glyph, glyphY + glyph}, textColor);
  }
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, textColor);
  RECT textRect{textX, area.top + (height - textSize.cy) / 2, 0, 0};
  textRect.right = textRect.left + textSize.cx;
  textRect.bottom = textRect.top + textSize.cy;
  ::DrawTextW(dc, Wide(shown), static_cast<int>(shown.size()), &textRect, format);
}

}  // namespace kelvo::win32
