#pragma once
// Which control's click runs which handler of the wizard window; no other events are bound.
#include <string_view>

#include "wizard/Wizard.h"

namespace kelvo {

using ClickHandler = void (Wizard::*)();

struct ClickBinding {
  std::string_view control;
  ClickHandler handler;
};

// The handler bound to the control's click; nullptr when none is.
ClickHandler ClickHandlerFor(std::string_view control);

// An operator's click or key runs its handler, unless the wizard takes no input now.
void Press(Wizard& wizard, ClickHandler handler);

}  // namespace kelvo
