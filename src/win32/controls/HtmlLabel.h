#pragma once
// A transparent, word-wrapped HTML label window, drawn onto its parent's picture; optionally
// clickable as a whole with the hand pointer, and a tab stop that Enter and Space click. The
// finished page's report and its run-log link are these; the form's labels are drawn by their
// page (DrawnLabel).
#include <functional>

#include "platform/Text.h"
#include "win32/controls/Control.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class HtmlLabel : public Control {
 public:
  explicit HtmlLabel(Theme& theme) : theme_(theme) { SetPaintedByParent(); }

  void Create(HWND parent, int id, const RECT& bounds, bool handCursor,
              std::function<void()> onClick, bool tabStop = false);
  // The window text is the caption without markup.
  void SetHtml(const Text& html);
  // The height its text needs at its width.
  int TextHeight() const;
  // The width of the text on one line: a plain label grows to it rather than clip its text.
  static int NaturalWidth(Theme& theme, const Text& html);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintContent(HDC dc, const RECT& client) override;
  // Only the clickable label keeps the mouse; the others let it through to the inputs below.
  bool MouseTransparent() const override { return !onClick_; }
  AccessibleFacts Facts() const override;
  bool DoDefaultAction() override;

 private:
  Theme& theme_;
  Text html_;
  bool handCursor_ = false;
  bool tabStop_ = false;
  std::function<void()> onClick_;
};

}  // namespace kelvo::win32
