#include "wizard/Wizard.h"

namespace kelvo {

// "DEU", "DE" and "NTV", compared exactly, name the native texts; anything else goes to the
// run time as it stands.
Text Wizard::ExtensionFor(const Text& boxText) {
  if (boxText == u"DEU" || boxText == u"DE" || boxText == u"NTV") return u"NTV";
  return boxText;
}

void Wizard::AdvMetroFormShow() {
  s_.log.Write(u"Language: " + s_.view.LanguageText());
  if (!s_.language.Initialized()) return;
  s_.language.SwitchToExt(ExtensionFor(s_.view.LanguageText()));
}

void Wizard::cboLanguagesClick() {
  if (!s_.language.Initialized()) return;
  s_.view.SetScreenCursor(ScreenCursor::HourGlass);
  struct DefaultCursorOnExit {
    WizardView& view;
    ~DefaultCursorOnExit() { view.SetScreenCursor(ScreenCursor::Default); }
  } restore{s_.view};
  s_.log.Write(u"Language: " + s_.view.LanguageText());
  s_.language.SwitchToExt(ExtensionFor(s_.view.LanguageText()));
}

}  // namespace kelvo
