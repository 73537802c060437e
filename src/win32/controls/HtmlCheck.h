#pragma once
// An HTML check box or radio item with the classic box at the left. It answers BM_GETCHECK,
// BM_SETCHECK and BM_CLICK like a system button, so tests and screen readers can use it.
#include <functional>
#include <optional>

#include "platform/Text.h"
#include "win32/controls/Control.h"
#include "win32/controls/Theme.h"

namespace kelvo::win32 {

class HtmlCheck : public Control {
 public:
  enum class Mode { CheckBox, RadioItem };

  // Without a background colour it is transparent and draws onto its parent's picture.
  HtmlCheck(Theme& theme, Mode mode, std::optional<COLORREF> background = std::nullopt)
      : theme_(theme), mode_(mode), background_(background) {
    if (!background) SetPaintedByParent();
  }

  // A read-only box ignores the operator's clicks and keys; the program can still set it.
  // `onClick` runs after an operator's click changed the box.
  void Create(HWND parent, int id, const RECT& bounds, bool readOnly, bool tabStop,
              std::function<void()> onClick);
  void SetHtml(const Text& html);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // Radio items: an arrow key asks the group to select the item before (-1) or after (+1).
  void SetOnArrow(std::function<void(int step)> onArrow) { onArrow_ = std::move(onArrow); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC dc, const RECT& client) override;
  void PaintContent(HDC dc, const RECT& client) override;
  AccessibleFacts Facts() const override;
  bool DoDefaultAction() override;

 private:
  void Click();

  Theme& theme_;
  Mode mode_;
  std::optional<COLORREF> background_;
  Text html_;
  bool checked_ = false;
  bool readOnly_ = false;
  bool pressed_ = false;
  std::function<void()> onClick_;
  std::function<void(int)> onArrow_;
};

}  // namespace kelvo::win32
