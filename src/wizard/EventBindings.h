#pragma once
// Which control's click runs which handler of the wizard window; no other events are bound.
#include <span>
#include <string_view>

#include "wizard/Wizard.h"

namespace kelvo {

using ClickHandler = void (Wizard::*)();

struct ClickBinding {
  std::string_view control;
  ClickHandler handler;
};

std::span<const ClickBinding> FrmKelvoInstallClickBindings();

// The handler bound to the control's click; nullptr when none is.
ClickHandler ClickHandlerFor(std::string_view control);

}  // namespace kelvo
