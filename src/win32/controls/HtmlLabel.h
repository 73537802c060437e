#pragma once
// A transparent, word-wrapped HTML label; optionally clickable as a whole with the hand pointer.
#include <functional>

#include "platform/Text.h"
#include "win32/controls/Control.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class HtmlLabel : public Control {
 public:
  HtmlLabel(Theme& theme, COLORREF background) : theme_(theme), background_(background) {}

  void Create(HWND parent, int id, bool handCursor, std::function<void()> onClick);
  // The window text is the caption without markup.
  void SetHtml(const Text& html);
  const Text& Html() const { return html_; }
  // The height the text needs at the label's current width.
  int TextHeight() const;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Theme& theme_;
  COLORREF background_;
  Text html_;
  bool handCursor_ = false;
  std::function<void()> onClick_;
};

}  // namespace kelvo::win32
