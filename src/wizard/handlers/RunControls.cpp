#include "wizard/handlers/RunControls.h"

#include "wizard/handlers/PageKeys.h"

namespace kelvo {

std::vector<std::string_view> GreyedDuringRun(const FormDefinition& form, std::string_view page) {
  std::vector<std::string_view> names;
  for (const ControlDefinition* control : AccessKeyControlsOf(form, page)) {
    names.push_back(control->name);
  }
  return names;
}

bool WorksDuringRun(StripButton button) {
  return button == StripButton::Minimize;
}

}  // namespace kelvo
