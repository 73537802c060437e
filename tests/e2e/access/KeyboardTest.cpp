// The keyboard alone: the whole wizard with real key strokes, the dialogs answered by keys, and
// the access letters that Alt shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AccessFixture.h"
#include "support/ScreenPicture.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

class PersonAtTheKeyboard : public PersonAtTheWizard {
 protected:
  // Waits for the dialog with this title, answers it with a key and waits until it is gone.
  void AnswerByKey(const wchar_t* title, const std::string& key) {
    const HWND dialog = Dialog(title);
    ASSERT_NE(dialog, nullptr) << "no dialog";
    ASSERT_TRUE(PressKeys(key, Gone(dialog)));
  }
};

TEST_F(PersonAtTheKeyboard, DoesTheWholeWizard) {
  // The language box has the focus: the arrows pick a language, the texts follow at once.
  ASSERT_TRUE(
      WaitUntil([&] { return ::IsChild(Control(id::kLanguages), FocusedWindow(Window())); }, 3000));
  const auto caption = [this](const char16_t* text) {
    return Until("the caption " + TextToUtf8(text),
                 [this, text] { return Wizard().TextOf(id::kWelcomeNext) == text; });
  };
  EXPECT_TRUE(PressKeys("Down", caption(u"Next")));
  ASSERT_TRUE(PressKeys("Up", caption(u"Weiter")));

  // Escape asks the cancel question; No keeps the page.
  ASSERT_TRUE(PressKeys("Escape", DialogShown(L"Auswahl")));
  AnswerByKey(L"Auswahl", "alt+n");
  EXPECT_EQ(Wizard().Page(), WizardPage::Welcome);

  // Enter goes forward; the page's box takes the focus and Space toggles it.
  ASSERT_TRUE(PressKeys("Return", OnPage(WizardPage::ProgramFiles)));
  EXPECT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoProgramFiles); }, 3000));
  const auto checked = [this](bool shown) {
    return Until(shown ? "the box checked" : "the box cleared",
                 [this, shown] { return Wizard().Checked(id::kNoProgramFiles) == shown; });
  };
  EXPECT_TRUE(PressKeys("space", checked(true)));
  EXPECT_TRUE(PressKeys("space", checked(false)));

  // Alt + the underlined letters: back and forward again.
  ASSERT_TRUE(PressKeys("alt+z", OnPage(WizardPage::Welcome)));
  ASSERT_TRUE(PressKeys("alt+w", OnPage(WizardPage::ProgramFiles)));
  ASSERT_TRUE(PressKeys("Return", OnPage(WizardPage::SqlServer)));

  // Enter with the path still empty: the error, closed with Enter, and the keyboard is in the
  // path field, where the fault is; Shift+Tab goes back to the opt-out box.
  EXPECT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoSqlServer); }, 3000));
  const HWND pathEdit = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  ASSERT_TRUE(PressKeys("Return", DialogShown(L"Fehler")));
  AnswerByKey(L"Fehler", "Return");
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == pathEdit; }, 3000));
  EXPECT_TRUE(PressKeys("shift+Tab", FocusMoved(Window())));

  // The tab order: the opt-out box, the version group, the path field.
  EXPECT_TRUE(PressKeys("shift+Tab", FocusOnControl(id::kNoSqlServer)));
  EXPECT_TRUE(PressKeys("Tab", FocusOnControl(id::kVersion64)));
  EXPECT_TRUE(PressKeys("Up", Until("the 32-bit server chosen",
                                    [this] { return Wizard().Checked(id::kVersion32); })));
  EXPECT_FALSE(Wizard().Checked(id::kVersion64));
  EXPECT_EQ(FocusedWindow(Window()), Control(id::kVersion32));
  EXPECT_TRUE(PressKeys("Down", Until("the 64-bit server chosen",
                                      [this] { return Wizard().Checked(id::kVersion64); })));
  const HWND edit = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  EXPECT_TRUE(PressKeys("Tab", FocusOn(Window(), edit)));

  // An empty path and Enter in the field: the error, closed with Enter.
  ASSERT_TRUE(PressKeys("Return", DialogShown(L"Fehler")));
  AnswerByKey(L"Fehler", "Return");
  EXPECT_EQ(Wizard().Page(), WizardPage::SqlServer);

  // A new folder typed into the field; Enter there, and Enter answers the creation question
  // with its default, Yes.
  const Text folder = medium_ / u"Datenbank";
  ::SetFocus(nullptr);
  EXPECT_TRUE(PressKeys("shift+Tab", FocusMoved(Window())));
  EXPECT_TRUE(PressKeys("Tab", FocusOn(Window(), edit)));
  ASSERT_TRUE(TypeText(TextToUtf8(folder), Until("the folder typed", [&] {
                         return Wizard().TextOf(id::kDatabasePath) == folder;
                       })));
  ASSERT_TRUE(PressKeys("Return", DialogShown(L"Auswahl")));
  AnswerByKey(L"Auswahl", "Return");
  ASSERT_TRUE(Reaches(WizardPage::Start));
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_TRUE(Wizard().Checked(id::kSqlServer));

  // Enter installs; the finished page follows once the stubs have run.
  EXPECT_TRUE(PressKeys(
      "Return",
      Until(
          "the finished page", [this] { return Wizard().Page() == WizardPage::Finished; }, 60000)));
}

int DarkPixels(const Picture& picture) {
  int count = 0;
  for (const bool dark : picture.dark) count += dark ? 1 : 0;
  return count;
}

// The user's choice of always seeing the access letters, off for the programs started while it
// lives; the earlier choice comes back.
class KeyboardCuesHidden {
 public:
  KeyboardCuesHidden() {
    ::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &earlier_, 0);
    Set(FALSE);
  }
  ~KeyboardCuesHidden() { Set(earlier_); }
  KeyboardCuesHidden(const KeyboardCuesHidden&) = delete;
  KeyboardCuesHidden& operator=(const KeyboardCuesHidden&) = delete;

 private:
  static void Set(BOOL shown) {
    ::SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0,
                            reinterpret_cast<void*>(static_cast<INT_PTR>(shown)),
                            SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  }
  BOOL earlier_ = FALSE;
};

class PersonWhoHidesTheCues : public PersonAtTheKeyboard {
 protected:
  void SetUp() override {
    hidden_ = std::make_unique<KeyboardCuesHidden>();
    PersonAtTheKeyboard::SetUp();
  }
  void TearDown() override {
    PersonAtTheKeyboard::TearDown();
    hidden_.reset();
  }
  std::unique_ptr<KeyboardCuesHidden> hidden_;
};

// The access letters are underlined only once Alt has been pressed, the system's rule, and Alt
// alone takes no key that follows.
TEST_F(PersonWhoHidesTheCues, AltShowsTheAccessLetters) {
  const RECT button = Wizard().ScreenRect(id::kWelcomeNext);
  const Picture before = Capture(button);
  Picture after;
  EXPECT_TRUE(PressKeys("alt", Until("the button drawn anew", [&] {
                          after = Capture(button);
                          return !(after == before);
                        })));
  EXPECT_GT(DarkPixels(after), DarkPixels(before)) << "no underline drawn";
  EXPECT_TRUE(PressKeys("Return", OnPage(WizardPage::ProgramFiles)));
}

TEST_F(PersonAtTheKeyboard, EscapeAndYesEndTheProgram) {
  ASSERT_TRUE(PressKeys("Escape", DialogShown(L"Auswahl")));
  EXPECT_TRUE(PressKeys(
      "Return", Until(
                    "the program ended", [this] { return Wizard().WaitForExit(0); }, 10000)));
}

// The access letters follow the language, and keys do nothing while a dialog is up.
TEST_F(PersonAtTheKeyboard, AccessLettersFollowTheLanguageAndWaitForTheDialog) {
  Wizard().PickLanguage(u"ENG");
  ActivateByStrip();
  ASSERT_TRUE(PressKeys("alt+n", OnPage(WizardPage::ProgramFiles)));  // "Next"
  ASSERT_TRUE(PressKeys("alt+b", OnPage(WizardPage::Welcome)));       // "Back"

  ASSERT_TRUE(PressKeys("Escape", DialogShown(L"Auswahl")));
  // Meant for the wizard, taken by the dialog: the page stays.
  AnswerByKey(L"Auswahl", "alt+n");
  EXPECT_EQ(Wizard().Page(), WizardPage::Welcome);
  EXPECT_FALSE(AnyDialog(Wizard()));
}

}  // namespace
}  // namespace kelvo::test
