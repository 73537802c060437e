#pragma once
// A filled panel with a bevel: the pages' bottom bars and the wait panel with its centred caption.
#include "platform/Text.h"
#include "win32/controls/Control.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class Panel : public Control {
 public:
  enum class Bevel { RaisedOuter, RaisedInner };

  Panel(Theme& theme, COLORREF color, Bevel bevel) : theme_(theme), color_(color), bevel_(bevel) {}

  void Create(HWND parent, int id, const RECT& bounds, bool visible);
  void SetCaption(const Text& caption);

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // A bar holds buttons; the wait panel says its caption.
  AccessibleFacts Facts() const override;

 private:
  Theme& theme_;
  COLORREF color_;
  Bevel bevel_;
  Text caption_;
};

}  // namespace kelvo::win32
