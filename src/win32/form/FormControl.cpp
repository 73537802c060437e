#include "win32/form/FormControl.h"

#include "wizard/pages/HtmlText.h"

namespace kelvo::win32 {

std::function<Text()> FormControl::LabelText() const {
  const ControlState& label = context_.form.Control(definition_.labelledBy);
  return [&label] { return HtmlPlainText(label.caption); };
}

}  // namespace kelvo::win32
