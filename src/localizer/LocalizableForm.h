#pragma once
// A form whose properties the language data can set, addressed as "Component.Property"
// ("btnClose.Caption", "LMDHTMLLabel3.Height", "Font.Name" for the form itself).
#include <string_view>

#include "platform/Text.h"

namespace kelvo {

class LocalizableForm {
 public:
  virtual ~LocalizableForm() = default;
  virtual std::string_view FormName() const = 0;
  // Back to the values of the form definition: the native texts and the original layout.
  virtual void ResetToDefinition() = 0;
  // False when the form has no such component or property, or the value does not fit it.
  virtual bool SetProperty(std::string_view path, const Text& value) = 0;
  // After a switch: show what changed.
  virtual void PropertiesApplied() = 0;
};

}  // namespace kelvo
