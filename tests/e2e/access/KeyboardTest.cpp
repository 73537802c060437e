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
    PressKeys(key);
    ASSERT_TRUE(WaitForWindowGone(dialog, 5000));
  }
};

TEST_F(PersonAtTheKeyboard, DoesTheWholeWizard) {
  // The language box has the focus: the arrows pick a language, the texts follow at once.
  ASSERT_TRUE(
      WaitUntil([&] { return ::IsChild(Control(id::kLanguages), FocusedWindow(Window())); }, 3000));
  PressKeys("Down");
  EXPECT_TRUE(WaitUntil([&] { return Wizard().TextOf(id::kWelcomeNext) == u"Next"; }, 5000));
  PressKeys("Up");
  ASSERT_TRUE(WaitUntil([&] { return Wizard().TextOf(id::kWelcomeNext) == u"Weiter"; }, 5000));

  // Escape asks the cancel question; No keeps the page.
  PressKeys("Escape");
  AnswerByKey(L"Auswahl", "alt+n");
  EXPECT_EQ(Wizard().Page(), WizardPage::Welcome);

  // Enter goes forward; the page's box takes the focus and Space toggles it.
  PressKeys("Return");
  ASSERT_TRUE(Reaches(WizardPage::ProgramFiles));
  EXPECT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoProgramFiles); }, 3000));
  PressKeys("space");
  EXPECT_TRUE(WaitUntil([&] { return Wizard().Checked(id::kNoProgramFiles); }, 3000));
  PressKeys("space");
  EXPECT_TRUE(WaitUntil([&] { return !Wizard().Checked(id::kNoProgramFiles); }, 3000));

  // Alt + the underlined letters: back and forward again.
  PressKeys("alt+z");
  ASSERT_TRUE(Reaches(WizardPage::Welcome));
  PressKeys("alt+w");
  ASSERT_TRUE(Reaches(WizardPage::ProgramFiles));
  PressKeys("Return");
  ASSERT_TRUE(Reaches(WizardPage::SqlServer));

  // Enter with the path still empty: the error, closed with Enter, and the keyboard is in the
  // path field, where the fault is; Shift+Tab goes back to the opt-out box.
  EXPECT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoSqlServer); }, 3000));
  const HWND pathEdit = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  PressKeys("Return");
  AnswerByKey(L"Fehler", "Return");
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == pathEdit; }, 3000));
  PressKeys("shift+Tab");
  PressKeys("shift+Tab");

  // The tab order: the opt-out box, the version group, the path field.
  EXPECT_TRUE(
      WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kNoSqlServer); }, 3000));
  PressKeys("Tab");
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == Control(id::kVersion64); }, 3000));
  PressKeys("Up");
  EXPECT_TRUE(WaitUntil([&] { return Wizard().Checked(id::kVersion32); }, 3000));
  EXPECT_FALSE(Wizard().Checked(id::kVersion64));
  EXPECT_EQ(FocusedWindow(Window()), Control(id::kVersion32));
  PressKeys("Down");
  EXPECT_TRUE(WaitUntil([&] { return Wizard().Checked(id::kVersion64); }, 3000));
  PressKeys("Tab");
  const HWND edit = ::GetWindow(Control(id::kDatabasePath), GW_CHILD);
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == edit; }, 3000));

  // An empty path and Enter in the field: the error, closed with Enter.
  PressKeys("Return");
  AnswerByKey(L"Fehler", "Return");
  EXPECT_EQ(Wizard().Page(), WizardPage::SqlServer);

  // A new folder typed into the field; Enter there, and Enter answers the creation question
  // with its default, Yes.
  const Text folder = medium_ / u"Datenbank";
  ::SetFocus(nullptr);
  PressKeys("shift+Tab");
  PressKeys("Tab");
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(Window()) == edit; }, 3000));
  TypeText(TextToUtf8(folder));
  ASSERT_EQ(Wizard().TextOf(id::kDatabasePath), folder);
  PressKeys("Return");
  AnswerByKey(L"Auswahl", "Return");
  ASSERT_TRUE(Reaches(WizardPage::Start));
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_TRUE(Wizard().Checked(id::kSqlServer));

  // Enter installs; the finished page follows once the stubs have run.
  PressKeys("Return");
  EXPECT_TRUE(WaitUntil([&] { return Wizard().Page() == WizardPage::Finished; }, 60000));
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
  RECT button{};
  ::GetWindowRect(Control(id::kWelcomeNext), &button);
  const Picture before = Capture(button);
  PressKeys("alt");
  Picture after;
  EXPECT_TRUE(WaitUntil(
      [&] {
        after = Capture(button);
        return !(after == before);
      },
      3000));
  EXPECT_GT(DarkPixels(after), DarkPixels(before)) << "no underline drawn";
  PressKeys("Return");
  EXPECT_TRUE(Reaches(WizardPage::ProgramFiles));
}

TEST_F(PersonAtTheKeyboard, EscapeAndYesEndTheProgram) {
  PressKeys("Escape");
  const HWND question = Dialog(L"Auswahl");
  ASSERT_NE(question, nullptr);
  PressKeys("Return");
  EXPECT_TRUE(Wizard().WaitForExit(10000));
}

// The access letters follow the language, and keys do nothing while a dialog is up.
TEST_F(PersonAtTheKeyboard, AccessLettersFollowTheLanguageAndWaitForTheDialog) {
  Wizard().PickLanguage(u"ENG");
  ActivateByStrip();
  PressKeys("alt+n");  // "Next"
  ASSERT_TRUE(Reaches(WizardPage::ProgramFiles));
  PressKeys("alt+b");  // "Back"
  ASSERT_TRUE(Reaches(WizardPage::Welcome));

  PressKeys("Escape");
  // Meant for the wizard, taken by the dialog: the page stays.
  AnswerByKey(L"Auswahl", "alt+n");
  EXPECT_EQ(Wizard().Page(), WizardPage::Welcome);
  EXPECT_FALSE(AnyDialog(Wizard()));
}

}  // namespace
}  // namespace kelvo::test
