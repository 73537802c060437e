// A step that asks for a restart while steps remain: the run is saved, goes on after the
// restart from its next step, and never runs a done step again.
#include <gtest/gtest.h>

#include "unit/wizard/WizardFixture.h"
#include "wizard/handlers/TaskButtonIds.h"

namespace kelvo::test {
namespace {

const Text kSetup = u"D:\\Kelvo\\Setup\\Setup.exe";
const Text kSql = u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";
using task_button::kRestartNow;
constexpr int kStop = task_button::kStopForRestart;

ScriptedLaunch Ended(std::uint32_t code) {
  return {{{}, code}};
}

struct PauseRig : UnattendedRig {
  bool Restarted() const {
    return std::find(log.events.begin(), log.events.end(), "restart:started") != log.events.end();
  }
};

TEST(RestartPause, AnUnattendedRunSavesItselfEndsWith3010AndGoesOnFromItsNextStep) {
  const struct {
    const char* name;
    std::vector<Text> arguments;
    Text runOnce;
    int exitCode;
    bool restarted;
  } cases[] = {
      {"quiet",
       {u"/quiet", u"/datadir=D:\\SQL"},
       u"\"D:\\Kelvo\\KelvoInstall.exe\" /resume /quiet",
       3010,
       false},
      {"passive, forced restart",
       {u"/passive", u"/datadir=D:\\SQL", u"/forcerestart"},
       u"\"D:\\Kelvo\\KelvoInstall.exe\" /resume /passive",
       1641,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PauseRig first;
    first.launcher.script = {Ended(3010)};
    Wizard before = first.Make();
    UnattendedRig::Run(before, c.arguments);
    EXPECT_EQ(first.Started(), std::vector<Text>{kSetup});
    EXPECT_EQ(before.ExitCode(), c.exitCode);
    EXPECT_EQ(first.resumeStore.runOnce, c.runOnce);
    EXPECT_EQ(first.Restarted(), c.restarted);
    EXPECT_TRUE(first.Logged("Check: pending-restart: Setup\\Setup.exe asked for a restart"));
    ASSERT_TRUE(first.resumeStore.state);

    // After the restart, as the RunOnce entry or a deployment tool starts it again.
    const auto state = ParseResumeState(*first.resumeStore.state);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->done, std::vector<StepKind>{StepKind::ProgramFiles});
    PauseRig after;
    after.resumeStore.session = u"session 2";
    after.resumeStore.state = first.resumeStore.state;
    after.resumeStore.runOnce = first.resumeStore.runOnce;
    Wizard resumed = after.Make();
    resumed.ResumeFrom(*state);
    UnattendedRig::Run(resumed, c.arguments);
    EXPECT_EQ(after.Started(), std::vector<Text>{kSql});
    EXPECT_EQ(resumed.ExitCode(), 0);
    EXPECT_TRUE(after.Logged("Step 1 of 2 done before the restart: D:\\Kelvo\\Setup\\Setup.exe"));
    // The wait panel names the step done before the restart beside the time.
    EXPECT_EQ(after.view.steps,
              std::vector<Text>{u"Schritt 2 von 2: Der Microsoft SQL-Server wird installiert …"});
    EXPECT_EQ(
        TextToUtf8(after.view.elapsedPattern),
        "Verstrichene Zeit: [s] (insgesamt [s]) – Vor dem Neustart erledigt: Programmdateien");
    // The run is over: nothing is left to start at the next logon.
    EXPECT_FALSE(after.resumeStore.state);
    EXPECT_FALSE(after.resumeStore.runOnce);
  }
}

// A deployment tool starts the same command again: its switches, as given, find the saved run,
// also where the folder is written with a variable or the 64-bit server falls back to 32-bit.
TEST(RestartPause, TheSameCommandAgainFindsTheSavedRun) {
  const std::vector<Text> arguments = {u"/passive", u"/datadir=%DATA%\\SQL"};
  PauseRig rig;
  rig.system.environment[u"DATA"] = u"D:";
  rig.system.is64Bit = false;
  rig.launcher.script = {Ended(3010)};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, arguments);
  ASSERT_TRUE(rig.resumeStore.state);
  const ResumeChoice again = ChooseResume(ParseSwitches(arguments).switches, rig.resumeStore.state,
                                          {rig.medium, u""}, rig.summaries.Now());
  ASSERT_TRUE(again.state);
  EXPECT_EQ(again.state->done, std::vector<StepKind>{StepKind::ProgramFiles});
}

TEST(RestartPause, SkippingThePendingRestartGoesOnAtOnce) {
  PauseRig rig;
  rig.launcher.script = {Ended(3010), Ended(0)};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL", u"/skip=pending-restart"});
  EXPECT_EQ(rig.Started(), (std::vector<Text>{kSetup, kSql}));
  EXPECT_EQ(wizard.ExitCode(), 3010);
  EXPECT_FALSE(rig.resumeStore.state);
}

TEST(RestartPause, AStateThatCannotBeSavedIsAFailureAndLeavesNoEntry) {
  PauseRig rig;
  rig.launcher.script = {Ended(3010)};
  rig.resumeStore.saveError = {5, u"Access is denied."};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL", u"/forcerestart"});
  EXPECT_EQ(wizard.ExitCode(), 1603);
  EXPECT_FALSE(rig.resumeStore.runOnce);
  EXPECT_FALSE(rig.Restarted());
  EXPECT_TRUE(rig.Logged("Run not saved for after the restart (error 5: Access is denied.)"));
}

// A pause that cannot hold (no state after a child's own restart, a restart the system refuses)
// is a failure: never 1641 or 3010, which tools take as "installed".
TEST(RestartPause, APauseThatCannotHoldEndsWith1603) {
  const struct {
    const char* name;
    std::uint32_t setupCode;
    bool saveFails;
    bool restartFails;
    std::vector<Text> arguments;
    std::string logged;
    bool stateKept;
  } cases[] = {
      {"the setup restarts, no state",
       1641,
       true,
       false,
       {u"/quiet", u"/datadir=D:\\SQL"},
       "Run not saved for after the restart (error 5: Access is denied.)",
       false},
      {"forced restart refused",
       3010,
       false,
       true,
       {u"/quiet", u"/datadir=D:\\SQL", u"/forcerestart"},
       "Restart not started (error 1314: A required privilege is not held by the client.)",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PauseRig rig;
    rig.launcher.script = {Ended(c.setupCode)};
    if (c.saveFails) rig.resumeStore.saveError = {5, u"Access is denied."};
    if (c.restartFails) {
      rig.resumeStore.restartError = {1314, u"A required privilege is not held by the client."};
    }
    Wizard wizard = rig.Make();
    UnattendedRig::Run(wizard, c.arguments);
    EXPECT_EQ(rig.Started(), std::vector<Text>{kSetup});
    EXPECT_EQ(wizard.ExitCode(), 1603);
    EXPECT_TRUE(rig.Logged(c.logged));
    EXPECT_EQ(rig.resumeStore.state.has_value(), c.stateKept);
    EXPECT_EQ(rig.resumeStore.runOnce.has_value(), c.stateKept);
  }
}

// With a window the operator is told to restart; the entry stays to go on after that restart.
TEST(RestartPause, ARefusedRestartWithAWindowKeepsTheRunButEndsWith1603) {
  PauseRig rig;
  rig.launcher.script = {Ended(3010)};
  rig.resumeStore.restartError = {1314, u"A required privilege is not held by the client."};
  rig.presenter.taskAnswers = {kRestartNow};
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\SQL";
  Wizard wizard = rig.Make();
  wizard.btnStartClick();
  EXPECT_EQ(wizard.ExitCode(), 1603);
  EXPECT_TRUE(rig.resumeStore.state);
  EXPECT_TRUE(rig.resumeStore.runOnce);
}

TEST(RestartPause, TheOperatorRestartsNowOrStopsAndTheWindowCloses) {
  const struct {
    const char* name;
    int answer;
    bool restarted;
    int exitCode;
    std::string told;
  } cases[] = {
      {"restart now", kRestartNow, true, 1641, ""},
      {"stop, continue after the next restart", kStop, false, 3010,
       "box[Informationen]:Die Installation wird nach dem nächsten Neustart fortgesetzt"},
      {"closed is stop", 2, false, 3010, "box[Informationen]:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PauseRig rig;
    rig.launcher.script = {Ended(3010)};
    rig.presenter.taskAnswers = {c.answer};
    rig.view.page = Page::tsStart;
    rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
    rig.view.databasePath = u"D:\\SQL";
    rig.view.language = u"ENG";
    Wizard wizard = rig.Make();
    wizard.btnStartClick();
    EXPECT_EQ(rig.Started(), std::vector<Text>{kSetup});
    EXPECT_EQ(rig.Restarted(), c.restarted);
    EXPECT_EQ(wizard.ExitCode(), c.exitCode);
    EXPECT_TRUE(rig.view.closed);
    EXPECT_EQ(rig.resumeStore.runOnce, u"\"D:\\Kelvo\\KelvoInstall.exe\" /resume");
    ASSERT_TRUE(rig.resumeStore.state);
    const auto state = ParseResumeState(*rig.resumeStore.state);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->switches.mode, RunMode::Interactive);
    EXPECT_EQ(state->switches.language, u"ENG");
    EXPECT_EQ(state->switches.dataFolder, u"D:\\SQL");
    const bool told = std::any_of(
        rig.log.events.begin(), rig.log.events.end(),
        [&c](const std::string& event) { return !c.told.empty() && event.starts_with(c.told); });
    EXPECT_EQ(told, !c.told.empty());
  }
}

TEST(RestartPause, AfterTheRestartTheOperatorIsAskedForAMissingMedium) {
  for (const int answer : {4, 2}) {  // retry with the medium back, cancel
    SCOPED_TRACE(answer);
    PauseRig rig;
    rig.files.files.erase(kSql);
    rig.presenter.taskAnswers = {answer};
    // The medium comes back while the question is open.
    rig.presenter.onTask = [&rig] { rig.files.files.insert(kSql); };
    ResumeState state;
    state.done = {StepKind::ProgramFiles};
    Wizard wizard = rig.Make();
    wizard.ResumeFrom(state);
    Switches switches;
    switches.dataFolder = u"D:\\SQL";
    wizard.ShowUnattendedChoices(switches);
    wizard.ContinueResumedRun(switches);
    EXPECT_EQ(rig.presenter.taskDialogs.size(), 1u);
    EXPECT_EQ(rig.Started(), answer == 4 ? std::vector<Text>{kSql} : std::vector<Text>{});
    EXPECT_EQ(rig.view.page, answer == 4 ? Page::tsFertig : Page::tsStart);
  }
}

// Unattended, a medium that is not there for a moment keeps the saved run for the next start.
TEST(RestartPause, AnUnattendedRunMissingItsMediumKeepsTheSavedRunAndEndsWith1603) {
  PauseRig rig;
  rig.files.files.erase(kSql);
  ResumeState state;
  state.medium = rig.medium;
  state.savedAt = 1;
  state.switches.mode = RunMode::Quiet;
  state.switches.dataFolder = u"D:\\SQL";
  state.done = {StepKind::ProgramFiles};
  rig.resumeStore.state = ResumeStateText(state);
  rig.resumeStore.runOnce = u"\"D:\\Kelvo\\KelvoInstall.exe\" /resume /quiet";
  Wizard wizard = rig.Make();
  wizard.ResumeFrom(state);
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL"});
  EXPECT_TRUE(rig.Started().empty());
  EXPECT_EQ(wizard.ExitCode(), 1603);
  EXPECT_TRUE(
      rig.Logged("Missing after the restart: D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe; "
                 "the saved run is kept for the next start"));
  EXPECT_EQ(rig.resumeStore.state, ResumeStateText(state));
  EXPECT_TRUE(rig.resumeStore.runOnce);
}

// Where no entry can be made (the system's own account has no logon; no folder for the wizard's
// copy that only administrators may write), the state alone is kept, and the log says why.
TEST(RestartPause, WithoutAnEntryProgramTheRunIsSavedWithoutAnEntry) {
  PauseRig rig;
  rig.resumeStore.entryProgram.clear();
  rig.resumeStore.whyNone =
      u"the system's own account has no logon; the deployment tool's "
      u"next start of the same command goes on";
  rig.launcher.script = {Ended(3010)};
  Wizard wizard = rig.Make();
  UnattendedRig::Run(wizard, {u"/quiet", u"/datadir=D:\\SQL"});
  EXPECT_EQ(wizard.ExitCode(), 3010);
  EXPECT_TRUE(rig.resumeStore.state);
  EXPECT_FALSE(rig.resumeStore.runOnce);
  EXPECT_TRUE(
      rig.Logged("Run saved for after the restart; done: Programmdateien; no RunOnce "
                 "entry (the system's own account has no logon; the deployment tool's "
                 "next start of the same command goes on)"));
}

}  // namespace
}  // namespace kelvo::test
