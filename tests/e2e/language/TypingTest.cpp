// The language box is editable, but only a pick from its list switches the language.
#include <gtest/gtest.h>

#include "e2e/language/ShippedTexts.h"
#include "support/Medium.h"
#include "support/WizardProcess.h"

namespace kelvo::test {
namespace {

void TypeInto(HWND box, const Text& text) {
  const HWND edit = ::GetWindow(box, GW_CHILD);
  ASSERT_NE(edit, nullptr) << "the box has no edit field";
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  for (const char16_t c : text) ::SendMessageW(edit, WM_CHAR, c, 1);
}

TEST(LanguageTyping, TextPutIntoTheBoxSwitchesNothing) {
  const struct {
    const char* how;
    void (*put)(WizardProcess&, const Text&);
  } ways[] = {
      {"WM_SETTEXT", [](WizardProcess& w, const Text& t) { w.SetText(id::kLanguages, t); }},
      {"typed", [](WizardProcess& w, const Text& t) { TypeInto(w.Control(id::kLanguages), t); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Medium medium;
    WizardProcess wizard(medium);
    ASSERT_NE(wizard.Window(), nullptr);
    way.put(wizard, u"ENG");
    // A message sent afterwards is handled after anything the text may have started.
    ::SendMessageW(wizard.Window(), WM_NULL, 0, 0);
    EXPECT_EQ(wizard.TextOf(id::kLanguages), u"ENG");
    ExpectWindowShows(wizard, u"KelvoInstall.ntv.lng");
    EXPECT_TRUE(wizard.NoDialog());
  }
}

}  // namespace
}  // namespace kelvo::test
