#pragma once
// A flat button window with a glyph and a caption centred together (the path field's browse
// button); it takes no keyboard focus and answers BM_CLICK like a system button.
#include <functional>

#include "platform/Text.h"
#include "win32/controls/ButtonFace.h"
#include "win32/controls/Control.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class SpeedButton : public Control {
 public:
  using GlyphPainter = ButtonFace::GlyphPainter;

  SpeedButton(Theme& theme, ButtonLook look) : theme_(theme), face_(theme, look) {}

  void Create(HWND parent, int id, const RECT& bounds, std::function<void()> onClick);
  void SetCaption(const Text& caption);
  // The caption stays the window text but is not drawn (glyph-only buttons).
  void HideCaption() { face_.HideCaption(); }
  void SetGlyph(GlyphPainter painter, int glyphSize96, bool captionLeftOfGlyph);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  AccessibleFacts Facts() const override;
  bool DoDefaultAction() override;
  void Paint(HDC dc, const RECT& client) override;

 private:
  Theme& theme_;
  ButtonFace face_;
  bool hot_ = false;
  bool pressed_ = false;
  std::function<void()> onClick_;
};

}  // namespace kelvo::win32
