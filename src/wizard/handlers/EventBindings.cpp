#include "wizard/handlers/EventBindings.h"

namespace kelvo {

namespace {

constexpr ClickBinding kBindings[] = {
    {"cboLanguages", &Wizard::cboLanguagesClick},
    {"btnClose", &Wizard::btnCloseClick},
    {"AdvMetroButton3", &Wizard::btnCloseClick},
    {"AdvMetroButton4", &Wizard::btnCloseClick},
    {"AdvMetroButton1", &Wizard::btnCloseClick},
    {"btnWelcomeWeiter", &Wizard::btnWelcomeWeiterClick},
    {"btnZurueckProgrammdateien", &Wizard::btnZurueckProgrammdateienClick},
    {"btnWeiterProgrammdateien", &Wizard::btnWeiterProgrammdateienClick},
    {"btnZurueckSQLServer", &Wizard::btnZurueckSQLServerClick},
    {"btnWeiterSQLServer", &Wizard::btnWeiterSQLServerClick},
    {"btnZurueckStart", &Wizard::btnZurueckStartClick},
    {"btnStart", &Wizard::btnStartClick},
    {"btnFertigBeenden", &Wizard::btnFertigBeendenClick},
    {"hlabHinweisDownloadManagementStudio", &Wizard::hlabHinweisDownloadManagementStudioClick},
    {"runLogLink", &Wizard::runLogLinkClick},
};

}  // namespace

ClickHandler ClickHandlerFor(std::string_view control) {
  for (const auto& binding : kBindings) {
    if (binding.control == control) return binding.handler;
  }
  return nullptr;
}

void Press(Wizard& wizard, ClickHandler handler) {
  if (handler != nullptr && wizard.AcceptsOperatorInput()) (wizard.*handler)();
}

}  // namespace kelvo
