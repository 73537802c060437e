// What the operator sees and can do while the installers run: the running step, its place in
// the run, a moving bar, the step's and the run's time, and a window that can be moved and
// minimised while its buttons are greyed and dead.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/AccessibleReading.h"
#include "support/InstallRoute.h"
#include "support/RealInput.h"
#include "support/ScreenPicture.h"
#include "support/SeenBox.h"
#include "support/WindowFinder.h"

namespace kelvo::test {
namespace {

const Text kSetupStep = u"Schritt 1 von 2: Die Programmdateien werden installiert …";
const Text kSqlStep = u"Schritt 2 von 2: Der Microsoft SQL-Server wird installiert …";
const Text kOnlyStep = u"Schritt 1 von 1: Die Programmdateien werden installiert …";

// The seconds of "m:ss" at `at` in the text.
int SecondsAt(const Text& text, std::size_t at) {
  const std::size_t colon = text.find(u':', at);
  if (at == Text::npos || colon == Text::npos || colon + 3 > text.size()) return -1;
  const auto number = [&](std::size_t from, std::size_t to) {
    int value = 0;
    for (std::size_t i = from; i < to; ++i) value = value * 10 + (text[i] - u'0');
    return value;
  };
  return number(at, colon) * 60 + number(colon + 1, colon + 3);
}

// "Verstrichene Zeit: <step> (insgesamt <run>)": the step's and the run's seconds.
std::pair<int, int> Elapsed(const Text& text) {
  const Text step = u"Verstrichene Zeit: ";
  const Text run = u"(insgesamt ";
  const std::size_t total = text.find(run);
  if (!text.starts_with(step) || total == Text::npos) return {-1, -1};
  return {SecondsAt(text, step.size()), SecondsAt(text, total + run.size())};
}

// Starts the run without waiting for the click's handler (the click only sets the scene).
void StartRun(InstallRun& run, const Text& firstStep) {
  run.Wizard().PostClick(id::kInstall);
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
  const auto first = Elapsed(wizard.TextOf(id::kRunElapsed));
  EXPECT_LT(first.first, 10) << TextToUtf8(wizard.TextOf(id::kRunElapsed));
  EXPECT_GE(first.second, first.first);
  // Counted every second while the installer runs.
  EXPECT_TRUE(
      WaitUntil([&] { return Elapsed(wizard.TextOf(id::kRunElapsed)).first > first.first; }, 2500));

  // The second step counts its own time from its start; the run's goes on from the first's.
  ASSERT_TRUE(WaitUntil([&] { return wizard.TextOf(id::kRunStep) == kSqlStep; }, 20000));
  const auto second = Elapsed(wizard.TextOf(id::kRunElapsed));
  EXPECT_GE(second.second, 2) << TextToUtf8(wizard.TextOf(id::kRunElapsed));
  EXPECT_LT(second.first, second.second);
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
  StartRun(run, kOnlyStep);

  ASSERT_TRUE(RealInputAvailable());
  const RECT before = RectOf(window);
  const POINT grip{before.left + 200, before.top + 12};  // the caption strip's empty middle
  ASSERT_TRUE(Drag(grip, {grip.x + 120, grip.y + 80}, Until("the window moved", [&] {
                     const RECT now = RectOf(window);
                     return std::abs(now.left - before.left - 120) <= 2 &&
                            std::abs(now.top - before.top - 80) <= 2;
                   })));
  const RECT after = RectOf(window);
  EXPECT_NEAR(after.left - before.left, 120, 2);
  EXPECT_NEAR(after.top - before.top, 80, 2);

  // Clicks that must change nothing; the minimising click after them, which the program takes
  // in turn, shows that they have been taken in.
  for (const int control : {id::kInstall, id::kBack4, id::kCancel4}) {
    const POINT centre = CentreOf(wizard.ScreenRect(control));
    ClickAt(centre, PointerAt(centre));
  }
  for (const LONG button : {part::kStripClose, part::kStripMaximize}) {
    const POINT centre = CentreOf(ReadPart(wizard.Window(), button).location);
    ClickAt(centre, PointerAt(centre));
  }

  // Minimised by the strip's button, restored as the task bar does it. The button minimises the
  // application window, which carries the task-bar entry (Wine leaves its owned window shown).
  const HWND application = TopLevelWindowOfClass(wizard.ProcessId(), L"KelvoApplication");
  ASSERT_NE(application, nullptr);
  EXPECT_TRUE(ClickAt(CentreOf(ReadPart(wizard.Window(), part::kStripMinimize).location),
                      Until("minimised", [&] { return ::IsIconic(application) != FALSE; })));
  EXPECT_EQ(wizard.Page(), WizardPage::Start);
  EXPECT_TRUE(wizard.NoDialog()) << "no cancel question";
  EXPECT_FALSE(wizard.WaitForExit(0)) << "the strip's close button did nothing";
  ::SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(application) == FALSE; }, 3000));
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(wizard.TextOf(id::kRunStep), kOnlyStep);

  ASSERT_TRUE(WaitUntil([&] { return wizard.Page() == WizardPage::Finished; }, 30000));
  EXPECT_TRUE(wizard.NoDialog());
  EXPECT_EQ(run.Log().size(), 1u) << "one run, once";
}

// The dark pixels of an area of the screen: fewer when a button's caption and glyph are greyed.
std::size_t DarkPixels(const RECT& area) {
  const Picture picture = Capture(area);
  return static_cast<std::size_t>(std::count(picture.dark.begin(), picture.dark.end(), true));
}

// Every control that does nothing while an installer runs is shown disabled; whichever way the
// run ends, they are live again, and a real click works.
TEST(RunProgress, TheControlsThatDoNothingAreGreyedDuringTheRunAndLiveAfterIt) {
  Medium medium;
  medium.AddStub(u"Setup\\Setup.exe");
  medium.AddFolder(u"SqlExpressX64");  // the server is offered; its installer is missing
  medium.AddFolder(u"Daten");
  InstallRun run(medium, {{u"KELVO_STUB_SETUP_SLEEP_MS", u"4000"}});
  run.ToStartPage({.programFiles = true, .sql = SqlChoice{.databasePath = medium / u"Daten"}});
  WizardProcess& wizard = run.Wizard();
  ASSERT_TRUE(RealInputAvailable());
  ::SetWindowPos(wizard.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The pointer away from the buttons.
  const POINT away = CentreOf(wizard.ScreenRect(id::kLabel5));
  ClickAt(away, PointerAt(away));
  // The bar's buttons and the strip's, all drawn by the window they lie on.
  std::vector<DrawnPart> idle;
  for (const int button : {id::kInstall, id::kBack4, id::kCancel4})
    idle.push_back(*wizard.Part(button));
  for (const LONG button : {part::kStripMaximize, part::kStripClose})
    idle.push_back({wizard.Window(), button});
  std::vector<std::size_t> live;
  for (const DrawnPart& button : idle)
    live.push_back(DarkPixels(ReadPart(button.host, button.child).location));

  StartRun(run, kSetupStep);
  for (std::size_t i = 0; i < idle.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "part " << idle[i].child);
    const Read button = ReadPart(idle[i].host, idle[i].child);
    EXPECT_NE(button.state & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_TRUE(WaitUntil([&] { return DarkPixels(button.location) < live[i]; }, 3000))
        << "not greyed";
  }
  EXPECT_EQ(ReadPart(wizard.Window(), part::kStripMinimize).state & STATE_SYSTEM_UNAVAILABLE, 0);

  // The run stops at the missing installer, back on the start page.
  const HWND box = wizard.WaitForDialog(u"Fehler", 20000);
  ASSERT_NE(box, nullptr);
  Acknowledge(box);
  ASSERT_TRUE(WaitUntil([&] { return !wizard.Visible(id::kWaitPanel); }));
  for (std::size_t i = 0; i < idle.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "part " << idle[i].child);
    const Read button = ReadPart(idle[i].host, idle[i].child);
    EXPECT_EQ(button.state & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_TRUE(WaitUntil([&] { return DarkPixels(button.location) == live[i]; }, 3000));
  }
  EXPECT_TRUE(ClickAt(CentreOf(wizard.ScreenRect(id::kBack4)), Until("the database page", [&] {
                        return wizard.Page() == WizardPage::SqlServer;
                      })));
}

}  // namespace
}  // namespace kelvo::test
