#pragma once
// A page's bottom bar, across the page's whole width; its buttons lie on it.
#include "win32/controls/Panel.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class ButtonBar final : public FormControlOf<Panel> {
 public:
  ButtonBar(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme, kBarColor, Panel::Bevel::RaisedOuter) {}

  void Create(HWND parent, const RECT& bounds) override {
    Apply();
    control_.Create(parent, definition_.id, bounds, definition_.visible);
  }
  void Apply() override { control_.SetCaption(state_.caption); }
  RECT BoundsIn(const RECT& parent, const RECT&) const override {
    return {0, parent.bottom - context_.theme.S(kButtonBarHeight), parent.right, parent.bottom};
  }
};

}  // namespace kelvo::win32
