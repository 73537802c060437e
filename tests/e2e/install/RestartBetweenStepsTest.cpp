// The setup program asks for a restart before the database server: the operator is asked, with
// the mouse, and the run goes on after the restart from where it stopped.
#include <gtest/gtest.h>

#include "support/DialogView.h"
#include "support/InstallRoute.h"
#include "support/RealInput.h"
#include "support/SavedRun.h"
#include "support/WindowFinder.h"
#include "support/WizardDialogs.h"

namespace kelvo::test {
namespace {

const std::wstring kRestartNow = L"Jetzt &neu starten und danach fortfahren";
const std::wstring kGoOn = L"&Ohne Neustart fortfahren (auf eigenes Risiko)";
const std::wstring kStop = L"Jetzt &beenden und nach dem nächsten Neustart fortfahren";

// A person's click on the dialog's button with this caption, which closes it.
void ClickButtonOf(HWND dialog, const std::wstring& caption) {
  const HWND button = FindChild(dialog, L"Button", caption);
  ASSERT_NE(button, nullptr) << "no button " << std::string(caption.begin(), caption.end());
  ClickAt(CentreOf(button), Gone(dialog));
}

// The install button clicked: the run asks something before or between its steps.
void ClickInstall(WizardProcess& wizard) {
  ClickAt(CentreOf(wizard.ScreenRect(id::kInstall)),
          Until(
              "a question of the run", [&wizard] { return AnyDialog(wizard); }, 30000));
}

// The wizard's own log, where a medium's settings put it.
void LogTo(Medium& medium, const Text& file) {
  medium.WriteFile(u"KelvoInstall.ini", "[Log]\r\nFile=" + TextToUtf8(medium / file) + "\r\n");
}

TEST(RestartBetweenSteps, TheOperatorChoosesAndTheRunGoesOnAfterTheRestart) {
  ASSERT_TRUE(RealInputAvailable());
  const struct {
    const char* name;
    std::wstring press;  // clicked; empty: Enter
    DWORD exitCode;
    bool told;  // "it goes on after the next restart"
  } cases[] = {
      {"restart now", kRestartNow, 1641, false},
      {"stop now", kStop, 3010, true},
      {"Enter stops, it does not restart", L"", 3010, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SavedRunRestored savedRun;
    Medium medium;
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(u"Daten");
    LogTo(medium, u"run.log");
    {
      InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", u"3010"}});
      run.ToStartPage({.sql = SqlChoice{.databasePath = medium / u"Daten"}});
      ClickInstall(run.Wizard());

      const HWND offer = run.Wizard().WaitForDialog(u"Auswahl");
      ASSERT_NE(offer, nullptr);
      const DialogView seen = LookAt(offer);
      EXPECT_TRUE(seen.Shows(L"Der Computer muss neu gestartet werden"));
      EXPECT_TRUE(
          seen.Shows(L"\"Setup\\Setup.exe\" verlangt einen Neustart. Erst danach lässt "
                     L"sich der Datenbankserver sicher installieren."));
      EXPECT_EQ(seen.buttons, (std::vector<std::wstring>{kRestartNow, kGoOn, kStop}));
      // Enter, and the focus when it opens, never restart the machine nor skip the restart.
      EXPECT_EQ(seen.defaultButton, kStop);
      if (c.press.empty()) {
        ::SetForegroundWindow(offer);
        PressKeys("Return", Gone(offer));
      } else {
        ClickButtonOf(offer, c.press);
      }
      if (c.told) {
        const HWND told = run.Wizard().WaitForDialog(u"Informationen");
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(
            LookAt(told).Shows(L"Die Installation wird nach dem nächsten Neustart "
                               L"fortgesetzt, sobald Sie sich mit diesem Benutzerkonto "
                               L"anmelden."));
        ClickButtonOf(told, L"OK");
      }
      ASSERT_TRUE(run.Wizard().WaitForExit(30000));
      EXPECT_EQ(run.Wizard().ExitCode(), c.exitCode);
      EXPECT_EQ(run.Log().size(), 1u) << "only the setup program ran";
    }
    const std::string log = ReadBytes(medium / u"run.log");
    EXPECT_NE(log.find("  Run paused for a restart\r\n"), std::string::npos) << log;
    // The answer by its button's text.
    Text answer(c.press.empty() ? kStop.begin() : c.press.begin(),
                c.press.empty() ? kStop.end() : c.press.end());
    std::erase(answer, u'&');
    EXPECT_NE(log.find("  Answer: " + TextToUtf8(answer) + "\r\n"), std::string::npos) << log;
    const auto command = SavedRunEntry();
    ASSERT_TRUE(command);
    EXPECT_EQ(*command, u"\"" + medium.Path() + u"\\KelvoInstall.exe\" /resume");

    // After the restart, at logon: the window opens on the run and goes on with the server.
    EndWindowsSession();
    WizardProcess after(medium / u"KelvoInstall.exe", u"C:\\windows",
                        WithStubLog(StubLogOf(medium), {}), u"/resume");
    ASSERT_NE(after.Window(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return after.Page() == WizardPage::Finished; }, 60000));
    const auto all = ReadStubLog(StubLogOf(medium));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].ProgramName(), u"Setup.exe");
    EXPECT_EQ(all[1].ProgramName(), u"SQLEXPR_x64_DEU.exe");
    EXPECT_FALSE(SavedRunState());
    EXPECT_FALSE(SavedRunEntry());
  }
}

// Database files already in the folder are a warning the operator may go on from; a password
// the policy refuses (the test build's answer: Wine has no policy) blocks.
TEST(ChecksDialog, AFindingIsShownBeforeAnythingRunsAndTheOperatorAnswersByMouseOrKey) {
  ASSERT_TRUE(RealInputAvailable());
  const struct {
    const char* name;
    Text policy;
    std::vector<std::wstring> buttons;
    std::wstring press;  // clicked; empty: the operator presses Enter
    std::size_t started;
  } cases[] = {
      // clang-format off
      {"database files: a warning", u"", {L"&Trotzdem fortfahren", L"&Zurück"},
       L"&Trotzdem fortfahren", 2},
      {"database files: Enter goes back, never on", u"", {L"&Trotzdem fortfahren", L"&Zurück"},
       L"", 0},
      {"refused: blocking", u"refuse", {L"&Zurück"}, L"&Zurück", 0},
      {"refused: Enter goes back", u"refuse", {L"&Zurück"}, L"", 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Environment policy =
        c.policy.empty() ? Environment{} : Environment{{u"KELVO_TEST_PASSWORD_POLICY", c.policy}};
    Medium medium(BuildFor(policy));
    medium.AddStub(u"Setup\\Setup.exe");
    medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
    medium.AddFolder(u"Daten");
    if (c.policy.empty()) medium.WriteFile(u"Daten\\alt.mdf", "database");
    InstallRun run(medium, policy);
    run.ToStartPage({.sql = SqlChoice{.databasePath = medium / u"Daten"}});
    ClickInstall(run.Wizard());

    const bool warning = c.buttons.size() == 2;
    const HWND findings = run.Wizard().WaitForDialog(warning ? u"Warnung" : u"Fehler");
    ASSERT_NE(findings, nullptr);
    const DialogView seen = LookAt(findings);
    EXPECT_TRUE(seen.Shows(L"Vor der Installation des Datenbankservers wurde Folgendes gefunden"));
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_TRUE(run.Log().empty()) << "nothing runs before the operator has chosen";
    if (c.press.empty()) {
      ::SetForegroundWindow(findings);
      PressKeys("Return", Gone(findings));
    } else {
      ClickButtonOf(findings, c.press);
    }
    ASSERT_TRUE(WaitForWindowGone(findings));
    if (c.started) {
      EXPECT_TRUE(WaitUntil([&] { return run.Wizard().Page() == WizardPage::Finished; }));
    } else {
      Settle(run.Wizard());
      EXPECT_EQ(run.Wizard().Page(), WizardPage::Start);
    }
    EXPECT_EQ(run.Log().size(), c.started);
  }
}

// As `make run` shows it: the shipped program, which Wine's missing password policy leaves
// without an answer, asks nothing about the built-in password; the run goes on and the log
// notes the password that fails the usual rule.
TEST(ChecksDialog, WithoutThePolicysAnswerThePasswordIsNotAskedAbout) {
  ASSERT_TRUE(RealInputAvailable());
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  LogTo(medium, u"run.log");
  InstallRun run(medium);
  run.ToStartPage({.sql = SqlChoice{.databasePath = medium / u"Daten"}});
  EXPECT_TRUE(ClickAt(CentreOf(run.Wizard().ScreenRect(id::kInstall)),
                      Until(
                          "the finished page, with no question on the way",
                          [&run] { return run.Wizard().Page() == WizardPage::Finished; }, 60000)));
  EXPECT_EQ(run.Log().size(), 2u);
  const std::string log = ReadBytes(medium / u"run.log");
  EXPECT_NE(log.find("Check: sa-password: no answer from the password policy"), std::string::npos)
      << log;
  EXPECT_NE(log.find("(noted only)"), std::string::npos) << log;
}

// Going on without the restart the setup program asked for: the run ends, and the finished page
// says that the computer still has to be restarted, not only the box at the end.
TEST(RestartBetweenSteps, AfterGoingOnWithoutTheRestartTheFinishedPageSaysOneIsNeeded) {
  ASSERT_TRUE(RealInputAvailable());
  const SavedRunRestored savedRun;
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_EXIT", u"3010"}});
  run.ToStartPage({.sql = SqlChoice{.databasePath = medium / u"Daten"}});
  ClickInstall(run.Wizard());
  const HWND offer = run.Wizard().WaitForDialog(u"Auswahl");
  ASSERT_NE(offer, nullptr);
  ClickButtonOf(offer, kGoOn);
  // The box at the end says it too.
  const HWND told = run.Wizard().WaitForDialog(u"Kelvo-Installation", 60000);
  ASSERT_NE(told, nullptr);
  EXPECT_TRUE(
      LookAt(told).Shows(L"Die Installation ist abgeschlossen. Der Computer muss neu gestartet "
                         L"werden, damit alle Änderungen wirksam werden."));
  ClickButtonOf(told, L"OK");

  ASSERT_TRUE(WaitUntil([&] { return run.Wizard().Page() == WizardPage::Finished; }));
  EXPECT_EQ(run.Log().size(), 2u);
  WizardProcess& wizard = run.Wizard();
  EXPECT_FALSE(wizard.Visible(id::kLabel6));
  EXPECT_TRUE(wizard.Visible(id::kFinishedNote));
  const Text note = wizard.TextOf(id::kFinishedNote);
  EXPECT_TRUE(
      note.starts_with(u"Installation wurde durchgeführt\r\n\r\nDer Computer muss noch neu "
                       u"gestartet werden, damit alle Änderungen wirksam werden."))
      << TextToUtf8(note);
  EXPECT_TRUE(wizard.Visible(id::kRunLogLink));
  EXPECT_FALSE(SavedRunEntry());
}

}  // namespace
}  // namespace kelvo::test
