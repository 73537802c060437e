#pragma once
// A flat button of a page's bar with its glyph, drawn by the bar without a window of its own;
// right-hand buttons keep their distance from the bar's right edge. Its click, its access letter
// and the dialog keys run its bound handler.
#include "win32/controls/DrawnButtons.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class BarButton final : public FormControl {
 public:
  BarButton(FormContext& context, const ControlDefinition& definition);

  // `parent` is its bar's panel, which draws it.
  void Create(HWND parent, const RECT& bounds) override;
  bool Created() const override { return button_ != nullptr; }
  void Apply() override { button_->SetCaption(state_.caption); }
  RECT BoundsIn(const RECT& parent, const RECT& scaled) const override;
  void Place(const RECT& bounds) override { button_->Place(bounds); }
  HWND Window() const override { return nullptr; }
  void SetEnabled(bool enabled) override { button_->SetEnabled(enabled); }

  void SetAccessKey(char16_t key, bool cueShown) override { button_->SetAccessKey(key, cueShown); }
  void Press() override { context_.press(handler_); }

 private:
  ClickHandler handler_;
  DrawnButton* button_ = nullptr;  // owned by the bar
};

}  // namespace kelvo::win32
