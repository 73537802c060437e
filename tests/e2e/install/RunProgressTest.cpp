// What the operator sees and can do while the installers run: the running step with a moving
// bar and its time, and a window that can be moved and minimised while its buttons stay dead.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "e2e/install/InstallRoute.h"
#include "support/RealInput.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

const Text kSetupStep = u"Die Programmdateien werden installiert …";
const Text kSqlStep = u"Der Microsoft SQL-Server wird installiert …";

// Starts the run without waiting for the click's handler (the click only sets the scene).
void StartRun(InstallRun& run, const Text& firstStep) {
  ::PostMessageW(run.Wizard().Control(id::kInstall), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] {
    return run.Wizard().Visible(id::kWaitPanel) && run.Wizard().TextOf(id::kRunStep) == firstStep;
  }));
}

RECT RectOf(HWND window) {
  RECT area{};
  ::GetWindowRect(window, &area);
  return area;
}

TEST(RunProgress, EachStepShowsItsNameAMovingBarAndItsTime) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddStub(u"SqlExpressX64\\SQLEXPR_x64_DEU.exe");
  medium.AddFolder(u"Daten");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_SLEEP_MS", u"2500"},
                          {u"KELVO_STUB_SQLEXPR_X64_DEU_SLEEP_MS", u"2500"}});
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  WizardProcess& wizard = run.Wizard();

  StartRun(run, kSetupStep);
  const HWND bar = wizard.Control(id::kRunBar);
  EXPECT_TRUE(::IsWindowVisible(bar));
  EXPECT_EQ(ClassName(bar), L"msctls_progress32");
  EXPECT_NE(::GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE, 0);
  EXPECT_TRUE(wizard.TextOf(id::kRunElapsed).starts_with(u"Verstrichene Zeit: 0:0"));
  // Counted every second while the installer runs.
  EXPECT_TRUE(WaitUntil(
      [&] { return wizard.TextOf(id::kRunElapsed) != u"Verstrichene Zeit: 0:00"; }, 2500));

  ASSERT_TRUE(WaitUntil([&] { return wizard.TextOf(id::kRunStep) == kSqlStep; }, 20000));
  EXPECT_TRUE(wizard.Visible(id::kRunBar));
  EXPECT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 20000));
  EXPECT_FALSE(wizard.Visible(id::kFinishedNote));
}

TEST(RunProgress, ARealDragMovesTheWindowWhileRealClicksOnItsButtonsDoNothing) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_SLEEP_MS", u"12000"}});
  run.ToStartPage({.programFiles = true, .sql = std::nullopt});
  WizardProcess& wizard = run.Wizard();
  const HWND window = wizard.Window();
  StartRun(run, kSetupStep);

  ASSERT_TRUE(RealInputAvailable());
  const RECT before = RectOf(window);
  const POINT grip{before.left + 200, before.top + 12};  // the caption strip's empty middle
  Drag(grip, {grip.x + 120, grip.y + 80});
  ASSERT_TRUE(WaitUntil([&] { return RectOf(window).left != before.left; }, 3000));
  const RECT after = RectOf(window);
  EXPECT_NEAR(after.left - before.left, 120, 2);
  EXPECT_NEAR(after.top - before.top, 80, 2);

  for (const int control : {id::kInstall, id::kBack4, id::kCancel4, id::kStripClose}) {
    ClickAt(CentreOf(wizard.Control(control)));
  }
  ::SendMessageW(window, WM_NULL, 0, 0);
  EXPECT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_TRUE(wizard.NoDialog()) << "no cancel question";
  EXPECT_FALSE(wizard.WaitForExit(0)) << "the strip's close button did nothing";

  // Minimised by the strip's button, restored as the task bar does it. The button minimises the
  // application window, which carries the task-bar entry (Wine leaves its owned window shown).
  const HWND application = TopLevelWindowOfClass(wizard.ProcessId(), L"KelvoApplication");
  ASSERT_NE(application, nullptr);
  ClickAt(CentreOf(wizard.Control(id::kStripMinimize)));
  EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(application) != FALSE; }, 3000));
  ::SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(application) == FALSE; }, 3000));
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(wizard.TextOf(id::kRunStep), kSetupStep);

  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 30000));
  EXPECT_TRUE(wizard.NoDialog());
  EXPECT_EQ(run.Log().size(), 1u) << "one run, once";
}

}  // namespace
}  // namespace kelvo::test
