#pragma once
// What the language files beside the built program say the wizard must show: the window text of
// every control the file translates, and the resource strings.
#include <string>
#include <vector>

#include "platform/Text.h"
#include "support/WizardProcess.h"

namespace kelvo::test {

struct ShownText {
  std::string property;  // "btnClose.Caption", to name a mismatch
  int control;           // 0: the wizard window itself
  Text text;             // the window text: the caption without markup
};

// The file's texts for the wizard window; untranslated items carry their native text.
std::vector<ShownText> WindowTexts(TextView fileName);

// A resource string of the file; the native text where it has no translation.
Text StringText(TextView fileName, int id);

// Expects every window text of the file on the wizard's controls, naming each mismatch. A page's
// controls are made when it is first shown: those not made yet are left out.
void ExpectWindowShows(WizardProcess& wizard, TextView fileName);

// The bytes of a file of the built program's folder.
std::string ShippedFile(TextView fileName);

}  // namespace kelvo::test
