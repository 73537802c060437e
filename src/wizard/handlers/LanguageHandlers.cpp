#include "wizard/Wizard.h"

namespace kelvo {

// "DEU", "DE" and "NTV", compared exactly, name the native texts; anything else goes to the
// run time as it stands.
Text Wizard::ExtensionFor(const Text& boxText) {
  if (boxText == u"DEU" || boxText == u"DE" || boxText == u"NTV") return u"NTV";
  return boxText;
}

void Wizard::AdvMetroFormShow() {
  services_.log.Write(u"Language: " + services_.view.LanguageText());
  if (!services_.language.Initialized()) return;
  services_.language.SwitchToExt(ExtensionFor(services_.view.LanguageText()));
}

void Wizard::cboLanguagesClick() {
  if (!services_.language.Initialized()) return;
  services_.view.SetScreenCursor(ScreenCursor::HourGlass);
  struct DefaultCursorOnExit {
    WizardView& view;
    ~DefaultCursorOnExit() { view.SetScreenCursor(ScreenCursor::Default); }
  } restore{services_.view};
  services_.log.Write(u"Language: " + services_.view.LanguageText());
  services_.language.SwitchToExt(ExtensionFor(services_.view.LanguageText()));
}

}  // namespace kelvo
