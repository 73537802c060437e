#pragma once
// An HTML label, or a plain one-line label that grows to its text's width. A label with a
// bound handler (the download hint) takes clicks; the others let the mouse through.
#include "win32/controls/HtmlLabel.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class TextLabel final : public FormControlOf<HtmlLabel> {
 public:
  TextLabel(FormContext& context, const ControlDefinition& definition)
      : FormControlOf(context, definition, context.theme) {}

  void Create(HWND parent, const RECT& bounds) override;
  void Apply() override;
  RECT BoundsIn(const RECT& parent, const RECT& scaled) const override;
  void SetAccessKey(char16_t key, bool) override { control_.SetAccessKey(key); }
  void Press() override { context_.press(handler_); }

 private:
  ClickHandler handler_ = ClickHandlerFor(definition_.name);
  // The plain label's text width, measured again only when its text or the font changes.
  mutable Text measuredCaption_;
  mutable HFONT measuredFont_ = nullptr;
  mutable int measuredWidth_ = 0;
};

}  // namespace kelvo::win32
