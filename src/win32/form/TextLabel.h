#pragma once
// An HTML label, or a plain one-line label that grows to its text's width, drawn by the page it
// lies on. A label with a bound handler (the download hint) takes clicks; the others let the
// mouse through.
#include "win32/controls/DrawnLabel.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

class TextLabel final : public FormControl {
 public:
  TextLabel(FormContext& context, const ControlDefinition& definition)
      : FormControl(context, definition) {}

  void Create(HWND parent, const RECT& bounds) override;
  bool Created() const override { return label_ != nullptr; }
  void Apply() override;
  RECT BoundsIn(const RECT& parent, const RECT& scaled) const override;
  void Place(const RECT& bounds) override { label_->Place(bounds); }
  // No window: the page draws it.
  HWND Window() const override { return nullptr; }
  void SetAccessKey(char16_t key, bool) override { label_->SetAccessKey(key); }
  void Press() override { context_.press(handler_); }
  void SetVisible(bool visible) { label_->SetVisible(visible); }

 private:
  ClickHandler handler_ = ClickHandlerFor(definition_.name);
  DrawnLabel* label_ = nullptr;  // owned by the page
  // The plain label's text width, measured again only when its text or the font changes.
  mutable Text measuredCaption_;
  mutable HFONT measuredFont_ = nullptr;
  mutable int measuredWidth_ = 0;
};

}  // namespace kelvo::win32
