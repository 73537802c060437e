#include "icons/IconHolderForm.h"

namespace kelvo {

bool IconHolderForm::SetProperty(std::string_view path, const Text& value) {
  if (path != "Caption") return false;
  caption_ = value;
  return true;
}

}  // namespace kelvo
