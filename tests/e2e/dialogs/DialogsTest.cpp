// The wizard's questions and error messages as the operator meets them: title, texts, icon,
// buttons and what each answer does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <shlobj.h>

#include "support/DialogView.h"
#include "support/Medium.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"
#include "support/WizardProcess.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

using testing::ElementsAreArray;

using Opening = void (*)(WizardProcess&, const Medium&);

// What an answer leads to: the program ends, or the wizard shows this page.
struct Outcome {
  const wchar_t* button;
  bool ends;
  WizardPage page;
};

struct DialogCall {
  const char* name;
  Opening open;  // leads the wizard to the dialog
  const wchar_t* title;
  std::vector<std::wstring> texts;  // each shown by a visible control
  ShownIcon icon;
  std::vector<std::wstring> buttons;  // left to right
  const wchar_t* defaultButton;
  std::vector<Outcome> answers;
};

void PrintTo(const DialogCall& call, std::ostream* os) {
  *os << call.name;
}

// Clicks the controls in list order, each id being a control on the page that the previous click
// led to.
void Walk(WizardProcess& wizard, std::initializer_list<int> clicks) {
  for (int control : clicks) wizard.Click(control);
}

// On the database-server page, with the 64-bit installer folder in the medium.
void ToServerPage(WizardProcess& wizard, const Medium& medium) {
  medium.AddFolder(u"SqlExpressX64");
  Walk(wizard, {id::kWelcomeNext, id::kNext2});
}

// A path below a file: the creation question, then Yes, so that the creation fails.
void OpenCreationError(WizardProcess& wizard, const Medium& medium) {
  ToServerPage(wizard, medium);
  // A file named Block sits where a folder would have to be, so Block\Neu cannot be created and
  // the Yes answer leads to the creation error.
  medium.WriteFile(u"Block", "in the way");
  wizard.SetText(id::kDatabasePath, medium / u"Block\\Neu");
  Press(wizard, id::kNext3);
  // The question comes first. The error dialog that Yes leads to is left for the caller to wait
  // for.
  const HWND question = wizard.WaitForDialog(u"Auswahl");
  // A failed ASSERT here only returns from this function, so callers must check for it: Open
  // through HasFatalFailure, the details test through ASSERT_NO_FATAL_FAILURE.
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(Answer(question, L"&Ja"));
}

// The wizard looks for its configuration program below Program Files; the test prefix has none
// unless something put one there.
bool ConfigurationProgramInstalled() {
  wchar_t folder[MAX_PATH] = {};
  // When the folder cannot be found, the program counts as absent, so the
  // ConfigurationProgramMissing row runs instead of skipping.
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, folder))) return false;
  // A program below any one of the three product folders counts as installed.
  for (const wchar_t* product : {L"Kelvo", L"Tarvok", L"Quendo"}) {
    const std::wstring path =
        std::wstring(folder) + L"\\Brenholt\\" + product + L"\\KelvoConfig.exe";
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  }
  return false;
}

// Each row becomes one instance of both parameterized tests. The rows' names must be unique and
// use only letters, digits and underscores, because they become the test names.
const DialogCall kCalls[] = {
    {"CancelQuestion",
     [](WizardProcess& wizard, const Medium&) { Press(wizard, id::kClose); },
     L"Auswahl",
     {L"Abbrechen?", L"Wollen Sie das Installationsprogramm wirklich abbrechen?"},
     ShownIcon::Question,
     {L"&Ja", L"&Nein"},
     L"&Ja",
     {{L"&Ja", true, WizardPage::None}, {L"&Nein", false, WizardPage::Welcome}}},
    {"EmptyPath",
     [](WizardProcess& wizard, const Medium& medium) {
       ToServerPage(wizard, medium);
       // The database path is still empty when Next is pressed, which is what brings up this
       // error.
       Press(wizard, id::kNext3);
     },
     L"Fehler",
     {L"Fehler!", L"Das Verzeichnis für die Datenbank-Dateien muss angegeben werden!"},
     ShownIcon::Error,
     {L"OK"},
     L"OK",
     {{L"OK", false, WizardPage::SqlServer}}},
    {"CreationQuestion",
     [](WizardProcess& wizard, const Medium& medium) {
       ToServerPage(wizard, medium);
       // A folder that does not yet exist below the fresh medium, so the wizard asks whether to
       // create it.
       wizard.SetText(id::kDatabasePath, medium / u"Neu");
       Press(wizard, id::kNext3);
     },
     L"Auswahl",
     {L"Verzeichnis existiert nicht!",
      L"Das Verzeichnis für die Datenbank-Dateien existiert nicht! Soll es angelegt werden?"},
     ShownIcon::Question,
     {L"&Ja", L"&Nein"},
     L"&Ja",
     {{L"&Ja", false, WizardPage::Start}, {L"&Nein", false, WizardPage::SqlServer}}},
    {"CreationError",
     OpenCreationError,
     L"Fehler",
     {L"Fehler!", L"Das Verzeichnis für die Datenbank-Dateien konnte nicht angelegt werden!"},
     ShownIcon::Error,
     {L"OK"},
     L"OK",
     {{L"OK", false, WizardPage::SqlServer}}},
    {"SetupProgramMissing",
     [](WizardProcess& wizard, const Medium&) {
       // No Setup stub was added to this medium, so Install finds no Setup\Setup.
       Walk(wizard, {id::kWelcomeNext, id::kNext2});
       Press(wizard, id::kInstall);
     },
     L"Fehler",
     {L"Das Setup-Programm \"Setup\\Setup\" wurde nicht gefunden!\r\nDiese Datei muss sich im "
      L"angegebenen Verzeichnis befinden."},
     ShownIcon::Error,
     {L"OK"},
     L"OK",
     {{L"OK", false, WizardPage::Start}}},
    {"SqlInstallerMissing",
     [](WizardProcess& wizard, const Medium& medium) {
       medium.AddFolder(u"SqlExpressX64");
       Walk(wizard, {id::kWelcomeNext, id::kNoProgramFiles, id::kNext2});
       // The medium's root exists, so no creation question comes between Next and Install. The
       // SqlExpressX64 folder exists but holds no installer.
       wizard.SetText(id::kDatabasePath, medium.Path());
       Walk(wizard, {id::kNext3});
       Press(wizard, id::kInstall);
     },
     L"Fehler",
     {L"Das Setup-Programm \"SqlExpressX64\\SQLEXPR_x64_DEU.exe\" wurde nicht gefunden!\r\n"
      L"Diese Datei muss sich im angegebenen Verzeichnis befinden."},
     ShownIcon::Error,
     {L"OK"},
     L"OK",
     {{L"OK", false, WizardPage::Start}}},
    {"ConfigurationProgramMissing",
     [](WizardProcess& wizard, const Medium&) {
       // If the program is installed, the wizard finds it and no error dialog appears. GTEST_SKIP
       // only leaves this lambda, so every caller checks IsSkipped afterwards.
       if (ConfigurationProgramInstalled()) {
         GTEST_SKIP() << "the prefix holds a KelvoConfig.exe below Program Files";
       }
       Walk(wizard, {id::kWelcomeNext, id::kNoProgramFiles, id::kNext2, id::kInstall});
       Press(wizard, id::kFinish);
     },
     L"Fehler",
     {L"KelvoConfig.exe wurde nicht gefunden! Bitte aus Startmenü heraus starten!"},
     ShownIcon::Error,
     {L"OK"},
     L"OK",
     {{L"OK", false, WizardPage::Finished}}},
};

// The medium and the wizard are optional so that Open can replace both for each answer tried.
class WizardDialog : public testing::TestWithParam<DialogCall> {
 protected:
  // Starts the wizard in a fresh medium and opens the dialog; nullptr when it did not appear.
  HWND Open() {
    // The old wizard was started on the old medium, so it is destroyed before emplace replaces
    // that medium.
    wizard.reset();
    medium.emplace();
    wizard.emplace(*medium);
    // A missing window means the wizard did not start; the caller's ASSERT_NE reports it.
    if (wizard->Window() == nullptr) return nullptr;
    GetParam().open(*wizard, *medium);
    // After a skip or a fatal failure inside open, there is no dialog to wait for.
    if (IsSkipped() || HasFatalFailure()) return nullptr;
    return wizard->WaitForDialog(win32::FromWide(GetParam().title));
  }

  // Declared before wizard, so the fixture destroys the wizard first and the medium after it.
  std::optional<Medium> medium;
  std::optional<WizardProcess> wizard;
};

TEST_P(WizardDialog, ShowsItsTitleTextsIconAndButtons) {
  const HWND dialog = Open();
  // This check comes before the assertion, so a skipped row is not reported as a missing dialog.
  if (IsSkipped()) return;
  ASSERT_NE(dialog, nullptr);
  const DialogView view = LookAt(dialog);
  const DialogCall& call = GetParam();
  for (const auto& text : call.texts) EXPECT_TRUE(view.Shows(text)) << text;
  EXPECT_EQ(view.icon, call.icon);
  // The comparison includes order, so the buttons must appear left to right exactly as listed.
  EXPECT_THAT(view.buttons, ElementsAreArray(call.buttons));
  EXPECT_EQ(view.defaultButton, call.defaultButton);
}

TEST_P(WizardDialog, EachButtonEndsItWithItsOwnOutcome) {
  for (const Outcome& outcome : GetParam().answers) {
    SCOPED_TRACE(testing::PrintToString(outcome.button));
    const HWND dialog = Open();
    // Return, not continue: a skip applies to every answer of the row.
    if (IsSkipped()) return;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Answer(dialog, outcome.button));
    // An answer that ends the program is judged only by the process exiting; its page is not read.
    if (outcome.ends) {
      EXPECT_TRUE(wizard->WaitForExit());
      continue;
    }
    // Settle comes before the checks, so a dialog or page change that follows the answer is
    // already visible when they run.
    Settle(*wizard);
    EXPECT_FALSE(AnyDialog(*wizard));
    EXPECT_EQ(wizard->Page(), outcome.page);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WizardDialog, testing::ValuesIn(kCalls),
                         [](const auto& param) { return std::string(param.param.name); });

// Linear lookup by name. An unknown name throws, and gtest reports the throw as a failure of the
// calling test.
const DialogCall& Call(std::string_view name) {
  for (const auto& call : kCalls) {
    if (call.name == name) return call;
  }
  throw std::invalid_argument("no dialog call " + std::string(name));
}

TEST(CreationError, ShowsItsDetailsOnlyWhenExpanded) {
  const std::wstring details =
      L"Vermutlich haben Sie kein Zugriffsrecht auf das Verzeichnis. Versuchen Sie, das "
      L"Verzeichnis manuell anzulegen. Lassen Sie sich die vollen Zugriffsrechte dafür "
      L"einrichten.";
  Medium medium;
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  ASSERT_NO_FATAL_FAILURE(OpenCreationError(wizard, medium));
  const HWND dialog = wizard.WaitForDialog(u"Fehler");
  ASSERT_NE(dialog, nullptr);
  // Before the expander is used, the details text must not be shown.
  EXPECT_FALSE(LookAt(dialog).Shows(details));

  const HWND expander = FindChild(dialog, L"", L"Details einblenden");
  ASSERT_NE(expander, nullptr);
  ::SendMessageW(expander, BM_CLICK, 0, 0);
  // Polled, because the expanded text may appear only after the click has been processed.
  EXPECT_TRUE(WaitUntil([&] { return LookAt(dialog).Shows(details); }));
  EXPECT_TRUE(Answer(dialog, L"OK"));
}

// Neither question offers Cancel, so no close request ends it: only its own buttons do.
TEST(Questions, IgnoreCloseRequests) {
  // A plain WM_CLOSE and the system close command that Alt+F4 sends are tried separately, each on
  // a fresh wizard.
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
  } requests[] = {{"close", WM_CLOSE, 0}, {"Alt+F4", WM_SYSCOMMAND, SC_CLOSE}};
  for (const char* name : {"CancelQuestion", "CreationQuestion"}) {
    for (const auto& request : requests) {
      SCOPED_TRACE(std::string(name) + ", " + request.name);
      Medium medium;
      WizardProcess wizard(medium);
      ASSERT_NE(wizard.Window(), nullptr);
      const DialogCall& call = Call(name);
      call.open(wizard, medium);
      const HWND dialog = wizard.WaitForDialog(win32::FromWide(call.title));
      ASSERT_NE(dialog, nullptr);

      ::SendMessageW(dialog, request.message, request.wParam, 0);
      Settle(wizard);
      // Still visible after Settle means the request did not end the dialog.
      EXPECT_TRUE(::IsWindowVisible(dialog));
      // Nein both dismisses the dialog and shows that it still answers its own buttons.
      EXPECT_TRUE(Answer(dialog, L"&Nein"));
    }
  }
}

TEST(Questions, EnterAnswersWithTheDefaultYes) {
  Medium medium;
  WizardProcess wizard(medium);
  ASSERT_NE(wizard.Window(), nullptr);
  Press(wizard, id::kClose);
  const HWND dialog = wizard.WaitForDialog(u"Auswahl");
  ASSERT_NE(dialog, nullptr);
  // Enter picks the default, Ja, which the CancelQuestion row lists as ending the program.
  PressKey(dialog, VK_RETURN);
  EXPECT_TRUE(wizard.WaitForExit());
}

// Escape presses the box's only button, OK, as the close box does.
TEST(MessageBoxes, EscapeAndTheCloseBoxPressOk) {
  for (const char* name :
       {"SetupProgramMissing", "SqlInstallerMissing", "ConfigurationProgramMissing"}) {
    const DialogCall& call = Call(name);
    for (const bool escape : {true, false}) {
      SCOPED_TRACE(std::string(name) + (escape ? ", Escape" : ", close box"));
      Medium medium;
      WizardProcess wizard(medium);
      ASSERT_NE(wizard.Window(), nullptr);
      call.open(wizard, medium);
      // Return ends the whole test. ConfigurationProgramMissing is the last name, so only its own
      // remaining cases are left out.
      if (IsSkipped()) return;
      const HWND dialog = wizard.WaitForDialog(win32::FromWide(call.title));
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(LookAt(dialog).closeBox);
      if (escape) {
        PressKey(dialog, VK_ESCAPE);
      } else {
        ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      // The box must be destroyed, not only hidden, before the page is read.
      EXPECT_TRUE(WaitForWindowGone(dialog));
      Settle(wizard);
      // Each of these rows has a single answer, OK, whose page is the one Escape and the close box
      // must also lead to.
      EXPECT_EQ(wizard.Page(), call.answers.front().page);
    }
  }
}

}  // namespace
}  // namespace kelvo::test
