#pragma once
// One control of the form definition on the wizard window. Each control kind is one class behind
// this interface; the window holds them all in one map and needs to know no kind.
#include <windows.h>

#include <functional>
#include <utility>

#include "platform/Text.h"
#include "win32/controls/Theme.h"
#include "wizard/handlers/EventBindings.h"
#include "wizard/pages/FormModel.h"

namespace kelvo::win32 {

// What every control of the window shares.
struct FormContext {
  Theme& theme;
  const FormModel& form;
  // Runs the wizard's handler for an operator's click; the wizard drops it while busy.
  std::function<void(ClickHandler)> press;
  // The configured password the start page's hint shows.
  const Text& password;
};

class FormControl {
 public:
  FormControl(FormContext& context, const ControlDefinition& definition)
      : context_(context), definition_(definition), state_(context.form.Control(definition.name)) {}
  virtual ~FormControl() = default;
  FormControl(const FormControl&) = delete;
  FormControl& operator=(const FormControl&) = delete;

  const ControlDefinition& Definition() const { return definition_; }

  // Makes the control's window in `parent` at `bounds`, with the texts of the current language.
  virtual void Create(HWND parent, const RECT& bounds) = 0;
  // Shows the current language's texts and properties on the created control.
  virtual void Apply() = 0;
  // Where the control lies in a parent whose client area is `parent`; `scaled` is its place
  // from the form definition at the window's DPI.
  virtual RECT BoundsIn(const RECT& parent, const RECT& scaled) const {
    (void)parent;
    return scaled;
  }
  virtual void Place(const RECT& bounds) = 0;
  // The window that takes the focus and the tab order; null until created and for a part that
  // the control it lies on draws.
  virtual HWND Window() const = 0;
  virtual bool Created() const { return Window() != nullptr; }
  // Greyed, it takes no input.
  virtual void SetEnabled(bool enabled) { ::EnableWindow(Window(), enabled ? TRUE : FALSE); }
  // A notification the control's system window sent to its parent.
  virtual void OnCommand(WORD code) { (void)code; }
  // The controls that Alt + a letter presses (bar buttons, link labels): the letter, underlined
  // where the control shows it while the window shows keyboard cues, and the press itself.
  virtual void SetAccessKey(char16_t key, bool cueShown) {
    (void)key;
    (void)cueShown;
  }
  virtual void Press() {}

 protected:
  bool TabStop() const { return definition_.tabOrder >= 0; }
  // The plain text of the label that explains this control, read when asked: a screen reader
  // hears it in the current language.
  std::function<Text()> LabelText() const;

  FormContext& context_;
  const ControlDefinition& definition_;
  const ControlState& state_;  // its texts in the current language
};

// A form control shown by one of our own control windows.
template <typename ControlWindow>
class FormControlOf : public FormControl {
 public:
  template <typename... Arguments>
  FormControlOf(FormContext& context, const ControlDefinition& definition, Arguments&&... arguments)
      : FormControl(context, definition), control_(std::forward<Arguments>(arguments)...) {}

  void Place(const RECT& bounds) override { control_.Place(bounds); }
  HWND Window() const override { return control_.hwnd(); }

 protected:
  ControlWindow control_;
};

}  // namespace kelvo::win32
