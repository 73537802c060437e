// Switching the interface language as a person does, with the language box on the welcome page.
#include <gtest/gtest.h>

#include "dialogs/DialogStrings.h"
#include "e2e/language/ShippedTexts.h"
#include "support/Medium.h"
#include "support/PageWalk.h"
#include "support/WindowFinder.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo::test {
namespace {

constexpr TextView kNative = u"KelvoInstall.ntv.lng";
constexpr TextView kEnglish = u"KelvoInstall.ENG.lng";
constexpr TextView kItalian = u"KelvoInstall.IT.lng";

TEST(LanguageSwitch, EachPickShowsEveryTextOfItsLanguageAtOnce) {
  Medium medium;
  AddTheInstallers(medium);
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  {
    SCOPED_TRACE("at start");
    ExpectWindowShows(wizard, kNative);
  }
  // Each pick changes the language, except the repeated ones, which apply it again.
  const struct {
    const char16_t* entry;
    TextView file;
  } picks[] = {
      {u"ENG", kEnglish}, {u"IT", kItalian}, {u"ENG", kEnglish}, {u"ENG", kEnglish},
      {u"DEU", kNative},  {u"IT", kItalian}, {u"DEU", kNative},  {u"DEU", kNative},
  };
  for (const auto& pick : picks) {
    SCOPED_TRACE(TextToUtf8(pick.entry));
    wizard.PickLanguage(pick.entry);
    // Read at once: the switch is complete when the pick's handler returns.
    ExpectWindowShows(wizard, pick.file);
    EXPECT_EQ(wizard.TextOf(id::kLanguages), pick.entry);
    EXPECT_TRUE(wizard.NoDialog());
  }
  // Pages shown for the first time after a switch come up in the language picked.
  wizard.PickLanguage(u"IT");
  WalkToTheStartPage(wizard, medium, [&] { ExpectWindowShows(wizard, kItalian); });
  EXPECT_EQ(wizard.Page(), WizardPage::Start);
}

bool Shows(HWND dialog, const Text& text) {
  for (const auto& child : Children(dialog)) {
    if (child.visible && child.text == win32::Wide(text)) return true;
  }
  return false;
}

TEST(LanguageSwitch, TheCancelQuestionFollowsTheLanguageUnderItsGermanTitle) {
  Medium medium;
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  for (const auto& [entry, file] :
       {std::pair{u"ENG", kEnglish}, {u"IT", kItalian}, {u"DEU", kNative}}) {
    SCOPED_TRACE(TextToUtf8(entry));
    wizard.PickLanguage(entry);
    wizard.Click(id::kClose);
    const HWND question = wizard.WaitForDialog(u"Auswahl");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(Shows(question, StringText(file, res::kCancelInstruction)));
    EXPECT_TRUE(Shows(question, StringText(file, res::kCancelContent)));
    const Text yes = StringText(file, res::kButtonYes);
    const Text no = StringText(file, res::kButtonNo);
    EXPECT_EQ(ButtonCaptions(question),
              (std::vector<std::wstring>{win32::Wide(yes), win32::Wide(no)}));
    // No: the wizard stays, in the same language.
    ASSERT_TRUE(ClickButton(question, win32::Wide(no)));
    ASSERT_TRUE(WaitForWindowGone(question));
    EXPECT_FALSE(wizard.WaitForExit(0));
    EXPECT_EQ(wizard.Page(), WizardPage::Welcome);
  }
}

}  // namespace
}  // namespace kelvo::test
