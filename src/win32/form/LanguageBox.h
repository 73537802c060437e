#pragma once
// The interface language's box: the system's editable combo box with its drop-down list. A pick
// from the list becomes the box's text and runs the bound handler.
#include <memory>
#include <vector>

#include "win32/accessibility/NamedSystemControl.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class LanguageBox final : public FormControl {
 public:
  static constexpr ControlKind kKind = ControlKind::ComboBox;

  LanguageBox(FormContext& context, const ControlDefinition& definition)
      : FormControl(context, definition), handler_(ClickHandlerFor(definition.name)) {}

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override;
  void Place(const RECT& bounds) override;
  HWND Window() const override { return box_; }
  void OnCommand(WORD code) override;

  Text Value() const;
  // Selects the item of that text, if there is one; the text is shown either way.
  void SetValue(const Text& text);

 private:
  // The list drops below the field: the window is that much taller than the field.
  RECT WithList(const RECT& field) const;
  void SetItemHeight(int fieldHeight);

  ClickHandler handler_;
  HWND box_ = nullptr;    // destroyed with its page
  HFONT font_ = nullptr;  // owned by the theme's font cache
  // Where Place last put it. The box reports only its field's height, never the list's it was
  // given, so its own rectangle cannot tell an unchanged place; moving it lays it out anew.
  RECT placed_{};
  std::vector<Text> items_;
  std::vector<std::unique_ptr<NamedSystemControl>> named_;
};

}  // namespace kelvo::win32
