#pragma once
// The form control of a control definition's kind.
#include <memory>

#include "win32/controls/Surface.h"
#include "win32/form/FormControl.h"

namespace kelvo::win32 {

// `onCommand` takes what system controls tell the page they lie on.
std::unique_ptr<FormControl> MakeFormControl(FormContext& context,
                                             const ControlDefinition& definition,
                                             const Surface::CommandHandler& onCommand);

}  // namespace kelvo::win32
