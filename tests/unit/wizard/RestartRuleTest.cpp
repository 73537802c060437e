// A restart is owed until Windows has restarted, and the wizard restarts at most once for each
// pending-restart record.
#include <gtest/gtest.h>

#include "unit/wizard/WizardFixture.h"
#include "wizard/restart/RestartRule.h"

namespace kelvo::test {
namespace {

// Two different pending-restart records; the tests below feed them to machine.pendingRestart and
// compare them with restartedFor, and only their being distinct matters.
const Text kRebootPending =
    u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based "
    u"Servicing\\RebootPending";
const Text kRename =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\PendingFileRenameOperations";
// The full paths of the two programs the rig's steps start, in that order; Started() is compared
// against them.
const Text kSetup = u"D:\\Kelvo\\Setup\\Setup.exe";
const Text kSql = u"D:\\Kelvo\\SqlExpressX64\\SQLEXPR_x64_DEU.exe";

TEST(RestartRule, ARestartIsOwedOnlyInTheSessionTheRunWasSavedIn) {
  const struct {
    const char* name;
    Text saved;
    Text now;
    bool owed;
  } cases[] = {{"same session", u"1-10", u"1-10", true},
               {"restarted since", u"1-10", u"2-20", false},
               {"saved without a session", u"", u"2-20", false},
               {"no session now", u"1-10", u"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResumeState state;
    state.session = c.saved;
    state.restartAskedBy = u"Setup\\Setup.exe";
    // A reason is owed only when a saved session exists, a current session exists and the two are
    // equal; a state saved without a session, like one from before this bookkeeping, owes nothing.
    const Text owed = OwedRestart(state, c.now);
    EXPECT_EQ(!owed.empty(), c.owed);
    if (c.owed) {
      EXPECT_TRUE(owed.starts_with(u"Setup\\Setup.exe asked for a restart"));
    }
  }
}

TEST(RestartRule, OneRestartPerRecord) {
  const struct {
    const char* name;
    std::vector<Text> pending;
    std::vector<Text> restartedFor;
    bool worthTrying;
    std::vector<Text> survived;
  } cases[] = {
      {"nothing restarted yet", {kRebootPending}, {}, true, {}},
      {"the same record survived", {kRebootPending}, {kRebootPending}, false, {kRebootPending}},
      {"a new record beside a survivor",
       {kRebootPending, kRename},
       {kRebootPending},
       true,
       {kRebootPending}},
      {"the old one went away", {kRename}, {kRebootPending}, true, {}},
      {"nothing pending", {}, {kRebootPending}, false, {}},
  };
  // RestartWorthTrying needs at least one pending record not yet in restartedFor, while
  // SurvivedRestart lists the pending records already restarted for; in "a new record beside a
  // survivor" kRename is new, so a restart is worth trying, and kRebootPending is reported as
  // survived.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RestartWorthTrying(c.pending, c.restartedFor), c.worthTrying);
    EXPECT_EQ(SurvivedRestart(c.pending, c.restartedFor), c.survived);
  }
}

// Restarted() is true once the rig's log holds a "restart:started" event.
struct RestartRig : UnattendedRig {
  bool Restarted() const {
    return std::find(log.events.begin(), log.events.end(), "restart:started") != log.events.end();
  }
  // The saved state taken by a start in `session`, as the program's start does.
  Wizard Resumed(const Text& saved, const Text& session) {
    // The stored text and the current session are both set before Make, so the new wizard starts
    // as a fresh start would, seeing the saved run and the session it now runs in.
    resumeStore.state = saved;
    resumeStore.session = session;
    Wizard wizard = Make();
    const auto state = ParseResumeState(saved);
    // EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a value;
    // an unparsable state leaves the wizard not resumed, and the test then fails on its later
    // expectations.
    EXPECT_TRUE(state);
    if (state) wizard.ResumeFrom(*state);
    return wizard;
  }
};

// The setup program asked for a restart, and the same command comes again: at once (the restart
// has not happened) nothing more starts; after the restart only the server's step runs.
TEST(RestartRule, TheStepsRestartIsOwedUntilWindowsHasRestarted) {
  const std::vector<Text> quiet = {u"/quiet", u"/datadir=D:\\SQL"};
  RestartRig first;
  // One scripted launch: the setup ends with 3010, so the first run pauses after its first step
  // and saves the server's step for later.
  first.launcher.script = {{{{}, 3010}}};
  Wizard before = first.Make();
  UnattendedRig::Run(before, quiet);
  ASSERT_EQ(before.ExitCode(), 3010);
  ASSERT_TRUE(first.resumeStore.state);
  const Text saved = *first.resumeStore.state;

  const struct {
    const char* name;
    Text session;
    std::vector<Text> more;
    std::vector<Text> started;
    int exitCode;
    bool stateKept;
  } cases[] = {
      {"at once", u"session 1", {}, {}, 350, true},
      {"at once, forced", u"session 1", {u"/forcerestart"}, {}, 1641, true},
      {"at once, skipped", u"session 1", {u"/skip=pending-restart"}, {kSql}, 3010, false},
      {"after the restart", u"session 2", {}, {kSql}, 0, false},
  };
  // "session 1" is the session the first run saved in (Windows has not restarted), "session 2" one
  // after a restart; each case gets a fresh rig on the same saved text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestartRig again;
    Wizard wizard = again.Resumed(saved, c.session);
    std::vector<Text> arguments = quiet;
    // Extra switches are appended to the same quiet command, so the command still finds the saved
    // run.
    arguments.insert(arguments.end(), c.more.begin(), c.more.end());
    UnattendedRig::Run(wizard, arguments);
    EXPECT_EQ(again.Started(), c.started);
    EXPECT_EQ(wizard.ExitCode(), c.exitCode);
    EXPECT_EQ(again.resumeStore.state.has_value(), c.stateKept);
    EXPECT_EQ(again.Logged("Check: pending-restart: Setup\\Setup.exe asked for a restart before "
                           "the run was saved; Windows has not restarted since"),
              c.session == u"session 1");
  }
}

// A pending-restart record that survives the wizard's own restart is not restarted for again.
TEST(RestartRule, ARecordThatSurvivesTheWizardsRestartEndsWith350) {
  // With a record pending and /forcerestart, the first run restarts before starting any step; the
  // "gone" case later starts both programs.
  const std::vector<Text> forced = {u"/quiet", u"/datadir=D:\\SQL", u"/forcerestart"};
  RestartRig first;
  first.machine.pendingRestart = {kRebootPending};
  Wizard before = first.Make();
  UnattendedRig::Run(before, forced);
  ASSERT_EQ(before.ExitCode(), 1641);
  ASSERT_TRUE(first.resumeStore.state);
  const auto state = ParseResumeState(*first.resumeStore.state);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->restarts, 1u);
  EXPECT_EQ(state->restartedFor, std::vector<Text>{kRebootPending});

  const struct {
    const char* name;
    std::vector<Text> pending;
    bool restarted;
    int exitCode;
  } cases[] = {
      {"the same record survived", {kRebootPending}, false, 350},
      {"a new record came", {kRebootPending, kRename}, true, 1641},
      {"gone", {}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestartRig after;
    after.machine.pendingRestart = c.pending;
    // Every case resumes from the same saved text in a new session, that is, after the wizard's
    // own restart.
    Wizard wizard = after.Resumed(*first.resumeStore.state, u"session 2");
    UnattendedRig::Run(wizard, forced);
    EXPECT_EQ(after.Restarted(), c.restarted);
    EXPECT_EQ(wizard.ExitCode(), c.exitCode);
    const std::vector<Text> all = {kSetup, kSql};
    // Programs start only in the case ending with 0; ending with 350 or restarting again starts
    // nothing.
    EXPECT_EQ(after.Started(), c.exitCode == 0 ? all : std::vector<Text>{});
    EXPECT_EQ(
        after.Logged("Restart: still pending after the wizard's own restart: " +
                     TextToUtf8(kRebootPending) + "; the wizard does not restart for it again"),
        c.exitCode == 350);
    // A second restart appends the new record to restartedFor and raises the count from 1 to 2.
    if (c.restarted) {
      const auto again = ParseResumeState(*after.resumeStore.state);
      ASSERT_TRUE(again);
      EXPECT_EQ(again->restarts, 2u);
      EXPECT_EQ(again->restartedFor, (std::vector<Text>{kRebootPending, kRename}));
    }
  }
}

// With a window, the checks' dialog no longer offers the restart that did not help.
TEST(RestartRule, TheOperatorIsNotOfferedARestartThatDidNotHelp) {
  // A hand-built state as after one restart made for kRebootPending, which the machine still
  // reports pending.
  ResumeState state;
  state.medium = u"D:\\Kelvo";
  state.savedAt = 1;
  state.switches.sql = SqlChoice::X64;
  state.switches.dataFolder = u"D:\\SQL";
  state.restarts = 1;
  state.restartedFor = {kRebootPending};
  RestartRig rig;
  rig.machine.pendingRestart = {kRebootPending};
  rig.view.page = Page::tsStart;
  rig.view.boxes = {{CheckBox::chkProgrammdateien, true}, {CheckBox::chkSQLServer, true}};
  rig.view.databasePath = u"D:\\SQL";
  Wizard wizard = rig.Resumed(ResumeStateText(state), u"session 2");
  wizard.btnStartClick();
  ASSERT_EQ(rig.presenter.taskDialogs.size(), 1u);
  std::vector<Text> captions;
  for (const DialogButton& button : rig.presenter.taskDialogs[0].buttons) {
    captions.push_back(button.caption);
  }
  // Only the back button is left: no restart is offered, no step starts and no restart begins.
  EXPECT_EQ(captions, std::vector<Text>{u"&Zurück"});
  EXPECT_TRUE(rig.Started().empty());
  EXPECT_FALSE(rig.Restarted());
}

}  // namespace
}  // namespace kelvo::test
