// Unattended use as an administrator runs it: switches in, exit code and stand-ins' records out.
#include <gtest/gtest.h>

#include "e2e/run/RunFixture.h"
#include "support/RealInput.h"
#include "support/SavedRun.h"
#include "support/SeenBox.h"
#include "support/WindowFinder.h"
#include "unit/wizard/CaseName.h"
#include "win32/WideText.h"

namespace kelvo::test {
namespace {

struct QuietCase {
  const char* name;
  Text arguments;
  Environment environment;
  DWORD exitCode;
  std::vector<Text> started;  // the stand-ins in the order they ran
  bool setupPresent = true;
};

class QuietRun : public testing::TestWithParam<QuietCase> {};

TEST_P(QuietRun, EndsWithItsCodeAndNeverShowsAWindow) {
  const QuietCase& c = GetParam();
  // A run that goes on after a restart leaves its state and entry; they are put back.
  const SavedRunRestored savedRun;
  Medium medium;
  AddInstallers(medium);
  if (!c.setupPresent) medium.Remove(u"Setup\\Setup.exe");
  SwitchedRun run(medium, c.arguments, c.environment);

  std::vector<std::wstring> shown;
  EXPECT_EQ(run.WaitForEnd(&shown), c.exitCode);
  EXPECT_TRUE(shown.empty()) << "a window of class "
                             << TextToUtf8(win32::FromWide(shown[0].c_str()));
  std::vector<Text> started;
  for (const StubRecord& record : run.Log()) started.push_back(record.ProgramName());
  EXPECT_EQ(started, c.started);
}

const Text kSetup = u"Setup.exe";
const Text kSql64 = u"SQLEXPR_x64_DEU.exe";
const Text kSql86 = u"SQLEXPR_x86_DEU.exe";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Run, QuietRun, testing::Values(
  QuietCase{"Both", u"/quiet \"/datadir=%M%\\Daten neu\"", {}, 0, {kSetup, kSql64}},
  QuietCase{"DashAndCaseX86WithoutProgram", u"-QUIET /Program=No /SQL=X86 /datadir=%M%", {}, 0,
            {kSql86}},
  QuietCase{"RestartAsked", u"/quiet /sql=no", {{u"KELVO_STUB_SETUP_EXIT", u"3010"}}, 3010,
            {kSetup}},
  QuietCase{"SqlFails", u"/quiet /datadir=%M%", {{u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"1603"}},
            1603, {kSetup, kSql64}},
  QuietCase{"SqlCrashesAfterRestart", u"/quiet /datadir=%M% /skip=pending-restart",
            {{u"KELVO_STUB_SETUP_EXIT", u"3010"},
             {u"KELVO_STUB_SQLEXPR_X64_DEU_EXIT", u"3221225477"}}, 1603, {kSetup, kSql64}},
  QuietCase{"SetupMissing", u"/quiet /sql=no", {}, 1603, {}, false},
  QuietCase{"UnknownSwitch", u"/quiet /norestart", {}, 87, {}},
  QuietCase{"BadSqlValue", u"/quiet /sql=arm", {}, 87, {}},
  QuietCase{"NoLanguageFile", u"/quiet /sql=no /lang=FRA", {}, 87, {}},
  QuietCase{"ServerWithoutDataFolder", u"/quiet", {}, 87, {}},
  // A quiet intent in a spelling the program does not take, or another installer's silent
  // switch: refused, and nobody is left before a box.
  QuietCase{"PassiveUnknownSwitch", u"/passive /x", {}, 87, {}},
  QuietCase{"QuietWithAValue", u"/quiet:yes /sql=no", {}, 87, {}},
  QuietCase{"QuietDoubleSlash", u"//quiet /sql=no", {}, 87, {}},
  QuietCase{"NsisSilent", u"/S", {}, 87, {}},
  QuietCase{"MsiexecQuiet", u"/qn", {}, 87, {}},
  // Codes a deployment tool acts on end the run and the wizard with them.
  QuietCase{"RestartStartedStartsNothingMore", u"/quiet /datadir=%M%",
            {{u"KELVO_STUB_SETUP_EXIT", u"1641"}}, 1641, {kSetup}},
  QuietCase{"AnotherInstallationIsPassedOn", u"/quiet /datadir=%M%",
            {{u"KELVO_STUB_SETUP_EXIT", u"1618"}}, 1618, {kSetup}},
  QuietCase{"CancelledIsPassedOn", u"/quiet /sql=no", {{u"KELVO_STUB_SETUP_EXIT", u"1602"}},
            1602, {kSetup}}),
  CaseName<QuietCase>);
// clang-format on

TEST(QuietRunFolder, TheDataFolderIsCreatedAsThePageWould) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/quiet /program=no \"/datadir=%M%\\Neu\\Daten\"");
  ASSERT_EQ(run.WaitForEnd(), 0u);
  EXPECT_TRUE(IsFolder(medium / u"Neu\\Daten"));
  const auto log = run.Log();
  ASSERT_EQ(log.size(), 1u);
  const auto parameters = log[0].Parameters();
  EXPECT_NE(
      std::find(parameters.begin(), parameters.end(), u"/INSTANCEDIR=" + (medium / u"Neu\\Daten")),
      parameters.end());
}

TEST(PassiveRun, ShowsTheStartPageWithProgressAndClosesItself) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/passive /sql=no", {{u"KELVO_STUB_SETUP_SLEEP_MS", u"3000"}});
  WizardProcess& wizard = run.Wizard();
  ASSERT_NE(wizard.Window(), nullptr);
  EXPECT_EQ(wizard.Page(), WizardPage::Start) << "shown on the start page from the first";
  ASSERT_TRUE(WaitUntil([&] { return wizard.Visible(id::kWaitPanel); }));
  EXPECT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_EQ(wizard.TextOf(id::kRunStep),
            u"Schritt 1 von 1: Die Programmdateien werden installiert …");
  EXPECT_EQ(run.WaitForEnd(), 0u);
  EXPECT_EQ(run.Log().size(), 1u);
}

TEST(PassiveRun, AFailureGoesToTheLogNotIntoABox) {
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, u"/passive /sql=no", {{u"KELVO_STUB_SETUP_EXIT", u"2"}});
  bool boxSeen = false;
  WaitUntil(
      [&] {
        if (!run.Wizard().NoDialog()) boxSeen = true;
        return run.Wizard().WaitForExit(0);
      },
      60000);
  EXPECT_FALSE(boxSeen);
  EXPECT_EQ(run.Wizard().ExitCode(), 1603u);
}

struct BoxCase {
  const char* name;
  Text arguments;
  Text title;
  Text textStart;  // how the box's text begins
  DWORD exitCode;
};

class SwitchBox : public testing::TestWithParam<BoxCase> {};

TEST_P(SwitchBox, IsShownInTheChosenLanguageAndEndsTheProgram) {
  const BoxCase& c = GetParam();
  Medium medium;
  AddInstallers(medium);
  SwitchedRun run(medium, c.arguments);
  const HWND box = run.Wizard().WaitForDialog(c.title);
  ASSERT_NE(box, nullptr);
  const SeenBox seen = ReadBox(box);
  EXPECT_EQ(seen.text.substr(0, c.textStart.size()), c.textStart) << TextToUtf8(seen.text);
  Acknowledge(box);
  EXPECT_EQ(run.WaitForEnd(), c.exitCode);
  EXPECT_TRUE(run.Log().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Run, SwitchBox, testing::Values(
  BoxCase{"Help", u"/?", u"Informationen", u"Aufruf: KelvoInstall.exe [Schalter]\r\n", 0},
  BoxCase{"HelpInEnglish", u"/help /lang=ENG", u"Information",
          u"Usage: KelvoInstall.exe [switches]\r\n", 0},
  BoxCase{"HelpInItalian", u"/lang=it -?", u"Informazioni",
          u"Uso: KelvoInstall.exe [opzioni]\r\n", 0},
  BoxCase{"InteractiveBadValueInEnglish", u"/lang=ENG /sql=64", u"Error",
          u"Unknown switch or invalid value: /sql=64\r\n", 87}),
  CaseName<BoxCase>);
// clang-format on

// An interactive start's switches are the pages' first choices, seen and changed as the operator
// walks through them; a choice no page can show is refused.
TEST(InteractiveSwitches, FillThePagesAndStayChangeable) {
  ASSERT_TRUE(RealInputAvailable());
  {
    Medium medium;
    AddInstallers(medium);
    SwitchedRun run(medium, u"/sql=x86 /datadir=C:\\X /program=no");
    WizardProcess& wizard = run.Wizard();
    ASSERT_NE(wizard.Window(), nullptr);
    EXPECT_EQ(wizard.Page(), WizardPage::Welcome);
    ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(ClickAt(CentreOf(wizard.ScreenRect(id::kWelcomeNext)), Until("the next page", [&] {
                          return wizard.Page() == WizardPage::ProgramFiles;
                        })));
    EXPECT_TRUE(wizard.Checked(id::kNoProgramFiles));
    ASSERT_TRUE(ClickAt(CentreOf(wizard.ScreenRect(id::kNext2)), Until("the database page", [&] {
                          return wizard.Page() == WizardPage::SqlServer;
                        })));
    EXPECT_TRUE(wizard.Checked(id::kVersion32));
    EXPECT_FALSE(wizard.Checked(id::kVersion64));
    EXPECT_FALSE(wizard.Checked(id::kNoSqlServer));
    EXPECT_EQ(wizard.TextOf(id::kDatabasePath), u"C:\\X");
    EXPECT_TRUE(ClickAt(CentreOf(wizard.Control(id::kVersion64)),
                        Until("64-bit chosen", [&] { return wizard.Checked(id::kVersion64); })));
    EXPECT_TRUE(wizard.NoDialog());
  }  // one wizard at a time: a second start would only bring this one to the front

  Medium withoutServer;
  withoutServer.AddStub(u"Setup\\Setup.exe");
  SwitchedRun refused(withoutServer, u"/sql=x86");
  const HWND box = refused.Wizard().WaitForDialog(u"Fehler");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ReadBox(box).text,
            u"Unbekannter Schalter oder ungültiger Wert: /sql=x86\r\n/? zeigt die "
            u"Schalter.");
  Acknowledge(box);
  EXPECT_EQ(refused.WaitForEnd(), 87u);
}

struct InteractiveCase {
  const char* name;
  Environment environment;
  bool runFirst;
  DWORD exitCode;
};

class InteractiveEnd : public testing::TestWithParam<InteractiveCase> {};

// Without switches the wizard runs as always; its exit code tells what came of it.
TEST_P(InteractiveEnd, ClosingTellsTheOutcome) {
  const InteractiveCase& c = GetParam();
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  SwitchedRun run(medium, u"", c.environment);
  WizardProcess& wizard = run.Wizard();
  ASSERT_NE(wizard.Window(), nullptr);
  if (c.runFirst) {
    wizard.Click(id::kWelcomeNext);
    wizard.Click(id::kNext2);
    ASSERT_EQ(wizard.Page(), WizardPage::Start);
    wizard.PostClick(id::kInstall);
    ASSERT_TRUE(WaitUntil([&] {
      for (HWND window : TopLevelWindowsOf(wizard.ProcessId())) {
        if (window != wizard.Window() && ::IsWindowVisible(window) &&
            ClassName(window) == L"#32770") {
          Acknowledge(window);
        }
      }
      return wizard.Page() == WizardPage::Finished;
    }));
  }
  ::PostMessageW(wizard.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(run.WaitForEnd(), c.exitCode);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Run, InteractiveEnd, testing::Values(
  InteractiveCase{"ClosedBeforeTheRun", {}, false, 1602},
  InteractiveCase{"Finished", {}, true, 0},
  InteractiveCase{"FinishedRestart", {{u"KELVO_STUB_SETUP_EXIT", u"3010"}}, true, 3010},
  InteractiveCase{"FinishedWithAFailure", {{u"KELVO_STUB_SETUP_EXIT", u"1"}}, true, 1603}),
  CaseName<InteractiveCase>);
// clang-format on

}  // namespace
}  // namespace kelvo::test
