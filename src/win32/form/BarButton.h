#pragma once
// A flat button of a page's bar with its glyph; right-hand buttons keep their distance from the
// bar's right edge. Its click, its access letter and the dialog keys run its bound handler.
#include "win32/controls/SpeedButton.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class BarButton final : public FormControlOf<SpeedButton> {
 public:
  BarButton(FormContext& context, const ControlDefinition& definition);

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override { control_.SetCaption(state_.caption); }
  RECT BoundsIn(const RECT& parent, const RECT& scaled) const override;

  void SetAccessKey(char16_t key, bool cueShown) override { control_.SetAccessKey(key, cueShown); }
  void Press() override { context_.press(handler_); }

 private:
  ClickHandler handler_;
};

}  // namespace kelvo::win32
