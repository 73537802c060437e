#pragma once
// What a flat button shows: its face, a glyph and a caption centred together, greyed while it
// is disabled. Drawn by a button window or by the window a windowless button lies on.
#include <windows.h>

#include <functional>

#include "platform/Text.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

struct ButtonLook {
  COLORREF face;
  COLORREF hotFace;
  COLORREF pressedFace;
  COLORREF hotBorder;  // kNoColor: no border
  COLORREF text;
  COLORREF hotText;
};

// Office-like transparent style on the bars.
inline constexpr ButtonLook kBarButtonLook{
    kBarColor,    RGB(0xE5, 0xF1, 0xFB), RGB(0xCC, 0xE4, 0xF7), RGB(0x7A, 0xB3, 0xE6),
    RGB(0, 0, 0), RGB(0, 0, 0)};

// The caption of a disabled button.
inline constexpr COLORREF kDisabledTextColor = RGB(0xA0, 0xA0, 0xA0);

// How the pointer and the window leave the button when it is drawn.
struct ButtonState {
  bool hot = false;
  bool pressed = false;
  bool enabled = true;
};

class ButtonFace {
 public:
  // Draws the glyph into its square in the caption's colour: kDisabledTextColor while the
  // button is disabled.
  using GlyphPainter = std::function<void(HDC dc, const RECT& square, COLORREF color)>;

  ButtonFace(Theme& theme, ButtonLook look) : theme_(theme), look_(look) {}

  const Text& Caption() const { return caption_; }
  // True when the drawn face changes.
  bool SetCaption(const Text& caption);
  // The caption stays the button's name but is not drawn (glyph-only buttons).
  void HideCaption() { captionShown_ = false; }
  bool CaptionShown() const { return captionShown_; }
  void SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph);
  // The letter that Alt presses it with (A-Z, 0-9); 0: none. It is underlined only while the
  // window shows keyboard cues. True when the drawn face changes.
  bool SetAccessKey(char16_t key, bool cueShown);
  char16_t AccessKey() const { return accessKey_; }

  void Paint(HDC dc, const RECT& area, ButtonState state) const;

 private:
  Theme& theme_;
  ButtonLook look_;
  Text caption_;
  GlyphPainter glyph_;
  int glyphSize96_ = 0;
  bool captionLeftOfGlyph_ = false;
  bool captionShown_ = true;
  char16_t accessKey_ = 0;
  bool cueShown_ = false;
};

}  // namespace kelvo::win32
