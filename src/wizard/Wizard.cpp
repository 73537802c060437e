#include "wizard/Wizard.h"

namespace kelvo {

// Runs once after the form definition is loaded and before the window is first shown; the
// definition stores tsStart as active page and leaves the wait panel visible.
void Wizard::AdvMetroFormCreate() {
  services_.view.ShowPage(Page::tsWelcome);
  services_.view.SetWaitPanelVisible(false);
  services_.view.SetLanguageText(u"DEU");
}

}  // namespace kelvo
