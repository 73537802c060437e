// The task dialog on the real API (comctl32 version 6), shown on this thread and found and
// pressed from another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/MessageDialogs.h"
#include "support/NativeStrings.h"
#include "win32/dialogs/DialogDriver.h"
#include "win32/dialogs/Win32DialogPresenter.h"
#include "wizard/strings/ResourceStrings.h"

namespace kelvo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class TaskDialogTest : public testing::Test {
 protected:
  // The presenter and strings are declared before dialogs because members are built in declaration
  // order and dialogs is built from both.
  win32::Win32DialogPresenter presenter;
  test::NativeStrings strings;
  MessageDialogs dialogs{presenter, strings};

  // Only the buttons and the action vary. Instruction, content, question icon and the final
  // argument 1 stay fixed, and the window is looked for under the title "Auswahl".
  test::DriveResult Question(std::uint8_t buttons, const std::function<void(HWND)>& act) {
    return test::Drive(
        L"Auswahl",
        [&] {
          return dialogs.ShowTaskDlg(u"Abbrechen?", {}, u"Wirklich?", u"", u"", tiQuestion, buttons,
                                     1);
        },
        act);
  }
};

// Each close request is sent (handled before the call returns), then a button is clicked: the
// code tells which of the two ended the dialog.
struct CloseCase {
  const char* name;
  std::uint8_t buttons;
  std::function<void(HWND)> attempt;
  // The result the dialog must return: 7 is the code the "&Nein" click yields, 2 the code a close
  // request yields when a cancel button is present.
  int code;
};

// Test output prints only the case's name for a parameter, not its function or numbers.
void PrintTo(const CloseCase& c, std::ostream* os) {
  *os << c.name;
}

class CloseRequests : public TaskDialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRequests, EndTheDialogOnlyWithCancel) {
  // The attempt goes first, then "&Nein" is clicked. For CloseWithoutCancel the expected 7 means
  // WM_CLOSE left the dialog open, and for CloseWithCancel the expected 2 means the close itself
  // ended it.
  const auto result = Question(GetParam().buttons, [](HWND dialog) {
    GetParam().attempt(dialog);
    test::ClickButton(dialog, L"&Nein");
  });
  // Every case is ended by a person's action, whether the close request or the click.
  EXPECT_TRUE(result.closedByPerson);
  EXPECT_EQ(result.code, GetParam().code);
}

void Close(HWND dialog) {
  ::SendMessageW(dialog, WM_CLOSE, 0, 0);
}
// Sends the system command that Alt+F4 raises, rather than pressing the keys.
void AltF4(HWND dialog) {
  ::SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}
void Escape(HWND dialog) {
  test::PressKey(dialog, VK_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseRequests,
    testing::Values(CloseCase{"CloseWithoutCancel", cbYes | cbNo, Close, 7},
                    CloseCase{"AltF4WithoutCancel", cbYes | cbNo, AltF4, 7},
                    CloseCase{"EscapeWithoutCancel", cbYes | cbNo, Escape, 7},
                    CloseCase{"CloseWithCancel", cbYes | cbNo | cbCancel, Close, 2},
                    CloseCase{"AltF4WithCancel", cbYes | cbNo | cbCancel, AltF4, 2}),
    [](const auto& p) { return std::string(p.param.name); });

// Enter ends the dialog through the default button, so the later "&Nein" click does not change the
// code 6 that "&Ja" returns.
TEST_F(TaskDialogTest, EnterPressesTheDefaultYes) {
  const auto result = Question(cbYes | cbNo, [](HWND dialog) {
    test::PressKey(dialog, VK_RETURN);
    test::ClickButton(dialog, L"&Nein");
  });
  EXPECT_EQ(result.seen.defaultButton, L"&Ja");
  EXPECT_EQ(result.seen.focused, L"&Ja");
  EXPECT_EQ(result.code, 6);
}

// Each caption gets a fresh dialog. 0x3F sets the six lowest button bits, so all six buttons
// appear, and the list below is their bit order.
TEST_F(TaskDialogTest, EveryCommonButtonInBitOrderReturnsItsCode) {
  const std::vector<std::pair<const wchar_t*, int>> buttons = {
      {L"OK", 1},        {L"&Ja", 6},          {L"&Nein", 7},
      {L"Abbrechen", 2}, {L"&Wiederholen", 4}, {L"&Abbrechen", 3}};
  for (const auto& [caption, code] : buttons) {
    const auto result = test::Drive(
        L"Warnung",
        [&] { return dialogs.ShowTaskDlg(u"i", {}, u"c", u"", u"", tiWarning, 0x3F, 2); },
        [&](HWND dialog) { test::ClickButton(dialog, caption); });
    EXPECT_EQ(result.code, code) << caption;
    // The list and the default button are checked on every pass, so each fresh dialog is built the
    // same way whichever button is pressed.
    EXPECT_THAT(result.seen.buttons,
                ElementsAre(L"OK", L"&Ja", L"&Nein", L"Abbrechen", L"&Wiederholen", L"&Abbrechen"));
    EXPECT_EQ(result.seen.defaultButton, L"Abbrechen");
  }
}

TEST_F(TaskDialogTest, DetailsStartCollapsedAndOpenWithTheExpandControl) {
  bool shownAfterExpanding = false;
  const auto result = test::Drive(
      L"Fehler",
      [&] {
        return dialogs.ShowTaskDlg(u"Fehler!", {}, u"Inhalt", u"Einzelheiten", u"Fußzeile", tiError,
                                   cbOK, 1);
      },
      [&](HWND dialog) {
        // The expander is found by its caption with an empty class name and clicked with BM_CLICK.
        // The later lookup then shows whether the details became a child window.
        HWND expander = test::FindChild(dialog, L"", L"Details einblenden");
        ASSERT_NE(expander, nullptr);
        ::SendMessageW(expander, BM_CLICK, 0, 0);
        shownAfterExpanding = test::FindChild(dialog, L"", L"Einzelheiten") != nullptr;
        test::ClickButton(dialog, L"OK");
      });
  EXPECT_EQ(result.code, 1);
  // The snapshot in result.seen lacks the details while the later lookup finds them, so they start
  // collapsed; the footer is visible from the start.
  EXPECT_FALSE(test::HasVisibleText(result.seen, L"Einzelheiten"));
  EXPECT_TRUE(test::HasVisibleText(result.seen, L"Fußzeile"));
  EXPECT_TRUE(shownAfterExpanding);
}

// The wizard's calls, with the program's German texts, as the operator meets them.
struct WizardCall {
  const char* name;
  std::function<int(MessageDialogs&, const StringSource&)> show;
  const wchar_t* title;
  // Every text listed here must be found in a visible control. CancelQuestionNo lists only the
  // instruction, because the content is already checked by the Yes case.
  std::vector<std::wstring> texts;  // each shown by a visible control
  std::vector<std::wstring> buttons;
  // Caption of the button the dialog marks as default, compared with the exact ampersand.
  const wchar_t* defaultButton;
  // The button clicked to end the dialog; code is what that click must return.
  const wchar_t* press;
  int code;
};

void PrintTo(const WizardCall& c, std::ostream* os) {
  *os << c.name;
}

class WizardCalls : public TaskDialogTest, public testing::WithParamInterface<WizardCall> {};

TEST_P(WizardCalls, ShowTheirTextsAndReturnTheButtonPressed) {
  const WizardCall& call = GetParam();
  const auto result = test::Drive(
      call.title, [&] { return call.show(dialogs, strings); },
      [&](HWND dialog) { test::ClickButton(dialog, call.press); });
  // Stops here when the window was never found, since the checks below would then only compare
  // empty captures.
  ASSERT_TRUE(result.seen.found);
  for (const auto& text : call.texts) EXPECT_TRUE(test::HasVisibleText(result.seen, text)) << text;
  EXPECT_THAT(result.seen.buttons, ElementsAreArray(call.buttons));
  EXPECT_EQ(result.seen.defaultButton, call.defaultButton);
  EXPECT_EQ(result.code, call.code);
}

// Loads the instruction, content and expanded text from the string source. An expanded id of 0
// gives an empty Text instead of loading id 0, so no expander appears. The footer stays empty and
// the final argument is 1.
int Task(MessageDialogs& d, const StringSource& s, int instruction, int content, int expanded,
         std::uint8_t icon, std::uint8_t buttons) {
  return d.ShowTaskDlg(s.Load(instruction), {}, s.Load(content),
                       expanded == 0 ? Text() : s.Load(expanded), u"", icon, buttons, 1);
}

// The shared second line of both missing-setup messages, joined after a CR LF.
const std::wstring kFileLine = L"Diese Datei muss sich im angegebenen Verzeichnis befinden.";

INSTANTIATE_TEST_SUITE_P(
    Table, WizardCalls,
    testing::Values(
        WizardCall{"CancelQuestionYes",
                   [](auto& d, const auto& s) {
                     return Task(d, s, res::kCancelInstruction, res::kCancelContent, 0, tiQuestion,
                                 cbYes | cbNo);
                   },
                   L"Auswahl",
                   {L"Abbrechen?", L"Wollen Sie das Installationsprogramm wirklich abbrechen?"},
                   {L"&Ja", L"&Nein"},
                   L"&Ja",
                   L"&Ja",
                   6},
        WizardCall{"CancelQuestionNo",
                   [](auto& d, const auto& s) {
                     return Task(d, s, res::kCancelInstruction, res::kCancelContent, 0, tiQuestion,
                                 cbYes | cbNo);
                   },
                   L"Auswahl",
                   {L"Abbrechen?"},
                   {L"&Ja", L"&Nein"},
                   L"&Ja",
                   L"&Nein",
                   7},
        WizardCall{
            "NoDirectoryGiven",
            [](auto& d, const auto& s) {
              return Task(d, s, res::kErrorInstruction, res::kEmptyPathContent, 0, tiError, cbOK);
            },
            L"Fehler",
            {L"Fehler!", L"Das Verzeichnis für die Datenbank-Dateien muss angegeben werden!"},
            {L"OK"},
            L"OK",
            L"OK",
            1},
        WizardCall{"CreateDirectoryQuestion",
                   [](auto& d, const auto& s) {
                     return Task(d, s, res::kMissingDirInstruction, res::kMissingDirContent, 0,
                                 tiQuestion, cbYes | cbNo);
                   },
                   L"Auswahl",
                   {L"Verzeichnis existiert nicht!",
                    L"Das Verzeichnis für die Datenbank-Dateien existiert nicht! Soll es angelegt "
                    L"werden?"},
                   {L"&Ja", L"&Nein"},
                   L"&Ja",
                   L"&Ja",
                   6},
        WizardCall{
            "CreateDirectoryFailed",
            [](auto& d, const auto& s) {
              // With an expanded text the dialog shows the "Details einblenden" control, which is
              // why that caption is among the visible texts while the details themselves are not.
              return Task(d, s, res::kErrorInstruction, res::kCreateDirFailedContent,
                          res::kCreateDirFailedExpanded, tiError, cbOK);
            },
            L"Fehler",
            {L"Fehler!", L"Das Verzeichnis für die Datenbank-Dateien konnte nicht angelegt werden!",
             L"Details einblenden"},
            {L"OK"},
            L"OK",
            L"OK",
            1},
        WizardCall{"ConfigProgramMissing",
                   [](auto& d, const auto& s) {
                     // The program name is put in front of the loaded string, and the message must
                     // read as one sentence.
                     return d.ShowMessageDlg(u"KelvoConfig.exe" + s.Load(res::kConfigNotFound), {},
                                             mtError, mbOK, 0);
                   },
                   L"Fehler",
                   {L"KelvoConfig.exe wurde nicht gefunden! Bitte aus Startmenü heraus starten!"},
                   {L"OK"},
                   L"OK",
                   L"OK",
                   1},
        WizardCall{"SetupMissing",
                   [](auto& d, const auto& s) {
                     // This string already carries its path "Setup\Setup" and gets no arguments,
                     // while the next case gets its installer path from the argument list.
                     return d.ShowMessageDlg(s.Load(res::kSetupNotFound), {}, mtError, mbOK, 0);
                   },
                   L"Fehler",
                   {L"Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden!\r\n" + kFileLine},
                   {L"OK"},
                   L"OK",
                   L"OK",
                   1},
        WizardCall{"SqlInstallerMissing",
                   [](auto& d, const auto& s) {
                     return d.ShowMessageDlg(s.Load(res::kSqlSetupNotFound),
                                             {u"SqlExpressX64\\SQLEXPR_x64_DEU.exe"}, mtError, mbOK,
                                             0);
                   },
                   L"Fehler",
                   {L"Das Setup-Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" wurde nicht "
                    L"gefunden!\r\n" +
                    kFileLine},
                   {L"OK"},
                   L"OK",
                   L"OK",
                   1}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo
