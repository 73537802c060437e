#pragma once
// The captioned group of the database server's versions, one item selected.
#include "win32/controls/HtmlRadioGroup.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class VersionGroup final : public FormControlOf<HtmlRadioGroup> {
 public:
  static constexpr ControlKind kKind = ControlKind::HtmlRadioGroup;

  VersionGroup(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme, kPageColor) {}

  void Create(HWND parent, const RECT& bounds) override {
    control_.SetCaption(state_.caption);
    control_.Create(parent, definition_.id, bounds, state_.items, TabStop());
    control_.SetItemIndex(definition_.itemIndex);
  }
  void Apply() override {
    control_.SetCaption(state_.caption);
    control_.SetItems(state_.items);
  }

  int ItemIndex() const { return control_.ItemIndex(); }
  void SetItemIndex(int index) { control_.SetItemIndex(index); }
  void EnableItem(int index, bool enabled) { control_.EnableItem(index, enabled); }
};

}  // namespace kelvo::win32
