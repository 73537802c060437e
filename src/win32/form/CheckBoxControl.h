#pragma once
// An HTML check box of a page; the start page's two are read-only.
#include "win32/controls/HtmlCheck.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class CheckBoxControl final : public FormControlOf<HtmlCheck> {
 public:
  CheckBoxControl(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme, HtmlCheck::Mode::CheckBox) {}

  void Create(HWND parent, const RECT& bounds) override {
    Apply();
    control_.Create(parent, definition_.id, bounds, definition_.readOnly, TabStop(), nullptr);
  }
  void Apply() override { control_.SetHtml(state_.caption); }

  bool Checked() const { return control_.Checked(); }
  void SetChecked(bool checked) { control_.SetChecked(checked); }
};

}  // namespace kelvo::win32
