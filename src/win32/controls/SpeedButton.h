#pragma once
// A flat button with a glyph and a caption centred together; it takes no keyboard focus and
// answers BM_CLICK like a system button.
#include <functional>

#include "platform/Text.h"
#include "win32/controls/Control.h"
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

class SpeedButton : public Control {
 public:
  // Draws the glyph into its square in the caption's colour: kDisabledTextColor while the
  // button is disabled.
  using GlyphPainter = std::function<void(HDC dc, const RECT& square, COLORREF color)>;

  SpeedButton(Theme& theme, ButtonLook look) : theme_(theme), look_(look) {}

  void Create(HWND parent, int id, const RECT& bounds, std::function<void()> onClick);
  void SetCaption(const Text& caption);
  // The caption stays the window text but is not drawn (glyph-only buttons).
  void HideCaption() { captionShown_ = false; }
  void SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph);
  // The letter that Alt presses it with (A-Z, 0-9); 0: none. It is underlined only while the
  // window shows keyboard cues.
  void SetAccessKey(char16_t key, bool cueShown);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  AccessibleFacts Facts() const override;
  bool DoDefaultAction() override;
  void Paint(HDC dc, const RECT& client) override;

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
  bool hot_ = false;
  bool pressed_ = false;
  std::function<void()> onClick_;
};

}  // namespace kelvo::win32
