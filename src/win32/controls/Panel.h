#pragma once
// A filled panel with a bevel: the pages' bottom bars with the buttons they draw, and the wait
// panel with its centred caption.
#include <optional>

#include "platform/Text.h"
#include "win32/controls/Control.h"
#include "win32/controls/DrawnButtons.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class Panel : public Control {
 public:
  enum class Bevel { RaisedOuter, RaisedInner };

  Panel(Theme& theme, COLORREF color, Bevel bevel) : theme_(theme), color_(color), bevel_(bevel) {}

  void Create(HWND parent, int id, const RECT& bounds, bool visible);
  void SetCaption(const Text& caption);
  // The caption is centred in a band of this height (at 96 DPI) at the top; 0: in the whole panel.
  void SetCaptionBand(int height96) { captionBand96_ = height96; }
  // The buttons it draws and hands its mouse input, in the order screen readers list them;
  // there once the panel is created.
  DrawnButtons& Buttons() { return *buttons_; }

  // AccessibleSource: its drawn buttons are its parts.
  std::size_t PartCount() const override { return buttons_ ? buttons_->Count() : 0; }
  AccessiblePart* Part(std::size_t index) override;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A bar holds buttons; the wait panel says its caption.
  AccessibleFacts Facts() const override;

 private:
  Theme& theme_;
  COLORREF color_;
  Bevel bevel_;
  Text caption_;
  int captionBand96_ = 0;
  UniqueBrush background_;  // behind the texts of child windows
  std::optional<DrawnButtons> buttons_;
};

}  // namespace kelvo::win32
